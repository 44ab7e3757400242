#include "gui/vemora/trackers/tracker_factory.h"

#include "core/vemora/trackers/kids/kids_alarms.h"
#include "core/vemora/trackers/sleep/sleep_alarms.h"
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

// One line a tracker, in start-up order.
const TTrackerModule kModules[] = {
    {.View = TView::ToDo, .Make = MakeToDoTracker},
    {.View = TView::Basal, .Make = MakeBasalTracker},
    {.View = TView::Sleep, .Make = MakeSleepTracker, .AlarmFiles = SleepAlarmFiles},
    {.View = TView::Kids, .Make = MakeKidsTracker, .AlarmFiles = KidsAlarmFiles},
    {.View = TView::Weight, .Make = MakeWeightTracker},
    {.View = TView::Exercise, .Make = MakeExerciseTracker},
    {.View = TView::Health, .Make = MakeHealthTracker},
    {.View = TView::Heart, .Make = MakeHeartTracker},
    {.View = TView::Eat, .Make = MakeDietTracker},
};

} // namespace

std::span<const TTrackerModule> TrackerModules() {
    return kModules;
}

const TTrackerModule* FindTrackerModule(TView view) {
    for (const TTrackerModule& module : kModules) {
        if (module.View == view)
            return &module;
    }
    return nullptr;
}

} // namespace vemora
