/*
 * Declares the kids tracker's descriptor, giving the constant external linkage.
 */
#pragma once

#include "core/vemora/trackers/tracker_descriptor.h"

namespace vemora {

extern const TTrackerDescriptor kKidsTracker;

} // namespace vemora
