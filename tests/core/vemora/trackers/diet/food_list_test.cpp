/*
 * Checks the food shelves: their names and files, searching, saving, and the editing of single
 * lines. A shelf is a grid with headings in row 0 and one food per line below. The fixture loads a
 * list from an empty folder and puts foods on three shelves; its tests then save, disturb the
 * files and load again to see which shelves are written and which are left alone. The other tests
 * work on a single grid in memory.
 */
#include "core/shared/file_io.h"
#include "core/vemora/trackers/diet/food_list.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace vemora {
namespace {

const core::Locale kEnglish = core::Locale::English();

TEST(FoodList, ShelvesAndTheShelfList) {
    // The file names are checked letter for letter, as a shelf saved under one spelling would not
    // be found under another.
    EXPECT_EQ(ShelfFileName("/f/", 8), "/f/Fridge-Vegtable.txt");
    EXPECT_EQ(ShelfFileName("/f/", 17), "/f/Fridge-Drinks.txt");
    EXPECT_EQ(ShelfOfCaption("Nuts"), 12);
    EXPECT_EQ(ShelfOfCaption(""), -1);
    EXPECT_EQ(EmptyShelf("Bread").RowCells(0),
              (std::vector<std::string>{"Bread foods", "Amount", "Calories", "Carbs g", "Prot g",
                                        "Fat g"}));
    // The headings and 24 blank lines.
    EXPECT_EQ(EmptyShelf("Bread").RowCount(), 25);
    int shelves = 0;
    // Counts the captions that lead to a shelf; an entry giving -1 adds nothing.
    for (std::string_view caption : kShelfList)
        shelves += ShelfOfCaption(caption) >= 0;
    EXPECT_EQ(shelves, kShelfCount);
}

class FoodListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is still empty, so this gives blank shelves, and the cells set below are the
        // only changes Save has to write.
        list.Load(folder.Slash());
        list.Shelves[16].SetCell(0, 1, "Apple pie");
        list.Shelves[16].SetCell(2, 1, "300");
        list.Shelves[17].SetCell(0, 3, "green apple juice");
        list.Shelves[7].SetCell(0, 2, "Banana");
    }
    testfiles::TempFolder folder{"fridge"};
    TFoodList list;
};

TEST_F(FoodListFiles, SearchFindsLinesOfEveryShelfIgnoringCase) {
    list.Save(folder.Slash());
    // Only the shelves given foods have files; saving again writes nothing more.
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    };
    // An empty folder argument leaves the bare file names, which is what the directory listing
    // collects.
    const std::set<std::string> changed = {ShelfFileName("", 7), ShelfFileName("", 16),
                                           ShelfFileName("", 17)};
    EXPECT_EQ(files(), changed);
    // With the file gone but its shelf unchanged since the first Save, a second Save must not
    // bring it back. Had it written every filled shelf again, there would be three files.
    std::filesystem::remove(folder.File(ShelfFileName("", 7)));
    list.Save(folder.Slash());
    EXPECT_EQ(files().size(), 2U);
    TFoodList again;
    again.Load(folder.Slash());
    const core::TGrid found = SearchShelves(again, "APPLE");
    // The headings and two matches, in shelf order: shelf 16 before 17. The text may stand
    // anywhere in the name, and the whole line is copied, calories included.
    ASSERT_EQ(found.RowCount(), 3);
    EXPECT_EQ(found.Cell(0, 0), "Search foods");
    EXPECT_EQ(found.Cell(0, 1), "Apple pie");
    EXPECT_EQ(found.Cell(2, 1), "300");
    EXPECT_EQ(found.Cell(0, 2), "green apple juice");
    const core::TGrid none = SearchShelves(again, "kiwi");
    // Without a match the result still has one blank line under the headings.
    EXPECT_EQ(none.RowCount(), 2);
    EXPECT_TRUE(core::IsBlankCell(none.Cell(0, 1)));
}

TEST_F(FoodListFiles, ADamagedShelfFileIsReportedAndKept) {
    testfiles::WriteBytes(folder.File("Fridge-Nut.txt"), "x");
    // Grows the file to one byte over the limit without building a text of that size. It has to
    // exist first, hence the single byte written above.
    std::filesystem::resize_file(folder.File("Fridge-Nut.txt"), core::kDataFileLimit + 1);
    TFoodList damaged;
    EXPECT_THROW(damaged.Load(folder.Slash()), core::FileError);
    // The list stays usable after the error: other shelves can be changed and saved, but the file
    // that could not be loaded keeps its size.
    damaged.Shelves[0].SetCell(0, 1, "Porridge");
    damaged.Save(folder.Slash());
    EXPECT_EQ(std::filesystem::file_size(folder.File("Fridge-Nut.txt")), core::kDataFileLimit + 1);
    EXPECT_NE(testfiles::ReadBytes(folder.File("Fridge-Breakfast.txt")).find("Porridge"),
              std::string::npos);
}

TEST(FoodList, AmountAppliesToEveryValue) {
    core::TGrid shelf = EmptyShelf("Fruit");
    for (int c = 0; c < 6; ++c)
        shelf.SetCell(c, 1, std::vector<std::string>{"Apple", "1", "95", "25", "abc", "0.3"}[c]);
    struct Case {
        double amount;
        TChosenFood food;
    };
    // Calories become whole numbers and the other values keep at most one decimal: 95 x 1.5 =
    // 142.5 gives "142", and 25 x 1.5 gives "37.5". Text that is no number counts as 0, and a
    // negative amount as none.
    for (const Case& c : std::vector<Case>{{1.5, {"Apple", "142", "37.5", "0", "0.4"}},
                                           {1.0, {"Apple", "95", "25", "0", "0.3"}},
                                           {0.0, {"Apple", "0", "0", "0", "0"}},
                                           {-2.0, {"Apple", "0", "0", "0", "0"}}})
        EXPECT_EQ(FoodOfLine(shelf, 1, c.amount, kEnglish), c.food) << c.amount;
}

TEST(FoodList, AddRowOpensBelowLineOneAndAtOtherLines) {
    core::TGrid shelf = EmptyShelf("Other");
    shelf.SetCell(0, 1, "a");
    shelf.SetCell(0, 2, "b");
    EXPECT_EQ(AddShelfRow(shelf, 1), 2);
    EXPECT_EQ(shelf.RowCount(), 26);
    EXPECT_EQ(shelf.Cell(0, 1), "a");
    EXPECT_EQ(shelf.Cell(0, 2), "");
    EXPECT_EQ(shelf.Cell(0, 3), "b");
    EXPECT_EQ(AddShelfRow(shelf, 3), 3);
    EXPECT_EQ(shelf.Cell(0, 4), "b");
}

TEST(FoodList, DeleteRowPullsTheLinesUpAndKeepsTheCount) {
    core::TGrid shelf = EmptyShelf("Other");
    shelf.SetRowCount(4);
    shelf.SetCell(0, 1, "a");
    shelf.SetCell(0, 2, "b");
    shelf.SetCell(0, 3, "c");
    DeleteShelfRow(shelf, 1);
    // A blank line is added at the end for the one removed, so the shelf does not shrink.
    EXPECT_EQ(shelf.RowCount(), 4);
    EXPECT_EQ(shelf.Cell(0, 1), "b");
    EXPECT_EQ(shelf.Cell(0, 2), "c");
    EXPECT_EQ(shelf.Cell(0, 3), "");
}

} // namespace
} // namespace vemora
