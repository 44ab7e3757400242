/*
 * These tests cover the arithmetic of the weight tracker, meaning the body mass index, the advice
 * lines and the reading of typed numbers, and then the files of TWeightLog. The log works on one
 * day at a time: Load picks the day and reads its month and year, the setters change memory, and
 * Save writes. A day's weight goes both to an ini file for the month, which also holds the goal,
 * and to a grid file for the year. The file tests compare bytes and cells on disk or read them
 * with a second log.
 */
#include "core/vemora/trackers/weight/weight.h"

#include "core/shared/file_io.h"
#include "core/shared/grid.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// ---- The body mass index.

struct BmiCase {
    // Height and weight are inches and pounds when imperial is true, and centimetres and kilograms
    // otherwise.
    int height;
    double weight;
    bool imperial;
    int index;
    const char* category;
    // Top and Left place the marker. They follow from more than the index: two of the cases share
    // the index 24 and still have different positions.
    int top;
    int left;
};

class WeightBmi : public ::testing::TestWithParam<BmiCase> {};

TEST_P(WeightBmi, IndexCategoryAndMarker) {
    const BmiCase& c = GetParam();
    const std::optional<TBodyMassIndex> bmi = BodyMassIndex(c.height, c.weight, c.imperial);
    ASSERT_TRUE(bmi.has_value());
    EXPECT_EQ(bmi->Index, c.index);
    EXPECT_EQ(bmi->Category, c.category);
    EXPECT_EQ(bmi->Top, c.top);
    EXPECT_EQ(bmi->Left, c.left);
}

// The index is cut to a whole number, not rounded: 45 kg at 1.80 m is 45 / 3.24 = 13.9 and gives
// 13. In imperial units 150 lb at 66 in is 703 * 150 / 4356 = 24.2 and gives 24.
INSTANTIATE_TEST_SUITE_P(Cases, WeightBmi,
                         ::testing::Values(BmiCase{66, 150, true, 24, "Ideal weight", 226, 59},
                                           BmiCase{170, 70, false, 24, "Ideal weight", 223, 63},
                                           BmiCase{160, 100, false, 39, "Obese", 234, 119},
                                           BmiCase{180, 45, false, 13, "Starving", 212, 17}));

TEST(WeightBmiCategory, Bounds) {
    // Both sides of each bound are listed, since the upper bound belongs to the lower category: 25
    // is still ideal and 26 is not. Outside 0 to 100 the name is empty.
    const std::pair<int, const char*> cases[] = {{0, "Starving"},
                                                 {15, "Starving"},
                                                 {16, "Anorexic"},
                                                 {17, "Anorexic"},
                                                 {18, "Ideal weight"},
                                                 {25, "Ideal weight"},
                                                 {26, "Over weight"},
                                                 {30, "Over weight"},
                                                 {31, "Obese"},
                                                 {40, "Obese"},
                                                 {41, "Morbidly Obese"},
                                                 {100, "Morbidly Obese"},
                                                 {101, ""},
                                                 {-1, ""}};
    for (const auto& [index, category] : cases)
        EXPECT_EQ(BmiCategory(index), category) << index;
}

TEST(WeightBmiNoWeight, GivesNoIndex) {
    // Zero stands for a weight not entered. A height of zero would mean a division by zero, so it
    // gives no index either.
    EXPECT_FALSE(BodyMassIndex(66, 0, true).has_value());
    EXPECT_FALSE(BodyMassIndex(0, 150, true).has_value());
}

// ---- The advice lines.

struct AdviceCase {
    double weight, goal;
    int days;
    bool imperial;
    // No value means that the line is not shown, which is the case once the goal is reached.
    std::optional<std::string> daysLeft;
    std::string calories;
};

class WeightAdviceLines : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(WeightAdviceLines, Read) {
    const AdviceCase& c = GetParam();
    const TWeightAdvice advice =
        WeightAdvice(c.weight, c.goal, c.days, c.imperial, core::Locale::English());
    EXPECT_EQ(advice.DaysLeft, c.daysLeft);
    EXPECT_EQ(advice.Calories, c.calories);
}

// Pounds: 180 to 171 in 9 days is 1.0 a day, at 3500 Calories a pound. Kilograms: 3 in 9 days is
// 0.33 a day, and 7700 Calories a kilogram make 2566.7, cut to 2566. With no days left the rate is
// 0.0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightAdviceLines,
    ::testing::Values(AdviceCase{180, 171, 9, true, "You need to loose 1.0 lbs/day ",
                                 "... you need a deficit of 3500 Calories/day"},
                      AdviceCase{80, 83, 9, false, "You need to gain 0.3 kg/day ",
                                 " ..eat at an extra 2566 Calories/day"},
                      AdviceCase{150.5, 150.5, 7, true, std::nullopt,
                                 " Congratulations, you have achieved your weight goal!!!!"},
                      AdviceCase{160, 150, 0, true, "You need to loose 0.0 lbs/day ",
                                 "... you need a deficit of 0 Calories/day"}));

// ---- Reading weights.

TEST(WeightText, NumbersInAHumanRangeWithEitherSeparator) {
    const core::Locale& english = core::Locale::English();
    core::Locale german;
    // Point and comma are both accepted whatever the locale says, as the four readings of 72.5
    // show.
    german.DecimalSeparator = ',';
    EXPECT_EQ(ReadWeight("150", english), 150);
    EXPECT_EQ(ReadWeight(" 72.5 ", english), 72.5);
    EXPECT_EQ(ReadWeight("72,5", english), 72.5);
    EXPECT_EQ(ReadWeight("72,5", german), 72.5);
    EXPECT_EQ(ReadWeight("72.5", german), 72.5);
    // Zero, negative, far too large and unfinished numbers give no value. "1e400" does not fit a
    // double, and "12kg" fails because the whole text must be a number.
    for (const char* none : {"", " ", "0", "0.0", "abc", "-5", "99999", "1e400", "12kg"})
        EXPECT_FALSE(ReadWeight(none, english).has_value()) << none;
}

// ---- The files.

class WeightFiles : public ::testing::Test {
protected:
    std::string Year(int year) const { return folder.File(std::to_string(year) + ".txt"); }
    // Reads the year from disk into a new grid, so a check does not depend on what the log holds
    // in memory.
    core::TGrid Stored(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid, Year(year));
        return grid;
    }

    // Declared before log, which takes its path from it.
    TempFolder folder{"weight"};
    TWeightLog log{folder.Slash(), core::Locale::English()};
};

TEST_F(WeightFiles, TheDaysWeightAndTheGoalGoToTheMonthAndTheYear) {
    log.Load(EncodeDate(2024, 5, 17));
    EXPECT_EQ(log.Goal(), kDefaultWeightGoal);
    log.SetDayWeight(150.5);
    log.SetGoal(152.5);
    log.Save();
    // The section is named after the month and the key after the day, both without leading zeros.
    EXPECT_EQ(ReadBytes(folder.File("Y2024M5.ini")), "[M5]\r\nD17=150.5\r\nGoal=152.5\r\n");
    const core::TGrid year = Stored(2024);
    EXPECT_EQ(year.Cell(0, 0), "Weight");
    EXPECT_EQ(year.Cell(2, 0), "Minutes");
    // The row is the day of the year, below a heading in row 0. In the leap year 2024, 17 May is
    // 31 + 29 + 31 + 30 + 17 = 138.
    EXPECT_EQ(year.Cell(0, 138), "May 17");
    EXPECT_EQ(year.Cell(1, 138), "150.5");
    EXPECT_EQ(year.ColCount(), 10);

    // A second log has nothing in memory, so what it reports must come from the files.
    TWeightLog again(folder.Slash(), core::Locale::English());
    again.Load(EncodeDate(2024, 5, 17));
    EXPECT_EQ(again.Goal(), 152.5);
    EXPECT_EQ(again.DayWeight(), 150.5);
    EXPECT_TRUE(again.HasWeight(EncodeDate(2024, 5, 17)));
    // Another month has its own goal, and another day no weight of its own.
    again.Load(EncodeDate(2024, 6, 1));
    EXPECT_EQ(again.Goal(), kDefaultWeightGoal);
    EXPECT_EQ(again.DayWeight(), 0);
}

TEST_F(WeightFiles, ShowingADayWritesNothing) {
    log.Load(EncodeDate(2024, 5, 17));
    log.Save();
    log.Load(EncodeDate(2024, 5, 18));
    log.Save();
    // Loading alone marks nothing as changed, so browsing through the days leaves no files behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(WeightFiles, ZeroRemovesTheDaysWeight) {
    log.Load(EncodeDate(2024, 5, 17));
    log.SetDayWeight(150);
    log.Save();
    log.SetDayWeight(0);
    log.Save();
    EXPECT_FALSE(log.HasWeight(EncodeDate(2024, 5, 17)));
    // The row of the day stays in the grid with a 0, which counts as no weight. Removing the row
    // would shift each later day by one.
    EXPECT_EQ(Stored(2024).Cell(1, 138), "0");
}

TEST_F(WeightFiles, HandWrittenYearKeepsOnlyRealWeights) {
    std::string text = "Weight,Hours,Minutes,,,,,,,\r\n";
    const char* cells[] = {"150", "0", "0.0", "abc", "99999", "151.5", "-3", "", "152,5"};
    for (const char* cell : cells)
        text += std::string("x,\"") + cell + "\",,,,,,,,\r\n";
    WriteBytes(Year(2024), text);
    log.Load(EncodeDate(2024, 1, 1));
    EXPECT_EQ(log.DayWeight(), 150);
    const std::vector<TWeightPoint> points = log.WeightPoints();
    ASSERT_EQ(points.size(), 3u);
    // The sixth row holds 151.5, so its date is 6 January. Unusable cells are skipped without
    // moving the days after them.
    EXPECT_EQ(points[1].Date, EncodeDate(2024, 1, 6));
    EXPECT_EQ(points[1].Value, 151.5);
    EXPECT_EQ(points[2].Value, 152.5);
    EXPECT_TRUE(log.HasWeight(EncodeDate(2024, 1, 1)));
    EXPECT_FALSE(log.HasWeight(EncodeDate(2024, 1, 2)));
    EXPECT_FALSE(log.HasWeight(EncodeDate(2024, 1, 5)));
    EXPECT_FALSE(log.HasWeight(EncodeDate(2023, 1, 1))); // another year is not loaded
    // A damaged day shows no weight, and keeps what it holds until the user types one.
    log.Load(EncodeDate(2024, 1, 5));
    EXPECT_EQ(log.DayWeight(), 0);
    // A change of the goal makes the save write, which is what could have replaced the damaged
    // cell with a 0.
    log.SetGoal(140);
    log.Save();
    EXPECT_EQ(Stored(2024).Cell(1, 5), "99999");
}

TEST_F(WeightFiles, TargetPlanOverTodaysMonth) {
    log.Load(EncodeDate(2024, 3, 1));
    log.SetDayWeight(160);
    log.SetGoal(140);
    log.Save();
    log.Load(EncodeDate(2024, 3, 4));
    log.SetDayWeight(158.5);
    log.Save();
    // The month comes from the date passed in and the year from the loaded log, so a day in March
    // 2026 gives points in March 2024. Days without a weight have no point, and April, with no
    // weights, gives an empty result.
    const std::vector<TTargetPoint> points = log.TargetPoints(EncodeDate(2026, 3, 20));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Date, EncodeDate(2024, 3, 1));
    EXPECT_EQ(points[0].Target, 149); // the month's first day: goal + 9, with March's goal
    EXPECT_EQ(points[0].Weight, 160);
    EXPECT_EQ(points[1].Target, 143);
    EXPECT_EQ(points[1].Weight, 158.5);
    EXPECT_TRUE(log.TargetPoints(EncodeDate(2026, 4, 2)).empty());
}

TEST_F(WeightFiles, AnUnreadableMonthFileIsNeverWrittenOver) {
    // A folder under the name of the month file makes both reading and writing it fail.
    std::filesystem::create_directory(folder.File("Y2024M5.ini"));
    WriteBytes(Year(2024), "Weight\r\n");
    EXPECT_THROW(log.Load(EncodeDate(2024, 5, 17)), core::FileError);
    log.SetDayWeight(149);
    // The failed Load has still set the day, so the weight has a place to go. Save reports the
    // month file, but the error must not keep the year file from being written.
    EXPECT_THROW(log.Save(), core::FileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("Y2024M5.ini")));
    EXPECT_EQ(Stored(2024).Cell(1, 138), "149"); // the year file still takes the weight
}

TEST_F(WeightFiles, ADamagedMonthFileGivesTheDefaultGoal) {
    // The goal is no number, a key has no equals sign, a section is not closed and the last bytes
    // are not UTF-8. Unlike an unreadable file, such content does not make Load throw.
    WriteBytes(folder.File("Y2024M5.ini"), "[M5]\r\nGoal=heavy\r\nD17\r\n[M5\r\n\xff\xfe");
    log.Load(EncodeDate(2024, 5, 17));
    EXPECT_EQ(log.Goal(), kDefaultWeightGoal);
}

} // namespace
} // namespace vemora
