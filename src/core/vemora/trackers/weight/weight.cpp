/*
 * Keeps one date's weight and goal in step with two stores, a table of the year's weights and an
 * ini file for the month, and works out goal advice and body mass index from plain numbers. Load
 * must come first: it picks the date and year that the other methods of the log work on. The
 * setters change only memory and raise flags; Save then writes the table before the month file.
 * Text from either store passes through ReadWeight, so a damaged or zero entry counts as no
 * weight.
 */
#include "core/vemora/trackers/weight/weight.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/grid.h"

#include <cmath>

namespace vemora {

namespace {

std::string MonthSection(int month) {
    return "M" + std::to_string(month);
}

} // namespace

std::optional<double> ReadDecimal(const std::string& text, const core::Locale& locale) {
    const core::TTypedNumber read = core::ReadTypedNumber(text, locale);
    if (read.Kind != core::TTypedKind::Number)
        return std::nullopt;
    return read.Value;
}

std::optional<double> ReadWeight(const std::string& text, const core::Locale& locale) {
    const std::optional<double> value = ReadDecimal(text, locale);
    // The test is written as !(x > 0) so that NaN, for which x > 0 is false, is refused too.
    if (!value || !(*value > 0) || *value > kMaxWeight)
        return std::nullopt;
    return value;
}

std::string WeightMonthFileName(const std::string& weightDir, int year, int month) {
    return weightDir + "Y" + std::to_string(year) + "M" + std::to_string(month) + ".ini";
}

// With imperial units, 180 against a goal of 170 over 20 days gives d = 10, 0.5 lbs/day and 0.5 *
// 3500 = 1750 Calories/day. In kilograms, 0.5 a day counts as 1.1 pounds and gives 3850.
TWeightAdvice WeightAdvice(double weight, double goal, int days, bool imperial,
                           const core::Locale& locale) {
    const double d = weight - goal;
    // The sign is dropped because d alone picks the wording below. Zero days give a rate of 0
    // instead of a division by zero.
    const double perDay = days != 0 ? std::fabs(d / days) : 0;
    const double pounds = imperial ? perDay : perDay * 2.2;
    const auto energy = static_cast<long long>(std::trunc(std::fabs(pounds * 3500)));
    const std::string unit = imperial ? "lbs" : "kg";
    if (d == 0)
        return {std::nullopt, " Congratulations, you have achieved your weight goal!!!!"};
    const std::string amount = core::FormatFixed(perDay, 1, locale) + " " + unit + "/day ";
    if (d < 0)
        return {"You need to gain " + amount,
                " ..eat at an extra " + std::to_string(energy) + " Calories/day"};
    return {"You need to loose " + amount,
            "... you need a deficit of " + std::to_string(energy) + " Calories/day"};
}

// The upper bounds are inclusive and BodyMassIndex has already cut the index to a whole number, so
// 25.9 arrives as 25 and still reads "Ideal weight".
std::string BmiCategory(int index) {
    if (index < 0 || index > 100)
        return {};
    if (index <= 15)
        return "Starving";
    if (index <= 17)
        return "Anorexic";
    if (index <= 25)
        return "Ideal weight";
    if (index <= 30)
        return "Over weight";
    if (index <= 40)
        return "Obese";
    return "Morbidly Obese";
}

// For 180 cm and 80 kg the index is 80 / 3.24 = 24.69, cut to 24. The marker gets Top = 256 - 44 =
// 212 and Left = 74 + 8 = 82; a taller person sits higher, a heavier one further right.
std::optional<TBodyMassIndex> BodyMassIndex(int height, double weight, bool imperial) {
    if (height <= 0 || !(weight > 0))
        return std::nullopt;
    const double cm = imperial ? height * 2.54 : height;
    const double kg = imperial ? weight * 0.45359237 : weight;
    const double metres = cm / 100;
    TBodyMassIndex bmi;
    bmi.Index = static_cast<int>(std::trunc(kg / (metres * metres)));
    bmi.Category = BmiCategory(bmi.Index);
    bmi.Top = 256 - static_cast<int>(std::trunc((cm - 140) / 200 * 224));
    bmi.Left = static_cast<int>(std::trunc((kg - 40) / 160 * 296)) + 8;
    return bmi;
}

// The label callback captures `this` and reads locale_ when it runs, so the log must stay at its
// address; the deleted copy operations see to that.
TWeightLog::TWeightLog(const std::string& weightDir, const core::Locale& locale)
    : dir_(weightDir), locale_(locale),
      tables_(core::TYearTableLayout{
          weightDir, ".txt", 10, {"Weight", "Hours", "Minutes"}, {}, [this](int year) {
              return core::LongMonthDayLabels(year, locale_);
          }}) {}

// The old day's values and flags are reset before anything is read, so a failed read leaves
// defaults and not the previous date's numbers. Unsaved changes are dropped here.
void TWeightLog::Load(core::TDateTime date) {
    date_ = core::DateOf(date);
    const core::YMD ymd = core::DecodeDate(date_);
    year_ = ymd.year;
    weight_ = 0;
    goal_ = kDefaultWeightGoal;
    weightChanged_ = goalChanged_ = false;
    month_.reset();
    monthError_.reset();
    try {
        month_ = std::make_unique<core::TIniFile>(WeightMonthFileName(dir_, ymd.year, ymd.month));
        goal_ = ReadWeight(month_->ReadString(MonthSection(ymd.month), "Goal", ""), locale_)
                    .value_or(kDefaultWeightGoal);
    } catch (const core::FileError& error) {
        // The error is held until the year table has been read, so that a bad month file does not
        // hide the day's weight. When opening the file failed, month_ stays empty, which Save
        // tests.
        monthError_ = error;
    }
    // Years read before are read again, so that a file changed meanwhile shows as it is now.
    tables_.DropUnchanged();
    weight_ = ReadWeight(tables_.Cell(date_, kWeightColumn), locale_).value_or(0);
    if (monthError_)
        throw *monthError_;
}

std::string TWeightLog::WeightText(double weight) const {
    return core::FloatToStr(weight, locale_);
}

// Only a differing value raises the flag, so setting the weight already held causes no write. The
// year table keeps the old weight until Save.
void TWeightLog::SetDayWeight(double weight) {
    if (weight == weight_)
        return;
    weight_ = weight;
    weightChanged_ = true;
}

void TWeightLog::SetGoal(double goal) {
    if (goal == goal_)
        return;
    goal_ = goal;
    goalChanged_ = true;
}

void TWeightLog::Save() {
    if (!weightChanged_ && !goalChanged_)
        return;
    if (weightChanged_)
        tables_.SetCell(date_, kWeightColumn, WeightText(weight_));
    // The year file is written before the month file is checked, so a changed weight still reaches
    // it when the month file could not be read; the throw below then reports the failure.
    tables_.Save();
    if (!month_)
        throw monthError_.value_or(core::FileError("The month file was not read."));
    const core::YMD ymd = core::DecodeDate(date_);
    if (weightChanged_)
        month_->WriteString(MonthSection(ymd.month), "D" + std::to_string(ymd.day),
                            WeightText(weight_));
    // The goal goes out with the weight even when only the weight changed.
    month_->WriteString(MonthSection(ymd.month), "Goal", WeightText(goal_));
    month_->UpdateFile();
    // The flags fall only after both files are written; an exception above leaves them up, and the
    // next Save repeats the work.
    weightChanged_ = goalChanged_ = false;
}

// The checks come before Cell so that it is asked only about a valid date in the loaded year. A
// weight set but not yet saved does not count, since it is not in the table.
bool TWeightLog::HasWeight(core::TDateTime date) const {
    if (!core::IsValidDateTime(date) || core::DecodeDate(date).year != year_ ||
        !tables_.IsLoaded(year_))
        return false;
    return ReadWeight(tables_.Cell(date, kWeightColumn), locale_).has_value();
}

std::vector<TWeightPoint> TWeightLog::WeightPoints() const {
    std::vector<TWeightPoint> points;
    if (!tables_.IsLoaded(year_))
        return points;
    const core::TGrid& table = tables_.Table(year_);
    const core::TDateTime newYear = core::EncodeDate(year_, 1, 1);
    const int days = core::IsLeapYear(year_) ? 366 : 365;
    // Row n holds the n-th day of the year, so row 60 is 29 February in a leap year and 1 March
    // otherwise; row - 1 is the distance from New Year.
    for (int row = 1; row <= days; ++row)
        if (const auto weight = ReadWeight(table.Cell(kWeightColumn, row), locale_))
            points.push_back({core::IncDay(newYear, row - 1), *weight});
    return points;
}

// Only the month is taken from `today`; the year is the loaded one. With a goal of 150 the target
// is 159 on the first of the month and 153 on the other days.
std::vector<TTargetPoint> TWeightLog::TargetPoints(core::TDateTime today) const {
    std::vector<TTargetPoint> points;
    if (!tables_.IsLoaded(year_))
        return points;
    const int month = core::DecodeDate(today).month;
    for (int day = 1; day <= core::DaysInMonth(year_, month); ++day) {
        const core::TDateTime date = core::EncodeDate(year_, month, day);
        if (const auto weight = ReadWeight(tables_.Cell(date, kWeightColumn), locale_))
            points.push_back({date, goal_ + (day == 1 ? 9 : 3), *weight});
    }
    return points;
}

} // namespace vemora
