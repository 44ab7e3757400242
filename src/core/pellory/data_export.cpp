/*
 * Turns the planner's text files into CSV tables. ExportParts returns named parts whose functions
 * do the reading when they are called, and each function wraps rows from one of the row builders
 * in a table. The builders for lists, ledgers and time logs walk the projects that
 * ExportedProjects finds, while day notes and topics have their own sources. Blank entries are
 * dropped along the way, and ledger text that cannot be read as a date or an amount passes through
 * unchanged.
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
#include "core/shared/grid.h"
#include "core/shared/text_lines.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace pellory {

namespace {

using TRows = std::vector<std::vector<std::string>>;

// The captions of the seven lists, as their tabs read.
constexpr std::array<const char*, kProjectListCount> kListCaptions = {
    "To Do", "Done", "Waiting On", "Costs", "Some Day", "Links", "Other"};

// Follows the year in a time file's name, as in "2024-time.txt".
constexpr std::string_view kTimeFileSuffix = "-time.txt";

// The names of the regular files in `folder`, sorted; none when it cannot be listed.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    // A directory is listed in no particular order; sorting makes repeated exports come out alike.
    std::sort(names.begin(), names.end());
    return names;
}

// Works like FileNames, for folders. A link to a folder counts as one, because is_directory
// follows links.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reads up to `most` digits and moves `at` past them; false when there are none. The limit, 2 or 4
// here, keeps the value from overflowing, and a digit beyond it stays unread for the caller's next
// check to trip over.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t most, int& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
}

// The month whose short name `text` starts with at `at` (the longest such name), 0 for none.
int ReadMonthName(std::string_view text, std::size_t& at, const core::Locale& locale) {
    int month = 0;
    std::size_t length = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::string& name = locale.ShortMonthNames[static_cast<std::size_t>(m - 1)];
        // Where one short name begins another, the longer match wins, or the rest of it would be
        // left in the text. `at` must not lie past the end of the text, or substr throws.
        if (!name.empty() && name.size() > length && text.substr(at, name.size()) == name) {
            month = m;
            length = name.size();
        }
    }
    // Without a match the length is 0 and `at` stays where it was.
    at += length;
    return month;
}

// The date a day-note file stem names ("Mar-05-2024"), in the locale the notes are named in.
bool DayOfStem(std::string_view stem, const core::Locale& locale, core::TDateTime& date) {
    std::size_t at = 0;
    const int month = ReadMonthName(stem, at, locale);
    int day = 0, year = 0;
    // The tests run left to right and each relies on the one before, with the bounds check ahead
    // of every character read. "Mar-05-2024" gives month 3 and `at` 3, then day 5, then year 2024
    // with `at` 11, the end of the text.
    if (month == 0 || at >= stem.size() || stem[at++] != '-' || !ReadDigits(stem, at, 2, day) ||
        at >= stem.size() || stem[at++] != '-' || !ReadDigits(stem, at, 4, year) ||
        at != stem.size() || !core::TryEncodeDate(year, month, day, date))
        return false;
    // Only the name the week view would look up belongs to that day.
    return DayStem(date, locale) == stem;
}

// The text of a note or list file as its view shows it; "" when the file is missing.
std::string ShownText(const std::string& path) {
    std::string text;
    LoadTextFile(path, text);
    return text;
}

TRows DayNoteRows(const TDir& dir, const core::Locale& locale) {
    // Puts the rows in date order. The file names alone would sort by month name, with
    // "Apr-01-2024" ahead of "Jan-01-2024".
    std::map<int, std::string> notes; // by day number
    for (const std::string& name : FileNames(dir.DBDir)) {
        constexpr std::string_view extension = ".txt";
        // Also skips a file called just ".txt", and keeps the subtraction on the next line from
        // going below zero.
        if (name.size() <= extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        core::TDateTime date = 0;
        if (!DayOfStem(std::string_view(name).substr(0, name.size() - extension.size()), locale,
                       date))
            continue;
        std::string text = ShownText(dir.DBDir + name);
        // Trimming only decides whether there is a note; the text itself goes out with its spaces.
        if (!TrimText(text).empty())
            notes[core::DayNumber(date)] = std::move(text);
    }
    TRows rows;
    for (auto& [day, text] : notes)
        rows.push_back({core::IsoDate(day), std::move(text)});
    return rows;
}

std::string ListFileOf(const TDir& dir, const std::string& project, int list) {
    // `list` must be from 0 to kProjectListCount - 1, as it indexes the stems unchecked.
    return ProjectFolder(dir, project) + kListStems[static_cast<std::size_t>(list)] + ".txt";
}

// Summaries are built from the other projects whenever they are shown: no list of their own.
bool KeepsLists(const std::string& project) {
    return project != "Summary";
}

bool IsTimeFileName(std::string_view name, int& year) {
    if (name.size() <= kTimeFileSuffix.size() ||
        name.substr(name.size() - kTimeFileSuffix.size()) != kTimeFileSuffix)
        return false;
    std::size_t at = 0;
    const std::string_view digits = name.substr(0, name.size() - kTimeFileSuffix.size());
    // The year must be written the plain way: "0024" reads as 24 but does not match "24", so it is
    // refused. Two files in a folder can therefore never claim the same year.
    return ReadDigits(digits, at, 4, year) && at == digits.size() && year >= 1 &&
           std::to_string(year) == digits;
}

// Whether a project folder holds anything an export would carry.
bool HoldsData(const TDir& dir, const std::string& project) {
    const std::string folder = ProjectFolder(dir, project);
    if (!core::DirectoryExists(folder))
        return false;
    for (const std::string& name : FileNames(folder)) {
        int year = 0;
        // The name is enough; an empty ledger still counts as data. "Summary" can count through
        // its ledger or time files, but not through lists.
        if (name == "money.txt" || IsTimeFileName(name, year))
            return true;
        if (!KeepsLists(project))
            continue;
        for (const char* stem : kListStems)
            if (name == std::string(stem) + ".txt")
                return true;
    }
    return false;
}

TRows ProjectRows(const TDir& dir) {
    TRows rows;
    for (const TExportedProject& project : ExportedProjects(dir)) {
        // Skipping "Summary" keeps lines from being exported a second time under that name.
        if (!KeepsLists(project.Name))
            continue;
        // A missing list file reads as empty text and so adds no rows.
        for (int list = 0; list < kProjectListCount; ++list)
            for (const std::string& line :
                 core::SplitLines(ShownText(ListFileOf(dir, project.Name, list))))
                if (!TrimText(line).empty())
                    rows.push_back({project.Name, project.Category,
                                    kListCaptions[static_cast<std::size_t>(list)], line});
    }
    return rows;
}

TRows LedgerRows(const TDir& dir, const core::Locale& locale) {
    TRows rows;
    for (const TExportedProject& project : ExportedProjects(dir)) {
        const std::string file = ProjectFolder(dir, project.Name) + "money.txt";
        // A folder in the ledger's place cannot be read: the view says so too.
        if (!core::FileExists(file) && !core::DirectoryExists(file))
            continue;
        // A fresh grid for each project, so no cells of the previous ledger can show through.
        core::TGrid ledger(4, kLedgerRows);
        core::LoadGridFromFile(ledger, file);
        // Row 0 is left out of the export.
        for (int row = 1; row < ledger.RowCount(); ++row) {
            const std::string& item = ledger.Cell(0, row);
            const std::string& date = ledger.Cell(1, row);
            const std::string& debit = ledger.Cell(2, row);
            const std::string& credit = ledger.Cell(3, row);
            if (core::IsBlankCell(item) && core::IsBlankCell(date) && core::IsBlankCell(debit) &&
                core::IsBlankCell(credit))
                continue;
            // An empty cell is stored as one blank; it holds nothing.
            const auto text = [](const std::string& cell) {
                return core::IsBlankCell(cell) ? std::string() : cell;
            };
            // Blank cells become empty before the conversions, which then see either real text or
            // nothing.
            rows.push_back({project.Name, text(item), LedgerDateText(text(date), locale),
                            LedgerAmountText(text(debit), locale),
                            LedgerAmountText(text(credit), locale)});
        }
    }
    return rows;
}

// "HH:MM" of the start of slot s; slot 49 is the end of the tracked day (8 pm again).
std::string SlotClockTime(int slot) {
    // Slot 1 is 20:00 and each slot adds half an hour. Slot 9 comes to 1440 minutes, which wraps
    // to 00:00, and slot 49 to 2640, which wraps back to 20:00.
    const int minutes = (20 * 60 + (slot - 1) * 30) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

// Each run of marked slots of a day as the chart draws it: one bar from its first slot to the
// end of its last.
void AddTimeRuns(const std::string& project, const core::TGrid& table, int year, TRows& rows) {
    // Row 1 is 1 January, so the last row depends on the leap year; row 60 is 29 February in a
    // leap year and 1 March otherwise.
    const int days = core::IsLeapYear(year) ? 366 : 365;
    const core::TDateTime first = core::EncodeDate(year, 1, 1);
    for (int row = 1; row <= days; ++row) {
        // The date is that of the row, even for slots after midnight.
        const std::string date = core::IsoDate(core::IncDay(first, row - 1));
        int slot = 1;
        while (slot <= core::kDaySlots) {
            if (table.Cell(core::kSlotMarkCol + slot, row) != "*") {
                ++slot;
                continue;
            }
            const int start = slot;
            // Leaves `slot` one past the run, which is the run's end time. With slots 3 to 5
            // marked, start is 3 and slot is 6: 21:00 to 22:30, 1.5 hours. A run that goes on into
            // the next row is split in two.
            while (slot <= core::kDaySlots && table.Cell(core::kSlotMarkCol + slot, row) == "*")
                ++slot;
            rows.push_back({project, date, SlotClockTime(start), SlotClockTime(slot),
                            core::CsvNumber(0.5 * (slot - start), 1)});
        }
    }
}

TRows TimeLogRows(const TDir& dir) {
    TRows rows;
    for (const TExportedProject& project : ExportedProjects(dir)) {
        const std::string folder = ProjectFolder(dir, project.Name);
        // Keyed by number, so that year 999 comes before 1000, which the sorted file names would
        // reverse.
        std::map<int, std::string> years;
        for (const std::string& name : FileNames(folder)) {
            int year = 0;
            if (IsTimeFileName(name, year))
                years[year] = folder + name;
        }
        for (const auto& [year, file] : years) {
            core::TGrid table(core::kSlotTableCols, core::kYearTableRows);
            core::LoadGridFromFile(table, file);
            AddTimeRuns(project.Name, table, year, rows);
        }
    }
    return rows;
}

// One row per listed topic that holds text: the topic, then each field.
TRows TopicRows(TTopicNotebook notebook) {
    notebook.LoadTopicList();
    TRows rows;
    std::set<std::string> seen;
    for (const std::string& topic : notebook.Topics) {
        // A topic listed twice is exported once, at its first place.
        if (TrimText(topic).empty() || !seen.insert(topic).second)
            continue;
        std::vector<std::string> row = {topic};
        bool any = false;
        for (const std::string& field : notebook.Fields()) {
            // Empty fields are kept in the row, so that the cells stay under their headings; the
            // row is dropped only when all of them are blank.
            row.push_back(ShownText(notebook.TopicFile(topic, field)));
            any = any || !TrimText(row.back()).empty();
        }
        if (any)
            rows.push_back(std::move(row));
    }
    return rows;
}

core::TCsvTable Table(std::string fileName, std::vector<std::string> header, TRows rows) {
    return {std::move(fileName), std::move(header), std::move(rows)};
}

} // namespace

std::vector<TExportedProject> ExportedProjects(const TDir& dir) {
    // The defaults go in first and remain if loading changes nothing.
    std::vector<std::string> entries = DefaultProjectList();
    LoadProjectList(dir, entries);

    std::vector<TExportedProject> projects;
    // Maps a name to its position in `projects`. Positions stay valid because entries are only
    // ever appended, and they allow for the nameless entry that may come first.
    std::map<std::string, std::size_t> index;
    if (HoldsData(dir, ""))
        projects.push_back({"", ""});
    std::string heading;
    for (const std::string& entry : entries) {
        const std::string name = TrimText(entry);
        // A name that leads out of the projects folder is never read.
        if (name.empty() || !IsSafeFolderName(name))
            continue;
        // A heading is listed as a project too, with no category, and then becomes the category of
        // the entries that follow it.
        const std::string category = IsHeading(name) ? std::string() : heading;
        if (IsHeading(name))
            heading = name;
        // emplace leaves an existing name alone, so a repeated entry adds its heading to the first
        // one instead of making a second project.
        const auto [at, added] = index.emplace(name, projects.size());
        if (added) {
            projects.push_back({name, category});
            continue;
        }
        std::string& categories = projects[at->second].Category;
        // The separators around both sides make this a match of whole headings: "Art" is not found
        // in "Art Work; Home".
        if (category.empty() ||
            ("; " + categories + "; ").find("; " + category + "; ") != std::string::npos)
            continue;
        categories += (categories.empty() ? "" : "; ") + category;
    }
    // A project taken off the list keeps its folder, and what is in it is still the user's.
    for (const std::string& name : FolderNames(dir.ProjectsDir))
        if (index.count(name) == 0 && IsSafeFolderName(name) && HoldsData(dir, name))
            projects.push_back({name, ""});
    return projects;
}

std::string LedgerDateText(const std::string& cell, const core::Locale& locale) {
    const std::string text = TrimText(cell);
    std::size_t at = 0;
    const int month = ReadMonthName(text, at, locale);
    int day = 0, year = 0;
    core::TDateTime date = 0;
    // "Mar 5, 2024" is read as month, day, comma and year. If any step fails, the text still gets
    // its chance as a short date below.
    if (month != 0) {
        SkipBlanks(text, at);
        if (ReadDigits(text, at, 2, day) && at < text.size() && text[at++] == ',') {
            SkipBlanks(text, at);
            const std::size_t yearAt = at;
            // Exactly four digits up to the end are required, so "Mar 5, 24" is not taken for the
            // year 24.
            if (ReadDigits(text, at, 4, year) && at == yearAt + 4 && at == text.size() &&
                core::TryEncodeDate(year, month, day, date))
                return core::IsoDate(date);
        }
    }
    if (core::TryStrToDate(text, date, locale))
        return core::IsoDate(date);
    // Returns the cell untrimmed, so text that is no date loses nothing.
    return cell;
}

std::string LedgerAmountText(const std::string& cell, const core::Locale& locale) {
    double value = 0;
    if (!core::TryStrToFloat(cell, value, locale))
        return cell;
    const std::string number = core::CsvNumber(value, 10);
    // An empty result would lose the amount, so the cell's own text is kept in that case.
    return number.empty() ? cell : number;
}

std::vector<core::TExportPart> ExportParts(const TDir& dir, const core::Locale& locale) {
    // Each part reads when it is written, from its own copy of the folders and the locale.
    const auto folders = std::make_shared<const TDir>(dir);
    const auto names = std::make_shared<const core::Locale>(locale);
    return {
        {"Day notes",
         [folders, names] {
             return std::vector{
                 Table("day_notes.csv", {"Date", "Note"}, DayNoteRows(*folders, *names))};
         }},
        {"Projects",
         [folders] {
             return std::vector{Table("projects.csv", {"Project", "Category", "List", "Item"},
                                      ProjectRows(*folders))};
         }},
        {"Costs ledgers",
         [folders, names] {
             return std::vector{Table("ledger.csv", {"Project", "Item", "Date", "Debit", "Credit"},
                                      LedgerRows(*folders, *names))};
         }},
        {"Time log",
         [folders] {
             return std::vector{Table("time_log.csv", {"Project", "Date", "Start", "End", "Hours"},
                                      TimeLogRows(*folders))};
         }},
        {"My Lists",
         [folders] {
             return std::vector{Table("lists.csv", {"Topic", "List"},
                                      TopicRows(TTopicNotebook::Journal(*folders)))};
         }},
        {"Decisions",
         [folders] {
             // The header has the topic and seven more columns, so the notebook's Fields() must
             // return seven names in this order to match what TopicRows builds.
             return std::vector{Table("decisions.csv",
                                      {"Topic", "Reasons For", "Reasons Against", "Final Decision",
                                       "Done", "Next Step", "Links", "Other"},
                                      TopicRows(TTopicNotebook::Decision(*folders)))};
         }},
    };
}

} // namespace pellory
