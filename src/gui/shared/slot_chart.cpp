/*
 * Turns a QTableWidget into a bare grid whose cells are picked by a mouse press or an arrow key.
 * The table's current cell serves as the cursor: both handlers move it with NoUpdate, so the
 * table's own selection stays untouched, and then emit SelectCell as (column, row), the reverse of
 * Qt's row-first order. Cell text lives in items that are made on demand, and the delegate leaves
 * all drawing to the callback it was given.
 */
#include "gui/shared/slot_chart.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gui {

void TCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    // The callback may change pen, brush or clipping; save and restore keep that from reaching the
    // next cell.
    painter->save();
    paint_(painter, option.rect, index.column(), index.row(), index.data().toString());
    painter->restore();
}

void MakePlainGrid(QTableWidget* grid, int cols, int rows) {
    grid->setColumnCount(cols);
    grid->setRowCount(rows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setShowGrid(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this the style's minimum section size would stop narrow columns and rows from
    // shrinking to the size asked for.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->setFrameShape(QFrame::NoFrame);
}

void SetCellText(QTableWidget* grid, int col, int row, const QString& text) {
    QTableWidgetItem* item = grid->item(row, col);
    // Empty text makes no item where there is none, but blanks an existing one; equal text is left
    // alone. CellText reads a missing item as empty, so callers can't tell the two apart.
    if (item == nullptr) {
        if (text.isEmpty())
            return;
        grid->setItem(row, col, new QTableWidgetItem(text));
    } else if (item->text() != text) {
        item->setText(text);
    }
}

QString CellText(const QTableWidget* grid, int col, int row) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item != nullptr ? item->text() : QString();
}

TSlotChart::TSlotChart(int cols, int rows, QWidget* parent) : QTableWidget(parent) {
    MakePlainGrid(this, cols, rows);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void TSlotChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    // The index is invalid beyond the last cell, and row 0 and column 0 are refused here, before
    // the cursor moves.
    if (!index.isValid() || index.row() < 1 || index.column() < 1)
        return;
    setCurrentCell(index.row(), index.column(), QItemSelectionModel::NoUpdate);
    emit SelectCell(index.column(), index.row());
}

void TSlotChart::mouseMoveEvent(QMouseEvent* event) {
    // A drag selects nothing but the cell where it began.
    event->accept();
}

void TSlotChart::mouseReleaseEvent(QMouseEvent*) {}

void TSlotChart::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a selection of its own.
    mousePressEvent(event);
}

void TSlotChart::keyPressEvent(QKeyEvent* event) {
    const int row = currentRow();
    const int col = currentColumn();
    int toRow = row < 1 ? 1 : row;
    int toCol = col < 1 ? 1 : col;
    switch (event->key()) {
    case Qt::Key_Up:
        toRow = std::max(1, row - 1);
        break;
    case Qt::Key_Down:
        toRow = std::min(rowCount() - 1, row + 1);
        break;
    case Qt::Key_Left:
        toCol = std::max(1, col - 1);
        break;
    case Qt::Key_Right:
        toCol = std::min(columnCount() - 1, col + 1);
        break;
    default:
        QTableWidget::keyPressEvent(event);
        return;
    }
    // The steps are clamped, so at an edge the target equals the current cell and nothing is
    // emitted: with 10 rows, Down in row 9 gives min(9, 10) = 9.
    if (row < 1 || col < 1 || toRow != row || toCol != col) {
        setCurrentCell(toRow, toCol, QItemSelectionModel::NoUpdate);
        emit SelectCell(toCol, toRow);
    }
}

} // namespace gui
