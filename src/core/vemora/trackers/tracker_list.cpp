/*
 * Gathers the trackers' descriptors in one fixed table and serves it two ways: whole, as a span in
 * table order, and searched by view. ViewRows walks the span, so the order here is also the order
 * of the tracker rows there.
 */
#include "core/vemora/trackers/basal/basal_descriptor.h"
#include "core/vemora/trackers/diet/diet_descriptor.h"
#include "core/vemora/trackers/exercise/exercise_descriptor.h"
#include "core/vemora/trackers/health/health_descriptor.h"
#include "core/vemora/trackers/kids/kids_descriptor.h"
#include "core/vemora/trackers/pressure/pressure_descriptor.h"
#include "core/vemora/trackers/sleep/sleep_descriptor.h"
#include "core/vemora/trackers/todo/todo_descriptor.h"
#include "core/vemora/trackers/weight/weight_descriptor.h"

namespace vemora {

namespace {

const TTrackerDescriptor* const kTrackers[] = {
    &kBasalTracker,    &kPressureTracker, &kSleepTracker, &kKidsTracker,   &kWeightTracker,
    &kExerciseTracker, &kDietTracker,     &kToDoTracker,  &kHealthTracker,
};

} // namespace

std::span<const TTrackerDescriptor* const> TrackerDescriptors() {
    return kTrackers;
}

// A view that belongs to no tracker, such as the calendar, gives nullptr, so callers have to test
// the result.
const TTrackerDescriptor* FindTracker(TView view) {
    for (const TTrackerDescriptor* tracker : kTrackers) {
        if (tracker->View.View == view)
            return tracker;
    }
    return nullptr;
}

} // namespace vemora
