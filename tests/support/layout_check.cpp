/*
 * Measures the widgets of a window and returns one line of text for each fault found. LayoutFaults
 * compares the geometry of named controls with their parents, siblings and text; CutTexts looks at
 * labels, list rows and chart axes, named or not. Both take a text's needs from TextRoom and use
 * the sizes widgets have at the time of the call, so the window must be laid out first.
 */
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QValueAxis>

namespace testsupport {

namespace {

// Controls whose insides are drawn by Qt itself: their children are not checked.
bool IsCompound(const QWidget* widget) {
    // QAbstractScrollArea is also the base of Qt's list, tree and chart views, so LayoutFaults
    // skips what lies inside those too.
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr;
}

// Starts at the parent, so a compound control is itself still checked, and stops before `window`,
// so the type of the window itself excludes nothing.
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
        // An empty QSize is -1 by -1, which is never larger than a widget, so the callers report
        // nothing for it.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // Wrapped text adapts to the width it gets, so only the height at the present width
        // counts; the 0 keeps the width test from firing.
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
        // Qt gives its own inner widgets names that begin with "qt_".
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Controls on hidden pages drop out, and so do child windows, whose geometry is not
        // relative to their parent.
        if (!widget->isVisibleTo(window) || widget->isWindow() || InsideCompound(widget, window))
            continue;
        named << widget;
    }
    for (QWidget* widget : named) {
        const QWidget* parent = widget->parentWidget();
        // Both rectangles are in the parent's coordinates. In a parent 200 wide, a control at x
        // 150 fits with width 50 and sticks out with width 60.
        if (parent != nullptr && !parent->rect().contains(widget->geometry()))
            faults << Describe(widget) + QStringLiteral(" sticks out of ") + Describe(parent);
        const QSize room = TextRoom(widget);
        if (room.width() > widget->width() || room.height() > widget->height())
            faults << Describe(widget) + QStringLiteral(" needs %1x%2 for its text")
                                             .arg(room.width())
                                             .arg(room.height());
    }
    // Starting `j` after `i` reports each pair once and compares no control with itself.
    for (int i = 0; i < named.size(); ++i) {
        for (int j = i + 1; j < named.size(); ++j) {
            QWidget* a = named[i];
            QWidget* b = named[j];
            // Geometries compare only between siblings, as each parent has its own coordinates.
            if (a->parentWidget() != b->parentWidget())
                continue;
            // Neighbours that merely touch are fine: x 0 with width 50 and x 50 share no pixel.
            if (a->geometry().intersects(b->geometry()))
                faults << Describe(a) + QStringLiteral(" overlaps ") + Describe(b);
        }
    }
    return faults;
}

namespace {

// An unnamed label inside a control named "options" reads "QLabel in options"; a widget with a
// name of its own gets Describe's text. The climb ends at `window` even if that has no name.
QString Where(const QWidget* widget, const QWidget* window) {
    const QWidget* named = widget;
    while (named != nullptr && named != window && named->objectName().isEmpty())
        named = named->parentWidget();
    return named != nullptr && named != widget
               ? QStringLiteral("%1 in %2")
                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                          named->objectName())
               : Describe(widget);
}

// The widest a horizontal axis's labels are, times how many it shows; 0 where it cannot tell.
int AxisLabelsWidth(const QAbstractAxis* axis) {
    const QFontMetrics metrics(axis->labelsFont());
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    if (const auto* dates = qobject_cast<const QDateTimeAxis*>(axis)) {
        int widest = 0;
        for (int tick = 0; tick < dates->tickCount(); ++tick) {
            // Five ticks make four intervals, so an axis over 8 hours steps by 2 and the last tick
            // lands on the maximum. The lower bound of 1 avoids dividing by zero for a single
            // tick.
            const qint64 step =
                (dates->max().toMSecsSinceEpoch() - dates->min().toMSecsSinceEpoch()) /
                std::max(1, dates->tickCount() - 1);
            const QDateTime at = dates->min().addMSecs(step * tick);
            widest = std::max(widest, metrics.horizontalAdvance(at.toString(dates->format())));
        }
        // Ticks are evenly spaced, so each is charged the widest label: 6 ticks, a widest of 40
        // and a gap of 4 need 264 pixels.
        return (widest + gap) * dates->tickCount();
    }
    // The cast is there because categories() is not a const method in Qt Charts.
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(const_cast<QAbstractAxis*>(axis))) {
        int widest = 0;
        for (const QString& category : categories->categories())
            widest = std::max(widest, metrics.horizontalAdvance(category));
        return (widest + gap) * static_cast<int>(categories->count());
    }
    // A need of 0 passes the caller's check, so other kinds of axis are never reported.
    return 0;
}

} // namespace

QStringList CutTexts(QWidget* window) {
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Unlike LayoutFaults, this pass also looks at labels inside scroll areas and other
        // compound controls.
        if (!widget->isVisibleTo(window) || widget->isWindow() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A label made to end a long name in "…" (its tooltip shows the whole) is not cut.
        if (widget->inherits("gui::TElidedLabel"))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QSize room = TextRoom(label);
            if (room.width() > label->width() || room.height() > label->height())
                faults << Where(label, window) +
                              QStringLiteral(" \"%1\" is cut").arg(label->text());
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                const QRect rect = list->visualItemRect(item);
                // Rows scrolled out of view are not judged; the item's rectangle is in viewport
                // coordinates, hence the comparison with the viewport.
                if (item->isHidden() || !rect.intersects(list->viewport()->rect()))
                    continue;
                // A text 100 pixels wide needs 124 in a checkable row and 104 in a plain one.
                const int needs = list->fontMetrics().horizontalAdvance(item->text()) +
                                  ((item->flags() & Qt::ItemIsUserCheckable) ? 24 : 4);
                if (needs > rect.width())
                    faults << Where(list, window) +
                                  QStringLiteral(" item \"%1\" is cut").arg(item->text());
            }
        } else if (const auto* view = qobject_cast<const QChartView*>(widget)) {
            const QChart* chart = view->chart();
            for (const QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
                if (!axis->isVisible() || !axis->labelsVisible())
                    continue;
                const int needs = AxisLabelsWidth(axis);
                // The allowance of 40 means that a plot area of 300 is reported from a need of 341
                // up.
                if (needs > chart->plotArea().width() + 40)
                    faults << Where(view, window) +
                                  QStringLiteral(" axis labels need %1 pixels, have %2")
                                      .arg(needs)
                                      .arg(chart->plotArea().width());
            }
        }
    }
    return faults;
}

} // namespace testsupport
