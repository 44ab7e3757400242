/*
 * These tests pin down the list file format and the two ways of reading it. SaveListViewToFile and
 * ListFileBytes turn a list into bytes, and ParseListFile reads bytes leniently, capping counts
 * and lengths at what is there. LoadListViewFromFile reads a file more strictly: it throws
 * FileError on bytes that can't be a list file and then leaves the caller's list as it was, yet
 * accepts a list that is merely cut short. Sample lists are compared with stored files, with
 * hand-written bytes and with the result of a round trip.
 */
#include "core/shared/list_file.h"

#include "core/shared/file_io.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

using testfiles::DataFile;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// One item is checked and one is not, one has sub-items and one has none, so a swapped flag or a
// misplaced sub-item shows up. The prefix test relies on the byte offsets these texts give, so
// changing a caption here moves them.
TListViewData CheckedTwoItems() {
    TListViewData list;
    list.Checkboxes = true;
    list.Items = {TListItem{false, "Bedtime", {}}, TListItem{true, "6:30 AM", {"Mon", "Buzz"}}};
    return list;
}

// The second item has an empty caption and no sub-items, so it is stored as nothing but zero
// lengths and must still come back as an item.
TListViewData PlainList() {
    TListViewData list;
    list.Checkboxes = false;
    list.Items = {TListItem{false, "Feed", {"3:00 PM"}}, TListItem{false, "", {}}};
    return list;
}

struct StoredCase {
    const char* file;
    TListViewData (*data)();
};

class ListFileStored : public ::testing::TestWithParam<StoredCase> {};

// Saving and loading are each checked against the stored file, not against each other, so a
// mistake made the same way in both directions can't pass.
TEST_P(ListFileStored, SavesTheStoredBytesAndLoadsThemBack) {
    const std::string stored = ReadBytes(DataFile(std::string("list/") + GetParam().file));
    const TListViewData data = GetParam().data();

    TempFolder folder;
    const std::string file = folder.File("alarm.txt");
    SaveListViewToFile(data, file);
    EXPECT_EQ(ReadBytes(file), stored);

    TListViewData loaded;
    // The target starts with the opposite flag and a leftover item, which proves that loading
    // replaces the old content and doesn't add to it.
    loaded.Checkboxes = !data.Checkboxes;
    loaded.Items = {TListItem{true, "left over", {"x"}}};
    LoadListViewFromFile(loaded, DataFile(std::string("list/") + GetParam().file).string());
    EXPECT_EQ(loaded, data);
}

INSTANTIATE_TEST_SUITE_P(
    ListFile, ListFileStored,
    ::testing::Values(StoredCase{"checked_two_items.txt", CheckedTwoItems},
                      StoredCase{"plain.txt", PlainList}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the extension
        // is cut off: "plain.txt" becomes "plain".
        return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
    });

// With check boxes off, an item has no check mark byte at all. The second item goes in checked and
// comes back unchecked, while the sub-items behind it still line up.
TEST(ListFile, CheckedStatesAreOnlyStoredWithCheckBoxes) {
    TListViewData list = CheckedTwoItems();
    list.Checkboxes = false;
    const TListViewData back = ParseListFile(ListFileBytes(list));
    EXPECT_FALSE(back.Checkboxes);
    ASSERT_EQ(back.Items.size(), 2u);
    EXPECT_FALSE(back.Items[1].Checked);
    EXPECT_EQ(back.Items[1].SubItems, (std::vector<std::string>{"Mon", "Buzz"}));
}

TEST(ListFile, RoundTripsAwkwardText) {
    TListViewData list;
    list.Checkboxes = true;
    // The explicit length 3 keeps the NUL inside the caption, and 300 characters need more than
    // one byte of the length field.
    list.Items = {TListItem{true, std::string("a\0b", 3), {"", "\r\n", std::string(300, 'x')}},
                  TListItem{false, "caf\xc3\xa9", {}}};
    EXPECT_EQ(ParseListFile(ListFileBytes(list)), list);
}

// Three items are announced, the bytes end in the first one's sub-item count: the items that
// would start after the end are not made up.
TEST(ListFile, CutInTheSubItemCountLoadsTheItemsTheBytesHold) {
    TListViewData list;
    LoadListViewFromFile(list, DataFile("list/cut_in_sub_count.txt").string());
    EXPECT_TRUE(list.Checkboxes);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0], (TListItem{true, "Alarm", {}}));
}

TEST(ListFile, LengthBeyondTheEndTakesTheBytesLeft) {
    TListViewData list;
    LoadListViewFromFile(list, DataFile("list/long_length.txt").string());
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].Caption, "abc");
    EXPECT_TRUE(list.Items[0].SubItems.empty());
}

// Every prefix of a valid file loads without error: the check-box flag when its byte is there,
// then the stored items that start before the cut, each caption and sub-item a prefix of what
// was stored.
TEST(ListFile, EveryPrefixLoadsByTheRules) {
    const TListViewData full = CheckedTwoItems();
    const std::string bytes = ListFileBytes(full);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        const TListViewData part = ParseListFile(std::string_view(bytes).substr(0, length));
        EXPECT_EQ(part.Checkboxes, length >= 1);
        // The first item starts at byte 5, the second at byte 21.
        ASSERT_EQ(part.Items.size(), length > 21 ? 2u : length > 5 ? 1u : 0u);
        for (std::size_t i = 0; i < part.Items.size(); ++i) {
            const TListItem& got = part.Items[i];
            const TListItem& want = full.Items[i];
            EXPECT_TRUE(want.Caption.starts_with(got.Caption)) << got.Caption;
            ASSERT_LE(got.SubItems.size(), want.SubItems.size());
            for (std::size_t k = 0; k < got.SubItems.size(); ++k)
                EXPECT_TRUE(want.SubItems[k].starts_with(got.SubItems[k]));
            // The test goes one way only, since a cut may lose a check mark but must never invent
            // one.
            if (got.Checked) {
                EXPECT_TRUE(want.Checked);
            }
        }
    }
    EXPECT_EQ(ParseListFile(bytes), full);
}

TEST(ListFile, DamagedCountsDoNotRunAway) {
    // Negative counts and lengths read as nothing; a huge count is cut.
    std::string bytes("\x00\xff\xff\xff\xff", 5);
    EXPECT_TRUE(ParseListFile(bytes).Items.empty());

    // Without check boxes the item starts with its caption length: fb ff ff ff is -5, read as an
    // empty caption. The next four bytes announce 2147483647 sub-items with nothing behind them.
    bytes = std::string("\x00\x01\x00\x00\x00\xfb\xff\xff\xff\xff\xff\xff\x7f", 13);
    const TListViewData list = ParseListFile(bytes);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].Caption, "");
    EXPECT_LE(list.Items[0].SubItems.size(), static_cast<std::size_t>(kMaxListSubItems));

    // A count far beyond the bytes makes no more items than there are bytes, and never more
    // than the most a list holds.
    bytes = std::string("\x01\xff\xff\xff\x7f", 5);
    EXPECT_TRUE(ParseListFile(bytes).Items.empty());
    // With check boxes an empty item takes 9 bytes: 1 for the mark, 4 for the caption length and 4
    // for the sub-item count. So 18 zero bytes hold two items.
    bytes = std::string("\x01\xff\xff\xff\x7f", 5) + std::string(18, '\0');
    EXPECT_EQ(ParseListFile(bytes).Items.size(), 2u);
    // An empty item without check boxes takes 8 bytes, so 12 for each allowed item is more than
    // enough and the limit, not the end of the bytes, stops the reading.
    bytes = std::string("\x00\xff\xff\xff\x7f", 5) + std::string(12 * kMaxListItems, '\0');
    EXPECT_EQ(ParseListFile(bytes).Items.size(), static_cast<std::size_t>(kMaxListItems));
}

// ParseListFile takes the flags 2 and 7 as true, whereas LoadListViewFromFile refuses a check mark
// of 2 in a file.
TEST(ListFile, NonZeroFlagBytesReadAsTrue) {
    const std::string bytes("\x02\x01\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x00", 14);
    const TListViewData list = ParseListFile(bytes);
    EXPECT_TRUE(list.Checkboxes);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_TRUE(list.Items[0].Checked);
}

TEST(ListFile, FileThatCannotBeOpenedThrowsAndLeavesTheListAlone) {
    TempFolder folder;
    // A folder with a file's name exists but can't be read as a file, which is a different failure
    // from a missing one.
    std::filesystem::create_directory(folder.Path() / "dir.txt");
    TListViewData list = CheckedTwoItems();
    EXPECT_THROW(LoadListViewFromFile(list, folder.File("missing.txt")), FileError);
    EXPECT_THROW(LoadListViewFromFile(list, folder.File("dir.txt")), FileError);
    EXPECT_EQ(list, CheckedTwoItems());
}

// Bytes that no list file holds are refused, naming the file; a list cut short still reads.
TEST(ListFile, BytesThatAreNoListFileAreRefusedAndKept) {
    const std::string whole = ListFileBytes(CheckedTwoItems());
    const std::string random = testfiles::RandomBytes(4096);
    // Each reason is a fragment to be found in the error's text. In the last case 11 27 00 00 is
    // 10001, and the 80020 bytes after it would hold that many 8-byte entries, so the count itself
    // is what gets refused.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } damaged[] = {
        {"random bytes", random, "damaged"},
        {"line ends", std::string(1000, '\n'), "check mark"},
        {"text", "Bedtime,6:30 AM\r\n", "check mark"},
        {"a check mark of 2",
         std::string("\x01\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00", 14), "check mark"},
        {"bytes after the last entry", whole + "tail", "4 bytes after"},
        {"a negative count", std::string("\x00\xff\xff\xff\xff", 5), "below zero"},
        {"too many entries", std::string("\x00\x11\x27\x00\x00", 5) + std::string(80020, '\0'),
         "10001 entries"},
    };
    TempFolder folder;
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.File("wakeuptimes.txt");
        WriteBytes(file, c.bytes);
        // Starts from a filled list, so that a load that clears or half fills it before throwing
        // is noticed.
        TListViewData list = PlainList();
        try {
            LoadListViewFromFile(list, file);
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), file);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
        EXPECT_EQ(list, PlainList());
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
    // The whole file has 52 bytes, so cutting 3 leaves "B" of the last sub-item "Buzz".
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, whole.size() - 3, whole.size()}) {
        SCOPED_TRACE("cut to " + std::to_string(length));
        const std::string file = folder.File("cut.txt");
        WriteBytes(file, whole.substr(0, length));
        TListViewData list;
        EXPECT_NO_THROW(LoadListViewFromFile(list, file));
    }
}

TEST(ListFile, SaveThatFailsPartWayKeepsTheOldFile) {
    TempFolder folder;
    const std::string file = folder.File("Alarms.txt");
    SaveListViewToFile(PlainList(), file);
    testing::FailWritesAfter(10);
    EXPECT_THROW(SaveListViewToFile(CheckedTwoItems(), file), FileError);
    // Must run even when the save didn't throw, or later writes would fail too; that is why the
    // line before uses EXPECT and not ASSERT.
    testing::FailWritesAfter(-1);
    EXPECT_EQ(ParseListFile(ReadBytes(file)), PlainList());
    // The old file must also be alone in the folder, with no partly written file left beside it.
    EXPECT_EQ(testfiles::Tree(folder.Path()), std::set<std::string>{"Alarms.txt"});
}

} // namespace
} // namespace core
