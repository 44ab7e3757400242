/*
 * Checks the basal temperature chart, from its free functions up to the files it keeps. A reading
 * is a row number, where a smaller row is warmer and 0 means no reading, and days are columns
 * counted from 1. Tables of cases cover the scale, window start, cycle-day numbers and shift rule,
 * and plain tests cover colours and signs. The file tests drive a chart through Load, a change and
 * Save in a temporary folder, then read the year's file back into a separate grid to see what
 * reached the disk.
 */
#include "core/vemora/trackers/basal/basal.h"

#include "core/shared/file_io.h"
#include "core/shared/grid.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// ---- The temperature scale.

struct ScaleCase {
    int row;
    std::string units;
    std::string label;
};

class BasalScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(BasalScale, LabelsFollowTheUnit) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(TemperatureLabel(c.row, c.units, core::Locale::English()), c.label);
}

// Going down one row lowers the label by 0.1 in Fahrenheit and by 0.05 in Celsius: row 12 is 11
// rows below row 1, so 98.7 becomes 97.6 and 37.05 becomes 36.50. The two scales are stepped
// separately, not converted from each other. An unknown or empty unit gives an empty label. The
// literals are split after the degree sign because F and C are hex digits and would otherwise be
// taken into the \xB0 escape.
INSTANTIATE_TEST_SUITE_P(Rows, BasalScale,
                         ::testing::Values(ScaleCase{1, "F",
                                                     "98.7 \xC2\xB0"
                                                     "F"},
                                           ScaleCase{12, "F",
                                                     "97.6 \xC2\xB0"
                                                     "F"},
                                           ScaleCase{16, "F",
                                                     "97.2 \xC2\xB0"
                                                     "F"},
                                           ScaleCase{1, "C",
                                                     "37.05 \xC2\xB0"
                                                     "C"},
                                           ScaleCase{12, "C",
                                                     "36.50 \xC2\xB0"
                                                     "C"},
                                           ScaleCase{16, "C",
                                                     "36.30 \xC2\xB0"
                                                     "C"},
                                           ScaleCase{5, "K", ""}, ScaleCase{5, "", ""}));

TEST(BasalScaleLocale, LabelsUseTheUserDecimalSeparator) {
    // Only the separator differs from a default locale, so a failure here points at the number
    // formatting and not at the unit or the row.
    core::Locale german;
    german.DecimalSeparator = ',';
    EXPECT_EQ(TemperatureLabel(12, "C", german), "36,50 \xC2\xB0"
                                                 "C");
}

// ---- The window: its 31st day is the last day of the month.

struct WindowCase {
    core::YMD date;
    core::YMD first;
};

class BasalWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(BasalWindow, EndsTwoDaysIntoTheNextMonth) {
    const WindowCase& c = GetParam();
    const core::TDateTime first =
        BasalWindowStart(EncodeDate(c.date.year, c.date.month, c.date.day));
    EXPECT_EQ(first, EncodeDate(c.first.year, c.first.month, c.first.day));
}

// Column 31 is the month's last day, so the start lies 30 days before it. For February 2023 that
// is 28 February less 30 days, 29 January; in the leap year 2024 it is 29 February less 30 days,
// 30 January. Only a month of 31 days starts on its own first day.
INSTANTIATE_TEST_SUITE_P(Months, BasalWindow,
                         ::testing::Values(WindowCase{{2024, 3, 15}, {2024, 3, 1}},
                                           WindowCase{{2023, 2, 1}, {2023, 1, 29}},
                                           WindowCase{{2024, 2, 29}, {2024, 1, 30}},
                                           WindowCase{{2024, 4, 30}, {2024, 3, 31}},
                                           WindowCase{{2024, 12, 31}, {2024, 12, 1}}));

// ---- Cycle-day numbers: from 1 on the last period, and counting back before it.

struct CycleDayCase {
    int offset; // days from the last period
    int length;
    int number;
};

class BasalCycleDay : public ::testing::TestWithParam<CycleDayCase> {};

TEST_P(BasalCycleDay, CountsFromThePeriod) {
    const CycleDayCase& c = GetParam();
    const core::TDateTime period = EncodeDate(2024, 3, 10);
    EXPECT_EQ(CycleDayNumber(core::IncDay(period, c.offset), period, c.length), c.number);
}

// From the period on, the number is the offset modulo the length, plus 1: 45 days at length 40
// leave 5, so day 6. Before the period it grows going backwards, from 1 on the day before: -28
// gives 28 and -29 wraps to 1. A plain remainder of a negative offset would give zero or negative
// numbers here.
INSTANTIATE_TEST_SUITE_P(Days, BasalCycleDay,
                         ::testing::Values(CycleDayCase{0, 28, 1}, CycleDayCase{1, 28, 2},
                                           CycleDayCase{27, 28, 28}, CycleDayCase{28, 28, 1},
                                           CycleDayCase{-1, 28, 1}, CycleDayCase{-2, 28, 2},
                                           CycleDayCase{-28, 28, 28}, CycleDayCase{-29, 28, 1},
                                           CycleDayCase{-30, 30, 30}, CycleDayCase{45, 40, 6}));

// ---- The shift day and the bar colours.

TBasalReadings Readings(const std::vector<int>& fromColumnOne) {
    // Zeroed first, so that each column not filled below counts as a day without a reading. Column
    // 0 stays unused, because day columns start at 1.
    TBasalReadings readings{};
    for (std::size_t i = 0; i < fromColumnOne.size(); ++i)
        readings[i + 1] = fromColumnOne[i];
    return readings;
}

struct ShiftCase {
    // Printed when a case fails, since the readings alone don't show which part of the rule it
    // tests.
    const char* name;
    std::vector<int> readings; // from day column 1
    int column;
    bool shift;
};

class BasalShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(BasalShift, FollowsTheRiseOverTheCoverLine) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(IsShiftDay(Readings(c.readings), c.column), c.shift) << c.name;
}

// The cases fit a cover line at row 12. The day must be at least four rows warmer than the day
// before (12 to 8 passes, 12 to 9 does not) and above the line itself, so 16 to 12 fails in spite
// of its four rows. No reading of the ten days before may be above the line: for column 12 those
// are columns 2 to 11, so an 11 in column 1 is ignored and one in column 2 blocks the shift.
// Missing days in that span are skipped, but the day and the day before both need a reading.
INSTANTIATE_TEST_SUITE_P(
    Rule, BasalShift,
    ::testing::Values(ShiftCase{"rise of four rows", {12, 13, 12, 8}, 4, true},
                      ShiftCase{"rise of three rows", {12, 13, 12, 9}, 4, false},
                      ShiftCase{"first column", {8}, 1, false},
                      ShiftCase{"no reading on the day", {12, 13, 16, 0}, 4, false},
                      ShiftCase{"no reading the day before", {12, 13, 0, 8}, 4, false},
                      ShiftCase{"day stays on the cover line", {16, 16, 16, 12}, 4, false},
                      ShiftCase{"reading above the line eleven days before",
                                {11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7},
                                12,
                                true},
                      ShiftCase{"reading above the line within ten days",
                                {12, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7},
                                12,
                                false},
                      ShiftCase{"gaps do not count", {0, 0, 14, 0, 14, 9}, 6, true}));

TEST(BasalBarColour, ShiftDayIsOvulationGreenAndTheFourAfterFertileGreen) {
    // Column 4 is the shift day, 12 to 8. The later columns rise by one row at most, so none of
    // them is a shift day and their colour comes only from their distance to column 4.
    const TBasalReadings readings = Readings({12, 13, 12, 8, 7, 7, 7, 7, 7});
    EXPECT_EQ(BarColour(readings, 3), RGBColor(128, 128, 128));
    EXPECT_EQ(BarColour(readings, 4), RGBColor(45, 215, 53));
    // Red goes up by one for each day after the shift, from 148 to 151, so the four days have
    // distinct colours and can't be checked against a single constant.
    EXPECT_EQ(BarColour(readings, 5), RGBColor(148, 235, 156));
    EXPECT_EQ(BarColour(readings, 6), RGBColor(149, 235, 156));
    EXPECT_EQ(BarColour(readings, 7), RGBColor(150, 235, 156));
    EXPECT_EQ(BarColour(readings, 8), RGBColor(151, 235, 156));
    EXPECT_EQ(BarColour(readings, 9), RGBColor(128, 128, 128));
}

// ---- The signs rows.

TEST(BasalSigns, CycleThroughTheirLettersAndDropAnythingElse) {
    const std::vector<std::string> discharge = {"", "P", "W", "S", "D", ""};
    // Each click moves to the next letter, and the list ends with the empty string again to cover
    // the step from D back to no data.
    for (std::size_t i = 0; i + 1 < discharge.size(); ++i)
        EXPECT_EQ(NextDischarge(discharge[i]), discharge[i + 1]);
    EXPECT_EQ(NextDischarge("X"), "");
    EXPECT_EQ(NextCervix(""), "S");
    EXPECT_EQ(NextCervix("S"), "H");
    EXPECT_EQ(NextCervix("H"), "");
    // P is a letter of the discharge row only, so the cervix row treats it as unknown and clears
    // it.
    EXPECT_EQ(NextCervix("P"), "");
    EXPECT_EQ(DischargeClickHint(""), "No Data");
    EXPECT_EQ(DischargeClickHint("P"), "period");
    // S stands in both rows with different meanings, so each row needs hint functions of its own.
    EXPECT_EQ(DischargeHoverHint("S"), "Stick Mucus");
    EXPECT_EQ(DischargeHoverHint(""), "No Data. Click to Change");
    EXPECT_EQ(CervixClickHint("H"), "Hard (like a nose)");
    EXPECT_EQ(CervixHoverHint("S"), "Soft like lips");
}

TEST(BasalReport, NineLines) {
    // The page is compared as one string, so line ends, spaces and attributes all count. The
    // picture is named without a folder, so a browser looks for it beside the page.
    EXPECT_EQ(BasalReportHtml(), "<html><head>\r\n</head><body>\r\n<center><h2>\r\n"
                                 " Basal Temperature (BBT) </h2>\r\n<table width=600 ><tr>\r\n"
                                 "<td><b>Basal Body Temperature (BBT) </b>\r\n"
                                 "<img src=basal.jpg border=1>\r\n</td><td>\r\n"
                                 "</center></body></html>\r\n");
}

// ---- The year files.

class BasalFiles : public ::testing::Test {
protected:
    std::string File(int year) const { return folder.File(std::to_string(year) + "-Basal.txt"); }
    // Loads a new grid on each call, so the tests see the file as it is now and not the chart's
    // memory.
    core::TGrid Stored(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid, File(year));
        return grid;
    }

    // Must stay declared before the chart: members are built in this order, and the chart's
    // constructor takes its path from the folder.
    TempFolder folder{"basal"};
    TBasalChart chart{folder.Slash(), core::Locale::English()};
};

TEST_F(BasalFiles, AReadingWritesBothScalesAndTheRow) {
    chart.Load(EncodeDate(2024, 3, 5));
    chart.SetReading(5, 12); // 5 March
    chart.Save();
    const core::TGrid stored = Stored(2024);
    // Row 0 holds the headings, so the day of the year is the row number: 31 + 29 + 5 = 65 for 5
    // March 2024. Cells are addressed by column first, then row.
    const int row = core::DayOfYear(EncodeDate(2024, 3, 5));
    EXPECT_EQ(stored.RowCells(0)[0], "Date");
    EXPECT_EQ(stored.Cell(3, 0), "BarHeight");
    EXPECT_EQ(stored.Cell(4, 0), "Cycle Day");
    EXPECT_EQ(stored.Cell(0, row), "March 5");
    // The file keeps two decimals on both scales, while the chart's label for the same row reads
    // 97.6.
    EXPECT_EQ(stored.Cell(1, row), "97.60");
    EXPECT_EQ(stored.Cell(2, row), "36.50");
    EXPECT_EQ(stored.Cell(3, row), "12");
    EXPECT_EQ(stored.ColCount(), kBasalColumnCount);

    // A second chart shares nothing with the first but the folder, so the reading can only come
    // from the file. Any day in March gives the same window, so column 5 is 5 March again.
    TBasalChart again(folder.Slash(), core::Locale::English());
    again.Load(EncodeDate(2024, 3, 20));
    EXPECT_EQ(again.Reading(5), 12);
    EXPECT_EQ(again.Reading(6), 0);
}

TEST_F(BasalFiles, SignsGoIntoTheirColumns) {
    chart.Load(EncodeDate(2024, 3, 5));
    EXPECT_EQ(chart.ClickDischarge(2), "P");
    EXPECT_EQ(chart.ClickCervix(2), "S");
    EXPECT_TRUE(chart.ClickIntercourse(2));
    chart.Save();
    const int row = core::DayOfYear(EncodeDate(2024, 3, 2));
    core::TGrid stored = Stored(2024);
    // The discharge letter is stored in column 4, the one headed "Cycle Day"; the star for
    // intercourse and the cervix letter follow in columns 5 and 6.
    EXPECT_EQ(stored.Cell(4, row), "P");
    EXPECT_EQ(stored.Cell(5, row), "*");
    EXPECT_EQ(stored.Cell(6, row), "S");
    // The second click switches the mark off, and saving must then blank the star already in the
    // file.
    EXPECT_FALSE(chart.ClickIntercourse(2));
    chart.Save();
    EXPECT_TRUE(core::IsBlankCell(Stored(2024).Cell(5, row)));
}

TEST_F(BasalFiles, TheDecemberWindowKeepsJanuaryInTheNextYearsFile) {
    chart.Load(EncodeDate(2023, 12, 10));
    // December has 31 days, so the window starts on 1 December and column 32 falls into the next
    // year. The test stops here if that isn't so, as the checks below depend on it.
    ASSERT_EQ(chart.DayOf(32), EncodeDate(2024, 1, 1));
    chart.SetReading(32, 8);
    chart.SetReading(31, 14); // 31 December
    chart.Save();
    EXPECT_EQ(Stored(2024).Cell(3, 1), "8");
    EXPECT_EQ(Stored(2023).Cell(3, 365), "14");
    // Row 1 of the 2023 file is 1 January 2023, where the reading would land if the row were taken
    // from the date but the file from the window's month.
    EXPECT_TRUE(core::IsBlankCell(Stored(2023).Cell(3, 1)));
}

TEST_F(BasalFiles, LeapYearsLastDayKeepsItsOwnRow) {
    chart.Load(EncodeDate(2024, 12, 31));
    ASSERT_EQ(chart.DayOf(31), EncodeDate(2024, 12, 31));
    // In a leap year 30 December is day 365 and 31 December day 366. Different readings show that
    // neither overwrites the other.
    chart.SetReading(30, 13); // 30 December
    chart.SetReading(31, 9);
    chart.Save();
    const core::TGrid stored = Stored(2024);
    EXPECT_EQ(stored.Cell(3, 365), "13");
    EXPECT_EQ(stored.Cell(3, 366), "9");
    EXPECT_EQ(stored.Cell(0, 366), "December 31");
}

TEST_F(BasalFiles, DamagedCellsAreNoReadingAndAreKept) {
    std::string text = "Date,Farenheit,Celsius,BarHeight,Cycle Day,,\r\n";
    for (int day = 1; day <= 31; ++day) {
        const char* bars[] = {"abc", "0", "17", "-3", "12.5", " 7 ", "99999999999"};
        // The bar is the fourth field, column 3. Days after the seventh get an empty one.
        text += "\"January " + std::to_string(day) + "\",,," +
                (day <= 7 ? std::string(bars[day - 1]) : std::string()) + ",\r\n";
    }
    WriteBytes(File(2024), text); // cut off after January
    chart.Load(EncodeDate(2024, 1, 15));
    // January's window starts on the 1st, so column k is 1 January plus k - 1 days. Only " 7 " is
    // accepted, with its spaces ignored; text, zero, a negative, a fraction, 17 and a number too
    // large for a 32-bit int all read as 0.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(chart.Reading(k), k == 6 ? 7 : 0) << k;
    chart.SetReading(20, 3);
    chart.Save();
    const core::TGrid stored = Stored(2024);
    // Saving another day's reading leaves the refused cells as they were, so what the user had in
    // the file is not lost.
    EXPECT_EQ(stored.Cell(3, 1), "abc");
    EXPECT_EQ(stored.Cell(3, 7), "99999999999");
    EXPECT_EQ(stored.Cell(3, 20), "3");
    // The file had 32 lines, the headings and January; saving extends it to cover the rest of the
    // year.
    EXPECT_GE(stored.RowCount(), 366);
}

TEST_F(BasalFiles, AnUnreadableYearIsNeverOverwritten) {
    std::filesystem::create_directory(File(2024)); // exists, but cannot be read as a file
    EXPECT_THROW(chart.Load(EncodeDate(2024, 3, 5)), core::FileError);
    // After the failed Load a change is refused as well, while Save passes quietly and writes
    // nothing over the year.
    EXPECT_THROW(chart.SetReading(1, 5), core::FileError);
    EXPECT_NO_THROW(chart.Save());
    EXPECT_TRUE(std::filesystem::is_directory(File(2024)));
}

TEST_F(BasalFiles, AYearWithoutAFileShowsNothingOfTheYearBefore) {
    chart.Load(EncodeDate(2024, 3, 5));
    chart.SetReading(3, 10);
    chart.Save();
    // The same chart is used again, so column 3 would still show the 10 if Load did not clear the
    // year before it.
    chart.Load(EncodeDate(2025, 3, 5));
    for (int k = 1; k <= kBasalDays; ++k)
        EXPECT_EQ(chart.Reading(k), 0);
    // Looking at a year does not create its file.
    EXPECT_FALSE(std::filesystem::exists(File(2025)));
}

} // namespace
} // namespace vemora
