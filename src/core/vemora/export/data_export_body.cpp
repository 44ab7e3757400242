// The tables of the cycle settings and the body trackers: basal, blood pressure, weight,
// exercise.
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/ini_file.h"
#include "core/vemora/config.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/exercise/exercise.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "core/vemora/trackers/weight/weight.h"

#include <algorithm>
#include <array>
#include <map>

namespace vemora {

namespace {

using core::format_text::Trim;

// The result is the last row the loops below hand to DayOfYear, so a leap year's 366th row, 31
// December, is not lost.
int DaysOfYear(int year) {
    return core::IsLeapYear(year) ? 366 : 365;
}

// "3:05 PM" as the readings table writes it (the locale's or the English AM and PM), or a time
// on a 24-hour clock.
std::optional<core::TDateTime> ReadingTime(std::string_view text, const core::Locale& locale) {
    text = Trim(text);
    // The hour is what stands before the first colon, so a text without a colon, or with nothing
    // before it, is no time.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    // `end` stops at the first character after the minute digits: for "3:05 PM" the colon is at 1
    // and `end` becomes 4, which leaves " PM" for the designator.
    std::size_t end = colon + 1;
    while (end < text.size() && core::format_text::IsDigit(text[end]))
        ++end;
    int hour = 0, minute = 0;
    // Exactly two minute digits are required, so "3:5" and "3:055" are refused instead of being
    // read as some other minute.
    if (end != colon + 3 || !core::TryStrToInt(text.substr(0, colon), hour) ||
        !core::TryStrToInt(text.substr(colon + 1, 2), minute))
        return std::nullopt;
    // Whatever follows the minutes must be a designator or nothing. A text such as "15:05" leaves
    // it empty and its hour is taken as it stands.
    const std::string_view designator = Trim(text.substr(end));
    const auto is = [&](const std::string& mine, std::string_view english) {
        return (!mine.empty() && core::SameText(designator, mine)) ||
               core::SameText(designator, english);
    };
    if (!designator.empty()) {
        // With a designator the hour is one of a 12-hour clock, so "15:05 PM" and "0:05 AM" are
        // refused.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // The remainder by 12 handles the twelfth hour: 12 PM gives 0 + 12 = 12, 3 PM gives 3 + 12
        // = 15, and 12 AM gives 0. Any other word after the time makes the whole text unreadable.
        if (is(locale.TimePMString, "PM"))
            hour = hour % 12 + 12;
        else if (is(locale.TimeAMString, "AM"))
            hour = hour % 12;
        else
            return std::nullopt;
    }
    core::TDateTime time = 0;
    // A time without a designator has had no range check until here, nor have the minutes of
    // either form.
    if (!core::TryEncodeTime(hour, minute, 0, 0, time))
        return std::nullopt;
    return time;
}

// A whole number is written back from its value, so its spelling in the cell does not reach the
// CSV. Other text is kept, trimmed, so that an odd entry still shows in the export instead of
// vanishing.
std::string WholeOrText(std::string_view cell) {
    int value = 0;
    if (core::TryStrToInt(cell, value))
        return std::to_string(value);
    return std::string(Trim(cell));
}

} // namespace

// Works from the settings it is given and reads no file itself, unlike the tables below, which ask
// the source for the current settings.
core::TCsvTable CycleSettingsTable(const TExportSettings& settings) {
    const CycleSettings& cycle = settings.Cycle;
    core::TCsvTable table{"cycle_settings.csv", {"Setting", "Value"}, {}};
    // The four rows are present whatever the settings hold; a date or goal that is not valid only
    // empties its value. The goal is checked before the cast because it is used as an index into
    // kGoalNames.
    table.Rows = {
        {"Last Period",
         core::IsValidDateTime(cycle.LastPeriod) ? core::IsoDate(cycle.LastPeriod) : std::string()},
        {"Cycle Length", std::to_string(cycle.CycleLength)},
        {"Luteal Phase", std::to_string(cycle.LutealPhase)},
        {"Goal", IsValidGoal(cycle.Goal) ? kGoalNames[static_cast<std::size_t>(cycle.Goal)] : ""},
    };
    return table;
}

// Walks every day of each year that has a basal file and writes a row for those with a
// temperature, a sign or an intercourse mark. The cover line and shift columns are worked out here
// from the chart rows, since they depend on the days around and not on the day's cell alone.
core::TCsvTable BasalTable(const TExportSource& source) {
    const TExportSettings settings = source.CurrentSettings();
    core::TCsvTable table{"basal.csv",
                          {"Date", "Cycle Day", "Temperature F", "Temperature C",
                           "Above Cover Line", "Shift Day", "Days After Shift", "Discharge",
                           "Cervix", "Intercourse"},
                          {}};
    // The tables are asked by date, not by year, which lets the look back below cross into the
    // previous year without special handling.
    TBasalChart chart(source.Dir.BasalDir, source.Locale);
    core::TYearTables& tables = chart.Tables();
    // The shift rule looks back ten days and the fertile colour four more; the days before 1
    // January are read from the year before, as the chart of January does.
    constexpr int kLookBack = 15;
    for (const int year : FileYears(source.Dir.BasalDir, "", "-Basal.txt")) {
        for (int row = 1; row <= DaysOfYear(year); ++row) {
            const core::TDateTime day = DayOfYear(year, row);
            // A row of 0 means the day has no temperature; the tests below rely on that.
            const int reading = BasalBarRow(tables.Cell(day, kBasalBar));
            const std::string discharge(Trim(tables.Cell(day, kBasalDischarge)));
            const std::string cervix(Trim(tables.Cell(day, kBasalCervix)));
            const bool intercourse = Trim(tables.Cell(day, kBasalIntercourse)) == "*";
            // Days without any entry are left out, so the dates in the CSV can have gaps.
            if (reading == 0 && discharge.empty() && cervix.empty() && !intercourse)
                continue;
            TBasalReadings readings{};
            // The day itself sits at index 16 and the days before it run down to index 1, fifteen
            // days back. Index 0 is no day and keeps its initial zero.
            const int k = kLookBack + 1;
            for (int back = 0; back <= kLookBack; ++back)
                readings[static_cast<std::size_t>(k - back)] =
                    BasalBarRow(tables.Cell(core::IncDay(day, -back), kBasalBar));
            // Distance to the nearest shift day among the four days before, or 0 when there is
            // none. With a shift on the 10th, the row of the 12th finds it at back = 2 and shows
            // 2. The loop stops at the first hit, so the latest shift counts.
            int afterShift = 0;
            // The earliest day tested is index 16 - 4 = 12. Its ten days of history end at index
            // 2, still inside the filled part, so shortening kLookBack would have to keep this
            // room. A day without a temperature gets no distance.
            for (int back = 1; back <= 4 && afterShift == 0; ++back)
                if (reading != 0 && IsShiftDay(readings, k - back))
                    afterShift = back;
            std::vector<std::string> fields = {
                core::IsoDate(day), std::to_string(CycleDayNumber(day, settings.Cycle.LastPeriod,
                                                                  settings.Cycle.CycleLength))};
            if (reading != 0) {
                fields.push_back(core::CsvNumber(FahrenheitOfRow(reading), 2));
                fields.push_back(core::CsvNumber(CelsiusOfRow(reading), 2));
                // Chart rows count downwards from the warmest, so a temperature above the cover
                // line has the smaller row number. A reading exactly on the line gives "no".
                fields.push_back(reading < kCoverRow ? "yes" : "no");
            } else {
                // Three empty cells stand in for both temperatures and the cover line answer,
                // which keeps the later columns under their headers.
                fields.insert(fields.end(), 3, std::string());
            }
            fields.push_back(YesOrEmpty(IsShiftDay(readings, k)));
            fields.push_back(afterShift != 0 ? std::to_string(afterShift) : "");
            fields.push_back(discharge);
            fields.push_back(cervix);
            fields.push_back(YesOrEmpty(intercourse));
            table.Rows.push_back(std::move(fields));
        }
    }
    return table;
}

// Writes the readings year by year, each year's rows in the order its file holds them. Only the
// order of the years is turned round.
core::TCsvTable PressureTable(const TExportSource& source) {
    core::TCsvTable table{
        "blood_pressure.csv", {"Date", "Time", "Systolic", "Diastolic", "Pulse"}, {}};
    std::vector<int> years = FileYears(source.Dir.HeartDir, "Y", "-pressure.txt");
    // Newest first, as the readings table lists them.
    std::reverse(years.begin(), years.end());
    for (const int year : years) {
        // A new log for each year keeps the rows of one file from mixing with those of the next.
        TPressureLog log;
        log.Load(PressureFileName(source.Dir.HeartDir, year));
        const core::TGrid& grid = log.Table();
        // Row 0 holds the column titles, so the readings begin at 1.
        for (int row = 1; row < grid.RowCount(); ++row) {
            // A row counts as empty only when all its cells are blank; a reading that lacks its
            // time or pulse is still exported.
            bool empty = true;
            for (int col = 0; col < kPressureCols; ++col)
                empty = empty && Trim(grid.Cell(col, row)).empty();
            if (empty)
                continue;
            const std::string& dateCell = grid.Cell(kBpDate, row);
            const std::string& timeCell = grid.Cell(kBpTime, row);
            const auto date = ReadPressureDate(dateCell, source.Locale);
            const auto time = ReadingTime(timeCell, source.Locale);
            // A date or time that cannot be read is written as the user typed it, so the measured
            // values beside it are not lost.
            table.Rows.push_back({date ? core::IsoDate(*date) : std::string(Trim(dateCell)),
                                  time ? core::IsoTime(*time) : std::string(Trim(timeCell)),
                                  WholeOrText(grid.Cell(kBpSystolic, row)),
                                  WholeOrText(grid.Cell(kBpDiastolic, row)),
                                  WholeOrText(grid.Cell(kBpPulse, row))});
        }
    }
    return table;
}

// Values are written as they were stored. The unit setting only labels them and tells the body
// mass index how to take them; nothing is converted.
core::TCsvTable WeightTable(const TExportSource& source) {
    const TExportSettings settings = source.CurrentSettings();
    const bool imperial = settings.MeasureUnits == "I";
    const std::string unit = WeightUnitLabel(settings.MeasureUnits);
    core::TCsvTable table{"weight.csv", {"Date", "Weight", "Unit", "BMI", "BMI Category"}, {}};
    TWeightLog log(source.Dir.WeightDir, source.Locale);
    for (const int year : FileYears(source.Dir.WeightDir, "", ".txt")) {
        // The log is loaded by a date, and 1 January picks the year whose points are then listed.
        log.Load(core::EncodeDate(year, 1, 1));
        for (const TWeightPoint& point : log.WeightPoints()) {
            // The index may have no result; the row then keeps its weight and leaves both index
            // columns empty.
            const auto bmi = BodyMassIndex(settings.BMIHeight, point.Value, imperial);
            table.Rows.push_back({core::IsoDate(point.Date), core::CsvNumber(point.Value, 2), unit,
                                  bmi ? std::to_string(bmi->Index) : "", bmi ? bmi->Category : ""});
        }
    }
    return table;
}

// Reads one settings file per month and writes a row only where the goal reads as a weight, so a
// missing key or other text leaves the month out.
core::TCsvTable WeightGoalsTable(const TExportSource& source) {
    const std::string& folder = source.Dir.WeightDir;
    const std::string unit = WeightUnitLabel(source.CurrentSettings().MeasureUnits);
    core::TCsvTable table{"weight_goals.csv", {"Month", "Goal", "Unit"}, {}};
    for (const auto& [year, month] : MonthFiles(folder, "Y", ".ini")) {
        const core::TIniFile ini(WeightMonthFileName(folder, year, month));
        // The section carries the month without a leading zero, "M3" for March.
        const std::string section = "M" + std::to_string(month);
        if (const auto goal = ReadWeight(ini.ReadString(section, "Goal", ""), source.Locale)) {
            const std::string firstDay = core::IsoDate(core::EncodeDate(year, month, 1));
            // The first seven characters of an ISO date are year and month: "2024-03-01" becomes
            // "2024-03".
            table.Rows.push_back({firstDay.substr(0, 7), core::CsvNumber(*goal, 2), unit});
        }
    }
    return table;
}

// Joins two sources by day, the workouts of the year tables and the note files, so that a day
// found in either gets exactly one row.
core::TCsvTable ExerciseTable(const TExportSource& source) {
    const std::string& folder = source.Dir.ExerciseDir;
    core::TCsvTable table{"exercise.csv",
                          {"Date", "Hours", "Minutes", "Intensity", "Activities", "Calories",
                           "Workout", "Run miles", "Bike miles", "Swim feet", "Climb feet", "Note"},
                          {}};
    TExerciseLog log(folder, source.Locale);
    std::map<core::TDateTime, TWorkout> workouts;
    for (const int year : FileYears(folder, "", ".txt")) {
        for (int row = 1; row <= DaysOfYear(year); ++row) {
            const core::TDateTime day = DayOfYear(year, row);
            TWorkout workout = log.Read(day);
            // A workout equal to the default one means nothing was entered that day. A field added
            // to TWorkout has to take part in this comparison, or days that hold only that field
            // would be dropped.
            if (workout != TWorkout{})
                workouts.emplace(day, std::move(workout));
        }
    }
    std::map<core::TDateTime, std::string> notes;
    for (const auto& [day, file] : KeyedFiles(folder, "", ".txt"))
        if (std::string note = NoteText(file); !note.empty())
            notes.emplace(day, std::move(note));
    // The union of both sets of dates. The map keeps them sorted, which gives the rows their date
    // order; its values are not used.
    std::map<core::TDateTime, bool> days;
    for (const auto& entry : workouts)
        days[entry.first] = true;
    for (const auto& entry : notes)
        days[entry.first] = true;
    for (const auto& [day, unused] : days) {
        const auto found = workouts.find(day);
        // A day with only a note takes the default workout, so its number columns are filled from
        // the defaults and not left blank.
        const TWorkout workout = found != workouts.end() ? found->second : TWorkout{};
        std::string activities;
        // The names share one cell, parted by "; ", with no separator before the first.
        for (const std::string& name : workout.Activities)
            activities += (activities.empty() ? "" : "; ") + name;
        const auto note = notes.find(day);
        table.Rows.push_back({core::IsoDate(day), std::to_string(workout.Hours),
                              std::to_string(workout.Minutes), std::to_string(workout.Intensity),
                              activities, std::to_string(workout.Calories), workout.Workout,
                              core::CsvNumber(workout.Run, 2), core::CsvNumber(workout.Bike, 2),
                              core::CsvNumber(workout.Swim, 2), core::CsvNumber(workout.Climb, 2),
                              note != notes.end() ? note->second : ""});
    }
    return table;
}

} // namespace vemora
