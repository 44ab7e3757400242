/*
 * Checks how CSV text, either a drip export or a plain list of periods, becomes a TImportFile with
 * its days and period starts. Most tests build the text in memory and pass it to ReadImportText;
 * ReadImportFile is used where loading from disk matters. Content that breaks a rule raises an
 * ImportError with a line number, while a file that is missing, too large or a folder raises
 * core::FileError. Dates are judged against a fixed day, so the results do not depend on the
 * clock.
 */
#include "core/vemora/cycle_history/import_file.h"

#include "core/shared/file_io.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace vemora {
namespace {

using core::EncodeDate;

// The last day on which a reading or a period start is accepted; the refused cases below use the
// day after it.
const core::TDateTime kToday = EncodeDate(2026, 12, 15);

// Takes the names from kDripColumns in their order, which DripRow follows too, so header and rows
// keep matching when the list changes.
std::string DripHeader() {
    std::string header;
    for (const char* name : kDripColumns)
        header += (header.empty() ? "" : ",") + std::string(name);
    return header + "\n";
}

// A drip row: the date, then the named columns' values, the rest empty.
std::string DripRow(const std::string& date, const std::map<std::string, std::string>& values) {
    std::string row = date;
    for (std::size_t c = 1; c < kDripColumns.size(); ++c) {
        // A key that is not in kDripColumns is passed over in silence, so a misspelt column name
        // in a test gives an empty field and no error.
        const auto at = values.find(kDripColumns[c]);
        // The value is not quoted here; a test that wants commas, quotes or line breaks in a field
        // writes the quotes itself.
        row += "," + (at == values.end() ? std::string() : at->second);
    }
    return row + "\n";
}

TEST(DripFile, TheExportDripWroteIsReadWhole) {
    const TImportFile file =
        ReadImportFile(testfiles::DataFile("peers/drip-export.csv").string(), kToday);
    EXPECT_EQ(file.Kind, TImportKind::Drip);
    ASSERT_EQ(file.Days.size(), 259u);
    EXPECT_EQ(file.Days.front().Date, EncodeDate(2026, 3, 2));
    EXPECT_EQ(file.Days.front().Line, 2);
    // 4 March: a reading, medium bleeding, a quoted note with a comma and doubled quotes, and
    // intercourse on the partner column.
    const TImportDay& march4 = file.Days[2];
    EXPECT_EQ(march4.Date, EncodeDate(2026, 3, 4));
    // The reading is kept as the file has it, although BasalRowOfCelsius finds no row for 36.27.
    // The chart's scale plays no part in reading the file.
    EXPECT_DOUBLE_EQ(march4.Celsius.value(), 36.27);
    EXPECT_EQ(march4.Bleeding, 2);
    EXPECT_EQ(march4.Note, "\"long\" day, headache");
    EXPECT_TRUE(march4.Intercourse);
    // The first day of each bleeding run after ten clear days.
    ASSERT_GE(file.PeriodStarts.size(), 8u);
    EXPECT_EQ(file.PeriodStarts[0], EncodeDate(2026, 3, 2));
    EXPECT_EQ(file.PeriodStarts[1], EncodeDate(2026, 3, 31));
    EXPECT_EQ(file.PeriodStarts[2], EncodeDate(2026, 4, 30));
}

TEST(DripFile, ColumnsMapToTheDay) {
    const std::string text =
        DripHeader() +
        DripRow("2026-05-01", {{"temperature.value", "36.5"},
                               {"temperature.exclude", "true"},
                               {"bleeding.value", "0"},
                               {"bleeding.exclude", "false"},
                               {"mucus.feeling", "2"},
                               {"mucus.texture", "2"},
                               {"mucus.exclude", "false"},
                               {"cervix.firmness", "1"},
                               {"cervix.exclude", "true"},
                               {"sex.solo", "true"},
                               {"pain.cramps", "true"}}) +
        DripRow("2026-05-02", {{"sex.condom", "false"}, {"note.value", "\"a\nb\""}});
    const TImportFile file = ReadImportText(text, kToday);
    ASSERT_EQ(file.Days.size(), 2u);
    const TImportDay& day = file.Days[0];
    EXPECT_TRUE(day.TemperatureExcluded);
    EXPECT_EQ(day.Bleeding, 0);
    // Feeling 2 counts 2 and texture 2 counts 4, and the larger is taken.
    EXPECT_EQ(day.Mucus, 4); // no value given: computed from feeling and texture as drip does
    EXPECT_EQ(day.CervixFirmness, 1);
    EXPECT_TRUE(day.CervixExcluded);
    EXPECT_TRUE(day.Intercourse);
    EXPECT_TRUE(day.OtherRecords);
    // sex.condom is filled in but false, which does not count as a record.
    EXPECT_FALSE(file.Days[1].OtherRecords);
    // The quotes around the field are removed and the line break inside them is kept, so this row
    // covers two lines of the text.
    EXPECT_EQ(file.Days[1].Note, "a\nb");
    // Spotting alone starts no period.
    EXPECT_TRUE(file.PeriodStarts.empty());
}

// Two runs of counted bleeding remain, 5 to 6 January and 2 to 10 February, with 26 clear days
// between them. If the excluded 20 January counted, the 13 clear days before it would make it a
// start as well.
TEST(DripFile, PeriodStartsLeaveOutSpottingAndExcludedBleeding) {
    std::string text = DripHeader();
    const auto bleeding = [&](const char* date, const char* value, const char* excluded) {
        text += DripRow(date, {{"bleeding.value", value}, {"bleeding.exclude", excluded}});
    };
    bleeding("2026-01-03", "0", "false"); // spotting before the period: no start
    bleeding("2026-01-05", "2", "false"); // the start
    bleeding("2026-01-06", "3", "false");
    bleeding("2026-01-16", "0", "false"); // spotting mid-cycle: neither a start nor a gap's end
    bleeding("2026-01-20", "2", "true");  // excluded: no start
    bleeding("2026-02-02", "1", "false"); // the next start, 27 days on
    bleeding("2026-02-10", "1", "false"); // eight days later: the same period
    const TImportFile file = ReadImportText(text, kToday);
    EXPECT_EQ(file.PeriodStarts,
              (std::vector<core::TDateTime>{EncodeDate(2026, 1, 5), EncodeDate(2026, 2, 2)}));
}

// Feeling 0, 1, 2, 3 counts 0, 1, 2, 4 and texture 0, 1, 2 counts 0, 3, 4. So feeling 1 with
// texture 1 gives the larger of 1 and 3, which is 3.
TEST(DripFile, MucusValueIsTheLargerOfFeelingAndTexture) {
    struct Case {
        int feeling, texture, value;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 0, 4}, Case{0, 1, 3},
                         Case{1, 1, 3}, Case{2, 2, 4}, Case{0, 2, 4}})
        EXPECT_EQ(DripMucusValue(c.feeling, c.texture), c.value) << c.feeling << c.texture;
}

TEST(PeriodsFile, ColumnsInAnyOrderAndAnOptionalEnd) {
    // Columns are found by name, and the notes column is accepted without being used for the
    // starts. The first row covers its end day too, which makes five days; the second has no end
    // and makes one. The blank last line is skipped.
    const TImportFile file = ReadImportText("End,notes,Start\r\n"
                                            "2026-01-09,heavy,2026-01-05\r\n"
                                            ",,2026-02-03\r\n"
                                            "\r\n",
                                            kToday);
    EXPECT_EQ(file.Kind, TImportKind::Periods);
    EXPECT_EQ(file.PeriodStarts,
              (std::vector<core::TDateTime>{EncodeDate(2026, 1, 5), EncodeDate(2026, 2, 3)}));
    ASSERT_EQ(file.Days.size(), 6u); // 5..9 January and 3 February
    EXPECT_EQ(file.Days[4].Date, EncodeDate(2026, 1, 9));
    EXPECT_EQ(file.Days[5].Line, 3);
    // This format has no strength of bleeding, so the days are given 2, the value for medium.
    for (const TImportDay& day : file.Days)
        EXPECT_EQ(day.Bleeding, 2);
}

struct BadCase {
    const char* name;
    // A std::string, because one case holds a NUL byte, which would cut a C string short.
    std::string text;
    // 0 when the complaint is about the text as a whole; the message then need not name a line.
    int line;
    // A piece of the expected message, so rewording an error in the reader can mean changing the
    // case here.
    const char* says;
};

class BadImport : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadImport, IsRefusedNamingTheLine) {
    const BadCase& c = GetParam();
    // Caught by hand, as EXPECT_THROW alone would not show the line number and the message.
    try {
        ReadImportText(c.text, kToday);
        FAIL() << "taken";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.Line(), c.line) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        if (c.line > 0) {
            EXPECT_NE(std::string(error.what()).find("Line " + std::to_string(c.line)),
                      std::string::npos)
                << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadImport,
    ::testing::Values(
        BadCase{"empty", "", 0, "empty"}, BadCase{"blank", "\r\n\n", 0, "empty"},
        BadCase{"wrong header", "day,temp\n2026-01-01,36.5\n", 1, "neither"},
        BadCase{"unknown drip column", "date,temperature.value,colour\n", 1, "neither"},
        BadCase{"short line", DripHeader() + DripRow("2026-01-01", {}) + "2026-01-02,36.5\n", 3,
                "2 fields"},
        BadCase{"Windows-1252", DripHeader() + DripRow("2026-01-01", {{"note.value", "caf\xE9"}}),
                2, "UTF-8"},
        BadCase{"quote never closed",
                DripHeader() + DripRow("2026-01-01", {{"note.value", "\"open"}}), 2, "quote"},
        BadCase{"no date", DripHeader() + DripRow("2026-02-30", {}), 2, "no date"},
        BadCase{"bad temperature",
                DripHeader() + DripRow("2026-01-01", {{"temperature.value", "36.5C"}}), 2,
                "temperature"},
        BadCase{"bleeding beyond heavy",
                DripHeader() + DripRow("2026-01-01", {{"bleeding.value", "4"}}), 2,
                "bleeding.value"},
        BadCase{"exclude neither", DripHeader() + DripRow("2026-01-01", {{"mucus.exclude", "x"}}),
                2, "mucus.exclude"},
        BadCase{"a date twice",
                DripHeader() + DripRow("2026-01-01", {}) + DripRow("2026-01-01", {}), 3, "twice"},
        BadCase{"a reading tomorrow",
                DripHeader() + DripRow("2026-12-16", {{"temperature.value", "36.5"}}), 2,
                "after today"},
        BadCase{"a NUL byte", DripHeader() + DripRow("2026-01-01", {}) + std::string(1, '\0'), 3,
                "control character"},
        BadCase{"a note of a megabyte",
                DripHeader() + DripRow("2026-01-01", {{"note.value", std::string(1 << 20, 'a')}}),
                2, "longer"},
        BadCase{"period ends first", "start,end\n2026-01-05,2026-01-01\n", 2, "ends before"},
        BadCase{"period too long", "start,end\n2026-01-01,2026-03-01\n", 2, "longer"},
        BadCase{"period start tomorrow", "start\n2026-12-16\n", 2, "after today"}),
    testfiles::CaseName());

// Only what claims to have happened is held to today: a temperature or a period start on a later
// day is refused, while a note may be a plan.
TEST(ImportFile, ANoteAfterTodayIsTaken) {
    const TImportFile file =
        ReadImportText(DripHeader() + DripRow("2027-01-02", {{"note.value", "plan"}}), kToday);
    ASSERT_EQ(file.Days.size(), 1u);
    EXPECT_EQ(file.Days[0].Note, "plan");
}

TEST(ImportFile, AFileTooLargeOrMissingIsRefusedByName) {
    testfiles::TempFolder folder;
    const std::string big = folder.File("big.csv");
    // The newlines alone fill the limit, so the header takes the file over it. They would
    // otherwise be blank lines, which leaves the size as the reason to refuse it.
    testfiles::WriteBytes(big, DripHeader() + std::string(kImportFileLimit, '\n'));
    EXPECT_THROW(ReadImportFile(big, kToday), core::FileError);
    EXPECT_THROW(ReadImportFile(folder.File("none.csv"), kToday), core::FileError);
    // A folder given as the file is refused in the same way as a missing one.
    EXPECT_THROW(ReadImportFile(folder.Path().string(), kToday), core::FileError);
}

} // namespace
} // namespace vemora
