/*
 * Keeps the shelves of the food list as grids, each with its own text file, and turns a line of
 * them into a food for the diary. Load fills the grids and remembers the text each one stands for;
 * Save compares against that text, so Load has to run first, and a shelf that was not read is
 * skipped. A search copies matching lines into a grid with the shelf columns, so FoodOfLine takes
 * its rows just like a shelf's.
 */
#include "core/vemora/trackers/diet/food_list.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/trackers/diet/meal_diary.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace vemora {

namespace {

// Only A to Z are changed. Bytes of other letters pass as they are, so an accented capital does
// not match its small form.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

void WriteHeaders(core::TGrid& grid, std::string_view fileWord) {
    // A grid read from a file may be narrower than the headers need; it is widened, and extra
    // columns are left alone.
    if (grid.ColCount() < kShelfColumns)
        grid.SetColCount(kShelfColumns);
    static constexpr std::array<std::string_view, 5> kRest = {"Amount", "Calories", "Carbs g",
                                                              "Prot g", "Fat g"};
    grid.SetCell(0, 0, std::string(fileWord) + " foods");
    for (int c = 1; c < kShelfColumns; ++c)
        grid.SetCell(c, 0, std::string(kRest[c - 1]));
}

// A value truncated to `decimals` places, as short a text as it allows.
std::string Truncated(double value, int decimals) {
    // For 12.39 and one decimal the scale is 10: 123.9 is floored to 123 and gives 12.3.
    const double scale = std::pow(10.0, decimals);
    // The small allowance keeps 1.5 × 95 = 142.5 from landing just below a whole step.
    return core::FloatToStr(std::floor(value * scale + 1e-7) / scale);
}

} // namespace

int ShelfOfCaption(std::string_view caption) {
    if (caption.empty())
        return -1;
    for (int i = 0; i < kShelfCount; ++i) {
        if (kShelves[i].Caption == caption)
            return i;
    }
    return -1;
}

// The folder is joined without a separator, so it must already end in one. A shelf of -1 from
// ShelfOfCaption makes at() throw std::out_of_range.
std::string ShelfFileName(const std::string& folder, int shelf) {
    return folder + "Fridge-" + std::string(kShelves.at(shelf).FileWord) + ".txt";
}

void WriteShelfHeaders(core::TGrid& shelf, std::string_view fileWord) {
    WriteHeaders(shelf, fileWord);
}

core::TGrid EmptyShelf(std::string_view fileWord) {
    core::TGrid shelf(kShelfColumns, kEmptyShelfRows + 1);
    WriteHeaders(shelf, fileWord);
    shelf.SetFixedRows(1);
    return shelf;
}

namespace {

// The file text of EmptyShelf, made once for each shelf: most shelves of a list have no file.
const std::string& EmptyShelfText(int shelf) {
    static const std::array<std::string, kShelfCount> texts = [] {
        std::array<std::string, kShelfCount> all;
        for (int i = 0; i < kShelfCount; ++i)
            all[i] = core::GridFileText(EmptyShelf(kShelves[i].FileWord));
        return all;
    }();
    return texts[static_cast<std::size_t>(shelf)];
}

} // namespace

void TFoodList::Load(const std::string& folder) {
    std::exception_ptr first;
    for (int i = 0; i < kShelfCount; ++i) {
        Shelves[i] = EmptyShelf(kShelves[i].FileWord);
        readable_[i] = false;
        const std::string file = ShelfFileName(folder, i);
        try {
            // A folder in a shelf's place is a shelf that cannot be read, not a missing one.
            if (core::ReadGridFile(file, Shelves[i])) {
                // The headers are set before the grid is remembered, so a file with different
                // headers does not count as changed by that alone.
                WriteHeaders(Shelves[i], kShelves[i].FileWord);
                Shelves[i].SetFixedRows(1);
                stored_[i].Remember(Shelves[i]);
            } else {
                // With no file, the text of an empty shelf is remembered, so Save makes a file
                // only once something was entered.
                stored_[i].RememberWritten(EmptyShelfText(i));
            }
            readable_[i] = true;
        } catch (const std::exception&) {
            // A failed read may have left part of its lines in the grid. The shelf goes back to
            // empty, and readable_ stays false so that Save passes over the file.
            Shelves[i] = EmptyShelf(kShelves[i].FileWord);
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void TFoodList::Save(const std::string& folder) {
    std::exception_ptr first;
    for (int i = 0; i < kShelfCount; ++i) {
        if (!readable_[i])
            continue;
        try {
            std::optional<std::string> text = stored_[i].ChangedText(Shelves[i]);
            if (!text)
                continue;
            core::SaveFileDurably(ShelfFileName(folder, i), *text);
            // Remembered only after the write succeeded; when it throws, the shelf still counts as
            // changed and the next Save tries again.
            stored_[i].RememberWritten(std::move(*text));
        } catch (const std::exception&) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

core::TGrid SearchShelves(const TFoodList& list, std::string_view text) {
    // The last row is the empty one that takes the next match. Two matches grow the grid from 2
    // rows to 4, and the spare row is dropped at the end, leaving the header and two lines.
    core::TGrid results(kShelfColumns, 2);
    WriteHeaders(results, "Search");
    results.SetFixedRows(1);
    const std::string wanted = Lower(text);
    for (const core::TGrid& shelf : list.Shelves) {
        for (int r = 1; r < shelf.RowCount(); ++r) {
            if (Lower(shelf.Cell(0, r)).find(wanted) == std::string::npos)
                continue;
            const int row = results.RowCount() - 1;
            for (int c = 0; c < kShelfColumns; ++c)
                results.SetCell(c, row, shelf.Cell(c, r));
            results.SetRowCount(results.RowCount() + 1);
        }
    }
    if (results.RowCount() > 2)
        results.SetRowCount(results.RowCount() - 1);
    return results;
}

TChosenFood FoodOfLine(const core::TGrid& shelf, int row, double amount,
                       const core::Locale& locale) {
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0.
    if (!(amount >= 0) || !std::isfinite(amount))
        amount = 0;
    // For 1.5 servings, 95 calories give 142.5 and are stored as "142", while 25.1 g of
    // carbohydrate give 37.65 and are stored as "37.6".
    auto value = [&](int col) { return CellAmount(shelf.Cell(col, row), locale) * amount; };
    TChosenFood food;
    food.Name = shelf.Cell(0, row);
    food.Calories = Truncated(value(2), 0);
    food.Carbs = Truncated(value(3), 1);
    food.Protein = Truncated(value(4), 1);
    food.Fat = Truncated(value(5), 1);
    return food;
}

int AddShelfRow(core::TGrid& shelf, int row) {
    row = std::clamp(row, 2, shelf.RowCount());
    core::InsertGridRow(shelf, row);
    shelf.SetRow(row);
    return row;
}

void DeleteShelfRow(core::TGrid& shelf, int row) {
    if (row < 1 || row >= shelf.RowCount())
        return;
    // Copying runs from the top down, so each line is read before it is overwritten. Deleting row
    // 2 of 5 copies 3 to 2 and 4 to 3, then clears row 4; for the last row only the clearing
    // happens.
    for (int r = row; r + 1 < shelf.RowCount(); ++r) {
        for (int c = 0; c < shelf.ColCount(); ++c)
            shelf.SetCell(c, r, shelf.Cell(c, r + 1));
    }
    shelf.ClearRow(shelf.RowCount() - 1);
}

} // namespace vemora
