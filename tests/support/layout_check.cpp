#include "support/test_support.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>

namespace testsupport {

namespace {

// Controls whose insides are drawn by Qt itself: their children are not checked.
bool IsCompound(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr;
}

bool InsideCompound(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget()) {
        if (IsCompound(up))
            return true;
    }
    return false;
}

QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// The room a control's text needs, or an empty size for a control without text.
QSize TextRoom(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->minimumSizeHint();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        return button->minimumSizeHint();
    }
    return {};
}

} // namespace

QStringList LayoutFaults(QWidget* window) {
    QStringList faults;
    QList<QWidget*> named;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!widget->isVisibleTo(window) || widget->isWindow() || InsideCompound(widget, window))
            continue;
        named << widget;
    }
    for (QWidget* widget : named) {
        const QWidget* parent = widget->parentWidget();
        if (parent != nullptr && !parent->rect().contains(widget->geometry()))
            faults << Describe(widget) + QStringLiteral(" sticks out of ") + Describe(parent);
        const QSize room = TextRoom(widget);
        if (room.width() > widget->width() || room.height() > widget->height())
            faults << Describe(widget) + QStringLiteral(" needs %1x%2 for its text")
                                             .arg(room.width())
                                             .arg(room.height());
    }
    for (int i = 0; i < named.size(); ++i) {
        for (int j = i + 1; j < named.size(); ++j) {
            QWidget* a = named[i];
            QWidget* b = named[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << Describe(a) + QStringLiteral(" overlaps ") + Describe(b);
        }
    }
    return faults;
}

} // namespace testsupport
