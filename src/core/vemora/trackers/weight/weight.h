#pragma once

#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "core/shared/ini_file.h"
#include "core/shared/locale.h"
#include "core/shared/year_table.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

inline constexpr double kDefaultWeightGoal = 150;
// No one weighs more, in pounds or in kilograms; a larger number in a file is damage.
inline constexpr double kMaxWeight = 1500;
// The column of the day's weight in the weight year table.
inline constexpr int kWeightColumn = 1;

// A weight as the user or a file wrote it, with a point or a comma for the decimal separator
// (core::ReadTypedNumber); nothing for anything else, a thousands separator included.
std::optional<double> ReadDecimal(const std::string& text, const core::Locale& locale);
// A weight is a number above 0 and at most kMaxWeight; a day holding "0" or "0.0" has none.
std::optional<double> ReadWeight(const std::string& text, const core::Locale& locale);

// "Y2024M5.ini"
std::string WeightMonthFileName(const std::string& weightDir, int year, int month);

// The two advice lines of the goal plan. `daysLeft` is nothing when the goal is reached (the
// line then stays as it was).
struct TWeightAdvice {
    std::optional<std::string> DaysLeft;
    std::string Calories;
};
// `imperial`: pounds, else kilograms (turned into pounds for the energy).
TWeightAdvice WeightAdvice(double weight, double goal, int days, bool imperial,
                           const core::Locale& locale);

// The body mass index and where its marker sits over the BMI chart, in pixels of its tab.
struct TBodyMassIndex {
    int Index = 0;
    std::string Category; // empty outside every category
    int Top = 0;
    int Left = 0;
};
// Nothing without a weight or a height. `imperial`: inches and pounds, else cm and kg.
std::optional<TBodyMassIndex> BodyMassIndex(int height, double weight, bool imperial);
std::string BmiCategory(int index);

struct TWeightPoint {
    core::TDateTime Date;
    double Value;

    bool operator==(const TWeightPoint&) const = default;
};
struct TTargetPoint {
    core::TDateTime Date;
    double Target;
    double Weight;
};

// The weights of one year (`<year>.txt`) and the day's weight and the month's goal
// (`Y<year>M<month>.ini`), as the weight view shows them for one date.
class TWeightLog {
public:
    TWeightLog(const std::string& weightDir, const core::Locale& locale);
    TWeightLog(const TWeightLog&) = delete;
    TWeightLog& operator=(const TWeightLog&) = delete;

    // Reads the month file and the year of `date`. Throws core::FileError for a file that
    // exists but cannot be read; what could be read is shown, and the unread file is never
    // written over.
    void Load(core::TDateTime date);
    // Writes the day's weight and the goal where the user changed them: the month file and the
    // year file. Throws core::FileError; the changes then stay for the next try.
    void Save();

    core::TDateTime Date() const { return date_; }
    // The day's weight; 0 when the day has none.
    double DayWeight() const { return weight_; }
    double Goal() const { return goal_; }
    void SetDayWeight(double weight);
    void SetGoal(double goal);

    // The day has a weight in the year shown; false for any other year.
    bool HasWeight(core::TDateTime date) const;
    // The year's weights, for its graph.
    std::vector<TWeightPoint> WeightPoints() const;
    // The target plan over the days of `today`'s month in the year shown that have a weight.
    std::vector<TTargetPoint> TargetPoints(core::TDateTime today) const;

private:
    std::string WeightText(double weight) const;

    std::string dir_;
    core::Locale locale_;
    // Reading a year that is already loaded changes nothing in it.
    mutable core::TYearTables tables_;
    std::unique_ptr<core::TIniFile> month_; // nothing while the month file cannot be read
    std::optional<core::FileError> monthError_;
    core::TDateTime date_ = 0;
    int year_ = 0;
    double weight_ = 0;
    double goal_ = kDefaultWeightGoal;
    bool weightChanged_ = false;
    bool goalChanged_ = false;
};

} // namespace vemora
