/*
 * Moves cell text between a core::TGrid and a QTableWidget, and paints such a table in stripes.
 * The delegate hands each cell to DrawStripedCell, which takes the colour and the shortened text
 * from the two helpers and lays the selection's tint over the result. Cells without text may have
 * no item in the table, so the code that reads items allows for null.
 */
#include "gui/shared/grid_view.h"

#include <QPainter>
#include <QTableWidget>

namespace gui {

void ShowGrid(QTableWidget* table, const core::TGrid& grid) {
    table->setRowCount(grid.RowCount());
    table->setColumnCount(grid.ColCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const QString text = QString::fromStdString(grid.Cell(c, r));
            // An item that exists is overwritten even with empty text, or the previous grid's text
            // would stay; a new one, which the table then owns, is made only for text.
            if (QTableWidgetItem* item = table->item(r, c))
                item->setText(text);
            else if (!text.isEmpty())
                table->setItem(r, c, new QTableWidgetItem(text));
        }
    }
}

core::TGrid GridOf(const QTableWidget* table) {
    // A table without rows or columns still gives a grid of at least 1 by 1.
    core::TGrid grid(std::max(table->columnCount(), 1), std::max(table->rowCount(), 1));
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c))
                grid.SetCell(c, r, item->text().toStdString());
    // currentRow() is -1 when no cell is current; that becomes row 0.
    grid.SetRow(std::max(table->currentRow(), 0));
    return grid;
}

QColor StripedCellColour(const QTableWidget* table, int row) {
    // The heading is tested first because 0 is even too; the first row in the page colour is row
    // 2.
    if (row == 0)
        return QColor(192, 220, 192);
    if (row % 2 == 1)
        return QColor(244, 249, 253);
    // Between pale rows a dark page colour would make stripes of night and day: a dark theme's
    // grid stays white paper.
    const QColor page = table->palette().color(QPalette::Base);
    return page.lightness() < 128 ? QColor(Qt::white) : page;
}

QString StripedCellText(const QString& text) {
    constexpr int kLongest = 37;
    // 37 characters stay whole; 38 become the first 37 and three dots.
    return text.size() > kLongest ? text.left(kLongest) + QStringLiteral("...") : text;
}

void DrawStripedCell(QPainter* painter, const QTableWidget* table, const QRect& rect, int row,
                     int col) {
    painter->save();
    // The heading's lightness is (220 + 192) / 2 = 206 and the odd rows' is 248, both above the
    // limit of 160 for black text. An even row between 128 and 160 takes the theme's text colour.
    const QColor background = StripedCellColour(table, row);
    painter->fillRect(rect, background);
    // The heading and the odd rows keep their light colours in a dark theme: their text is black.
    painter->setPen(background.lightness() > 160 ? QColor(Qt::black)
                                                 : table->palette().color(QPalette::Text));
    painter->setFont(table->font());
    const QTableWidgetItem* item = table->item(row, col);
    const QString text = StripedCellText(item != nullptr ? item->text() : QString());
    const QRect textRect = rect.adjusted(2, 2, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

// The table is also the delegate's parent and deletes it, so table_ does not outlive the table.
StripedCellDelegate::StripedCellDelegate(QTableWidget* table)
    : QStyledItemDelegate(table), table_(table) {}

void StripedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    DrawStripedCell(painter, table_, option.rect, index.row(), index.column());
    // Painted last and mostly transparent (alpha 60 of 255), so the stripe and the text show
    // through.
    if (option.state & QStyle::State_Selected) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlpha(60);
        painter->fillRect(option.rect, highlight);
    }
}

} // namespace gui
