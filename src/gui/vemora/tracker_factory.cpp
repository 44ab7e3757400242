#include "gui/vemora/tracker_factory.h"

#include "gui/vemora/exercise_form.h"
#include "gui/vemora/health_form.h"
#include "gui/vemora/heart_form.h"

namespace vemora {

std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context) {
    std::vector<TMadeTracker> trackers;
    // One line a tracker, in start-up order.
    trackers.push_back(MakeExerciseTracker(context));
    trackers.push_back(MakeHealthTracker(context));
    trackers.push_back(MakeHeartTracker(context));
    return trackers;
}

} // namespace vemora
