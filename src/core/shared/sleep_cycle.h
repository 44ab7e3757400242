#pragma once

#include "core/shared/datetime.h"

#include <utility>
#include <vector>

namespace core {

// The shape of a typical adult night from bedtime `b`: a level every 15 minutes (1 awake,
// -1 dreaming, -2 light sleep, -4 deep sleep), and the time to wake up, 7.5 hours after `b`.
std::vector<std::pair<TDateTime, double>> SleepCycleLevels(TDateTime b);
TDateTime SleepCycleWakeUp(TDateTime b);

} // namespace core
