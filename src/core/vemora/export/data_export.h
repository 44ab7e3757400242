#pragma once

#include "core/shared/data_export.h"
#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle.h"
#include "core/vemora/dir.h"
#include "core/vemora/trackers/diet/food_table.h"

#include <functional>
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

// The records of the health tables, each row the table's columns as text in the order the health
// view shows them: appointments (date, doctor, reason), immunizations (vaccine, date received)
// and prescriptions (start and end, medication, notes and dosage).
struct THealthRecords {
    std::vector<std::vector<std::string>> Appointments;
    std::vector<std::vector<std::string>> Immunizations;
    std::vector<std::vector<std::string>> Prescriptions;
};

// What the export reads from the databases, which the model does not open: the view layer reads
// them when asked. Each throws core::FileError naming the database when it cannot be read; one
// left empty leaves its part out.
struct TDatabaseReaders {
    std::function<THealthRecords()> HealthRecords;
    // The foods of the nutrient table whose number begins with "F" (those the user adds have
    // such numbers); the export keeps the user's own among them.
    std::function<std::vector<TFoodRecord>()> FoodsNumberedF;
};

// Every tracker's data as CSV tables: the cycle settings, then one part per tracker that exports,
// in the order of the tracker list (basal, blood pressure, sleep, kids, weight, exercise, meals,
// to-do, health information), the journal, the food list, then the parts read from the databases:
// the user's own foods of the nutrient table and the health records. Each part reads its files when
// it is written, through the trackers' own models; a file the tracker cannot read throws
// core::FileError naming it, which leaves that part out. `settings` are the values in use (the main
// window's); without them each part reads them from the settings file. `locale` is the one the
// files were written in (decimal separator, month names).
std::vector<core::TExportPart> ExportParts(const TDir& dir, const core::Locale& locale,
                                           core::TDateTime today,
                                           std::optional<TExportSettings> settings = {},
                                           TDatabaseReaders databases = {});

} // namespace vemora
