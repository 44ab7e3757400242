#pragma once

#include <QPlainTextEdit>

namespace pellory {

// Lines up to this length wrap at blanks (a word wider than the area anywhere); a text with a
// longer line wraps anywhere throughout. Laying out a
// word longer than the area is wide costs time in the square of its length when the layout looks
// for blanks to break at (a line of 100 000 letters took seconds, one of a million minutes),
// and in proportion to it when it may break anywhere.
inline constexpr int kLongLine = 1000;

// True when a line of the text is longer than kLongLine.
bool HasLongLine(const QString& text);
// Shows the text in the area, wrapping anywhere when it holds a long line and at blanks where
// it can otherwise.
void SetAreaText(QPlainTextEdit* area, const QString& text);

// A plain-text area whose pasted or dropped text also decides the wrap: a long line pasted in
// turns the area to wrapping anywhere before it is laid out.
class TPlainTextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TPlainTextArea(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace pellory
