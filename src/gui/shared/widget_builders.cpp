/*
 * Turns the model's text into QStrings and makes named controls: QName decodes a file's bytes
 * before handing them to Q, and both makers set the object name through Named.
 */
#include "gui/shared/widget_builders.h"

#include "core/shared/text_codec.h"

namespace gui {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString QName(std::string_view bytes) {
    return Q(core::DecodeText(bytes).Text);
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QLabel(text, parent), name);
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QPushButton(text, parent), name);
}

} // namespace gui
