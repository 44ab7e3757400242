#pragma once

#include "core/shared/alarm_clock.h"
#include "core/vemora/temperature_reminder.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace vemora {

class TForm1;
class TTrayIcon;

// The daily reminder to take one's temperature. The program's alarm clock checks it at every
// tick; at the time set in the settings, on a day without a basal reading, a bar across the top
// of the window says "Take your temperature" with "Open Basal Chart", which shows the basal view
// on today. Where there is a notification area, a balloon says it too and a click on it does the
// same; where there is none, the window is brought up so that the bar is seen.
class TTemperatureReminderNotice : public QFrame {
    Q_OBJECT
public:
    // `window`, `alarms` and `tray` must outlive the notice's ticks; the notice is a part of
    // `window`.
    TTemperatureReminderNotice(TForm1& window, core::TAlarmClock& alarms, TTrayIcon& tray,
                               QWidget* parent);

private slots:
    void TemperatureReminderOpenClick();    // "Open Basal Chart", and a click on the balloon
    void TemperatureReminderDismissClick(); // "Dismiss"

private:
    void Tick(core::TDateTime now);
    // A reading for `day` in the basal year file, or one the basal view holds and has not
    // written yet.
    bool DayHasReading(core::TDateTime day) const;

    TForm1& window_;
    TTrayIcon& tray_;
    TTemperatureReminder reminder_;

    QLabel* TemperatureReminderText = nullptr;
    QPushButton* TemperatureReminderOpen = nullptr;
    QPushButton* TemperatureReminderDismiss = nullptr;
};

} // namespace vemora
