#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/text_lines.h"
#include "core/shared/datetime.h"
#include "core/shared/grid.h"
#include "core/shared/locale.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellory {

// A project name that would lead out of the projects folder ("..", a separator, an absolute
// path). The message is meant for the user.
class UnsafeNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The seven text lists of a project, in tab order without the "Time" and "Documents" tabs.
enum TProjectList : int { plToDo, plDone, plWaiting, plCosts, plSomeDay, plLinks, plOther };
inline constexpr int kProjectListCount = 7;
// The file stem of each list.
inline constexpr std::array<const char*, kProjectListCount> kListStems = {
    "Projects", "Done", "OnHold", "BuyItem", "SomeDay", "Links", "Actions"};

// The tabs of the projects page, in order.
enum TProjectTab : int {
    ptToDo,
    ptDone,
    ptWaiting,
    ptCosts,
    ptTime,
    ptSomeDay,
    ptLinks,
    ptOther,
    ptDocuments
};
inline constexpr int kProjectTabCount = 9;
// The list a tab shows, or -1 for "Time", "Documents" and any other index.
int ListOfTab(int tab);
// "Clear Text" and "Print" are offered on the tabs of the lists that are typed day by day.
bool TabOffersListTools(int tab);
// The heading of a list for the project `name`: the name in double quotes, two blanks and the
// word; the word alone before any project is chosen.
std::string ListHeading(const std::string& name, const std::string& word);
// The caption of the documents link: "Documents/" + name + "/", or "Documents/" for no name.
std::string DocumentsCaption(const std::string& name);

// The project list: "departments.txt" and its entries.
std::vector<std::string> DefaultProjectList();
bool IsHeading(std::string_view entry);   // contains "@"
bool IsSeparator(std::string_view entry); // nothing but blanks
// The selected entry trimmed, or the first entry unchanged when nothing is selected.
std::string SelectedProject(const std::vector<std::string>& entries, int selected);
std::string ProjectListFile(const TDir& dir);
// Missing file: false and the entries unchanged.
bool LoadProjectList(const TDir& dir, std::vector<std::string>& entries);
void SaveProjectList(const TDir& dir, const std::vector<std::string>& entries);

// True when the name stays inside its folder as one folder name (the empty name included).
bool IsSafeFolderName(std::string_view name);
// ProjectsDir + name + "/" (ProjectsDir itself for the empty name); throws UnsafeNameError.
std::string ProjectFolder(const TDir& dir, const std::string& name);
// The user's documents folder + name + "/", made when missing; throws UnsafeNameError or the
// documents folder's error.
std::string ProjectDocumentsFolder(const TDir& dir, const std::string& name);

// Moves the project's own folder to the user's trash; where the desktop has no trash, deletes
// the folder's files, then the folder. Throws UnsafeNameError
// before touching anything for a name that leaves the projects folder, core::FileError when a
// file or the folder cannot be deleted.
void DeleteProject(const TDir& dir, const std::string& name);

// Creates the first of "New File1.txt" .. "New File20.txt" that does not exist in `folder`,
// holding one blank and CR LF; never replaces a file. Returns its path, or "" when all twenty
// exist. Throws core::FileError when the file cannot be created.
std::string CreateNewTextFile(const std::string& folder);

// The costs ledger.
inline constexpr int kLedgerRows = 100;
void SetLedgerTitles(core::TGrid& ledger);
// Inserts a new entry as row 1: "New Item Name", today as "mmm d, yyyy", debit "0.0".
void AddLedgerRow(core::TGrid& ledger, core::TDateTime today, const core::Locale& locale);
// A ledger whose amounts are too large to add up to the cent. The message is meant for the user.
class LedgerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The largest amount the ledger adds up, in cents: every cent up to it is exact in a double.
inline constexpr long long kMaxLedgerCents = 9'007'199'254'740'992LL; // 2^53
// "Balance: $ " + credits - debits as "0.00" (column 3 holds the credits, column 2 the debits,
// from row 1). Cells that read as a number of 0 or more count, to the nearest cent, and are
// added up in whole cents. Throws LedgerError for an amount beyond kMaxLedgerCents or a sum
// that cannot be held.
std::string BalanceText(const core::TGrid& ledger, const core::Locale& locale);

// What the projects view shows: the seven lists and the ledger, each with the project whose
// files it holds, and the rules that switch, save and load them.
class TProjectsModel {
public:
    explicit TProjectsModel(const TDir& dir);

    std::array<std::string, kProjectListCount> ListText;    // lines joined by '\n'
    std::array<std::string, kProjectListCount> ListProject; // empty: the lists of no project
    // A list is written back only once it holds its project's file (loaded, built or left by
    // the user), so a list never shown cannot blank the file of its project.
    std::array<bool, kProjectListCount> ListLoaded{};
    core::TGrid Ledger;
    std::string LedgerProject;
    // Why lists or the ledger of the project chosen last could not be read ("" when all were).
    // What failed to read is shown empty and not written until the user puts text in its place.
    std::string LoadError;

    std::string ListFile(int list) const;
    std::string LedgerFile() const;

    // Steps of choosing a project: every list saved and switched, the ledger saved and loaded.
    // Returns false and changes nothing for a separator. The switch is whole or none: when a
    // list or the ledger of the project shown cannot be written, or the new project's folder
    // cannot be made, nothing changes and UnsafeNameError or core::FileError is thrown; the
    // text shown stays with its project. Files of the new project that cannot be read are
    // shown empty (see LoadError).
    bool SelectProject(const std::vector<std::string>& entries, int selected);
    // The project `name` was deleted: the lists and the ledger that held its files hold no
    // project from now on, empty, and write nothing.
    void ForgetProject(const std::string& name);
    void SwitchList(int list, const std::string& project, const std::vector<std::string>& entries);
    void SaveList(int list);
    void LoadList(int list);
    // The focus left a list: unless the first entry is selected, trim the text and save.
    void LeaveList(int list, int selected);
    // Writes the ledger unless it is unchanged, or failed to read and is still empty.
    void SaveLedger();
    void LoadLedger(const std::string& project);
    bool ListUnreadable(int list) const {
        return saved_[static_cast<std::size_t>(list)].Unreadable();
    }
    bool LedgerUnreadable() const { return ledgerUnreadable_; }
    // The lists and the ledger that could not be written, with what they should hold; the
    // others are written. Summaries are built afresh whenever shown and are not kept.
    std::vector<TUnsavedFile> SaveShown();
    void BuildSummary(int list, const std::vector<std::string>& entries);

private:
    const TDir& dir_;
    // What each list file and the ledger file held when last read or written: a list or ledger
    // that still holds exactly that is not written again (each durable save costs a disk flush).
    std::array<TShownFile, kProjectListCount> saved_;
    std::string savedLedger_;
    bool ledgerKnown_ = false;
    bool ledgerUnreadable_ = false;
};

} // namespace pellory
