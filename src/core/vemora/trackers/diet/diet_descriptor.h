/*
 * Declares the diet tracker's descriptor, which is defined in diet_descriptor.cpp.
 */
#pragma once

#include "core/vemora/trackers/tracker_descriptor.h"

namespace vemora {

extern const TTrackerDescriptor kDietTracker;

} // namespace vemora
