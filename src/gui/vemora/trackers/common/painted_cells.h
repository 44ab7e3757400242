#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QTableWidget;

namespace vemora {

// Hands the painting of every cell of a grid to its form, which knows what the cell means.
class TPaintedCells : public QStyledItemDelegate {
public:
    using Painter = std::function<void(QPainter* painter, const QRect& rect, int row, int col)>;
    TPaintedCells(QTableWidget* table, Painter painter);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    Painter painter_;
};

// A fixed grid of `cols` by `rows` cells, each holding an item, without headers or scroll bars.
QTableWidget* MakeFixedGrid(const QString& name, int cols, int rows, int firstColWidth,
                            int colWidth, int rowHeight, QWidget* parent);

} // namespace vemora
