/*
 * Picks a text area's wrap mode from its line lengths before the text is laid out. SetAreaText
 * replaces the whole text and can switch the mode either way; a paste only adds text, so it can
 * switch to wrapping anywhere but not back.
 */
#include "gui/pellory/plain_text_area.h"

#include <QMimeData>
#include <QTextOption>

namespace pellory {

bool HasLongLine(const QString& text) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        // The line break is not counted: 1000 characters still pass, 1001 make the line long.
        if (end - start > kLongLine)
            return true;
        start = end + 1;
    }
    return false;
}

void SetAreaText(QPlainTextEdit* area, const QString& text) {
    const QTextOption::WrapMode wrap =
        HasLongLine(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (area->wordWrapMode() != wrap) {
        // The old text goes first, so that it is not laid out again in the new mode.
        area->clear();
        area->setWordWrapMode(wrap);
    }
    area->setPlainText(text);
}

TPlainTextArea::TPlainTextArea(QWidget* parent) : QPlainTextEdit(parent) {}

void TPlainTextArea::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText() && HasLongLine(source->text()))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace pellory
