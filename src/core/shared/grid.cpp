#include "core/shared/grid.h"

#include "core/shared/comma_text.h"
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/locale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace core {

namespace {

const std::string kEmpty;
// What an empty field of a grid file reads as.
const std::string kBlank = " ";

constexpr int kMovableColumns = 6;

// The position of the first `byte` from `from` on, or the size of `text`.
std::size_t NextByte(std::string_view text, std::size_t from, char byte) {
    if (from >= text.size())
        return text.size();
    const void* found = std::memchr(text.data() + from, byte, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                 : text.size();
}

// Calls `fn` with each line of a grid file: CR LF, LF and a lone CR each end a line, and a break
// at the very end adds no empty line after it.
template <typename Fn> void ForEachGridLine(std::string_view text, Fn&& fn) {
    const std::size_t n = text.size();
    // The next CR and the next LF are each looked for again only once the lines passed them, so
    // that the text is scanned once for each, whichever breaks it uses.
    std::size_t cr = NextByte(text, 0, '\r');
    std::size_t lf = NextByte(text, 0, '\n');
    for (std::size_t start = 0; start < n;) {
        if (cr < start)
            cr = NextByte(text, start, '\r');
        if (lf < start)
            lf = NextByte(text, start, '\n');
        std::size_t end = std::min(cr, lf);
        fn(text.substr(start, end - start));
        if (end + 1 < n && end == cr && lf == end + 1)
            ++end;
        start = end + 1;
    }
}

} // namespace

TGrid::TGrid(int colCount, int rowCount)
    : rows_(std::max(rowCount, 1)), colCount_(std::max(colCount, 1)) {}

void TGrid::SetRowCount(int count) {
    count = std::max(count, 1);
    rows_.resize(static_cast<std::size_t>(count));
    fixedRows_ = std::min(fixedRows_, count - 1);
    row_ = std::min(row_, count - 1);
}

void TGrid::SetColCount(int count) {
    count = std::max(count, 1);
    if (count < colCount_) {
        const auto cols = static_cast<std::size_t>(count);
        for (StoredRow& row : rows_) {
            if (row.Cells.size() > cols)
                row.Cells.resize(cols);
            row.Blanks = std::min(row.Blanks, cols - row.Cells.size());
        }
    }
    colCount_ = count;
    fixedCols_ = std::min(fixedCols_, count - 1);
}

void TGrid::SetFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, RowCount() - 1);
}

void TGrid::SetFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, colCount_ - 1);
}

void TGrid::SetRow(int row) {
    row_ = std::clamp(row, 0, RowCount() - 1);
}

const std::string& TGrid::Cell(int col, int row) const {
    // A negative index turns into a huge one: one test a side.
    if (static_cast<std::size_t>(row) >= rows_.size() ||
        static_cast<std::size_t>(col) >= static_cast<std::size_t>(colCount_))
        return kEmpty;
    const StoredRow& stored = rows_[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(col);
    if (c < stored.Cells.size())
        return stored.Cells[c];
    return c < stored.Cells.size() + stored.Blanks ? kBlank : kEmpty;
}

void TGrid::CheckInside(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_)
        throw std::out_of_range("Grid index out of range (" + std::to_string(col) + ", " +
                                std::to_string(row) + ")");
}

void TGrid::SetCell(int col, int row, std::string text) {
    CheckInside(col, row);
    StoredRow& stored = rows_[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(col);
    if (c >= stored.Cells.size()) {
        const std::size_t firstBlank = stored.Cells.size();
        const std::size_t blankEnd = firstBlank + stored.Blanks;
        if (text.empty() && c >= blankEnd)
            return;
        // The blank cells up to this one are stored from now on.
        stored.Cells.resize(c + 1, static_cast<std::size_t>(colCount_));
        for (std::size_t i = firstBlank; i < std::min(blankEnd, c + 1); ++i)
            stored.Cells[i] = kBlank;
        stored.Blanks = blankEnd > c + 1 ? blankEnd - (c + 1) : 0;
    }
    stored.Cells[c] = std::move(text);
}

std::vector<std::string> TGrid::RowCells(int row) const {
    std::vector<std::string> cells(static_cast<std::size_t>(colCount_));
    if (row < 0 || row >= RowCount())
        return cells;
    const StoredRow& stored = rows_[static_cast<std::size_t>(row)];
    const std::size_t kept = std::min(stored.Cells.size(), cells.size());
    for (std::size_t c = 0; c < kept; ++c)
        cells[c] = stored.Cells[c];
    std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(kept),
                std::min(stored.Blanks, cells.size() - kept), kBlank);
    return cells;
}

void TGrid::ClearRow(int row) {
    CheckInside(0, row);
    rows_[static_cast<std::size_t>(row)] = StoredRow{};
}

void TGrid::SwapCells(int col, int rowA, int rowB) {
    CheckInside(col, rowA);
    CheckInside(col, rowB);
    std::string a = Cell(col, rowA);
    std::string b = Cell(col, rowB);
    SetCell(col, rowA, std::move(b));
    SetCell(col, rowB, std::move(a));
}

void TGrid::MoveRow(int from, int to) {
    CheckInside(0, from);
    CheckInside(0, to);
    auto first = rows_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

std::string GridFileText(const TGrid& grid) {
    std::string out;
    const auto cols = static_cast<std::size_t>(grid.ColCount());
    // Room for the text with every stored cell quoted; only doubled quotes can outgrow it.
    std::size_t size = 0;
    for (const TGrid::StoredRow& row : grid.rows_) {
        size += cols + 2 + 3 * row.Blanks;
        for (std::size_t c = 0; c < row.Cells.size(); ++c)
            size += row.Cells[c].size() + 2;
    }
    out.reserve(size);
    for (const TGrid::StoredRow& row : grid.rows_) {
        const std::size_t stored = std::min(row.Cells.size(), cols);
        const std::size_t blanks = std::min(row.Blanks, cols - stored);
        if (cols == 1 && stored + blanks == 0) {
            out.append("\"\""); // a line of its own for the one empty cell
        } else if (cols == 1 && stored == 1 && row.Cells[0].empty()) {
            out.append("\"\"");
        } else {
            for (std::size_t c = 0; c < stored; ++c) {
                if (c > 0)
                    out.push_back(',');
                AppendCommaField(out, row.Cells[c]);
            }
            for (std::size_t c = stored; c < stored + blanks; ++c)
                out.append(c > 0 ? ",\" \"" : "\" \"");
            // The cells never set are empty: only their commas.
            out.append(cols - std::max<std::size_t>(stored + blanks, 1), ',');
        }
        out.append("\r\n");
    }
    // A first cell that starts with U+FEFF would read back as a byte-order mark, and go: quoted,
    // it is a cell. (Written unquoted, it holds no comma, blank or line break.)
    if (out.starts_with("\xEF\xBB\xBF")) {
        out.insert(out.find_first_of(",\r"), 1, '"');
        out.insert(0, 1, '"');
    }
    if (grid.Encoding() == TTextEncoding::Utf8)
        return out;
    return EncodeText(out, grid.Encoding());
}

void ParseGridText(std::string_view bytes, TGrid& grid) {
    auto& rows = grid.rows_;
    const auto refuse = [&](const std::string& reason) {
        rows.assign(1, TGrid::StoredRow{});
        grid.colCount_ = 1;
        grid.fixedRows_ = grid.fixedCols_ = grid.row_ = 0;
        throw GridTextError(reason);
    };
    if (CommaTextLooksLikeBinary(bytes))
        refuse(std::string(kNotTextReason));
    std::string decoded;
    const std::string_view text = Utf8TextOf(bytes, grid.encoding_, decoded);
    // A NUL byte is a character like any other: stopping there would lose the rows after it at
    // the next save.
    // The rows are read into the grid's own row storage, so a table loaded again and again
    // (every date change of a tracker) reuses its memory instead of building it anew.
    // Room for exactly the rows the text has, so that a long file does not cost the spare half
    // of a doubled row list.
    std::size_t lines = 0;
    ForEachGridLine(text, [&](std::string_view) { ++lines; });
    if (lines > kMaxGridRows)
        refuse("It has " + std::to_string(lines) + " lines, more than the " +
               std::to_string(kMaxGridRows) + " rows a table is read with.");
    if (lines > rows.size())
        rows.reserve(lines);
    std::size_t count = 0;
    std::size_t widest = 1;
    bool tooLarge = false;
    std::vector<std::string> fields;
    ForEachGridLine(text, [&](std::string_view line) {
        if (tooLarge)
            return;
        if (count == rows.size())
            rows.emplace_back();
        TGrid::StoredRow& row = rows[count++];
        std::size_t trailingEmpty = 0;
        ReadCommaFields(line, fields, trailingEmpty, kMaxGridColumns);
        // An empty field reads as one blank; the blanks a line ends with are only counted.
        std::size_t stored = fields.size();
        while (stored > 0 && (fields[stored - 1].empty() || fields[stored - 1] == kBlank))
            --stored;
        row.Cells.resize(stored);
        for (std::size_t c = 0; c < stored; ++c) {
            if (fields[c].empty())
                row.Cells[c] = kBlank;
            else
                row.Cells[c] = std::move(fields[c]);
        }
        row.Blanks = fields.size() - stored + trailingEmpty;
        widest = std::max(widest, fields.size() + trailingEmpty);
        // Every row is written with the widest row's columns.
        tooLarge = widest > kMaxGridColumns || count * widest > kMaxGridCells;
    });
    if (widest > kMaxGridColumns)
        refuse("Line " + std::to_string(count) + " has more than the " +
               std::to_string(kMaxGridColumns) + " fields (columns) a table is read with.");
    if (count * widest > kMaxGridCells)
        refuse("Its rows and columns make more than the " + std::to_string(kMaxGridCells) +
               " cells a table is read with.");
    if (count == 0) {
        rows.resize(1);
        rows[0] = TGrid::StoredRow{};
    } else {
        rows.resize(count);
    }
    // The column count passes through 1, so the fixed columns go; fixed rows stay while the new
    // content has more rows than them.
    grid.colCount_ = static_cast<int>(widest);
    grid.fixedCols_ = 0;
    grid.fixedRows_ = std::min(grid.fixedRows_, grid.RowCount() - 1);
    grid.row_ = std::min(grid.row_, grid.RowCount() - 1);
}

bool SameKeptCells(const TGrid& a, const TGrid& b) {
    if (a.rows_.size() != b.rows_.size())
        return false;
    const auto isBlank = [](const std::string& text) {
        return text.size() <= 1 ? text.empty() || text[0] == ' ' : IsBlankCell(text);
    };
    const auto cellOf = [](const TGrid& grid, const TGrid::StoredRow& row,
                           std::size_t col) -> const std::string& {
        if (col >= static_cast<std::size_t>(grid.colCount_))
            return kEmpty;
        if (col < row.Cells.size())
            return row.Cells[col];
        return col < row.Cells.size() + row.Blanks ? kBlank : kEmpty;
    };
    for (std::size_t r = 0; r < a.rows_.size(); ++r) {
        const TGrid::StoredRow& x = a.rows_[r];
        const TGrid::StoredRow& y = b.rows_[r];
        // Past the cells stored in either row every cell is blank or empty in both.
        const std::size_t stored = std::max(x.Cells.size(), y.Cells.size());
        for (std::size_t c = 0; c < stored; ++c) {
            const std::string& p = cellOf(a, x, c);
            const std::string& q = cellOf(b, y, c);
            if (p != q && !(isBlank(p) && isBlank(q)))
                return false;
        }
    }
    return true;
}

bool ReadGridFile(const std::string& fileName, TGrid& grid) {
    std::string text;
    if (!ReadWholeFile(fileName, text, kDataFileLimit))
        return false;
    try {
        ParseGridText(text, grid);
    } catch (const GridTextError& e) {
        throw FileError("Cannot read file \"" + fileName + "\". " + e.what(), fileName, e.what());
    }
    return true;
}

void LoadGridFromFile(TGrid& grid, const std::string& fileName) {
    if (!ReadGridFile(fileName, grid))
        throw FileError("Cannot open file \"" + fileName + "\". No such file or directory");
}

void SaveGridToFile(const TGrid& grid, const std::string& fileName) {
    SaveFileDurably(fileName, GridFileText(grid));
}

void MoveGridRowUp(TGrid& grid, int row) {
    if (row <= 1 || row >= grid.RowCount())
        return;
    const int cols = std::min(kMovableColumns, grid.ColCount());
    for (int c = 0; c < cols; ++c)
        grid.SwapCells(c, row, row - 1);
    grid.SetRow(row - 1);
}

void MoveGridRowDown(TGrid& grid, int row) {
    if (row < 0 || row >= grid.RowCount() - 1)
        return;
    const int cols = std::min(kMovableColumns, grid.ColCount());
    for (int c = 0; c < cols; ++c)
        grid.SwapCells(c, row, row + 1);
    grid.SetRow(row + 1);
}

void InsertGridRow(TGrid& grid, int row) {
    const int oldCount = grid.RowCount();
    row = std::clamp(row, 1, oldCount);
    grid.SetRowCount(oldCount + 1);
    grid.MoveRow(oldCount, row);
    grid.ClearRow(row);
}

void DeleteGridRow(TGrid& grid, int row) {
    if (row <= 0 || row >= grid.RowCount())
        return;
    const int current = grid.Row();
    grid.MoveRow(row, grid.RowCount() - 1);
    grid.SetRowCount(grid.RowCount() - 1);
    grid.SetRow(std::max(current - 1, 1));
}

bool IsBlankCell(std::string_view text) {
    using namespace bytewords;
    std::size_t i = 0;
    for (; i + kSize <= text.size(); i += kSize)
        if (Load(text.data() + i) != kOnes * ' ')
            return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c == ' '; });
}

bool NumericCell(std::string_view text, double& value, const Locale& locale) {
    auto blankOrControl = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 32;
    };
    while (!text.empty() && blankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrControl(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    double number = 0;
    if (!TryStrToFloat(text, number, locale) || !(number >= 0))
        return false;
    value = number;
    return true;
}

namespace {

struct Tally {
    double sum = 0;
    int count = 0;
};

Tally TallyColumn(const TGrid& grid, int col, int fromRow, int toRow, const Locale& locale) {
    Tally tally;
    fromRow = std::max(fromRow, 0);
    toRow = std::min(toRow, grid.RowCount() - 1);
    for (int r = fromRow; r <= toRow; ++r) {
        double value = 0;
        if (NumericCell(grid.Cell(col, r), value, locale)) {
            tally.sum += value;
            ++tally.count;
        }
    }
    return tally;
}

} // namespace

double ColumnAverage(const TGrid& grid, int col, int fromRow, int toRow, const Locale& locale) {
    const Tally tally = TallyColumn(grid, col, fromRow, toRow, locale);
    return tally.count == 0 ? 0.0 : tally.sum / tally.count;
}

double ColumnAverage(const TGrid& grid, int col, int fromRow, int toRow) {
    return ColumnAverage(grid, col, fromRow, toRow, Locale::English());
}

double ColumnSum(const TGrid& grid, int col, int fromRow, int toRow, const Locale& locale) {
    return TallyColumn(grid, col, fromRow, toRow, locale).sum;
}

double ColumnSum(const TGrid& grid, int col, int fromRow, int toRow) {
    return ColumnSum(grid, col, fromRow, toRow, Locale::English());
}

double WeekdayAverage(const TGrid& grid, int year, int weekday, int fromRow, int toRow, int col,
                      const Locale& locale) {
    TDateTime newYear = 0;
    if (weekday < 1 || weekday > 7 || !TryEncodeDate(year, 1, 1, newYear))
        return 0.0;
    // Row 1 is 1 January; the first row of the wanted weekday and every seventh after it.
    const int firstWeekday = DayOfTheWeek(newYear);
    int row = 1 + ((weekday - firstWeekday) % 7 + 7) % 7;
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, grid.RowCount() - 1);
    if (fromRow > toRow)
        return 0.0;
    if (row < fromRow)
        row += (fromRow - row + 6) / 7 * 7;
    Tally tally;
    for (; row <= toRow; row += 7) {
        double value = 0;
        if (NumericCell(grid.Cell(col, row), value, locale)) {
            tally.sum += value;
            ++tally.count;
        }
    }
    return tally.count == 0 ? 0.0 : tally.sum / tally.count;
}

double WeekdayAverage(const TGrid& grid, int year, int weekday, int fromRow, int toRow, int col) {
    return WeekdayAverage(grid, year, weekday, fromRow, toRow, col, Locale::English());
}

int ColumnTotalFrom(const TGrid& grid, int col, int fromRow, const Locale& locale) {
    fromRow = std::max(fromRow, 1);
    const double total =
        std::floor(TallyColumn(grid, col, fromRow, grid.RowCount() - 1, locale).sum);
    if (total >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(total);
}

int ColumnTotalFrom(const TGrid& grid, int col, int fromRow) {
    return ColumnTotalFrom(grid, col, fromRow, Locale::English());
}

} // namespace core
