/*
 * Checks how TStoredGrid decides whether a grid needs writing. Remember takes the grid as it
 * stands, and ChangedText later gives the text to write, or nothing when the bytes would be the
 * same. Edits as such don't count, only their effect on the bytes.
 */
#include "core/shared/stored_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace core {
namespace {

TGrid ReadFrom(std::string_view bytes) {
    TGrid grid;
    ParseGridText(bytes, grid);
    return grid;
}

struct EditCase {
    const char* name;
    std::string bytes; // the file as it was read
    std::function<void(TGrid&)> edit;
    bool changed;
};

TEST(StoredGrid, OnlyAGridThatWritesOtherBytesCountsAsChanged) {
    const std::string plain = "Day,Hours\r\n1,8\r\n";
    // The accent is the single byte E9 here but C3 A9 in UTF-8, so a change of encoding alone
    // changes the file.
    const std::string accented = "Caf\xE9,1\r\n"; // Windows-1252
    const EditCase cases[] = {
        {"untouched", plain, [](TGrid&) {}, false},
        {"a cell edited and set back", plain,
         [](TGrid& g) {
             g.SetCell(1, 1, "7");
             g.SetCell(1, 1, "8");
         },
         false},
        {"a cell edited", plain, [](TGrid& g) { g.SetCell(1, 1, "7.5"); }, true},
        {"a row added", plain, [](TGrid& g) { g.SetRowCount(3); }, true},
        {"a column added", plain, [](TGrid& g) { g.SetColCount(3); }, true},
        // The cells are the same, the encoding other: plain ASCII is the same bytes in both.
        {"ASCII text in Windows-1252", plain,
         [](TGrid& g) { g.SetEncoding(TTextEncoding::Windows1252); }, false},
        {"8-bit text in UTF-8", accented, [](TGrid& g) { g.SetEncoding(TTextEncoding::Utf8); },
         true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGrid grid = ReadFrom(c.bytes);
        TStoredGrid stored;
        // Has to come before the edit, since it sets the state the edit is measured against.
        stored.Remember(grid);
        c.edit(grid);
        const std::optional<std::string> text = stored.ChangedText(grid);
        ASSERT_EQ(text.has_value(), c.changed);
        if (text) {
            EXPECT_EQ(*text, GridFileText(grid));
        }
    }
}

// Forget leads back to the starting state: the same untouched grid is reported as changed again,
// with its full text.
TEST(StoredGrid, HoldingNothingEveryGridIsChanged) {
    const TGrid grid = ReadFrom("a,b\r\n");
    TStoredGrid stored;
    EXPECT_EQ(stored.ChangedText(grid), "a,b\r\n");
    stored.Remember(grid);
    EXPECT_EQ(stored.ChangedText(grid), std::nullopt);
    stored.Forget();
    EXPECT_EQ(stored.ChangedText(grid), "a,b\r\n");
}

} // namespace
} // namespace core
