#include "core/pellory/text_lines.h"

#include "core/shared/file_io.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace pellory {
namespace {

using core::TTextEncoding;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

class TextFiles : public ::testing::Test {
protected:
    void TearDown() override { core::testing::FailWritesAfter(-1); }
    testfiles::TempFolder folder_{"pellory-text"};
    std::string note_ = folder_.File("Mon Mar 4 2024.txt");
};

// Day notes from an older Windows installation read as the user wrote them.
TEST_F(TextFiles, LoadsEachEncodingAsUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string area;
        TTextEncoding encoding;
    };
    const Case cases[] = {
        {"CP1252", "Caf\xE9\r\nM\xFCller \x80 5\r\n", "Caf\xC3\xA9\nM\xC3\xBCller \xE2\x82\xAC 5",
         TTextEncoding::Windows1252},
        {"UTF-8", "Caf\xC3\xA9\r\n", "Caf\xC3\xA9", TTextEncoding::Utf8},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFJ\xC3\xA4ger\r\n", "J\xC3\xA4ger",
         TTextEncoding::Utf8WithBom},
        {"empty", "", "", TTextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(note_, c.bytes);
        std::string area = "old";
        TTextEncoding encoding = TTextEncoding::Windows1252;
        ASSERT_TRUE(LoadTextFile(note_, area, encoding));
        EXPECT_EQ(area, c.area);
        EXPECT_EQ(encoding, c.encoding);
    }
    std::string area = "old";
    TTextEncoding encoding = TTextEncoding::Windows1252;
    EXPECT_FALSE(LoadTextFile(folder_.File("missing.txt"), area, encoding));
    EXPECT_EQ(area, "");
    EXPECT_EQ(encoding, TTextEncoding::Utf8);
}

// An unchanged note is not written at all (a writer that fails at once proves it); a changed
// one keeps its file's encoding while every character fits, else becomes UTF-8.
TEST_F(TextFiles, SavedTextWritesChangesInTheEncodingItWasReadIn) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string edited;
        std::string written;
    };
    const Case cases[] = {
        {"CP1252 with euro", "Caf\xE9\r\n", "Caf\xC3\xA9 5 \xE2\x82\xAC", "Caf\xE9 5 \x80\r\n"},
        {"CP1252 to UTF-8", "Caf\xE9\r\n", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
         "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\r\n"},
        {"byte-order mark kept",
         "\xEF\xBB\xBF"
         "a\r\n",
         "a\nb",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n"},
        {"UTF-8", "a\r\n", "a \xC3\xA9", "a \xC3\xA9\r\n"},
        // A changed file keeps its own line break (the first one it has) and its no-break spaces.
        {"LF ends", "Caf\xE9\nb\n", "Caf\xC3\xA9\nb\nc", "Caf\xE9\nb\nc\n"},
        {"CR ends",
         "a\xC2\xA0"
         "b\rc\r",
         "a\xC2\xA0"
         "b\nc\nd",
         "a\xC2\xA0"
         "b\rc\rd\r"},
        {"mixed ends", "a\nb\r\nc\rd", "a\nb\nc\nd\ne", "a\nb\nc\nd\ne\n"},
        {"no-break space in CP1252",
         "a\xA0"
         "b",
         "a\xC2\xA0"
         "b\nc",
         "a\xA0"
         "b\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(note_, c.bytes);
        TSavedText saved;
        std::string area;
        ASSERT_TRUE(saved.Load(note_, area));
        core::testing::FailWritesAfter(0);
        EXPECT_NO_THROW(saved.Save(note_, area));
        EXPECT_EQ(ReadBytes(note_), c.bytes);
        core::testing::FailWritesAfter(-1);
        saved.Save(note_, c.edited);
        EXPECT_EQ(ReadBytes(note_), c.written);
        std::string again;
        LoadTextFile(note_, again);
        EXPECT_EQ(again, c.edited);
    }
}

// The project and topic lists: lines in UTF-8, written back in the encoding they were read in.
TEST_F(TextFiles, ListFilesReadAndWriteInTheirEncoding) {
    const std::string list = folder_.File("departments.txt");
    WriteBytes(list, "@Home\r\nCaf\xE9\r\n\r\nM\xFCller");
    std::vector<std::string> lines = {"unchanged"};
    TTextEncoding encoding = TTextEncoding::Utf8;
    ASSERT_TRUE(LoadLinesFile(list, lines, encoding));
    EXPECT_EQ(lines, (std::vector<std::string>{"@Home", "Caf\xC3\xA9", "", "M\xC3\xBCller"}));
    EXPECT_EQ(encoding, TTextEncoding::Windows1252);
    lines.push_back("5 \xE2\x82\xAC");
    SaveLinesFile(list, lines, encoding);
    EXPECT_EQ(ReadBytes(list), "@Home\r\nCaf\xE9\r\n\r\nM\xFCller\r\n5 \x80\r\n");
    lines.push_back("\xE6\x97\xA5");
    SaveLinesFile(list, lines, encoding);
    EXPECT_EQ(ReadBytes(list),
              "@Home\r\nCaf\xC3\xA9\r\n\r\nM\xC3\xBCller\r\n5 \xE2\x82\xAC\r\n\xE6\x97\xA5\r\n");

    lines = {"unchanged"};
    EXPECT_FALSE(LoadLinesFile(folder_.File("missing.txt"), lines, encoding));
    EXPECT_EQ(lines, std::vector<std::string>{"unchanged"});
    EXPECT_EQ(encoding, TTextEncoding::Utf8);
}

// A list file is written only once its lines change, then with its own line break and its
// bytes as they were; a missing one is not made for the list shown in its place.
TEST_F(TextFiles, SavedListsAreWrittenOnlyWhenChanged) {
    const std::string list = folder_.File("Journal_Topics.txt");
    WriteBytes(list, "Caf\xE9\nBig\xA0Trip");
    TSavedLines saved;
    std::vector<std::string> lines;
    ASSERT_TRUE(saved.Load(list, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Caf\xE9", "Big\xA0Trip"}));
    core::testing::FailWritesAfter(0); // any write would fail the save
    EXPECT_NO_THROW(saved.Save(list, lines));
    core::testing::FailWritesAfter(-1);
    EXPECT_EQ(ReadBytes(list), "Caf\xE9\nBig\xA0Trip");
    lines.push_back("Travel");
    saved.Save(list, lines);
    EXPECT_EQ(ReadBytes(list), "Caf\xE9\nBig\xA0Trip\nTravel\n");

    const std::string missing = folder_.File("departments.txt");
    TSavedLines fresh;
    std::vector<std::string> defaults = {"@Home", "Car"};
    EXPECT_FALSE(fresh.Load(missing, defaults));
    fresh.Save(missing, defaults);
    EXPECT_FALSE(core::FileExists(missing));
    defaults.push_back("Garden");
    fresh.Save(missing, defaults);
    EXPECT_EQ(ReadBytes(missing), "@Home\r\nCar\r\nGarden\r\n");
}

// A list of names longer than a name can be, or of more names than anyone keeps, is refused and
// never written; up to the limits it reads.
TEST_F(TextFiles, NameListsBeyondTheirLimitsAreRefused) {
    const std::string list = folder_.File("departments.txt");
    const std::string longest(kNameListLimits.LineBytes, 'n');
    std::string most;
    for (std::size_t i = 0; i < kNameListLimits.Lines; ++i)
        most += "@Home\r\n";
    for (const auto& [bytes, read] :
         {std::pair{longest + "\r\n", true}, std::pair{most, true},
          std::pair{longest + "n\r\n", false}, std::pair{most + "Car\r\n", false}}) {
        SCOPED_TRACE(bytes.size());
        WriteBytes(list, bytes);
        TSavedLines saved;
        std::vector<std::string> lines = {"shown"};
        if (read) {
            EXPECT_TRUE(saved.Load(list, lines));
            continue;
        }
        EXPECT_THROW(saved.Load(list, lines), core::FileError);
        EXPECT_EQ(lines, std::vector<std::string>{"shown"});
        EXPECT_EQ(ReadBytes(list), bytes);
    }
}

// A note that became UTF-8 stays UTF-8, even when the character that needed it goes again.
TEST_F(TextFiles, ANoteThatBecameUtf8StaysUtf8) {
    WriteBytes(note_, "Caf\xE9\r\n");
    TSavedText saved;
    std::string area;
    saved.Load(note_, area);
    saved.Save(note_, area + " \xE6\x97\xA5");
    saved.Save(note_, area + " \xC3\xA9");
    EXPECT_EQ(ReadBytes(note_), "Caf\xC3\xA9 \xC3\xA9\r\n");
}

// A note too large to read is never replaced: the text shown before goes nowhere, new text is
// refused with a message.
TEST_F(TextFiles, ANoteThatCannotBeReadIsNeverReplaced) {
    const std::string other = folder_.File("Sun Mar 3 2024.txt");
    WriteBytes(other, "yesterday\r\n");
    const std::string huge(core::kNoteFileLimit + 1, 'x');
    WriteBytes(note_, huge);

    TSavedText saved;
    std::string area;
    ASSERT_TRUE(saved.Load(other, area));
    try {
        saved.Load(note_, area);
        FAIL() << "no error";
    } catch (const core::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
    EXPECT_EQ(area, "yesterday");
    EXPECT_NO_THROW(saved.Save(note_, area));
    EXPECT_THROW(saved.Save(note_, "typed over it"), core::FileError);
    EXPECT_EQ(ReadBytes(note_).size(), huge.size());
    EXPECT_EQ(ReadBytes(other), "yesterday\r\n");

    // Once another file loads, saving goes on as before.
    ASSERT_TRUE(saved.Load(other, area));
    saved.Save(other, "today");
    EXPECT_EQ(ReadBytes(other), "today\r\n");
}

} // namespace
} // namespace pellory
