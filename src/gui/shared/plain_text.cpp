/*
 * Reads the raw text of an area's document and turns its paragraph separators into newlines.
 */
#include "gui/shared/plain_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace gui {

QString ShownText(const QPlainTextEdit* area) {
    QString text = area->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace gui
