#pragma once

#include "core/shared/alarm_lists.h"
#include "core/vemora/config.h"
#include "core/vemora/dir.h"

#include <vector>

namespace vemora {

// The sleep tracker's two alarm lists, "Go to Bed" and "Wake up Alarm", with their files and
// sounds; the chosen sounds are kept in `config`, which must outlive the lists.
std::vector<core::TAlarmListFile> SleepAlarmFiles(const TDir& dir, TConfig& config);

} // namespace vemora
