#pragma once

#include "gui/shared/alarm_pages.h"
#include "gui/shared/day_slot_form.h"
#include "gui/vemora/tracker_factory.h"

namespace vemora {

// What the sleep and kids trackers take from the program: the locale, the clock, the date
// picker and the cycle's day colours for the chart, the sound and the alarm clock for the lists.
gui::TDaySlotServices SlotServices(const TTrackerContext& context, const std::string& folder);
gui::TAlarmServices AlarmServices(const TTrackerContext& context);

} // namespace vemora
