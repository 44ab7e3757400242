/*
 * Keeps one day of a food diary as text grids and works out its totals. Load reads the day's
 * tables and the year's history, then remembers what was read. Save compares the meals with that
 * memory and, when one was written, calls Recalculate, whose results go into Sums and the date's
 * history row. Row 0 of a grid holds headers and foods start at row 1, while in the history row n
 * is day n of the year. Load or Clear must set the date before the history has day rows. The free
 * functions edit food lines and derive averages and graph points from the history.
 */
#include "core/vemora/trackers/diet/meal_diary.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/journal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vemora {

namespace {

// Totals stay far inside the range of the whole numbers they are shown as, however large the
// numbers typed into the cells.
constexpr double kLargestTotal = 1e15;

std::string Num(long long value) {
    return std::to_string(value);
}

std::string Percent(long long value) {
    return Num(value) + "%";
}

void WriteHeaders(core::TGrid& grid) {
    // A file may hold fewer columns than the diary uses, so the grid is widened before the headers
    // go in; a wider one keeps its extra columns.
    if (grid.ColCount() < kMealColumns)
        grid.SetColCount(kMealColumns);
    for (int c = 0; c < kMealColumns; ++c)
        grid.SetCell(c, 0, std::string(kMealHeaders[c]));
}

// A meal of a new day: the headers and room for the foods.
core::TGrid MealTable() {
    core::TGrid meal(kMealColumns, kEmptyMealRows + 1);
    WriteHeaders(meal);
    return meal;
}

// An empty table of `dataRows` rows under the headers.
core::TGrid EmptyTable(int dataRows) {
    core::TGrid grid(kMealColumns, dataRows + 1);
    WriteHeaders(grid);
    grid.SetFixedRows(1);
    return grid;
}

// The file's table under the meal headers; nothing when there is no file.
std::optional<core::TGrid> ReadTable(const std::string& fileName) {
    core::TGrid grid(kMealColumns, 1);
    // A folder in a file's place is no missing file: it cannot be read, and cannot be written.
    if (!core::ReadGridFile(fileName, grid))
        return std::nullopt;
    // Whatever the file had in row 0 is replaced, so the column titles do not depend on the file.
    WriteHeaders(grid);
    grid.SetFixedRows(1);
    return grid;
}

// The file's table, or an empty one of `dataRows` rows when there is no file.
core::TGrid LoadTable(const std::string& fileName, int dataRows) {
    std::optional<core::TGrid> read = ReadTable(fileName);
    return read ? std::move(*read) : EmptyTable(dataRows);
}

} // namespace

double CellAmount(std::string_view text, const core::Locale& locale) {
    // Control characters around a pasted amount are no part of it.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    const core::TTypedNumber read = core::ReadTypedNumber(text, locale);
    // The negated comparison turns away NaN along with negative numbers, so neither can reach a
    // sum.
    if (read.Kind != core::TTypedKind::Number || !(read.Value >= 0))
        return 0;
    return std::min(read.Value, kLargestTotal);
}

// Row 0 is skipped as the header, and a lastRow past the end is cut to the last row. Rounding
// happens once, after adding: cells of 1.5 and 1.5 give 3, not 2.
long long ColumnTotal(const core::TGrid& grid, int col, int lastRow, const core::Locale& locale) {
    const int last = lastRow < 0 ? grid.RowCount() - 1 : std::min(lastRow, grid.RowCount() - 1);
    double sum = 0;
    for (int r = 1; r <= last; ++r)
        sum += CellAmount(grid.Cell(col, r), locale);
    // The cap comes before the cast because converting a double outside the range of long long is
    // undefined.
    return static_cast<long long>(std::floor(std::min(sum, kLargestTotal)));
}

// Multiplying first keeps the whole-number result: 1 of 3 gives 100 / 3 = 33. The cap on totals
// keeps a * 100 in range; the largest case here, 8 × 1e15 for fat energy, reaches 8e17.
long long Pct(long long a, long long b) {
    return b == 0 ? 0 : a * 100 / b;
}

// The folder is joined as it stands, so it must already end in a separator. A meal index outside 0
// to 3 makes at() throw std::out_of_range.
std::string MealFileName(const std::string& folder, core::TDateTime date, int meal) {
    return folder + DateKey(date) + "-" + std::string(kMealNames.at(meal)) + ".txt";
}

std::string TreatFileName(const std::string& folder, core::TDateTime date) {
    return folder + DateKey(date) + "-Treat.txt";
}

std::string HistoryFileName(const std::string& folder, int year) {
    return folder + std::to_string(year) + "History.txt";
}

static_assert(kMealCount == 4, "TMealDay's constructor makes one table a meal");

// The history starts with a header row alone, so Recalculate's row check writes no history until
// Load or Clear has sized it for a year.
TMealDay::TMealDay(core::Locale locale)
    : Meals{MealTable(), MealTable(), MealTable(), MealTable()}, Totals(kMealColumns, 8),
      Sums(kMealColumns, 2), History(kMealColumns, 1), locale_(std::move(locale)) {
    WriteHeaders(Totals);
    WriteHeaders(Sums);
}

// Sizes the history to one row per day plus the header, so day n sits in row n and 31 December is
// row 365 or 366. Figures already read from a file stay in place; only headers and differing date
// labels are written.
void TMealDay::ResetHistory(int year) {
    const int days = core::IsLeapYear(year) ? 366 : 365;
    History.SetRowCount(days + 1);
    WriteHeaders(History);
    // Must follow WriteHeaders, which has just put "Food" in this cell.
    History.SetCell(0, 0, "Date");
    const auto labels = core::LongMonthDayLabels(year, locale_);
    for (int n = 1; n <= days; ++n) {
        // A file the diary wrote has its labels already.
        const std::string& label = (*labels)[static_cast<std::size_t>(n - 1)];
        if (History.Cell(0, n) != label)
            History.SetCell(0, n, label);
    }
}

void TMealDay::Clear(core::TDateTime date) {
    date_ = core::DateOf(date);
    for (core::TGrid& meal : Meals)
        meal = EmptyTable(kEmptyMealRows);
    Totals = EmptyTable(7);
    Sums = EmptyTable(1);
    History = core::TGrid(kMealColumns, 1);
    ResetHistory(core::DecodeDate(date_).year);
    // Stops Save before it reaches the history file, because the blank history made here would
    // otherwise replace a whole year.
    historyReadable_ = false;
    // Empty as its files are taken to be: a save writes nothing until something is typed.
    for (int m = 0; m < kMealCount; ++m)
        stored_[m].Remember(Meals[m]);
    stored_[kMealCount].Remember(Sums);
    historyRow_.clear();
}

// Reads everything first and takes the snapshots last, so stored_ and historyRow_ describe a
// complete day. On an exception the day is cleared and the error passed on to the caller.
void TMealDay::Load(const std::string& folder, core::TDateTime date) {
    date_ = core::DateOf(date);
    const int year = core::DecodeDate(date_).year;
    try {
        for (int m = 0; m < kMealCount; ++m)
            Meals[m] = LoadTable(MealFileName(folder, date_, m), kEmptyMealRows);
        // The totals and the calorie sources both start from the "Treat" file.
        if (std::optional<core::TGrid> treat = ReadTable(TreatFileName(folder, date_))) {
            // A copy first, then a move: both tables need the same content, and the order cannot
            // be swapped because the move empties the source.
            Totals = *treat;
            Sums = std::move(*treat);
        } else {
            Totals = EmptyTable(7);
            Sums = EmptyTable(1);
        }
        History = core::TGrid(kMealColumns, 1);
        if (core::ReadGridFile(HistoryFileName(folder, year), History) &&
            History.ColCount() < kMealColumns)
            History.SetColCount(kMealColumns);
    } catch (...) {
        // Tables half read are never saved over the files of the day.
        Clear(date);
        throw;
    }
    // Has to run before historyRow_ is taken below: a missing or short history file has no row for
    // the day until the table is resized.
    ResetHistory(year);
    historyReadable_ = true;
    for (int m = 0; m < kMealCount; ++m)
        stored_[m].Remember(Meals[m]);
    stored_[kMealCount].Remember(Sums);
    // Taken with the date label already in place, so a label added by ResetHistory does not count
    // as a change in Save.
    historyRow_ = History.RowCells(core::DayOfYear(date_));
}

// Writes in dependency order: meals, then the calorie sources, then the history, each compared
// with its own snapshot. Slots 0 to 3 of stored_ belong to the meals and slot kMealCount to Sums.
void TMealDay::Save(const std::string& folder) {
    // The file's name is made only for a table that is written.
    auto write = [&](int slot, const core::TGrid& grid, auto fileName) {
        std::optional<std::string> text = stored_[slot].ChangedText(grid);
        if (!text)
            return false;
        core::SaveFileDurably(fileName(), *text);
        // The snapshot moves on only after the file is written, so if writing a meal throws, the
        // next Save still sees that meal as changed.
        stored_[slot].RememberWritten(std::move(*text));
        return true;
    };
    bool mealsWritten = false;
    // write stands left of ||, since the other way round the first written meal would
    // short-circuit the rest and leave their changes unsaved.
    for (int m = 0; m < kMealCount; ++m)
        mealsWritten =
            write(m, Meals[m], [&] { return MealFileName(folder, date_, m); }) || mealsWritten;
    // The "Treat" file (which has always ended up holding the calorie sources) and the year's
    // history row follow from the meals: they are worked out again and written with a change
    // to the meals, and a day only looked at writes nothing.
    if (!mealsWritten)
        return;
    Recalculate();
    write(kMealCount, Sums, [&] { return TreatFileName(folder, date_); });
    if (!historyReadable_)
        return;
    // Comparing this one row is enough, as Recalculate touches no other; equal rows spare
    // rewriting the year's file.
    std::vector<std::string> row = History.RowCells(core::DayOfYear(date_));
    if (row == historyRow_)
        return;
    core::SaveFileDurably(HistoryFileName(folder, core::DecodeDate(date_).year),
                          core::GridFileText(History));
    historyRow_ = std::move(row);
}

// Goes from meal columns to Totals, from Totals to the day's figures, and from those to Sums, the
// history row and the panel texts. The steps depend on that order, because the day's figures are
// read back from the cells of Totals.
TDayFigures TMealDay::Recalculate(bool toHistory) {
    TDayFigures f;
    std::array<std::array<long long, 4>, kMealCount> meal{};
    for (int m = 0; m < kMealCount; ++m) {
        // Index c of meal is grid column c + 1: calories, carbs, protein, fat. Column 0 holds the
        // food's name and is not summed.
        for (int c = 0; c < 4; ++c)
            meal[m][c] = ColumnTotal(Meals[m], c + 1, -1, locale_);
        f.MealCalories[m] = meal[m][0];
    }
    long long day = 0;
    for (long long calories : f.MealCalories)
        day += calories;
    // After Load, Totals may be the two-row table that Save put in the "Treat" file, so it needs
    // rows before the four meals can go into rows 1 to 4.
    if (Totals.RowCount() < 8)
        Totals.SetRowCount(8);
    for (int m = 0; m < kMealCount; ++m) {
        const long long c = f.MealCalories[m];
        std::string& line = f.SummaryLines[m];
        line.reserve(96);
        line.append(kMealNames[m]).append(": ").append(Num(c)).append(" Calories or ");
        line.append(Percent(Pct(c, day))).append(" of Day Total ").append(Num(day));
        line.append(" Calories");
        f.MealShares[m] = Pct(c, day);
        Totals.SetCell(0, m + 1, std::string(kMealNames[m]));
        for (int c2 = 0; c2 < 4; ++c2)
            Totals.SetCell(c2 + 1, m + 1, Num(meal[m][c2]));
    }

    // Stops at row 5 so that a TOTAL left in row 6 by an earlier call is not added again. The
    // meals were already rounded down one by one: two meals of 100.6 calories give 200, not 201.
    f.Calories = ColumnTotal(Totals, 1, 5, locale_);
    f.Carbs = ColumnTotal(Totals, 2, 5, locale_);
    f.Protein = ColumnTotal(Totals, 3, 5, locale_);
    f.Fat = ColumnTotal(Totals, 4, 5, locale_);
    Totals.SetRowCount(8);
    WriteHeaders(Totals);
    Totals.ClearRow(5);
    Totals.ClearRow(7);
    Totals.SetCell(0, 6, "TOTAL");
    Totals.SetCell(1, 6, Num(f.Calories));
    Totals.SetCell(2, 6, Num(f.Carbs) + "g");
    Totals.SetCell(3, 6, Num(f.Protein) + "g");
    Totals.SetCell(4, 6, Num(f.Fat) + "g");

    // Shares are of the energy computed from grams, not of the typed calories. With 50 g carbs, 25
    // g protein and 10 g fat the energy is 200 + 100 + 80 = 380 and the shares are 52, 26 and 21;
    // being truncated, they need not add up to 100.
    const long long energy = 4 * f.Carbs + 4 * f.Protein + kFatCaloriesPerGram * f.Fat;
    f.CarbsShare = Pct(4 * f.Carbs, energy);
    f.ProteinShare = Pct(4 * f.Protein, energy);
    f.FatShare = Pct(kFatCaloriesPerGram * f.Fat, energy);
    Sums.SetRowCount(2);
    WriteHeaders(Sums);
    Sums.SetCell(0, 1, "TOTAL");
    Sums.SetCell(1, 1, Num(f.Calories));
    Sums.SetCell(2, 1, Percent(f.CarbsShare));
    Sums.SetCell(3, 1, Percent(f.ProteinShare));
    Sums.SetCell(4, 1, Percent(f.FatShare));

    const int row = core::DayOfYear(date_);
    const bool nothing = f.Calories == 0 && f.Carbs == 0 && f.Protein == 0 && f.Fat == 0;
    // Only a blank history cell is left alone. If the day already has a figure there and its foods
    // are then removed, the zeros do overwrite it, so no old calories linger.
    if (nothing && core::IsBlankCell(History.Cell(1, row)))
        toHistory = false;
    if (toHistory && row >= 1 && row < History.RowCount()) {
        History.SetCell(0, row, core::LongMonthDay(date_, locale_));
        History.SetCell(1, row, Num(f.Calories));
        History.SetCell(2, row, Num(f.Carbs));
        History.SetCell(3, row, Num(f.Protein));
        History.SetCell(4, row, Num(f.Fat));
    }

    f.FactCalories = Num(f.Calories);
    f.FactCarbs = Num(f.Carbs) + "g";
    f.FactProtein = Num(f.Protein) + "g";
    f.FactFat = Num(f.Fat) + "g";
    f.FactFatCalories = Num(kFatCaloriesPerGram * f.Fat);
    // Share of the daily reference amount: 13 g of 65 g gives 20%. It can pass 100%.
    f.FactFatP = Percent(Pct(f.Fat, kDailyFat));
    f.FactCarbsP = Percent(Pct(f.Carbs, kDailyCarbs));
    f.FactProP = Percent(Pct(f.Protein, kDailyProtein));
    return f;
}

// The year has to match because a day number alone would hit the same row for another year. A row
// with 0 calories counts as no entry.
bool TMealDay::HasEntry(core::TDateTime date) const {
    if (!core::IsValidDateTime(date) || core::DecodeDate(date).year != core::DecodeDate(date_).year)
        return false;
    const int row = core::DayOfYear(date);
    return row >= 1 && row < History.RowCount() && CellAmount(History.Cell(1, row), locale_) > 0;
}

void InsertFoodAtTop(core::TGrid& meal, const TChosenFood& food) {
    core::InsertGridRow(meal, 1);
    PutFoodOnLine(meal, 1, food);
}

// Row 0 is refused along with rows past the end, so the headers cannot be overwritten by a food.
void PutFoodOnLine(core::TGrid& meal, int row, const TChosenFood& food) {
    if (row < 1 || row >= meal.RowCount())
        return;
    meal.SetCell(0, row, food.Name);
    meal.SetCell(1, row, food.Calories);
    meal.SetCell(2, row, food.Carbs);
    meal.SetCell(3, row, food.Protein);
    meal.SetCell(4, row, food.Fat);
}

void ClearFoodLine(core::TGrid& meal, int row) {
    if (row < 1 || row >= meal.RowCount())
        row = 1;
    if (row >= meal.RowCount())
        return;
    for (int c = 0; c < kMealColumns; ++c)
        meal.SetCell(c, row, "");
}

// Divides by the filled days rather than the days of the year: cells 2000, blank and 1501 give
// 3501 / 2 = 1750. With no filled cell the result is 0 and nothing is divided.
long long YearAverage(const core::TGrid& history, const core::Locale& locale) {
    double sum = 0;
    long long count = 0;
    for (int r = 1; r < history.RowCount(); ++r) {
        const std::string& cell = history.Cell(1, r);
        if (core::IsBlankCell(cell))
            continue;
        sum += CellAmount(cell, locale);
        ++count;
    }
    return count == 0 ? 0 : static_cast<long long>(std::floor(sum / static_cast<double>(count)));
}

std::vector<THistoryPoint> HistoryPoints(const core::TGrid& history, int dayOfYear, int days,
                                         const core::Locale& locale) {
    std::vector<THistoryPoint> points;
    const double average = static_cast<double>(YearAverage(history, locale));
    int k = 0;
    // The lower bound of 1 keeps the walk off the header row and inside the year.
    for (int r = dayOfYear; r >= std::max(1, dayOfYear - days); --r) {
        // Counts skipped days too, so a gap keeps its width: if only the day before the selected
        // one has no number, the points start 1, 3, 4.
        ++k;
        double calories = 0;
        if (r < history.RowCount() && core::NumericCell(history.Cell(1, r), calories, locale))
            points.push_back({k, average, calories});
    }
    return points;
}

} // namespace vemora
