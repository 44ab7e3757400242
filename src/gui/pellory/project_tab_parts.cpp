/*
 * Makes the heading and link labels of the projects page, both elided labels carrying the object
 * name they are given.
 */
#include "gui/pellory/project_tab_parts.h"

#include "gui/shared/elided_label.h"

#include <QLabel>

namespace pellory {

QLabel* TabHeading(const QString& name, const QString& text, QWidget* parent) {
    auto* heading = new gui::TElidedLabel(text, parent);
    heading->setObjectName(name);
    QFont bold = heading->font();
    bold.setBold(true);
    // The size is relative to the font the label starts with: 10 points become 12.
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    return heading;
}

QLabel* LinkLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new gui::TElidedLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 160));
    label->setPalette(blue);
    return label;
}

} // namespace pellory
