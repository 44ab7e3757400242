/*
 * Follows blood pressure readings from typed cells through a table to a yearly text file and a
 * chart. The log keeps the newest reading on the first row below the headers. The chart takes just
 * values inside its ranges and counts what it drops, whereas the list of readings keeps whatever
 * counts as a pressure. Checking a typed cell and reading its value are separate functions, tried
 * together on the same texts. Saving depends on a change since the last load, so untouched tables
 * leave the disk alone.
 */
#include "core/shared/file_io.h"
#include "core/vemora/trackers/pressure/pressure.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

using core::EncodeDate;

TEST(PressureFile, NamedByTheStartYear) {
    EXPECT_EQ(PressureFileName("/p/Data/Heart/", 2024), "/p/Data/Heart/Y2024-pressure.txt");
}

TEST(PressureLog, ANewTableHasHeadersAnd364EmptyRows) {
    TPressureLog log;
    EXPECT_EQ(log.Table().RowCount(), 365);
    EXPECT_EQ(log.Table().ColCount(), 5);
    EXPECT_EQ(log.Table().RowCells(0),
              (std::vector<std::string>{"Date", "Time Taken", "Systolic", "Diastolic", "Pulse"}));
}

TEST(PressureLog, AddPutsTheNewestOnTopAndDeleteKeepsTheRowCount) {
    TPressureLog log;
    log.AddReading(EncodeDate(2024, 5, 7), EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
    log.SetCell(kBpSystolic, 1, "120");
    log.AddReading(EncodeDate(2024, 5, 7), EncodeDate(2024, 5, 7) + core::EncodeTime(21, 30, 0));
    // Each reading is pushed in as a new row instead of filling an empty one, so 365 rows become
    // 367. The systolic 120 moves down to row 2 with the reading it belongs to.
    EXPECT_EQ(log.Table().RowCount(), 367);
    EXPECT_EQ(log.Table().RowCells(1),
              (std::vector<std::string>{"May 7, 2024", "9:30 PM", "", "", ""}));
    EXPECT_EQ(log.Table().Cell(kBpTime, 2), "8:05 AM");
    EXPECT_EQ(log.Table().Cell(kBpSystolic, 2), "120");

    // The rows below move up and an empty row takes the place of the lost one, so the count stays
    // at 367 and row 2 is now blank. A row number past the end is ignored.
    log.DeleteReading(1);
    EXPECT_EQ(log.Table().RowCount(), 367);
    EXPECT_EQ(log.Table().Cell(kBpTime, 1), "8:05 AM");
    EXPECT_EQ(log.Table().Cell(kBpDate, 2), "");
    log.DeleteReading(0); // the headers stay
    log.DeleteReading(999);
    EXPECT_EQ(log.Table().Cell(kBpDate, 0), "Date");
}

// Each value outside its line's range of the chart, or no number, leaves only its own point out
// and is counted; a reading without a systolic value has no point at all.
TEST(PressureLog, GraphLeavesOutWhatItCannotDrawAndCountsIt) {
    TPressureLog log;
    const char* rows[][3] = {{"240", "80", "70"},   // row 1: systolic above the chart
                             {"120", "85", "72"},   // row 2: all drawn
                             {" ", "80", "70"},     // row 3: no systolic, no point
                             {"118,5", "9", "231"}, // row 4: the other separator, too low, too high
                             {"50", "140", "50"},   // row 5: the edges count
                             {"abc", "10", "230"},  // row 6: systolic text, the rest drawn
                             {"120.0", "1e2", "-70"}};
    // Row 0 holds the headers, so the first reading goes on row 1. Adding c to the systolic column
    // works because diastolic and pulse follow it directly.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c)
            log.SetCell(kBpSystolic + c, r + 1, rows[r][c]);
    const TPressureGraph graph = log.Graph();
    using P = TPressurePoint;
    // A point pairs the table row with the value as a whole number: "118,5" on row 4 becomes 119.
    // Row 1 has no systolic point, but its 80 and 70 are still drawn.
    EXPECT_EQ(graph.Systolic, (std::vector<P>{{2, 120}, {4, 119}, {5, 50}, {7, 120}}));
    EXPECT_EQ(graph.Diastolic, (std::vector<P>{{1, 80}, {2, 85}, {5, 140}, {6, 10}}));
    EXPECT_EQ(graph.Pulse, (std::vector<P>{{1, 70}, {2, 72}, {5, 50}, {6, 230}}));
    // The 80 and 70 of row 3 are in neither count: with its systolic cell blank, the reading is
    // passed over as a whole. "abc" on row 6 does count as no number, and the other two values of
    // that row are drawn.
    EXPECT_EQ(graph.OutOfRange, 4); // 240, 9, 231, -70
    EXPECT_EQ(graph.NoNumber, 2);   // abc, 1e2
    EXPECT_EQ(NotDrawnNote(graph),
              "Not drawn: 4 values outside the chart's range and 2 values that are no number.");
}

TEST(PressureLog, TheNoteSaysWhatWasLeftOut) {
    const struct {
        int outOfRange, noNumber;
        const char* note;
    } cases[] = {{0, 0, ""},
                 {1, 0, "Not drawn: 1 value outside the chart's range."},
                 {0, 1, "Not drawn: 1 value that is no number."},
                 {2, 1,
                  "Not drawn: 2 values outside the chart's range and 1 value that is no "
                  "number."}};
    // The wording follows both counts: a zero count drops its part, one uses the singular, and
    // with nothing left out the note is empty.
    for (const auto& c : cases) {
        TPressureGraph graph;
        graph.OutOfRange = c.outOfRange;
        graph.NoNumber = c.noNumber;
        EXPECT_EQ(NotDrawnNote(graph), c.note);
    }
}

// Every reading is a reading, whatever the chart can draw: only what is no pressure is missing.
TEST(PressureLog, ReadingsKeepValuesTheChartLeavesOut) {
    TPressureLog log;
    const char* rows[][3] = {{"240", "130", ""}, {"", "80", "70"}, {"121,4", "x", "66"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            log.SetCell(kBpSystolic + c, r + 1, rows[r][c]);
    const std::vector<TPressureRow> readings = log.Readings();
    // The second row has no systolic value and is left out, yet the remaining readings keep their
    // table rows 1 and 3. In the last row "121,4" becomes 121 and "x" leaves just the diastolic
    // value unset.
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].Row, 1);
    EXPECT_EQ(readings[0].Systolic, 240);
    EXPECT_EQ(readings[0].Diastolic, 130);
    EXPECT_FALSE(readings[0].Pulse);
    EXPECT_EQ(readings[1].Row, 3);
    EXPECT_EQ(readings[1].Systolic, 121);
    EXPECT_FALSE(readings[1].Diastolic);
    EXPECT_EQ(readings[1].Pulse, 66);
}

// Values are rounded to whole numbers, 80,4 to 80 and 72.5 to 73, and 400 itself is still accepted
// while 0 is not. A blank cell gives no value but is no problem either, so a cell can be emptied.
// "1,200" is refused with both readings spelled out, since the comma might separate thousands.
TEST(PressureCell, TypedValuesTakeEitherSeparatorOrAreRefused) {
    const struct {
        int col;
        const char* text;
        std::optional<int> value; // for a pressure column
        const char* problem;
    } cases[] = {
        {kBpSystolic, "240", 240, ""},
        {kBpDiastolic, " 80,4 ", 80, ""},
        {kBpPulse, "72.5", 73, ""},
        {kBpSystolic, "400", 400, ""},
        {kBpSystolic, "  ", std::nullopt, ""},
        {kBpSystolic, "401", std::nullopt,
         "A blood pressure or a pulse lies above 0 and at most 400: \"401\" is not taken."},
        {kBpDiastolic, "0", std::nullopt,
         "A blood pressure or a pulse lies above 0 and at most 400: \"0\" is not taken."},
        {kBpPulse, "7O", std::nullopt, "\"7O\" is not a number."},
        {kBpSystolic, "1,200", std::nullopt, "\"1,200\" could be 1200 or 1.2. Type 1200 or 1.2."},
        {kBpDate, "May 7, 2024", std::nullopt, ""},
        {kBpTime, "abc", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PressureCellProblem(c.col, c.text, core::Locale::English()), c.problem);
        // Date and time cells take any text without complaint, so there is no number to compare
        // for them.
        if (c.col != kBpDate && c.col != kBpTime) {
            EXPECT_EQ(ReadPressureValue(c.text, core::Locale::English()), c.value);
        }
    }
}

TEST(PressureLog, FileRoundTripAndUnchangedTablesAreNotWritten) {
    testfiles::TempFolder folder("pressure");
    const std::string file = PressureFileName(folder.Slash(), 2024);
    TPressureLog log;
    log.Load(file);
    log.Save(file); // nothing typed: no file
    EXPECT_FALSE(core::FileExists(file));
    // Half a day after midnight is noon, stored as "12:00 PM".
    log.AddReading(EncodeDate(2024, 5, 7), EncodeDate(2024, 5, 7) + 0.5);
    log.SetCell(kBpPulse, 1, "66");
    log.Save(file);
    const std::string bytes = testfiles::ReadBytes(file);
    // The first 80 bytes cover the headers, the reading and the start of the first empty row; the
    // many empty rows after it are not spelled out.
    EXPECT_EQ(bytes.substr(0, 80), std::string("Date,\"Time Taken\",Systolic,Diastolic,Pulse\r\n"
                                               "\"May 7, 2024\",\"12:00 PM\",,,66\r\n,,,,\r\n")
                                       .substr(0, 80));

    TPressureLog again;
    again.Load(file);
    EXPECT_EQ(again.Table().RowCount(), 366);
    EXPECT_EQ(again.Table().Cell(kBpPulse, 1), "66");
    // Marker text replaces the file after it was read, so a needless write by Save would show.
    testfiles::WriteBytes(file, "x");
    again.Save(file); // unchanged since it was read: the file is left as it is now
    EXPECT_EQ(testfiles::ReadBytes(file), "x");
}

TEST(PressureLog, ADamagedFileLoadsWhatItCan) {
    testfiles::TempFolder folder("pressure");
    const std::string file = folder.File("Y2024-pressure.txt");
    testfiles::WriteBytes(file, "Date\r\n\"May 7, 2024\",8:00 AM,130\r\nbroken \"line\r\n");
    TPressureLog log;
    log.Load(file);
    // The file's header row has just "Date", but the table still shows all its own headings,
    // "Pulse" included.
    EXPECT_EQ(log.Table().Cell(kBpDate, 0), "Date");
    EXPECT_EQ(log.Table().Cell(kBpPulse, 0), "Pulse");
    EXPECT_EQ(log.Table().Cell(kBpSystolic, 1), "AM"); // an unquoted blank splits the time
    // The row with an unclosed quote must not stop the load, and at least the headers and two rows
    // remain.
    EXPECT_GE(log.Table().RowCount(), 3);
    // A folder cannot be read as a file. The error must leave the table from the earlier load as
    // it was, which the next check confirms.
    EXPECT_THROW(log.Load(folder.Slash()), core::FileError);
    EXPECT_EQ(log.Table().Cell(kBpSystolic, 1), "AM");
}

} // namespace
} // namespace vemora
