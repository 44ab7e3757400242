/*
 * Keeps a workout for each date in yearly tables, maintains the list of activity names, and turns
 * the tables into calorie bars and summary grids. A TWorkout passes through Write, which compares
 * it with what Read returns and sets the cells only on a difference; Save then hands over to the
 * tables' own Save. Total adds up a column over three periods through Sum, and CaloriesGrid and
 * CardioGrid format its results as text. Cells that do not parse as numbers count as 0 throughout,
 * so hand-edited text does not stop a reading.
 */
#include "core/vemora/trackers/exercise/exercise.h"

#include "core/shared/comma_text.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/grid.h"
#include "core/shared/ini_file.h"
#include "core/shared/text_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vemora {

namespace {

using core::format_text::Trim;

// The constructor passes these titles to the layout of the year tables. The last four stand in the
// order in which CardioGrid steps through the distance columns.
const std::vector<std::string> kHeader = {"Date",       "Hours",    "Minutes", "Intensity",
                                          "Activities", "Calories", "Workout", "Run",
                                          "Bike",       "Swim",     "Climb"};

int WholeNumber(const std::string& cell) {
    int value = 0;
    return core::TryStrToInt(cell, value) ? value : 0;
}

// A distance as typed, with a point or a comma for the decimal separator; anything else is none.
double Decimal(const std::string& cell, const core::Locale& locale) {
    // Negative numbers are kept here; only text that does not read as a number becomes 0.
    const core::TTypedNumber read = core::ReadTypedNumber(cell, locale);
    return read.Kind == core::TTypedKind::Number ? read.Value : 0;
}

// The activities as a set of names, blanks around them ignored.
std::vector<std::string> ActivitySet(const std::vector<std::string>& names) {
    std::vector<std::string> set;
    for (const std::string& name : names)
        set.emplace_back(Trim(name));
    // Sorting makes the order of the names irrelevant to a comparison. Repeats are not removed, so
    // a name listed twice differs from the same name listed once.
    std::sort(set.begin(), set.end());
    return set;
}

// Takes copies because it rewrites both lists of activities before comparing. Order and
// surrounding blanks of the names are thereby ignored, while the other fields are compared as they
// are.
bool SameWorkout(TWorkout a, TWorkout b) {
    a.Activities = ActivitySet(a.Activities);
    b.Activities = ActivitySet(b.Activities);
    return a == b;
}

std::string Whole(double total) {
    return core::FormatFloat("0", total);
}

} // namespace

// Calories per minute are 2 × (intensity + 1), the same rate IntensityLike prints. For 1 hour 30
// minutes at intensity 4 that is 90 × 5 × 2 = 900. Intensity 0 still burns 2 a minute, and the
// arguments are not checked for range.
int EstimateCalories(int hours, int minutes, int intensity) {
    return (hours * 60 + minutes) * (intensity + 1) * 2;
}

// Intensity 3 gives "8 calories/minute. Like walking 4 miles/hour" and intensity 4 gives 10
// calories and jogging at 5. The rate must stay in step with EstimateCalories, or the text would
// contradict the estimate.
std::string IntensityLike(int intensity) {
    const char* like = intensity <= 3   ? " calories/minute. Like walking "
                       : intensity <= 6 ? " calories/minute. Like jogging "
                                        : " calories/minute. Like Running ";
    return std::to_string(2 * intensity + 2) + like + std::to_string(intensity + 1) + " miles/hour";
}

// Two names give "Golf and Yoga", one name stands alone, and an empty list gives an empty string.
std::string JoinActivities(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += " and ";
        joined += name;
    }
    return joined;
}

// Starts from a copy of the built-in names, which stays in use when Load finds no file.
TActivityList::TActivityList() : names_(BuiltIn()) {}

// The vector is built on the first call and shared afterwards, so the returned reference stays
// valid; adding to or deleting from a list changes only its own copy.
const std::vector<std::string>& TActivityList::BuiltIn() {
    // The names are not in strict alphabetical order and "Boxing " ends in a blank, so lookups
    // must neither assume sorting nor compare without trimming.
    static const std::vector<std::string> names = {"Aerobics",
                                                   "Badminton",
                                                   "Baseball",
                                                   "Basketball",
                                                   "Bicycling",
                                                   "Billiards",
                                                   "Bowling",
                                                   "Boxing ",
                                                   "Child Care",
                                                   "Circuit training",
                                                   "Cricket",
                                                   "Crunches",
                                                   "Cycling",
                                                   "Cycling (Stationary)",
                                                   "Cleaning (House)",
                                                   "Coaching",
                                                   "Dancing",
                                                   "Elliptical machine",
                                                   "Football",
                                                   "Gardening",
                                                   "Golf",
                                                   "Hiking",
                                                   "Hockey",
                                                   "Home Repairs",
                                                   "Horseback Riding",
                                                   "Jiu-Jitsu",
                                                   "Jump - rope",
                                                   "Karate",
                                                   "Kayaking",
                                                   "Kick-boxing",
                                                   "Pilates",
                                                   "Racquetball",
                                                   "Rock Climbing",
                                                   "Rowing (water)",
                                                   "Rowing (machine)",
                                                   "Rugby",
                                                   "Running",
                                                   "Running (treadmill)",
                                                   "Sexual Activity",
                                                   "Skateboarding",
                                                   "Skating (ice)",
                                                   "Skating (inline)",
                                                   "Skating (roller)",
                                                   "Skiing",
                                                   "Snorkeling",
                                                   "Snowboarding",
                                                   "Soccer",
                                                   "Spinning",
                                                   "Squash",
                                                   "Stairclimber (machine)",
                                                   "Swimming",
                                                   "Tae kwon do",
                                                   "Tae-Bo",
                                                   "Tai chi",
                                                   "Tennis",
                                                   "Ultimate Frisbee",
                                                   "Vacuuming",
                                                   "Volleyball",
                                                   "Walking",
                                                   "Water skiing",
                                                   "Weight Training",
                                                   "Wrestling",
                                                   "Yoga"};
    return names;
}

// Replaces the whole list, and only once the file has been read. A file with nothing but blank
// lines therefore leaves an empty list, not the built-in one. Names keep the blanks around them as
// the file has them.
void TActivityList::Load(const std::string& fileName) {
    std::string bytes;
    if (!core::ReadTextFile(fileName, bytes))
        return;
    core::TDecodedText decoded = core::DecodeText(bytes);
    // Remembered so that Save writes the list back in the encoding the file came in.
    encoding_ = decoded.Encoding;
    names_.clear();
    for (std::string& line : core::SplitLines(decoded.Text)) {
        if (!Trim(line).empty())
            names_.push_back(std::move(line));
    }
}

// Ends each name with a line break, the last one included; Load skips blank lines, so the ending
// adds no empty name.
void TActivityList::Save(const std::string& fileName) const {
    std::string content;
    for (const std::string& name : names_)
        content += name + "\r\n";
    core::SaveFileDurably(fileName, core::EncodeText(content, encoding_));
}

// Ignores blanks at the ends, so "Boxing " from the built-in list matches "Boxing"; the remaining
// characters must be identical.
bool SameActivity(std::string_view a, std::string_view b) {
    return Trim(a) == Trim(b);
}

// Returns true only when the list has grown. The new name is stored trimmed and goes to the end,
// leaving the indexes of the others unchanged.
bool TActivityList::Add(const std::string& name) {
    const std::string trimmed(Trim(name));
    // The exact word "Activity" is refused as a name, just like an empty entry.
    if (trimmed.empty() || trimmed == "Activity")
        return false;
    for (const std::string& known : names_) {
        if (core::SameText(Trim(known), trimmed))
            return false;
    }
    names_.push_back(trimmed);
    return true;
}

// An index outside the list, such as -1, does nothing; erasing there would be undefined. Names
// after the deleted one move down by one index.
void TActivityList::Delete(int index) {
    if (index >= 0 && index < static_cast<int>(names_.size()))
        names_.erase(names_.begin() + index);
}

// The label callback captures this and reads locale_ when it is called, so the log has to stay at
// the same address for as long as tables_ may use it.
TExerciseLog::TExerciseLog(std::string exerciseDir, core::Locale locale)
    : locale_(std::move(locale)),
      tables_(core::TYearTableLayout{
          std::move(exerciseDir), ".txt", kExerciseCols, kHeader, {}, [this](int year) {
              return core::LongMonthDayLabels(year, locale_);
          }}) {}

std::string TExerciseLog::FileName(int year) const {
    return tables_.FileName(year);
}

// An invalid date gives a default workout before any table is looked up. Otherwise the cells are
// converted one by one, and Write relies on the result as the stored state to compare with.
TWorkout TExerciseLog::Read(core::TDateTime date) {
    TWorkout workout;
    if (!core::IsValidDateTime(date))
        return workout;
    // The row is looked up once, not once for each of its cells.
    const core::TGrid& table = tables_.Table(core::DecodeDate(date).year);
    const int row = core::YearTableRow(date);
    const auto cell = [&](int col) -> const std::string& { return table.Cell(col, row); };
    workout.Hours = WholeNumber(cell(kExHours));
    workout.Minutes = WholeNumber(cell(kExMinutes));
    workout.Intensity = WholeNumber(cell(kExIntensity));
    // The activities share one cell as comma text. Blank names are dropped, but the kept ones are
    // not trimmed, which is why SameWorkout trims them itself.
    for (std::string& name : core::ReadCommaText(cell(kExActivities))) {
        if (!Trim(name).empty())
            workout.Activities.push_back(std::move(name));
    }
    workout.Calories = WholeNumber(cell(kExCalories));
    workout.Workout = std::string(Trim(cell(kExWorkout)));
    workout.Run = Decimal(cell(kExRun), locale_);
    workout.Bike = Decimal(cell(kExBike), locale_);
    workout.Swim = Decimal(cell(kExSwim), locale_);
    workout.Climb = Decimal(cell(kExClimb), locale_);
    return workout;
}

void TExerciseLog::Write(core::TDateTime date, const TWorkout& workout) {
    TWorkout stored = workout;
    // Read trims this text too; without the same trim here, a trailing blank would look like a
    // change each time.
    stored.Workout = std::string(Trim(workout.Workout));
    // A day only looked at keeps its row (and its file) as it is.
    if (SameWorkout(Read(date), stored))
        return;
    // One difference rewrites all ten cells of the day. Distances are formatted with the same
    // locale_ that Read parses them with, so the decimal separator agrees in both directions.
    tables_.SetCell(date, kExHours, std::to_string(stored.Hours));
    tables_.SetCell(date, kExMinutes, std::to_string(stored.Minutes));
    tables_.SetCell(date, kExIntensity, std::to_string(stored.Intensity));
    tables_.SetCell(date, kExActivities, core::WriteCommaText(stored.Activities));
    tables_.SetCell(date, kExCalories, std::to_string(stored.Calories));
    tables_.SetCell(date, kExWorkout, stored.Workout);
    tables_.SetCell(date, kExRun, core::FloatToStr(stored.Run, locale_));
    tables_.SetCell(date, kExBike, core::FloatToStr(stored.Bike, locale_));
    tables_.SetCell(date, kExSwim, core::FloatToStr(stored.Swim, locale_));
    tables_.SetCell(date, kExClimb, core::FloatToStr(stored.Climb, locale_));
}

void TExerciseLog::Save() {
    tables_.Save();
}

// Asks only for a table that is already loaded, so a year not yet loaded answers false instead of
// being read. What counts is the workout text: a day with calories but a blank text is no workout
// here.
bool TExerciseLog::HasWorkout(core::TDateTime date) const {
    if (!core::IsValidDateTime(date))
        return false;
    const core::TGrid* table = tables_.LoadedTable(core::DecodeDate(date).year);
    return table != nullptr &&
           !core::IsBlankCell(table->Cell(kExWorkout, core::YearTableRow(date)));
}

std::vector<TCaloriesBar> TExerciseLog::WeekCalories(core::TDateTime today) {
    std::vector<TCaloriesBar> bars;
    // Counts down to 0, so the bars run from the oldest day to today.
    for (int i = 7; i >= 0; --i) {
        const core::TDateTime day = core::IncDay(core::DateOf(today), -i);
        double calories = 0;
        if (!core::NumericCell(tables_.Cell(day, kExCalories), calories, locale_))
            calories = 0;
        // The cap comes before the cast, as a larger number would not fit an int: 2500000000 in a
        // cell is shown as 1000000000.
        bars.push_back({day, static_cast<int>(std::min(std::floor(calories), 1e9))});
    }
    return bars;
}

// Both end days are included, and a start after the end gives 0. Each cell is looked up by its own
// date, so a period may cross from one year's table into another. Fractions are added first and
// dropped once: 2.6 and 2.6 give 5, not 4.
double TExerciseLog::Sum(core::TDateTime from, core::TDateTime to, int col) {
    double sum = 0;
    for (core::TDateTime day = from; day <= to; day = core::IncDay(day, 1)) {
        double value = 0;
        if (core::NumericCell(tables_.Cell(day, col), value, locale_))
            sum += value;
    }
    return std::floor(sum);
}

// The three periods overlap and all end today. The year part begins on 1 January, so on 3 January
// it can be smaller than the week part, which reaches back into December.
TExerciseTotal TExerciseLog::Total(core::TDateTime today, int col) {
    today = core::DateOf(today);
    const core::YMD ymd = core::DecodeDate(today);
    return {Sum(core::IncDay(today, -7), today, col), Sum(core::IncDay(today, -30), today, col),
            Sum(core::EncodeDate(ymd.year, 1, 1), today, col)};
}

std::vector<std::vector<std::string>> CaloriesGrid(TExerciseLog& log, core::TDateTime today) {
    const TExerciseTotal total = log.Total(today, kExCalories);
    // Takes 3500 calories as one pound of fat, so 7000 burned gives 7000 / 3500 = 2 pounds, shown
    // with one decimal.
    auto fat = [](double calories) { return core::FormatFloat("0.0", calories / 3500) + " lbs"; };
    return {{"Burned", "7 Days", "30 Days", "Year so far"},
            {"Calories", Whole(total.Week) + " KCal", Whole(total.Month) + " KCal",
             Whole(total.Year) + " KCal"},
            {"Fat", fat(total.Week), fat(total.Month), fat(total.Year)}};
}

// The first row holds the titles, followed by one row per sport with its unit appended to each
// figure.
std::vector<std::vector<std::string>> CardioGrid(TExerciseLog& log, core::TDateTime today) {
    std::vector<std::vector<std::string>> rows = {{"Distance", "7 Days", "30 Days", "Year so far"}};
    const std::pair<const char*, const char*> names[] = {
        {"Run", " miles"}, {"Bike", " miles"}, {"Swim", " feet"}, {"Climb", " feet"}};
    for (int i = 0; i < 4; ++i) {
        // Needs the four distance columns to be numbered consecutively from kExRun in the order of
        // names; moving one would put its figures under another sport's title and unit.
        const TExerciseTotal total = log.Total(today, kExRun + i);
        const std::string unit = names[i].second;
        rows.push_back({names[i].first, Whole(total.Week) + unit, Whole(total.Month) + unit,
                        Whole(total.Year) + unit});
    }
    return rows;
}

} // namespace vemora
