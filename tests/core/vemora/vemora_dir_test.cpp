/*
 * Constructing a TDir makes the folder tree of the program and fills its members with the paths.
 * The tests build one on a temporary folder and compare the tree on disk with a fixed set. They
 * also check that existing content is left alone, that the paths have the right form, and that a
 * folder which cannot be made does not stop the construction.
 */
#include "core/vemora/dir.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vemora {
namespace {

using testfiles::TempFolder;
using testfiles::Tree;

// The names end in a slash because Tree reports folders that way. The sets are compared as a
// whole, so a folder added to TDir has to be added here too.
const std::set<std::string> kMadeFolders = {
    "DB/",         "Config/",      "Build/",         "Help/",        "Data/",       "Data/Notes/",
    "Data/Basal/", "Data/Weight/", "Data/Exercise/", "Data/Health/", "Data/Sleep/", "Data/Baby/",
    "Data/Heart/", "FTP/",         "Log/",           "Data/ToDo/",   "Data/Food/",
};

TEST(VemoraDir, EmptyProgramFolderGetsExactlyTheMadeFolders) {
    TempFolder home("vemora");
    const TDir dir(home.Path().string());
    EXPECT_EQ(Tree(home.Path()), kMadeFolders); // no Brand/ and no Sound/
}

TEST(VemoraDir, MissingProgramFolderIsMadeToo) {
    TempFolder parent("vemora");
    // The folder "install" does not exist yet, so its own level has to be made before the ones
    // below.
    const TDir dir(parent.File("install"));
    EXPECT_EQ(Tree(parent.Path() / "install"), kMadeFolders);
}

TEST(VemoraDir, SecondConstructionChangesNothing) {
    TempFolder home("vemora");
    { const TDir first(home.Path().string()); }
    testfiles::WriteBytes(home.Path() / "Data/Notes/Y2024M3D5.txt", "note");
    std::filesystem::create_directory(home.Path() / "Brand");
    // The snapshot includes a note and a Brand folder that the constructor does not make, so it
    // would show either of them being removed.
    const auto before = Tree(home.Path());
    // The time catches a file rewritten with the same bytes, which the comparison of the content
    // would miss.
    const auto noteTime =
        std::filesystem::last_write_time(home.Path() / "Data/Notes/Y2024M3D5.txt");
    // This path ends in a slash and the first one did not. Both must lead to the same folders and
    // not to a second tree.
    const TDir second(home.Slash());
    EXPECT_EQ(Tree(home.Path()), before);
    EXPECT_EQ(std::filesystem::last_write_time(home.Path() / "Data/Notes/Y2024M3D5.txt"), noteTime);
    EXPECT_EQ(testfiles::ReadBytes(home.Path() / "Data/Notes/Y2024M3D5.txt"), "note");
}

TEST(VemoraDir, MembersArePathsEndingInASlash) {
    TempFolder parent("vemora");
    const std::string base = parent.Slash() + "My Programs/Vemora Organizer/";
    std::filesystem::create_directories(base);
    // The path goes in without its final slash, and BaseDir must still end in one, since callers
    // append file names directly.
    const TDir dir(parent.Slash() + "My Programs/Vemora Organizer");
    struct Member {
        // A reference to the member of dir, which outlives the loop.
        const std::string& value;
        const char* relative;
    };
    for (const Member& m : {Member{dir.BaseDir, ""},
                            Member{dir.DBDir, "DB/"},
                            Member{dir.ConfigDir, "Config/"},
                            Member{dir.BuildDir, "Build/"},
                            Member{dir.HelpDir, "Help/"},
                            Member{dir.BrandDir, "Brand/"},
                            Member{dir.NotesDir, "Data/Notes/"},
                            Member{dir.BasalDir, "Data/Basal/"},
                            Member{dir.WeightDir, "Data/Weight/"},
                            Member{dir.ExerciseDir, "Data/Exercise/"},
                            Member{dir.HealthDir, "Data/Health/"},
                            Member{dir.SleepDir, "Data/Sleep/"},
                            Member{dir.BabyDir, "Data/Baby/"},
                            Member{dir.HeartDir, "Data/Heart/"},
                            Member{dir.SoundDir, "Sound/"},
                            Member{dir.DataDir, "Data/"},
                            Member{dir.FTPDir, "FTP/"},
                            Member{dir.LogDir, "Log/"},
                            Member{dir.ToDoDir, "Data/ToDo/"},
                            Member{dir.FoodDir, "Data/Food/"}})
        EXPECT_EQ(m.value, base + m.relative); // blanks kept, no quoting
    // The paths are not just well formed text: the folder is there, blanks in its path included.
    EXPECT_TRUE(std::filesystem::is_directory(dir.SleepDir));
}

// The folders searched for what a killed save left: every made folder but the shipped help and
// the upload folder, which the program never writes.
TEST(VemoraDir, DataFoldersAreTheFoldersSavedInto) {
    TempFolder home("vemora");
    const TDir dir(home.Slash());
    std::set<std::string> expected;
    // Data/ itself is in the expected set beside its subfolders, so each folder is named on its
    // own and not reached through its parent.
    for (const std::string& folder : kMadeFolders)
        if (folder != "Help/" && folder != "FTP/")
            expected.insert(home.Slash() + folder);
    const std::vector<std::string> folders = dir.DataFolders();
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()), expected);
    // The set above swallows duplicates. Comparing the sizes shows a folder that is listed twice
    // and would be searched twice.
    EXPECT_EQ(folders.size(), expected.size());
}

TEST(VemoraDir, FolderThatCannotBeMadeIsNotReported) {
    TempFolder parent("vemora");
    // A file named Data blocks that folder and all those below it. The constructor does not throw,
    // the members keep their usual paths, and folders outside Data are still made, so the failure
    // shows up when something is saved there.
    testfiles::WriteBytes(parent.Path() / "Data", "a file where the folder should be");
    const TDir dir(parent.Slash());
    EXPECT_EQ(dir.SleepDir, parent.Slash() + "Data/Sleep/");
    EXPECT_TRUE(std::filesystem::is_directory(parent.Path() / "Config"));
    EXPECT_TRUE(std::filesystem::is_regular_file(parent.Path() / "Data"));
}

} // namespace
} // namespace vemora
