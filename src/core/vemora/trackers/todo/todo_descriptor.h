/*
 * Declares the to-do tracker's descriptor, which is defined as constant data elsewhere.
 */
#pragma once

#include "core/vemora/trackers/tracker_descriptor.h"

namespace vemora {

extern const TTrackerDescriptor kToDoTracker;

} // namespace vemora
