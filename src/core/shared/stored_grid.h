// What a grid file held when it was read or last written, so that a save can tell whether the
// grid changed.
#pragma once

#include "core/shared/grid.h"

#include <optional>
#include <string>
#include <utility>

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
    // Holds the grid as its file now is: its text, one string where a copy of the grid would be a
    // string a cell.
    void Remember(const TGrid& grid) { held_ = GridFileText(grid); }
    // Holds `text` as the grid's file text: ChangedText's answer for a grid just written, or the
    // text of a grid known beforehand.
    void RememberWritten(std::string text) { held_ = std::move(text); }
    // Holds nothing: every grid then counts as changed.
    void Forget() { held_.reset(); }

    // The file text of `grid` when it differs from the file held; nothing when it is the same.
    // (Grids that differ can still write the same bytes: a text of plain ASCII, say, in UTF-8 and
    // in Windows-1252.)
    std::optional<std::string> ChangedText(const TGrid& grid) const {
        std::string text = GridFileText(grid);
        if (held_ && text == *held_)
            return std::nullopt;
        return text;
    }

private:
    std::optional<std::string> held_;
};

} // namespace core
