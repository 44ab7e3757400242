/*
 * Turns the raw mouse, key and focus events of the to-do table into signals for the form. A press
 * emits MouseDown and may arm a drag, a move that goes far enough emits DragStarting and runs the
 * drag, and focus leaving for another control of the same window emits Exit. A private delegate
 * paints the flag column from the item's text, using the icons the editor holds.
 */
#include "gui/vemora/trackers/todo/todo_editor.h"

#include "gui/shared/icons.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace vemora {

namespace {

constexpr int kFlagColumnWidth = 22;
constexpr int kTextColumnWidth = 323;
constexpr int kRowHeight = 20;
constexpr int kIconSize = 16;
// The hint speaks of the check column, so it shows only over it.
constexpr int kHintWidth = 25;
const QString kDragFormat = QStringLiteral("application/x-vemora-todo-item");

// Column 0 shows the flag as its check icon on the row's colour.
class TFlagDelegate : public QStyledItemDelegate {
public:
    explicit TFlagDelegate(TToDoEditor* editor) : QStyledItemDelegate(editor), editor_(editor) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() != 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The base class is not called for this column, so a selected row gets no highlight here.
        const QColor background = Qt::white;
        painter->fillRect(option.rect, background);
        const QString flag = index.data().toString();
        if (flag == QLatin1String("F") || flag == QLatin1String("T")) {
            const QPixmap icon = gui::IconOnColour(
                kIconSize, editor_->CheckIcon(flag == QLatin1String("T")), background);
            // Moved in by 1, the 16-pixel icon ends at 17, inside the 20-pixel row and the
            // 22-pixel column.
            painter->drawPixmap(option.rect.topLeft() + QPoint(1, 1), icon);
        } else {
            // A flag written elsewhere shows as it stands.
            painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter, flag);
        }
    }

private:
    TToDoEditor* editor_;
};

} // namespace

TToDoEditor::TToDoEditor(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName(QStringLiteral("todo"));
    setToolTip(QStringLiteral("Click to check , Click and drag  to another category"));
    setItemDelegate(new TFlagDelegate(this));
    setHorizontalHeaderLabels({QString(), QString()});
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(0, kFlagColumnWidth);
    setColumnWidth(1, kTextColumnWidth);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    connect(qApp, &QApplication::focusChanged, this, &TToDoEditor::FocusChanged);
}

// The focus leaves a widget while it is destroyed; by then this part of it is gone.
TToDoEditor::~TToDoEditor() {
    disconnect(qApp, nullptr, this, nullptr);
}

void TToDoEditor::SetCheckIcons(const QIcon& empty, const QIcon& checked) {
    empty_ = empty;
    checked_ = checked;
    // The delegate asks for the icons while painting, so a repaint is enough to show new ones.
    viewport()->update();
}

void TToDoEditor::CommitEdit() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Commit comes before close: closing the editor alone would drop the typed text. NoHint
        // keeps the view from opening an editor on a neighbouring cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TToDoEditor::IsOwnDrag(const QMimeData* data) const {
    // The format name alone would also match a drag from another editor of this class. The payload
    // is this object's address as decimal text; it is compared and not turned back into a pointer.
    return data != nullptr && data->hasFormat(kDragFormat) &&
           data->data(kDragFormat) == QByteArray::number(reinterpret_cast<quintptr>(this));
}

QMimeData* TToDoEditor::DragData() const {
    auto* data = new QMimeData();
    data->setData(kDragFormat, QByteArray::number(reinterpret_cast<quintptr>(this)));
    return data;
}

void TToDoEditor::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    emit MouseDown(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    // Each press sets this afresh, so an earlier arming does not linger. The index was taken
    // before the signal: a press on an empty table still counts as outside the items even if the
    // handler adds a row.
    dragArmed_ = event->button() == Qt::LeftButton && index.isValid() && index.column() == 0;
    pressPos_ = event->position().toPoint();
    QTableWidget::mousePressEvent(event);
}

void TToDoEditor::mouseMoveEvent(QMouseEvent* event) {
    // The Manhattan length adds both axes: 6 pixels right and 5 down count as 11.
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressPos_).manhattanLength() <
            QApplication::startDragDistance()) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Cleared before exec, which blocks until the drag ends, so one press starts at most one drag.
    dragArmed_ = false;
    emit DragStarting();
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    drag->exec(Qt::MoveAction);
}

void TToDoEditor::keyPressEvent(QKeyEvent* event) {
    // On an empty table both sides are -1, so the key raises the signal there too.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
        currentRow() == rowCount() - 1) {
        emit DownOnLastRow();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TToDoEditor::keyReleaseEvent(QKeyEvent* event) {
    dragArmed_ = false;
    QTableWidget::keyReleaseEvent(event);
}

bool TToDoEditor::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (help->pos().x() < kHintWidth)
            QToolTip::showText(help->globalPos(), toolTip(), viewport());
        else
            QToolTip::hideText();
        // Handled in both cases, so the base view does not show a tooltip of its own.
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void TToDoEditor::FocusChanged(QWidget* old, QWidget* now) {
    // The cell editor is a descendant of the table, so going from the table into a cell or back
    // counts as staying inside.
    const auto inside = [this](QWidget* widget) {
        return widget != nullptr && (widget == this || isAncestorOf(widget));
    };
    // A message box or another window taking the focus is no move to another control; saving
    // then would only raise the same message again.
    if (inside(old) && !inside(now) && now != nullptr && now->window() == window())
        emit Exit();
}

} // namespace vemora
