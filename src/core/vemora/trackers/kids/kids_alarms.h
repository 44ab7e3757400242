#pragma once

#include "core/shared/alarm_lists.h"
#include "core/vemora/config.h"
#include "core/vemora/dir.h"

#include <vector>

namespace vemora {

// The kids tracker's "Feeding Alarm" list with its file and sounds; the chosen sound is kept in
// `config`, which must outlive the list.
std::vector<core::TAlarmListFile> KidsAlarmFiles(const TDir& dir, TConfig& config);

} // namespace vemora
