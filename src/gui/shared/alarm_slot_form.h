#pragma once

#include "core/shared/tracker.h"
#include "gui/shared/alarm_pages.h"
#include "gui/shared/day_slot_form.h"

namespace gui {

// A day-slot tracker with alarm lists: the i-th alarm page of its setup shows the i-th list.
// The lists are loaded with every ShowDate and saved with every save.
class TAlarmSlotForm : public TDaySlotForm, public core::TAlarmOwner {
    Q_OBJECT
public:
    TAlarmSlotForm(TDaySlotSetup setup, TDaySlotServices services,
                   std::vector<TAlarmListSetup> lists, TAlarmServices alarms,
                   QWidget* parent = nullptr);

    // The tray's "Stop Alarm".
    void StopAlarm() override;
    TAlarmPages& Alarms() { return *alarms_; }

protected:
    void LoadMore() override;
    void SaveMore() override;

private:
    TAlarmPages* alarms_ = nullptr;
};

} // namespace gui
