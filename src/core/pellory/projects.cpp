/*
 * Keeps the list of projects, the text lists of the chosen project and its money ledger, with one
 * folder of files per project. TProjectsModel holds the shown state in arrays that share one index
 * per list: project, text, loaded flag and remembered file content. Choosing a project first
 * writes what is shown under the old names, then loads the new files, gathering read errors in
 * LoadError instead of stopping. Names are checked before they become paths, and the ledger is
 * added up in whole cents.
 */
#include "core/pellory/projects.h"

#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/text_lines.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace pellory {

namespace {

// An empty name passes here; ProjectFolder takes it to mean the projects folder itself, so callers
// that need a real project must refuse it themselves.
void CheckName(const std::string& name) {
    if (!IsSafeFolderName(name))
        throw UnsafeNameError("The project name \"" + name +
                              "\" cannot be used as a folder name: a project name may not be "
                              "\".\" or \"..\" and may not hold \"/\" or \"\\\".");
}

} // namespace

// Empty strings are separators and entries with "@" are headings, as IsSeparator and IsHeading
// test them. "Projects" occurs twice, so entries need not be unique.
std::vector<std::string> DefaultProjectList() {
    return {"@Home",     "Repairs",   "Garden",    "Organize",   "Car",      "",     "@Work",
            "Birthdays", "Projects",  "",          "@Education", "Projects", "Read", "Write",
            "Draw",      "Research",  "",          "@Computer",  "Upgrade",  "",     "@Organize",
            "",          "@Shopping", "Groceries", "Gifts"};
}

// The sign counts at any position, not just at the start.
bool IsHeading(std::string_view entry) {
    return entry.find('@') != std::string_view::npos;
}

int ListOfTab(int tab) {
    // The order must follow the tab numbers; -1 marks a tab without a list, and a tab out of range
    // gets the same answer.
    static constexpr int lists[kProjectTabCount] = {plToDo,    plDone,  plWaiting, plCosts, -1,
                                                    plSomeDay, plLinks, plOther,   -1};
    return tab >= 0 && tab < kProjectTabCount ? lists[tab] : -1;
}

bool TabOffersListTools(int tab) {
    return ListOfTab(tab) >= 0 && tab != ptOther;
}

std::string ListHeading(const std::string& name, const std::string& word) {
    return name.empty() ? word : "\"" + name + "\"  " + word;
}

std::string DocumentsCaption(const std::string& name) {
    return name.empty() ? std::string("Documents/") : "Documents/" + name + "/";
}

bool IsSeparator(std::string_view entry) {
    return TrimText(entry).empty();
}

// A selection out of range falls back to the first entry, which is returned untrimmed, while a
// selected entry is trimmed. SelectProject therefore trims again before it tests for a blank.
std::string SelectedProject(const std::vector<std::string>& entries, int selected) {
    if (selected >= 0 && selected < static_cast<int>(entries.size()))
        return TrimText(entries[static_cast<std::size_t>(selected)]);
    return entries.empty() ? std::string() : entries.front();
}

std::string ProjectListFile(const TDir& dir) {
    return dir.ConfigDir + "departments.txt";
}

bool LoadProjectList(const TDir& dir, std::vector<std::string>& entries) {
    std::string content;
    // On false the caller's entries are left as they were.
    if (!core::ReadTextFile(ProjectListFile(dir), content, kNameListLimits))
        return false;
    entries = core::SplitLines(content);
    return true;
}

void SaveProjectList(const TDir& dir, const std::vector<std::string>& entries) {
    core::SaveFileDurably(ProjectListFile(dir), LinesFileText(entries));
}

bool IsSafeFolderName(std::string_view name) {
    if (name == "." || name == "..")
        return false;
    // The length 3 is given so that the zero byte counts as one of the refused characters; without
    // it the literal would end before that byte. A zero byte in a name would cut the path short in
    // system calls.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string ProjectFolder(const TDir& dir, const std::string& name) {
    CheckName(name);
    return name.empty() ? dir.ProjectsDir : dir.ProjectsDir + name + "/";
}

// Asking for the folder also makes it when it is missing. The exception of DocumentsFolder passes
// through to the caller.
std::string ProjectDocumentsFolder(const TDir& dir, const std::string& name) {
    CheckName(name);
    const std::string documents = dir.DocumentsFolder();
    const std::string folder = name.empty() ? documents : documents + name + "/";
    core::MakeFolderIfMissing(folder);
    return folder;
}

void DeleteProject(const TDir& dir, const std::string& name) {
    // With an empty name ProjectFolder would return the folder of all projects, and the deletion
    // would take every one of them.
    if (name.empty())
        throw UnsafeNameError("No project is chosen.");
    const std::string folder = ProjectFolder(dir, name);
    std::error_code ec;
    // The path is tested without a trailing slash, because with one the system would follow the
    // link and look at its target.
    if (std::filesystem::is_symlink(dir.ProjectsDir + name, ec))
        throw UnsafeNameError("The project folder \"" + name +
                              "\" is a link to another folder; it is not deleted.");
    // Into the user's trash, as a deleted document goes; removed for good only where there is no
    // trash to take it.
    if (dir.ShellFileOperation(folder, std::string(), FOF_ALLOWUNDO, FO_DELETE))
        return;
    dir.DeleteFolder(folder);
}

// Takes the first free number from 1 to 20: with "New File1.txt" and "New File2.txt" present it
// makes "New File3.txt". When all twenty are taken the result is an empty path, which callers must
// check.
std::string CreateNewTextFile(const std::string& folder) {
    const std::string base = core::WithSlash(folder);
    for (int n = 1; n <= 20; ++n) {
        const std::string path = base + "New File" + std::to_string(n) + ".txt";
        // O_EXCL: an existing file, also one made a moment ago by someone else, is never replaced.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a taken name moves on to the next number; other errors, such as a missing
            // folder, are reported at once.
            if (errno == EEXIST)
                continue;
            throw core::FileError("Cannot create file \"" + path + "\". " + std::strerror(errno));
        }
        const char content[] = " \r\n";
        // Three bytes are written, leaving out the literal's closing zero. The fsync means the
        // path is returned only after the system has reported the content flushed.
        const bool written = ::write(fd, content, 3) == 3 && ::fsync(fd) == 0;
        ::close(fd);
        if (!written)
            throw core::FileError("Cannot write file \"" + path + "\".");
        return path;
    }
    return {};
}

void SetLedgerTitles(core::TGrid& ledger) {
    // Columns are only ever added, so a wider ledger keeps its extra ones.
    if (ledger.ColCount() < 4)
        ledger.SetColCount(4);
    ledger.SetCell(0, 0, "Item name");
    ledger.SetCell(1, 0, "Date");
    ledger.SetCell(2, 0, "Debit");
    ledger.SetCell(3, 0, "Credit");
}

void AddLedgerRow(core::TGrid& ledger, core::TDateTime today, const core::Locale& locale) {
    // Row 0 holds the titles, so a new entry goes in directly below them, ahead of the older ones.
    core::InsertGridRow(ledger, 1);
    ledger.SetCell(0, 1, "New Item Name");
    ledger.SetCell(1, 1, core::FormatDateTime("mmm d, yyyy", today, locale));
    ledger.SetCell(2, 1, "0.0");
    ledger.SetCell(3, 1, "");
}

namespace {

[[noreturn]] void TooLargeToAdd() {
    throw LedgerError("The amounts in the ledger are too large to add up. An amount may be at "
                      "most 90071992547409.92.");
}

long long AddCents(long long a, long long b) {
    long long sum = 0;
    // Signed overflow is undefined in C++, so the sum is checked by the builtin rather than
    // inspected afterwards.
    if (__builtin_add_overflow(a, b, &sum))
        TooLargeToAdd();
    return sum;
}

// The column's amounts in whole cents, from row 1.
long long ColumnCents(const core::TGrid& ledger, int col, const core::Locale& locale) {
    long long total = 0;
    for (int row = 1; row < ledger.RowCount(); ++row) {
        double amount = 0;
        // Cells that do not hold a number count as nothing.
        if (!core::NumericCell(ledger.Cell(col, row), amount, locale))
            continue;
        // Each amount becomes whole cents before it is added: 0.1 and 0.2 give 10 + 20 = 30, with
        // none of the drift of adding doubles.
        const double cents = std::round(amount * 100.0);
        // Written as a negation so that a NaN is refused too. It must come before the cast, since
        // converting a double beyond the range of long long is undefined.
        if (!(cents <= static_cast<double>(kMaxLedgerCents)))
            TooLargeToAdd();
        total = AddCents(total, static_cast<long long>(cents));
    }
    return total;
}

} // namespace

// Credits in column 3 less debits in column 2. Debits of 12.50 and credits of 10.00 give -250
// cents, shown as "Balance: $ -2.50" where the separator is a point. The magnitude is formed in
// unsigned arithmetic because the smallest long long has no positive counterpart.
std::string BalanceText(const core::TGrid& ledger, const core::Locale& locale) {
    const long long debits = ColumnCents(ledger, 2, locale);
    const long long credits = ColumnCents(ledger, 3, locale);
    long long balance = 0;
    if (__builtin_sub_overflow(credits, debits, &balance))
        TooLargeToAdd();
    // Whole cents need no rounding: the digits are written as they are.
    const unsigned long long magnitude = balance < 0
                                             ? 0ULL - static_cast<unsigned long long>(balance)
                                             : static_cast<unsigned long long>(balance);
    // The remainder loses its leading zero: 5 cents would read as "5" and is padded to "05".
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2)
        cents.insert(0, 1, '0');
    return std::string("Balance: $ ") + (balance < 0 ? "-" : "") + std::to_string(magnitude / 100) +
           locale.DecimalSeparator + cents;
}

TProjectsModel::TProjectsModel(const TDir& dir) : Ledger(4, kLedgerRows), dir_(dir) {
    SetLedgerTitles(Ledger);
}

// The path follows the project the list currently belongs to, so it changes as soon as ListProject
// does. An unusable name throws UnsafeNameError.
std::string TProjectsModel::ListFile(int list) const {
    return ProjectFolder(dir_, ListProject[static_cast<std::size_t>(list)]) +
           kListStems[static_cast<std::size_t>(list)] + ".txt";
}

std::string TProjectsModel::LedgerFile() const {
    return ProjectFolder(dir_, LedgerProject) + "money.txt";
}

// Returns false for a blank entry before anything is saved or changed. A failure to save throws
// while the old project is still shown, so its text is not lost to the switch.
bool TProjectsModel::SelectProject(const std::vector<std::string>& entries, int selected) {
    const std::string name = SelectedProject(entries, selected);
    if (TrimText(name).empty())
        return false;
    CheckName(name);
    // What the lists and the ledger hold is written while they still name their projects.
    for (int list = 0; list < kProjectListCount; ++list)
        SaveList(list);
    SaveLedger();
    const std::string folder = ProjectFolder(dir_, name);
    core::MakeFolderIfMissing(folder);
    // The folder is checked on disk before any list is switched; when it cannot be made, the lists
    // and the ledger stay with the old project.
    if (!core::DirectoryExists(folder))
        throw core::FileError("Cannot open the project \"" + name + "\": its folder \"" + folder +
                              "\" cannot be made.");
    LoadError.clear();
    for (int list = 0; list < kProjectListCount; ++list) {
        try {
            // Caught list by list, so one unreadable file does not keep the others from loading.
            SwitchList(list, name, entries);
        } catch (const core::FileError& error) {
            LoadError += (LoadError.empty() ? "" : "\n") + std::string(error.what());
        }
    }
    try {
        LoadLedger(name);
    } catch (const core::FileError& error) {
        LoadError += (LoadError.empty() ? "" : "\n") + std::string(error.what());
    }
    return true;
}

// Drops what is shown of the project without writing it. Cleared flags and an empty ledger project
// make later saves return early, so old text cannot land in another folder.
void TProjectsModel::ForgetProject(const std::string& name) {
    for (int list = 0; list < kProjectListCount; ++list) {
        const auto index = static_cast<std::size_t>(list);
        if (ListProject[index] != name)
            continue;
        ListProject[index].clear();
        ListText[index].clear();
        ListLoaded[index] = false;
        saved_[index].Forget();
    }
    if (LedgerProject == name) {
        LedgerProject.clear();
        Ledger = core::TGrid(4, kLedgerRows);
        SetLedgerTitles(Ledger);
        ledgerKnown_ = false;
        ledgerUnreadable_ = false;
        savedLedger_.clear();
    }
    LoadError.clear();
}

void TProjectsModel::SwitchList(int list, const std::string& project,
                                const std::vector<std::string>& entries) {
    // Must come before the project changes, or the old text would be written into the new
    // project's file.
    SaveList(list);
    ListProject[static_cast<std::size_t>(list)] = project;
    if (project == "Summary")
        BuildSummary(list, entries);
    else
        LoadList(list);
    // SaveList skips a list whose folder is missing, so the folder has to exist for later edits to
    // be kept.
    core::MakeFolderIfMissing(ProjectFolder(dir_, project));
}

void TProjectsModel::SaveList(int list) {
    const auto index = static_cast<std::size_t>(list);
    // Text that was never loaded or entered must not be written over an existing file.
    if (!ListLoaded[index])
        return;
    // A project whose folder is gone is passed over silently; saving does not bring the folder
    // back.
    if (!core::DirectoryExists(ProjectFolder(dir_, ListProject[index])))
        return;
    saved_[index].Save(ListFile(list), ListText[index]);
}

void TProjectsModel::LoadList(int list) {
    const auto index = static_cast<std::size_t>(list);
    // A list that cannot be read is shown empty and stays with the project chosen.
    ListLoaded[index] = true;
    saved_[index].Load(ListFile(list), ListText[index]);
}

// With a selection of 0 nothing is trimmed or written. Otherwise the shown text itself is trimmed,
// so blanks alone become an empty text, and is then saved.
void TProjectsModel::LeaveList(int list, int selected) {
    if (selected == 0)
        return;
    std::string& text = ListText[static_cast<std::size_t>(list)];
    text = TrimText(text);
    ListLoaded[static_cast<std::size_t>(list)] = true;
    SaveList(list);
}

void TProjectsModel::SaveLedger() {
    if (LedgerProject.empty())
        return;
    // A deleted project's folder is not made again.
    if (!core::DirectoryExists(ProjectFolder(dir_, LedgerProject)))
        return;
    const std::string file = LedgerFile();
    std::string text = core::GridFileText(Ledger);
    // An unchanged ledger is still written again when its file has disappeared.
    if (ledgerKnown_ && text == savedLedger_ && core::FileExists(file))
        return;
    // Blank means the same file text as a new ledger that holds just its titles.
    core::TGrid empty(4, kLedgerRows);
    SetLedgerTitles(empty);
    const bool blank = text == core::GridFileText(empty);
    // A project without a ledger gets none for a ledger nobody typed into.
    if (!ledgerKnown_ && !ledgerUnreadable_ && blank && !core::FileExists(file))
        return;
    if (ledgerUnreadable_) {
        // An unreadable file stays as it is while nothing has been typed. Typed amounts raise an
        // error while it is there, and are written once it is gone.
        if (blank)
            return;
        if (core::FileExists(file))
            throw core::FileError("Cannot write file \"" + file +
                                  "\". It could not be read, so it is not replaced.");
    }
    core::SaveFileDurably(file, text);
    // Updated only after the write has succeeded, so a failed save is tried again next time.
    savedLedger_ = std::move(text);
    ledgerKnown_ = true;
    ledgerUnreadable_ = false;
}

void TProjectsModel::LoadLedger(const std::string& project) {
    LedgerProject = project;
    // Starts from an empty grid so that a missing file does not leave the former project's amounts
    // on view.
    Ledger = core::TGrid(4, kLedgerRows);
    SetLedgerTitles(Ledger);
    const std::string file = LedgerFile();
    ledgerKnown_ = false;
    ledgerUnreadable_ = false;
    // A folder in the ledger's place is a ledger that cannot be read, not a missing one.
    if (core::FileExists(file) || core::DirectoryExists(file)) {
        try {
            core::LoadGridFromFile(Ledger, file);
        } catch (const core::FileError&) {
            // The flag keeps SaveLedger from replacing the file; the exception goes on so that
            // SelectProject can add its message to LoadError.
            ledgerUnreadable_ = true;
            throw;
        }
        // The titles are restored before the comparison text is taken, so a file with other titles
        // does not count as edited.
        SetLedgerTitles(Ledger);
        // Loading turns empty cells into blanks: what would be written back unchanged.
        savedLedger_ = core::GridFileText(Ledger);
        ledgerKnown_ = true;
    }
    SetLedgerTitles(Ledger);
}

// Joins the same list of the projects into one text. Entry 0 is left out. A project "Car" with the
// lines "Oil", "" and "Tyres" gives "[Car]", "   Oil" and "   Tyres".
void TProjectsModel::BuildSummary(int list, const std::vector<std::string>& entries) {
    const auto index = static_cast<std::size_t>(list);
    ListProject[index] = "Summary";
    std::vector<std::string> summary;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const std::string name = TrimText(entries[i]);
        // A name that leads out of the projects folder is never read.
        if (!IsSafeFolderName(name))
            continue;
        std::string content;
        try {
            if (!core::ReadTextFile(ProjectFolder(dir_, name) + kListStems[index] + ".txt",
                                    content))
                continue;
        } catch (const core::FileError& error) {
            // A list that cannot be read is left out; the user is told which.
            LoadError += (LoadError.empty() ? "" : "\n") + std::string(error.what());
            continue;
        }
        const std::vector<std::string> lines = core::SplitLines(content);
        if (lines.empty())
            continue;
        // Puts an empty line between projects but none before the first.
        if (!summary.empty())
            summary.emplace_back();
        summary.push_back("[" + name + "]");
        for (const std::string& line : lines)
            if (!TrimText(line).empty())
                summary.push_back("   " + line);
    }
    std::string text;
    for (std::size_t i = 0; i < summary.size(); ++i)
        text += (i > 0 ? "\n" : "") + summary[i];
    ListText[index] = text;
    ListLoaded[index] = true;
    // Text and flags are set before the file is written, so the summary is shown even if that
    // write fails. The file goes to the summary folder, not to a project's own.
    saved_[index].Remember(text);
    SaveTextFile(dir_.SummaryDir + kListStems[index] + ".txt", text);
}

// Tries each list and the ledger separately, so one failure does not stop the rest, and returns
// the content that could not be saved together with its path and error.
std::vector<TUnsavedFile> TProjectsModel::SaveShown() {
    std::vector<TUnsavedFile> unsaved;
    for (int list = 0; list < kProjectListCount; ++list) {
        const auto index = static_cast<std::size_t>(list);
        // The summary is put together from the other projects' files, so it holds nothing of its
        // own to save.
        if (ListProject[index] == "Summary")
            continue;
        try {
            SaveList(list);
        } catch (const std::exception& error) {
            std::string path;
            try {
                // ListFile throws for an unusable project name, which may be the very reason the
                // save failed; the bare file name then stands in for the path.
                path = ListFile(list);
            } catch (const std::exception&) {
                path = std::string(kListStems[index]) + ".txt";
            }
            unsaved.push_back({path, TextFileContent(ListText[index]), error.what()});
        }
    }
    try {
        SaveLedger();
    } catch (const std::exception& error) {
        unsaved.push_back({LedgerFile(), core::GridFileText(Ledger), error.what()});
    }
    return unsaved;
}

} // namespace pellory
