/*
 * Fills a temporary home with a few marked chart days and two notes, then checks the drip CSV made
 * from it in two ways. One test compares the header and chosen rows with literal text; the other
 * imports the text into a second, empty home and compares charts, notes and period starts there.
 * Both go through the folders on disk, so the fixture has to save its tables before anything is
 * exported.
 */
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/cycle_history/period_log.h"
#include "core/vemora/dir.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/basal/basal.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using core::IncDay;

// Passed to export and import alike, so results don't depend on the clock. One marked day and one
// note lie after it on purpose.
const core::TDateTime kToday = EncodeDate(2026, 3, 20);

struct TMarkedDay {
    core::TDateTime Date;
    // A row counted downwards: in the rows expected below, row 1 is 37.05 and each further row is
    // 0.05 lower, so row 8 gives 37.05 - 7 * 0.05 = 36.70.
    int Reading; // 0 for none
    const char* Discharge;
    const char* Cervix;
    bool Intercourse;
};

// The "P" days form three periods, as 27 and 28 January are adjacent. 25 February has intercourse
// only, to cover a day without reading or discharge.
const std::vector<TMarkedDay> kDays = {
    {EncodeDate(2025, 12, 30), 14, "P", "", false}, // a day of the year before
    {EncodeDate(2026, 1, 27), 13, "P", "", false},  {EncodeDate(2026, 1, 28), 0, "P", "", false},
    {EncodeDate(2026, 2, 6), 1, "D", "H", false},   {EncodeDate(2026, 2, 8), 16, "S", "S", true},
    {EncodeDate(2026, 2, 10), 8, "W", "", true},    {EncodeDate(2026, 2, 24), 11, "P", "", false},
    {EncodeDate(2026, 2, 25), 0, "", "", true},     {EncodeDate(2026, 3, 25), 9, "W", "", false},
};

class DripExport : public ::testing::Test {
protected:
    DripExport() : dir(original.Path().string()) {
        TBasalChart chart(dir.BasalDir, core::Locale::English());
        core::TYearTables& tables = chart.Tables();
        for (const TMarkedDay& day : kDays) {
            if (day.Reading != 0) {
                tables.SetCell(day.Date, kBasalFahrenheit, "x");
                tables.SetCell(day.Date, kBasalBar, std::to_string(day.Reading));
            }
            tables.SetCell(day.Date, kBasalDischarge, day.Discharge);
            tables.SetCell(day.Date, kBasalCervix, day.Cervix);
            tables.SetCell(day.Date, kBasalIntercourse, day.Intercourse ? "*" : "");
        }
        // DripTable is handed only the folders, not this chart, so cells that were not saved would
        // be absent from the export.
        tables.Save();
        // Quotes, a comma, a semicolon and a second line in one note put the CSV quoting to the
        // test.
        SaveNote(NoteFileName(dir.NotesDir, DateKey(EncodeDate(2026, 2, 6))),
                 {"\"long\" day, headache", "second line; more"});
        SaveNote(NoteFileName(dir.NotesDir, DateKey(EncodeDate(2026, 4, 2))), {"plans"});
    }

    std::string ExportText() const {
        return DripTable(TExportSource{dir, core::Locale::English(), kToday, {}}).Text();
    }

    // Must stay above dir: members are initialised in declaration order, and dir is built from
    // this folder's path.
    testfiles::TempFolder original;
    TDir dir;
};

// Trims the cell so that padding around a value doesn't count as a difference.
std::string Cell(TBasalChart& chart, core::TDateTime day, int column) {
    return std::string(core::format_text::Trim(chart.Tables().Cell(day, column)));
}

TEST_F(DripExport, WritesDripsHeaderAndEncodings) {
    const std::string text = ExportText();
    const std::string sample = testfiles::ReadBytes(testfiles::DataFile("peers/drip-export.csv"));
    // The newline is part of the header, so an extra column at its end would fail the comparison
    // too.
    const std::string header = sample.substr(0, sample.find('\n') + 1);
    ASSERT_EQ(text.substr(0, header.size()), header);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Wet mucus: feeling wet, texture egg white, value S+; the reading in degrees Celsius with
    // two decimals; intercourse with a partner.
    const std::string wet = "2026-02-10,36.70,false,,,,,2,2,4,false,,,,,,,,true,";
    EXPECT_NE(text.find(wet), std::string::npos) << text;
    EXPECT_NE(text.find("2026-02-08,36.30,false,,,,,1,1,3,false,,1,,false,,,,true,"),
              std::string::npos);
    // The note's own quotes are doubled and the whole field is quoted, which lets its line break
    // stand inside the row.
    EXPECT_NE(text.find("2026-02-06,37.05,false,,,,,0,0,0,false,,0,,false,"
                        "\"\"\"long\"\" day, headache\nsecond line; more\","),
              std::string::npos);
    EXPECT_NE(text.find("2026-01-27,36.45,false,,,2,false,"), std::string::npos);
    // After today only a note goes out: drip refuses a later day with more.
    EXPECT_EQ(text.find("2026-03-25"), std::string::npos);
    EXPECT_NE(text.find("2026-04-02,,,,,,,,,,,,,,,plans,"), std::string::npos);
}

TEST_F(DripExport, ReadBackIntoAnEmptyHomeGivesTheSameDays) {
    const std::string text = ExportText();
    testfiles::TempFolder other;
    const TDir empty(other.Path().string());
    // Prepare comes first, as the conflict count is checked before Write puts anything into the
    // new home.
    TCycleImport import(ReadImportText(text, kToday), ImportFoldersOf(empty),
                        core::Locale::English(), kToday);
    import.Prepare(false);
    EXPECT_EQ(import.Counts().Conflicts, 0);
    import.Write();

    TBasalChart was(dir.BasalDir, core::Locale::English());
    TBasalChart now(empty.BasalDir, core::Locale::English());
    for (const TMarkedDay& day : kDays) {
        // The export leaves these days' marks out, so there is nothing to compare.
        if (day.Date > kToday)
            continue;
        SCOPED_TRACE(core::IsoDate(day.Date));
        for (const int column : {kBasalBar, kBasalDischarge, kBasalCervix, kBasalIntercourse})
            EXPECT_EQ(Cell(now, day.Date, column), Cell(was, day.Date, column)) << column;
        if (day.Reading != 0) {
            // The fixture never sets the Celsius cell, so the expected value is worked out from
            // the row instead of read from the old chart.
            EXPECT_EQ(
                Cell(now, day.Date, kBasalCelsius),
                core::FormatFloat("0.00", CelsiusOfRow(day.Reading), core::Locale::English()));
        }
    }
    for (const core::TDateTime date : {EncodeDate(2026, 2, 6), EncodeDate(2026, 4, 2)})
        EXPECT_EQ(LoadNote(NoteFileName(empty.NotesDir, DateKey(date))),
                  LoadNote(NoteFileName(dir.NotesDir, DateKey(date))));
    // The periods marked are the starts of the new home's log.
    TPeriodLog log(ImportFoldersOf(empty).PeriodLogFile);
    log.Load();
    // 28 January is missing here because it continues the period begun the day before.
    EXPECT_EQ(log.Starts(),
              (std::vector<core::TDateTime>{EncodeDate(2025, 12, 30), EncodeDate(2026, 1, 27),
                                            EncodeDate(2026, 2, 24)}));
}

} // namespace
} // namespace vemora
