#pragma once

#include "core/shared/grid.h"
#include "core/shared/locale.h"
#include "core/shared/stored_grid.h"
#include "core/vemora/trackers/diet/chosen_food.h"

#include <array>
#include <string>
#include <string_view>

namespace vemora {

// One shelf of the food list: the grid that shows it, its caption and the word of its file.
struct TShelfRow {
    std::string_view Grid;
    std::string_view Caption;
    std::string_view FileWord;
};

inline constexpr int kShelfCount = 18;
inline constexpr std::array<TShelfRow, kShelfCount> kShelves = {{
    {"Breakfast_Chart", "Breakfast", "Breakfast"},
    {"Lunch_Chart", "Lunch", "Lunch"},
    {"Dinner_Chart", "Dinner", "Dinner"},
    {"Snack_Chart", "Snack", "Snack"},
    {"Bread_Chart", "Breads", "Bread"},
    {"Cereals_Chart", "Cereals", "Cereals"},
    {"Grains_Chart", "Grains", "Grains"},
    {"fruit_chart", "Fruits", "Fruit"},
    {"Vegtable_Chart", "Vegetables", "Vegtable"},
    {"Dairy_Chart", "Dairy", "Dairy"},
    {"Fish_Chart", "Fish", "Fish"},
    {"Meat_Chart", "Meat", "Meat"},
    {"Nuts_chart", "Nuts", "Nut"},
    {"Oils_Chart", "Oils", "Oils"},
    {"Fastfood_chart", "Fastfood", "Fastfood"},
    {"Sweets_Chart", "Sweets", "Sweets"},
    {"Other_chart", "Other", "Other"},
    {"Drinks_Chart", "Drinks", "Drinks"},
}};

// The entries of the shelf list; the empty ones are spacers.
inline constexpr std::array<std::string_view, 25> kShelfList = {
    "Breakfast", "Lunch",      "Dinner", "Snack", "",     "Breads", "Cereals", "Grains", "",
    "Fruits",    "Vegetables", "",       "Dairy", "Fish", "Meat",   "",        "Nuts",   "Oils",
    "",          "Fastfood",   "Sweets", "Other", "",     "Drinks", ""};

inline constexpr int kShelfColumns = 6;
inline constexpr int kEmptyShelfRows = 24;

// The shelf whose caption is `caption`; -1 for a spacer or an unknown caption.
int ShelfOfCaption(std::string_view caption);
std::string ShelfFileName(const std::string& folder, int shelf);
// An empty shelf with its six headers ("Bread foods", "Amount", "Calories", ...).
core::TGrid EmptyShelf(std::string_view fileWord);
void WriteShelfHeaders(core::TGrid& shelf, std::string_view fileWord);

// The shelves of the food list, each read from and written to its own file.
class TFoodList {
public:
    std::array<core::TGrid, kShelfCount> Shelves;

    // Reads every shelf; a missing file gives an empty shelf. A shelf whose file cannot be read
    // stays empty and is never written over; the first such error is thrown once all shelves are
    // read.
    void Load(const std::string& folder);
    // Writes every shelf that was read and has changed since (a shelf only looked at is not
    // written, nor is a missing file made for an untouched shelf); the first error is thrown once
    // all others are written.
    void Save(const std::string& folder);

private:
    std::array<bool, kShelfCount> readable_{};
    // Each shelf as its file was read or last written.
    std::array<core::TStoredGrid, kShelfCount> stored_;
};

// The lines of every shelf, in order, whose food name holds `text` (letter case ignored), under
// the headers of the search results. With no match the results keep one empty line.
core::TGrid SearchShelves(const TFoodList& list, std::string_view text);

// The food of `row` of a shelf or the search results, `amount` servings of it: the calories
// times the amount truncated, and carbohydrate, protein and fat likewise, so that the line that
// reaches the diary is one consistent portion.
TChosenFood FoodOfLine(const core::TGrid& shelf, int row, double amount,
                       const core::Locale& locale);

// "Add Row": a new empty line at `row` (at line 2 when `row` is line 1 or the header), the lines
// from there moving down. Returns the new line.
int AddShelfRow(core::TGrid& shelf, int row);
// "Delete Row": the lines below `row` move up, the last line becomes empty; the row count stays.
void DeleteShelfRow(core::TGrid& shelf, int row);

} // namespace vemora
