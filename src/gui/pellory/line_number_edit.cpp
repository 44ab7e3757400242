/*
 * Draws line numbers in a strip beside the text, inside a left viewport margin that the editor
 * reserves for it. The strip is a child widget that hands its painting back to the editor, which
 * knows the block positions. Scrolling and repaints reach it through updateRequest, and a changed
 * block count recomputes the margin.
 */
#include "gui/pellory/line_number_edit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

namespace pellory {

namespace {

class TGutter : public QWidget {
public:
    explicit TGutter(TLineNumberEdit* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("Gutter"));
    }
    QSize sizeHint() const override { return QSize(editor_->GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }

private:
    TLineNumberEdit* editor_;
};

} // namespace

TLineNumberEdit::TLineNumberEdit(int digits, QWidget* parent)
    : TPlainTextArea(parent), digits_(digits), gutter_(new TGutter(this)) {
    setViewportMargins(GutterWidth(), 0, 0, 0);
    connect(this, &QPlainTextEdit::updateRequest, this, &TLineNumberEdit::UpdateGutter);
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(GutterWidth(), 0, 0, 0); });
}

int TLineNumberEdit::GutterWidth() const {
    // Counts the decimal digits of the block count: 1234 shrinks to 123, 12 and 1, giving 4. With
    // digits_ at 3 the gutter still widens to four digits.
    int needed = 1;
    for (int count = blockCount(); count >= 10; count /= 10)
        ++needed;
    const int digits = std::max(digits_, needed);
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void TLineNumberEdit::UpdateGutter(const QRect& rect, int dy) {
    // A scroll shifts the pixels already painted; otherwise the same rows are repainted across the
    // full gutter width.
    if (dy != 0)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

void TLineNumberEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    gutter_->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void TLineNumberEdit::PaintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), QColor(240, 240, 240));
    painter.setPen(QColor(128, 128, 128));
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber() + 1;
    // Subtracting nothing for the gutter works because it starts at the same height as the
    // viewport, whose top margin is 0.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    const int height = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        // A wrapped line is one block, so it gets one number, at its first row. Hidden blocks are
        // skipped but still counted.
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, gutter_->width() - 4, height, Qt::AlignRight,
                             QString::number(number));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

} // namespace pellory
