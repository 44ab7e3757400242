#include "gui/pellory/day_heading.h"

#include <QPainter>
#include <QStyle>

namespace pellory {

namespace {

QString ShortWeekday(const QString& heading) {
    const qsizetype space = heading.indexOf(QLatin1Char(' '));
    return space > 3 ? heading.left(3) + heading.mid(space) : heading;
}

// The heading as wide as any day's can be: with the widest weekday name in place of its own.
QString WidestWeekday(const QString& heading) {
    const qsizetype space = heading.indexOf(QLatin1Char(' '));
    return space > 0 ? QStringLiteral("Wednesday") + heading.mid(space) : heading;
}

} // namespace

TDayHeading::TDayHeading(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize TDayHeading::minimumSizeHint() const {
    return QSize(0, QLabel::minimumSizeHint().height());
}

QString TDayHeading::Shown(int width) const {
    const QFontMetrics metrics = fontMetrics();
    // The seven headings of a week share one form: each is whole only where Wednesday's would be.
    if (metrics.horizontalAdvance(text()) <= width &&
        metrics.horizontalAdvance(WidestWeekday(text())) <= width)
        return text();
    const QString shorter = ShortWeekday(text());
    if (metrics.horizontalAdvance(shorter) <= width)
        return shorter;
    return metrics.elidedText(shorter, Qt::ElideRight, width);
}

void TDayHeading::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = Shown(room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
}

} // namespace pellory
