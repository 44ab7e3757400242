/*
 * Works out what a calendar day means within a repeating cycle: its class and colour, advice,
 * marks, chance and due date. A date is reduced to a day index counted from the last period, then
 * to a distance from the ovulation day; class, advice and marks are chosen from those numbers and
 * the goal. TCycleModel holds only its settings, and none of its methods changes them, so they can
 * be called in any order. Free functions cover zodiac signs, quoting and readable text colours.
 */
#include "core/vemora/cycle.h"

#include "core/shared/format.h"

#include <algorithm>
#include <cmath>

namespace vemora {

int ClampCycleLength(int days) {
    return std::clamp(days, kMinCycleLength, kMaxCycleLength);
}

int ClampLutealPhase(int days) {
    return std::clamp(days, kMinLutealPhase, kMaxLutealPhase);
}

bool IsValidGoal(int goal) {
    return goal >= 0 && goal < kGoalCount;
}

TColor ClassColour(TDayClass dayClass) {
    switch (dayClass) {
    case TDayClass::Flow0:
    case TDayClass::Flow1:
    case TDayClass::Flow2:
    case TDayClass::Flow3:
    case TDayClass::Flow4:
        // The flow classes are numbered 0 to 4 in the enum and index the colour array directly, so
        // both must keep the same order.
        return kFlowColours[static_cast<int>(dayClass)];
    case TDayClass::Ovulation:
        return kOvulationColour;
    case TDayClass::Fertile:
        return kFertileColour;
    case TDayClass::Neutral:
        break;
    }
    return kNeutralColour;
}

namespace {

bool IsFlow(TDayClass dayClass) {
    return dayClass <= TDayClass::Flow4;
}

bool IsFertileGroup(TDayClass dayClass) {
    return dayClass == TDayClass::Ovulation || dayClass == TDayClass::Fertile;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// Goal is left as given, since HasGoal handles a value outside the list. The clamps put the
// ovulation index between 20 - 18 = 2 and 40 - 10 = 30.
TCycleModel::TCycleModel(const CycleSettings& settings) : settings_(settings) {
    // The controls keep the lengths in range; a model built from other values behaves as the
    // controls would show them.
    settings_.CycleLength = ClampCycleLength(settings_.CycleLength);
    settings_.LutealPhase = ClampLutealPhase(settings_.LutealPhase);
}

int TCycleModel::DayIndex(core::TDateTime date) const {
    const long long days =
        static_cast<long long>(core::DayNumber(date)) - core::DayNumber(settings_.LastPeriod);
    const long long length = settings_.CycleLength;
    // The remainder of a negative number is negative in C++, so the length is added before a
    // second remainder. Two days before the last period with a length of 28: -2 % 28 is -2, and
    // adding 28 gives index 26.
    return static_cast<int>(((days % length) + length) % length);
}

// The offset does not wrap into the next cycle: with lengths 28 and 14 it runs from -14 to 13.
int TCycleModel::OvulationOffset(core::TDateTime date) const {
    return DayIndex(date) - OvulationIndex();
}

TDayClass TCycleModel::DayClass(core::TDateTime date) const {
    const int i = DayIndex(date);
    const int v = OvulationIndex();
    // Flow is tested first and wins over the rest: with lengths 20 and 18 the ovulation index is
    // 2, and that day is still Flow2.
    if (i < 5)
        return static_cast<TDayClass>(i);
    if (i == v)
        return TDayClass::Ovulation;
    // With the ovulation index at 14 this takes indexes 10 to 13 and 15.
    if (v - 5 < i && i < v + 2)
        return TDayClass::Fertile;
    return TDayClass::Neutral;
}

std::optional<std::string> TCycleModel::DayAdvice(core::TDateTime date) const {
    if (!HasGoal())
        return std::nullopt;
    static const std::string critical = "Critical Day. Abstain from intercourse.";
    static const std::string low = "Non Fertile Day. Your chances of conceiving a baby are low.";
    static const std::string good = "Fertile Day. You have a good chance to conceive a baby.";
    const TDayClass dayClass = DayClass(date);
    const int offset = OvulationOffset(date);
    std::string text;
    if (IsFlow(dayClass))
        text = critical;
    else if (IsFertileGroup(dayClass))
        text = settings_.Goal == 0 ? "Fertile Day. Abstain from intercourse." : good;
    else
        text = low;
    // The two goal-specific texts come last because they replace whatever was chosen above, even
    // on a flow day. With goal 2, a fertile day at offset -3 keeps the general text.
    if (settings_.Goal == 2 && InRange(offset, -1, 1))
        text = "Fertile Day. You have a good chance to conceive a Boy.";
    if (settings_.Goal == 3 && InRange(offset, -4, -2))
        text = "Fertile Day. You have a good chance to conceive a Girl.";
    return text;
}

TIntercourseMark TCycleModel::IntercourseMark(core::TDateTime date) const {
    const TDayClass dayClass = DayClass(date);
    const int offset = OvulationOffset(date);
    const auto heart = [&] {
        return dayClass == TDayClass::Ovulation ? TIntercourseMark::OvulationHeart
                                                : TIntercourseMark::Heart;
    };
    switch (settings_.Goal) {
    case 0:
        // Wider than the fertile class: with lengths 28 and 14 it covers indexes 8 to 17, besides
        // the flow days 0 to 4.
        return InRange(offset, -6, 3) || IsFlow(dayClass) ? TIntercourseMark::NoIntercourse
                                                          : TIntercourseMark::None;
    case 1:
        if (dayClass == TDayClass::Ovulation)
            return TIntercourseMark::OvulationHeart;
        return dayClass == TDayClass::Fertile ? TIntercourseMark::Heart : TIntercourseMark::None;
    case 2:
        return InRange(offset, -1, 1) ? heart() : TIntercourseMark::None;
    case 3:
        return InRange(offset, -4, -2) ? heart() : TIntercourseMark::None;
    default:
        return TIntercourseMark::None;
    }
}

std::string TCycleModel::DueDateText(core::TDateTime date, const core::Locale& locale) const {
    const core::TDateTime due = DueDate(date);
    return "If you conceive on this day, your baby will be born approximately " +
           core::FormatDateTime("dddddd", due, locale) + "\n\r" +
           "Your baby's Zodiac sign will be " + QuotedStr(ZodiacSign(due));
}

std::vector<TChancePoint> TCycleModel::PregnancyChanceSeries(int year, int month) const {
    // Chance in percent for the offsets -8 .. 2 from the ovulation day.
    static constexpr std::array<int, 11> chance = {2, 2, 2, 8, 13, 10, 30, 25, 7, 2, 2};
    std::vector<TChancePoint> points;
    const int days = core::DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        const int offset = OvulationOffset(core::EncodeDate(year, month, day));
        // Adding 8 turns the offset into an array index: -2 gives index 6 and 30 percent, 0 gives
        // index 8 and 7 percent.
        if (offset >= -8 && offset <= 2)
            points.push_back({std::to_string(day), static_cast<double>(chance[offset + 8])});
    }
    return points;
}

core::TDateTime DueDate(core::TDateTime conception) {
    // 266 days are 38 weeks, counted from the date without its time of day. 1 January of a common
    // year gives 24 September.
    return core::IncDay(core::DateOf(conception), 266);
}

std::string ZodiacSign(core::TDateTime date) {
    struct Row {
        int boundary;
        const char* upTo;
        const char* after;
    };
    static constexpr std::array<Row, 12> rows = {{{19, "Capricorn", "Aquarius"},
                                                  {18, "Aquarius", "Pisces"},
                                                  {20, "Pisces", "Aries"},
                                                  {19, "Aries", "Taurus"},
                                                  {20, "Taurus", "Gemini"},
                                                  {20, "Gemini", "Cancer"},
                                                  {22, "Cancer", "Leo"},
                                                  {22, "Leo", "Virgo"},
                                                  {22, "Virgo", "Libra"},
                                                  {22, "Libra", "Scorpio"},
                                                  {21, "Scorpio", "Sagittarius"},
                                                  {22, "Sagittarius", "Capricorn"}}};
    const core::YMD ymd = core::DecodeDate(date);
    if (ymd.month < 1 || ymd.month > 12)
        return {};
    const Row& row = rows[ymd.month - 1];
    // The boundary is the last day of the earlier sign: 22 September is Virgo, 23 September is
    // Libra.
    return ymd.day <= row.boundary ? row.upTo : row.after;
}

std::string QuotedStr(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

namespace {

double Luminance(TColor colour) {
    // Undoes the sRGB curve, whose darkest part is a straight line. The weights below add up to 1,
    // so white has luminance 1 and black 0.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(RedOf(colour)) + 0.7152 * channel(GreenOf(colour)) +
           0.0722 * channel(BlueOf(colour));
}

} // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero and sets the upper limit of 1.05 / 0.05 = 21.
    // With the larger value on top, the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColour(TColor background, TColor preferred, double minimum) {
    if (ContrastRatio(background, preferred) >= minimum)
        return preferred;
    const TColor black = RGBColor(0, 0, 0);
    const TColor white = RGBColor(255, 255, 255);
    // The better of the two reaches at least about 4.58 (the square root of 21) on any background;
    // a higher minimum may not be met. A tie gives black.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

} // namespace vemora
