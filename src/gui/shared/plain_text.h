#pragma once

#include <QString>

class QPlainTextEdit;

namespace gui {

// The text of a plain-text area as it is shown: its lines joined by '\n', every other character
// as it is. QPlainTextEdit::toPlainText turns a no-break space into a plain one, which would
// change a note nobody touched.
QString ShownText(const QPlainTextEdit* area);

} // namespace gui
