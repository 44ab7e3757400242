/*
 * Checks the folder layout the program keeps on disk and the file operations that work inside it.
 * Each TDir is built on a temporary folder and makes its sub-folders in the constructor; the tests
 * then compare the disk tree, the returned values or the recorded desktop calls. The fixture adds
 * a recording shell in place of the desktop and points XDG_DATA_HOME into the temporary folder, so
 * that trash folders are made there. The last tests cover a shown file that remembers a failed
 * read, and the saving of unsaved texts into another folder.
 */
#include "core/pellory/dir.h"

#include "core/shared/file_io.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pellory {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::Tree;
using testfiles::WriteBytes;
using Entries = std::set<std::string>;

// Paths are relative to the base folder and a trailing slash marks a folder. A nested folder needs
// its parent listed too, as with "Report/" and "Report/Images/". DataFoldersAreTheFoldersSavedInto
// derives its expectation from this set, so a folder added here is also expected there unless it
// is excluded by name.
const Entries kMadeFolders = {"DB/",
                              "Config/",
                              "Build/",
                              "Help/",
                              "FTP/",
                              "Log/",
                              "Report/",
                              "Report/Images/",
                              "UserData/",
                              "Projects/",
                              "Projects/Summary/",
                              "Journal/",
                              "Decision/"};

TEST(PelloryDir, EmptyProgramFolderGetsExactlyTheMadeFolders) {
    TempFolder home("pellory");
    const TDir dir(home.Path().string());
    EXPECT_EQ(Tree(home.Path()), kMadeFolders);
}

TEST(PelloryDir, SecondConstructionChangesNothing) {
    // The first TDir lives in a block of its own, so it is destroyed before the second one starts
    // on the same, already filled folder.
    TempFolder home("pellory");
    { const TDir first(home.Slash()); }
    WriteBytes(home.Path() / "Config/departments.txt", "Work\r\n");
    const Entries before = Tree(home.Path());
    const TDir second(home.Slash());
    EXPECT_EQ(Tree(home.Path()), before);
    EXPECT_EQ(ReadBytes(home.Path() / "Config/departments.txt"), "Work\r\n");
}

TEST(PelloryDir, MembersKeepBlanksAndEndInASlash) {
    TempFolder parent("pellory");
    // The blank in "My Organizer" has to come through unchanged in every member compared below.
    const std::string base = parent.Slash() + "My Organizer/Calendar/";
    std::filesystem::create_directories(base);
    const TDir dir(base);
    EXPECT_EQ(dir.BaseDir, base);
    EXPECT_EQ(dir.ReportImagesDir, base + "Report/Images/");
    EXPECT_EQ(dir.SummaryDir, base + "Projects/Summary/");
    EXPECT_EQ(dir.UserDataDir, base + "UserData/");
    EXPECT_EQ(dir.DBDir, base + "DB/");
    EXPECT_EQ(dir.DecisionDir, base + "Decision/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.SummaryDir));
}

// The folders searched for what a killed save left: each project's own folder too, but not the
// shipped help, the upload folder or the report's pictures.
TEST(PelloryDir, DataFoldersAreTheFoldersSavedInto) {
    TempFolder home("pellory");
    const TDir dir(home.Slash());
    // The project folder is made after the TDir, so DataFolders() has to look at the disk when it
    // is called; a list kept from construction would miss it.
    std::filesystem::create_directory(home.Path() / "Projects/Garden");
    Entries expected = {home.Slash() + "Projects/Garden/"};
    for (const std::string& folder : kMadeFolders)
        if (folder != "Help/" && folder != "FTP/" && folder != "Report/Images/")
            expected.insert(home.Slash() + folder);
    const std::vector<std::string> folders = dir.DataFolders();
    // Comparing as sets leaves the order of the returned folders open.
    EXPECT_EQ(Entries(folders.begin(), folders.end()), expected);
}

class PelloryDirFiles : public ::testing::Test {
protected:
    // Moves to the trash make the trash in a data home of the test's own.
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        // The value is copied before setenv runs, because the pointer from getenv may become
        // invalid once the environment changes. An unset variable is kept apart from an empty one,
        // so that TearDown can restore either state.
        oldDataHome_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (home_.Path() / "share").c_str(), 1);
    }
    void TearDown() override {
        if (oldDataHome_)
            ::setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    std::optional<std::string> oldDataHome_;
    // The order of these members matters: dir_ is built from home_ and the address of shell_, so
    // both must be declared before it. They are then also destroyed after it.
    TempFolder home_{"pellory"};
    core::RecordingShell shell_;
    TDir dir_{home_.Slash(), &shell_};
    // Gives a path in the Projects folder, which the constructor of dir_ has already made. Nothing
    // is created at the path itself.
    std::filesystem::path Project(const std::string& name) const {
        return home_.Path() / "Projects" / name;
    }
};

TEST_F(PelloryDirFiles, DocumentsFolderEndsInASlash) {
    shell_.documents = "/home/ann/My Documents";
    EXPECT_EQ(dir_.DocumentsFolder(), "/home/ann/My Documents/");
    // A slash that is already there is not doubled.
    shell_.documents = "/home/ann/Documents/";
    EXPECT_EQ(dir_.DocumentsFolder(), "/home/ann/Documents/");
}

TEST_F(PelloryDirFiles, DocumentsFolderThatCannotBeFoundRaises) {
    // An empty answer from the shell means that the folder was not found. It must raise, since
    // adding a slash to it would give "/", the root of the disk.
    shell_.documents = "";
    try {
        dir_.DocumentsFolder();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not find MyDocuments folder location.");
    }
}

TEST_F(PelloryDirFiles, DeleteFolderWithOnlyFilesLeavesNoTrace) {
    std::filesystem::create_directory(Project("Garden"));
    // The hidden file counts as well: if it were passed over, the folder would not be empty and
    // could not be removed.
    for (const char* name : {"list1.txt", "Money.txt", "time.txt", ".hidden"})
        WriteBytes(Project("Garden") / name, name);
    dir_.DeleteFolder(Project("Garden").string() + "/");
    EXPECT_FALSE(std::filesystem::exists(Project("Garden")));
}

TEST_F(PelloryDirFiles, DeleteFolderStopsAtASubFolder) {
    const auto folder = Project("House");
    // DeleteFolder does not go down into sub-folders, and what it deleted before meeting one stays
    // deleted.
    std::filesystem::create_directories(folder / "m-sub" / "deep");
    WriteBytes(folder / "m-sub" / "deep" / "keep.txt", "keep");
    // The capitals tell the two orders apart. Sorted by byte value, "B.txt" and "N.txt" would both
    // come before "m-sub" and be deleted, but N.txt is expected to survive.
    for (const char* name : {"a.txt", "B.txt", "c.txt", "N.txt", "z.txt"})
        WriteBytes(folder / name, name);
    EXPECT_THROW(dir_.DeleteFolder(folder.string()), core::FileError);
    // Names are met in order without regard to case: a, B, c, then the sub-folder stops it.
    EXPECT_EQ(Tree(folder),
              (Entries{"m-sub/", "m-sub/deep/", "m-sub/deep/keep.txt", "N.txt", "z.txt"}));
}

TEST_F(PelloryDirFiles, DeleteFolderThatIsMissingRaises) {
    EXPECT_THROW(dir_.DeleteFolder(Project("Never made").string()), core::FileError);
}

TEST_F(PelloryDirFiles, DeleteFile) {
    WriteBytes(Project("one.txt"), "x");
    dir_.DeleteFile(Project("one.txt").string());
    EXPECT_FALSE(std::filesystem::exists(Project("one.txt")));
    // A second delete of the same path raises, so a caller cannot take a missing file for a
    // deleted one.
    EXPECT_THROW(dir_.DeleteFile(Project("one.txt").string()), core::FileError);

    std::filesystem::create_directory(Project("folder"));
    // DeleteFile refuses even an empty folder and leaves it in place.
    EXPECT_THROW(dir_.DeleteFile(Project("folder").string()), core::FileError);
    EXPECT_TRUE(std::filesystem::is_directory(Project("folder")));
}

TEST_F(PelloryDirFiles, DeleteWithUndoGoesToTheTrash) {
    shell_.removeOnTrash = true;
    WriteBytes(Project("report.doc"), "doc");
    EXPECT_TRUE(
        dir_.ShellFileOperation(Project("report.doc").string(), "", FOF_ALLOWUNDO, FO_DELETE));
    ASSERT_EQ(shell_.calls.size(), 1u);
    EXPECT_EQ(shell_.calls[0].what, "MoveToTrash");
    EXPECT_EQ(shell_.calls[0].target, Project("report.doc").string());
    EXPECT_FALSE(std::filesystem::exists(Project("report.doc")));

    std::filesystem::create_directories(Project("Old") / "inner");
    EXPECT_TRUE(
        dir_.ShellFileOperation(Project("Old").string() + "/", "", FOF_ALLOWUNDO, FO_DELETE));
    ASSERT_EQ(shell_.calls.size(), 2u);
    // The slash at the end of the source is dropped before the shell is asked. The folder goes
    // over in a single call, inner folder included.
    EXPECT_EQ(shell_.calls[1].target, Project("Old").string());
}

TEST_F(PelloryDirFiles, DeleteWithoutUndoIsFinalAndAMissingSourceFails) {
    std::filesystem::create_directories(Project("Gone") / "inner");
    WriteBytes(Project("Gone") / "inner" / "f.txt", "f");
    // Without FOF_ALLOWUNDO the whole tree is removed directly and the shell is not asked. Unlike
    // DeleteFolder, this does not stop at a sub-folder.
    EXPECT_TRUE(dir_.ShellFileOperation(Project("Gone").string(), "", 0, FO_DELETE));
    EXPECT_FALSE(std::filesystem::exists(Project("Gone")));
    EXPECT_TRUE(shell_.calls.empty());

    // The source is looked for first: a missing one gives false before any call reaches the shell.
    EXPECT_FALSE(dir_.ShellFileOperation(Project("Gone").string(), "", FOF_ALLOWUNDO, FO_DELETE));
    EXPECT_TRUE(shell_.calls.empty());
}

TEST_F(PelloryDirFiles, TrashThatRefusesReportsFailure) {
    struct RefusingShell : core::RecordingShell {
        bool MoveToTrash(const std::string&) override { return false; }
    } refusing;
    // A second TDir on the same folder carries the refusing shell, while dir_ keeps the recording
    // one.
    const TDir dir(home_.Slash(), &refusing);
    WriteBytes(Project("kept.txt"), "k");
    EXPECT_FALSE(
        dir.ShellFileOperation(Project("kept.txt").string(), "", FOF_ALLOWUNDO, FO_DELETE));
    // A refused move to the trash must not fall back to a final delete.
    EXPECT_TRUE(std::filesystem::exists(Project("kept.txt")));
}

TEST_F(PelloryDirFiles, MoveCopyAndRename) {
    WriteBytes(Project("a.txt"), "A");
    std::filesystem::create_directory(Project("Target"));

    EXPECT_TRUE(dir_.ShellFileOperation(Project("a.txt").string(), Project("b.txt").string(), 0,
                                        FO_RENAME));
    EXPECT_EQ(ReadBytes(Project("b.txt")), "A");
    EXPECT_FALSE(std::filesystem::exists(Project("a.txt")));

    // When the destination is an existing folder, the file goes into it under its own name, here
    // as Target/b.txt.
    EXPECT_TRUE(
        dir_.ShellFileOperation(Project("b.txt").string(), Project("Target").string(), 0, FO_COPY));
    EXPECT_EQ(ReadBytes(Project("Target") / "b.txt"), "A");
    EXPECT_TRUE(std::filesystem::exists(Project("b.txt")));

    // A move onto an existing file is refused and changes nothing.
    EXPECT_FALSE(dir_.ShellFileOperation(Project("b.txt").string(),
                                         (Project("Target") / "b.txt").string(), 0, FO_MOVE));
    EXPECT_TRUE(std::filesystem::exists(Project("b.txt")));

    WriteBytes(Project("Target") / "b.txt", "other");
    // The way must be free for the move below, as an existing Target/b.txt would make it fail like
    // the one above.
    std::filesystem::remove(Project("Target") / "b.txt");
    EXPECT_TRUE(dir_.ShellFileOperation(Project("b.txt").string(), Project("Target").string() + "/",
                                        0, FO_MOVE));
    EXPECT_EQ(ReadBytes(Project("Target") / "b.txt"), "A");
    EXPECT_FALSE(std::filesystem::exists(Project("b.txt")));

    EXPECT_FALSE(
        dir_.ShellFileOperation(Project("none").string(), Project("x").string(), 0, FO_COPY));
    // An operation code that is not known gives false and leaves the source alone.
    EXPECT_FALSE(dir_.ShellFileOperation(Project("Target").string(), "", 0, 9));
    EXPECT_TRUE(std::filesystem::exists(Project("Target")));
}

TEST_F(PelloryDirFiles, TheTrashIsMadeWhereTheDesktopRulesPlaceIt) {
    WriteBytes(Project("report.doc"), "doc");
    ASSERT_TRUE(
        dir_.ShellFileOperation(Project("report.doc").string(), "", FOF_ALLOWUNDO, FO_DELETE));
    EXPECT_EQ(UserTrashFolder(), (home_.Path() / "share").string() + "/Trash/");
    for (const char* made : {"share", "share/Trash", "share/Trash/files", "share/Trash/info"}) {
        struct stat info {};
        ASSERT_EQ(::stat((home_.Path() / made).c_str(), &info), 0) << made;
        // The mask strips the file type bits from st_mode. What remains must be 0700, access for
        // the owner alone, on each level that was made, the data home included.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }

    // Without a data home the home's ".local/share" is used; with neither there is no trash,
    // and the desktop is not asked.
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // HOME is copied for the same reason as in SetUp, but TearDown does not restore it. The checks
    // up to the restoring setenv are therefore EXPECTs: a failing ASSERT would return early and
    // leave the changed HOME to later tests.
    const std::string oldHome = home != nullptr ? home : "";
    ::setenv("HOME", home_.Path().c_str(), 1);
    EXPECT_EQ(UserTrashFolder(), home_.Path().string() + "/.local/share/Trash/");
    ::setenv("HOME", "relative/home", 1);
    // A relative HOME counts as no home at all, as it would place the trash wherever the program
    // happens to run.
    EXPECT_EQ(UserTrashFolder(), "");
    WriteBytes(Project("kept.doc"), "doc");
    const std::size_t calls = shell_.calls.size();
    EXPECT_FALSE(
        dir_.ShellFileOperation(Project("kept.doc").string(), "", FOF_ALLOWUNDO, FO_DELETE));
    EXPECT_EQ(shell_.calls.size(), calls);
    EXPECT_TRUE(std::filesystem::exists(Project("kept.doc")));
    ::setenv("HOME", oldHome.c_str(), 1);

    // A file where the trash folder goes means no trash.
    WriteBytes(home_.Path() / "blocked", "");
    EXPECT_FALSE(MakeTrashFolders((home_.Path() / "blocked/Trash").string()));
}

TEST_F(PelloryDirFiles, AFileThatFailedToReadIsNotEmptiedByAnEmptyView) {
    const std::string path = Project("note.txt").string();
    std::filesystem::create_directories(path); // exists, cannot be read as a file
    TShownFile shown;
    // Old text in the variable shows that a failing Load clears it, so the previous file's text
    // cannot appear under this path.
    std::string text = "left over";
    EXPECT_THROW(shown.Load(path, text), core::FileError);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(shown.Unreadable());
    std::filesystem::remove(path);
    WriteBytes(path, "what the user could not see");
    // The path now holds a readable file, but shown still remembers that its Load failed. Saving
    // the empty view is silently skipped.
    shown.Save(path, "");
    EXPECT_EQ(ReadBytes(path), "what the user could not see");
    // Typed text does not replace a file nobody has seen either; it waits to be saved elsewhere.
    EXPECT_THROW(shown.Save(path, "typed"), core::FileError);
    EXPECT_EQ(ReadBytes(path), "what the user could not see");
    // Once that file is gone, the text has a place again.
    std::filesystem::remove(path);
    shown.Save(path, "typed");
    EXPECT_EQ(ReadBytes(path), "typed\r\n");
}

TEST_F(PelloryDirFiles, UnsavedTextsGoIntoAFolderUnderTheirOwnNames) {
    const std::filesystem::path out = home_.Path() / "out";
    std::filesystem::create_directories(out);
    // This name is taken before the call, so the two incoming Done.txt files have to move on to
    // "(2)" and "(3)", in the order given.
    WriteBytes(out / "Done.txt", "already there");
    SaveFilesInto(out.string(), {{"/a/Car/Done.txt", "car\r\n", "e"},
                                 {"/a/Garden/Done.txt", "garden\r\n", "e"},
                                 {"/a/DB/Mar-05-2024.txt", "note\r\n", "e"}});
    EXPECT_EQ(ReadBytes(out / "Done.txt"), "already there");
    EXPECT_EQ(ReadBytes(out / "Done (2).txt"), "car\r\n");
    EXPECT_EQ(ReadBytes(out / "Done (3).txt"), "garden\r\n");
    EXPECT_EQ(ReadBytes(out / "Mar-05-2024.txt"), "note\r\n");
    // The target folder has to exist; it is not made on the way.
    EXPECT_THROW(SaveFilesInto((home_.Path() / "missing").string(), {{"/x.txt", "x", "e"}}),
                 core::FileError);
}

} // namespace
} // namespace pellory
