#include "gui/shared/widget_builders.h"

namespace gui {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QLabel(text, parent), name);
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QPushButton(text, parent), name);
}

} // namespace gui
