/*
 * Builds the list of the program's trackers by calling one maker function for each and collecting
 * what they return. All of them get the same context, so they share its settings, sound channel
 * and alarm clock.
 */
#include "gui/vemora/tracker_factory.h"

#include "gui/vemora/diet/diet_tracker.h"
#include "gui/vemora/exercise_form.h"
#include "gui/vemora/health_form.h"
#include "gui/vemora/heart_form.h"
#include "gui/vemora/todo_form.h"
#include "gui/vemora/trackers/basal_form.h"
#include "gui/vemora/trackers/kids_tracker.h"
#include "gui/vemora/trackers/sleep_tracker.h"
#include "gui/vemora/trackers/weight_form.h"

namespace vemora {

std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context) {
    std::vector<TMadeTracker> trackers;
    // One line a tracker, in start-up order.
    trackers.push_back(MakeToDoTracker(context));
    trackers.push_back(MakeBasalTracker(context));
    trackers.push_back(MakeSleepTracker(context));
    trackers.push_back(MakeKidsTracker(context));
    trackers.push_back(MakeWeightTracker(context));
    trackers.push_back(MakeExerciseTracker(context));
    trackers.push_back(MakeHealthTracker(context));
    trackers.push_back(MakeHeartTracker(context));
    trackers.push_back(MakeDietTracker(context));
    // The position in this vector is the start-up order, so moving a line above changes which
    // tracker starts first.
    return trackers;
}

} // namespace vemora
