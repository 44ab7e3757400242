// Any bytes load as a grid file; saving and loading again keeps every cell that holds a value.
#include "core/shared/grid.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::TGrid grid;
    try {
        core::ParseGridText(text, grid);
    } catch (const core::GridTextError&) {
        return 0;
    }
    if (grid.RowCount() < 1 || grid.ColCount() < 1)
        std::abort();
    const std::string saved = core::GridFileText(grid);
    core::TGrid again;
    // This parse stands outside the try: a GridTextError raised by text the grid itself produced
    // is not caught, and so ends the run as a failure.
    core::ParseGridText(saved, again);
    // Rows must agree before the cells are walked, because the loops take their limits from the
    // first grid alone.
    if (again.RowCount() != grid.RowCount())
        std::abort();
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& before = grid.Cell(c, r);
            const std::string& after = again.Cell(c, r);
            const bool beforeEmpty = core::IsBlankCell(before);
            // Two blank cells pass even when their text differs; a cell blank on one side only
            // fails.
            if (beforeEmpty != core::IsBlankCell(after) || (!beforeEmpty && before != after))
                std::abort();
        }
    return 0;
}
