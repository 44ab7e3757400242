/*
 * Checks the projects part of the organizer: the project list, the text lists and money ledger of
 * each project, its documents folder and its deletion. Most tests drive a TProjectsModel through
 * SelectProject, which saves what is shown for the old project and then loads the files of the new
 * one; they edit ListText or Ledger in between and compare the files on disk. Several tests put
 * unreadable or unwritable things in the way to show that a failed load or save loses neither the
 * file nor the typed text. The ledger tests at the end check the balance arithmetic and its
 * limits.
 */
#include "core/pellory/projects.h"
#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pellory {
namespace {

namespace fs = std::filesystem;

// Gives each test a program folder and a documents folder side by side under one temporary root.
// Paths that climb out of the program folder thus still end inside the root, where a test can look
// for them.
class ProjectsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "program");
        fs::create_directories(root / "documents");
        shell.documents = (root / "documents").string();
        // The program folder must exist by now, and the model comes last because it is built on
        // the TDir.
        dir = std::make_unique<TDir>((root / "program").string(), &shell);
        model = std::make_unique<TProjectsModel>(*dir);
    }

    static std::string Read(const std::string& path) { return testfiles::ReadBytes(path); }
    static void Write(const std::string& path, const std::string& content) {
        testfiles::WriteBytes(path, content);
    }
    // Finds the first entry with exactly this name. A name that occurs twice, such as "Projects",
    // therefore needs its index written out to reach the second one. An absent name gives -1,
    // which SelectedProject accepts as an index, so a misspelt name is not reported here.
    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == name)
                return static_cast<int>(i);
        return -1;
    }

    // The order of declaration matters: root is taken from folder, and the model, the TDir and the
    // shell are destroyed before the temporary folder.
    testfiles::TempFolder folder{"pellory-projects"};
    fs::path root = folder.Path();
    core::RecordingShell shell;
    std::unique_ptr<TDir> dir;
    std::unique_ptr<TProjectsModel> model;
    std::vector<std::string> entries = DefaultProjectList();
};

TEST(ProjectList, DefaultsHeadingsAndSeparators) {
    const auto entries = DefaultProjectList();
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries.front(), "@Home");
    EXPECT_EQ(entries.back(), "Gifts");
    int headings = 0, separators = 0;
    for (const auto& e : entries) {
        // Each bool adds 1 or 0. With 6 headings and 5 separators, the 25 entries leave 14 plain
        // projects.
        headings += IsHeading(e);
        separators += IsSeparator(e);
    }
    EXPECT_EQ(headings, 6);
    EXPECT_EQ(separators, 5);
    // The "@" makes a heading wherever it stands in the entry, not just at the start.
    EXPECT_TRUE(IsHeading("Ideas @ home"));
    EXPECT_TRUE(IsSeparator(" \t"));
    // A chosen entry is trimmed. With index -1 the first entry is used as it stands, blanks
    // included, and an empty list gives an empty name.
    EXPECT_EQ(SelectedProject({"  Car \t", "x"}, 0), "Car");
    EXPECT_EQ(SelectedProject({" first ", "x"}, -1), " first ");
    EXPECT_EQ(SelectedProject({}, -1), "");
}

TEST(ProjectTabs, EachTabShowsItsListAndOffersTheToolsOfTypedLists) {
    struct Case {
        int tab;
        int list;
        bool tools;
    };
    // A tab without a text list maps to -1. The "Other" tab has a list but no tools, so the tools
    // cannot be derived from the list. The last two cases lie just outside the range of tabs and
    // must act like a tab without a list.
    const Case cases[] = {
        {ptToDo, plToDo, true},   {ptDone, plDone, true},       {ptWaiting, plWaiting, true},
        {ptCosts, plCosts, true}, {ptTime, -1, false},          {ptSomeDay, plSomeDay, true},
        {ptLinks, plLinks, true}, {ptOther, plOther, false},    {ptDocuments, -1, false},
        {-1, -1, false},          {kProjectTabCount, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(ListOfTab(c.tab), c.list);
        EXPECT_EQ(TabOffersListTools(c.tab), c.tools);
    }
}

TEST(ProjectTabs, HeadingsAndDocumentsCaptionNameTheProject) {
    EXPECT_EQ(ListHeading("Car", "To Do"), "\"Car\"  To Do");
    // Without a project the quotes and the two blanks go as well, leaving the bare title.
    EXPECT_EQ(ListHeading("", "Web Links"), "Web Links");
    EXPECT_EQ(DocumentsCaption("Car"), "Documents/Car/");
    EXPECT_EQ(DocumentsCaption(""), "Documents/");
}

TEST(ProjectList, NamesThatWouldLeaveTheFolderAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Dots inside a name are fine, as in "v1..2"; it is the names "." and ".." and any slash that
    // would lead elsewhere. The backslash is refused too, though it does not separate folders on
    // Linux. The empty name passes because it stands for the projects folder itself.
    for (const Case& c :
         {Case{"Car", true}, Case{"", true}, Case{"@Home", true}, Case{"v1..2", true},
          Case{"..", false}, Case{".", false}, Case{"../Config", false}, Case{"/etc", false},
          Case{"a/b", false}, Case{"..\\x", false}}) {
        EXPECT_EQ(IsSafeFolderName(c.name), c.safe) << c.name;
    }
}

TEST_F(ProjectsFolder, ListsFollowTheChosenProject) {
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    EXPECT_TRUE(fs::is_directory(dir->ProjectsDir + "Car"));
    // Shown text uses "\n" with no line end after the last line. Files use "\r\n" after each line,
    // the last one included.
    model->ListText[plToDo] = "tyres\noil";
    model->ListText[plLinks] = "https://example.org";
    // SetCell takes the column first, then the row. Row 0 holds the titles, so row 1 is the first
    // entry.
    model->Ledger.SetCell(0, 1, "Tyres");
    model->Ledger.SetCell(2, 1, "120.00");

    // Choosing another project is what saves the lists and the ledger of Car; no separate save is
    // called.
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Garden")));
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/Projects.txt"), "tyres\r\noil\r\n");
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/Links.txt"), "https://example.org\r\n");
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/Done.txt"), "");
    const std::string money = Read(dir->ProjectsDir + "Car/money.txt");
    // The first 31 characters are the title row with its line end. The title containing a blank is
    // the one that is quoted.
    EXPECT_EQ(money.substr(0, 31), "\"Item name\",Date,Debit,Credit\r\n");
    // Empty cells keep their commas: no date between "Tyres" and the debit, and no credit after
    // it.
    EXPECT_NE(money.find("Tyres,,120.00,\r\n"), std::string::npos);
    EXPECT_EQ(model->ListText[plToDo], "");
    // Garden has no ledger file yet, so it must open with the full number of rows and the titles,
    // free of Car's entries.
    EXPECT_EQ(model->Ledger.RowCount(), kLedgerRows);
    EXPECT_EQ(model->Ledger.Cell(3, 0), "Credit");
    EXPECT_EQ(model->LedgerProject, "Garden");

    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    EXPECT_EQ(model->ListText[plToDo], "tyres\noil");
    EXPECT_EQ(model->Ledger.Cell(0, 1), "Tyres");
    EXPECT_EQ(model->Ledger.Cell(2, 1), "120.00");
    EXPECT_EQ(model->Ledger.RowCount(), kLedgerRows);
}

TEST_F(ProjectsFolder, UnchangedListsAndLedgerAreNotWrittenAgain) {
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    model->ListText[plDone] = "washed";
    model->Ledger.SetCell(0, 1, "Wax");
    // Going away and back saves the edits and loads them again, so that what is shown equals the
    // files before these are changed from outside.
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Garden")));
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    // Another program changes the files while Car is shown without edits.
    Write(dir->ProjectsDir + "Car/Done.txt", "edited elsewhere\r\n");
    Write(dir->ProjectsDir + "Car/money.txt", "elsewhere\r\n");
    // The view still holds "washed", but it has not been edited since loading. Writing it now
    // would undo the change made by the other program.
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Garden")));
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/Done.txt"), "edited elsewhere\r\n");
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/money.txt"), "elsewhere\r\n");
    // A file removed meanwhile is written again from what is shown.
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    fs::remove(dir->ProjectsDir + "Car/Done.txt");
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Garden")));
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/Done.txt"), "edited elsewhere\r\n");
}

TEST_F(ProjectsFolder, SeparatorChangesNothingAndHeadingsGetFolders) {
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    model->ListText[plDone] = "washed";
    // Entry 5 is a separator. SelectProject returns false without saving or loading, which is why
    // Done.txt does not exist afterwards.
    EXPECT_FALSE(model->SelectProject(entries, 5));
    EXPECT_EQ(model->ListProject[plDone], "Car");
    EXPECT_EQ(model->ListText[plDone], "washed");
    EXPECT_FALSE(core::FileExists(dir->ProjectsDir + "Car/Done.txt"));

    ASSERT_TRUE(model->SelectProject(entries, 0));
    EXPECT_TRUE(fs::is_directory(dir->ProjectsDir + "@Home"));
    // "Projects" under "@Work" and under "@Education" are one project.
    ASSERT_TRUE(model->SelectProject(entries, 8));
    model->ListText[plToDo] = "shared";
    // The text is saved under the first "Projects" and read back through the second, as both names
    // lead to the same folder.
    ASSERT_TRUE(model->SelectProject(entries, 11));
    EXPECT_EQ(model->ListText[plToDo], "shared");
}

TEST_F(ProjectsFolder, UnsafeProjectNameIsRefusedBeforeAnythingHappens) {
    entries = {"Summary", "Car", "../../outside", "/tmp/abs"};
    ASSERT_TRUE(model->SelectProject(entries, 1));
    model->ListText[plToDo] = "keep";
    // One name climbs out with "..", the other is an absolute path. Both must be refused before
    // the lists of Car are touched.
    for (int bad : {2, 3}) {
        EXPECT_THROW(model->SelectProject(entries, bad), UnsafeNameError);
        EXPECT_EQ(model->ListProject[plToDo], "Car");
        EXPECT_EQ(model->ListText[plToDo], "keep");
        EXPECT_THROW(DeleteProject(*dir, entries[static_cast<std::size_t>(bad)]), UnsafeNameError);
        EXPECT_THROW(ProjectDocumentsFolder(*dir, entries[static_cast<std::size_t>(bad)]),
                     UnsafeNameError);
    }
    // Taken from root/program/Projects/, the name "../../outside" would end at root/outside, so
    // this is where a folder would have appeared.
    EXPECT_FALSE(fs::exists(root / "outside"));
    EXPECT_TRUE(fs::exists(root / "program"));
    // The summary skips such names instead of reading outside the projects folder.
    Write((root / "Projects.txt").string(), "secret\r\n");
    // From the projects folder "../.." leads to the root, where the file just written has the name
    // of a to-do list. Its text would turn up in the summary if the name were followed.
    ASSERT_TRUE(model->SelectProject({"x", "Summary", "../.."}, 1));
    EXPECT_EQ(model->ListText[plToDo].find("secret"), std::string::npos);
}

TEST_F(ProjectsFolder, LeavingAListTrimsAndSavesUnlessTheFirstEntryIsChosen) {
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    model->ListText[plWaiting] = "\n\n  parts \n\n";
    // Leaving a list removes the empty lines and blanks around the text, both in the view and in
    // the file.
    model->LeaveList(plWaiting, IndexOf("Car"));
    EXPECT_EQ(model->ListText[plWaiting], "parts");
    EXPECT_EQ(Read(dir->ProjectsDir + "Car/OnHold.txt"), "parts\r\n");

    ASSERT_TRUE(model->SelectProject(entries, 0));
    model->ListText[plWaiting] = " home ";
    // Index 0 is passed over: the text is neither trimmed nor saved. Index -1, used at the end of
    // this test, does save.
    model->LeaveList(plWaiting, 0);
    EXPECT_EQ(model->ListText[plWaiting], " home ");
    EXPECT_FALSE(core::FileExists(dir->ProjectsDir + "@Home/OnHold.txt"));

    // Before any project is chosen the lists of no project live in the projects folder; a list
    // that was never loaded does not blank its file when a project is chosen.
    Write(dir->ProjectsDir + "SomeDay.txt", "one day\r\n");
    TProjectsModel fresh(*dir);
    // Just the to-do list is loaded, so the model's SomeDay text is empty without ever having been
    // read. SelectProject must not write that emptiness over the file.
    fresh.LoadList(plToDo);
    ASSERT_TRUE(fresh.SelectProject(entries, IndexOf("Car")));
    EXPECT_EQ(Read(dir->ProjectsDir + "SomeDay.txt"), "one day\r\n");
    EXPECT_EQ(Read(dir->ProjectsDir + "Projects.txt"), "");
    TProjectsModel start(*dir);
    start.ListText[plToDo] = "general";
    start.LeaveList(plToDo, -1);
    EXPECT_EQ(Read(dir->ProjectsDir + "Projects.txt"), "general\r\n");
}

TEST_F(ProjectsFolder, SummaryGathersOneListOfEveryProject) {
    // The blank entry stands for the lists kept in the projects folder itself and gets the heading
    // "[]". The heading "@Home" and the project "Empty" have nothing to show and are left out of
    // the result.
    entries = {"Summary", "@Home", "Car", "", "Garden", "Empty"};
    fs::create_directories(dir->ProjectsDir + "Garden");
    fs::create_directories(dir->ProjectsDir + "Empty");
    Write(dir->ProjectsDir + "Garden/Done.txt", "mowed\r\n\r\n  \r\nweeded\r\n");
    Write(dir->ProjectsDir + "Empty/Done.txt", "");
    Write(dir->ProjectsDir + "Done.txt", "loose end\r\n");
    // An older summary on disk must be replaced, not shown or added to.
    Write(dir->SummaryDir + "Done.txt", "old summary\r\n");

    ASSERT_TRUE(model->SelectProject(entries, 2)); // Car
    model->ListText[plDone] = "washed";
    // The text "washed" exists only in the view until now. Car has to be saved before the lists
    // are gathered, or its section would be missing.
    ASSERT_TRUE(model->SelectProject(entries, 0)); // Summary
    // Each project gives its name in brackets and its lines indented by three blanks, with an
    // empty line between projects. The blank lines in Garden's file are dropped.
    EXPECT_EQ(model->ListText[plDone],
              "[Car]\n   washed\n\n[]\n   loose end\n\n[Garden]\n   mowed\n"
              "   weeded");
    EXPECT_EQ(Read(dir->SummaryDir + "Done.txt"),
              "[Car]\r\n   washed\r\n\r\n[]\r\n   loose end\r\n\r\n[Garden]\r\n   mowed\r\n   "
              "weeded\r\n");
    EXPECT_EQ(model->ListProject[plDone], "Summary");
}

TEST_F(ProjectsFolder, ALedgerThatCouldNotBeReadIsNeverReplaced) {
    const std::string ledger = dir->ProjectsDir + "Car/money.txt";
    fs::create_directories(dir->ProjectsDir + "Car");
    // One byte above the limit is enough for the file to be refused on reading.
    const std::string tooLarge(core::kDataFileLimit + 1, ',');
    Write(ledger, tooLarge);
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car"))); // shown empty, with a word why
    EXPECT_TRUE(model->LedgerUnreadable());
    EXPECT_FALSE(model->LoadError.empty());
    // Left as shown, nothing is written; an entry made all the same is refused.
    model->SaveLedger();
    model->Ledger.SetCell(0, 1, "Wax");
    // The new cell makes the ledger differ from what was shown, so a save can no longer be
    // skipped. It has to raise, since writing would put one entry in place of a file nobody has
    // seen.
    EXPECT_THROW(model->SaveLedger(), core::FileError);
    EXPECT_EQ(fs::file_size(ledger), tooLarge.size());
}

TEST_F(ProjectsFolder, LedgerBalanceCountsNonNegativeAmountsToTheCent) {
    core::TGrid& ledger = model->Ledger;
    ledger.SetCell(2, 1, "10.50");
    ledger.SetCell(2, 2, "0.75");
    ledger.SetCell(3, 3, "20.99");
    ledger.SetCell(2, 4, "-5");
    ledger.SetCell(2, 5, "abc");
    // Credits minus debits: 20.99 - 10.50 - 0.75 = 9.74. The "-5" and "abc" in the debit column
    // are ignored; counting the negative one would give 14.74.
    EXPECT_EQ(BalanceText(ledger, core::Locale::English()), "Balance: $ 9.74");

    // The new row goes in directly below the titles and pushes the others down, so the 10.50 from
    // row 1 is found in row 2.
    AddLedgerRow(ledger, core::EncodeDate(2024, 3, 5), core::Locale::English());
    EXPECT_EQ(ledger.RowCount(), kLedgerRows + 1);
    EXPECT_EQ(ledger.RowCells(1),
              (std::vector<std::string>{"New Item Name", "Mar 5, 2024", "0.0", ""}));
    EXPECT_EQ(ledger.Cell(2, 2), "10.50");
    EXPECT_EQ(ledger.Cell(0, 0), "Item name");
}

TEST_F(ProjectsFolder, DeletingAProjectRemovesOnlyItsOwnFiles) {
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    model->ListText[plToDo] = "sell it";
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Garden")));
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    // This to-do list has the same file name as Car's but lies one level higher. It shows that the
    // delete keeps to the project's own folder.
    Write(dir->ProjectsDir + "Projects.txt", "general\r\n");
    fs::create_directories(dir->ProjectsDir + "Garden");
    Write(dir->ProjectsDir + "Garden/Projects.txt", "plant\r\n");

    DeleteProject(*dir, "Car");
    EXPECT_FALSE(fs::exists(dir->ProjectsDir + "Car"));
    EXPECT_TRUE(core::FileExists(dir->ProjectsDir + "Projects.txt"));
    EXPECT_TRUE(core::FileExists(dir->ProjectsDir + "Garden/Projects.txt"));
    // The lists still name the deleted project; saving them makes no folder again.
    model->SaveList(plToDo);
    model->SaveLedger();
    EXPECT_FALSE(fs::exists(dir->ProjectsDir + "Car"));

    // Into the user's trash a folder goes whole, sub-folders and all: nothing is lost.
    fs::create_directories(dir->ProjectsDir + "Garden/photos");
    DeleteProject(*dir, "Garden");
    EXPECT_EQ(shell.calls.back().what, "MoveToTrash");
    EXPECT_FALSE(fs::exists(dir->ProjectsDir + "Garden"));
    // Without a trash the folder's files are deleted for good, so a folder holding a sub-folder
    // stops with an error and stays.
    core::NullShell noTrash;
    // A second TDir on the same program folder is needed, because dir uses the recording shell.
    const TDir withoutTrash((root / "program").string(), &noTrash);
    fs::create_directories(dir->ProjectsDir + "Boat/photos");
    EXPECT_THROW(DeleteProject(withoutTrash, "Boat"), core::FileError);
    EXPECT_TRUE(fs::exists(dir->ProjectsDir + "Boat/photos"));
    // A project folder that is a link to elsewhere is not followed.
    fs::create_directories(root / "elsewhere");
    Write((root / "elsewhere" / "precious.txt").string(), "x");
    fs::create_directory_symlink(root / "elsewhere", dir->ProjectsDir + "Linked");
    // Following the link would delete files outside the projects folder, so a link raises
    // UnsafeNameError even though its name is harmless.
    EXPECT_THROW(DeleteProject(*dir, "Linked"), UnsafeNameError);
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "precious.txt"));
}

TEST_F(ProjectsFolder, NewTextFilesNeverReplaceAFile) {
    const std::string folder = ProjectDocumentsFolder(*dir, "Car");
    EXPECT_EQ(folder, (root / "documents").string() + "/Car/");
    EXPECT_TRUE(fs::is_directory(folder));
    // An empty project name gives the documents folder itself.
    EXPECT_EQ(ProjectDocumentsFolder(*dir, ""), (root / "documents").string() + "/");

    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(CreateNewTextFile(folder), folder + "New File" + std::to_string(n) + ".txt");
    EXPECT_EQ(Read(folder + "New File1.txt"), " \r\n");
    fs::remove(folder + "New File2.txt");
    // The lowest free number is used, so the gap left by file 2 is filled before 4 is tried.
    EXPECT_EQ(CreateNewTextFile(folder), folder + "New File2.txt");
    for (int n = 4; n <= 20; ++n)
        Write(folder + "New File" + std::to_string(n) + ".txt", "mine " + std::to_string(n));
    // Numbers 1 to 20 are now all taken. The search ends there with an empty path instead of going
    // on to 21 or replacing a file.
    EXPECT_EQ(CreateNewTextFile(folder), "");
    EXPECT_EQ(Read(folder + "New File20.txt"), "mine 20");
}

TEST_F(ProjectsFolder, ProjectListFileRoundTrip) {
    std::vector<std::string> loaded = {"unchanged"};
    // With no file yet, the call returns false and leaves the caller's list as it was, so defaults
    // put in beforehand survive.
    EXPECT_FALSE(LoadProjectList(*dir, loaded));
    EXPECT_EQ(loaded, std::vector<std::string>{"unchanged"});
    SaveProjectList(*dir, DefaultProjectList());
    EXPECT_EQ(Read(dir->ConfigDir + "departments.txt").substr(0, 24),
              "@Home\r\nRepairs\r\nGarden\r\n");
    EXPECT_TRUE(LoadProjectList(*dir, loaded));
    // The whole list has to come back, including the blank entries that serve as separators.
    EXPECT_EQ(loaded, DefaultProjectList());
}

TEST_F(ProjectsFolder, ASwitchThatFailsChangesNothing) {
    // The name has no slash and so counts as a valid folder name, but at 300 characters it is
    // longer than the 255 bytes common Linux file systems allow. The failure thus comes from
    // making the folder.
    entries = {"Summary", "Car", std::string(300, 'x'), "Garden"};
    ASSERT_TRUE(model->SelectProject(entries, 1));
    model->ListText[plToDo] = "tyres";
    model->ListText[plDone] = "washed";
    model->Ledger.SetCell(0, 1, "Oil");
    EXPECT_THROW(model->SelectProject(entries, 2), core::FileError);
    for (const std::string& project : model->ListProject)
        EXPECT_EQ(project, "Car");
    EXPECT_EQ(model->LedgerProject, "Car");
    EXPECT_EQ(model->ListText[plDone], "washed");
    // The edits of Car were written although the switch failed; it is the choice of project that
    // must stay the same.
    EXPECT_EQ(Read(model->ListFile(plToDo)), "tyres\r\n");

    // A list of the project shown that cannot be written keeps the whole view on it.
    fs::remove(model->ListFile(plDone));
    // A folder with something in it now stands where the file belongs, so it cannot simply be
    // replaced by a file.
    fs::create_directories(model->ListFile(plDone) + "/inside");
    model->ListText[plDone] = "washed twice";
    EXPECT_THROW(model->SelectProject(entries, 3), core::FileError);
    for (const std::string& project : model->ListProject)
        EXPECT_EQ(project, "Car");
    EXPECT_EQ(model->ListText[plDone], "washed twice");
    // SaveShown does not raise; it returns what could not be written, with the path and the
    // content in file form. The caller can thus still save the text elsewhere.
    const std::vector<TUnsavedFile> unsaved = model->SaveShown();
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(unsaved[0].Path, model->ListFile(plDone));
    EXPECT_EQ(unsaved[0].Content, "washed twice\r\n");
}

TEST_F(ProjectsFolder, UnreadableListsAndLedgerOpenEmptyAndAreKept) {
    const std::string car = dir->ProjectsDir + "Car/";
    // Folders under the file names exist but cannot be read as files, which makes both loads fail.
    // SelectProject still succeeds, and LoadError has to name both.
    fs::create_directories(car + "Links.txt");
    fs::create_directories(car + "money.txt");
    ASSERT_TRUE(model->SelectProject(entries, IndexOf("Car")));
    EXPECT_NE(model->LoadError.find("Links.txt"), std::string::npos);
    EXPECT_NE(model->LoadError.find("money.txt"), std::string::npos);
    EXPECT_TRUE(model->ListUnreadable(plLinks));
    EXPECT_TRUE(model->LedgerUnreadable());
    EXPECT_EQ(model->ListText[plLinks], "");
    EXPECT_TRUE(model->SaveShown().empty()); // nothing typed: nothing written over them
    model->ListText[plLinks] = "https://example.org";
    // One entry and not two: the ledger was not edited, so it has nothing to save.
    EXPECT_EQ(model->SaveShown().size(), 1u); // typed: written (here it cannot be)
}

} // namespace
} // namespace pellory

namespace pellory {
namespace {

// Debits in column 2, credits in column 3, from row 1; the title row never counts.
TEST(LedgerBalance, AddsUpInWholeCentsBeyondTheRangeOfAnInt) {
    struct Case {
        std::vector<std::string> debits;
        std::vector<std::string> credits;
        const char* balance;
    };
    // Each amount is turned into whole cents before adding, so 0.1 + 0.2 against 0.3 is 10 + 20 -
    // 30 = 0. As a double, "1.005" lies slightly below that value and rounds to 100 cents. Blanks
    // around a number and exponents are accepted: 1000 - 12.5 = 987.50. The last amount is
    // 9007199254740992 cents, or 2 to the power 53, the largest that is accepted.
    const Case cases[] = {
        {{}, {}, "Balance: $ 0.00"},
        {{"99999999999"}, {}, "Balance: $ -99999999999.00"},
        {{}, {"3000000000.01", "0.99"}, "Balance: $ 3000000001.00"},
        {{"0.1", "0.2"}, {"0.3"}, "Balance: $ 0.00"},
        {{"1.005"}, {}, "Balance: $ -1.00"},
        {{"0.05"}, {}, "Balance: $ -0.05"},
        {{" 12.5 "}, {"1e3"}, "Balance: $ 987.50"},
        {{"90071992547409.92"}, {}, "Balance: $ -90071992547409.92"},
    };
    for (const Case& c : cases) {
        core::TGrid ledger(4, kLedgerRows);
        SetLedgerTitles(ledger);
        // Entries start in row 1, hence the + 1; row 0 belongs to the titles.
        for (std::size_t i = 0; i < c.debits.size(); ++i)
            ledger.SetCell(2, static_cast<int>(i) + 1, c.debits[i]);
        for (std::size_t i = 0; i < c.credits.size(); ++i)
            ledger.SetCell(3, static_cast<int>(i) + 1, c.credits[i]);
        EXPECT_EQ(BalanceText(ledger, core::Locale::English()), c.balance) << c.balance;
    }

    // The locale's separator is used both for reading "2,5" and for writing "2,50".
    core::Locale comma;
    comma.DecimalSeparator = ',';
    core::TGrid ledger(4, kLedgerRows);
    ledger.SetCell(3, 1, "2,5");
    EXPECT_EQ(BalanceText(ledger, comma), "Balance: $ 2,50");
}

// Amounts whose cents a double cannot hold exactly, or whose sum a 64-bit count cannot, are
// refused with a message instead of showing a wrong balance.
TEST(LedgerBalance, RefusesAmountsTooLargeToAddUp) {
    // The first two amounts would cancel out, yet each is refused by itself. The second case is
    // one cent above the largest accepted amount. In the third, 1024 such amounts already reach 2
    // to the power 63, so 1100 of them overflow a signed 64-bit sum.
    const std::vector<std::vector<std::string>> columns[] = {
        {{"1e308"}, {"1e308"}},
        {{"90071992547409.93"}, {}},
        // Each amount fits, their sum does not fit in 64 bits.
        {{}, std::vector<std::string>(1100, "90071992547409.92")},
    };
    for (const auto& c : columns) {
        // The grid needs more rows than usual to hold 1100 entries below row 0.
        core::TGrid ledger(4, 1200);
        for (std::size_t i = 0; i < c[0].size(); ++i)
            ledger.SetCell(2, static_cast<int>(i) + 1, c[0][i]);
        for (std::size_t i = 0; i < c[1].size(); ++i)
            ledger.SetCell(3, static_cast<int>(i) + 1, c[1][i]);
        try {
            BalanceText(ledger, core::Locale::English());
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const LedgerError& e) {
            EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace pellory
