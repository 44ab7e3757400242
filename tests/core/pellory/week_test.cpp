/*
 * Checks how the days shown get their dates and names, how a day's note moves from date to date,
 * and how line ends are converted between a note on disk and the text on screen. TWeek works out a
 * day from a start date and a tag, and the heading and file stem are made from that day.
 * ShowNoteDate takes the new date together with the text shown for the old one, saves that text
 * where needed, and returns the new day's text. TextFileContent and AreaTextOf are the two
 * directions of the line-end conversion.
 */
#include "core/pellory/text_lines.h"
#include "core/pellory/week.h"
#include "core/shared/file_io.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pellory {
namespace {

namespace fs = std::filesystem;

class WeekFolder : public ::testing::Test {
protected:
    void SetUp() override { dir = std::make_unique<TDir>(root.string()); }

    static std::string Read(const std::string& path) { return testfiles::ReadBytes(path); }

    // Comes before root, which takes its path from it.
    testfiles::TempFolder folder{"pellory-week"};
    fs::path root = folder.Path();
    std::unique_ptr<TDir> dir;
};

TEST(WeekNames, StemHeadingAndWeekendAcrossTheYearEnd) {
    const core::Locale& en = core::Locale::English();
    const core::TDateTime sunday = core::EncodeDate(2024, 12, 29);
    const char* headings[] = {"Sunday Dec 29",    "Monday Dec 30",   "Tuesday Dec 31",
                              "Wednesday Jan 01", "Thursday Jan 02", "Friday Jan 03",
                              "Saturday Jan 04"};
    const char* stems[] = {"Dec-29-2024", "Dec-30-2024", "Dec-31-2024", "Jan-01-2025",
                           "Jan-02-2025", "Jan-03-2025", "Jan-04-2025"};
    TWeek week;
    for (int tag = 1; tag <= kDaysShown; ++tag) {
        // Tag 1 is the start date itself and tag 7 is six days later, so tag 4 is the first day of
        // 2025. The added 0.8 is a time in the evening, which must not push the result to the next
        // day.
        const core::TDateTime date = week.DateOfTag(sunday + 0.8, tag);
        EXPECT_EQ(DayHeading(date, en), headings[tag - 1]);
        EXPECT_EQ(DayStem(date, en), stems[tag - 1]);
        EXPECT_EQ(IsWeekendDay(date), tag == 1 || tag == 7) << tag;
    }
    EXPECT_EQ(DayStem(45356, en), "Mar-05-2024");
    EXPECT_EQ(DayHeading(45356, en), "Tuesday Mar 05");
}

TEST(WeekNames, PickedDateAtAnyTimeOfDayBecomesTheFirstDay) {
    TWeek week;
    const core::TDateTime today = core::EncodeDate(2024, 3, 5) + 0.9; // 21:36
    // Only whole days count: from the 5th to the 15th is 10, although the times of day make the
    // plain difference 9.2.
    week.SetWeekStart(core::EncodeDate(2024, 3, 15) + 0.1, today);
    EXPECT_EQ(week.DayOffset, 10);
    EXPECT_EQ(week.FirstDay(today), core::EncodeDate(2024, 3, 15));
    // Backwards the plain difference is -4.91, which would be cut to -4 if the times were not
    // dropped first.
    week.SetWeekStart(core::EncodeDate(2024, 2, 29) + 0.99, today);
    EXPECT_EQ(week.DayOffset, -5);
}

TEST_F(WeekFolder, NoteFollowsItsDateAndKeepsTypedText) {
    const core::Locale& en = core::Locale::English();
    TDayNote note(*dir, en, 3);
    // The text and the flag describe the note shown until now; the flag tells whether it was typed
    // into.
    EXPECT_EQ(note.ShowNoteDate(45356, "", false), "");
    EXPECT_EQ(note.NoteFile, dir->DBDir + "Mar-05-2024.txt");
    EXPECT_EQ(note.DayFolder, dir->UserDataDir + "Mar-05-2024");
    EXPECT_FALSE(note.NoteLoaded);

    // Typed into a note that never loaded a file: written before the date changes.
    EXPECT_EQ(note.ShowNoteDate(45357, "buy milk\nand bread", true), "");
    EXPECT_EQ(Read(dir->DBDir + "Mar-05-2024.txt"), "buy milk\r\nand bread\r\n");
    // An untouched note of a day without a file leaves no file behind.
    note.ShowNoteDate(45358, "", false);
    EXPECT_FALSE(core::FileExists(dir->DBDir + "Mar-06-2024.txt"));

    EXPECT_EQ(note.ShowNoteDate(45356, "", false), "buy milk\nand bread");
    EXPECT_TRUE(note.NoteLoaded);
    // Once a file has been loaded, every move writes the text shown (an emptied note too).
    note.ShowNoteDate(45357, "", false);
    // The emptied note leaves an empty file, so the old text does not come back on the next visit.
    EXPECT_EQ(Read(dir->DBDir + "Mar-05-2024.txt"), "");
    // A day without a file whose note stays empty still gets none.
    note.ShowNoteDate(45358, "", false);
    EXPECT_FALSE(core::FileExists(dir->DBDir + "Mar-06-2024.txt"));
}

TEST_F(WeekFolder, DayFolderIsMadeOneLevelOnDemand) {
    TDayNote note(*dir, core::Locale::English(), 1);
    // Showing a date sets the folder's name but does not create it.
    note.ShowNoteDate(45356, "", false);
    EXPECT_FALSE(note.FolderExists());
    note.MakeDayFolder();
    EXPECT_TRUE(note.FolderExists());
    EXPECT_TRUE(fs::is_directory(dir->UserDataDir + "Mar-05-2024"));
}

TEST_F(WeekFolder, AFailedSaveKeepsTheNoteOnItsDate) {
    TDayNote note(*dir, core::Locale::English(), 1);
    note.ShowNoteDate(45356, "", false);
    // Without its folder the note file cannot be written.
    fs::remove_all(dir->DBDir);
    EXPECT_THROW(note.ShowNoteDate(45357, "text", true), core::FileError);
    // The save comes before the change of date, so the unsaved text still belongs to day 45356.
    EXPECT_EQ(note.NoteDate, 45356);
}

TEST(TextLines, LineEndsAreReadInEveryFormAndWrittenAsCrLf) {
    struct Case {
        const char* file;
        const char* area;
    };
    // The last line break ends a line and does not start another, so "a\r\nb\r\n" is two lines and
    // a lone "\r\n" reads as empty text.
    for (const Case& c :
         {Case{"", ""}, Case{"a\r\nb\r\n", "a\nb"}, Case{"a\nb", "a\nb"}, Case{"a\rb\r", "a\nb"},
          Case{"\r\n", ""}, Case{"a\r\n\r\nb\r\n", "a\n\nb"}}) {
        EXPECT_EQ(AreaTextOf(c.file), c.area) << c.file;
    }
    EXPECT_EQ(TextFileContent("a\n\nb"), "a\r\n\r\nb\r\n");
    // Empty text gets no closing line break, unlike any other text here.
    EXPECT_EQ(TextFileContent(""), "");
    EXPECT_EQ(TrimText(" \t\r\n x y \r\n"), "x y");
}

// Empty lines at the end of a note are lines of their own: saving and loading again, however
// often, keeps every one of them.
TEST(TextLines, TrailingEmptyLinesSurviveEverySaveAndLoad) {
    for (const std::string area : {"abc\n", "abc\n\n", "\n", "a\n\nb\n\n\n"}) {
        std::string text = area;
        // Three rounds, because a line lost or gained in each would add up.
        for (int round = 0; round < 3; ++round)
            text = AreaTextOf(TextFileContent(text));
        EXPECT_EQ(text, area);
    }
    // The text is "abc" and an empty line, and each gets its own line break; reading drops just
    // the last one, which gives "abc\n" again.
    EXPECT_EQ(TextFileContent("abc\n"), "abc\r\n\r\n");
}

} // namespace
} // namespace pellory
