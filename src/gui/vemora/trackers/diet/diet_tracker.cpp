/*
 * Builds the meal diary form and hands it over with a callback that shows a given date on it.
 */
#include "gui/vemora/trackers/diet/diet_tracker.h"

#include "gui/vemora/trackers/diet/eat_form.h"
#include "gui/vemora/trackers/diet/food_database.h"

namespace vemora {

TMadeTracker MakeDietTracker(const TTrackerContext& context) {
    // Done before the form exists, so the form finds the table in place.
    CopyShippedFoodDatabase(context.Dir);
    auto* form = new TfrmEat(context.Dir, context.Env, context.Owner);
    return {TView::Eat, form, form, [form](core::TDateTime date) { form->ShowDate(date); }};
}

} // namespace vemora
