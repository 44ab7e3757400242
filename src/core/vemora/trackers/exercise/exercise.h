#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/shared/text_codec.h"
#include "core/shared/year_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// The columns of the exercise year table.
enum TExerciseCol : int {
    kExDate,
    kExHours,
    kExMinutes,
    kExIntensity,
    kExActivities,
    kExCalories,
    kExWorkout,
    kExRun,
    kExBike,
    kExSwim,
    kExClimb,
    kExerciseCols
};

// One day's workout as the exercise view shows it.
struct TWorkout {
    int Hours = 0;
    int Minutes = 0;
    int Intensity = 0;
    std::vector<std::string> Activities; // the checked names, in list order
    int Calories = 0;
    std::string Workout;
    double Run = 0;
    double Bike = 0;
    double Swim = 0;
    double Climb = 0;

    bool operator==(const TWorkout&) const = default;
};

// The calories of a workout: minutes × (intensity + 1) × 2.
int EstimateCalories(int hours, int minutes, int intensity);
// "10 calories/minute. Like jogging 5 miles/hour" for intensity 4.
std::string IntensityLike(int intensity);
// Names of one activity, blanks around them ignored ("Boxing " is "Boxing").
bool SameActivity(std::string_view a, std::string_view b);
// The activities joined by " and ".
std::string JoinActivities(const std::vector<std::string>& names);

// The activities a day can be checked with, shared by all days, kept in one line a name.
class TActivityList {
public:
    TActivityList();
    static const std::vector<std::string>& BuiltIn();

    // Reads the list; a missing file keeps the built-in list. Throws core::FileError.
    void Load(const std::string& fileName);
    void Save(const std::string& fileName) const;

    const std::vector<std::string>& Names() const { return names_; }
    // Adds the trimmed name unless it is empty, "Activity" or already listed (letter case
    // ignored); true when it was added.
    bool Add(const std::string& name);
    void Delete(int index);

private:
    std::vector<std::string> names_;
    core::TTextEncoding encoding_ = core::TTextEncoding::Utf8;
};

// One total of the "History" tab: the last 8 days (today's included), the last 31 days and
// the year so far, each ending today.
struct TExerciseTotal {
    double Week = 0;
    double Month = 0;
    double Year = 0;
};

// One bar of the 7-day chart.
struct TCaloriesBar {
    core::TDateTime Date = 0;
    int Calories = 0;
};

// The exercise year tables (<year>.txt in the exercise folder) read and written by date. A
// window of days that reaches into another year reads that year's own file.
class TExerciseLog {
public:
    TExerciseLog(std::string exerciseDir, core::Locale locale = core::Locale::English());

    std::string FileName(int year) const;
    // The day's row. Throws core::FileError when its year file cannot be read.
    TWorkout Read(core::TDateTime date);
    // Writes the day's row; a workout that reads back as the row already holds (the activities
    // in any order) changes nothing.
    void Write(core::TDateTime date, const TWorkout& workout);
    // Saves the changed years; throws core::FileError (the changes stay in memory).
    void Save();
    // Forgets the years without unsaved changes, so that they are read again.
    void Refresh() { tables_.DropUnchanged(); }

    // A day of a year held in memory whose workout description is not blank.
    bool HasWorkout(core::TDateTime date) const;

    // The calories of `today` and the 7 days before it, the oldest first.
    std::vector<TCaloriesBar> WeekCalories(core::TDateTime today);
    // The sum of the numeric cells of `col` over the windows ending `today`.
    TExerciseTotal Total(core::TDateTime today, int col);

private:
    double Sum(core::TDateTime from, core::TDateTime to, int col);

    core::Locale locale_;
    core::TYearTables tables_;
};

// The texts of the totals grids, row 0 the headers.
std::vector<std::vector<std::string>> CaloriesGrid(TExerciseLog& log, core::TDateTime today);
std::vector<std::vector<std::string>> CardioGrid(TExerciseLog& log, core::TDateTime today);

} // namespace vemora
