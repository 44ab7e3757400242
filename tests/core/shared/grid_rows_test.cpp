// The grid's row helpers (moving, inserting, deleting rows) and its column calculations.
#include "core/shared/grid.h"

#include "core/shared/locale.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using testgrid::CellsOf;
using testgrid::GridOf;

// ---- Row helpers.

TEST(Grid, MoveRowUpSwapsTheFirstSixColumns) {
    // The rows have seven columns so that the limit shows: columns 0 to 5 trade places, while "a6"
    // and "b6" stay in the rows they were in.
    TGrid grid = GridOf({{"h"},
                         {"a0", "a1", "a2", "a3", "a4", "a5", "a6"},
                         {"b0", "b1", "b2", "b3", "b4", "b5", "b6"}});
    MoveGridRowUp(grid, 2);
    EXPECT_EQ(grid.RowCells(1),
              (std::vector<std::string>{"b0", "b1", "b2", "b3", "b4", "b5", "a6"}));
    EXPECT_EQ(grid.RowCells(2),
              (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a5", "b6"}));
    EXPECT_EQ(grid.Row(), 1);
}

TEST(Grid, MoveRowDownSwapsWithTheNextRow) {
    TGrid grid = GridOf({{"h"}, {"a"}, {"b"}, {"c"}});
    MoveGridRowDown(grid, 1);
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<std::string>>{{"h"}, {"b"}, {"a"}, {"c"}}));
    EXPECT_EQ(grid.Row(), 2);
}

TEST(Grid, RowMovesAtTheEdgesChangeNothing) {
    const TGrid start = GridOf({{"h"}, {"a"}, {"b"}});
    struct Move {
        const char* what;
        void (*fn)(TGrid&, int);
        int row;
    };
    // The grid has rows 0 to 2. Row 1 may not move up because it would trade places with the
    // header, and row 2 may not move down because nothing follows it.
    for (const Move& move :
         {Move{"up 1", MoveGridRowUp, 1}, Move{"up 0", MoveGridRowUp, 0},
          Move{"up -5", MoveGridRowUp, -5}, Move{"up beyond", MoveGridRowUp, 3},
          Move{"up far", MoveGridRowUp, INT_MAX}, Move{"down last", MoveGridRowDown, 2},
          Move{"down beyond", MoveGridRowDown, 7}, Move{"down -1", MoveGridRowDown, -1}}) {
        // A fresh copy for each case keeps one case's change from reaching the next.
        TGrid grid = start;
        grid.SetRow(1);
        move.fn(grid, move.row);
        EXPECT_EQ(CellsOf(grid), CellsOf(start)) << move.what;
        EXPECT_EQ(grid.Row(), 1) << move.what;
    }
}

TEST(Grid, InsertRowOpensAnEmptyRow) {
    TGrid grid = GridOf({{"h", "h"}, {"a", "1"}, {"b", "2"}});
    InsertGridRow(grid, 1);
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<std::string>>{
                                 {"h", "h"}, {"", ""}, {"a", "1"}, {"b", "2"}}));
    // The grid has four rows by now, so index 4 equals the row count and inserting there appends.
    InsertGridRow(grid, 4); // after the last row
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.RowCells(3), (std::vector<std::string>{"b", "2"}));
    EXPECT_EQ(grid.RowCells(4), (std::vector<std::string>{"", ""}));
}

TEST(Grid, DeleteRowMovesTheRestUpAndTheCurrentRowBack) {
    TGrid grid = GridOf({{"h"}, {"a"}, {"b"}, {"c"}});
    // The current row is on "c". Once "a" is gone, "c" sits at row 2, and the current row has to
    // go there too.
    grid.SetRow(3);
    DeleteGridRow(grid, 1);
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<std::string>>{{"h"}, {"b"}, {"c"}}));
    EXPECT_EQ(grid.Row(), 2);

    grid.SetRow(1);
    DeleteGridRow(grid, 2);
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<std::string>>{{"h"}, {"b"}}));
    EXPECT_EQ(grid.Row(), 1); // never above row 1

    DeleteGridRow(grid, 0); // the header stays
    DeleteGridRow(grid, 9);
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<std::string>>{{"h"}, {"b"}}));
}

// ---- Column calculations.

TEST(Grid, ColumnAverageTakesOnlyNumericCells) {
    // The blank, the word and the negative number count neither in the sum nor in the divisor: 7.5
    // + 8.5 = 16, over two cells, gives 8.
    TGrid grid = GridOf({{"7.5"}, {" "}, {"abc"}, {"-1"}, {"8.5"}});
    EXPECT_DOUBLE_EQ(ColumnAverage(grid, 0, 0, 4), 8.0);
    EXPECT_DOUBLE_EQ(ColumnSum(grid, 0, 0, 4), 16.0);
}

TEST(Grid, NumericCellRules) {
    struct Case {
        std::string text;
        bool numeric;
        double value;
    };
    // Blanks, tabs and a CR around a number are ignored. A negative number is refused, yet "-0"
    // counts as zero; "1e999" is too large for a double and is refused like the words.
    for (const Case& c : {Case{"7.5", true, 7.5}, Case{" \t7.5\r ", true, 7.5}, Case{"0", true, 0},
                          Case{"-0", true, 0}, Case{"", false, 0}, Case{"   ", false, 0},
                          Case{"-1", false, 0}, Case{"1e2", true, 100}, Case{"abc", false, 0},
                          Case{"7,5", false, 0}, Case{"nan", false, 0}, Case{"inf", false, 0},
                          Case{"Hours", false, 0}, Case{"1e999", false, 0}}) {
        // -99 matches no expected value, so a call that returns true without storing a number is
        // caught.
        double value = -99;
        EXPECT_EQ(NumericCell(c.text, value, Locale::English()), c.numeric) << '"' << c.text << '"';
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    // The decimal sign comes from the locale: "7,5" was refused above under English.
    Locale german;
    german.DecimalSeparator = ',';
    double value = 0;
    EXPECT_TRUE(NumericCell("7,5", value, german));
    EXPECT_DOUBLE_EQ(value, 7.5);
}

TEST(Grid, ColumnRangesAreClampedToTheGrid) {
    TGrid grid = GridOf({{"Hours"}, {"2"}, {"4"}, {""}});
    // The range is cut to rows 0 to 3, and "Hours" and the empty cell are skipped: (2 + 4) / 2 =
    // 3.
    EXPECT_DOUBLE_EQ(ColumnAverage(grid, 0, -10, 1000), 3.0);
    EXPECT_DOUBLE_EQ(ColumnSum(grid, 0, INT_MIN, INT_MAX), 6.0);
    EXPECT_DOUBLE_EQ(ColumnAverage(grid, 0, 3, 3), 0.0); // nothing numeric
    EXPECT_DOUBLE_EQ(ColumnAverage(grid, 0, 5, 2), 0.0); // empty range
    EXPECT_DOUBLE_EQ(ColumnAverage(grid, 9, 0, 3), 0.0); // no such column
    EXPECT_DOUBLE_EQ(ColumnSum(grid, -1, 0, 3), 0.0);
}

TEST(Grid, WeekdayAverageTakesEveryseventhRowFromTheWeekdaysFirst) {
    // 2024: 1 January is a Monday. Row n holds day n.
    TGrid grid(2, 367);
    grid.SetCell(1, 0, "Hours");
    for (int r = 1; r <= 366; ++r)
        grid.SetCell(1, r, std::to_string(r));
    // Mondays: rows 1, 8, ..., 365 (53 of them); average of 1 + 7k for k = 0..52.
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, 0, 366, 1), 183.0);
    // Sundays: rows 7, 14, ..., 364.
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 7, 0, 366, 1), (7.0 + 364.0) / 2);
    // A part of the year: Tuesdays among rows 10..20 are 16 only (9 is before the range).
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 2, 10, 20, 1), 16.0);
    // Row 0 never counts, even with a number in it.
    grid.SetCell(1, 0, "1000");
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, -5, 1, 1), 1.0);
    // 2023 began on a Sunday: its Mondays are rows 2, 9, ...
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2023, 1, 0, 9, 1), 5.5);
}

TEST(Grid, WeekdayAverageOutsideTheGridOrWithBadArgumentsIsZero) {
    TGrid grid(2, 10);
    // Rows 1 to 9 hold 5, so a row taken by mistake makes the result 5 and not 0.
    for (int r = 1; r < 10; ++r)
        grid.SetCell(1, r, "5");
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, 20, 400, 1), 0.0);
    // Stepping seven rows on from a start this near INT_MAX would overflow an int, so the range
    // must be checked against the grid first.
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, INT_MAX, INT_MAX, 1), 0.0);
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, INT_MAX - 3, INT_MAX, 1), 0.0);
    // Weekdays run from 1 to 7, so 0 and 8 are just outside; the years 0 and 10000 below give zero
    // in the same way.
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 0, 0, 9, 1), 0.0);
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 8, 0, 9, 1), 0.0);
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 0, 1, 0, 9, 1), 0.0);
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 10000, 1, 0, 9, 1), 0.0);
    // Good arguments on the same grid, taking rows 1 and 8, show that the zeros above come from
    // the arguments.
    EXPECT_DOUBLE_EQ(WeekdayAverage(grid, 2024, 1, 0, 9, 1), 5.0);
}

TEST(Grid, ColumnTotalFromRoundsDownAndSkipsTheHeader) {
    TGrid grid = GridOf({{"12"}, {"10.75"}, {"x"}, {"4.5"}, {"-3"}});
    // The 12 in row 0 is left out even when the start is 0 or below: 10.75 + 4.5 = 15.25, cut to
    // 15.
    EXPECT_EQ(ColumnTotalFrom(grid, 0, 0), 15);
    EXPECT_EQ(ColumnTotalFrom(grid, 0, -4), 15);
    EXPECT_EQ(ColumnTotalFrom(grid, 0, 3), 4);
    EXPECT_EQ(ColumnTotalFrom(grid, 0, 99), 0);
    // Converting a double beyond int's range to int is undefined in C++, so the total must be
    // capped before it is converted.
    TGrid huge = GridOf({{"h"}, {"3e9"}});
    EXPECT_EQ(ColumnTotalFrom(huge, 0, 1), INT_MAX);
}

TEST(Grid, IsBlankCell) {
    EXPECT_TRUE(IsBlankCell(""));
    EXPECT_TRUE(IsBlankCell(" "));
    EXPECT_TRUE(IsBlankCell("   "));
    EXPECT_FALSE(IsBlankCell("*"));
    EXPECT_FALSE(IsBlankCell(" x "));
}

} // namespace
} // namespace core
