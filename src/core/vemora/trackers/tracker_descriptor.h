#pragma once

#include "core/shared/alarm_lists.h"
#include "core/shared/csv.h"
#include "core/vemora/views.h"

#include <span>
#include <string_view>
#include <vector>

namespace vemora {

class TConfig;
class TDir;
struct TExportSource;

// A tracker's part of the data export: its name while it is written and the tables it writes.
struct TExportRow {
    std::string_view Name;
    std::vector<core::TCsvTable> (*Tables)(const TExportSource& source) = nullptr;
};

// Everything the program knows of a tracker besides its window, which the views make: the view
// it shows in, its part of the export and the alarm lists that ring whether or not its view was
// ever opened.
struct TTrackerDescriptor {
    TViewRow View;
    TExportRow Export = {}; // no tables: the tracker exports nothing
    std::vector<core::TAlarmListFile> (*AlarmFiles)(const TDir& dir, TConfig& config) = nullptr;
};

// Every tracker, in the order of the data export: basal, blood pressure, sleep, kids, weight,
// exercise, diet, to-do, health.
std::span<const TTrackerDescriptor* const> TrackerDescriptors();
// The descriptor of `view`; nullptr for a view without a tracker.
const TTrackerDescriptor* FindTracker(TView view);

} // namespace vemora
