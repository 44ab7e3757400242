#pragma once

#include "core/shared/datetime.h"
#include "core/shared/grid.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

// A year table is a grid with a header row and one row per day of a calendar year: row n holds
// day n (1 January is row 1, 31 December row 365, or 366 in a leap year). Each tracker keeps one
// grid file per year, named <folder><year><suffix>.
// The rows of the longest table, a leap year's: enough to read any year's days into.
inline constexpr int kYearTableRows = 367;

// The rows of `year`'s table: the header and one row per day of that year.
int YearTableRowCount(int year);
// The row of `date` in its year's table; 0 for a value that is no date.
int YearTableRow(TDateTime date);
std::string YearFileName(const std::string& folder, int year, const std::string& suffix);

// How one tracker lays out its year tables.
struct TYearTableLayout {
    std::string Folder; // ends with a separator
    std::string Suffix; // "-Sleep.txt", "History.txt", ...
    int ColCount = 1;   // a table has at least these columns and YearTableRowCount rows
    // Put into the cells of row 0 that are empty or blank, whenever a year is loaded.
    std::vector<std::string> Header;
    // When set, the text put into the empty or blank column-0 cell of a day row (row n gets the
    // label of 1 January + n - 1 days), whenever a year is loaded. Rows past the year's last day
    // (a file may hold more) get no label.
    std::function<std::string(TDateTime day)> DayLabel;
    // In place of DayLabel: the labels of all the days of a year at once, 1 January first (as
    // LongMonthDayLabels gives them), for a layout whose labels are shared between loads.
    std::function<std::shared_ptr<const std::vector<std::string>>(int year)> DayLabels = {};
};

// The year tables of one tracker, read and written by date. A window of days that crosses a
// year end reads and writes each day in its own year's table, so the days of the neighbouring
// year never land on this year's rows. A year is loaded from its file on first use; a missing
// file is an empty table, a cut-off or ragged one loads what it holds and is padded. Filling in
// the header and the day labels is no change: only years whose cells were changed are saved.
class TYearTables {
public:
    explicit TYearTables(TYearTableLayout layout);

    const TYearTableLayout& Layout() const { return layout_; }
    std::string FileName(int year) const;

    // The table of `year`, loaded on first use. Throws FileError when the file exists but cannot
    // be read (nothing is kept then, so a later save cannot overwrite it with an empty table),
    // and std::invalid_argument for a year outside 1..9999.
    const TGrid& Table(int year);
    // The table for changes made directly on the grid; the year counts as changed.
    TGrid& EditTable(int year);

    // The cell of `date`'s row in `date`'s own year; empty for a value that is no date. Loads
    // the year as Table does.
    const std::string& Cell(TDateTime date, int col);
    // Writes the cell of `date`'s row in `date`'s own year; the year counts as changed when the
    // text differs from what the cell held. Throws std::invalid_argument for a value that is no
    // date and std::out_of_range for a column outside the table.
    void SetCell(TDateTime date, int col, std::string text);

    bool IsLoaded(int year) const { return years_.count(year) != 0; }
    // The table of `year` when it is held in memory; nullptr otherwise (nothing is read).
    const TGrid* LoadedTable(int year) const;
    bool IsChanged(int year) const;
    std::vector<int> ChangedYears() const;

    // Saves every changed year durably. A year that cannot be written keeps its changes in
    // memory and stays changed; the others are still saved, then the first error is thrown.
    void Save();
    // Forgets the years that have no unsaved changes, so that their next use reads the files
    // again.
    void DropUnchanged();

private:
    struct Year {
        TGrid Table;
        bool Changed = false;
    };

    Year& Load(int year);
    void Complete(TGrid& table, int year) const;

    TYearTableLayout layout_;
    std::map<int, Year> years_;
};

} // namespace core
