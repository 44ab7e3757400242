/*
 * Gathers the user's records into named export parts, each holding a function that builds its CSV
 * tables when called. ExportParts only assembles the list; reading settings, files and databases
 * is left to those functions, which share one TExportSource. The other functions are helpers for
 * building tables: some find data files by the year, month or day in their names and return them
 * sorted, others turn rows, notes and cells into export values.
 */
#include "core/vemora/export/data_export.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/ini_file.h"
#include "core/shared/note_file.h"
#include "core/vemora/config.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/tracker_descriptor.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace vemora {

namespace fs = std::filesystem;

// Cycle length and luteal phase pass through their clamps, so a value edited in the settings file
// reaches the export only in clamped form.
TExportSettings ReadExportSettings(const std::string& configDir, core::TDateTime today,
                                   const core::Locale& locale) {
    const core::TIniFile ini(configDir + kSettingsFileName);
    TExportSettings settings;
    settings.Cycle.Goal = ReadSetting(ini, setting::Goal);
    settings.Cycle.LastPeriod = ReadLastPeriod(ini, today, locale);
    settings.Cycle.CycleLength = ClampCycleLength(ReadSetting(ini, setting::CycleLength));
    settings.Cycle.LutealPhase = ClampLutealPhase(ReadSetting(ini, setting::Luteal));
    settings.TemperatureUnits = ReadSetting(ini, setting::TemperatureUnits);
    settings.MeasureUnits = ReadSetting(ini, setting::MeasureUnits);
    settings.BMIHeight = ReadSetting(ini, setting::BMIHeight);
    settings.ToDoCategories = ReadSetting(ini, setting::ToDoCategories);
    return settings;
}

// Settings handed in by the caller win; without them the file is read anew on each call.
TExportSettings TExportSource::CurrentSettings() const {
    return Settings ? *Settings : ReadExportSettings(Dir.ConfigDir, Today, Locale);
}

namespace {

// The names in a folder; none when it is missing. Throws core::FileError when it cannot be read.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        // A folder that does not exist holds no records and gives an empty list; any other failure
        // to open it is reported, so that data is not silently left out.
        if (!fs::exists(folder))
            return names;
        throw core::FileError("Cannot read the folder " + folder + ": " + error.message());
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            throw core::FileError("Cannot read the folder " + folder + ": " + error.message());
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    }
    return names;
}

// Reads at most five digits, so the value stays within 99999 and cannot overflow. A sixth digit is
// left at `at`, where the caller's next check finds it. False means that no digit stood there.
bool TakeNumber(std::string_view text, std::size_t& at, int& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && core::format_text::IsDigit(text[at]) && at - start < 5)
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

} // namespace

// Reads a key such as Y2024M3D5 at the start of the text and sets length to 9, the characters
// used. What follows the key is left for the caller to judge, and length is untouched when there
// is no valid date.
std::optional<core::TDateTime> ParseDateKey(std::string_view text, std::size_t& length) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0;
    const auto part = [&](char letter, int& value) {
        return at < text.size() && text[at++] == letter && TakeNumber(text, at, value);
    };
    if (!part('Y', year) || !part('M', month) || !part('D', day))
        return std::nullopt;
    core::TDateTime date = 0;
    if (!core::TryEncodeDate(year, month, day, date))
        return std::nullopt;
    length = at;
    return date;
}

std::vector<int> FileYears(const std::string& folder, std::string_view prefix,
                           std::string_view suffix) {
    std::vector<int> years;
    for (const std::string& name : FileNames(folder)) {
        // The exact size leaves room for four characters between prefix and suffix and keeps the
        // two from overlapping: with "W" and ".txt", W2024.txt has 1 + 4 + 4 = 9.
        if (name.size() != prefix.size() + 4 + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size(), 4);
        if (!std::all_of(digits.begin(), digits.end(), core::format_text::IsDigit))
            continue;
        const int year = std::stoi(std::string(digits));
        if (year >= 1)
            years.push_back(year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

std::vector<std::pair<int, int>> MonthFiles(const std::string& folder, std::string_view prefix,
                                            std::string_view suffix) {
    std::vector<std::pair<int, int>> months;
    for (const std::string& name : FileNames(folder)) {
        // The size test keeps prefix and suffix from sharing characters, which would make the key
        // length below wrap around.
        if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        const std::string_view key(name.data() + prefix.size(),
                                   name.size() - prefix.size() - suffix.size());
        std::size_t at = 0;
        int year = 0, month = 0;
        // The key must be used up to its end: 2024M3 gives (2024, 3), while 2024M3x and 2024M13
        // are passed over.
        if (TakeNumber(key, at, year) && at < key.size() && key[at++] == 'M' &&
            TakeNumber(key, at, month) && at == key.size() && year >= 1 && month >= 1 &&
            month <= 12)
            months.emplace_back(year, month);
    }
    std::sort(months.begin(), months.end());
    return months;
}

std::vector<std::pair<core::TDateTime, std::string>>
KeyedFiles(const std::string& folder, std::string_view prefix, std::string_view suffix) {
    std::vector<std::pair<core::TDateTime, std::string>> files;
    for (const std::string& name : FileNames(folder)) {
        if (!name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        std::size_t length = 0;
        const std::string_view key = std::string_view(name).substr(prefix.size());
        const auto date = ParseDateKey(key, length);
        // The suffix must begin right where the key ends, so a name like Y2024M3D5 copy.txt is
        // left out. The path is a plain joining, so the folder has to end in a slash.
        if (date && prefix.size() + length + suffix.size() == name.size())
            files.emplace_back(*date, folder + name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Rows count from 1: row 1 is 1 January, and row 60 is 29 February in 2024 but 1 March in 2023.
core::TDateTime DayOfYear(int year, int row) {
    return core::IncDay(core::EncodeDate(year, 1, 1), row - 1);
}

std::string NoteText(const std::string& fileName) {
    const std::vector<std::string> lines = core::ReadNote(fileName).Lines;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    // Blank lines after the last written one are no part of what the user wrote.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string NumberOrText(std::string_view cell, const core::Locale& locale) {
    const std::string_view trimmed = core::format_text::Trim(cell);
    double value = 0;
    // The given locale is tried first, so its reading wins where both would accept the cell.
    // English is the fallback for numbers written with a point, and a cell that neither can read
    // is kept as trimmed text.
    if (core::TryStrToFloat(trimmed, value, locale) ||
        core::TryStrToFloat(trimmed, value, core::Locale::English()))
        return core::CsvNumber(value, 6);
    return std::string(trimmed);
}

std::string YesOrEmpty(bool value) {
    return value ? "yes" : "";
}

std::vector<core::TExportPart> ExportParts(const TDir& dir, const core::Locale& locale,
                                           core::TDateTime today,
                                           std::optional<TExportSettings> settings,
                                           TDatabaseReaders databases) {
    // The functions below run after this one has returned; each holds a share of the source and so
    // keeps it alive.
    const auto source =
        std::make_shared<const TExportSource>(TExportSource{dir, locale, today, settings});
    const auto one = [](core::TCsvTable table) { return std::vector<core::TCsvTable>{table}; };
    std::vector<core::TExportPart> parts = {
        {"cycle settings", [=] { return one(CycleSettingsTable(source->CurrentSettings())); }}};
    for (const TTrackerDescriptor* tracker : TrackerDescriptors()) {
        // A tracker without a table function adds no part. The capture copies the row, so the
        // function does not depend on the loop's reference.
        if (const TExportRow& part = tracker->Export; part.Tables != nullptr)
            parts.push_back({std::string(part.Name), [=] { return part.Tables(*source); }});
    }
    parts.push_back({"journal", [=] { return one(JournalTable(*source)); }});
    parts.push_back({"drip export", [=] { return one(DripTable(*source)); }});
    parts.push_back({"food list", [=] { return one(FoodListTable(*source)); }});
    // Without a reader the part is missing from the list rather than empty. The reader itself is
    // called only when the part's tables are built.
    if (databases.FoodsNumberedF) {
        const auto read = databases.FoodsNumberedF;
        parts.push_back({"your foods", [=] { return one(UserFoodsTable(read())); }});
    }
    if (databases.HealthRecords) {
        const auto read = databases.HealthRecords;
        parts.push_back(
            {"health records", [=] { return HealthRecordTables(read(), source->Locale); }});
    }
    return parts;
}

} // namespace vemora
