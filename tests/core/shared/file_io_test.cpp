#include "core/shared/file_io.h"

#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::Tree;
using testfiles::WriteBytes;

class FileIo : public ::testing::Test {
protected:
    void TearDown() override { testing::FailWritesAfter(-1); }
    TempFolder folder_{"fileio"};
};

TEST_F(FileIo, SaveCreatesAndReplacesTheWholeFile) {
    const std::string file = folder_.File("data.txt");
    SaveFileDurably(file, "first\r\nsecond\r\n");
    EXPECT_EQ(ReadBytes(file), "first\r\nsecond\r\n");
    SaveFileDurably(file, "x");
    EXPECT_EQ(ReadBytes(file), "x");
    SaveFileDurably(file, "");
    EXPECT_EQ(ReadBytes(file), "");
    SaveFileDurably(file, std::string("a\0b", 3));
    EXPECT_EQ(ReadBytes(file), std::string("a\0b", 3));
    EXPECT_EQ(Tree(folder_.Path()), std::set<std::string>{"data.txt"});
}

// A write that fails at any point leaves the old content and no temporary file.
TEST_F(FileIo, WriteFailingPartWayLeavesTheOldFileIntact) {
    const std::string file = folder_.File("2024-Basal.txt");
    const std::string old = "old content\r\n";
    WriteBytes(file, old);
    const std::string content(70000, 'n'); // more than one write of the file buffer
    for (long long after : {0LL, 1LL, 12LL, 65536LL, 69999LL}) {
        testing::FailWritesAfter(after);
        EXPECT_THROW(SaveFileDurably(file, content), FileError) << after;
        EXPECT_EQ(ReadBytes(file), old) << after;
        EXPECT_EQ(Tree(folder_.Path()), std::set<std::string>{"2024-Basal.txt"}) << after;
    }
    // A budget the content fits in, and switching the fault off, let the save through.
    testing::FailWritesAfter(static_cast<long long>(content.size()));
    SaveFileDurably(file, content);
    EXPECT_EQ(ReadBytes(file), content);
    testing::FailWritesAfter(-1);
    SaveFileDurably(file, old);
    EXPECT_EQ(ReadBytes(file), old);
}

TEST_F(FileIo, FailedFirstSaveLeavesNoFile) {
    testing::FailWritesAfter(3);
    EXPECT_THROW(SaveFileDurably(folder_.File("new.txt"), "content"), FileError);
    EXPECT_TRUE(Tree(folder_.Path()).empty());
}

TEST_F(FileIo, ErrorNamesTheFile) {
    testing::FailWritesAfter(0);
    try {
        SaveFileDurably(folder_.File("named.txt"), "content");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("named.txt"), std::string::npos) << error.what();
    }
}

TEST_F(FileIo, SaveKeepsThePermissionsOfTheFileItReplaces) {
    const std::string file = folder_.File("private.txt");
    WriteBytes(file, "old");
    ::chmod(file.c_str(), 0640);
    SaveFileDurably(file, "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ::chmod(file.c_str(), 0604);
    SaveFileDurably(file, "newer");
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST_F(FileIo, NewFileGetsTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    SaveFileDurably(folder_.File("new.txt"), "x");
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(folder_.File("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u); // not the 0600 of a temporary file
}

TEST_F(FileIo, SaveWhereTheFolderIsMissingOrTheTargetIsAFolderThrows) {
    EXPECT_THROW(SaveFileDurably(folder_.File("missing/data.txt"), "x"), FileError);
    std::filesystem::create_directory(folder_.Path() / "taken");
    WriteBytes(folder_.Path() / "taken" / "inside.txt", "keep");
    EXPECT_THROW(SaveFileDurably(folder_.File("taken"), "x"), FileError);
    EXPECT_EQ(Tree(folder_.Path()), (std::set<std::string>{"taken/", "taken/inside.txt"}));
}

TEST_F(FileIo, SaveInTheWorkingFolder) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    SaveFileDurably("relative.txt", "r");
    std::filesystem::current_path(before);
    EXPECT_EQ(ReadBytes(folder_.Path() / "relative.txt"), "r");
}

// A data file kept as a link to a file elsewhere: the save goes through to the real file.
TEST_F(FileIo, SaveThroughALinkKeepsTheLink) {
    const std::string real = folder_.File("real.txt");
    const std::string link = folder_.File("link.txt");
    WriteBytes(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    SaveFileDurably(link, "new");
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST_F(FileIo, ReadWholeFile) {
    std::string content = "unchanged";
    EXPECT_FALSE(ReadWholeFile(folder_.File("missing.txt"), content));
    EXPECT_FALSE(ReadWholeFile(folder_.File("missing/deeper.txt"), content));
    EXPECT_EQ(content, "unchanged");

    const std::string big(200000, 'b');
    WriteBytes(folder_.File("big.txt"), big + std::string("\0\r\n", 3));
    ASSERT_TRUE(ReadWholeFile(folder_.File("big.txt"), content));
    EXPECT_EQ(content, big + std::string("\0\r\n", 3));

    WriteBytes(folder_.File("empty.txt"), "");
    ASSERT_TRUE(ReadWholeFile(folder_.File("empty.txt"), content));
    EXPECT_EQ(content, "");

    std::filesystem::create_directory(folder_.Path() / "sub");
    EXPECT_THROW(ReadWholeFile(folder_.File("sub"), content), FileError);
}

TEST_F(FileIo, ExistenceTests) {
    WriteBytes(folder_.File("f.txt"), "");
    std::filesystem::create_directory(folder_.Path() / "d");
    EXPECT_TRUE(FileExists(folder_.File("f.txt")));
    EXPECT_FALSE(FileExists(folder_.File("d")));
    EXPECT_FALSE(FileExists(folder_.File("none")));
    EXPECT_TRUE(DirectoryExists(folder_.File("d")));
    EXPECT_TRUE(DirectoryExists(folder_.Slash() + "d/"));
    EXPECT_FALSE(DirectoryExists(folder_.File("f.txt")));
    EXPECT_FALSE(DirectoryExists(folder_.File("none")));
}

} // namespace
} // namespace core
