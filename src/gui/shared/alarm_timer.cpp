/*
 * Ticks the alarm clock at a fixed interval through a timer that starts at once and is owned as a
 * child.
 */
#include "gui/shared/alarm_timer.h"

#include <QTimer>

namespace gui {

TAlarmTimer::TAlarmTimer(core::TAlarmClock& clock, QObject* parent)
    : QObject(parent), clock_(clock), timer_(new QTimer(this)) {
    timer_->setObjectName("Clock");
    timer_->setInterval(core::kAlarmTickMs);
    connect(timer_, &QTimer::timeout, this, [this] { clock_.Tick(); });
    timer_->start();
}

} // namespace gui
