#include "gui/vemora/tracker_factory.h"

#include "gui/vemora/trackers/basal_form.h"
#include "gui/vemora/trackers/weight_form.h"

namespace vemora {

std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context) {
    std::vector<TMadeTracker> trackers;
    // One line a tracker, in start-up order, e.g.:
    //     trackers.push_back(MakeToDoTracker(context));
    trackers.push_back(MakeBasalTracker(context));
    trackers.push_back(MakeWeightTracker(context));
    return trackers;
}

} // namespace vemora
