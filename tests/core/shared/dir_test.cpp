/*
 * Tests the folder helpers: bringing a path to one closing slash, making a folder, and passing
 * requests to open something on to a shell object. The base folder goes through the same slash
 * rule, so file names can be appended to it directly. The shell is handed in, which lets a
 * recording one stand in for the desktop.
 */
#include "core/shared/dir.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

// An empty path becomes "/", the root folder, so a caller with an unset path must check before
// calling.
TEST(Dir, WithSlashEndsInExactlyOneSlash) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c :
         {Case{"/opt/vemora", "/opt/vemora/"}, Case{"/opt/vemora/", "/opt/vemora/"},
          Case{"/opt/vemora///", "/opt/vemora/"}, Case{"/", "/"}, Case{"//", "/"}, Case{"", "/"},
          Case{"rel", "rel/"}, Case{"/my programs/a b", "/my programs/a b/"}})
        EXPECT_EQ(WithSlash(c.in), c.out) << c.in;
}

TEST(Dir, MakeFolderIfMissingMakesOneLevelOnly) {
    testfiles::TempFolder folder;
    MakeFolderIfMissing(folder.File("one"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "one"));
    // With its parent missing the folder is not made, and no exception comes either; a caller must
    // check that it exists.
    MakeFolderIfMissing(folder.File("two/three"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "two"));
    MakeFolderIfMissing(folder.Slash() + "one/"); // already there: no error
    testfiles::WriteBytes(folder.Path() / "file", "keep");
    MakeFolderIfMissing(folder.File("file")); // a file of that name stays a file
    EXPECT_EQ(testfiles::ReadBytes(folder.Path() / "file"), "keep");
}

TEST(Dir, OpenRequestsGoToTheShell) {
    // Declared before the object that uses its address, so it is destroyed after it.
    RecordingShell shell;
    const TDirBase dir("/my programs/vemora", &shell);
    EXPECT_EQ(dir.BaseDir, "/my programs/vemora/");
    dir.OpenDocument("https://example.org/forum/");
    dir.OpenFolder("/my programs/vemora/Data/");
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(shell.calls[0].what, "OpenDocument");
    EXPECT_EQ(shell.calls[0].target, "https://example.org/forum/");
    EXPECT_EQ(shell.calls[1].what, "OpenFolder");
    EXPECT_EQ(shell.calls[1].target, "/my programs/vemora/Data/");
}

// Even with a null pointer GetShell gives a usable object, one that ignores requests and answers
// with empty text, so callers need no null check.
TEST(Dir, WithoutAShellTheRequestsAreDropped) {
    const TDirBase dir("/x", nullptr);
    dir.OpenDocument("/x/Help/index.html");
    EXPECT_EQ(dir.GetShell().DocumentsLocation(), "");
}

} // namespace
} // namespace core
