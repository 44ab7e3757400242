#pragma once

#include "gui/vemora/trackers/tracker_factory.h"

namespace vemora {

// The meal diary, docked into the diet view; the shipped nutrient table is copied into the data
// folder first when it has none.
TMadeTracker MakeDietTracker(const TTrackerContext& context);

} // namespace vemora
