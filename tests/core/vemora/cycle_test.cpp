/*
 * Checks the cycle arithmetic of TCycleModel and the colour helpers that go with it. The tests
 * build a model from a last period, a cycle length, a luteal phase and a goal, then ask it about
 * single dates. The expected values rest on a day index that repeats with the cycle length and on
 * an ovulation index, which is cycle length minus luteal phase; class, mark and advice follow from
 * where a day lies between them. Dates are built from one fixed last period, so the expectations
 * can be written as day indexes.
 */
#include "core/vemora/cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using core::IncDay;
using core::TDateTime;

// Day index 0 for Day() and for models with the default date. With the default 28/14 settings
// ovulation falls on index 14, which is 15 March.
const TDateTime kLastPeriod = EncodeDate(2008, 3, 1);

// The last period comes first in the settings but last among the parameters, so Model(20, 18, 1)
// means cycle 20, luteal phase 18 and goal 1 on the default date.
TCycleModel Model(int cycle = 28, int luteal = 14, int goal = 0,
                  TDateTime lastPeriod = kLastPeriod) {
    return TCycleModel({lastPeriod, cycle, luteal, goal});
}

// The date with day index `i` in the cycle that starts on the last period.
TDateTime Day(int i) {
    return IncDay(kLastPeriod, i);
}

// Dates before the last period have to wrap into 0..27 as well. In C++ -365 % 28 is -1, while the
// expected index is 27, since -365 = -14 * 28 + 27.
TEST(CycleModel, DayIndexRepeatsForwardAndBackward) {
    const TCycleModel model = Model();
    struct Case {
        int days;
        int index;
    } cases[] = {{0, 0},   {1, 1},   {27, 27},  {28, 0},   {100, 16},
                 {-1, 27}, {-28, 0}, {-29, 27}, {-365, 27}};
    for (const Case& c : cases)
        EXPECT_EQ(model.DayIndex(IncDay(kLastPeriod, c.days)), c.index) << c.days;
    // A time of day does not move the index.
    EXPECT_EQ(model.DayIndex(kLastPeriod + 0.99), 0);
    // Noon of the day before is half a day short of the last period. Cutting the difference of
    // -0.5 toward zero would give index 0, so the date has to be reduced to its whole day first.
    EXPECT_EQ(model.DayIndex(IncDay(kLastPeriod, -1) + 0.5), 27);
}

TEST(CycleModel, ColourValuesAreTheDesktopValues) {
    EXPECT_EQ(kFlowColours[0], 6447871u);
    EXPECT_EQ(kOvulationColour, 3528493u);
    EXPECT_EQ(kFertileColour, 10283924u);
    EXPECT_EQ(kNeutralColour, 16578537u);
    // Red sits in the lowest byte and blue in the highest: 10283924 is 0x9CEB94, so red is 0x94 =
    // 148, green 0xEB = 235 and blue 0x9C = 156.
    EXPECT_EQ(RedOf(kFertileColour), 148);
    EXPECT_EQ(GreenOf(kFertileColour), 235);
    EXPECT_EQ(BlueOf(kFertileColour), 156);
}

// The length comes from the model's own settings, so a length that was clamped gives a list of the
// clamped size.
std::vector<TDayClass> ClassesOfCycle(const TCycleModel& model, TDateTime start) {
    std::vector<TDayClass> classes;
    for (int i = 0; i < model.Settings().CycleLength; ++i)
        classes.push_back(model.DayClass(IncDay(start, i)));
    return classes;
}

// Expected classes: flow on 0..4, fertile on (v-5, v+2) except v, ovulation on v, from i >= 5.
std::vector<TDayClass> Expected(int cycle, int luteal) {
    // States the rule a second time, apart from the model. For 24/18, v is 6: index 5 is fertile,
    // 6 is ovulation, 7 is fertile and the days after it are neutral.
    const int v = cycle - luteal;
    std::vector<TDayClass> classes;
    for (int i = 0; i < cycle; ++i) {
        // The flow is tested first, so it hides ovulation and fertile days that fall on 0..4. For
        // 23/18 the window starts at index 1, yet 6 is the one fertile day left. The cast needs
        // Flow0 to Flow4 to have the values 0 to 4.
        if (i < 5)
            classes.push_back(static_cast<TDayClass>(i));
        else if (i == v)
            classes.push_back(TDayClass::Ovulation);
        else if (i > v - 5 && i < v + 2)
            classes.push_back(TDayClass::Fertile);
        else
            classes.push_back(TDayClass::Neutral);
    }
    return classes;
}

TEST(CycleModel, DayClassesOverWholeCycles) {
    using enum TDayClass;
    // Default settings written out: the fertile window is 10..13 and 15, ovulation 14.
    const std::vector<TDayClass> standard = {
        Flow0,   Flow1,   Flow2,   Flow3,   Flow4,     Neutral, Neutral, Neutral, Neutral, Neutral,
        Fertile, Fertile, Fertile, Fertile, Ovulation, Fertile, Neutral, Neutral, Neutral, Neutral,
        Neutral, Neutral, Neutral, Neutral, Neutral,   Neutral, Neutral, Neutral};
    EXPECT_EQ(ClassesOfCycle(Model(), kLastPeriod), standard);
    // The cycle before the last period is the same.
    EXPECT_EQ(ClassesOfCycle(Model(), IncDay(kLastPeriod, -28)), standard);

    // The four corners of the allowed ranges, then 23/18 and 24/18, where ovulation has just left
    // the flow (v = 5 and 6), and the defaults.
    struct Case {
        int cycle, luteal;
    } cases[] = {{20, 18}, {20, 10}, {40, 10}, {40, 18}, {23, 18}, {24, 18}, {28, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassesOfCycle(Model(c.cycle, c.luteal), kLastPeriod),
                  Expected(c.cycle, c.luteal))
            << c.cycle << "/" << c.luteal;
}

TEST(CycleModel, ShortestCycleHidesOvulationUnderTheFlow) {
    // Cycle 20 with luteal 18: ovulation index 2 falls on the flow, no day is fertile.
    const TCycleModel model = Model(20, 18, 1);
    EXPECT_EQ(model.OvulationIndex(), 2);
    EXPECT_EQ(model.DayClass(Day(2)), TDayClass::Flow2);
    EXPECT_EQ(model.DayColour(Day(2)), kFlowColours[2]);
    // The window would run up to index 3, which is still flow, so goal 1 finds no day to put a
    // heart on.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(model.IntercourseMark(Day(i)), TIntercourseMark::None) << i;
    // "Conceive a Boy" still marks offsets -1..1, as plain hearts, and the advice wins over the
    // flow.
    const TCycleModel boy = Model(20, 18, 2);
    // Goal 2 goes by the distance to ovulation and not by the day class, so indexes 1 to 3 qualify
    // although their classes are flow.
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(boy.IntercourseMark(Day(i)), TIntercourseMark::Heart) << i;
        EXPECT_EQ(*boy.DayAdvice(Day(i)), "Fertile Day. You have a good chance to conceive a Boy.");
    }
    // Index 0 is offset -2, outside -1..1, so the advice of the flow comes back.
    EXPECT_EQ(*boy.DayAdvice(Day(0)), "Critical Day. Abstain from intercourse.");
}

TEST(CycleModel, LongestCycleWithShortLuteal) {
    const TCycleModel model = Model(40, 10, 1);
    EXPECT_EQ(model.OvulationIndex(), 30);
    // Ovulation on 40 - 10 = 30 opens the window at 26 and closes it at 31; 25 and 32 are the
    // nearest days outside it.
    EXPECT_EQ(model.DayClass(Day(25)), TDayClass::Neutral);
    EXPECT_EQ(model.DayClass(Day(26)), TDayClass::Fertile);
    EXPECT_EQ(model.DayClass(Day(30)), TDayClass::Ovulation);
    EXPECT_EQ(model.DayClass(Day(31)), TDayClass::Fertile);
    EXPECT_EQ(model.DayClass(Day(32)), TDayClass::Neutral);
    EXPECT_EQ(model.DayClass(Day(40)), TDayClass::Flow0);
    // The offset is counted within the day's own cycle, 39 - 30 = 9, not toward the ovulation of
    // the next one.
    EXPECT_EQ(model.OvulationOffset(Day(39)), 9);
    EXPECT_EQ(model.IntercourseMark(Day(30)), TIntercourseMark::OvulationHeart);
}

// Pins the limits 20..40 for the cycle and 10..18 for the luteal phase: a value outside moves to
// the nearer end and one inside stays.
TEST(CycleModel, LengthsOutsideTheRangesAreClamped) {
    EXPECT_EQ(ClampCycleLength(0), 20);
    EXPECT_EQ(ClampCycleLength(41), 40);
    EXPECT_EQ(ClampCycleLength(33), 33);
    EXPECT_EQ(ClampLutealPhase(9), 10);
    EXPECT_EQ(ClampLutealPhase(19), 18);
    // A model built from a zero length still answers.
    const TCycleModel model = Model(0, 0);
    // The length has to be clamped before an index is computed, because days cannot be divided by
    // a length of zero. With 20 days, day 21 is index 1 of the next cycle.
    EXPECT_EQ(model.Settings().CycleLength, 20);
    EXPECT_EQ(model.DayIndex(Day(21)), 1);
}

TEST(CycleModel, AdviceByGoal) {
    const std::string critical = "Critical Day. Abstain from intercourse.";
    const std::string abstain = "Fertile Day. Abstain from intercourse.";
    const std::string low = "Non Fertile Day. Your chances of conceiving a baby are low.";
    const std::string good = "Fertile Day. You have a good chance to conceive a baby.";
    const std::string boy = "Fertile Day. You have a good chance to conceive a Boy.";
    const std::string girl = "Fertile Day. You have a good chance to conceive a Girl.";
    // Day indexes of the default cycle: 0 flow, 5 neutral, 10..13 fertile, 14 ovulation, 15
    // fertile, 16 neutral.
    const int days[] = {0, 5, 10, 11, 12, 13, 14, 15, 16};
    // Rows are goals 0 to 3, columns the days listed above. The Boy text covers 13..15, offsets
    // -1..1, and the Girl text 10..12, offsets -4..-2; the other fertile days of those two goals
    // keep the general text. Flow and neutral days read the same in the four rows.
    const std::vector<std::string> expected[] = {
        {critical, low, abstain, abstain, abstain, abstain, abstain, abstain, low},
        {critical, low, good, good, good, good, good, good, low},
        {critical, low, good, good, good, boy, boy, boy, low},
        {critical, low, girl, girl, girl, good, good, good, low},
    };
    for (int goal = 0; goal < 4; ++goal) {
        const TCycleModel model = Model(28, 14, goal);
        // DayAdvice returns an optional. Compared with a string, an empty one counts as unequal,
        // so a missing advice fails the check and is not dereferenced.
        for (std::size_t k = 0; k < std::size(days); ++k)
            EXPECT_EQ(model.DayAdvice(Day(days[k])), expected[goal][k])
                << goal << " day " << days[k];
    }
}

TEST(CycleModel, MarksByGoal) {
    using enum TIntercourseMark;
    // A short name keeps the first row on one line. Goal 0 marks the flow, 0..4, and then 8..17,
    // which is offsets -6..3 and so two days wider on either side than the fertile window 10..15.
    const TIntercourseMark X = NoIntercourse;
    // Day indexes 0..19 of the default cycle (ovulation on 14).
    const std::vector<TIntercourseMark> expected[] = {
        {X, X, X, X, X, None, None, None, X, X, X, X, X, X, X, X, X, X, None, None},
        {None,  None,  None,  None,  None,           None,  None, None, None, None,
         Heart, Heart, Heart, Heart, OvulationHeart, Heart, None, None, None, None},
        {None, None, None, None,  None,           None,  None, None, None, None,
         None, None, None, Heart, OvulationHeart, Heart, None, None, None, None},
        {None,  None,  None,  None, None, None, None, None, None, None,
         Heart, Heart, Heart, None, None, None, None, None, None, None},
    };
    for (int goal = 0; goal < 4; ++goal) {
        const TCycleModel model = Model(28, 14, goal);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(model.IntercourseMark(Day(i)), expected[goal][i]) << goal << " day " << i;
    }
}

// Valid goals run from 0 to 3, so -1 and 4 are the values next to the ends. Such a goal is not
// moved to a valid one, as the lengths are; the questions that depend on it answer with nothing.
TEST(CycleModel, GoalOutsideTheListGivesNoAdviceAndNoMarks) {
    for (int goal : {-1, 4, 99}) {
        const TCycleModel model = Model(28, 14, goal);
        EXPECT_FALSE(model.HasGoal());
        for (int i = 0; i < 28; ++i) {
            EXPECT_FALSE(model.DayAdvice(Day(i)).has_value()) << goal;
            EXPECT_EQ(model.IntercourseMark(Day(i)), TIntercourseMark::None) << goal;
        }
        // The colours do not depend on the goal.
        EXPECT_EQ(model.DayColour(Day(14)), kOvulationColour);
    }
}

TEST(CycleModel, DueDateAndItsText) {
    const TDateTime conception = EncodeDate(2008, 3, 15);
    // Conception plus 266 days: 15 March is day 75 of 2008, and day 341 is 6 December. The 0.7 in
    // the next check must not push the result to the following date.
    EXPECT_EQ(DueDate(conception), EncodeDate(2008, 12, 6));
    EXPECT_EQ(DueDate(conception + 0.7), EncodeDate(2008, 12, 6));
    // The line break in the text is a line feed followed by a carriage return, in that order. The
    // sign belongs to the birth date, 6 December, not to the day of conception.
    EXPECT_EQ(Model().DueDateText(conception, core::Locale::English()),
              "If you conceive on this day, your baby will be born approximately Saturday, "
              "December 6, 2008\n\rYour baby's Zodiac sign will be 'Sagittarius'");
    // The same text for every goal, also without one.
    EXPECT_EQ(Model(28, 14, 7).DueDateText(conception, core::Locale::English()),
              Model(28, 14, 2).DueDateText(conception, core::Locale::English()));
}

// Lists the days on both sides of a boundary, so a limit moved by one day fails. Capricorn runs
// over the turn of the year and has to match late December and early January. The year is 2008
// because 29 February must exist.
TEST(CycleModel, ZodiacBoundaries) {
    struct Case {
        int month, day;
        const char* sign;
    } cases[] = {{1, 1, "Capricorn"},     {1, 19, "Capricorn"},  {1, 20, "Aquarius"},
                 {2, 18, "Aquarius"},     {2, 19, "Pisces"},     {2, 29, "Pisces"},
                 {3, 20, "Pisces"},       {3, 21, "Aries"},      {4, 19, "Aries"},
                 {4, 20, "Taurus"},       {5, 20, "Taurus"},     {5, 21, "Gemini"},
                 {6, 20, "Gemini"},       {6, 21, "Cancer"},     {7, 22, "Cancer"},
                 {7, 23, "Leo"},          {8, 22, "Leo"},        {8, 23, "Virgo"},
                 {9, 22, "Virgo"},        {9, 23, "Libra"},      {10, 22, "Libra"},
                 {10, 23, "Scorpio"},     {11, 21, "Scorpio"},   {11, 22, "Sagittarius"},
                 {12, 22, "Sagittarius"}, {12, 23, "Capricorn"}, {12, 31, "Capricorn"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZodiacSign(EncodeDate(2008, c.month, c.day)), c.sign) << c.month << "/" << c.day;
    // A quote inside the text is doubled, and the whole is put in single quotes, as in a Pascal
    // string.
    EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
}

// Turns the series into plain pairs, which GoogleTest can compare as a whole and print on a
// mismatch. The order is kept, so it is checked too.
std::vector<std::pair<std::string, double>> Points(const std::vector<TChancePoint>& series) {
    std::vector<std::pair<std::string, double>> points;
    for (const TChancePoint& p : series)
        points.emplace_back(p.Label, p.Value);
    return points;
}

// The values follow the offset from ovulation, -8 to 2, which makes eleven points to a full
// window. The highest, 30, belongs to offset -2, and the ovulation day itself has 7.
TEST(CycleModel, PregnancyChanceSeries) {
    using P = std::vector<std::pair<std::string, double>>;
    // Ovulation on 15 March: offsets -8..2 are 7..17 March.
    EXPECT_EQ(Points(Model().PregnancyChanceSeries(2008, 3)), (P{{"7", 2},
                                                                 {"8", 2},
                                                                 {"9", 2},
                                                                 {"10", 8},
                                                                 {"11", 13},
                                                                 {"12", 10},
                                                                 {"13", 30},
                                                                 {"14", 25},
                                                                 {"15", 7},
                                                                 {"16", 2},
                                                                 {"17", 2}}));
    // Two windows in one month; the month's last day has its point too.
    const TCycleModel model = Model(28, 14, 0, EncodeDate(2008, 2, 22));
    // Ovulation falls on 7 March, 14 days after 22 February, and again on 4 April. The first
    // window opens in February, so March begins at offset -6; the second opens on 27 March and is
    // cut at offset -4. Days 10 to 26 lie in no window and have no point.
    EXPECT_EQ(Points(model.PregnancyChanceSeries(2008, 3)), (P{{"1", 2},
                                                               {"2", 8},
                                                               {"3", 13},
                                                               {"4", 10},
                                                               {"5", 30},
                                                               {"6", 25},
                                                               {"7", 7},
                                                               {"8", 2},
                                                               {"9", 2},
                                                               {"27", 2},
                                                               {"28", 2},
                                                               {"29", 2},
                                                               {"30", 8},
                                                               {"31", 13}}));
    // A month before the last period is charted from the cycles that repeat backwards.
    EXPECT_EQ(Points(Model().PregnancyChanceSeries(2008, 2)).size(), 11u);
    // Cycle 20 with luteal 18: offsets -8..2 reach only the first days of each cycle.
    EXPECT_FALSE(Model(20, 18).PregnancyChanceSeries(2008, 3).empty());
}

TEST(Colours, TextKeepsItsColourOnlyWhereItReads) {
    const TColor black = RGBColor(0, 0, 0);
    const TColor white = RGBColor(255, 255, 255);
    const TColor grey = RGBColor(128, 128, 128);
    // Black on white and a colour on itself are the two ends of the scale.
    EXPECT_NEAR(ContrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(white, white), 1.0, 1e-9);
    // Grey on white lies between 3.0 and 4.5, so the first two rows below differ in nothing but
    // the minimum and still give different colours.
    EXPECT_NEAR(ContrastRatio(grey, white), 3.95, 0.01);
    // The preferred colour is kept where it reaches the minimum against the background. Otherwise
    // black or white takes its place: black on the lighter shades, white on the dark blue of the
    // last row.
    struct Case {
        TColor background;
        TColor preferred;
        double minimum;
        TColor expected;
    } cases[] = {
        {white, grey, 3.0, grey},            // large digits on a white day
        {white, grey, 4.5, black},           // small text needs more
        {kNeutralColour, grey, 3.0, grey},   // the neutral shade keeps the design
        {kFlowColours[0], grey, 3.0, black}, // grey on the darkest flow shade is unreadable
        {kOvulationColour, grey, 3.0, black},
        {RGBColor(20, 20, 60), black, 3.0, white},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadableTextColour(c.background, c.preferred, c.minimum), c.expected)
            << std::hex << c.background;
        // The replacement has to be readable as well, not just different from the preferred
        // colour. The floor is capped at 3.0, so the row that asks for 4.5 is held to 3.0 here.
        EXPECT_GE(
            ContrastRatio(c.background, ReadableTextColour(c.background, c.preferred, c.minimum)),
            std::min(c.minimum, 3.0));
    }
}

} // namespace
} // namespace vemora
