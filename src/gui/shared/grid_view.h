#pragma once

#include "core/shared/grid.h"

#include <QRect>
#include <QStyledItemDelegate>

class QPainter;
class QTableWidget;

namespace gui {

// Copies between a model grid and a table widget (cell text only).
void ShowGrid(QTableWidget* table, const core::TGrid& grid);
core::TGrid GridOf(const QTableWidget* table);

// Paints one cell of a striped grid: a green-grey header row, pale blue odd rows, the table's
// own colour on even rows; the text 2 pixels in from the top-left corner, cut to 37 characters
// and "..." when longer.
void DrawStripedCell(QPainter* painter, const QTableWidget* table, const QRect& rect, int row,
                     int col);
QColor StripedCellColour(const QTableWidget* table, int row);
QString StripedCellText(const QString& text);

class StripedCellDelegate : public QStyledItemDelegate {
public:
    explicit StripedCellDelegate(QTableWidget* table);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QTableWidget* table_;
};

} // namespace gui
