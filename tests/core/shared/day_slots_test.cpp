/*
 * Tests a table of half-hour sleep marks: a window of days across, 48 slots down, starting at 8 in
 * the evening. ShowDate picks the window, Toggle flips a mark and updates the day's total, and
 * Save writes the changes to a text file per year. There the row is the day of the year, below a
 * header row. The tests check results through the model and by reading the files back on their
 * own, and they also cover damaged files, failed writes and the averages.
 */
#include "core/shared/day_slots.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/grid.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// Slot s starts (s - 1) half hours after 8 pm: slot 9 is 4 hours on, midnight, and slot 33 is 16
// hours on, noon. The spelling is uneven ("12 am" but "1:00 am"), so the labels are compared
// letter for letter. Slots outside 1 to 48 give an empty label.
TEST(SlotLabels, NameEachHalfHourFromEightInTheEvening) {
    const struct {
        int slot;
        const char* label;
    } cases[] = {{1, "8 pm"},      {2, "8:30 pm"},  {8, "11:30 pm"}, {9, "12 am"}, {11, "1:00 am"},
                 {33, "12:00 pm"}, {48, "7:30 pm"}, {0, ""},         {49, ""},     {-3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotLabel(c.slot), c.label) << c.slot;
    EXPECT_EQ(SlotHint(1), "8 pm - 8:30 pm");
    // The hint joins a slot's label with the next one's, and slot 49 has none, so the last hint
    // ends after the dash.
    EXPECT_EQ(SlotHint(48), "7:30 pm - ");
}

// The window has a fixed length of 33 days and is placed by its end, the 2nd of the next month.
// The shorter the month, the more days of the previous one come first: April has 30, so 1 + 30 +
// 2.
TEST(SlotWindow, EndsTwoDaysIntoTheNextMonth) {
    const struct {
        int year, month, day;
        int firstY, firstM, firstD;
    } cases[] = {
        {2007, 4, 2, 2007, 3, 31},   // April: 31 March .. 2 May
        {2008, 2, 10, 2008, 1, 30},  // February of a leap year: 30 January .. 2 March
        {2007, 2, 28, 2007, 1, 29},  // common February: 29 January .. 2 March
        {2007, 1, 15, 2007, 1, 1},   // a 31-day month shows its days 1..31
        {2007, 12, 31, 2007, 12, 1}, // December reaches into January of the next year
    };
    for (const auto& c : cases) {
        const TDateTime first = WindowFirstDay(EncodeDate(c.year, c.month, c.day));
        EXPECT_EQ(first, EncodeDate(c.firstY, c.firstM, c.firstD)) << c.year << "-" << c.month;
        EXPECT_EQ(DecodeDate(IncDay(first, kWindowDays - 1)).day, 2);
    }
}

class DaySlots : public ::testing::Test {
protected:
    // Each call builds a new model on the same folder, so a second one knows no more than what was
    // saved.
    TDaySlots Model(TSlotFigures figures = TSlotFigures::Averages) {
        return TDaySlots({folder.Slash(), "-Sleep.txt", figures}, Locale::English());
    }
    // The column of a day in the window of that day.
    static int Column(const TDaySlots& slots, TDateTime day) {
        // Columns count from 1: with the window starting on 31 March, 2 April is column 3.
        // ShowDate must have run first, since the result depends on the window shown.
        return static_cast<int>(day - slots.FirstDay()) + 1;
    }
    // Reads the file past the model, so a test sees what was really written and not what the model
    // holds in memory.
    TGrid Stored(int year) const {
        TGrid grid;
        LoadGridFromFile(grid, folder.File(std::to_string(year) + "-Sleep.txt"));
        return grid;
    }

    TempFolder folder;
};

TEST_F(DaySlots, MidnightToSevenIsSevenHoursInTheTableAndTheFile) {
    TDaySlots slots = Model();
    const TDateTime day = EncodeDate(2007, 4, 2);
    slots.ShowDate(day);
    const int k = Column(slots, day);
    // Slots 9 to 22 are 14 half hours, from midnight to 7 am.
    for (int s = 9; s <= 22; ++s)
        slots.Toggle(k, s);
    slots.Save();
    EXPECT_EQ(slots.TotalText(k), "7.0");
    const TGrid stored = Stored(2007);
    // Row 0 holds the headings, so the day of the year is the row: 2 April 2007 is 31 + 28 + 31 +
    // 2 = 92.
    const int row = DayOfYear(day);
    EXPECT_EQ(stored.Cell(0, 0), "Date");
    EXPECT_EQ(stored.Cell(2, 0), "Celsius");
    EXPECT_EQ(stored.Cell(0, row), "April 2");
    EXPECT_EQ(stored.Cell(1, row), "Apr 2");
    EXPECT_EQ(stored.Cell(2, row), "7.0");
    // A slot is stored 10 columns further on: slots 9 to 22 in columns 19 to 32, all 48 in 11 to
    // 58. The comparison works both ways, so a stray mark fails as well as a missing one.
    for (int col = 11; col <= 58; ++col)
        EXPECT_EQ(stored.Cell(col, row) == "*", col >= 19 && col <= 32) << col;
    EXPECT_EQ(stored.RowCount(), 366); // 2007 is a common year
    EXPECT_GE(stored.ColCount(), 59);

    // A second toggle clears the mark and takes its half hour off the total at once, without a
    // save.
    slots.Toggle(k, 22);
    EXPECT_EQ(slots.TotalText(k), "6.5");
    EXPECT_FALSE(slots.Marked(k, 22));
    slots.Toggle(k, 22);
    EXPECT_EQ(slots.SelectedDate(), day);
}

TEST_F(DaySlots, EveningSlotsSurviveAReload) {
    const TDateTime day = EncodeDate(2007, 4, 2);
    {
        // The inner block ends this model before the next one is built, so the marks seen later
        // can only come from the file.
        TDaySlots slots = Model();
        slots.ShowDate(day);
        for (int s = 45; s <= 48; ++s)
            slots.Toggle(Column(slots, day), s);
        slots.Save();
    }
    TDaySlots again = Model();
    again.ShowDate(day);
    const int k = Column(again, day);
    for (int s = 1; s <= 48; ++s)
        EXPECT_EQ(again.Marked(k, s), s >= 45) << s;
    EXPECT_EQ(again.TotalText(k), "2.0");
}

TEST_F(DaySlots, LeapYearsThirtyFirstOfDecemberIsRow366) {
    TDaySlots slots = Model();
    const TDateTime day = EncodeDate(2008, 12, 31);
    slots.ShowDate(day);
    slots.Toggle(Column(slots, day), 9);
    slots.Save();
    EXPECT_EQ(Stored(2008).Cell(2, 366), "0.5");
    EXPECT_EQ(Stored(2008).Cell(0, 366), "December 31");
}

TEST_F(DaySlots, DecembersJanuaryColumnsUseTheNextYearsFile) {
    // The commas put the mark in column 11, slot 1. The stored total of 3.0 does not fit one mark,
    // which shows that loading keeps the total and does not count it again.
    WriteBytes(folder.File("2008-Sleep.txt"),
               "Date,Farenheit,Celsius\r\n\"January 1\",\"Jan 1\",3.0," + std::string(8, ',') +
                   "*\r\n");
    TDaySlots slots = Model();
    slots.ShowDate(EncodeDate(2007, 12, 5));
    // Column 32 is 1 January 2008 and shows that year's data, not 1 January 2007's.
    EXPECT_EQ(slots.ColumnDate(32), EncodeDate(2008, 1, 1));
    EXPECT_EQ(slots.TotalText(32), "3.0");
    EXPECT_TRUE(slots.Marked(32, 1));
    // Column 33 is 2 January 2008, row 2 of that year's file. Row 1 must stay as it was, and 2007,
    // shown but not changed, gets no file.
    slots.Toggle(33, 9);
    slots.Save();
    EXPECT_EQ(Stored(2008).Cell(2, 2), "0.5");
    EXPECT_EQ(Stored(2008).Cell(2, 1), "3.0");
    EXPECT_FALSE(FileExists(folder.File("2007-Sleep.txt")));
}

TEST_F(DaySlots, DamagedFileLoadsWhatItHoldsAndJunkIsNoMark) {
    // A cut-off line, a line with extra fields, junk in slot cells.
    std::string text = "Date,Farenheit,Celsius\r\n";
    // The fields after the commas fall into columns 11 to 14, slots 1 to 4. A mark is a lone "*"
    // and nothing else, so only slot 2 counts.
    text += "\"January 1\",\"Jan 1\",1.0," + std::string(7, ',') + ",x,*,**,+\r\n";
    text += "\"January 2\",\"Jan 2\",xyz" + std::string(70, ',') + "tail\r\n";
    text += "\"January 3\",\"Ja";
    WriteBytes(folder.File("2007-Sleep.txt"), text);
    TDaySlots slots = Model();
    slots.ShowDate(EncodeDate(2007, 1, 10));
    EXPECT_FALSE(slots.Marked(1, 1));
    EXPECT_TRUE(slots.Marked(1, 2));
    EXPECT_FALSE(slots.Marked(1, 3));
    EXPECT_FALSE(slots.Marked(1, 4));
    EXPECT_EQ(slots.TotalText(2), "xyz");
    slots.Toggle(3, 20);
    slots.Save();
    const TGrid stored = Stored(2007);
    EXPECT_EQ(stored.Cell(11, 1), "x");    // kept as it was: the user did not change it
    EXPECT_EQ(stored.Cell(72, 2), "tail"); // so are the extra fields
    EXPECT_EQ(stored.Cell(2, 3), "0.5");
    EXPECT_EQ(stored.RowCount(), 366); // 2007 is a common year
}

TEST_F(DaySlots, AYearWithoutAFileShowsEmptyAfterAYearWithData) {
    TDaySlots slots = Model();
    slots.ShowDate(EncodeDate(2007, 4, 2));
    // Column 3 is 2 April in both years, so a mark left over from 2007 would show in the second
    // window.
    slots.Toggle(3, 10);
    slots.Save();
    slots.ShowDate(EncodeDate(2009, 4, 2));
    for (int k = 1; k <= kWindowDays; ++k) {
        EXPECT_EQ(slots.TotalText(k), "");
        for (int s = 1; s <= kDaySlots; ++s)
            ASSERT_FALSE(slots.Marked(k, s));
    }
}

// Averages count only days with a number; the week is 8 rows, the month 31, never before row 1.
TEST_F(DaySlots, FiguresOverDaysWithANumber) {
    // The numbers belong to 3, 4, 6 and 10 January. For the 10th, 8 rows reach back to the 3rd and
    // give 30 / 4 = 7.5; with 7 rows it would be 24 / 3 = 8. Blank days do not enter the divisor.
    std::string text = "Date,Farenheit,Celsius\r\n";
    const char* hours[] = {"", "", "6.0", "8.0", "", "7.0", "", "", "", "9.0"}; // 1..10 January
    for (const char* h : hours)
        text += std::string("x,x,") + h + "\r\n";
    WriteBytes(folder.File("2007-Sleep.txt"), text);
    const struct {
        TSlotFigures kind;
        int day;
        double week, month;
    } cases[] = {
        {TSlotFigures::Averages, 10, 7.5, 7.5}, // (6 + 8 + 7 + 9) / 4
        {TSlotFigures::Averages, 3, 6.0, 6.0},  // reaches back to 1 January only
        {TSlotFigures::Sums, 10, 30.0, 30.0},
        {TSlotFigures::Sums, 4, 14.0, 14.0},
    };
    for (const auto& c : cases) {
        TDaySlots slots = Model(c.kind);
        slots.ShowDate(EncodeDate(2007, 1, c.day));
        const TSlotFigureValues values = slots.Figures();
        EXPECT_DOUBLE_EQ(values.Week, c.week) << c.day;
        EXPECT_DOUBLE_EQ(values.Month, c.month) << c.day;
    }
}

TEST_F(DaySlots, WeekdayAverageOverTheLast31Days) {
    TDaySlots slots = Model();
    // Mondays 2, 9, 16, 23 and 30 April 2007; 26 March (a Monday) is outside the 31 days.
    const TDateTime may2 = EncodeDate(2007, 5, 2);
    // None of these marks is saved: the average must include changes held in memory, also after
    // another window is shown.
    slots.ShowDate(EncodeDate(2007, 4, 15));
    slots.Toggle(Column(slots, EncodeDate(2007, 4, 2)), 1);
    slots.Toggle(Column(slots, EncodeDate(2007, 4, 9)), 1);
    slots.Toggle(Column(slots, EncodeDate(2007, 4, 9)), 2);
    slots.ShowDate(EncodeDate(2007, 3, 26));
    slots.Toggle(Column(slots, EncodeDate(2007, 3, 26)), 1);
    // Weekday 1 is Monday. The 2nd has 0.5 hours and the 9th 1.0, so the average is 0.75; Mondays
    // without a number do not count. With 26 March it would be 2.0 / 3.
    EXPECT_DOUBLE_EQ(slots.WeekdayAverage(may2, 1), 0.75);
    EXPECT_DOUBLE_EQ(slots.WeekdayAverage(may2, 2), 0.0);
}

TEST_F(DaySlots, AFailedSaveKeepsTheChangesForTheNextOne) {
    TDaySlots slots = Model();
    slots.ShowDate(EncodeDate(2007, 4, 2));
    slots.Toggle(3, 10);
    // The write fails after 10 bytes. The setting outlives this call, so it must be switched off
    // with -1 before the save that should succeed.
    core::testing::FailWritesAfter(10);
    EXPECT_THROW(slots.Save(), FileError);
    core::testing::FailWritesAfter(-1);
    EXPECT_TRUE(slots.HasChanges());
    slots.Save();
    EXPECT_EQ(Stored(2007).Cell(2, DayOfYear(slots.ColumnDate(3))), "0.5");
}

// Without a window a column stands for no date, so Toggle throws and leaves nothing to save.
TEST_F(DaySlots, NothingIsToggledBeforeAWindowIsShown) {
    TDaySlots slots = Model();
    EXPECT_THROW(slots.Toggle(3, 10), std::logic_error);
    EXPECT_FALSE(slots.HasChanges());
}

TEST_F(DaySlots, ANewFolderStartsEmpty) {
    TDaySlots slots = Model();
    slots.ShowDate(EncodeDate(2007, 4, 2));
    slots.Toggle(3, 10);
    slots.Save();
    TempFolder other;
    // The years already loaded belong to the old folder and must be dropped, or its mark would
    // show up here.
    slots.SetFolder(other.Slash());
    slots.ShowDate(EncodeDate(2007, 4, 2));
    EXPECT_FALSE(slots.Marked(3, 10));
    EXPECT_EQ(slots.YearFile(), other.Slash() + "2007-Sleep.txt");
}

} // namespace
} // namespace core
