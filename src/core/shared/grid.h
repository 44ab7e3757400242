#pragma once

#include "core/shared/text_codec.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Locale;

// A rectangular table of text cells, addressed as (column, row) like the grids of the views.
// Rows keep only the cells that were set, so a wide, sparse table costs what it holds.
class TGrid {
public:
    explicit TGrid(int colCount = 1, int rowCount = 1);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColCount() const { return colCount_; }
    void SetRowCount(int count);
    void SetColCount(int count);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int count);
    void SetFixedCols(int count);

    // The current row (the row of the focused cell).
    int Row() const { return row_; }
    void SetRow(int row);

    // Cells outside the grid read as empty; writing outside it throws std::out_of_range.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    std::vector<std::string> RowCells(int row) const;
    void ClearRow(int row);
    void SwapCells(int col, int rowA, int rowB);
    void MoveRow(int from, int to);

    // The encoding of the file the grid was read from (UTF-8 for a new grid): a changed grid is
    // written back in it wherever its characters fit (EncodeText).
    TTextEncoding Encoding() const { return encoding_; }
    // For a grid that takes the place of one read from a file, as the file's own.
    void SetEncoding(TTextEncoding encoding) { encoding_ = encoding; }

    friend void ParseGridText(std::string_view text, TGrid& grid);
    friend std::string GridFileText(const TGrid& grid);
    friend bool SameKeptCells(const TGrid& a, const TGrid& b);

private:
    void CheckInside(int col, int row) const;

    // The stored cells of a row. Most rows of a year table hold one cell (the day's label, the
    // blanks after it only counted): the first cell lives in the row itself, and only a row of
    // more cells allocates a list for them.
    class CellList {
    public:
        std::size_t size() const { return size_; }
        std::string& operator[](std::size_t i) { return i == 0 ? first_ : rest_[i - 1]; }
        const std::string& operator[](std::size_t i) const {
            return i == 0 ? first_ : rest_[i - 1];
        }
        // As std::vector::resize: cells added are empty. A list that grows takes room for up
        // to eight cells more at once, never past `width` (the grid's columns), so that a row
        // filled cell by cell is not copied at each one.
        void resize(std::size_t count, std::size_t width = 0) {
            if (count == 0)
                first_.clear();
            const std::size_t rest = count > 1 ? count - 1 : 0;
            if (rest > rest_.capacity() && width > count)
                rest_.reserve(std::min(width, count + 8) - 1);
            rest_.resize(rest);
            size_ = count;
        }

    private:
        std::string first_;
        std::vector<std::string> rest_;
        std::size_t size_ = 0;
    };

    // The cells of a row: those stored, then `Blanks` cells that each hold one blank (the empty
    // fields a line of a file ends with, kept as a count), then empty ones.
    struct StoredRow {
        CellList Cells;
        std::size_t Blanks = 0;
    };

    std::vector<StoredRow> rows_;
    int colCount_ = 1;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    TTextEncoding encoding_ = TTextEncoding::Utf8;
};

// The most a grid file holds. The largest tables kept (a ledger of many years, a food list) stay
// far below; a file beyond them is damaged or no table, and taking it in would cost memory and
// time out of all proportion (a table view shown whole costs some 350 bytes a cell).
inline constexpr std::size_t kMaxGridRows = 100'000;
inline constexpr std::size_t kMaxGridColumns = 1'000;
// Rows times the widest row's columns: every row is written that wide.
inline constexpr std::size_t kMaxGridCells = 500'000;

// Text that is no grid file: too many rows, columns or cells, or bytes that are not text. The
// message is the reason, for the user.
class GridTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Grid files: one comma-text line a row, CR LF after every line, in the grid's encoding. The
// cells hold UTF-8 whatever the file's bytes were: a file from an older Windows installation
// (Windows-1252) reads as text and writes back byte for byte.
std::string GridFileText(const TGrid& grid);
// Throws GridTextError for bytes beyond the limits above or that are not text
// (CommaTextLooksLikeBinary); the grid is left empty then.
void ParseGridText(std::string_view bytes, TGrid& grid);
// Both grids have the same rows, and each cell holds the same text in both or is blank (empty or
// blanks only) in both: what a grid file keeps of a table, whatever its columns.
bool SameKeptCells(const TGrid& a, const TGrid& b);

// Replaces the grid's content by the file. Returns false, the grid unchanged, when the file does
// not exist. A file that cannot be read, or whose text ParseGridText refuses, throws FileError
// naming the file and the reason.
bool ReadGridFile(const std::string& fileName, TGrid& grid);
// ReadGridFile for a file that must exist: a missing file throws FileError too.
void LoadGridFromFile(TGrid& grid, const std::string& fileName);
void SaveGridToFile(const TGrid& grid, const std::string& fileName);

void MoveGridRowUp(TGrid& grid, int row);
void MoveGridRowDown(TGrid& grid, int row);
void InsertGridRow(TGrid& grid, int row);
void DeleteGridRow(TGrid& grid, int row);

// A cell counts in the calculations when its trimmed text reads as a number of 0 or more.
bool NumericCell(std::string_view text, double& value, const Locale& locale);

double ColumnAverage(const TGrid& grid, int col, int fromRow, int toRow, const Locale& locale);
double ColumnAverage(const TGrid& grid, int col, int fromRow, int toRow);
double ColumnSum(const TGrid& grid, int col, int fromRow, int toRow, const Locale& locale);
double ColumnSum(const TGrid& grid, int col, int fromRow, int toRow);
// weekday: 1 = Monday .. 7 = Sunday; row n holds day n of `year`.
double WeekdayAverage(const TGrid& grid, int year, int weekday, int fromRow, int toRow, int col,
                      const Locale& locale);
double WeekdayAverage(const TGrid& grid, int year, int weekday, int fromRow, int toRow, int col);
int ColumnTotalFrom(const TGrid& grid, int col, int fromRow, const Locale& locale);
int ColumnTotalFrom(const TGrid& grid, int col, int fromRow);

// True when the cell holds no value: empty or blanks only.
bool IsBlankCell(std::string_view text);

} // namespace core
