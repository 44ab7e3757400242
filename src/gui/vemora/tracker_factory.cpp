#include "gui/vemora/tracker_factory.h"

#include "gui/vemora/trackers/kids_tracker.h"
#include "gui/vemora/trackers/sleep_tracker.h"

namespace vemora {

std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context) {
    std::vector<TMadeTracker> trackers;
    // One line a tracker, in start-up order, e.g.:
    //     trackers.push_back(MakeToDoTracker(context));
    trackers.push_back(MakeSleepTracker(context));
    trackers.push_back(MakeKidsTracker(context));
    return trackers;
}

} // namespace vemora
