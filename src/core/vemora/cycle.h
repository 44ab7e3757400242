#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

inline constexpr int kMinCycleLength = 20;
inline constexpr int kMaxCycleLength = 40;
inline constexpr int kDefaultCycleLength = 28;
inline constexpr int kMinLutealPhase = 10;
inline constexpr int kMaxLutealPhase = 18;
inline constexpr int kDefaultLutealPhase = 14;
inline constexpr int kGoalCount = 4;

// The goal list, in the order of its indexes.
inline constexpr std::array<const char*, kGoalCount> kGoalNames = {
    "Avoid Pregnancy", "Conceive", "Conceive a Boy", "Conceive a Girl"};

// A stored value outside its range is set to the nearest bound.
int ClampCycleLength(int days);
int ClampLutealPhase(int days);
bool IsValidGoal(int goal);

struct CycleSettings {
    core::TDateTime LastPeriod = 0;
    int CycleLength = kDefaultCycleLength;
    int LutealPhase = kDefaultLutealPhase;
    int Goal = 0; // outside 0..3: no goal selected
};

enum class TDayClass { Flow0, Flow1, Flow2, Flow3, Flow4, Ovulation, Fertile, Neutral };
enum class TIntercourseMark { None, NoIntercourse, Heart, OvulationHeart };

// Colours are desktop colour values: red in bits 0-7, green in 8-15, blue in 16-23.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
           (static_cast<TColor>(blue) << 16);
}
constexpr int RedOf(TColor colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(TColor colour) {
    return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int BlueOf(TColor colour) {
    return static_cast<int>((colour >> 16) & 0xFF);
}

inline constexpr std::array<TColor, 5> kFlowColours = {
    RGBColor(255, 98, 98), RGBColor(255, 128, 128), RGBColor(255, 164, 164),
    RGBColor(255, 213, 213), RGBColor(255, 236, 236)};
inline constexpr TColor kOvulationColour = RGBColor(45, 215, 53);
inline constexpr TColor kFertileColour = RGBColor(148, 235, 156);
inline constexpr TColor kNeutralColour = RGBColor(233, 247, 252);

TColor ClassColour(TDayClass dayClass);

// The contrast ratio of two colours (1 to 21), by the relative luminance of the sRGB values.
double ContrastRatio(TColor a, TColor b);
// `preferred` when it stands out from `background` by at least `minimum` (3 for large or bold
// text, 4.5 for normal text), otherwise black or white, whichever stands out more.
TColor ReadableTextColour(TColor background, TColor preferred, double minimum);

struct TChancePoint {
    std::string Label; // the day of the month
    double Value;      // percent
};

// The cycle arithmetic for one set of settings. Every function takes any date, before or after
// the last period; a time of day is ignored.
class TCycleModel {
public:
    explicit TCycleModel(const CycleSettings& settings);

    const CycleSettings& Settings() const { return settings_; }
    bool HasGoal() const { return IsValidGoal(settings_.Goal); }

    // 0 .. CycleLength - 1; 0 is the first day of a period.
    int DayIndex(core::TDateTime date) const;
    int OvulationIndex() const { return settings_.CycleLength - settings_.LutealPhase; }
    // 0 on the ovulation day, negative before it.
    int OvulationOffset(core::TDateTime date) const;
    TDayClass DayClass(core::TDateTime date) const;
    TColor DayColour(core::TDateTime date) const { return ClassColour(DayClass(date)); }
    // Nothing when no goal is selected.
    std::optional<std::string> DayAdvice(core::TDateTime date) const;
    TIntercourseMark IntercourseMark(core::TDateTime date) const;
    // The text of the due-date memo: two lines joined by LF CR.
    std::string DueDateText(core::TDateTime date, const core::Locale& locale) const;
    // The pregnancy chart's points for every day of the month that has a chance.
    std::vector<TChancePoint> PregnancyChanceSeries(int year, int month) const;

private:
    CycleSettings settings_;
};

core::TDateTime DueDate(core::TDateTime conception);
// The sign of a date by month and day of month.
std::string ZodiacSign(core::TDateTime date);

// Text in single quotes, an inner quote doubled.
std::string QuotedStr(const std::string& text);

} // namespace vemora
