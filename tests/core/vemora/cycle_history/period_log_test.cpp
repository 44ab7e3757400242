/*
 * Tests the period log, a text file with one ISO date per line, and two functions that edit it:
 * RecordLastPeriodChange for a changed setting and RecordPeriodMark for a changed mark on the
 * basal chart. A log is loaded first, changed in memory by Add and Remove, and written by Save
 * only if something changed. After a failed Load it is read-only, so a damaged file keeps its
 * bytes. The tests of the log compare the file's bytes, those of the two functions look at
 * Starts() in memory.
 */
#include "core/vemora/cycle_history/period_log.h"

#include "core/shared/file_io.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

TEST(PeriodLog, ReadsDatesInAnyOrderWithBlankLinesAndCrLf) {
    TempFolder folder;
    const std::string file = folder.File(kPeriodLogFileName);
    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow, and the 2026 would become part of it.
    WriteBytes(file, "\xEF\xBB\xBF"
                     "2026-03-31\r\n\r\n 2026-03-02 \n2026-03-31\n2026-04-30");
    TPeriodLog log(file);
    log.Load();
    EXPECT_EQ(log.Starts(),
              (std::vector<core::TDateTime>{EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 31),
                                            EncodeDate(2026, 4, 30)}));
    // The dates come out sorted and the repeated 31 March appears once, but tidying on load does
    // not count as a change.
    EXPECT_FALSE(log.Changed());
    log.Save(); // only looked at: the file stays as the user wrote it
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF"
                               "2026-03-31\r\n\r\n 2026-03-02 \n2026-03-31\n2026-04-30");
}

TEST(PeriodLog, WritesOneIsoDatePerLineInOrderOnlyWhenChanged) {
    TempFolder folder;
    const std::string file = folder.File(kPeriodLogFileName);
    TPeriodLog log(file);
    // A missing file is an empty log, not an error.
    log.Load();
    EXPECT_TRUE(log.Starts().empty());
    log.Save();
    EXPECT_FALSE(std::filesystem::exists(file));
    // The fraction is the time of day, so 0.75 is six in the evening.
    EXPECT_TRUE(log.Add(EncodeDate(2026, 5, 1) + 0.75)); // a time of day is dropped
    EXPECT_TRUE(log.Add(EncodeDate(2026, 4, 2)));
    // Add and Remove return whether the log changed: a date already there and a date that is
    // absent both give false.
    EXPECT_FALSE(log.Add(EncodeDate(2026, 4, 2)));
    log.Save();
    EXPECT_EQ(ReadBytes(file), "2026-04-02\n2026-05-01\n");
    EXPECT_TRUE(log.Remove(EncodeDate(2026, 4, 2)));
    EXPECT_FALSE(log.Remove(EncodeDate(2026, 4, 3)));
    log.Save();
    EXPECT_EQ(ReadBytes(file), "2026-05-01\n");
}

TEST(PeriodLog, ADamagedFileNamesTheLineAndIsNeverWrittenOver) {
    // A day the calendar lacks, a line that is no date, and a byte that is not valid UTF-8.
    for (const std::string& damaged :
         {std::string("2026-03-02\n2026-02-30\n"), std::string("2026-03-02\nmarch 5\n"),
          std::string("2026-03-02\n2026-03-0\xE9\n")}) {
        TempFolder folder;
        const std::string file = folder.File(kPeriodLogFileName);
        WriteBytes(file, damaged);
        TPeriodLog log(file);
        EXPECT_THROW(log.Load(), core::FileError);
        EXPECT_TRUE(log.ReadOnly());
        EXPECT_NE(log.ReadError().find(file), std::string::npos);
        // For the case with the bad byte only the file's name is expected in the message, not a
        // line.
        if (damaged.find('\xE9') == std::string::npos) {
            EXPECT_NE(log.ReadError().find("line 2"), std::string::npos) << log.ReadError();
        }
        // On a read-only log Add throws, while Save returns quietly and leaves the file as it was.
        EXPECT_THROW(log.Add(EncodeDate(2026, 4, 1)), std::logic_error);
        log.Save();
        EXPECT_EQ(ReadBytes(file), damaged);
    }
}

struct LastPeriodCase {
    const char* name;
    std::vector<core::TDateTime> before; // the log
    core::TDateTime from;
    core::TDateTime to;
    // Whether the old day was really stored as the setting. If not, as in "later after a first
    // start", it is not put in the log as a period.
    bool fromStored;
    // Whether the old day has a mark of its own. A marked day stays in the log even when the
    // setting moves to an earlier one.
    bool fromMarked;
    std::vector<core::TDateTime> after;
};

class LastPeriodChanges : public ::testing::TestWithParam<LastPeriodCase> {};

TEST_P(LastPeriodChanges, KeepEveryStartTheUserRecorded) {
    const LastPeriodCase& c = GetParam();
    TempFolder folder;
    TPeriodLog log(folder.File(kPeriodLogFileName));
    log.Load();
    for (const core::TDateTime start : c.before)
        log.Add(start);
    // The last argument is today; a new day after it is not recorded.
    RecordLastPeriodChange(log, c.from, c.to, c.fromStored, c.fromMarked, EncodeDate(2026, 4, 30));
    EXPECT_EQ(log.Starts(), c.after);
}

const core::TDateTime kMar2 = EncodeDate(2026, 3, 2);
const core::TDateTime kMar31 = EncodeDate(2026, 3, 31);
const core::TDateTime kMar29 = EncodeDate(2026, 3, 29);

// A later day is a new period, so the old one is kept beside it. An earlier day corrects the old
// one: going from 31 to 29 March takes out the 31st and leaves the 2nd and the 29th. Coming back
// from 3 May removes nothing, since that day was not in the log.
INSTANTIATE_TEST_SUITE_P(
    Changes, LastPeriodChanges,
    ::testing::Values(
        LastPeriodCase{"later keeps the earlier", {}, kMar2, kMar31, true, false, {kMar2, kMar31}},
        LastPeriodCase{"later after a first start", {}, kMar2, kMar31, false, false, {kMar31}},
        LastPeriodCase{
            "earlier corrects", {kMar2, kMar31}, kMar31, kMar29, true, false, {kMar2, kMar29}},
        LastPeriodCase{"earlier keeps a marked period",
                       {kMar2, kMar31},
                       kMar31,
                       kMar29,
                       true,
                       true,
                       {kMar2, kMar29, kMar31}},
        LastPeriodCase{"the same day", {kMar2}, kMar2, kMar2, true, false, {kMar2}},
        // Today is 30 April: a day after it is no period that happened.
        LastPeriodCase{
            "a day to come", {kMar2}, kMar2, EncodeDate(2026, 5, 3), true, false, {kMar2}},
        LastPeriodCase{"back from a day to come",
                       {kMar2},
                       EncodeDate(2026, 5, 3),
                       kMar31,
                       true,
                       false,
                       {kMar2, kMar31}}),
    testfiles::CaseName());

} // namespace
} // namespace vemora

namespace vemora {
namespace {

// Marks on the basal chart, by day of March 2026, as they stand after each click.
struct MarkCase {
    const char* name;
    std::vector<int> marksBefore; // P days before the click
    // Given apart from the marks, because the log can hold starts that have no mark on the chart.
    std::vector<int> logBefore;   // starts in the log before
    int clicked;                  // the day whose mark changed
    bool markedNow;
    std::vector<int> logAfter;
};

class PeriodMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PeriodMarks, AMarkAfterTenDaysWithoutOneIsAStart) {
    const MarkCase& c = GetParam();
    // Day 1 is 1 March, so the numbers in the cases are days of the month.
    const auto march = [](int day) { return core::IncDay(EncodeDate(2026, 3, 1), day - 1); };
    std::set<core::TDateTime> marks;
    for (const int day : c.marksBefore)
        marks.insert(march(day));
    // The marks are brought up to date before the call, because RecordPeriodMark judges them as
    // they stand after the click.
    if (c.markedNow)
        marks.insert(march(c.clicked));
    else
        marks.erase(march(c.clicked));
    TempFolder folder;
    TPeriodLog log(folder.File(kPeriodLogFileName));
    log.Load();
    for (const int day : c.logBefore)
        log.Add(march(day));
    // The function asks about marks through this callback, so a plain set can take the place of
    // the chart.
    RecordPeriodMark(log, march(c.clicked),
                     [&](core::TDateTime day) { return marks.count(day) != 0; });
    std::vector<core::TDateTime> expected;
    for (const int day : c.logAfter)
        expected.push_back(march(day));
    EXPECT_EQ(log.Starts(), expected);
}

// With a mark on the 5th, the 16th has ten clear days before it and is a start; the 15th has nine
// and is not. Marking the 4th makes it the start and takes out the 5th, now the second day.
// Unmarking the 5th leaves the 6th with no mark in the ten days before it, so the start moves
// there.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PeriodMarks,
    ::testing::Values(MarkCase{"first mark", {}, {}, 5, true, {5}},
                      MarkCase{"second day of a period", {5}, {5}, 6, true, {5}},
                      MarkCase{"eleven days later", {5}, {5}, 16, true, {5, 16}},
                      MarkCase{"ten days later", {5}, {5}, 15, true, {5}},
                      // Marked backwards: the earlier day starts the period, not the later.
                      MarkCase{"a day before the start", {5}, {5}, 4, true, {4}},
                      // Clicked on from P to W: no start any more; the next day starts then.
                      MarkCase{"mark taken off", {5, 6, 7}, {5}, 5, false, {6}},
                      MarkCase{"only mark taken off", {5}, {5}, 5, false, {}},
                      // A start set another way (Last Period, an import) without marks stays.
                      MarkCase{"other starts stay", {}, {20}, 5, true, {5, 20}}),
    testfiles::CaseName());

} // namespace
} // namespace vemora
