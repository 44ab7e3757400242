/*
 * Finds the maker function for a view's tracker window by searching one constant table.
 * TrackerFactory hands back a plain function pointer and constructs nothing, so a window comes
 * into being only when the caller runs that pointer with a TTrackerContext.
 */
#include "gui/vemora/trackers/tracker_factory.h"

#include "gui/vemora/trackers/basal/basal_form.h"
#include "gui/vemora/trackers/diet/diet_tracker.h"
#include "gui/vemora/trackers/exercise/exercise_form.h"
#include "gui/vemora/trackers/health/health_form.h"
#include "gui/vemora/trackers/kids/kids_tracker.h"
#include "gui/vemora/trackers/pressure/heart_form.h"
#include "gui/vemora/trackers/sleep/sleep_tracker.h"
#include "gui/vemora/trackers/todo/todo_form.h"
#include "gui/vemora/trackers/weight/weight_form.h"

namespace vemora {

namespace {

// The window of each tracker; what else the program knows of it is in its descriptor.
struct TTrackerWindow {
    TView View;
    TMakeTracker Make;
};

// Entries are matched by View and not by position, so their order is free. If a view stood here
// twice, the first entry would win.
const TTrackerWindow kWindows[] = {
    {.View = TView::Basal, .Make = MakeBasalTracker},
    {.View = TView::Heart, .Make = MakeHeartTracker},
    {.View = TView::Sleep, .Make = MakeSleepTracker},
    {.View = TView::Kids, .Make = MakeKidsTracker},
    {.View = TView::Weight, .Make = MakeWeightTracker},
    {.View = TView::Exercise, .Make = MakeExerciseTracker},
    {.View = TView::Eat, .Make = MakeDietTracker},
    {.View = TView::ToDo, .Make = MakeToDoTracker},
    {.View = TView::Health, .Make = MakeHealthTracker},
};

} // namespace

TMakeTracker TrackerFactory(TView view) {
    for (const TTrackerWindow& window : kWindows) {
        if (window.View == view)
            return window.Make;
    }
    // A view without an entry ends here, so the result must be tested before it is called.
    return nullptr;
}

} // namespace vemora
