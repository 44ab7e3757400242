/*
 * Drives a day's meal diary from typed cells to files and back. Free functions are tried on bare
 * grids: reading amounts, totalling a column, naming files, placing food and turning a year's
 * history into graph points. The fixture tests follow the working order of a day: Load from a
 * folder, change meal cells, Recalculate, which refreshes the totals, the calorie sources and the
 * history row in memory, then Save. Several of them compare bytes on disk, because a day that was
 * merely viewed must leave the folder as it was.
 */
#include "core/shared/file_io.h"
#include "core/vemora/trackers/diet/meal_diary.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <utility>

namespace vemora {
namespace {

using core::EncodeDate;
const core::Locale kEnglish = core::Locale::English();

// Fills one row of a meal from column 0 on; columns past the end of the list keep what they held.
// Row 0 holds the headers, so the first food goes on row 1.
void Line(TMealDay& day, int meal, int row, std::vector<std::string> cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
        day.Meals[meal].SetCell(c, row, cells[c]);
}

TEST(MealDiary, ColumnTotalCountsOnlyNonNegativeNumbersAndRoundsDown) {
    core::TGrid meal(5, 6);
    for (const auto& [row, text] : std::vector<std::pair<int, std::string>>{
             {1, "100"}, {2, "abc"}, {3, "-50"}, {4, " 25.5 "}, {5, " "}})
        meal.SetCell(1, row, text);
    EXPECT_EQ(ColumnTotal(meal, 1, -1, kEnglish), 125);
    // Numbers too large for any total are held at a ceiling instead of overflowing.
    meal.SetCell(1, 2, "1" + std::string(300, '0'));
    // The cell that held "abc" now reads as 1 followed by 300 zeros, and the total stops at
    // exactly 10 to the 15th, whatever the other rows add.
    EXPECT_EQ(ColumnTotal(meal, 1, -1, kEnglish), 1000000000000000LL);
}

// A typed amount reads with either decimal separator in either locale; one that could hold a
// thousands separator counts nothing rather than a thousand times too much or too little.
TEST(MealDiary, AmountsTakeEitherSeparator) {
    // With a comma for decimals and a point for thousands, "1,500" is plainly 1.5. In English it
    // might also mean 1500, so there it counts 0; "1.500" behaves the other way round.
    core::Locale german;
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    const struct {
        const char* text;
        double english;
        double german;
    } cases[] = {
        {"2,5", 2.5, 2.5}, {"2.5", 2.5, 2.5},    {"\t12,25\r", 12.25, 12.25}, {"1,500", 0, 1.5},
        {"1.500", 1.5, 0}, {"1500", 1500, 1500}, {"1,500.5", 0, 0},           {"-2,5", 0, 0},
        {"2,5 g", 0, 0},   {"", 0, 0},
    };
    // Refused text, including a negative amount or a number with a unit, gives 0 rather than an
    // error. Exact comparison works because 2.5, 12.25 and 1.5 have exact binary values.
    for (const auto& c : cases) {
        EXPECT_EQ(CellAmount(c.text, kEnglish), c.english) << '"' << c.text << '"';
        EXPECT_EQ(CellAmount(c.text, german), c.german) << '"' << c.text << '"';
    }
}

TEST(MealDiary, FileNamesCarryTheDayKeyAndTheMeal) {
    // Month and day carry no leading zeros, so 7 May gives M5D7. The meal number picks the ending,
    // 0 for Breakfast and 3 for Snack, while the history name depends on the year alone.
    const auto date = EncodeDate(2024, 5, 7);
    EXPECT_EQ(MealFileName("/f/", date, 0), "/f/Y2024M5D7-Breakfast.txt");
    EXPECT_EQ(MealFileName("/f/", date, 3), "/f/Y2024M5D7-Snack.txt");
    EXPECT_EQ(TreatFileName("/f/", date), "/f/Y2024M5D7-Treat.txt");
    EXPECT_EQ(HistoryFileName("/f/", 2024), "/f/2024History.txt");
}

class MealDay : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files or the loaded day
    // of another.
    testfiles::TempFolder folder{"diet"};
    TMealDay day;
};

TEST_F(MealDay, RecalculateFillsTotalsSourcesSummaryAndFacts) {
    // The folder is still empty, so the day starts without food. The two lines below then make 350
    // + 1050 = 1400 calories, and breakfast's share is 350 / 1400 = 25%.
    day.Load(folder.Slash(), EncodeDate(2024, 5, 7));
    Line(day, 0, 1, {"Toast", "350", "10", "10", "10"});
    Line(day, 1, 1, {"Soup", "1050"});
    const TDayFigures f = day.Recalculate();
    EXPECT_EQ(f.SummaryLines[0], "Breakfast: 350 Calories or 25% of Day Total 1400 Calories");
    EXPECT_EQ(f.SummaryLines[3], "Snack: 0 Calories or 0% of Day Total 1400 Calories");
    EXPECT_EQ(day.Totals.RowCells(1),
              (std::vector<std::string>{"Breakfast", "350", "10", "10", "10"}));
    EXPECT_EQ(day.Totals.RowCount(), 8);
    EXPECT_EQ(day.Totals.RowCells(6),
              (std::vector<std::string>{"TOTAL", "1400", "10g", "10g", "10g"}));
    // 40 + 40 + 80 calories of energy: 25, 25 and 50 per cent.
    EXPECT_EQ(day.Sums.RowCells(1),
              (std::vector<std::string>{"TOTAL", "1400", "25%", "25%", "50%"}));
    // 10 g of fat count as 80 calories, 8 per gram, the same factor that gives fat its 50% of the
    // 160 above.
    EXPECT_EQ(f.FactFatCalories, "80");
    EXPECT_EQ(f.FactCarbsP, "3%");
    EXPECT_EQ(f.FactProP, "20%");
    EXPECT_EQ(f.MealShares, (std::array<long long, 4>{25, 75, 0, 0}));
    // The row number is the day of the year. In the leap year 2024, 7 May is 31 + 29 + 31 + 30 + 7
    // = 128, with the headers on row 0.
    EXPECT_EQ(day.History.RowCells(128),
              (std::vector<std::string>{"May 7", "1400", "10", "10", "10"}));
}

TEST_F(MealDay, FactsAgainstTheDailyAmountsAndAnEmptyDay) {
    day.Load(folder.Slash(), EncodeDate(2024, 5, 7));
    // With a day total of 0 there is nothing to divide by, and the shares must come out as 0%
    // instead of failing.
    TDayFigures f = day.Recalculate();
    EXPECT_EQ(f.Calories, 0);
    EXPECT_EQ(f.SummaryLines[1], "Lunch: 0 Calories or 0% of Day Total 0 Calories");
    EXPECT_EQ(day.Sums.RowCells(1), (std::vector<std::string>{"TOTAL", "0", "0%", "0%", "0%"}));
    EXPECT_EQ(f.MealShares, (std::array<long long, 4>{0, 0, 0, 0}));
    Line(day, 2, 1, {"Oil", "1170", "", "", "130"});
    f = day.Recalculate();
    // The percentage compares the grams with a daily amount, not with the day's other food: 130 g
    // at 200% means 65 g of fat a day.
    EXPECT_EQ(f.FactFatP, "200%");
    EXPECT_EQ(f.FactFat, "130g");
}

TEST_F(MealDay, SaveWritesMealsTheSourcesAndTheHistoryAndLoadsBack) {
    const auto date = EncodeDate(2024, 12, 31);
    day.Load(folder.Slash(), date);
    // A leap year has 366 day rows plus the headers, and 31 December is the last of them, row 366.
    ASSERT_EQ(day.History.RowCount(), 367);
    Line(day, 1, 1, {"Apple, raw", "95", "25", "0.5", "0.3"});
    day.Recalculate();
    day.Save(folder.Slash());
    // The "Treat" file ends up with the headers and the TOTAL row of the calorie sources.
    EXPECT_EQ(testfiles::ReadBytes(folder.File("Y2024M12D31-Treat.txt")),
              "Food,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\nTOTAL,95,100%,0%,0%\r\n");
    // A second object has nothing in memory, so what it shows must have come from the files.
    TMealDay again;
    again.Load(folder.Slash(), date);
    EXPECT_EQ(again.Meals[1].Cell(0, 1), "Apple, raw");
    EXPECT_EQ(again.Meals[1].RowCount(), 25);
    EXPECT_EQ(again.History.RowCells(366),
              (std::vector<std::string>{"December 31", "95", "25", "0", "0"}));
    EXPECT_TRUE(again.HasEntry(date));
    // HasEntry looks at the history row of the date: 30 December was left blank, and a date in
    // 2025 has no entry while the history of 2024 is loaded.
    EXPECT_FALSE(again.HasEntry(date - 1));
    EXPECT_FALSE(again.HasEntry(EncodeDate(2025, 12, 31)));
}

TEST_F(MealDay, LookingAtADayLeavesNoFilesAndNoHistoryRow) {
    day.Load(folder.Slash(), EncodeDate(2023, 3, 1));
    // 2023 has no 29 February, hence 365 day rows plus the headers, and 1 March falls on row 31 +
    // 28 + 1 = 60.
    EXPECT_EQ(day.History.RowCount(), 366);
    day.Recalculate();
    EXPECT_TRUE(core::IsBlankCell(day.History.Cell(1, 60)));
    day.Save(folder.Slash());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // Once the day had food, emptying it again records the day's zero.
    Line(day, 0, 1, {"Tea", "5"});
    day.Recalculate();
    // Clearing the cells differs from a day without food: the row was filled with 5 a moment ago,
    // so it must now show 0 rather than keep the old figure or turn blank.
    Line(day, 0, 1, {"", ""});
    day.Recalculate();
    EXPECT_EQ(day.History.Cell(1, 60), "0");
}

TEST_F(MealDay, ADayReadFromItsFilesAndOnlyLookedAtKeepsThem) {
    // An 8-bit lunch, a "Treat" file of other rows than the day gives, and a history.
    const std::pair<std::string, std::string> files[] = {
        {"Y2024M5D7-Lunch.txt", "Food,Calories\r\n\"Caf\xE9 au lait\",120\r\n"},
        {"Y2024M5D7-Treat.txt", "Food,Calories\r\nTOTAL,999\r\nextra,1\r\n"},
        {"2024History.txt", "Date\r\n\"January 1\",1800\r\n"},
    };
    for (const auto& [name, bytes] : files)
        testfiles::WriteBytes(folder.File(name), bytes);
    day.Load(folder.Slash(), EncodeDate(2024, 5, 7));
    // The single byte E9 of the Windows code page becomes the two UTF-8 bytes C3 A9 in memory.
    EXPECT_EQ(day.Meals[1].Cell(0, 1), "Caf\xC3\xA9 au lait");
    // The totals and the calorie sources both start from the "Treat" file.
    for (const core::TGrid* table : {&day.Totals, &day.Sums}) {
        EXPECT_EQ(table->RowCount(), 3);
        EXPECT_EQ(table->RowCells(1), (std::vector<std::string>{"TOTAL", "999", "", "", ""}));
    }
    EXPECT_EQ(day.History.RowCells(1), (std::vector<std::string>{"January 1", "1800", "", "", ""}));

    // The view works the figures out when it shows the day and when a table loses the focus.
    day.Recalculate(false);
    day.Recalculate();
    day.Save(folder.Slash());
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(testfiles::ReadBytes(folder.File(name)), bytes) << name;
    // Counting the entries catches extra files, such as ones for the meals that had none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST_F(MealDay, TheHistoryIsWrittenOnlyWhenTheDaysFiguresChange) {
    const std::string history = "Date\r\n\"January 1\",120,0,0,0\r\n";
    testfiles::WriteBytes(folder.File("2024History.txt"), history);
    testfiles::WriteBytes(folder.File("Y2024M1D1-Lunch.txt"),
                          "Food,Calories\r\n\"Caf\xE9 au lait\",120\r\n,\r\n");
    // Loading anew makes every call start from what is on disk, so the second edit builds on the
    // lunch saved by the first.
    const auto edit = [&](int row, std::vector<std::string> cells) {
        day.Load(folder.Slash(), EncodeDate(2024, 1, 1));
        Line(day, 1, row, std::move(cells));
        day.Recalculate();
        day.Save(folder.Slash());
    };
    // A new name for the same food: the lunch is written, the year's figures stay as they are.
    edit(1, {"Caf\xC3\xA9 cr\xC3\xA8me", "120"});
    EXPECT_EQ(testfiles::ReadBytes(folder.File("2024History.txt")), history);

    edit(2, {"Biscuit", "80", "10"});
    TMealDay again;
    again.Load(folder.Slash(), EncodeDate(2024, 1, 1));
    // The history file held just one day, but the saved one has been filled up to the headers and
    // 366 days. The changed row is 120 + 80 = 200 calories with 10 g of carbs.
    EXPECT_EQ(again.History.RowCount(), 367);
    EXPECT_EQ(again.History.RowCells(1),
              (std::vector<std::string>{"January 1", "200", "10", "0", "0"}));

    // What was written is what the next change is measured against.
    Line(again, 1, 2, {"Biscuit", "90", "10"});
    again.Recalculate();
    again.Save(folder.Slash());
    TMealDay last;
    last.Load(folder.Slash(), EncodeDate(2024, 1, 1));
    EXPECT_EQ(last.History.Cell(1, 1), "210");
    // Marker text put behind the diary's back: renaming the biscuit leaves the figures at 210, so
    // any write of the history would replace the marker.
    testfiles::WriteBytes(folder.File("2024History.txt"), "left alone");
    Line(again, 1, 2, {"Shortbread", "90", "10"});
    again.Recalculate();
    again.Save(folder.Slash());
    EXPECT_EQ(testfiles::ReadBytes(folder.File("2024History.txt")), "left alone");
}

TEST_F(MealDay, AnUnreadableHistoryIsNeverWrittenOver) {
    // Far beyond what a grid file may hold: refused as damaged.
    testfiles::WriteBytes(folder.File("2024History.txt"), "x");
    // Growing the file by resizing gives the size that is refused, one byte past the limit,
    // without building the content in memory.
    std::filesystem::resize_file(folder.File("2024History.txt"), core::kDataFileLimit + 1);
    EXPECT_THROW(day.Load(folder.Slash(), EncodeDate(2024, 1, 3)), core::FileError);
    // The failed Load must leave the day in a state where Save does not replace the year's file
    // with an empty history. The unchanged size shows that nothing was written.
    day.Save(folder.Slash());
    EXPECT_EQ(std::filesystem::file_size(folder.File("2024History.txt")), core::kDataFileLimit + 1);
}

TEST(MealDiary, FoodGoesAtTheTopOrOverTheCurrentLine) {
    core::TGrid meal(5, 3);
    meal.SetCell(0, 1, "Old");
    const TChosenFood food{"Cheese", "110", "1", "7", "9"};
    // A new row is pushed in below the headers, so 3 rows become 4 and "Old" moves from row 1 to
    // row 2. PutFoodOnLine overwrites its row instead and the count stays.
    InsertFoodAtTop(meal, food);
    EXPECT_EQ(meal.RowCount(), 4);
    EXPECT_EQ(meal.RowCells(1), (std::vector<std::string>{"Cheese", "110", "1", "7", "9"}));
    EXPECT_EQ(meal.Cell(0, 2), "Old");
    PutFoodOnLine(meal, 2, {"Milk", "60", "5", "3", "3"});
    EXPECT_EQ(meal.RowCount(), 4);
    EXPECT_EQ(meal.Cell(0, 2), "Milk");
    // Row 0 is the header row, and asking to clear it empties the first food row instead, without
    // removing it.
    ClearFoodLine(meal, 0);
    EXPECT_EQ(meal.RowCells(1), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(meal.RowCount(), 4);
}

class HistoryGraph : public ::testing::Test {
protected:
    void SetUp() override {
        history = core::TGrid(5, 367);
        history.SetCell(1, 1, "1000");
        history.SetCell(1, 2, "abc"); // counts 0 in the average, and gives no point
        history.SetCell(1, 3, "2000");
        history.SetCell(1, 10, "3000");
    }
    core::TGrid history;
};

TEST_F(HistoryGraph, YearAverageCountsEveryFilledCell) {
    // Four cells are filled and "abc" adds 0 but still counts as a day: (1000 + 0 + 2000 + 3000) /
    // 4 = 1500. A year without entries gives 0.
    EXPECT_EQ(YearAverage(history, kEnglish), 1500);
    EXPECT_EQ(YearAverage(core::TGrid(5, 367), kEnglish), 0);
}

// The starting day itself is 1 day ago, so day 1 is 3 days ago. The walk ends at row 1 although
// seven days were asked for, as row 0 holds headers.
TEST_F(HistoryGraph, SevenDaysOnThirdOfJanuaryWalksDaysThreeTwoOne) {
    const auto points = HistoryPoints(history, 3, 7, kEnglish);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].DaysAgo, 1);
    EXPECT_EQ(points[0].Calories, 2000);
    EXPECT_EQ(points[1].DaysAgo, 3); // day 1; day 2 has no number and no point
    EXPECT_EQ(points[1].Average, 1500);
}

TEST_F(HistoryGraph, WalksAtMostOneDayMoreThanAsked) {
    // Asking for 7 days visits eight rows, 10 down to 3. Day 3, with 2000, is just inside as 8
    // days ago, and day 1 is out of reach.
    const auto points = HistoryPoints(history, 10, 7, kEnglish);
    ASSERT_EQ(points.size(), 2u); // days 10 down to 3
    EXPECT_EQ(points[1].DaysAgo, 8);
}

} // namespace
} // namespace vemora
