/*
 * Collects the tracker part of a doctor's report from the text files of the basal, weight, blood
 * pressure and health folders. ReadTrackerData runs one reader after another and stores each
 * result in the report data. The three dated readers share CheckRange, compare whole day numbers
 * so that a time of day in the range has no effect, and return their entries in date order. Basal
 * days take an extra step: days ahead of the range are read too, MarkShiftDays judges the shifts
 * with them in view, and only then are they dropped.
 */
#include "core/vemora/report/doctor_report_data.h"

#include "core/shared/format.h"
#include "core/shared/note_file.h"
#include "core/shared/year_table.h"
#include "core/vemora/config.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/health/health.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "core/vemora/trackers/weight/weight.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

namespace vemora {

namespace {

// The basal chart looks this many days back for a reading above the cover line.
constexpr int kShiftLookBack = 10;

// Once a first visible character is found, the search from the end must find one too, so the
// length is at least 1. For "  7:05 " the ends are 2 and 5, which gives 4 characters.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only the two dates themselves are tested. A `from` that lies after `to` passes, and the readers
// then return empty lists.
void CheckRange(core::TDateTime from, core::TDateTime to) {
    if (!core::IsValidDateTime(from) || !core::IsValidDateTime(to))
        throw std::invalid_argument("The report's first or last day is no date.");
}

} // namespace

void MarkShiftDays(std::vector<TBasalDay>& days) {
    std::map<int, int> rows;
    // Keyed by day number, so that gaps in `days` can be told from readings. If a day occurs
    // twice, its last entry counts.
    for (const TBasalDay& day : days)
        rows[core::DayNumber(day.Date)] = day.Row;
    for (TBasalDay& day : days) {
        // Column kShiftLookBack + 1 is the day itself, the columns before it the days before.
        TBasalReadings window{};
        const int last = core::DayNumber(day.Date);
        // For day number 100, k = 1 looks up day 90, k = 10 day 99 and k = 11 day 100. A day
        // without an entry becomes 0, which IsShiftDay takes as no reading.
        for (int k = 1; k <= kShiftLookBack + 1; ++k) {
            const auto found = rows.find(last - (kShiftLookBack + 1 - k));
            window[static_cast<std::size_t>(k)] = found == rows.end() ? 0 : found->second;
        }
        day.ShiftDay = IsShiftDay(window, kShiftLookBack + 1);
    }
}

std::vector<TBasalDay> ReadBasalDays(const std::string& basalDir, core::TDateTime from,
                                     core::TDateTime to) {
    CheckRange(from, to);
    core::TYearTables tables(
        core::TYearTableLayout{basalDir, "-Basal.txt", kBasalColumnCount, {}, nullptr});
    std::vector<TBasalDay> days;
    // Without these earlier days a shift on `from` itself could not be recognised, as the rule
    // needs the reading of the day before. If the earlier start is no valid date, reading begins
    // at `from`.
    const core::TDateTime first = core::IncDay(core::DateOf(from), -kShiftLookBack);
    for (core::TDateTime date = core::IsValidDateTime(first) ? first : core::DateOf(from);
         core::DayNumber(date) <= core::DayNumber(to); date = core::IncDay(date, 1)) {
        if (const int row = BasalBarRow(tables.Cell(date, kBasalBar)); row != 0)
            days.push_back({date, row, false});
    }
    // This has to run before the erase below, which removes the readings that the first days of
    // the range are judged by.
    MarkShiftDays(days);
    // The days before the range only decide the shifts inside it.
    std::erase_if(days, [&](const TBasalDay& day) {
        return core::DayNumber(day.Date) < core::DayNumber(from);
    });
    return days;
}

std::vector<TWeighing> ReadWeighings(const std::string& weightDir, core::TDateTime from,
                                     core::TDateTime to, const core::Locale& locale) {
    CheckRange(from, to);
    core::TYearTables tables(core::TYearTableLayout{weightDir, ".txt", 10, {}, nullptr});
    std::vector<TWeighing> weights;
    for (core::TDateTime date = core::DateOf(from); core::DayNumber(date) <= core::DayNumber(to);
         date = core::IncDay(date, 1))
        if (const auto weight = ReadWeight(tables.Cell(date, kWeightColumn), locale))
            weights.push_back({date, *weight});
    return weights;
}

std::vector<TPressureReading> ReadPressureReadings(const std::string& heartDir,
                                                   core::TDateTime from, core::TDateTime to,
                                                   const core::Locale& locale, int* unread) {
    CheckRange(from, to);
    // A reading is kept in the file of the year the program started in, whatever its date, so
    // every year's file may hold readings of the range.
    static const std::regex kFileName(R"(Y\d{4}-pressure\.txt)");
    std::vector<std::string> files;
    // With the error code passed in, a folder that cannot be opened gives an empty listing instead
    // of an exception, and so no readings.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(heartDir, error)) {
        const std::string name = entry.path().filename().string();
        // The whole name has to match, so a copy such as "Y2024-pressure.txt.bak" is passed over.
        if (std::regex_match(name, kFileName))
            files.push_back(heartDir + name);
    }
    // Directory order is unspecified. Sorting the names puts the years in order and makes the
    // order of readings on the same day repeatable.
    std::sort(files.begin(), files.end());

    std::vector<TPressureReading> readings;
    for (const std::string& file : files) {
        TPressureLog log;
        log.Load(file);
        const std::vector<TPressureRow> rows = log.Readings(locale);
        // Rows run newest first; the report reads oldest first.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const auto date = ReadPressureDate(log.Table().Cell(kBpDate, row->Row), locale);
            // A row with a readable date outside the range is skipped before its values are looked
            // at, so it never adds to `unread`.
            if (date && (core::DayNumber(*date) < core::DayNumber(from) ||
                         core::DayNumber(*date) > core::DayNumber(to)))
                continue;
            if (!date || !row->Systolic || !row->Diastolic) {
                if (unread)
                    ++*unread;
                continue;
            }
            TPressureReading reading;
            reading.Date = *date;
            reading.Time = Trimmed(log.Table().Cell(kBpTime, row->Row));
            reading.Systolic = *row->Systolic;
            reading.Diastolic = *row->Diastolic;
            reading.Pulse = row->Pulse;
            readings.push_back(std::move(reading));
        }
    }
    // Only the day is compared, since the time is kept as text. Stability keeps readings of one
    // day in the order they were collected, by file and then from the bottom row up.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const TPressureReading& a, const TPressureReading& b) {
                         return core::DayNumber(a.Date) < core::DayNumber(b.Date);
                     });
    return readings;
}

void ReadTrackerData(TDoctorReportData& data, const TDoctorReportFolders& folders,
                     const core::Locale& locale) {
    data.Basal = ReadBasalDays(folders.BasalDir, data.From, data.To);
    data.Weights = ReadWeighings(folders.WeightDir, data.From, data.To, locale);
    // ReadPressureReadings only adds to the counter, so a second fill of the same data would
    // otherwise carry the old count along.
    data.PressureUnread = 0;
    data.Pressure =
        ReadPressureReadings(folders.HeartDir, data.From, data.To, locale, &data.PressureUnread);
    data.Allergies = core::ReadNote(folders.HealthDir + "Alergies.txt").Lines;
    data.BloodType =
        BloodTypes()[static_cast<std::size_t>(ReadBloodType(folders.HealthDir + "info.ini"))];
    TContactsFile contacts;
    data.Contacts = contacts.Load(folders.HealthDir + "contacts.txt");
}

} // namespace vemora
