/*
 * Exercises the export of a planner's data to CSV files. The fixture tests fill a temporary
 * program folder, either through the models or with raw bytes, then export it to a sibling folder
 * and compare the rows read back with expected ones. Two functions share a name:
 * pellory::ExportParts describes the parts for a TDir and a locale, and core::ExportParts writes
 * them out. The conversion of single ledger cells is tested without any folder.
 */
#include "core/pellory/data_export.h"
#include "core/pellory/projects.h"
#include "core/pellory/text_lines.h"
#include "core/pellory/topics.h"
#include "core/pellory/week.h"
#include "core/shared/csv.h"
#include "core/shared/day_slots.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pellory {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// The files of a complete export. They are compared as a set and by their count, so the order here
// means nothing, but a part added to the export needs its name here or the test of the empty home
// fails.
const std::vector<std::string> kFiles = {"day_notes.csv", "projects.csv", "ledger.csv",
                                         "time_log.csv",  "lists.csv",    "decisions.csv"};

// Gives each test its own temporary root with "program" for the data and "out" for the export.
// Keeping the two side by side lets a test compare the whole data tree before and after an export.
class PlannerExport : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "program");
        dir = std::make_unique<TDir>((root / "program").string(), &shell);
    }

    // Exports into a fresh folder and reads every file back.
    void Export(const core::Locale& locale = core::Locale::English()) {
        // The inner call builds the parts and the outer one writes them. The result is dropped
        // here, so a test that cares about unread files has to call core::ExportParts itself.
        core::ExportParts(out(), ExportParts(*dir, locale));
    }
    std::string out() const { return (root / "out").string(); }
    // The file's heading row, then its rows, as a spreadsheet would read them.
    Rows Read(const std::string& file) const {
        // The parser gets the bytes as they are on disk, so line breaks inside quoted fields reach
        // it unchanged.
        return core::ReadCsv(testfiles::ReadBytes(root / "out" / file));
    }
    // Drops the first row without looking at it. A file that had lost its heading would lose a
    // data row instead, which is why the headings are checked separately through Read.
    Rows Body(const std::string& file) const {
        Rows rows = Read(file);
        // Erasing the first row of an empty result would be undefined behaviour, so an empty file
        // simply gives no rows.
        if (!rows.empty())
            rows.erase(rows.begin());
        return rows;
    }
    std::string ProjectsDir() const { return dir->ProjectsDir; }
    // Puts exact bytes on disk, for content the models are not asked to write: single-byte text,
    // cut-off tables, files in odd places.
    void Write(const fs::path& path, const std::string& bytes) const {
        fs::create_directories(path.parent_path());
        testfiles::WriteBytes(path, bytes);
    }

    // The order of these members matters: root is taken from folder, and dir, which was given the
    // address of shell, is destroyed before shell and before the temporary folder.
    testfiles::TempFolder folder{"pellory-export"};
    fs::path root = folder.Path();
    core::RecordingShell shell;
    std::unique_ptr<TDir> dir;
};

// A year of every kind of data, written through the models as the views write it, comes back
// from the CSV files field for field.
TEST_F(PlannerExport, AYearOfEveryPartComesBackThroughACsvReader) {
    const core::Locale& english = core::Locale::English();
    const core::TDateTime first = core::EncodeDate(2024, 1, 1);

    // Day notes: every day of a leap year, every fifth one left empty.
    Rows notes;
    // 2024 has 366 days. The 74 values of i from 0 to 365 that 5 divides have empty notes, so 292
    // rows are expected.
    for (int i = 0; i < 366; ++i) {
        const core::TDateTime day = core::IncDay(first, i);
        std::string text;
        // The text holds a comma and a line break, and sometimes quotes, so that the CSV quoting
        // is needed. For i = 7 it has three lines with a quoted word; i = 35 is divisible by 5 and
        // stays empty.
        if (i % 5 != 0) {
            text = "Day " + std::to_string(i) + ", meeting at 10:00\nsecond line";
            if (i % 7 == 0)
                text += "\nshe said \"yes\"";
            notes.push_back({core::IsoDate(day), text});
        }
        // Empty days are saved too, outside the condition, so the export has to leave them out
        // whether or not a file is there.
        SaveTextFile(dir->DBDir + DayStem(day, english) + ".txt", text);
    }

    // Projects: a list with headings, a project under two headings, lists and a ledger.
    const std::vector<std::string> entries = {"@Home",    "Car", "Garden",     "",         "@Work",
                                              "Projects", "",    "@Education", "Projects", "Read"};
    // Entries that begin with "@" are headings for the names after them. "Projects" stands under
    // two, hence the expected category "@Work; @Education". SelectProject takes a position in this
    // list, blanks and headings included: 1 is Car and 5 is the first "Projects".
    SaveProjectList(*dir, entries);
    TProjectsModel projects(*dir);
    ASSERT_TRUE(projects.SelectProject(entries, 1)); // Car
    // The blank line in the middle must not become an item: this text gives two rows, and the
    // comma stays inside the second.
    projects.ListText[plToDo] = "Change oil\n\nBuy tyres, winter";
    projects.ListText[plLinks] = "https://example.org/car?a=1&b=2";
    Rows ledger;
    // A new ledger entry lands in row 1, so the SetCell calls, which take the column first, fill
    // the row just added. Week 1, for example, has the debit 40.25 and no credit, while every
    // fourth week from week 0 has the credit 12.5.
    for (int week = 0; week < 52; ++week) {
        const core::TDateTime day = core::IncDay(first, week * 7);
        AddLedgerRow(projects.Ledger, day, english);
        const std::string item = "Fuel, week " + std::to_string(week + 1);
        const std::string debit = core::FormatFloat("0.00", 40 + week * 0.25, english);
        const std::string credit = week % 4 == 0 ? "12.5" : "";
        projects.Ledger.SetCell(0, 1, item);
        projects.Ledger.SetCell(2, 1, debit);
        projects.Ledger.SetCell(3, 1, credit);
        // New entries go on top.
        ledger.insert(ledger.begin(), {"Car", item, core::IsoDate(day),
                                       core::CsvNumber(40 + week * 0.25, 2), credit});
    }
    // Saves the empty lists as well; only To Do and Links hold text, so only they may give rows.
    for (int list = 0; list < kProjectListCount; ++list)
        projects.SaveList(list);
    projects.SaveLedger();
    // Car's lists and ledger are saved by now, before the model moves to another project.
    ASSERT_TRUE(projects.SelectProject(entries, 5)); // Projects
    projects.ListText[plDone] = "Report";
    projects.SaveList(plDone);

    // Time: a run every day of the year in "Read", one across midnight every week, and the last
    // half-hour of the tracked day once a month.
    const std::string readFolder = ProjectFolder(*dir, "Read");
    fs::create_directories(readFolder);
    core::TDaySlots slots({readFolder, "-time.txt", core::TSlotFigures::Sums}, english);
    Rows time;
    for (int month = 1; month <= 12; ++month) {
        // One date inside the month is enough to bring it up; the rows are then counted from the
        // first day the chart reports.
        slots.ShowDate(core::EncodeDate(2024, month, 15));
        for (int day = 1; day <= core::DaysInMonth(2024, month); ++day) {
            const core::TDateTime date = core::EncodeDate(2024, month, day);
            // Chart rows count from 1 at the first day shown: with 1 March as the first day, 5
            // March is row 5.
            const int k = core::DayNumber(date) - core::DayNumber(slots.FirstDay()) + 1;
            // The length runs from 1 to 4. Day 6 gives 1 + 2 = 3, which marks slots 27 to 29 and
            // is expected as 09:00 to 10:30, 1.5 hours.
            const int length = 1 + day % 4; // half-hours from 9 am
            for (int s = 27; s < 27 + length; ++s)
                slots.Toggle(k, s);
            const std::string iso = core::IsoDate(date);
            // Slot 1 starts at 20:00, so slots 7 to 10 cover 23:00 to 01:00. The run is expected
            // as one row under the date of its chart row, not split at midnight.
            if (day % 7 == 0) {
                for (int s = 7; s <= 10; ++s)
                    slots.Toggle(k, s);
                time.push_back({"Read", iso, "23:00", "01:00", "2"});
            }
            // Indexed by the length in half-hours; entry 0 only fills the place, since a length is
            // at least 1.
            static const char* const kEnds[] = {"", "09:30", "10:00", "10:30", "11:00"};
            time.push_back({"Read", iso, "09:00", kEnds[length], core::CsvNumber(length * 0.5)});
            // Slot 48 is the last of the row and ends at 20:00, where slot 1 began.
            if (day == 1) {
                slots.Toggle(k, 48);
                time.push_back({"Read", iso, "19:30", "20:00", "0.5"});
            }
        }
        // Each month is saved before ShowDate moves the chart to the next one.
        slots.Save();
    }

    // Notebooks.
    TTopicNotebook lists = TTopicNotebook::Journal(*dir);
    // Nothing here saves the first topic explicitly. It is expected in the export, so its text has
    // to survive the opening of the next topic, and Close has to keep the last one.
    lists.OpenTopic("Bucket List");
    lists.FieldText[0] = "Skydiving\nSee \"Aurora\", Norway";
    lists.OpenTopic("Books I Want To Read");
    lists.FieldText[0] = "Dune";
    lists.Close();
    TTopicNotebook decisions = TTopicNotebook::Decision(*dir);
    decisions.OpenTopic("Buy a New car");
    // The seven fields stand in the order of the columns after Topic. Empty ones must come out as
    // empty cells, or the later fields would slide under the wrong heading.
    decisions.FieldText = {"less fuel", "the price\nthe loan", "Yes, in May", "", "ask bank", "",
                           ""};
    decisions.Close();

    Export();

    EXPECT_EQ(Read("day_notes.csv").front(), (std::vector<std::string>{"Date", "Note"}));
    EXPECT_EQ(Body("day_notes.csv"), notes);
    EXPECT_EQ(Read("projects.csv").front(),
              (std::vector<std::string>{"Project", "Category", "List", "Item"}));
    EXPECT_EQ(Body("projects.csv"),
              (Rows{{"Car", "@Home", "To Do", "Change oil"},
                    {"Car", "@Home", "To Do", "Buy tyres, winter"},
                    {"Car", "@Home", "Links", "https://example.org/car?a=1&b=2"},
                    {"Projects", "@Work; @Education", "Done", "Report"}}));
    EXPECT_EQ(Read("ledger.csv").front(),
              (std::vector<std::string>{"Project", "Item", "Date", "Debit", "Credit"}));
    EXPECT_EQ(Body("ledger.csv"), ledger);
    EXPECT_EQ(Read("time_log.csv").front(),
              (std::vector<std::string>{"Project", "Date", "Start", "End", "Hours"}));
    // The chart's runs in the order of the day's slots: the evening before the morning.
    std::stable_sort(time.begin(), time.end(), [](const auto& a, const auto& b) {
        // ISO dates and two-digit hours sort correctly as plain text.
        if (a[1] != b[1])
            return a[1] < b[1];
        // Starts from 20:00 on belong to the front of the chart row, so a day with runs at 23:00
        // and 09:00 lists 23:00 first. Comparing the two flags with > puts true before false.
        const auto evening = [](const std::string& t) { return t >= "20:00"; };
        return evening(a[2]) > evening(b[2]) || (evening(a[2]) == evening(b[2]) && a[2] < b[2]);
    });
    EXPECT_EQ(Body("time_log.csv"), time);
    // The topics were opened the other way round, so the rows do not follow the order of editing.
    EXPECT_EQ(Body("lists.csv"), (Rows{{"Books I Want To Read", "Dune"},
                                       {"Bucket List", "Skydiving\nSee \"Aurora\", Norway"}}));
    EXPECT_EQ(Read("decisions.csv").front(),
              (std::vector<std::string>{"Topic", "Reasons For", "Reasons Against", "Final Decision",
                                        "Done", "Next Step", "Links", "Other"}));
    EXPECT_EQ(Body("decisions.csv"), (Rows{{"Buy a New car", "less fuel", "the price\nthe loan",
                                            "Yes, in May", "", "ask bank", "", ""}}));
}

// With no data, each file is still written and holds exactly its heading row. The tree comparison
// also catches an export that creates folders or files among the data it reads.
TEST_F(PlannerExport, AnEmptyHomeGivesHeadingsOnlyAndLeavesTheDataFoldersAlone) {
    const auto before = testfiles::Tree(root / "program");
    Export();
    EXPECT_EQ(testfiles::Tree(root / "program"), before);
    std::set<std::string> written;
    for (const std::string& file : kFiles) {
        written.insert(file);
        EXPECT_EQ(Read(file).size(), 1u) << file;
    }
    EXPECT_EQ(testfiles::Tree(root / "out"), written);
}

// Checks the raw bytes as well as the parsed rows. The field is quoted as a whole and its inner
// quotes are doubled, while the indentation and the line starting with "=" go out unchanged. Rows
// end in CR LF, but the breaks inside the note stay a bare LF.
TEST_F(PlannerExport, NotesAreQuotedAsSpreadsheetsReadThem) {
    const core::TDateTime day = core::EncodeDate(2024, 3, 5);
    const std::string note = "Buy milk, eggs\nCall \"Bob\"\n  indented\n=1+1";
    SaveTextFile(dir->DBDir + "Mar-05-2024.txt", note);
    Export();
    // The file holds CR LF line ends, so the note's own lines came back as typed.
    EXPECT_EQ(testfiles::ReadBytes(root / "out" / "day_notes.csv"),
              "Date,Note\r\n2024-03-05,\"Buy milk, eggs\nCall \"\"Bob\"\"\n  indented\n=1+1\"\r\n");
    EXPECT_EQ(Body("day_notes.csv"), (Rows{{core::IsoDate(day), note}}));
}

TEST_F(PlannerExport, TextFromAnOlderInstallationComesOutAsUtf8) {
    // Windows-1252: e acute, the euro sign, the right single quotation mark.
    Write(dir->DBDir + "Mar-05-2024.txt", "Caf\xE9 \x80 5\r\n");
    // The literal is split because a hex escape takes in every hex digit that follows: "\xE8ces"
    // would read the c and the e as part of the number.
    Write(ProjectsDir() + "Car/Projects.txt", "Pi\xE8"
                                              "ces\r\n");
    // The credit cell holds a single blank, which has to come out as an empty cell.
    Write(ProjectsDir() + "Car/money.txt",
          "Item name,Date,Debit,Credit\r\n\"Caf\xE9, bill\",\"Mar 5, 2024\",\"3.5\",\" \"\r\n");
    Write(dir->ConfigDir + "Journal_Topics.txt", "Reasons I\x92M Happy\r\n");
    // The file name carries the same single byte as the topic list, while the topic is expected in
    // UTF-8, so the export has to find the file although it prints the name differently.
    Write(dir->JournalDir + "Reasons I\x92M Happy_todo.txt", "Caf\xE9s\r\n");
    Export();
    EXPECT_EQ(Body("day_notes.csv"), (Rows{{"2024-03-05", "Café € 5"}}));
    // This test saves no project list, yet Car is expected under "@Home".
    EXPECT_EQ(Body("projects.csv"), (Rows{{"Car", "@Home", "To Do", "Pièces"}}));
    EXPECT_EQ(Body("ledger.csv"), (Rows{{"Car", "Café, bill", "2024-03-05", "3.5", ""}}));
    EXPECT_EQ(Body("lists.csv"), (Rows{{"Reasons I’M Happy", "Cafés"}}));
}

// A German desktop: the notes are named with its month names and the ledger holds amounts with
// a decimal comma, as the view writes them there.
TEST_F(PlannerExport, AmountsAndDatesOfACommaLocaleComeOutWithADotAndIso) {
    core::Locale german;
    german.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    german.ShortDateFormat = "dd.mm.yyyy";
    german.DateSeparator = '.';
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    const core::TDateTime march5 = core::EncodeDate(2024, 3, 5);
    // Both files are for 5 March, one named with "Mär" and the other with "Mar"; the locale given
    // to the export decides which one counts.
    SaveTextFile(dir->DBDir + DayStem(march5, german) + ".txt", "Notiz");
    SaveTextFile(dir->DBDir + DayStem(march5, core::Locale::English()) + ".txt", "other");

    const std::vector<std::string> entries = {"Auto"};
    SaveProjectList(*dir, entries);
    TProjectsModel projects(*dir);
    ASSERT_TRUE(projects.SelectProject(entries, 0));
    AddLedgerRow(projects.Ledger, march5, german);
    // The pattern has no thousands group, so the cell holds "1234,50" and the exported amount is
    // 1234.5, without the closing zero.
    projects.Ledger.SetCell(2, 1, core::FormatFloat("0.00", 1234.5, german));
    projects.Ledger.SetCell(3, 1, "0,1");
    projects.SaveLedger();
    // These two checks make sure the cells really hold the German form; otherwise the export would
    // have nothing to convert and the test would prove nothing.
    ASSERT_EQ(projects.Ledger.Cell(1, 1), "Mär 5, 2024");
    ASSERT_EQ(projects.Ledger.Cell(2, 1), "1234,50");

    Export(german);
    // Only the note the German week view finds belongs to the day.
    EXPECT_EQ(Body("day_notes.csv"), (Rows{{"2024-03-05", "Notiz"}}));
    // Column 0 was never set, so the item is the text AddLedgerRow puts into a new row.
    EXPECT_EQ(Body("ledger.csv"), (Rows{{"Auto", "New Item Name", "2024-03-05", "1234.5", "0.1"}}));
}

// Passes every cell through both conversions. Text that a conversion does not recognise must come
// back exactly as it was, blanks included, so that nothing the user typed is lost.
TEST(LedgerCells, DatesBecomeIsoAndAmountsGetADot) {
    core::Locale comma;
    comma.DecimalSeparator = ',';
    comma.ShortDateFormat = "dd.mm.yyyy";
    comma.DateSeparator = '.';
    struct Case {
        std::string cell;
        const core::Locale* locale;
        std::string date;
        std::string amount;
    };
    const core::Locale* english = &core::Locale::English();
    // "3/5/2024" and "05.03.2024" are both 5 March, each read in its locale's order. " 0.0 "
    // becomes "0" as an amount but keeps its blanks as a date. "1,000.50" stays as text because of
    // its group separator; "1e400" is too large for a double, and "1e300" stays as typed even
    // though it would fit.
    const Case cases[] = {
        {"Mar 5, 2024", english, "2024-03-05", "Mar 5, 2024"},
        {"  Dec 31,2023 ", english, "2023-12-31", "  Dec 31,2023 "},
        {"3/5/2024", english, "2024-03-05", "3/5/2024"},
        {"05.03.2024", &comma, "2024-03-05", "05.03.2024"},
        {"Feb 30, 2024", english, "Feb 30, 2024", "Feb 30, 2024"},
        // A short year would be a date in the first century.
        {"Mar 5, 24", english, "Mar 5, 24", "Mar 5, 24"},
        {"Marketing", english, "Marketing", "Marketing"},
        {"", english, "", ""},
        {"10.50", english, "10.50", "10.5"},
        {"10,50", &comma, "10,50", "10.5"},
        {"-5", english, "-5", "-5"},
        {" 0.0 ", english, " 0.0 ", "0"},
        {"1,000.50", english, "1,000.50", "1,000.50"},
        {"1e400", english, "1e400", "1e400"},
        {"1e300", english, "1e300", "1e300"},
        {"ten", english, "ten", "ten"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LedgerDateText(c.cell, *c.locale), c.date) << c.cell;
        EXPECT_EQ(LedgerAmountText(c.cell, *c.locale), c.amount) << c.cell;
    }
}

TEST_F(PlannerExport, ProjectsComeInListOrderWithTheirHeadingsOnceEach) {
    // " Car " and the later "Car" entries are one project, which gathers "@Home" and "@Work" once
    // each. "../outside" names a folder beside the projects and must not be followed.
    SaveProjectList(*dir, {"@Home", " Car ", "", "@Work", "Car", "Car", "../outside", "Summary",
                           "@Travel", "Trip"});
    // The empty name creates the projects folder itself. "Empty" gets a folder but no files and is
    // not listed, unlike "Old", which holds text.
    for (const char* project : {"", "Car", "Summary", "Trip", "Old", "@Travel", "Empty"})
        fs::create_directories(ProjectsDir() + project);
    // A list directly in the projects folder belongs to the project with the empty name, which
    // comes first. The file names differ from the exported list titles: Projects.txt is "To Do",
    // SomeDay.txt "Some Day" and Actions.txt "Other".
    Write(ProjectsDir() + "Projects.txt", "before any project\r\n");
    Write(ProjectsDir() + "Car/Projects.txt", "wash\r\n");
    Write(ProjectsDir() + "Trip/SomeDay.txt", "Iceland\r\n");
    Write(ProjectsDir() + "@Travel/Actions.txt", "passports\r\n");
    // The summary's lists are built from the others; its ledger is its own.
    Write(ProjectsDir() + "Summary/Projects.txt", "[Car]\r\n   wash\r\n");
    Write(ProjectsDir() + "Summary/money.txt", "Item name,Date,Debit,Credit\r\nstamps, , 1 , \r\n");
    // Taken off the list, still holding a list.
    Write(ProjectsDir() + "Old/Done.txt", "finished\r\n");
    Write(root / "outside/Projects.txt", "never read\r\n");

    std::vector<std::pair<std::string, std::string>> got;
    // Headings are returned as entries of their own with no category, because a heading can hold
    // lists too, as "@Travel" does here.
    for (const TExportedProject& p : ExportedProjects(*dir))
        got.emplace_back(p.Name, p.Category);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                                     {"@Home", ""},
                                                                     {"Car", "@Home; @Work"},
                                                                     {"@Work", ""},
                                                                     {"Summary", "@Work"},
                                                                     {"@Travel", ""},
                                                                     {"Trip", "@Travel"},
                                                                     {"Old", ""}}));
    Export();
    EXPECT_EQ(Body("projects.csv"), (Rows{{"", "", "To Do", "before any project"},
                                          {"Car", "@Home; @Work", "To Do", "wash"},
                                          {"@Travel", "", "Other", "passports"},
                                          {"Trip", "@Travel", "Some Day", "Iceland"},
                                          {"Old", "", "Done", "finished"}}));
    // The blanks around the cells are gone: the date is empty and " 1 " has become 1.
    EXPECT_EQ(Body("ledger.csv"), (Rows{{"Summary", "stamps", "", "1", ""}}));
}

TEST_F(PlannerExport, TimeRunsFollowTheChartAcrossMidnightAndDamagedTablesExportWhatTheyHold) {
    const std::string car = ProjectsDir() + "Car/";
    fs::create_directories(car);
    // Row 1 (1 January): slots 1, 8 to 9 and 48; row 2 is cut off in the middle of its marks.
    const std::string toMarks = ",,,,,,,,"; // columns 3 to 10
    // Three fields and eight commas reach column 10, so each comma added in the loop opens the
    // next column: slot s lies in column 10 + s, from 11 to 58.
    std::string row1 = "\"January 1\",\"Jan 1\",2.0" + toMarks;
    for (int s = 1; s <= 48; ++s)
        row1 += std::string(",") + (s == 1 || s == 8 || s == 9 || s == 48 ? "*" : "");
    // The second row ends after three marks, without the other columns or a line end. Those marks
    // still count, as 20:00 to 21:30.
    Write(car + "2023-time.txt", "Date,Farenheit,Celsius\r\n" + row1 +
                                     "\r\n\"January 2\",\"Jan 2\",1.0" + toMarks + ",*,*,*");
    // Names that are no year file of the tracker.
    Write(car + "02023-time.txt", "x\r\n" + row1 + "\r\n");
    // Both files hold a valid row, so accepting either name would add runs to the expected list.
    Write(car + "notes-time.txt", "x\r\n" + row1 + "\r\n");
    Export();
    // Runs are built row by row: slot 48 of the first row and slot 1 of the second stay separate,
    // although one ends and the other starts at 20:00.
    EXPECT_EQ(Body("time_log.csv"), (Rows{{"Car", "2023-01-01", "20:00", "20:30", "0.5"},
                                          {"Car", "2023-01-01", "23:30", "00:30", "1"},
                                          {"Car", "2023-01-01", "19:30", "20:00", "0.5"},
                                          {"Car", "2023-01-02", "20:00", "21:30", "1.5"}}));
}

TEST_F(PlannerExport, AFileThatCannotBeReadIsNamedAndTheRestIsExported) {
    SaveTextFile(dir->DBDir + "Mar-05-2024.txt", "kept");
    // Opening a folder as a file fails whatever rights the test runs with, so this forces the read
    // error reliably.
    fs::create_directories(ProjectsDir() + "Car/money.txt"); // a folder in the ledger's place
    const core::TExportResult result = core::ExportParts(out(), ExportParts(*dir, core::Locale()));
    // Stops the test here if the count is wrong, since the next line reads element 0.
    ASSERT_EQ(result.Unread.size(), 1u);
    EXPECT_NE(result.Unread[0].find("money.txt"), std::string::npos) << result.Unread[0];
    // The other parts are whole; nothing of the ledger was written.
    EXPECT_EQ(Body("day_notes.csv"), (Rows{{"2024-03-05", "kept"}}));
    EXPECT_FALSE(fs::exists(root / "out" / "ledger.csv"));
    EXPECT_EQ(result.Files.size(), kFiles.size() - 1);
    // Goes through the output folder to make sure the abandoned part left no half-saved file
    // behind.
    for (const auto& entry : fs::directory_iterator(root / "out"))
        EXPECT_FALSE(core::IsSaveLeftoverName(entry.path().filename().string()));
}

TEST_F(PlannerExport, NotebooksListTheirTopicsThatHoldText) {
    // "Move?" is listed twice but gives one row. "Stay" has only blanks and a line break in its
    // file, which does not count as text, so it gives none.
    Write(dir->ConfigDir + "Decision_Topics.txt", "Move?\r\nStay\r\n\r\nMove?\r\n");
    // "Move?" keeps its files under the name without the question mark.
    SaveTextFile(dir->DecisionDir + "Move_minus.txt", "far away");
    SaveTextFile(dir->DecisionDir + "Move_Other.txt", "hidden page");
    SaveTextFile(dir->DecisionDir + "Stay_plus.txt", "  \n ");
    Export();
    // The file name endings choose the columns: "_minus" fills Reasons Against and "_Other" fills
    // Other.
    EXPECT_EQ(Body("decisions.csv"),
              (Rows{{"Move?", "", "far away", "", "", "", "", "hidden page"}}));
    EXPECT_EQ(Body("lists.csv"), Rows{});
}

} // namespace
} // namespace pellory
