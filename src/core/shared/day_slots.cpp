/*
 * Keeps a chart of half-hour marks and day totals in step with tables stored by year. ShowDate
 * copies a window of days from the tables into marks_ and totals_; Toggle changes the tables first
 * and those copies after. Figures and WeekdayAverage calculate from the tables, while DayHours
 * counts the copied marks. ShowDate or ShowEmpty has to run before Toggle, and changes reach the
 * files only through Save.
 */
#include "core/shared/day_slots.h"

#include "core/shared/format.h"
#include "core/shared/grid.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

constexpr std::array<const char*, kDaySlots> kSlotLabels = {
    "8 pm",     "8:30 pm",  "9 pm",    "9:30 pm", "10 pm",    "10:30 pm", "11 pm",    "11:30 pm",
    "12 am",    "12:30 am", "1:00 am", "1:30 am", "2:00 am",  "2:30 am",  "3:00 am",  "3:30 am",
    "4:00 am",  "4:30 am",  "5:00 am", "5:30 am", "6:00 am",  "6:30 am",  "7:00 am",  "7:30 am",
    "8:00 am",  "8:30 am",  "9:00 am", "9:30 am", "10:00 am", "10:30 am", "11:00 am", "11:30 am",
    "12:00 pm", "12:30 pm", "1:00 pm", "1:30 pm", "2:00 pm",  "2:30 pm",  "3:00 pm",  "3:30 pm",
    "4:00 pm",  "4:30 pm",  "5:00 pm", "5:30 pm", "6:00 pm",  "6:30 pm",  "7:00 pm",  "7:30 pm"};

// Steps back from the last row, which is counted too: 7 gives 8 rows and 30 gives 31.
constexpr int kWeekRows = 7;
constexpr int kMonthRows = 30;

} // namespace

std::string SlotLabel(int slot) {
    if (slot < 1 || slot > kDaySlots)
        return {};
    return kSlotLabels[static_cast<std::size_t>(slot - 1)];
}

std::string SlotHint(int slot) {
    return SlotLabel(slot) + " - " + SlotLabel(slot + 1);
}

// February 2023 ends on the 28th, so its window runs from 29 January to 2 March. An invalid date
// makes EncodeDate throw, so the callers here test it first.
TDateTime WindowFirstDay(TDateTime date) {
    const YMD ymd = DecodeDate(date);
    return IncDay(EncodeDate(ymd.year, ymd.month, DaysInMonth(ymd.year, ymd.month)),
                  -(kWindowDays - 3));
}

TYearTableLayout SlotYearLayout(const std::string& folder, const std::string& suffix,
                                const Locale& locale) {
    TYearTableLayout layout;
    layout.Folder = folder;
    layout.Suffix = suffix;
    layout.ColCount = kSlotTableCols;
    layout.Header = {"Date", "Farenheit", "Celsius", "BarHeight", "Time"};
    // Holds the locale by reference, so the locale must outlive the returned layout.
    layout.DayLabels = [&locale](int year) { return LongMonthDayLabels(year, locale); };
    return layout;
}

// The layout argument has been moved from by the time tables_ is built, so tables_ reads layout_.
// This relies on layout_ being declared before tables_.
TDaySlots::TDaySlots(TSlotTrackerLayout layout, const Locale& locale)
    : layout_(std::move(layout)), locale_(locale),
      tables_(SlotYearLayout(layout_.Folder, layout_.Suffix, locale)) {}

// The marks and totals on show are left alone; they change with the next ShowDate or ShowEmpty.
void TDaySlots::SetFolder(const std::string& folder) {
    layout_.Folder = folder;
    tables_ = TYearTables(SlotYearLayout(folder, layout_.Suffix, locale_));
}

void TDaySlots::ShowDate(TDateTime date) {
    if (!IsValidDateTime(date))
        throw std::invalid_argument("No date to show");
    tables_.DropUnchanged();
    const TDateTime firstDay = WindowFirstDay(DateOf(date));
    // The window is gathered in locals and stored at the end, so an exception while reading a
    // table leaves the shown window as it was.
    std::array<bool, kWindowDays * kDaySlots> marks{};
    std::array<std::string, kWindowDays> totals{};
    for (int k = 1; k <= kWindowDays; ++k) {
        const TDateTime day = IncDay(firstDay, k - 1);
        // The last two columns of December 9999 lie past the supported range; IncDay gives NaN for
        // them and they stay blank.
        if (!IsValidDateTime(day))
            continue;
        const TGrid& table = tables_.Table(DecodeDate(day).year);
        const int row = YearTableRow(day);
        const std::string& hours = table.Cell(kSlotHoursCol, row);
        if (!IsBlankCell(hours))
            totals[static_cast<std::size_t>(k - 1)] = hours;
        for (int s = 1; s <= kDaySlots; ++s)
            marks[static_cast<std::size_t>((k - 1) * kDaySlots + s - 1)] =
                table.Cell(kSlotMarkCol + s, row) == "*";
    }
    selected_ = DateOf(date);
    firstDay_ = firstDay;
    marks_ = marks;
    totals_ = std::move(totals);
    hasWindow_ = true;
}

// Reads no table, which lets it work where ShowDate has thrown.
void TDaySlots::ShowEmpty(TDateTime date) {
    if (!IsValidDateTime(date))
        throw std::invalid_argument("No date to show");
    selected_ = DateOf(date);
    firstDay_ = WindowFirstDay(selected_);
    marks_ = {};
    totals_ = {};
    hasWindow_ = true;
}

void TDaySlots::Save() {
    tables_.Save();
}

TDateTime TDaySlots::ColumnDate(int k) const {
    return IncDay(firstDay_, k - 1);
}

// The 48 slots of a day lie side by side, which DayHours relies on when it counts a run. Column 2,
// slot 9 is 48 + 8 = 56.
int TDaySlots::Index(int k, int slot) const {
    if (k < 1 || k > kWindowDays || slot < 1 || slot > kDaySlots)
        throw std::out_of_range("No slot " + std::to_string(slot) + " in day column " +
                                std::to_string(k));
    return (k - 1) * kDaySlots + slot - 1;
}

bool TDaySlots::Marked(int k, int slot) const {
    return marks_[static_cast<std::size_t>(Index(k, slot))];
}

const std::string& TDaySlots::TotalText(int k) const {
    // Gives the returned reference something lasting to refer to when k is outside the window.
    static const std::string none;
    return k >= 1 && k <= kWindowDays ? totals_[static_cast<std::size_t>(k - 1)] : none;
}

double TDaySlots::DayHours(int k) const {
    if (k < 1 || k > kWindowDays)
        return 0;
    const auto first = marks_.begin() + (k - 1) * kDaySlots;
    return 0.5 * static_cast<double>(std::count(first, first + kDaySlots, true));
}

void TDaySlots::Toggle(int k, int slot) {
    if (!hasWindow_)
        throw std::logic_error("No days are shown");
    // Index throws for a cell outside the window before anything has been changed.
    const auto index = static_cast<std::size_t>(Index(k, slot));
    const TDateTime day = ColumnDate(k);
    // marks_ keeps the old state until the table is written, so the total is the old count plus or
    // minus half an hour: 15 marks and one more give 7.5 + 0.5 = 8.0.
    const bool marked = !marks_[index];
    // The table first: a day it cannot hold changes nothing on the chart either.
    const std::string hours = FormatFloat("0.0", DayHours(k) + (marked ? 0.5 : -0.5), locale_);
    tables_.SetCell(day, kSlotDateCol, FormatDateTime("mmm d", day, locale_));
    tables_.SetCell(day, kSlotHoursCol, hours);
    tables_.SetCell(day, kSlotMarkCol + slot, marked ? "*" : "");
    marks_[index] = marked;
    totals_[static_cast<std::size_t>(k - 1)] = hours;
    selected_ = day;
}

TSlotFigureValues TDaySlots::Figures() {
    const TGrid& table = tables_.Table(DecodeDate(selected_).year);
    const int n = YearTableRow(selected_);
    // Near the top of the table the range is cut at row 1 and covers fewer rows; the previous
    // year's table is not consulted. For n = 20 the week is rows 13 to 20 and the month rows 1 to
    // 20.
    const int weekFrom = std::max(1, n - kWeekRows);
    const int monthFrom = std::max(1, n - kMonthRows);
    if (layout_.Figures == TSlotFigures::Sums)
        return {ColumnSum(table, kSlotHoursCol, weekFrom, n, locale_),
                ColumnSum(table, kSlotHoursCol, monthFrom, n, locale_)};
    return {ColumnAverage(table, kSlotHoursCol, weekFrom, n, locale_),
            ColumnAverage(table, kSlotHoursCol, monthFrom, n, locale_)};
}

double TDaySlots::WeekdayAverage(TDateTime date, int weekday) {
    const int year = DecodeDate(date).year;
    const int n = YearTableRow(date);
    // The core:: prefix is needed because the member of the same name hides the free function.
    return core::WeekdayAverage(tables_.Table(year), year, weekday, n - kMonthRows, n,
                                kSlotHoursCol, locale_);
}

std::string TDaySlots::YearFile() const {
    return tables_.FileName(DecodeDate(selected_).year);
}

} // namespace core
