/*
 * Runs an import against files in a temporary folder: drip text is parsed by ReadImportText,
 * Prepare compares the result with the basal tables, notes and period log on disk, and Write
 * stores what is new. The tests read the files back to see what was stored, or that nothing was.
 * Records an import should meet must be on disk before Prepare is called. Several tests share the
 * six days of kTwoPeriods, so a change to one of its rows shifts expected counts and cells in more
 * than one place.
 */
#include "core/vemora/cycle_history/cycle_import.h"

#include "core/shared/file_io.h"
#include "core/shared/format_text.h"
#include "core/shared/year_table.h"
#include "core/vemora/cycle_history/period_log.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/basal/basal.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

// Serves as the day of the import and, unless a test gives another, as the stored last period. It
// lies after the dates in kTwoPeriods, so no row is refused as being in the future.
const core::TDateTime kToday = EncodeDate(2026, 12, 15);

// Each map needs a "date" entry, as at() throws without one. Other columns may be left out and
// become empty fields, so each row has as many fields as the header. Values are pasted in as they
// stand: one with a comma or a quote must come already quoted.
std::string DripText(const std::vector<std::map<std::string, std::string>>& days) {
    std::string text;
    for (const char* name : kDripColumns)
        text += (text.empty() ? "" : ",") + std::string(name);
    text += "\n";
    for (const auto& values : days) {
        std::string row = values.at("date");
        // Starts at 1 because the date, column 0, already opens the row.
        for (std::size_t c = 1; c < kDripColumns.size(); ++c) {
            const auto at = values.find(kDripColumns[c]);
            row += "," + (at == values.end() ? std::string() : at->second);
        }
        text += row + "\n";
    }
    return text;
}

class CycleImportTest : public ::testing::Test {
protected:
    // The member home is built before this body runs, so the paths can be made from it. Only the
    // folders are created; a test begins without a period log.
    CycleImportTest() {
        std::filesystem::create_directories(basalDir());
        std::filesystem::create_directories(notesDir());
    }
    std::string basalDir() const { return home.Slash() + "Basal/"; }
    std::string notesDir() const { return home.Slash() + "Notes/"; }
    std::string logFile() const { return home.Slash() + kPeriodLogFileName; }
    TImportFolders folders() const { return {basalDir(), notesDir(), logFile()}; }

    // Hands back an import that is worked out but not yet written, so a test can look at its
    // counts first and choose whether to call Write.
    std::unique_ptr<TCycleImport> Prepared(const std::string& text, bool replace = false,
                                           core::TDateTime lastPeriod = kToday) {
        auto import = std::make_unique<TCycleImport>(ReadImportText(text, kToday), folders(),
                                                     core::Locale::English(), lastPeriod);
        import->Prepare(replace);
        return import;
    }
    // Opens a new chart on each call, so the value comes from the saved tables and not from what
    // an earlier chart object held in memory.
    std::string BasalCell(core::TDateTime day, int column) {
        TBasalChart chart(basalDir(), core::Locale::English());
        // A cell written empty reads back as a blank.
        return std::string(core::format_text::Trim(chart.Tables().Cell(day, column)));
    }
    std::string NoteFile(core::TDateTime day) const {
        return NoteFileName(notesDir(), DateKey(day));
    }

    // GoogleTest builds a new fixture for each test, so no records pass from one test to the next.
    testfiles::TempFolder home;
};

// Bleeding on 2 and 3 March is one period; 31 March comes after 27 days without any and starts the
// second.
const std::string kTwoPeriods = DripText({
    {{"date", "2026-03-02"}, {"bleeding.value", "2"}, {"note.value", "first day"}},
    {{"date", "2026-03-03"}, {"bleeding.value", "3"}, {"temperature.value", "36.5"}},
    {{"date", "2026-03-14"},
     {"temperature.value", "36.81"},
     {"mucus.value", "4"},
     {"cervix.firmness", "1"},
     {"sex.partner", "true"}},
    {{"date", "2026-03-15"}, {"temperature.value", "36.2"}, {"mucus.value", "1"}},
    {{"date", "2026-03-16"},
     {"temperature.value", "36.6"},
     {"temperature.exclude", "true"},
     {"cervix.firmness", "0"}},
    {{"date", "2026-03-31"}, {"bleeding.value", "1"}, {"mucus.value", "3"}},
});

TEST_F(CycleImportTest, WritesReadingsSignsNotesAndStarts) {
    auto import = Prepared(kTwoPeriods);
    const TImportCounts counts = import->Counts();
    EXPECT_EQ(counts.Days, 6);
    EXPECT_EQ(counts.Temperatures, 2); // 36.2 is off the scale, 36.6 excluded
    EXPECT_EQ(counts.OffScale, 1);
    EXPECT_EQ(counts.Excluded, 1);
    // P on the 2nd, 3rd and 31st, W, S and * on the 14th, D on the 15th, H on the 16th. The mucus
    // value of the 31st is not among them: P holds that day's discharge cell, so it is counted as
    // MucusOnPeriodDays instead.
    EXPECT_EQ(counts.Signs, 8); // P P W S * D H P
    EXPECT_EQ(counts.MucusOnPeriodDays, 1);
    EXPECT_EQ(counts.Notes, 1);
    EXPECT_EQ(counts.PeriodStarts, 2);
    EXPECT_EQ(counts.Conflicts, 0);
    EXPECT_EQ(import->NewLastPeriod(), EncodeDate(2026, 3, 31)); // today was no recorded start
    EXPECT_FALSE(std::filesystem::exists(basalDir() + "2026-Basal.txt")); // not yet written
    import->Write();

    const core::TDateTime mar3 = EncodeDate(2026, 3, 3);
    // Rows lie 0.05 degrees Celsius apart from 37.05 in row 1, so 36.50 is eleven steps down, in
    // row 12.
    EXPECT_EQ(BasalCell(mar3, kBasalBar), "12");
    EXPECT_EQ(BasalCell(mar3, kBasalFahrenheit), "97.60");
    EXPECT_EQ(BasalCell(mar3, kBasalCelsius), "36.50");
    EXPECT_EQ(BasalCell(mar3, kBasalDischarge), "P");
    const core::TDateTime mar14 = EncodeDate(2026, 3, 14);
    EXPECT_EQ(BasalCell(mar14, kBasalBar), "6"); // 36.81 is nearest to 36.80
    EXPECT_EQ(BasalCell(mar14, kBasalDischarge), "W");
    EXPECT_EQ(BasalCell(mar14, kBasalCervix), "S");
    EXPECT_EQ(BasalCell(mar14, kBasalIntercourse), "*");
    // A temperature that is off the scale or excluded leaves its own cells blank, but the signs of
    // that day are still written.
    EXPECT_EQ(BasalCell(EncodeDate(2026, 3, 15), kBasalBar), "");
    EXPECT_EQ(BasalCell(EncodeDate(2026, 3, 15), kBasalDischarge), "D");
    EXPECT_EQ(BasalCell(EncodeDate(2026, 3, 16), kBasalBar), "");
    EXPECT_EQ(BasalCell(EncodeDate(2026, 3, 16), kBasalCervix), "H");
    EXPECT_EQ(BasalCell(EncodeDate(2026, 3, 31), kBasalDischarge), "P");
    // A new note file ends its line with CR LF; a file already there keeps its own line ends, as a
    // later test shows.
    EXPECT_EQ(ReadBytes(NoteFile(EncodeDate(2026, 3, 2))), "first day\r\n");
    EXPECT_EQ(ReadBytes(logFile()), "2026-03-02\n2026-03-31\n");

    // The same file again changes nothing and writes nothing.
    auto again = Prepared(kTwoPeriods);
    EXPECT_TRUE(again->FilesToWrite().empty());
    EXPECT_EQ(again->Counts().Temperatures + again->Counts().Signs + again->Counts().Notes, 0);
    EXPECT_EQ(again->Counts().NotesThere, 1);
    EXPECT_EQ(again->Counts().StartsKnown, 2);
}

TEST_F(CycleImportTest, WhatIsRecordedStaysUnlessReplaced) {
    TBasalChart chart(basalDir(), core::Locale::English());
    const core::TDateTime mar14 = EncodeDate(2026, 3, 14);
    chart.Tables().SetCell(mar14, kBasalBar, "9");
    chart.Tables().SetCell(mar14, kBasalDischarge, "S");
    // The import opens the tables from the folder, so these cells must be saved before it is
    // prepared.
    chart.Tables().Save();

    auto kept = Prepared(kTwoPeriods);
    // Two cells of 14 March differ from the import, yet they make one conflict.
    EXPECT_EQ(kept->Counts().Conflicts, 1);
    kept->Write();
    EXPECT_EQ(BasalCell(mar14, kBasalBar), "9");
    EXPECT_EQ(BasalCell(mar14, kBasalDischarge), "S");
    EXPECT_EQ(BasalCell(mar14, kBasalCervix), "S"); // the empty cells of the day are filled

    // Prepared after the first import was written, so 14 March is the one day left that differs.
    // It is still counted as a conflict when it is going to be replaced.
    auto replaced = Prepared(kTwoPeriods, true);
    EXPECT_EQ(replaced->Counts().Conflicts, 1);
    replaced->Write();
    EXPECT_EQ(BasalCell(mar14, kBasalBar), "6");
    EXPECT_EQ(BasalCell(mar14, kBasalCelsius), "36.80");
    EXPECT_EQ(BasalCell(mar14, kBasalDischarge), "W");
}

TEST_F(CycleImportTest, ANoteGoesUnderTheNoteThereInItsOwnEncoding) {
    const std::string file = NoteFile(EncodeDate(2026, 3, 2));
    // A lone E9 byte is not valid UTF-8, so rewriting the file as UTF-8 would change it. The spare
    // blank line at the end is dropped and the LF line ends are kept.
    WriteBytes(file, "caf\xE9 au lait\n\n");
    Prepared(kTwoPeriods)->Write();
    EXPECT_EQ(ReadBytes(file), "caf\xE9 au lait\nfirst day\n");
}

TEST_F(CycleImportTest, KnownStartsAndTheLastPeriod) {
    TPeriodLog log(logFile());
    log.Load();
    log.Add(EncodeDate(2026, 3, 4)); // the same period, recorded two days late
    log.Save();
    // The setting holds a later start of the user's own: it stays.
    auto later = Prepared(kTwoPeriods, false, EncodeDate(2026, 4, 28));
    // The import's start of 2 March falls in the period logged for 4 March, so it counts as known
    // and is not added; only 31 March is new.
    EXPECT_EQ(later->Counts().PeriodStarts, 1);
    EXPECT_EQ(later->Counts().StartsKnown, 1);
    EXPECT_EQ(later->NewLastPeriod(), EncodeDate(2026, 3, 31)); // 28 April is no recorded start
    log.Load();
    log.Add(EncodeDate(2026, 4, 28));
    log.Save();
    auto recorded = Prepared(kTwoPeriods, false, EncodeDate(2026, 4, 28));
    // The setting is now a recorded start later than those of the import, so no new last period is
    // offered.
    EXPECT_FALSE(recorded->NewLastPeriod().has_value());
    auto earlier = Prepared(kTwoPeriods, false, EncodeDate(2026, 3, 4));
    // The log also holds 28 April by now, but the day offered is the newest start of the import
    // itself.
    EXPECT_EQ(earlier->NewLastPeriod(), EncodeDate(2026, 3, 31));
    recorded->Write();
    EXPECT_EQ(ReadBytes(logFile()), "2026-03-04\n2026-03-31\n2026-04-28\n");
}

TEST_F(CycleImportTest, AFileThatCannotBeWrittenStopsItBeforeTheFirstWrite) {
    // The log comes last in the order of writing; it is checked before anything is written.
    WriteBytes(logFile(), "2025-12-01\n");
    // This replaces the whole mode: the log can still be read, so Prepare succeeds, and the
    // failure comes in Write.
    std::filesystem::permissions(logFile(), std::filesystem::perms::owner_read);
    auto import = Prepared(kTwoPeriods);
    try {
        import->Write();
        FAIL() << "written";
    } catch (const core::FileError& error) {
        EXPECT_NE(std::string(error.what()).find(logFile()), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(basalDir() + "2026-Basal.txt"));
    EXPECT_FALSE(std::filesystem::exists(NoteFile(EncodeDate(2026, 3, 2))));
    EXPECT_EQ(ReadBytes(logFile()), "2025-12-01\n");
}

TEST_F(CycleImportTest, ADamagedPeriodLogStopsItBeforeAnything) {
    WriteBytes(logFile(), "2026-01-05\nnot a date\n");
    auto import = std::make_unique<TCycleImport>(ReadImportText(kTwoPeriods, kToday), folders(),
                                                 core::Locale::English(), kToday);
    // Prepare is called here and not through the helper, because the import must outlive the
    // exception to show that Write refuses to run without a successful Prepare.
    EXPECT_THROW(import->Prepare(false), core::FileError);
    EXPECT_THROW(import->Write(), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(basalDir() + "2026-Basal.txt"));
    EXPECT_EQ(ReadBytes(logFile()), "2026-01-05\nnot a date\n");
}

// Row 0 means no row. Half a row is 0.025 degrees: 37.07 is 0.02 above row 1 and still belongs to
// it, 37.08 is 0.03 above and does not. Between rows the nearer wins: 36.52 goes to 36.50 (row
// 12), 36.53 to 36.55 (row 11).
TEST(BasalRow, TheNearestRowWithinHalfARowOfTheScale) {
    struct Case {
        double celsius;
        int row;
    };
    for (const Case c :
         {Case{37.05, 1}, Case{37.07, 1}, Case{37.08, 0}, Case{36.30, 16}, Case{36.28, 16},
          Case{36.27, 0}, Case{36.52, 12}, Case{36.53, 11}, Case{35.0, 0}, Case{42.0, 0}})
        EXPECT_EQ(BasalRowOfCelsius(c.celsius), c.row) << c.celsius;
}

} // namespace
} // namespace vemora
