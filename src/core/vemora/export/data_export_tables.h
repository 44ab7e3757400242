#pragma once

// The tables of the export, one function per tracker, and the file listings they share.

#include "core/shared/csv.h"
#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/dir.h"
#include "core/vemora/export/data_export.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemora {

// What the parts of one export read: a copy of the folders and settings, so that the parts can
// be written after the caller's objects are gone.
struct TExportSource {
    TDir Dir;
    core::Locale Locale;
    core::TDateTime Today = 0;
    std::optional<TExportSettings> Settings;

    // The settings given, or else those of the settings file.
    TExportSettings CurrentSettings() const;
};

// The years of the files in `folder` named prefix + four digits + suffix, in order.
std::vector<int> FileYears(const std::string& folder, std::string_view prefix,
                           std::string_view suffix);
// The files in `folder` named prefix + "Y<year>M<month>D<day>" + suffix, by date, with their
// full paths. Names whose key is no date are not ours and are left out.
std::vector<std::pair<core::TDateTime, std::string>>
KeyedFiles(const std::string& folder, std::string_view prefix, std::string_view suffix);
// The year and month of the files in `folder` named prefix + "<year>M<month>" + suffix, in
// order ("Y2024M5.ini").
std::vector<std::pair<int, int>> MonthFiles(const std::string& folder, std::string_view prefix,
                                            std::string_view suffix);
// The date of a key "Y2024M3D5" at the start of `text`; `length` is then the key's length.
std::optional<core::TDateTime> ParseDateKey(std::string_view text, std::size_t& length);

// The date of row `row` (1 for 1 January) of a table of `year`.
core::TDateTime DayOfYear(int year, int row);
// The lines of a note file joined by line feeds; empty when the file is missing. Throws
// core::FileError when it cannot be read.
std::string NoteText(const std::string& fileName);
// A cell that reads as a number (with the locale's decimal separator or a dot) with a dot;
// any other text trimmed, as the tracker shows it.
std::string NumberOrText(std::string_view cell, const core::Locale& locale);
std::string YesOrEmpty(bool value);

core::TCsvTable CycleSettingsTable(const TExportSettings& settings);
core::TCsvTable BasalTable(const TExportSource& source);
core::TCsvTable PressureTable(const TExportSource& source);
// The day-slot trackers: sleep and the kids' sleep, from their folder's year files and notes.
core::TCsvTable SlotTable(const std::string& folder, const std::string& fileName,
                          const core::Locale& locale);
core::TCsvTable WeightTable(const TExportSource& source);
core::TCsvTable WeightGoalsTable(const TExportSource& source);
core::TCsvTable ExerciseTable(const TExportSource& source);
core::TCsvTable MealsTable(const TExportSource& source);
core::TCsvTable MealTotalsTable(const TExportSource& source);
core::TCsvTable ToDoTable(const TExportSource& source);
core::TCsvTable JournalTable(const TExportSource& source);
// The basal chart and the journal in drip's export format: a row for each day with a reading, a
// sign, a period day or a note (readings and signs up to today only, as drip takes them).
core::TCsvTable DripTable(const TExportSource& source);
// The shelves of the food list, in the order the food list shows them.
core::TCsvTable FoodListTable(const TExportSource& source);
// A number the nutrient table gives the foods the user adds: "F" and a whole number without
// leading zeros ("F7", "F1203"). The shipped tables use other numbers ("F001", "11090").
bool IsUserFoodNumber(std::string_view number);
// The user's own foods among `foods`, by number.
core::TCsvTable UserFoodsTable(const std::vector<TFoodRecord>& foods);
// The health tracker's files: the blood type and the allergies, and the contacts list.
std::vector<core::TCsvTable> HealthInfoTables(const TExportSource& source);
// One table a health table; a cell that is a date in the locale's short form becomes ISO.
std::vector<core::TCsvTable> HealthRecordTables(const THealthRecords& records,
                                                const core::Locale& locale);

} // namespace vemora
