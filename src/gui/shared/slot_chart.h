#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace gui {

// A cell painter for a grid that draws its cells itself.
class TCellPainter : public QStyledItemDelegate {
public:
    using Paint = std::function<void(QPainter*, const QRect&, int col, int row, const QString&)>;
    TCellPainter(Paint paint, QObject* parent)
        : QStyledItemDelegate(parent), paint_(std::move(paint)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    Paint paint_;
};

// The slot grid of a day-slot tracker. A mouse press selects the cell under it and a drag
// selects nothing more; the arrow keys select every cell they enter. Every selection counts,
// also of the cell already selected. Row 0 and column 0 are never selected.
class TSlotChart : public QTableWidget {
    Q_OBJECT
public:
    TSlotChart(int cols, int rows, QWidget* parent);

signals:
    void SelectCell(int col, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A table widget with plain cells, no headers, no scroll bars, no editing.
void MakePlainGrid(QTableWidget* grid, int cols, int rows);
void SetCellText(QTableWidget* grid, int col, int row, const QString& text);
QString CellText(const QTableWidget* grid, int col, int row);

} // namespace gui
