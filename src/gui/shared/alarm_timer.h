#pragma once

#include "core/shared/alarm_clock.h"

#include <QObject>

class QTimer;

namespace gui {

// Drives the program's alarm clock: a timer of core::kAlarmTickMs, running from creation, whose
// every timeout ticks the clock, whatever window is shown and also while they all are hidden.
class TAlarmTimer : public QObject {
    Q_OBJECT

public:
    // `clock` must outlive the timer.
    explicit TAlarmTimer(core::TAlarmClock& clock, QObject* parent = nullptr);

    QTimer* Timer() const { return timer_; }

private:
    core::TAlarmClock& clock_;
    QTimer* timer_;
};

} // namespace gui
