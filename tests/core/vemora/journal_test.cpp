/*
 * Tests how day notes are named, written and read back as text files. The plain functions are
 * checked for line ends, missing files and encodings; TSavedNote is checked for when a save may
 * touch the disk, which depends on what its earlier Load found. Tests that need files work in a
 * temporary folder created before and removed after each one.
 */
#include "core/shared/file_io.h"
#include "core/vemora/journal.h"

#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vemora {
namespace {

TEST(Journal, DateKeysHaveNoPadding) {
    EXPECT_EQ(DateKey(core::EncodeDate(2008, 3, 5)), "Y2008M3D5");
    // Adding half a day leaves the key on the same date.
    EXPECT_EQ(DateKey(core::EncodeDate(2010, 12, 25) + 0.5), "Y2010M12D25");
    EXPECT_EQ(NoteFileName("/p/Data/Notes/", "Y2008M3D5"), "/p/Data/Notes/Y2008M3D5.txt");
}

class JournalFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so differently named tests don't share files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("journal_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(JournalFiles, SavedNoteHasCrLfLinesAndLoadsBack) {
    const std::string file = File("Y2008M3D5.txt");
    SaveNote(file, {"first line", "", "third <b>&"});
    std::string content;
    ASSERT_TRUE(core::ReadWholeFile(file, content));
    // The last line gets its CR LF too, the blank line stays and markup is not escaped. Loading
    // must not turn that final line end into a fourth, empty line.
    EXPECT_EQ(content, "first line\r\n\r\nthird <b>&\r\n");
    EXPECT_EQ(LoadNote(file), (std::vector<std::string>{"first line", "", "third <b>&"}));
}

TEST_F(JournalFiles, MissingNoteIsEmptyAndForeignLineEndsAreRead) {
    EXPECT_TRUE(LoadNote(File("none.txt")).empty());
    // Binary mode keeps the bytes exact where text mode would turn LF into CR LF. A lone LF and a
    // lone CR each end a line, and the unended "c" still counts.
    std::ofstream(File("lf.txt"), std::ios::binary) << "a\nb\rc";
    EXPECT_EQ(LoadNote(File("lf.txt")), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(JournalFiles, UnwritableFolderRaisesFileError) {
    // The subfolder doesn't exist, and SaveNote reports that instead of creating it.
    EXPECT_THROW(SaveNote(File("missing/Y2008M3D5.txt"), {"x"}), core::FileError);
}

// Notes from an older Windows installation read as written; an unchanged note is not written
// again (a writer that fails at once proves it), a changed one keeps its encoding while every
// character fits.
TEST_F(JournalFiles, NotesKeepTheEncodingTheyWereReadIn) {
    // The lines and the edited text are UTF-8 whatever the file holds; bytes and written are the
    // raw file before and after the edit.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        core::TTextEncoding encoding;
        std::vector<std::string> edited;
        std::string written;
    };
    // E9 followed by CR is not valid UTF-8, so the first two files are read as Windows-1252 and E9
    // becomes C3 A9. The euro sign exists in that code page as 80, so the first file keeps its
    // encoding; the Japanese characters don't, so the second is written as UTF-8 without a mark. A
    // byte-order mark is left out of the lines but written back.
    const Case cases[] = {
        {"CP1252",
         "Caf\xE9\r\nM\xFCller",
         {"Caf\xC3\xA9", "M\xC3\xBCller"},
         core::TTextEncoding::Windows1252,
         {"Caf\xC3\xA9 \xE2\x82\xAC"},
         "Caf\xE9 \x80\r\n"},
        {"CP1252 to UTF-8",
         "Caf\xE9\r\n",
         {"Caf\xC3\xA9"},
         core::TTextEncoding::Windows1252,
         {"\xE6\x97\xA5\xE6\x9C\xAC"},
         "\xE6\x97\xA5\xE6\x9C\xAC\r\n"},
        {"byte-order mark",
         "\xEF\xBB\xBFx\r\n",
         {"x"},
         core::TTextEncoding::Utf8WithBom,
         {"y"},
         "\xEF\xBB\xBFy\r\n"},
        {"UTF-8", "\xC3\xA9\r\n", {"\xC3\xA9"}, core::TTextEncoding::Utf8, {"e"}, "e\r\n"},
    };
    const std::string file = File("Y2008M3D5.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::WriteBytes(file, c.bytes);
        const TNoteText read = ReadNote(file);
        EXPECT_TRUE(read.Exists);
        EXPECT_EQ(read.Lines, c.lines);
        EXPECT_EQ(read.Encoding, c.encoding);
        EXPECT_EQ(LoadNote(file), c.lines);

        TSavedNote saved;
        ASSERT_EQ(saved.Load(file), c.lines);
        core::testing::FailWritesAfter(0);
        EXPECT_NO_THROW(saved.Save(file, c.lines));
        // Writing has to work again before the edited text is saved.
        core::testing::FailWritesAfter(-1);
        // The first case has no line end after its last line, so even a rewrite of the same lines
        // would show here.
        EXPECT_EQ(testfiles::ReadBytes(file), c.bytes);
        saved.Save(file, c.edited);
        EXPECT_EQ(testfiles::ReadBytes(file), c.written);
    }
    // LoadNote returns no lines for a missing file, so Exists is what tells it from an empty note.
    EXPECT_FALSE(ReadNote(File("none.txt")).Exists);
}

// Looking at a day without a note writes nothing; typing into it writes its file.
TEST_F(JournalFiles, ADayWithoutANoteGetsAFileOnlyWhenSomethingIsTyped) {
    const std::string file = File("Y2008M3D7.txt");
    TSavedNote saved;
    EXPECT_TRUE(saved.Load(file).empty());
    // Equal to what Load returned, so no empty file appears.
    saved.Save(file, {});
    EXPECT_FALSE(std::filesystem::exists(file));
    saved.Save(file, {"typed"});
    EXPECT_EQ(testfiles::ReadBytes(file), "typed\r\n");
}

// A note too large to read is never replaced: the note shown before goes nowhere, typed text
// is refused with a message.
TEST_F(JournalFiles, ANoteThatCannotBeReadIsNeverReplaced) {
    const std::string big = File("Y2008M3D5.txt");
    // One byte over the limit.
    const std::string huge(core::kNoteFileLimit + 1, 'x');
    testfiles::WriteBytes(big, huge);
    TSavedNote saved;
    EXPECT_THROW(saved.Load(big), core::FileError);
    // Empty text after a failed load holds nothing to lose, so it passes silently and the file
    // stays.
    EXPECT_NO_THROW(saved.Save(big, {}));
    EXPECT_THROW(saved.Save(big, {"typed"}), core::FileError);
    EXPECT_EQ(testfiles::ReadBytes(big).size(), huge.size());
    // The refusal holds for the unreadable file only: the same object can still save another day's
    // note.
    saved.Save(File("Y2008M3D6.txt"), {"next day"});
    EXPECT_EQ(testfiles::ReadBytes(File("Y2008M3D6.txt")), "next day\r\n");
}

} // namespace
} // namespace vemora
