/*
 * Builds a hidden, word-wrapped label whose WindowText colour, the one QLabel draws with, is dark
 * red; the caller sets its text.
 */
#include "gui/pellory/unreadable_label.h"

#include <QLabel>

namespace pellory {

QLabel* MakeUnreadableLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Unreadable_Label"));
    label->setWordWrap(true);
    QPalette dark = label->palette();
    dark.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(dark);
    label->hide();
    return label;
}

} // namespace pellory
