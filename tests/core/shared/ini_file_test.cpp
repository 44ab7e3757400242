/*
 * Checks TIniFile, which turns ini text into sections and keys and back into text. An object
 * starts from a file or, through SetText, from a string; lookups and writes then work on what it
 * holds. UpdateFile puts the result on disk, while Text gives it without a file. Tests that save
 * look at the file's bytes or read it through a second object, so that they see the disk and not
 * memory. Others make a save or a load fail and check that the old file is unchanged.
 */
#include "core/shared/ini_file.h"

#include "core/shared/file_io.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using testfiles::DataFile;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;
using Names = std::vector<std::string>;

TEST(IniFile, HandWrittenFileReadsAndSavesKeepingOrderAndComments) {
    TempFolder folder;
    const std::string file = folder.File("application.ini");
    // Works on a copy in the temporary folder, because UpdateFile writes to the path the object
    // was made with and would otherwise change the stored test file.
    WriteBytes(file, ReadBytes(DataFile("ini/hand_written.ini")));

    TIniFile ini(file);
    // Names come back as the file spells them and in its order, while the lookups below find them
    // in another case.
    EXPECT_EQ(ini.ReadSections(), (Names{"Application", "sound", "ToDo"}));
    EXPECT_EQ(ini.ReadSection("APPLICATION"), (Names{"Country", "Measure_Units", "Left"}));
    EXPECT_EQ(ini.ReadString("Application", "Country", "US"), "DE");
    EXPECT_EQ(ini.ReadString("Application", "Measure_Units", "I"), "M");
    EXPECT_EQ(ini.ReadInteger("Application", "Left", 2), 2);
    EXPECT_EQ(ini.ReadString("Sound", "Bed", ""), "Waves");
    EXPECT_EQ(ini.ReadString("SOUND", "feed", ""), "Bells");
    EXPECT_EQ(ini.ReadString("ToDo", "Categories", ""), "Today,\"@At Home\"");

    ini.WriteInteger("Application", "Left", 10);
    ini.WriteString("Sound", "feed", "Chime");
    ini.WriteString("Sound", "WakeUp", "Buzz");
    ini.WriteInteger("BMI", "Height", 70);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(file), ReadBytes(DataFile("ini/hand_written.saved.ini")));
    EXPECT_EQ(TIniFile(file).ReadString("Sound", "Feed", ""), "Chime");
}

TEST(IniFile, MissingFileIsEmptyAndTheFirstSaveCreatesIt) {
    TempFolder folder;
    const std::string file = folder.File("new.ini");
    TIniFile ini(file);
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_EQ(ini.ReadString("A", "k", "default"), "default");
    ini.WriteString("First", "b", "2");
    ini.WriteString("Second", "x", "y");
    // First is written again after Second: its key joins the existing section after b, neither
    // sorted nor placed at the end of the file.
    ini.WriteString("First", "a", "1");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(file), "[First]\r\nb=2\r\na=1\r\n\r\n[Second]\r\nx=y\r\n");
}

TEST(IniFile, UnreadableFileThrows) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    // Unlike a missing file, a folder of that name exists and cannot be read, so it must not pass
    // for an empty file.
    EXPECT_THROW(TIniFile(folder.File("dir.ini")), FileError);
}

// Random bytes or a UTF-16 file read as no keys at all: refused, naming the file; a stray control
// character in a hand-edited file is not.
TEST(IniFile, BytesThatAreNoTextAreRefused) {
    TempFolder folder;
    const std::string random = testfiles::RandomBytes(1000);
    // The length is given because the text is full of NULs, and the digit 1 is written "\x31"
    // because "\01" would be read as one octal escape.
    const std::string utf16("[\0S\0]\0\r\0\n\0a\0=\0\x31\0\r\0\n\0", 20);
    for (const std::string& bytes : {random, utf16}) {
        const std::string file = folder.File("Y2024M5.ini");
        WriteBytes(file, bytes);
        try {
            TIniFile ini(file);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), file);
            EXPECT_NE(e.Reason().find("does not hold text"), std::string::npos);
        }
        EXPECT_EQ(ReadBytes(file), bytes);
    }
    WriteBytes(folder.File("hand.ini"), std::string("[S]\r\na=1\x01\r\nb=\0\r\n", 16));
    EXPECT_EQ(TIniFile(folder.File("hand.ini")).ReadString("S", "a", ""), "1\x01");
}

TEST(IniFile, ValuesAreReadLikeTheClassicFiles) {
    TIniFile ini;
    // Mixes LF, CR LF and lone CR line ends in one text. Blanks around key and value go first,
    // then one pair of matching quotes, so blanks inside the quotes stay. The value starts after
    // the first "=", which leaves "a=b" whole.
    ini.SetText("[S]\n"
                "  Spaced  =  value with blanks  \n"
                "DoubleQuoted=\"  kept blanks  \"\n"
                "SingleQuoted='x'\n"
                "Mismatched=\"x'\n"
                "LoneQuote=\"\n"
                "Equals=a=b\n"
                "Empty=\n"
                "; Commented=1\n"
                "=no key\n"
                "[ T ]\r\n"
                "k=v\r\n"
                "[Unclosed\r"
                "k=w\r");
    EXPECT_EQ(ini.ReadString("S", "spaced", ""), "value with blanks");
    EXPECT_EQ(ini.ReadString("S", "DoubleQuoted", ""), "  kept blanks  ");
    EXPECT_EQ(ini.ReadString("S", "SingleQuoted", ""), "x");
    EXPECT_EQ(ini.ReadString("S", "Mismatched", ""), "\"x'");
    EXPECT_EQ(ini.ReadString("S", "LoneQuote", ""), "\"");
    EXPECT_EQ(ini.ReadString("S", "Equals", ""), "a=b");
    // A key that is there with no value gives "", not the default.
    EXPECT_EQ(ini.ReadString("S", "Empty", "default"), "");
    EXPECT_FALSE(ini.ValueExists("S", "; Commented"));
    EXPECT_FALSE(ini.ValueExists("S", "Commented"));
    EXPECT_EQ(ini.ReadString("t", "K", ""), "v");
    EXPECT_EQ(ini.ReadString("Unclosed", "k", ""), "w");
}

TEST(IniFile, IntegersAndBooleans) {
    TIniFile ini;
    ini.SetText("[N]\r\n"
                "dec= 42 \r\nneg=-7\r\nhex=0x1F\r\nbad=12abc\r\nfloat=12.5\r\nempty=\r\n"
                "big=2147483648\r\nsmall=-2147483648\r\nhexbig=0x100000000\r\n"
                "yes=1\r\nno=0\r\nother=5\r\nword=true\r\n");
    struct Case {
        const char* key;
        int expected;
    };
    // A value that is not a whole number within int's range gives the default 99: "12abc" is not
    // 12, 2147483648 is one too many, and 0x100000000 must not wrap to 0. The lowest int is
    // written -2147483647 - 1 because 2147483648 does not fit an int.
    for (const Case& c : {Case{"dec", 42}, Case{"neg", -7}, Case{"hex", 31}, Case{"bad", 99},
                          Case{"float", 99}, Case{"empty", 99}, Case{"big", 99},
                          Case{"small", -2147483647 - 1}, Case{"hexbig", 99}, Case{"missing", 99}})
        EXPECT_EQ(ini.ReadInteger("N", c.key, 99), c.expected) << c.key;

    EXPECT_TRUE(ini.ReadBool("N", "yes", false));
    EXPECT_FALSE(ini.ReadBool("N", "no", true));
    EXPECT_TRUE(ini.ReadBool("N", "other", false));
    // "true" is no number, so the default decides, whichever it is; "other" above is true because
    // 5 is not 0.
    EXPECT_TRUE(ini.ReadBool("N", "word", true));
    EXPECT_FALSE(ini.ReadBool("N", "word", false));
    EXPECT_TRUE(ini.ReadBool("N", "missing", true));

    ini.WriteBool("N", "flag", true);
    ini.WriteBool("N", "off", false);
    ini.WriteInteger("N", "min", -2147483647 - 1);
    EXPECT_EQ(ini.ReadString("N", "flag", ""), "1");
    EXPECT_EQ(ini.ReadString("N", "off", ""), "0");
    EXPECT_EQ(ini.ReadInteger("N", "min", 0), -2147483647 - 1);
}

TEST(IniFile, KeysAndSectionsCompareWithoutCase) {
    TIniFile ini;
    ini.WriteString("Sound", "Feed", "DrinkGulp");
    // The second write finds the same key. The section keeps its first spelling, "Sound", while
    // the key takes the new one, "feed".
    ini.WriteString("SOUND", "feed", "Bells");
    EXPECT_EQ(ini.ReadSections(), Names{"Sound"});
    EXPECT_EQ(ini.ReadSection("sound"), Names{"feed"});
    EXPECT_EQ(ini.ReadString("sOuNd", "FEED", ""), "Bells");
    EXPECT_TRUE(ini.SectionExists("SOUND"));
    EXPECT_TRUE(ini.ValueExists("sound", "Feed"));

    ini.DeleteKey("Sound", "FEED");
    EXPECT_FALSE(ini.ValueExists("Sound", "Feed"));
    ini.EraseSection("sound");
    EXPECT_FALSE(ini.SectionExists("Sound"));
}

TEST(IniFile, FirstOfRepeatedNamesWins) {
    TIniFile ini;
    // The second [a] has the same name as [A], but the lookup stays with the first section, so j
    // is not found.
    ini.SetText("[A]\r\nk=1\r\nK=2\r\n[a]\r\nj=3\r\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    EXPECT_EQ(ini.ReadString("A", "j", "none"), "none");
}

TEST(IniFile, WrittenValuesReadBackUnchanged) {
    // Blanks at the ends and a pair of outer quotes would be stripped on reading, so the writer
    // has to guard them for the value to come back whole.
    const std::vector<std::string> values = {
        "plain",
        "",
        " leading blank",
        "trailing blank ",
        "\"quoted\"",
        "'single'",
        "\"@At Home\",\"@At Work\"",
        "\"",
        "a=b;c",
        "Today,Tomorrow,Yesterday,, @Home,@Work",
    };
    TempFolder folder;
    const std::string file = folder.File("values.ini");
    TIniFile ini(file);
    for (std::size_t i = 0; i < values.size(); ++i)
        ini.WriteString("Values", "v" + std::to_string(i), values[i]);
    ini.UpdateFile();
    const TIniFile back(file);
    // The default "<missing>" tells a lost key from the value that is empty.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.ReadString("Values", "v" + std::to_string(i), "<missing>"), values[i])
            << values[i];
}

TEST(IniFile, ByteOrderMarkDoesNotHideTheFirstSection) {
    TIniFile ini;
    ini.SetText("\xEF\xBB\xBF[Application]\r\nCountry=DE\r\n");
    EXPECT_EQ(ini.ReadString("Application", "Country", "US"), "DE");
    EXPECT_EQ(ini.Text(), "\xEF\xBB\xBF[Application]\r\nCountry=DE\r\n");
}

// A line break in a value cannot start a new entry or section of its own.
TEST(IniFile, LineBreaksInAValueStayInsideIt) {
    TIniFile ini;
    ini.WriteString("ToDo", "Categories", "Home\r\n[Application]\nAutoStart=0");
    TIniFile again;
    again.SetText(ini.Text());
    EXPECT_EQ(again.ReadSections(), std::vector<std::string>{"ToDo"});
    // CR and LF each become one blank, so CR LF leaves two and the lone LF one.
    EXPECT_EQ(again.ReadString("ToDo", "Categories", ""), "Home  [Application] AutoStart=0");
}

TEST(IniFile, LinesBeforeTheFirstSectionAreKept) {
    TIniFile ini;
    ini.SetText("# made by hand\r\nstray=1\r\n\r\n[A]\r\nk=v\r\n");
    ini.WriteString("A", "k", "w");
    EXPECT_EQ(ini.Text(), "# made by hand\r\nstray=1\r\n\r\n[A]\r\nk=w\r\n");
}

TEST(IniFile, NewKeyGoesBeforeTheSectionsTrailingBlankLines) {
    TIniFile ini;
    ini.SetText("[A]\r\nk=v\r\n; note\r\n\r\n\r\n[B]\r\nx=1\r\n");
    ini.WriteString("A", "new", "n");
    // The two blank lines before [B] come out as one, and the comment line keeps its place above
    // the new key.
    EXPECT_EQ(ini.Text(), "[A]\r\nk=v\r\n; note\r\nnew=n\r\n\r\n[B]\r\nx=1\r\n");
}

TEST(IniFile, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    const std::string file = folder.File("application.ini");
    WriteBytes(file, "[A]\r\nk=old\r\n");
    TIniFile ini(file);
    for (int i = 0; i < 50; ++i)
        ini.WriteString("A", "key" + std::to_string(i), "value");
    // Writes go on failing until -1 is passed; fifty keys make the text long enough to be cut off
    // part way.
    testing::FailWritesAfter(20);
    EXPECT_THROW(ini.UpdateFile(), FileError);
    testing::FailWritesAfter(-1);
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=old\r\n");
    // The failed save leaves the changes in memory.
    EXPECT_EQ(ini.ReadString("A", "key49", ""), "value");
}

// A file of values with control characters reads as text; written again without what the
// rewrite leaves out, it would not: the old file stays, and a later read still takes it.
TEST(IniFile, AFileThatWouldNotReadBackIsNotWritten) {
    TempFolder folder;
    const std::string file = folder.File("Y2024M5.ini");
    const std::string bytes = ReadBytes(testfiles::DataFile("ini/controls_in_values.ini"));
    WriteBytes(file, bytes);
    TIniFile ini(file);
    // The new key itself is plain; what would not read back is the rewritten text as a whole, so
    // the refusal comes at UpdateFile and not here.
    ini.WriteString("M5", "Goal", "140.5");
    EXPECT_THROW(ini.UpdateFile(), FileError);
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_NO_THROW(TIniFile{file});
}

} // namespace
} // namespace core
