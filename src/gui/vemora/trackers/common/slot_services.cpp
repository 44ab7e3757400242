/*
 * Bundles parts of the tracker context for the day-slot form, turning the cycle's packed colours
 * into QColor.
 */
#include "gui/vemora/trackers/common/slot_services.h"

namespace vemora {

gui::TDaySlotServices SlotServices(const TTrackerContext& context, const std::string& folder) {
    return {context.Env.Locale, context.Env.GetClock(), folder, context.SetSelectedDate,
            [cycle = context.CycleModel](core::TDateTime date) {
                // The model is asked for again at each call, not kept.
                const TColor colour = cycle().DayColour(date);
                return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
            }};
}

} // namespace vemora
