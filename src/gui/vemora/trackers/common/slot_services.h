#pragma once

#include "gui/shared/day_slot_form.h"
#include "gui/vemora/trackers/tracker_factory.h"

namespace vemora {

// What the sleep and kids trackers take from the program: the locale, the clock, the date
// picker and the cycle's day colours for the chart.
gui::TDaySlotServices SlotServices(const TTrackerContext& context, const std::string& folder);

} // namespace vemora
