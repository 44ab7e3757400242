#pragma once

// Grids written and read as tables of cells, for tests of the grid.

#include "core/shared/grid.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testgrid {

// A grid as wide as its longest row, holding `rows`.
inline core::TGrid GridOf(const std::vector<std::vector<std::string>>& rows) {
    std::size_t cols = 1;
    for (const auto& row : rows)
        cols = std::max(cols, row.size());
    core::TGrid grid(static_cast<int>(cols), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.SetCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
    return grid;
}

// Every row of `grid` as its cells.
inline std::vector<std::vector<std::string>> CellsOf(const core::TGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        rows.push_back(grid.RowCells(r));
    return rows;
}

} // namespace testgrid
