/*
 * Lets a form draw the cells of a table itself: the delegate passes each cell's rectangle, row and
 * column to a callback, and a helper builds a plain read-only table of exact size. Neither
 * installs the delegate, so the caller has to set it on the table.
 */
#include "gui/vemora/trackers/common/painted_cells.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

namespace vemora {

TPaintedCells::TPaintedCells(QTableWidget* table, Painter painter)
    : QStyledItemDelegate(table), painter_(std::move(painter)) {}

void TPaintedCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    // The base paint is not called, so an item's own text does not appear. Save and restore keep
    // the callback's pen, font and clip from reaching the next cell.
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter_(painter, option.rect, index.row(), index.column());
    painter->restore();
}

QTableWidget* MakeFixedGrid(const QString& name, int cols, int rows, int firstColWidth,
                            int colWidth, int rowHeight, QWidget* parent) {
    auto* grid = new QTableWidget(rows, cols, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(true);
    grid->setGridStyle(Qt::SolidLine);
    grid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(224, 224, 224); }"));
    // Set before the sizes below, or the style's own minimum could widen narrow cells.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    // With 3 columns, a first width of 60 and 20 for the others, this adds up to 100.
    int width = 0;
    for (int c = 0; c < cols; ++c) {
        const int w = c == 0 ? firstColWidth : colWidth;
        grid->setColumnWidth(c, w);
        width += w;
    }
    for (int r = 0; r < rows; ++r)
        grid->setRowHeight(r, rowHeight);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid->setItem(r, c, new QTableWidgetItem());
    // Each cell has its line at its right and bottom edge; one more pixel shows the last ones.
    grid->setFixedSize(width + 1, rows * rowHeight + 1);
    return grid;
}

} // namespace vemora
