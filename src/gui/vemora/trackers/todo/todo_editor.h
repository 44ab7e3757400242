#pragma once

#include <QIcon>
#include <QPoint>
#include <QTableWidget>

class QMimeData;

namespace vemora {

// The item editor of the to-do view (`todo`): column 0 holds an item's flag ("F" or "T"), drawn
// as its check icon on the row's colour, column 1 its text, edited in place; a checked item's
// text is struck out. A press in column 0 arms dragging of the row; the drag carries nothing but
// the editor's own mark, and the form takes the row from the editor's current row on a drop.
class TToDoEditor : public QTableWidget {
    Q_OBJECT
public:
    explicit TToDoEditor(QWidget* parent = nullptr);
    ~TToDoEditor() override;

    void SetCheckIcons(const QIcon& empty, const QIcon& checked);
    const QIcon& CheckIcon(bool checked) const { return checked ? checked_ : empty_; }

    // Finishes the text being typed in a cell, so that the item holds it.
    void CommitEdit();
    // True for a drag that this editor started.
    bool IsOwnDrag(const QMimeData* data) const;
    // What a drag of a row carries.
    QMimeData* DragData() const;
    void DisarmDrag() { dragArmed_ = false; }

signals:
    // A press on the items, before the editor moves its current cell.
    void MouseDown(int row, int column);
    // The down-arrow key on the last row.
    void DownOnLastRow();
    // A drag of the current row is about to start.
    void DragStarting();
    // The focus went from the editor (or the cell being edited) to another control.
    void Exit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);

    QIcon empty_;
    QIcon checked_;
    bool dragArmed_ = false;
    QPoint pressPos_;
};

} // namespace vemora
