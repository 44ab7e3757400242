// Any bytes read as one shelf file of the food list give its foods, their portions and the
// search results. A list only looked at writes nothing; a food added to the shelf is saved, and
// the shelf read again holds the same lines.
#include "core/vemora/trackers/diet/food_list.h"
#include "scratch_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("food-shelf");
    const int shelf = static_cast<int>(size % vemora::kShelfCount);
    const std::string file = vemora::ShelfFileName(folder, shelf);
    fuzz::WriteFile(file, bytes);
    const core::Locale& locale = core::Locale::English();

    vemora::TFoodList list;
    if (fuzz::Refused([&] { list.Load(folder); }))
        return 0;
    list.Save(folder);
    const std::filesystem::directory_iterator files(folder);
    if (fuzz::ReadFile(file) != bytes || std::distance(begin(files), end(files)) != 1)
        std::abort();
    core::TGrid& grid = list.Shelves[static_cast<std::size_t>(shelf)];
    if (grid.ColCount() < vemora::kShelfColumns ||
        grid.FixedRows() != std::min(1, grid.RowCount() - 1))
        std::abort();
    for (int row = 1; row < grid.RowCount() && row < 64; ++row)
        (void)vemora::FoodOfLine(grid, row, 1.5, locale);
    const core::TGrid found = vemora::SearchShelves(list, size > 0 ? bytes.substr(0, 1) : "a");
    if (found.RowCount() < 2)
        std::abort();

    const int row = vemora::AddShelfRow(grid, 1);
    const std::string_view food[] = {"Rye bread, \"dark\"", "1 slice", "83", "15.5", "2.7", "1.1"};
    for (int c = 0; c < vemora::kShelfColumns; ++c)
        grid.SetCell(c, row, std::string(food[c]));
    list.Save(folder);
    vemora::TFoodList again;
    again.Load(folder);
    if (!fuzz::SameCells(grid, again.Shelves[static_cast<std::size_t>(shelf)]))
        std::abort();
    return 0;
}
