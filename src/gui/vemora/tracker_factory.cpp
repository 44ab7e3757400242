#include "gui/vemora/tracker_factory.h"

namespace vemora {

std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context) {
    std::vector<TMadeTracker> trackers;
    // One line a tracker, in start-up order, e.g.:
    //     trackers.push_back(MakeToDoTracker(context));
    (void)context;
    return trackers;
}

} // namespace vemora
