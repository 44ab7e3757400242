// What a grid file held when it was read or last written, so that a save can tell whether the
// grid changed by comparing cells, without making the whole file text of an unchanged grid.
#pragma once

#include "core/shared/grid.h"

#include <optional>
#include <string>

namespace core {

// Both grids hold the same rows, columns, cells and encoding: all that GridFileText writes.
inline bool SameGridContent(const TGrid& a, const TGrid& b) {
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount() ||
        a.Encoding() != b.Encoding())
        return false;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r))
                return false;
    return true;
}

class TStoredGrid {
public:
    // Holds the grid as its file now is.
    void Remember(const TGrid& grid) { held_ = grid; }
    // Holds nothing: every grid then counts as changed.
    void Forget() { held_.reset(); }

    // The file text of `grid` when it differs from the file held; nothing when it is the same.
    std::optional<std::string> ChangedText(const TGrid& grid) const {
        if (held_ && SameGridContent(*held_, grid))
            return std::nullopt;
        // Grids that differ can still write the same bytes: a text of plain ASCII, say, in
        // UTF-8 and in Windows-1252.
        std::string text = GridFileText(grid);
        if (held_ && text == GridFileText(*held_))
            return std::nullopt;
        return text;
    }

private:
    std::optional<TGrid> held_;
};

} // namespace core
