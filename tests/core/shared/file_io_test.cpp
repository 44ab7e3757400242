#include "core/shared/file_io.h"

#include "core/shared/grid.h"
#include "core/shared/ini_file.h"
#include "core/shared/list_file.h"
#include "core/shared/year_table.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::Tree;
using testfiles::WriteBytes;

std::string Repeat(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out.append(text);
    return out;
}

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

// A text shown whole in a view (a note, a list of lines) is refused, naming the file, when its
// lines or its longest line are beyond what a view opens in good time; up to them it reads.
TEST_F(FileIo, ReadTextFileRefusesTextsTooLargeToShow) {
    const struct {
        const char* name;
        std::string bytes;
        const char* reason; // nullptr: read
    } cases[] = {
        {"as many lines as a note holds", std::string(kMaxNoteLines, '\n'), nullptr},
        {"the same in CR LF", Repeat("\r\n", kMaxNoteLines), nullptr},
        {"a line as long as a note holds", std::string(kMaxNoteLineBytes, 'a') + "\r\nb", nullptr},
        {"one line more", std::string(kMaxNoteLines + 1, '\r'), "100001 lines"},
        {"one byte more in a line", "a\n" + std::string(kMaxNoteLineBytes + 1, 'a'), "a line of"},
        {"UTF-16", std::string("N\0o\0t\0e\0\r\0\n\0", 12) + std::string(20, '\0'),
         "not hold text"},
        {"a stray NUL", std::string("a\0b\r\n", 5), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder_.File("note.txt");
        WriteBytes(file, c.bytes);
        std::string content = "unchanged";
        if (!c.reason) {
            ASSERT_TRUE(ReadTextFile(file, content));
            EXPECT_EQ(content, c.bytes);
            continue;
        }
        try {
            ReadTextFile(file, content);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), file);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
        EXPECT_EQ(content, "unchanged");
    }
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

// Names up to the file system's longest (255 bytes on ext4) save and replace: the temporary
// file's name does not grow with the target's.
TEST_F(FileIo, TheLongestLegalNameSaves) {
    for (const std::string& name :
         {std::string(251, 'n') + ".txt", std::string(249, 'n') + "\xC3\xA9.txt"}) {
        SCOPED_TRACE(name.size());
        const std::string file = folder_.File(name);
        SaveFileDurably(file, "first");
        SaveFileDurably(file, "second");
        EXPECT_EQ(ReadBytes(file), "second");
        EXPECT_EQ(Tree(folder_.Path()), std::set<std::string>{name});
        std::filesystem::remove(file);
    }
}

// A std::string can hold a NUL, the system calls would end the path there: at another file.
TEST_F(FileIo, APathHoldingANulIsRefused) {
    const std::string shortened = folder_.File("notes");
    WriteBytes(shortened, "keep");
    const std::string path = shortened + std::string("\0.txt", 5);
    try {
        SaveFileDurably(path, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
    }
    std::string content;
    EXPECT_THROW(ReadWholeFile(path, content), FileError);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(DirectoryExists(folder_.Path().string() + std::string("\0", 1)));
    EXPECT_EQ(ReadBytes(shortened), "keep");
    EXPECT_EQ(Tree(folder_.Path()), std::set<std::string>{"notes"});
}

// A file without write permission for its owner is not replaced, also when the save runs as
// root (which the permission bits do not stop) and when it is reached through a link.
TEST_F(FileIo, AReadOnlyFileIsNotReplaced) {
    const std::string file = folder_.File("2019-Weight.txt");
    const std::string link = folder_.File("link.txt");
    WriteBytes(file, "years of data");
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    for (const mode_t mode : {0444, 0400, 0464, 0555}) {
        ::chmod(file.c_str(), mode);
        for (const std::string& target : {file, link}) {
            SCOPED_TRACE(std::to_string(mode) + " " + target);
            try {
                SaveFileDurably(target, "replaced");
                ADD_FAILURE() << "no error";
            } catch (const FileError& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("read-only"), std::string::npos) << message;
                EXPECT_NE(message.find("2019-Weight.txt"), std::string::npos) << message;
            }
            EXPECT_EQ(ReadBytes(file), "years of data");
            // Tree names a link by its target.
            EXPECT_EQ(Tree(folder_.Path()), std::set<std::string>{"2019-Weight.txt"});
            EXPECT_TRUE(std::filesystem::is_symlink(link));
        }
    }
    ::chmod(file.c_str(), 0644);
    SaveFileDurably(link, "replaced");
    EXPECT_EQ(ReadBytes(file), "replaced");
}

class SaveLeftovers : public FileIo {
protected:
    void Touch(const std::filesystem::path& path, std::chrono::system_clock::time_point when,
               bool follow = true) {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
        const timespec times[2] = {
            {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)},
            {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, follow ? 0 : AT_SYMLINK_NOFOLLOW), 0)
            << path;
    }
    std::chrono::system_clock::time_point start_ = std::chrono::system_clock::now();
    std::chrono::system_clock::time_point before_ = start_ - std::chrono::hours(2);
};

// Only the saves' own temporary files that are older than the start go; names that merely look
// alike, fresh ones, links, folders and subfolders' files stay.
TEST_F(SaveLeftovers, RemovesOnlyOldTemporaryFilesOfSaves) {
    const auto& root = folder_.Path();
    for (const char* name : {".~svAbC123", ".~sv000000", ".~svZzZzZz"}) {
        WriteBytes(root / name, "half a save");
        Touch(root / name, before_);
    }
    const std::set<std::string> kept = {
        ".~svAbC12",  ".~svAbC1234", ".~svAbC123.txt", "x.~svAbC123", "~svAbC123",
        ".~svAb-123", ".~SVAbC123",  ".~sv",           "notes.txt",   "notes.txt.AbC123"};
    for (const std::string& name : kept) {
        WriteBytes(root / name, "the user's");
        Touch(root / name, before_);
    }
    WriteBytes(root / ".~svFresh1", "a save running now");
    Touch(root / ".~svFresh1", start_ + std::chrono::seconds(1));
    std::filesystem::create_directory(root / ".~svFolder");
    std::filesystem::create_directory(root / "sub");
    WriteBytes(root / "sub" / ".~svDeeper", "not this folder");
    Touch(root / "sub" / ".~svDeeper", before_);
    ASSERT_EQ(::symlink((root / "notes.txt").c_str(), (root / ".~svLink01").c_str()), 0);
    Touch(root / ".~svLink01", before_, false);

    EXPECT_EQ(RemoveSaveLeftovers(folder_.Path().string(), start_),
              (std::vector<std::string>{".~sv000000", ".~svAbC123", ".~svZzZzZz"}));
    std::set<std::string> expected = kept;
    expected.insert({".~svFresh1", ".~svFolder/", "sub/", "sub/.~svDeeper"});
    EXPECT_EQ(Tree(root), expected); // Tree names the link by its target
    EXPECT_TRUE(std::filesystem::is_symlink(root / ".~svLink01"));
    EXPECT_EQ(ReadBytes(root / "notes.txt"), "the user's");

    EXPECT_TRUE(RemoveSaveLeftovers(folder_.File("missing"), start_).empty());
    EXPECT_TRUE(IsSaveLeftoverName(".~svAbC123"));
}

// What a save killed before its rename leaves is a file RemoveSaveLeftovers takes: the writer
// records the file each save writes into.
TEST_F(SaveLeftovers, ASavesTemporaryFileHasTheLeftoverName) {
    for (const std::string& name : {std::string("data.txt"), std::string(255, 'n')}) {
        SaveFileDurably(folder_.File(name), "x");
        const std::filesystem::path temp = testing::LastWrittenFile();
        EXPECT_EQ(temp.parent_path(), folder_.Path());
        EXPECT_TRUE(IsSaveLeftoverName(temp.filename().string())) << temp;
    }
}

TEST_F(FileIo, ReadingStopsAtTheLimitOfTheFilesKind) {
    const std::string file = folder_.File("big.txt");
    WriteBytes(file, std::string(1000, 'x'));
    std::string content = "unchanged";
    ASSERT_TRUE(ReadWholeFile(file, content, 1000));
    EXPECT_EQ(content.size(), 1000u);
    content = "unchanged";
    try {
        ReadWholeFile(file, content, 999);
        FAIL() << "no error";
    } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("big.txt"), std::string::npos) << message;
        EXPECT_NE(message.find("too large"), std::string::npos) << message;
    }
    EXPECT_EQ(content, "unchanged");
    // A file whose size says nothing (a device that never ends) stops at the limit too.
    EXPECT_THROW(ReadWholeFile("/dev/zero", content, 1 << 20), FileError);
}

// A named pipe in place of a data file has no writer: reading it must not wait for one.
TEST_F(FileIo, APipeInPlaceOfAFileIsRefusedAtOnce) {
    const std::string pipe = folder_.File("2024-Sleep.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string content = "unchanged";
    try {
        ReadWholeFile(pipe, content, kDataFileLimit);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), pipe);
        EXPECT_EQ(e.Reason(), "It is not a regular file.");
    }
    EXPECT_EQ(content, "unchanged");
}

// Each reader refuses a file beyond its kind's limit and leaves what it had; the file is never
// written.
TEST_F(FileIo, ReadersRefuseFilesBeyondTheLimitOfTheirKind) {
    const std::string settings = folder_.File("application.ini");
    const std::string data = folder_.File("2024-Sleep.txt");
    const std::string iniBytes = "[Main]\r\n" + std::string(kSettingsFileLimit, '\n');
    const std::string dataBytes = std::string(kDataFileLimit + 1, ',');
    WriteBytes(settings, iniBytes);
    WriteBytes(data, dataBytes);

    EXPECT_THROW(TIniFile ini(settings), FileError);
    TGrid grid(2, 2);
    grid.SetCell(1, 1, "kept");
    EXPECT_THROW(LoadGridFromFile(grid, data), FileError);
    EXPECT_EQ(grid.Cell(1, 1), "kept");
    TListViewData list;
    list.Items.push_back(TListItem{false, "kept", {}});
    EXPECT_THROW(LoadListViewFromFile(list, data), FileError);
    ASSERT_EQ(list.Items.size(), 1u);
    TYearTables tables({folder_.Slash(), "-Sleep.txt", 3, {}, nullptr});
    EXPECT_THROW(tables.Table(2024), FileError);
    EXPECT_NO_THROW(tables.Save());

    EXPECT_EQ(ReadBytes(settings), iniBytes);
    EXPECT_EQ(ReadBytes(data), dataBytes);
}

} // namespace
} // namespace core
