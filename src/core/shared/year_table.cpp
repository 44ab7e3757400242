/*
 * Keeps one grid per calendar year in years_ and reaches its cells by date. Access by year or date
 * goes through Load, which reads the file on first use, has Complete pad and label the grid, and
 * then keeps it. Edits set a year's Changed flag; Save writes the flagged years and clears the
 * flag, and DropUnchanged forgets the rest.
 */
#include "core/shared/year_table.h"

#include "core/shared/file_io.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace core {

int YearTableRowCount(int year) {
    return (IsLeapYear(year) ? 366 : 365) + 1;
}

int YearTableRow(TDateTime date) {
    return DayOfYear(date);
}

std::string YearFileName(const std::string& folder, int year, const std::string& suffix) {
    return folder + std::to_string(year) + suffix;
}

TYearTables::TYearTables(TYearTableLayout layout) : layout_(std::move(layout)) {}

std::string TYearTables::FileName(int year) const {
    return YearFileName(layout_.Folder, year, layout_.Suffix);
}

void TYearTables::Complete(TGrid& table, int year) const {
    const int rows = YearTableRowCount(year);
    // The table only grows: a file with more rows or columns than the layout asks for keeps them.
    table.SetRowCount(std::max(table.RowCount(), rows));
    table.SetColCount(std::max(table.ColCount(), layout_.ColCount));
    const int headerCols = std::min(static_cast<int>(layout_.Header.size()), table.ColCount());
    for (int c = 0; c < headerCols; ++c)
        if (IsBlankCell(table.Cell(c, 0)))
            table.SetCell(c, 0, layout_.Header[static_cast<std::size_t>(c)]);
    if (layout_.DayLabels) {
        const auto labels = layout_.DayLabels(year);
        // DayLabels takes precedence over DayLabel and must not return null. A list shorter than
        // the year leaves the last rows without a label, and one that is longer is cut at the
        // year's last day.
        const int days = std::min(rows - 1, static_cast<int>(labels->size()));
        for (int row = 1; row <= days; ++row)
            if (IsBlankCell(table.Cell(0, row)))
                table.SetCell(0, row, (*labels)[static_cast<std::size_t>(row - 1)]);
        return;
    }
    if (!layout_.DayLabel)
        return;
    const TDateTime newYear = EncodeDate(year, 1, 1);
    // Row 1 is 1 January itself, hence row - 1: row 60 adds 59 days, which is 29 February in a
    // leap year and 1 March in any other.
    for (int row = 1; row < rows; ++row)
        if (IsBlankCell(table.Cell(0, row)))
            table.SetCell(0, row, layout_.DayLabel(IncDay(newYear, row - 1)));
}

TYearTables::Year& TYearTables::Load(int year) {
    if (auto found = years_.find(year); found != years_.end())
        return found->second;
    if (year < 1 || year > 9999)
        throw std::invalid_argument("No year table for the year " + std::to_string(year));
    // The rows are made once: as many as the file has, or the year's when there is no file
    // (Complete adds any the file lacks).
    Year loaded{TGrid(layout_.ColCount, 1), false};
    ReadGridFile(FileName(year), loaded.Table);
    Complete(loaded.Table, year);
    // The year enters the map only once it is read and completed, so an exception before this
    // leaves no half-made entry. Map entries do not move, so a grid reference stays good while
    // other years load, until DropUnchanged erases its year.
    return years_.emplace(year, std::move(loaded)).first->second;
}

const TGrid& TYearTables::Table(int year) {
    return Load(year).Table;
}

TGrid& TYearTables::EditTable(int year) {
    Year& entry = Load(year);
    // Set before the caller has touched the grid. Save clears it, so a later edit needs a new call
    // of EditTable; writing through a reference kept from before would not be noticed.
    entry.Changed = true;
    return entry.Table;
}

const std::string& TYearTables::Cell(TDateTime date, int col) {
    // Static, because the function returns a reference and has no table cell to refer to here.
    static const std::string empty;
    if (!IsValidDateTime(date))
        return empty;
    return Load(DecodeDate(date).year).Table.Cell(col, YearTableRow(date));
}

void TYearTables::SetCell(TDateTime date, int col, std::string text) {
    if (!IsValidDateTime(date))
        throw std::invalid_argument("A year table cell needs a date");
    Year& entry = Load(DecodeDate(date).year);
    const int row = YearTableRow(date);
    // The column test keeps a column outside the table from passing as unchanged, whatever Cell
    // gives for it; it goes on to the grid's SetCell instead.
    if (entry.Table.Cell(col, row) == text && col >= 0 && col < entry.Table.ColCount())
        return;
    entry.Table.SetCell(col, row, std::move(text));
    entry.Changed = true;
}

const TGrid* TYearTables::LoadedTable(int year) const {
    const auto found = years_.find(year);
    return found != years_.end() ? &found->second.Table : nullptr;
}

bool TYearTables::IsChanged(int year) const {
    const auto found = years_.find(year);
    return found != years_.end() && found->second.Changed;
}

std::vector<int> TYearTables::ChangedYears() const {
    std::vector<int> years;
    for (const auto& [year, entry] : years_)
        if (entry.Changed)
            years.push_back(year);
    return years;
}

void TYearTables::Save() {
    std::exception_ptr firstError;
    for (auto& [year, entry] : years_) {
        if (!entry.Changed)
            continue;
        try {
            SaveGridToFile(entry.Table, FileName(year));
            // Reached only when the write did not throw, so a failed year keeps its flag and the
            // next Save tries it again. The map runs in ascending order, so the error thrown at
            // the end is that of the earliest failed year.
            entry.Changed = false;
        } catch (const FileError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void TYearTables::DropUnchanged() {
    std::erase_if(years_, [](const auto& item) { return !item.second.Changed; });
}

} // namespace core
