#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/shared/year_table.h"

#include <array>
#include <string>

namespace core {

// A tracked day runs from 8 pm to 8 pm of the next calendar day in 48 half-hour slots; slot 1
// begins at 8 pm, slot 9 at midnight. The slots after midnight belong to the evening's day.
inline constexpr int kDaySlots = 48;
// The chart shows 33 days: the selected month's last day is the 31st column.
inline constexpr int kWindowDays = 33;

// Columns of a slot tracker's year table: the "mmm d" of the last change, the day's hours, and
// the marks of slot s in column kSlotMarkCol + s ("*" when marked).
inline constexpr int kSlotDateCol = 1;
inline constexpr int kSlotHoursCol = 2;
inline constexpr int kSlotMarkCol = 10;
inline constexpr int kSlotTableCols = kSlotMarkCol + kDaySlots + 1;

// "8 pm", "8:30 pm", ... "7:30 pm" for slots 1..48; empty for any other number.
std::string SlotLabel(int slot);
// The hint of a slot: its label, " - ", and the next slot's label ("7:30 pm - " for the last).
std::string SlotHint(int slot);
// The first day of the window of `date`: the last day of its month minus 30 days.
TDateTime WindowFirstDay(TDateTime date);

// What the week and month figures under the chart are.
enum class TSlotFigures { Averages, Sums };

struct TSlotTrackerLayout {
    std::string Folder; // ends with a separator
    std::string Suffix; // "-Sleep.txt", "-time.txt"
    TSlotFigures Figures = TSlotFigures::Averages;
};

// The figures of the 8 day rows and of the 31 day rows that end on a day.
struct TSlotFigureValues {
    double Week = 0;
    double Month = 0;
};

// The model of a day-slot tracker: the year tables of its folder and the 33-day window shown.
// The window's days read and write the table of their own year, so in December the two January
// columns use the next year's file, never this year's first rows.
class TDaySlots {
public:
    TDaySlots(TSlotTrackerLayout layout, const Locale& locale);

    const TSlotTrackerLayout& Layout() const { return layout_; }
    // Another folder, forgetting the tables of the last one: save them first.
    void SetFolder(const std::string& folder);

    // Reads the window of `date` from the files (years without unsaved changes are read
    // again). Throws FileError when a year file exists but cannot be read.
    void ShowDate(TDateTime date);
    // The window of `date` with nothing marked, for a date whose files could not be read.
    void ShowEmpty(TDateTime date);
    // Writes every year with changes; throws FileError, keeping the changes, when one cannot be.
    void Save();
    bool HasChanges() const { return !tables_.ChangedYears().empty(); }

    // False until a window was shown.
    bool HasWindow() const { return hasWindow_; }
    TDateTime SelectedDate() const { return selected_; }
    TDateTime FirstDay() const { return firstDay_; }
    // Column k (1..33) stands for FirstDay + k - 1.
    TDateTime ColumnDate(int k) const;
    bool Marked(int k, int slot) const;
    // The day total above column k as the table holds it ("7.5"); empty when none.
    const std::string& TotalText(int k) const;
    double DayHours(int k) const;
    // The selection of a slot, by mouse or keyboard: toggles it, makes its day the selected
    // date and writes the day's row. Throws std::out_of_range for a cell outside the window,
    // std::logic_error before a window was shown.
    void Toggle(int k, int slot);

    // Over the year table of the selected date: 8 and 31 day rows ending on it.
    TSlotFigureValues Figures();
    // The average of a weekday (1 = Monday .. 7 = Sunday) over the 31 days ending on `date`.
    double WeekdayAverage(TDateTime date, int weekday);

    std::string YearFile() const;
    TYearTables& Tables() { return tables_; }

private:
    int Index(int k, int slot) const;

    TSlotTrackerLayout layout_;
    const Locale& locale_;
    TYearTables tables_;
    TDateTime selected_ = 0;
    TDateTime firstDay_ = 0;
    bool hasWindow_ = false;
    std::array<bool, kWindowDays * kDaySlots> marks_{};
    std::array<std::string, kWindowDays> totals_{};
};

// The table layout of a slot tracker's year files: header, "mmmm d" day labels, 59 columns.
TYearTableLayout SlotYearLayout(const std::string& folder, const std::string& suffix,
                                const Locale& locale);

} // namespace core
