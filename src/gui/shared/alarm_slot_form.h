#pragma once

#include "core/shared/alarm_lists.h"
#include "core/shared/tracker.h"
#include "gui/shared/alarm_pages.h"
#include "gui/shared/day_slot_form.h"

namespace gui {

// A day-slot tracker with alarm lists: the i-th alarm page of its setup shows the i-th list of
// `lists`, which the program keeps and rings whether or not this form was built.
class TAlarmSlotForm : public TDaySlotForm, public core::TAlarmOwner {
    Q_OBJECT
public:
    TAlarmSlotForm(TDaySlotSetup setup, TDaySlotServices services,
                   std::vector<TAlarmListSetup> pages, core::TAlarmLists& lists,
                   QWidget* parent = nullptr);

    // The tray's "Stop Alarm".
    void StopAlarm() override;
    // An alarm of list `index` rang: a list that says so turns the form to its first page.
    void AlarmRang(int index) override;
    TAlarmPages& Alarms() { return *alarms_; }

protected:
    void LoadMore() override;
    void SaveMore() override;

private:
    core::TAlarmLists& lists_;
    TAlarmPages* alarms_ = nullptr;
    QString firstPage_;
};

} // namespace gui
