/*
 * Tests the tables that keep one text file per calendar year, where a date picks the file by its
 * year and the row by its day number. Tests of writing go through one set of tables, save, and
 * then read the file apart from those tables, so a cell still held in memory cannot hide a bad
 * write. Other tests place files by hand and check what loading makes of them. A year is loaded
 * when first asked for and written only while it is marked as changed, so the tests watch that
 * mark as well as the bytes on disk.
 */
#include "core/shared/year_table.h"

#include "core/shared/file_io.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace core {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// Columns run from 0 to 4, so kCols itself serves below as the first column out of range.
constexpr int kCols = 5;

// A tracker's tables in a folder of their own.
class YearTables : public ::testing::Test {
protected:
    // Header and DayLabel stay unset here; tests that need them add them to the returned copy. The
    // folder must end in a slash, because the file name is joined from folder, year and suffix
    // with nothing put between them.
    TYearTableLayout Layout() const {
        TYearTableLayout layout;
        layout.Folder = folder.Slash();
        layout.Suffix = "-Sleep.txt";
        layout.ColCount = kCols;
        return layout;
    }
    // Must match the name the tables build from Layout(), or the tests would place and inspect
    // files the tables don't use.
    std::string File(int year) const { return folder.File(std::to_string(year) + "-Sleep.txt"); }
    // The grid file as the tables would read it back.
    TGrid Stored(int year) const {
        // Bypasses TYearTables, so no padding, header text or day labels are added to what the
        // file holds. An empty field comes back as a single blank, which is why tests on stored
        // grids expect " ".
        TGrid grid;
        LoadGridFromFile(grid, File(year));
        return grid;
    }

    // gtest builds a new fixture object for each test, so no test sees the files of another.
    TempFolder folder;
};

// ---- Rows: day n of the year is row n, whatever the year's length.

struct RowCase {
    int year, month, day;
    // Counted with the header as row 0, so 1 January is row 1.
    int row;
};

class YearTableRows : public YearTables, public ::testing::WithParamInterface<RowCase> {};

TEST_P(YearTableRows, DayOfTheYearIsTheRowInTheFile) {
    const RowCase& c = GetParam();
    const TDateTime date = EncodeDate(c.year, c.month, c.day);
    // For 29 February 2024 this is 31 + 29 = 60. 1 March is then row 61 in 2024 but row 60 in
    // 2023.
    EXPECT_EQ(YearTableRow(date), c.row);

    TYearTables tables(Layout());
    tables.SetCell(date, 2, "7.5");
    EXPECT_EQ(tables.Cell(date, 2), "7.5");
    // The argument order differs between the two: the tables take date, then column, while a grid
    // takes column, then row.
    EXPECT_EQ(tables.Table(c.year).Cell(2, c.row), "7.5");
    tables.Save();
    const TGrid stored = Stored(c.year);
    // The header plus 366 or 365 day rows.
    EXPECT_EQ(stored.RowCount(), IsLeapYear(c.year) ? 367 : 366);
    // Looks at every row, header included, so a value written to a second row or shifted by one
    // would show.
    for (int row = 0; row < stored.RowCount(); ++row)
        EXPECT_EQ(stored.Cell(2, row), row == c.row ? "7.5" : " ") << "row " << row;
}

// The dates sit at both ends of a year and on either side of the leap day, where a wrong day count
// would first show.
INSTANTIATE_TEST_SUITE_P(Days, YearTableRows,
                         ::testing::Values(RowCase{2024, 1, 1, 1}, RowCase{2023, 1, 1, 1},
                                           RowCase{2024, 2, 29, 60}, RowCase{2024, 3, 1, 61},
                                           RowCase{2023, 3, 1, 60}, RowCase{2023, 12, 31, 365},
                                           RowCase{2024, 12, 31, 366}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the date is spelled like Y2024M2D29.
                             const RowCase& c = info.param;
                             return "Y" + std::to_string(c.year) + "M" + std::to_string(c.month) +
                                    "D" + std::to_string(c.day);
                         });

TEST(YearTableRow, NoDateHasNoRow) {
    // 0 is the header's row and so can't belong to a day, which lets it stand for "no row".
    EXPECT_EQ(YearTableRow(std::nan("")), 0);
    EXPECT_EQ(YearTableRow(kMaxDayNumber + 1.0), 0);
}

TEST(YearTableRow, FileNameIsFolderYearSuffix) {
    // The dash belongs to the suffix, as the second case shows: "History.txt" follows the year
    // directly.
    EXPECT_EQ(YearFileName("/data/Basal/", 2024, "-Basal.txt"), "/data/Basal/2024-Basal.txt");
    EXPECT_EQ(YearFileName("/data/Diet/", 2008, "History.txt"), "/data/Diet/2008History.txt");
}

// ---- Windows across a year end.

TEST_F(YearTables, DecemberWindowWritesJanuaryIntoTheNextYearsFileOnly) {
    // Both years hold data already: 1 and 2 January of the shown year must keep theirs.
    TYearTables seed(Layout());
    seed.SetCell(EncodeDate(2023, 1, 1), 2, "jan 1 2023");
    seed.SetCell(EncodeDate(2023, 1, 2), 2, "jan 2 2023");
    seed.SetCell(EncodeDate(2024, 1, 3), 2, "jan 3 2024");
    seed.Save();

    // The 33-day window of December 2023: 1 December 2023 .. 2 January 2024.
    TYearTables tables(Layout());
    // k = 0 to 30 covers 1 to 31 December, so k = 31 and 32 are the two days that belong to the
    // next year.
    const TDateTime first = EncodeDate(2023, 12, 1);
    for (int k = 0; k < 33; ++k)
        tables.SetCell(IncDay(first, k), 2, "day " + std::to_string(k));
    EXPECT_EQ(tables.ChangedYears(), (std::vector<int>{2023, 2024}));
    // Had 1 January 2024 been put into the table of 2023, this cell would now read "day 31".
    EXPECT_EQ(tables.Table(2023).Cell(2, 1), "jan 1 2023");
    tables.Save();

    const TGrid shown = Stored(2023);
    EXPECT_EQ(shown.Cell(2, 1), "jan 1 2023");
    EXPECT_EQ(shown.Cell(2, 2), "jan 2 2023");
    // 334 days of a common year come before 1 December, so it is row 335, and 31 December is row
    // 335 + 30 = 365.
    EXPECT_EQ(shown.Cell(2, 335), "day 0");
    EXPECT_EQ(shown.Cell(2, 365), "day 30");
    EXPECT_EQ(shown.RowCount(), 366);

    const TGrid next = Stored(2024);
    EXPECT_EQ(next.Cell(2, 1), "day 31");
    EXPECT_EQ(next.Cell(2, 2), "day 32");
    // The window ends at row 2, so the seeded row 3 must survive, and row 4, which was not set by
    // anyone, stays blank.
    EXPECT_EQ(next.Cell(2, 3), "jan 3 2024");
    EXPECT_EQ(next.Cell(2, 4), " ");
}

TEST_F(YearTables, JanuaryWeekReadsTheDaysOfDecemberFromTheirOwnYear) {
    TYearTables seed(Layout());
    seed.SetCell(EncodeDate(2024, 12, 29), 2, "6.0");
    seed.SetCell(EncodeDate(2025, 1, 2), 2, "8.0");
    seed.Save();

    TYearTables tables(Layout());
    std::vector<std::string> week;
    // A TDateTime counts in days, so ++ moves to the next date, also across the year end. The loop
    // gives seven cells, with 29 December at index 1 and 2 January at index 5.
    for (TDateTime day = EncodeDate(2024, 12, 28); day <= EncodeDate(2025, 1, 3); ++day)
        week.push_back(tables.Cell(day, 2));
    EXPECT_EQ(week, (std::vector<std::string>{" ", "6.0", " ", " ", " ", "8.0", " "}));
    // Two years were loaded by reading alone, and reading must not mark a year as changed.
    EXPECT_TRUE(tables.ChangedYears().empty());
}

// ---- Saving: only what changed, and nothing lost when a save fails.

TEST_F(YearTables, SavesOnlyTheYearsThatChanged) {
    // Files in a form the tables would never write (LF line ends, ragged lines): a rewrite shows.
    const std::string foreign2022 = "Date,Farenheit\n\"January 1\",\"Jan 1\",7.0\n";
    const std::string foreign2024 = "Date\n\"January 1\",x\n";
    WriteBytes(File(2022), foreign2022);
    WriteBytes(File(2024), foreign2024);

    TYearTables tables(Layout());
    EXPECT_EQ(tables.Cell(EncodeDate(2022, 1, 1), 2), "7.0"); // read only
    tables.Table(2021);                                       // missing file, read only
    tables.SetCell(EncodeDate(2024, 1, 1), 1, "x");           // the same text: no change
    tables.SetCell(EncodeDate(2023, 6, 1), 2, "5.5");         // a real change
    EXPECT_EQ(tables.ChangedYears(), std::vector<int>{2023});
    tables.Save();

    // Compared as bytes, since a rewrite that kept the cells but changed line ends or padding
    // would pass a comparison of grids.
    EXPECT_EQ(ReadBytes(File(2022)), foreign2022);
    EXPECT_EQ(ReadBytes(File(2024)), foreign2024);
    EXPECT_FALSE(std::filesystem::exists(File(2021)));
    // 31 + 28 + 31 + 30 + 31 = 151 days come before 1 June 2023, so it is row 152.
    EXPECT_EQ(Stored(2023).Cell(2, 152), "5.5");
    EXPECT_TRUE(tables.ChangedYears().empty());

    // Once saved, a year is not written again until it changes again.
    WriteBytes(File(2023), "changed elsewhere\r\n");
    tables.Save();
    EXPECT_EQ(ReadBytes(File(2023)), "changed elsewhere\r\n");
    // Asking for the table to edit is enough to mark the year, even if no cell is touched. The
    // next save then writes the table held in memory over what was put in the file meanwhile.
    tables.EditTable(2023);
    tables.Save();
    EXPECT_EQ(Stored(2023).Cell(2, 152), "5.5");
}

TEST_F(YearTables, AYearThatCannotBeSavedKeepsItsChangesAndTheOthersAreSaved) {
    TYearTables tables(Layout());
    tables.SetCell(EncodeDate(2023, 12, 31), 2, "8.0");
    tables.SetCell(EncodeDate(2024, 1, 1), 2, "7.0");
    // The file of 2024 cannot be replaced: a folder stands in its place.
    std::filesystem::create_directory(File(2024));
    // The caller hears of the failure, yet 2023 is on disk and no longer marked. 2024 keeps both
    // its cell and its mark, so a later save can try again.
    EXPECT_THROW(tables.Save(), FileError);
    EXPECT_EQ(Stored(2023).Cell(2, 365), "8.0");
    EXPECT_EQ(tables.ChangedYears(), std::vector<int>{2024});
    EXPECT_EQ(tables.Cell(EncodeDate(2024, 1, 1), 2), "7.0");

    // With the obstacle gone, the same tables save the year without the cell being set a second
    // time.
    std::filesystem::remove(File(2024));
    tables.Save();
    EXPECT_EQ(Stored(2024).Cell(2, 1), "7.0");
    EXPECT_TRUE(tables.ChangedYears().empty());
}

TEST_F(YearTables, ASaveThatFailsPartWayKeepsTheOldFile) {
    TYearTables seed(Layout());
    seed.SetCell(EncodeDate(2024, 3, 5), 2, "old");
    seed.Save();
    const std::string before = ReadBytes(File(2024));

    TYearTables tables(Layout());
    tables.SetCell(EncodeDate(2024, 3, 5), 2, "new");
    // This switch lies outside the tables and stays on until it is set to -1, so it is turned off
    // before the save that has to succeed.
    testing::FailWritesAfter(100);
    EXPECT_THROW(tables.Save(), FileError);
    testing::FailWritesAfter(-1);
    EXPECT_EQ(ReadBytes(File(2024)), before);
    // A failed save must not clear the mark, or the retry below would skip the year and "new"
    // would be lost.
    EXPECT_TRUE(tables.IsChanged(2024));
    tables.Save();
    // 5 March 2024 is row 31 + 29 + 5 = 65.
    EXPECT_EQ(Stored(2024).Cell(2, 65), "new");
}

// ---- Files that are missing, cut off or unreadable.

TEST_F(YearTables, MissingFileIsAnEmptyTableWithHeaderAndDayLabels) {
    TYearTableLayout layout = Layout();
    layout.Header = {"Date", "Farenheit", "Celsius"};
    // Called with the date of a row; the result fills that row's column 0 where the file gives
    // none.
    layout.DayLabel = [](TDateTime day) {
        const YMD ymd = DecodeDate(day);
        return std::to_string(ymd.month) + "/" + std::to_string(ymd.day);
    };
    TYearTables tables(layout);
    const TGrid& table = tables.Table(2023);
    EXPECT_EQ(table.ColCount(), kCols);
    // Three header texts for five columns: the rest are padded with empty cells.
    EXPECT_EQ(table.RowCells(0),
              (std::vector<std::string>{"Date", "Farenheit", "Celsius", "", ""}));
    EXPECT_EQ(table.Cell(0, 1), "1/1");
    EXPECT_EQ(table.Cell(0, 365), "12/31");
    // Starts past the header and the label column. Padded cells are "" in memory, unlike the " "
    // that an empty field gives when read from a file.
    for (int row = 1; row < table.RowCount(); ++row)
        for (int col = 1; col < kCols; ++col)
            ASSERT_EQ(table.Cell(col, row), "") << col << ", " << row;
    // Filling in header and labels is not a change, so the save below leaves the folder empty
    // instead of creating a file for a year that was merely looked at.
    EXPECT_FALSE(tables.IsChanged(2023));
    tables.Save();
    EXPECT_TRUE(testfiles::Tree(folder.Path()).empty());
}

TEST_F(YearTables, CutOffAndRaggedFileLoadsWhatItHoldsAndIsPadded) {
    TYearTableLayout layout = Layout();
    layout.Header = {"Date", "Farenheit", "Celsius"};
    // One fixed text for all days tells a row the tables filled in from a row that came from the
    // file.
    layout.DayLabel = [](TDateTime) { return std::string("label"); };
    // Three lines: a header of its own, a short row, and a row cut off inside a quoted field.
    WriteBytes(File(2024), "Day,,Hours\r\n\"January 1\",\"Jan 1\"\r\n\"January 2\",\"Jan 2\",\"6.");
    TYearTables tables(layout);
    const TGrid& table = tables.Table(2024);
    EXPECT_EQ(table.RowCount(), 367);
    EXPECT_EQ(table.ColCount(), kCols);
    // The file's header stays; only its blank cell takes the layout's text.
    EXPECT_EQ(table.RowCells(0), (std::vector<std::string>{"Day", "Farenheit", "Hours", "", ""}));
    EXPECT_EQ(table.Cell(1, 1), "Jan 1");
    EXPECT_EQ(table.Cell(0, 2), "January 2");
    // The quote is still open at the end of the file; what was read up to there is kept as the
    // cell.
    EXPECT_EQ(table.Cell(2, 2), "6.");
    // The file's lines end at row 2, so row 3 is the first to take the layout's label.
    EXPECT_EQ(table.Cell(0, 3), "label");
    EXPECT_FALSE(tables.IsChanged(2024));

    tables.SetCell(EncodeDate(2024, 12, 31), 4, "*");
    tables.Save();
    const TGrid stored = Stored(2024);
    EXPECT_EQ(stored.RowCount(), 367);
    EXPECT_EQ(stored.ColCount(), kCols);
    EXPECT_EQ(stored.Cell(2, 2), "6.");
    EXPECT_EQ(stored.Cell(4, 366), "*");
}

// A table is as long as its year: the header and a row for each day, and no row after the last.
// Files written before held 366 day rows in every year; what they hold past the year stays.
struct LengthCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int year;
    std::string file; // "" for no file
    int rows;
    std::string lastLabel; // column 0 of the table's last row
};

class YearTableLength : public YearTables, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(YearTableLength, TableIsAsLongAsItsYearAndKeepsRowsBeyondIt) {
    const LengthCase& c = GetParam();
    TYearTableLayout layout = Layout();
    layout.Header = {"Date"};
    layout.DayLabel = [](TDateTime day) {
        const YMD ymd = DecodeDate(day);
        return std::to_string(ymd.month) + "/" + std::to_string(ymd.day);
    };
    if (!c.file.empty())
        WriteBytes(File(c.year), c.file);
    TYearTables tables(layout);
    // The reference is used again after SetCell and Save, so the test relies on the loaded table
    // staying in place across both.
    const TGrid& table = tables.Table(c.year);
    EXPECT_EQ(table.RowCount(), c.rows);
    EXPECT_EQ(table.Cell(0, c.rows - 1), c.lastLabel);
    EXPECT_FALSE(tables.IsChanged(c.year));
    tables.Save();
    if (c.file.empty())
        EXPECT_FALSE(std::filesystem::exists(File(c.year)));
    else
        EXPECT_EQ(ReadBytes(File(c.year)), c.file) << "looking wrote the file";

    // A change elsewhere writes the table back as long as it was read, rows past the year as
    // they were.
    tables.SetCell(EncodeDate(c.year, 6, 1), 2, "5.5");
    tables.Save();
    const TGrid stored = Stored(c.year);
    EXPECT_EQ(stored.RowCount(), c.rows);
    // 1 June is row 152 or 153, so the last row was not touched by the change and must come back
    // as it was read.
    for (int col = 0; col < kCols; ++col) {
        const std::string& kept = stored.Cell(col, c.rows - 1);
        const std::string& read = table.Cell(col, c.rows - 1);
        // An empty cell can be "" in memory and " " once stored, so two blank cells count as
        // equal.
        EXPECT_TRUE(kept == read || (IsBlankCell(kept) && IsBlankCell(read))) << col;
    }
}

// The 367-row file of a common year as older versions wrote it: the header, the 365 days, then a
// spare row; `spare` is that row's line.
std::string OldCommonYearFile(const std::string& spare) {
    // Five columns, the same as kCols, so no column needs padding on load.
    std::string text = "Date,,,,\r\n";
    for (int day = 1; day <= 365; ++day)
        text += "\"day " + std::to_string(day) + "\",,,,\r\n";
    return text + spare + "\r\n";
}

// 2100 divides by 100 but not by 400, so it is a common year with 1 + 365 = 366 rows. In a common
// year row 366 belongs to no day: it exists only if the file brings it, and it gets no label,
// which is why the spare row with data is expected to keep a blank in column 0.
INSTANTIATE_TEST_SUITE_P(
    Years, YearTableLength,
    ::testing::Values(
        LengthCase{"CommonYearNew", 2026, "", 366, "12/31"},
        LengthCase{"LeapYearNew", 2024, "", 367, "12/31"},
        LengthCase{"CenturyCommonYearNew", 2100, "", 366, "12/31"},
        LengthCase{"OldFileSpareRowLabelOnly", 2026, OldCommonYearFile("\"1/1\",,,,"), 367, "1/1"},
        LengthCase{"OldFileSpareRowWithData", 2026, OldCommonYearFile(",,7.5,,"), 367, " "},
        LengthCase{"ShortFileOfACommonYear", 2026, "Date\r\n\"x\"\r\n", 366, "12/31"}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST_F(YearTables, WiderAndLongerFileKeepsAllItHolds) {
    std::string text;
    // 400 rows and 8 columns exceed the 367 rows and 5 columns of the layout; both must act as
    // minimums, not as limits.
    for (int row = 0; row < 400; ++row)
        text += "a,b,c,d,e,f,g," + std::to_string(row) + "\r\n";
    WriteBytes(File(2024), text);
    TYearTables tables(Layout());
    EXPECT_EQ(tables.Table(2024).RowCount(), 400);
    EXPECT_EQ(tables.Table(2024).ColCount(), 8);
    tables.SetCell(EncodeDate(2024, 1, 1), 0, "A");
    tables.Save();
    std::string expected = text;
    // Row 0 starts with "a" too, so the search includes the line end before it. Adding 2 skips the
    // line end and lands on column 0 of row 1, the cell of 1 January.
    expected[expected.find("\r\na") + 2] = 'A';
    EXPECT_EQ(ReadBytes(File(2024)), expected);
}

TEST_F(YearTables, UnreadableFileThrowsAndIsNeverOverwritten) {
    std::filesystem::create_directory(File(2024));
    TYearTables tables(Layout());
    EXPECT_THROW(tables.Table(2024), FileError);
    // A write has to load the year first. If that fails, there is neither a table nor a mark, so
    // the save below has nothing to write and does not throw.
    EXPECT_THROW(tables.SetCell(EncodeDate(2024, 5, 5), 2, "x"), FileError);
    EXPECT_FALSE(tables.IsLoaded(2024));
    tables.Save();
    EXPECT_TRUE(std::filesystem::is_directory(File(2024)));
}

TEST_F(YearTables, BadDatesAndColumns) {
    TYearTables tables(Layout());
    // Reading without a date gives an empty text, but writing throws, because the value would
    // otherwise vanish unnoticed.
    EXPECT_EQ(tables.Cell(std::nan(""), 1), "");
    EXPECT_THROW(tables.SetCell(std::nan(""), 1, "x"), std::invalid_argument);
    EXPECT_THROW(tables.Table(0), std::invalid_argument);
    EXPECT_THROW(tables.Table(10000), std::invalid_argument);
    const TDateTime day = EncodeDate(2024, 2, 2);
    EXPECT_EQ(tables.Cell(day, kCols), "");
    // Throws even though reading this column gives the same "": the range is checked before an
    // equal text can pass as no change.
    EXPECT_THROW(tables.SetCell(day, kCols, ""), std::out_of_range);
    EXPECT_THROW(tables.SetCell(day, -1, "x"), std::out_of_range);
    EXPECT_TRUE(tables.ChangedYears().empty());
}

TEST_F(YearTables, DropUnchangedReadsTheFilesAgainAndKeepsChanges) {
    TYearTables tables(Layout());
    // Loads 2023 as an empty table, so that there is an unchanged year in memory to drop.
    EXPECT_EQ(tables.Cell(EncodeDate(2023, 1, 1), 2), "");
    tables.SetCell(EncodeDate(2024, 1, 1), 2, "mine");
    WriteBytes(File(2023), "h\r\n\"January 1\",,theirs\r\n");
    WriteBytes(File(2024), "h\r\n\"January 1\",,theirs\r\n");
    tables.DropUnchanged();
    EXPECT_FALSE(tables.IsLoaded(2023));
    EXPECT_EQ(tables.Cell(EncodeDate(2023, 1, 1), 2), "theirs");
    // 2024 was changed and not saved, so its table stays in memory and wins over the text now in
    // its file.
    EXPECT_EQ(tables.Cell(EncodeDate(2024, 1, 1), 2), "mine");
}

} // namespace
} // namespace core
