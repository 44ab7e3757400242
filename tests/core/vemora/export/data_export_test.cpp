/*
 * Fills a temporary program folder with tracker data, exports it as CSV and compares the files
 * cell by cell. The Fill functions write entries over a leap year, in part through the trackers'
 * own models, and return the rows the export must give, so input and expectation come from the
 * same loop. One large test runs them under two locales. Smaller tests cover an empty folder,
 * settings passed in directly, old or damaged files and the temperature shift. The export reads
 * from disk, so data has to be saved before Home::Export runs.
 */
#include "core/vemora/export/data_export.h"

#include "core/shared/clock.h"
#include "core/shared/csv.h"
#include "core/shared/day_slots.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/ini_file.h"
#include "core/shared/note_file.h"
#include "core/shared/year_table.h"
#include "core/vemora/config.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/diet/meal_diary.h"
#include "core/vemora/trackers/exercise/exercise.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "core/vemora/trackers/todo/todo_items.h"
#include "core/vemora/trackers/weight/weight.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using core::IncDay;
using core::IsoDate;
using core::TDateTime;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;
using Rows = std::vector<std::vector<std::string>>;

// The files in export order, compared with result.Files as a whole. Home::Export passes no
// database readers here, so the health tables and the user's own foods are not among them.
const std::vector<std::string> kFiles = {
    "cycle_settings.csv",  "basal.csv",    "blood_pressure.csv",
    "sleep.csv",           "kids.csv",     "weight.csv",
    "weight_goals.csv",    "exercise.csv", "meals.csv",
    "meal_totals.csv",     "todo.csv",     "health_info.csv",
    "health_contacts.csv", "journal.csv",  "drip.csv",
    "food_list.csv"};

// Differs from the default in forms that can end up in tracker files: month names, date order, AM
// and PM marks and number separators. The umlaut in the third month is given as its two UTF-8
// bytes.
core::Locale GermanLike() {
    core::Locale german;
    german.ShortMonthNames = {"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun",
                              "Jul", "Aug", "Sep",        "Okt", "Nov", "Dez"};
    german.ShortDateFormat = "dd.mm.yyyy";
    german.DateSeparator = '.';
    german.TimeAMString = "vorm.";
    german.TimePMString = "nachm.";
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    return german;
}

// A program folder of its own and a folder to export into.
struct Home {
    // Has to stay the first member, because `dir` and `out` are built from its path.
    TempFolder folder{"export"};
    TDir dir{folder.Slash() + "home/"};
    std::string out = folder.Slash() + "out/";

    // Left empty, `settings` makes the export take the cycle settings from the saved
    // configuration; when given, they win over it. The fixed date becomes the last period when
    // none is stored.
    core::TExportResult Export(const core::Locale& locale,
                               std::optional<TExportSettings> settings = {}) const {
        return core::ExportParts(out, ExportParts(dir, locale, EncodeDate(2025, 1, 10), settings));
    }
    Rows Read(const std::string& file) const { return core::ReadCsv(ReadBytes(out + file)); }
};

// The rows of `file` below its header.
Rows Body(const Rows& rows) {
    // An empty list has no header to step over, and begin() + 1 would run past its end.
    return rows.empty() ? Rows{} : Rows(rows.begin() + 1, rows.end());
}

// ---- A year of every tracker, written through the trackers' models, and what the export must
// say about it.

constexpr int kYear = 2024;
// Lies inside the filled year, so cycle days are checked both before and after the last period.
const TDateTime kLastPeriod = EncodeDate(2024, 3, 1);

// Counts from 0: Day(0) is 1 January and Day(365) is 31 December.
TDateTime Day(int d) {
    return IncDay(EncodeDate(kYear, 1, 1), d);
}

// 2024 is a leap year. The value is fixed, so a change of kYear may need one here: in a common
// year Day(365) would already be the next 1 January.
int DayCount() {
    return 366;
}

void WriteSettings(const TDir& dir, const core::Locale& locale) {
    const core::FixedClock clock(EncodeDate(2025, 1, 10));
    TCycleValues cycle;
    // `cycle` is handed over before its values are set, and the export still shows 30 and 12 after
    // SaveSettings, so the configuration works on this variable and not on a copy. It must
    // therefore live as long as `config`.
    TConfig config(dir.ConfigDir, cycle, clock, locale);
    cycle.SetLastPeriod(kLastPeriod);
    cycle.SetCycleLength(30);
    cycle.SetLuteal(12);
    cycle.SetGoalIndex(1);
    // FillWeight computes its expected BMI from the same height, 66; the two have to change
    // together.
    config.BMIHeight = 66;
    // The list has an empty entry and a quoted one. FillToDo writes files for Today, @Home and my
    // list, so the other entries must add no rows.
    config.ToDoCategories = "Today,Tomorrow,Yesterday,,@Home,\"my list\",../x";
    config.SaveSettings();
}

Rows FillBasal(const TDir& dir, const core::Locale& locale) {
    Rows expected;
    TBasalChart chart(dir.BasalDir, locale);
    const char* discharges[] = {"", "P", "W", "S", "D"};
    const char* cervixes[] = {"", "S", "H"};
    for (int month = 1; month <= 12; ++month) {
        chart.Load(EncodeDate(kYear, month, 1));
        for (int d = 0; d < DayCount(); ++d) {
            const TDateTime date = Day(d);
            // The column is looked up in the loaded month, so the days of other months are left
            // for their own turn of the outer loop.
            if (core::DecodeDate(date).month != month)
                continue;
            const int k = chart.ColumnOf(date);
            // A higher row is a lower temperature. Rows 12 to 16 therefore keep "Above Cover Line"
            // at no and leave the two shift columns empty for the whole year.
            const int row = 12 + d % 5; // on or below the cover line: no shift
            chart.SetReading(k, row);
            // A click moves the sign one step on, from blank through P, W, S and D, so the number
            // of clicks is the index into `discharges`. The cervix runs the same way through
            // blank, S and H. As 5 and 3 share no factor, the fifteen combinations turn up within
            // fifteen days.
            for (int i = 0; i < d % 5; ++i)
                chart.ClickDischarge(k);
            for (int i = 0; i < d % 3; ++i)
                chart.ClickCervix(k);
            if (d % 7 == 0)
                chart.ClickIntercourse(k);
            // Both temperatures are derived from the chart row, with at most two decimals. The
            // cycle day uses the length 30 that WriteSettings saves, so the two have to agree.
            expected.push_back(
                {IsoDate(date), std::to_string(CycleDayNumber(date, kLastPeriod, 30)),
                 core::CsvNumber(FahrenheitOfRow(row), 2), core::CsvNumber(CelsiusOfRow(row), 2),
                 "no", "", "", discharges[d % 5], cervixes[d % 3], d % 7 == 0 ? "yes" : ""});
        }
        // Saved before the next month is loaded into the same chart, so that this month's edits
        // reach the file first.
        chart.Save();
    }
    return expected;
}

Rows FillPressure(const TDir& dir, const core::Locale& locale) {
    Rows expected;
    TPressureLog log;
    for (int d = 0; d < DayCount(); d += 3) {
        // Hour and minute are taken from the day number: day 27 is measured at 3:27.
        const TDateTime taken = core::ComposeDateTime(Day(d), core::EncodeTime(d % 24, d % 60, 0));
        log.AddReading(Day(d), taken, locale);
        // A new reading goes to the top of the table, so row 1 is the one just added.
        log.SetCell(kBpSystolic, 1, std::to_string(110 + d % 30));
        log.SetCell(kBpDiastolic, 1, std::to_string(70 + d % 15));
        log.SetCell(kBpPulse, 1, std::to_string(60 + d % 20));
        // Newest first, as the table lists them.
        expected.insert(expected.begin(),
                        {IsoDate(Day(d)), core::IsoTime(taken), std::to_string(110 + d % 30),
                         std::to_string(70 + d % 15), std::to_string(60 + d % 20)});
    }
    log.Save(PressureFileName(dir.HeartDir, kYear));
    return expected;
}

// Slots `from`..`to` of every day and, on even days, `extraFrom`..`extraTo` too.
Rows FillSlots(const std::string& folder, const core::Locale& locale, int from, int to,
               const std::string& asleep, int extraFrom, int extraTo, const std::string& extra) {
    Rows expected;
    // A day has 48 half-hour slots, and slot 1 starts at 20:00. Slots 7 to 22 are therefore 23:00
    // to 07:00, and slots 47 and 48 are 19:00 to 20:00.
    core::TDaySlots slots({folder, "-Sleep.txt", core::TSlotFigures::Averages}, locale);
    for (int month = 1; month <= 12; ++month) {
        slots.ShowDate(EncodeDate(kYear, month, 15));
        for (int d = 0; d < DayCount(); ++d) {
            const TDateTime date = Day(d);
            if (core::DecodeDate(date).month != month)
                continue;
            // The column is counted from the first day shown, starting at 1, and not taken from
            // the day of the month.
            const int k = core::DayNumber(date) - core::DayNumber(slots.FirstDay()) + 1;
            // Counts the slots as they are switched on, so the expected hours follow from the
            // loops. For sleep, 16 slots on an odd day give 8 hours and 18 on an even day give 9.
            int count = 0;
            for (int s = from; s <= to; ++s, ++count)
                slots.Toggle(k, s);
            if (d % 2 == 0)
                for (int s = extraFrom; s <= extraTo; ++s, ++count)
                    slots.Toggle(k, s);
            std::string note;
            // The note goes straight into its own file with Windows line ends. The exported cell
            // has a plain line feed between the lines and no line end after the last.
            if (d % 30 == 0) {
                note = "Woke up twice,\nonce at \"3 am\"";
                WriteBytes(folder + core::DateKey(date) + "-note.txt",
                           "Woke up twice,\r\nonce at \"3 am\"\r\n");
            }
            // The stretches follow the order of the slots and not the clock, so for the kids
            // 20:00-22:00 stands before 19:00-20:00.
            expected.push_back({IsoDate(date), core::CsvNumber(0.5 * count, 1),
                                d % 2 == 0 ? asleep + "; " + extra : asleep, note});
        }
        slots.Save();
    }
    return expected;
}

// One fill of the weight files feeds two exported tables, so both sets of rows are returned
// together.
struct WeightRows {
    Rows Days;
    Rows Goals;
};

// The weights go straight into the files the weight view keeps (one save per file, not one
// per day), in the locale's number form as the view writes them.
WeightRows FillWeight(const TDir& dir, const core::Locale& locale) {
    WeightRows expected;
    core::TYearTables year({dir.WeightDir, ".txt", 10, {"Weight", "Hours", "Minutes"}, {}});
    std::map<int, core::TIniFile> months;
    for (int d = 0; d < DayCount(); ++d) {
        const TDateTime date = Day(d);
        const core::YMD ymd = core::DecodeDate(date);
        const double weight = 150 + (d % 20) * 0.5;
        // The weight goes into the year table here and into the month file below, with the same
        // text in both.
        year.SetCell(date, kWeightColumn, core::FloatToStr(weight, locale));
        // The days run in order, so the first of a month creates the entry that months.at() needs;
        // at() would throw without it. Goals differ by month, from 141.5 in January to 152.5 in
        // December, so a goal given to the wrong month shows up.
        if (ymd.day == 1) {
            months.emplace(ymd.month,
                           core::TIniFile(WeightMonthFileName(dir.WeightDir, kYear, ymd.month)));
            months.at(ymd.month).WriteString("M" + std::to_string(ymd.month), "Goal",
                                             core::FloatToStr(140 + ymd.month + 0.5, locale));
            // The first seven characters of the ISO date are the year and the month, as in
            // 2024-03.
            expected.Goals.push_back(
                {IsoDate(date).substr(0, 7), core::CsvNumber(140 + ymd.month + 0.5), "lbs"});
        }
        months.at(ymd.month).WriteString("M" + std::to_string(ymd.month),
                                         "D" + std::to_string(ymd.day),
                                         core::FloatToStr(weight, locale));
        // Weights run from 150 to 159.5 pounds at the height saved by WriteSettings. The result is
        // used directly below, so the inputs have to be ones that give a result.
        const auto bmi = BodyMassIndex(66, weight, true);
        expected.Days.push_back({IsoDate(date), core::CsvNumber(weight), "lbs",
                                 std::to_string(bmi->Index), bmi->Category});
    }
    year.Save();
    for (const auto& [month, ini] : months)
        ini.UpdateFile();
    return expected;
}

Rows FillExercise(const TDir& dir, const core::Locale& locale) {
    Rows expected;
    TExerciseLog log(dir.ExerciseDir, locale);
    for (int d = 0; d < DayCount(); ++d) {
        const TDateTime date = Day(d);
        TWorkout workout;
        // Even days have a workout and odd ones have none. Over the year the intensity takes the
        // values 0 to 10.
        if (d % 2 == 0) {
            workout.Hours = d % 3;
            workout.Minutes = (d % 12) * 5;
            workout.Intensity = d % 11;
            workout.Activities = {"Running", "Yoga"};
            workout.Calories = 100 + d;
            workout.Workout = "Running and Yoga, \"easy\"";
            workout.Run = 2.5;
            workout.Swim = 300;
            log.Write(date, workout);
        }
        std::string note;
        // Multiples of 30 are even and so have a workout as well. Day 1 is the one day with a note
        // and no workout; its row has the default numbers and empty texts.
        if (d % 30 == 0 || d == 1) {
            note = "felt good\nknee, left";
            WriteBytes(NoteFileName(dir.ExerciseDir, core::DateKey(date)),
                       "felt good\r\nknee, left\r\n");
        }
        // An odd day without a note has nothing stored, so no row is expected for it.
        if (d % 2 != 0 && note.empty())
            continue;
        expected.push_back({IsoDate(date), std::to_string(workout.Hours),
                            std::to_string(workout.Minutes), std::to_string(workout.Intensity),
                            d % 2 == 0 ? "Running; Yoga" : "", std::to_string(workout.Calories),
                            workout.Workout, core::CsvNumber(workout.Run),
                            core::CsvNumber(workout.Bike), core::CsvNumber(workout.Swim),
                            core::CsvNumber(workout.Climb), note});
    }
    log.Save();
    return expected;
}

struct MealRows {
    Rows Foods;
    Rows Totals;
};

MealRows FillMeals(const TDir& dir, const core::Locale& locale) {
    MealRows expected;
    TMealDay day(locale);
    for (int d = 0; d < DayCount(); d += 9) {
        const TDateTime date = Day(d);
        // Save below takes no date, so the day has to be loaded first to know which date it stands
        // for.
        day.Load(dir.FoodDir, date);
        const int meal = d % kMealCount;
        core::TGrid& grid = day.Meals[static_cast<std::size_t>(meal)];
        grid.SetCell(0, 1, "Apple, red");
        grid.SetCell(1, 1, std::to_string(95 + d));
        // Written in the locale's form, with a comma under GermanLike, while the expected cells
        // have a dot.
        grid.SetCell(2, 1, core::FormatFloat("0.0", 25.1, locale));
        grid.SetCell(3, 1, core::FormatFloat("0.0", 0.5, locale));
        grid.SetCell(4, 1, core::FormatFloat("0.0000", 1.2345, locale));
        // Row 2 stays blank between the two foods and must not appear in the export. The tea has a
        // name and no numbers, so its exported row ends in empty cells.
        grid.SetCell(0, 3, "Tea \"Earl Grey\"");
        // Brings the totals up to date with the cells just set, before the day is saved.
        day.Recalculate();
        day.Save(dir.FoodDir);
        expected.Foods.push_back({IsoDate(date), std::string(kMealNames[meal]), "Apple, red",
                                  std::to_string(95 + d), "25.1", "0.5", "1.2345"});
        expected.Foods.push_back(
            {IsoDate(date), std::string(kMealNames[meal]), "Tea \"Earl Grey\"", "", "", "", ""});
        // The totals come out as whole numbers: 25.1 gives 25, 1.2345 gives 1, and 0.5 gives 0,
        // not 1.
        expected.Totals.push_back({IsoDate(date), std::to_string(95 + d), "25", "0", "1"});
    }
    return expected;
}

Rows FillToDo(const TDir& dir) {
    Rows expected;
    // Empty keys name the undated file of a category, which is why the first two expected rows
    // have no date.
    const TToDoKeys none;
    // T marks a finished item and F an open one. The second item has no text and gives no row.
    WriteToDoFile(CategoryFileName(dir.ToDoDir, none, "@Home"), {{"T", "fix the door"}, {"F", ""}},
                  core::TTextEncoding::Utf8);
    // The equals sign and the comma belong to the item's text and have to come through both the
    // list file and the CSV unchanged.
    WriteToDoFile(CategoryFileName(dir.ToDoDir, none, "my list"), {{"F", "a=b, c"}},
                  core::TTextEncoding::Utf8);
    // A category no longer listed is not shown, and not exported.
    WriteToDoFile(CategoryFileName(dir.ToDoDir, none, "@Gone"), {{"F", "old"}},
                  core::TTextEncoding::Utf8);
    expected.push_back({"@Home", "", "fix the door", "yes"});
    expected.push_back({"my list", "", "a=b, c", "no"});
    // Today is the dated kind of list, with a file for every tenth day and two items in each. The
    // undated lists are expected first, although Today is named before them in the settings.
    for (int d = 0; d < DayCount(); d += 10) {
        WriteBytes(CategoryFileName(dir.ToDoDir, ToDoKeys(Day(d)), "Today"),
                   ToDoText({{"F", "call \"mum\""}, {"T", "buy milk, eggs"}}));
        expected.push_back({"Today", IsoDate(Day(d)), "call \"mum\"", "no"});
        expected.push_back({"Today", IsoDate(Day(d)), "buy milk, eggs", "yes"});
    }
    return expected;
}

Rows FillJournal(const TDir& dir) {
    Rows expected;
    for (int d = 0; d < DayCount(); d += 4) {
        // The break between the two lines becomes a line feed in the cell, and the blank line at
        // the end is dropped.
        WriteBytes(NoteFileName(dir.NotesDir, core::DateKey(Day(d))),
                   "Line one, with a comma\r\nLine \"two\"\r\n\r\n");
        expected.push_back({IsoDate(Day(d)), "Line one, with a comma\nLine \"two\""});
    }
    return expected;
}

class DataExportYear : public ::testing::TestWithParam<bool> {
protected:
    core::Locale Locale() const { return GetParam() ? GermanLike() : core::Locale(); }
};

TEST_P(DataExportYear, EveryTrackerRoundTripsThroughCsv) {
    const Home home;
    const core::Locale locale = Locale();
    WriteSettings(home.dir, locale);
    const Rows basal = FillBasal(home.dir, locale);
    const Rows pressure = FillPressure(home.dir, locale);
    const Rows sleep =
        FillSlots(home.dir.SleepDir, locale, 7, 22, "23:00-07:00", 35, 36, "13:00-14:00");
    const Rows kids =
        FillSlots(home.dir.BabyDir, locale, 1, 4, "20:00-22:00", 47, 48, "19:00-20:00");
    const WeightRows weight = FillWeight(home.dir, locale);
    const Rows exercise = FillExercise(home.dir, locale);
    const MealRows meals = FillMeals(home.dir, locale);
    const Rows todo = FillToDo(home.dir);
    const Rows journal = FillJournal(home.dir);

    const core::TExportResult result = home.Export(locale);
    // Checks the order of the files as well as their names. The map below cannot do that, since it
    // goes through the files alphabetically.
    EXPECT_EQ(result.Files, kFiles);
    EXPECT_FALSE(result.Stopped);

    // These rows hold ISO dates and dot decimals in both runs, so a value left in the form of the
    // tracker's file fails under GermanLike.
    const std::map<std::string, Rows> expected = {
        {"cycle_settings.csv",
         {{"Last Period", "2024-03-01"},
          {"Cycle Length", "30"},
          {"Luteal Phase", "12"},
          {"Goal", "Conceive"}}},
        {"basal.csv", basal},
        {"blood_pressure.csv", pressure},
        {"sleep.csv", sleep},
        {"kids.csv", kids},
        {"weight.csv", weight.Days},
        {"weight_goals.csv", weight.Goals},
        {"exercise.csv", exercise},
        {"meals.csv", meals.Foods},
        {"meal_totals.csv", meals.Totals},
        {"todo.csv", todo},
        {"journal.csv", journal},
    };
    for (const auto& [file, rows] : expected) {
        SCOPED_TRACE(file);
        const Rows read = home.Read(file);
        // Body returns an empty list for an empty file and for a header alone; this check tells
        // the two apart.
        ASSERT_FALSE(read.empty());
        const Rows body = Body(read);
        // The size is checked first because the loop indexes `body` by the expected rows and would
        // otherwise run past its end.
        ASSERT_EQ(body.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(body[i], rows[i]) << "row " << i + 1;
    }
}

// Gives the two runs readable names in place of the numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(Locales, DataExportYear, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GermanLike" : "English"; });

// ---- An empty home, and the files as a spreadsheet reads them.

TEST(DataExport, AnEmptyHomeGivesEveryFileWithItsHeaderOnly) {
    const Home home;
    const core::TExportResult result = home.Export(core::Locale());
    EXPECT_EQ(result.Files, kFiles);
    const std::map<std::string, std::vector<std::string>> headers = {
        {"cycle_settings.csv", {"Setting", "Value"}},
        {"basal.csv",
         {"Date", "Cycle Day", "Temperature F", "Temperature C", "Above Cover Line", "Shift Day",
          "Days After Shift", "Discharge", "Cervix", "Intercourse"}},
        {"blood_pressure.csv", {"Date", "Time", "Systolic", "Diastolic", "Pulse"}},
        {"sleep.csv", {"Date", "Hours", "Asleep", "Note"}},
        {"kids.csv", {"Date", "Hours", "Asleep", "Note"}},
        {"weight.csv", {"Date", "Weight", "Unit", "BMI", "BMI Category"}},
        {"weight_goals.csv", {"Month", "Goal", "Unit"}},
        {"exercise.csv",
         {"Date", "Hours", "Minutes", "Intensity", "Activities", "Calories", "Workout", "Run miles",
          "Bike miles", "Swim feet", "Climb feet", "Note"}},
        {"meals.csv", {"Date", "Meal", "Food", "Calories", "Carbs g", "Prot g", "Fat g"}},
        {"meal_totals.csv", {"Date", "Calories", "Carbs g", "Prot g", "Fat g"}},
        {"todo.csv", {"List", "Date", "Item", "Done"}},
        {"journal.csv", {"Date", "Text"}},
        {"food_list.csv", {"Shelf", "Food", "Amount", "Calories", "Carbs g", "Prot g", "Fat g"}},
        {"health_info.csv", {"Setting", "Value"}},
        {"health_contacts.csv", {"Name", "Phone and Address"}},
    };
    // The settings tables are never empty: the defaults are settings too.
    const std::map<std::string, std::size_t> rowsOfSettings = {{"cycle_settings.csv", 5u},
                                                               {"health_info.csv", 3u}};
    for (const auto& [file, header] : headers) {
        SCOPED_TRACE(file);
        const Rows rows = home.Read(file);
        const auto settings = rowsOfSettings.find(file);
        // The counts include the header: four cycle settings make 5 rows and two health settings
        // make 3. The other files listed have the header row alone.
        ASSERT_EQ(rows.size(), settings != rowsOfSettings.end() ? settings->second : 1u);
        EXPECT_EQ(rows[0], header);
    }
    EXPECT_EQ(Body(home.Read("health_info.csv")), (Rows{{"Blood Type", ""}, {"Allergies", ""}}));
    const Rows cycle = home.Read("cycle_settings.csv");
    // With nothing stored, the last period is the date handed to the export.
    EXPECT_EQ(cycle[1], (std::vector<std::string>{"Last Period", "2025-01-10"}));
    EXPECT_EQ(cycle[2], (std::vector<std::string>{"Cycle Length", "28"}));
    EXPECT_EQ(cycle[4], (std::vector<std::string>{"Goal", "Avoid Pregnancy"}));
}

TEST(DataExport, TheSettingsInUseWinOverTheSettingsFile) {
    const Home home;
    // Stores a cycle of 30, a luteal phase of 12 and goal 1, which would show up in the rows if
    // the file won over `current`.
    WriteSettings(home.dir, core::Locale());
    TExportSettings current;
    // The fields are last period, cycle length, luteal phase and goal. Goal 7 is outside the list,
    // so its cell is empty while its row stays.
    current.Cycle = {EncodeDate(2024, 5, 2), 26, 11, 7};
    current.MeasureUnits = "M";
    home.Export(core::Locale(), current);
    EXPECT_EQ(Body(home.Read("cycle_settings.csv")), (Rows{{"Last Period", "2024-05-02"},
                                                           {"Cycle Length", "26"},
                                                           {"Luteal Phase", "11"},
                                                           {"Goal", ""}}));
}

// ---- Text from an older installation and damaged files.

TEST(DataExport, WindowsTextComesOutAsUtf8) {
    const Home home;
    // The byte E9 is an accented e in Windows-1252. Followed by a space it is not valid UTF-8, and
    // it has to come out as the two bytes C3 A9.
    WriteBytes(home.dir.NotesDir + "Y2024M2D3.txt", "Caf\xE9 au lait\r\n");
    // The literal is cut before the last e, which is a hex digit and would otherwise be read into
    // the escape before it.
    WriteBytes(home.dir.FoodDir + "Y2024M2D3-Snack.txt",
               "Food,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
               "\"Cr\xE8me br\xFBl\xE9"
               "e\",300,30,5,20\r\n");
    home.Export(core::Locale());
    EXPECT_EQ(Body(home.Read("journal.csv")), (Rows{{"2024-02-03", "Caf\xC3\xA9 au lait"}}));
    EXPECT_EQ(Body(home.Read("meals.csv")), (Rows{{"2024-02-03", "Snack",
                                                   "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                   "e",
                                                   "300", "30", "5", "20"}}));
}

TEST(DataExport, ACutOffYearFileGivesTheDaysItHolds) {
    const Home home;
    std::string text = "Date,Farenheit,Celsius,BarHeight,\"Cycle Day\",\" \",\" \"\r\n";
    // The file keeps intercourse before cervix, the reverse of the exported order, so the S at the
    // end of this line lands in column 8 and not in 9.
    text += "\"January 1\",97.60,36.50,12,P,\" \",S\r\n";
    // The bar height decides whether there is a reading, so the valid temperatures on this line
    // are not exported. The star marks intercourse, and the line ends before its cervix cell.
    text += "\"January 2\",97.50,36.45,abc,W,*\r\n"; // no reading, but signs
    text += "\"January 3\",97.4";                    // cut off in the middle of a line
    WriteBytes(home.dir.BasalDir + "2024-Basal.txt", text);
    // Files that only look like the trackers' are not read.
    WriteBytes(home.dir.BasalDir + "20245-Basal.txt", "x");
    // The name has the right form, but February has no 30th, so the file stands for no date.
    WriteBytes(home.dir.NotesDir + "Y2024M2D30.txt", "no such day");
    home.Export(core::Locale());
    const Rows basal = Body(home.Read("basal.csv"));
    // Two rows for three lines: the third breaks off before its bar height and signs and gives no
    // day.
    ASSERT_EQ(basal.size(), 2u);
    EXPECT_EQ(basal[0][2], "97.6");
    EXPECT_EQ(basal[0][7], "P");
    EXPECT_EQ(basal[0][8], "S");
    EXPECT_EQ(basal[1][2], "");
    EXPECT_EQ(basal[1][7], "W");
    EXPECT_EQ(basal[1][9], "yes");
    EXPECT_TRUE(Body(home.Read("journal.csv")).empty());
}

TEST(DataExport, AFileTheTrackerCannotReadIsNamedAndTheRestIsExported) {
    const Home home;
    SaveNote(NoteFileName(home.dir.NotesDir, "Y2024M1D1"), std::vector<std::string>{"kept"});
    TBasalChart chart(home.dir.BasalDir, core::Locale());
    chart.Load(EncodeDate(2024, 1, 1));
    chart.SetReading(chart.ColumnOf(EncodeDate(2024, 1, 5)), 10);
    chart.Save();
    // Far beyond what a weight month file can be: the weight view refuses it too.
    const std::string huge = home.dir.WeightDir + "Y2024M1.ini";
    // One byte over the limit for settings files, so its size alone is enough to have it refused.
    WriteBytes(huge, std::string(core::kSettingsFileLimit + 1, 'x'));
    WriteBytes(home.dir.WeightDir + "2024.txt", "Weight,Hours,Minutes\r\n\"January 1\",150\r\n");
    const core::TExportResult result = home.Export(core::Locale());
    ASSERT_EQ(result.Unread.size(), 1u);
    EXPECT_NE(result.Unread[0].find("Y2024M1.ini"), std::string::npos) << result.Unread[0];
    // Nothing of the weight part is there, not even its readable year file; the parts around
    // it are whole.
    EXPECT_EQ(Body(home.Read("basal.csv")).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(home.out + "weight.csv"));
    EXPECT_FALSE(std::filesystem::exists(home.out + "weight_goals.csv"));
    EXPECT_EQ(Body(home.Read("journal.csv")), (Rows{{"2024-01-01", "kept"}}));
    // The weight part accounts for two files, so the list is two shorter than that of a full
    // export.
    EXPECT_EQ(result.Files.size(), kFiles.size() - 2);
}

// ---- The temperature shift, as the chart colours it, across the turn of the year.

TEST(DataExport, ShiftDaysAndTheFourDaysAfterThem) {
    const Home home;
    TBasalChart chart(home.dir.BasalDir, core::Locale());
    // 12, 13, 12 at or below the cover line, then a rise of four rows: the shift is on 1 January.
    const std::vector<std::pair<TDateTime, int>> readings = {
        {EncodeDate(2023, 12, 29), 12}, {EncodeDate(2023, 12, 30), 13},
        {EncodeDate(2023, 12, 31), 12}, {EncodeDate(2024, 1, 1), 8},
        {EncodeDate(2024, 1, 2), 7},    {EncodeDate(2024, 1, 4), 8},
        {EncodeDate(2024, 1, 5), 9},    {EncodeDate(2024, 1, 6), 9},
        {EncodeDate(2024, 1, 20), 13},  {EncodeDate(2024, 1, 21), 10}};
    for (const auto& [date, row] : readings) {
        // Loads the month of the date before asking for its column, because the readings are
        // spread over two months and a column is valid for what is loaded.
        chart.Load(date);
        chart.SetReading(chart.ColumnOf(date), row);
        chart.Save();
    }
    home.Export(core::Locale());
    std::map<std::string, std::pair<std::string, std::string>> shift;
    // Keeps the Shift Day and Days After Shift cells by date, so the other columns do not affect
    // the comparison.
    for (const auto& row : Body(home.Read("basal.csv")))
        shift[row[0]] = {row[5], row[6]};
    // Days after the shift are calendar days: 3 January has no reading, yet the 4th counts as 3.
    // The count ends at 4, so the 6th, five days on, is blank.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"2023-12-29", {"", ""}},
        {"2023-12-30", {"", ""}},
        {"2023-12-31", {"", ""}},
        {"2024-01-01", {"yes", ""}},
        {"2024-01-02", {"", "1"}},
        {"2024-01-04", {"", "3"}},
        {"2024-01-05", {"", "4"}},
        {"2024-01-06", {"", ""}},
        // A rise of three rows after readings above the line within ten days: no shift.
        {"2024-01-20", {"", ""}},
        {"2024-01-21", {"", ""}}};
    EXPECT_EQ(shift, expected);
}

TEST(DataExport, ReadingsTheUserTypedAsTextStayAsTyped) {
    const Home home;
    TPressureLog log;
    log.AddReading(EncodeDate(2024, 4, 1),
                   core::ComposeDateTime(EncodeDate(2024, 4, 1), core::EncodeTime(12, 30, 0)));
    log.SetCell(kBpSystolic, 1, "120");
    // The second reading takes over row 1, so the cells set below belong to it and the 120 stays
    // with the first.
    log.AddReading(EncodeDate(2024, 4, 2), EncodeDate(2024, 4, 2));
    // Free text replaces the date. It cannot be turned into ISO form, so the export has to pass
    // the words on and still keep the row.
    log.SetCell(kBpDate, 1, "after lunch");
    log.SetCell(kBpTime, 1, "13:45");
    log.SetCell(kBpSystolic, 1, "high, 150?");
    log.Save(PressureFileName(home.dir.HeartDir, 2024));
    home.Export(core::Locale());
    // Newest first, as in the table. The comma in "high, 150?" has to stay inside its cell, and
    // cells that were not set come out empty.
    EXPECT_EQ(Body(home.Read("blood_pressure.csv")),
              (Rows{{"after lunch", "13:45", "high, 150?", "", ""},
                    {"2024-04-01", "12:30", "120", "", ""}}));
}

} // namespace
} // namespace vemora
