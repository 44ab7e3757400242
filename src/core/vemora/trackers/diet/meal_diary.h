#pragma once

#include "core/shared/datetime.h"
#include "core/shared/grid.h"
#include "core/shared/locale.h"
#include "core/shared/stored_grid.h"
#include "core/vemora/trackers/diet/chosen_food.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

inline constexpr int kMealCount = 4;
inline constexpr std::array<std::string_view, kMealCount> kMealNames = {"Breakfast", "Lunch",
                                                                        "Dinner", "Snack"};
inline constexpr std::array<std::string_view, 5> kMealHeaders = {"Food", "Calories", "Carbs g",
                                                                 "Prot g", "Fat g"};
inline constexpr int kMealColumns = 5;
inline constexpr int kEmptyMealRows = 24; // data rows of a meal without a file
// Energy per gram: carbohydrate and protein 4, fat 8 as the diary has always counted it.
inline constexpr int kFatCaloriesPerGram = 8;
// Daily reference amounts of the facts panel.
inline constexpr int kDailyFat = 65;
inline constexpr int kDailyCarbs = 300;
inline constexpr int kDailyProtein = 50;

// The number in a cell that counts in a total: a trimmed number of 0 or more, typed with a point
// or a comma for the decimal separator (core::ReadTypedNumber); any other text, a number with a
// thousands separator included, counts 0.
double CellAmount(std::string_view text, const core::Locale& locale);
// The sum of the counting cells of `col` over rows 1..lastRow (all data rows when lastRow < 0),
// rounded down.
long long ColumnTotal(const core::TGrid& grid, int col, int lastRow, const core::Locale& locale);
// a / b × 100 truncated; 0 when b is 0.
long long Pct(long long a, long long b);

// File names of a day in the food folder: Y2024M5D7-Breakfast.txt and the others.
std::string MealFileName(const std::string& folder, core::TDateTime date, int meal);
std::string TreatFileName(const std::string& folder, core::TDateTime date);
std::string HistoryFileName(const std::string& folder, int year);

// What a recalculation shows besides the tables.
struct TDayFigures {
    std::array<long long, kMealCount> MealCalories{};
    std::array<std::string, kMealCount> SummaryLines;
    long long Calories = 0;
    long long Carbs = 0;
    long long Protein = 0;
    long long Fat = 0;
    long long CarbsShare = 0; // per cent of energy
    long long ProteinShare = 0;
    long long FatShare = 0;
    std::array<long long, kMealCount> MealShares{}; // per cent of the day's calories
    // The facts panel.
    std::string FactCalories, FactCarbs, FactProtein, FactFat, FactFatCalories, FactFatP,
        FactCarbsP, FactProP;
};

// One day of the diary: the four meal tables, the day totals and the calorie sources, and the
// history table of the day's year.
class TMealDay {
public:
    explicit TMealDay(core::Locale locale = core::Locale::English());

    std::array<core::TGrid, kMealCount> Meals;
    core::TGrid Totals; // 8 rows
    core::TGrid Sums;   // 2 rows
    core::TGrid History;

    core::TDateTime Date() const { return date_; }

    // Reads the files of `date` from `folder`; missing files give empty tables. Throws
    // core::FileError for a file that exists and cannot be read, a folder in a file's place
    // included (the tables are then as Clear leaves them).
    void Load(const std::string& folder, core::TDateTime date);
    // Empty tables for `date`, as a day without files shows; its history is never written.
    void Clear(core::TDateTime date);
    // Writes the meals that differ from what was read. When one was written, the "Treat" file
    // and the history table are worked out again (Recalculate) and written where they differ;
    // a day that was only looked at leaves no file behind and changes none.
    void Save(const std::string& folder);

    // Fills the totals, the calorie sources and, with `toHistory`, the date's history row from
    // the meals. An empty day whose history row is empty keeps it empty: a day without meals is
    // not a day of no calories, and would pull the year average down.
    TDayFigures Recalculate(bool toHistory = true);

    // True when the history row of `date` has calories (only the loaded year is known).
    bool HasEntry(core::TDateTime date) const;

private:
    void ResetHistory(int year);

    core::Locale locale_;
    core::TDateTime date_ = 0;
    bool historyReadable_ = true;
    // Each meal, then the calorie sources, as its file was read or last written.
    std::array<core::TStoredGrid, kMealCount + 1> stored_;
    // The history changes only in the day's row (Recalculate): that row as the file was read or
    // last written tells whether the year's table must be written, without the year's text.
    std::vector<std::string> historyRow_;
};

// A food put into a meal table: as a new line 1, the table growing by a row, or over columns
// 0..4 of `row`.
void InsertFoodAtTop(core::TGrid& meal, const TChosenFood& food);
void PutFoodOnLine(core::TGrid& meal, int row, const TChosenFood& food);
// Empties columns 0..4 of `row` (line 1 when `row` is no data line).
void ClearFoodLine(core::TGrid& meal, int row);

// One point of the history graph: k days back counting the selected day as 1.
struct THistoryPoint {
    int DaysAgo = 0;
    double Average = 0;
    double Calories = 0;
};
// The year average: the mean of the history calories cells that are not empty (a text counts 0
// and is counted), rounded down.
long long YearAverage(const core::TGrid& history, const core::Locale& locale);
// The points of the last `days` days up to day `dayOfYear`, walking back to day 1 at most.
std::vector<THistoryPoint> HistoryPoints(const core::TGrid& history, int dayOfYear, int days,
                                         const core::Locale& locale);

} // namespace vemora
