#pragma once

#include "core/shared/data_export.h"
#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle.h"
#include "core/vemora/dir.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora {

// The settings that give the exported numbers their meaning: the cycle (cycle days, the cycle
// settings file), the units, the height for the body mass index and the to-do categories.
struct TExportSettings {
    CycleSettings Cycle;
    std::string TemperatureUnits = setting::TemperatureUnits.Default;
    std::string MeasureUnits = setting::MeasureUnits.Default;
    int BMIHeight = setting::BMIHeight.Default;
    std::string ToDoCategories;
};

// The settings as Config/application.ini holds them, read the way the program reads them at
// start (defaults for missing keys, a last period of `today` when none is stored, lengths
// brought into their ranges), without writing the file. Throws core::FileError when the file
// exists but cannot be read.
TExportSettings ReadExportSettings(const std::string& configDir, core::TDateTime today,
                                   const core::Locale& locale);

// Every tracker's data as CSV tables: the cycle settings, then one part per tracker that exports,
// in the order of the tracker list (basal, blood pressure, sleep, kids, weight, exercise, meals,
// to-do), then the journal.
// Each part reads its files when it is written, through the trackers' own models; a file the
// tracker cannot read stops the export with core::FileError naming it. `settings` are the values
// in use (the main window's); without them each part reads them from the settings file.
// `locale` is the one the files were written in (decimal separator, month names).
std::vector<core::TExportPart> ExportParts(const TDir& dir, const core::Locale& locale,
                                           core::TDateTime today,
                                           std::optional<TExportSettings> settings = {});

} // namespace vemora
