/*
 * Checks the writing and reading of CSV text, and the export that puts such tables into a folder.
 * The Csv tests go from single fields, numbers and dates to rows, tables and reading back. The
 * DataExport tests give ExportParts small parts, each a name with a function that supplies tables,
 * and then look at what is left in the folder after a full run, a stop, a failed write, a killed
 * export or a part that cannot be read.
 */
#include "core/shared/csv.h"
#include "core/shared/data_export.h"
#include "core/shared/file_io.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace core {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, FieldsAreQuotedOnlyWhereASpreadsheetNeedsIt) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Commas, quotes and line breaks force quotes around the field, and a quote inside is doubled.
    // Blanks at the ends do not, unlike in comma text. Text that is UTF-8 already passes through
    // unchanged.
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {" spaced ", " spaced "},
        {"Müller", "Müller"},
        // Windows-1252 bytes from an older installation come out as UTF-8.
        {"Caf\xE9 \x80", "Café €"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.in), c.out) << c.in;
    // The empty last field shows only as the comma before the line end.
    EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(Csv, NumbersUseADotAndNoTrailingZeros) {
    struct Case {
        double value;
        int decimals;
        std::string out;
    };
    // The second value is the greatest number of decimals, not a fixed one: 97.123 is cut to
    // 97.12, while 70.0 becomes "70". A small negative value that rounds to zero loses its minus
    // sign as well. Infinity and not-a-number give an empty field.
    const Case cases[] = {
        {36.5, 2, "36.5"},           {70.0, 1, "70"},    {-0.25, 2, "-0.25"},
        {97.123, 2, "97.12"},        {0.004, 2, "0"},    {-0.004, 2, "0"},
        {1234567.5, 1, "1234567.5"}, {1.0 / 0.0, 2, ""}, {0.0 / 0.0, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvNumber(c.value, c.decimals), c.out) << c.value;
}

TEST(Csv, DatesAndTimesAreIso) {
    EXPECT_EQ(IsoDate(EncodeDate(2024, 2, 29)), "2024-02-29");
    // One minute before midnight is still the same day: the time is dropped and not rounded.
    EXPECT_EQ(IsoDate(EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 0)), "2024-02-29");
    EXPECT_EQ(IsoDate(EncodeDate(1, 1, 1)), "0001-01-01");
    // The seconds are cut off, so 07:05:59 does not become 07:06.
    EXPECT_EQ(IsoTime(EncodeTime(7, 5, 59)), "07:05");
}

TEST(Csv, ReaderTakesBackWhatTheWriterWrote) {
    // The row of two empty fields is written as a lone comma and must come back as a row, not
    // vanish as a blank line.
    const Rows rows = {{"date", "note"},
                       {"2024-01-01", "a, b and \"c\"\r\nsecond line"},
                       {"", ""},
                       {"Müller", "x"}};
    std::string text;
    for (const auto& row : rows)
        text += CsvRow(row);
    EXPECT_EQ(ReadCsv(text), rows);
}

TEST(Csv, ReaderTakesLineFeedsAndAMissingLastLineEnd) {
    // In the last field the first two of the three closing quotes stand for one quote and the
    // third ends the field.
    EXPECT_EQ(ReadCsv("a,b\nc,\"d\"\"\""), (Rows{{"a", "b"}, {"c", "d\""}}));
    // Empty text has no rows, rather than one row with an empty field.
    EXPECT_EQ(ReadCsv(""), Rows{});
    EXPECT_EQ(ReadCsv("\"open"), (Rows{{"open"}}));
}

TEST(Csv, TableTextIsHeaderThenRows) {
    const TCsvTable table{"basal.csv", {"date", "temperature"}, {{"2024-03-01", "36.5"}}};
    EXPECT_EQ(table.Text(), "date,temperature\r\n2024-03-01,36.5\r\n");
}

class DataExport : public ::testing::Test {
protected:
    // Ends any write failure a test has set up. It runs even after a failed assertion, so the
    // limit does not carry over into the next test.
    void TearDown() override { core::testing::FailWritesAfter(-1); }

    static TExportPart Part(const std::string& name, const std::string& file) {
        // The file name is captured by value because the function is called after Part has
        // returned.
        return {name, [file] { return std::vector<TCsvTable>{{file, {"h"}, {{"v"}}}}; }};
    }

    testfiles::TempFolder folder_{"export"};
};

TEST_F(DataExport, WritesEveryPartIntoANewFolderAndReportsProgress) {
    // Neither "out" nor the folder inside it exists yet, so the export has to make both.
    const std::string target = folder_.File("out/2024");
    std::vector<std::string> seen;
    const TExportResult result =
        ExportParts(target, {Part("Basal", "basal.csv"), Part("Weight", "weight.csv")},
                    [&](int done, int total, const std::string& name) {
                        // Called before each part with the number already done, and once more at
                        // the end with an empty name, which gives "2/2". Returning true lets the
                        // export go on.
                        seen.push_back(std::to_string(done) + "/" + std::to_string(total) + name);
                        return true;
                    });
    EXPECT_EQ(result.Files, (std::vector<std::string>{"basal.csv", "weight.csv"}));
    EXPECT_FALSE(result.Stopped);
    EXPECT_EQ(seen, (std::vector<std::string>{"0/2Basal", "1/2Weight", "2/2"}));
    EXPECT_EQ(testfiles::ReadBytes(target + "/weight.csv"), "h\r\nv\r\n");
}

TEST_F(DataExport, StoppingLeavesOnlyWholeFiles) {
    // The callback agrees at 0 done and refuses at 1, so the export stops between the two parts,
    // with the first file complete and the second not begun.
    const TExportResult result =
        ExportParts(folder_.Slash(), {Part("Basal", "basal.csv"), Part("Weight", "weight.csv")},
                    [](int done, int, const std::string&) { return done < 1; });
    EXPECT_TRUE(result.Stopped);
    EXPECT_TRUE(FileExists(folder_.File("basal.csv")));
    EXPECT_FALSE(FileExists(folder_.File("weight.csv")));
}

TEST_F(DataExport, AFullDiskLeavesNoHalfFileAndKeepsTheOldOne) {
    testfiles::WriteBytes(folder_.File("basal.csv"), "old\r\n");
    const TExportPart big{
        "Basal", [] {
            // A thousand rows of 17 characters and a line end come to about 19,000 bytes, far more
            // than the limit set below lets through.
            return std::vector<TCsvTable>{{"basal.csv", {"h"}, Rows(1000, {"a long enough row"})}};
        }};
    core::testing::FailWritesAfter(100);
    EXPECT_THROW(ExportParts(folder_.Slash(), {big}), FileError);
    EXPECT_EQ(testfiles::ReadBytes(folder_.File("basal.csv")), "old\r\n");
    // Counts the entries in the folder: the old file is the only one, so no temporary file stayed
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

// What an export killed part way left is swept by the next one; the user's own files stay,
// however much they look like ours.
TEST_F(DataExport, TheNextExportSweepsTheLeftoversOfAKilledOne) {
    // Only this one goes: a plain file with six characters after the prefix. The next has nine,
    // and the third has six but is a folder.
    testfiles::WriteBytes(folder_.File(".~svAb12Cd"), std::string(4096, 'x'));
    testfiles::WriteBytes(folder_.File(".~svnotes.txt"), "mine");
    std::filesystem::create_directory(folder_.File(".~svDir001"));
    ExportParts(folder_.Slash(), {Part("Basal", "basal.csv")});
    EXPECT_FALSE(FileExists(folder_.File(".~svAb12Cd")));
    EXPECT_EQ(testfiles::ReadBytes(folder_.File(".~svnotes.txt")), "mine");
    EXPECT_TRUE(DirectoryExists(folder_.File(".~svDir001")));
    EXPECT_TRUE(FileExists(folder_.File("basal.csv")));
}

TEST_F(DataExport, AFolderThatCannotBeMadeIsAClearError) {
    // A plain file stands where the parent folder would have to be, so the target cannot be
    // created.
    testfiles::WriteBytes(folder_.File("file"), "x");
    try {
        ExportParts(folder_.File("file/sub"), {Part("Basal", "basal.csv")});
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("file/sub"), std::string::npos) << error.what();
    }
}

TEST_F(DataExport, APartThatCannotBeReadIsNamedAndLeftOutAndTheNextIsWritten) {
    // This part fails while its tables are being fetched. The export notes that and goes on,
    // whereas a failed write ends it with an exception, as in the test of the full disk.
    const TExportPart broken{"Weight", []() -> std::vector<TCsvTable> {
                                 throw FileError("Cannot read weight_goals.txt");
                             }};
    const TExportResult result = ExportParts(
        folder_.Slash(), {Part("Basal", "basal.csv"), broken, Part("Journal", "journal.csv")});
    // The entry is the text of the error, not the name of the part.
    EXPECT_EQ(result.Unread, std::vector<std::string>{"Cannot read weight_goals.txt"});
    EXPECT_EQ(result.Files, (std::vector<std::string>{"basal.csv", "journal.csv"}));
    EXPECT_FALSE(result.Stopped);
    EXPECT_FALSE(FileExists(folder_.File("weight.csv")));
    EXPECT_TRUE(FileExists(folder_.File("journal.csv")));
}

} // namespace
} // namespace core
