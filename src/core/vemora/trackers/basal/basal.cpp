/*
 * Holds the rules of the basal temperature chart and the chart's day window over the year tables.
 * Load copies the window's cells into arrays indexed from 1, the edit methods change array and
 * table together, and Save hands the changes to the tables for writing. Temperatures are kept as
 * row numbers that count downward from the warmest, so a smaller row means a higher temperature
 * and 0 means no reading. Load or ShowEmpty has to set the window's first day before ColumnOf can
 * place a date.
 */
#include "core/vemora/trackers/basal/basal.h"

#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/grid.h"

#include <algorithm>
#include <stdexcept>

namespace vemora {

namespace {

constexpr const char* kDegree = "\xC2\xB0"; // UTF-8 degree sign

// "Above" means a smaller row number. A reading of 0 is neither above the cover line nor on or
// below it, so both tests fail for a missing day.
bool AboveCover(int reading) {
    return reading >= 1 && reading < kCoverRow;
}

bool OnOrBelowCover(int reading) {
    return reading >= kCoverRow && reading <= kBasalRows;
}

// Empty and blank cells hold no sign.
std::string Sign(const std::string& cell) {
    return std::string(core::format_text::Trim(cell));
}

} // namespace

// Text that is no whole number and rows outside the chart both become 0, so callers need only one
// test for a missing reading.
int BasalBarRow(const std::string& cell) {
    int row = 0;
    if (!core::TryStrToInt(cell, row) || row < 1 || row > kBasalRows)
        return 0;
    return row;
}

// Row 1 is 98.7 and each row down is a tenth less, so row 8 is 98.0.
double FahrenheitOfRow(int row) {
    return 98.7 - 0.1 * (row - 1);
}

// Row 1 is 37.05 and row 8 is 36.70. The Celsius scale has its own even steps of 0.05 and is not
// converted from the Fahrenheit value of the row.
double CelsiusOfRow(int row) {
    return 37.05 - 0.05 * (row - 1);
}

std::string TemperatureLabel(int row, const std::string& units, const core::Locale& locale) {
    if (units == "F")
        return core::FormatFloat("0.0", FahrenheitOfRow(row), locale) + " " + kDegree + "F";
    if (units == "C")
        return core::FormatFloat("0.00", CelsiusOfRow(row), locale) + " " + kDegree + "C";
    return {};
}

// The window ends on the last day of the date's month and starts 30 days earlier. For 15 February
// 2023 that is 29 January to 28 February; in a month of 31 days it starts on the first.
core::TDateTime BasalWindowStart(core::TDateTime date) {
    const core::YMD ymd = core::DecodeDate(date);
    const core::TDateTime lastDay =
        core::EncodeDate(ymd.year, ymd.month, core::DaysInMonth(ymd.year, ymd.month));
    return core::IncDay(lastDay, -30);
}

// From the period's first day on, days count 1 to `cycleLength` and start over: with a length of
// 28, 30 days later is day 3. Before that day the count runs backwards, so one day earlier gives 1
// and two days earlier gives 2. A length below 1 returns 0, which also avoids a remainder by zero.
int CycleDayNumber(core::TDateTime date, core::TDateTime lastPeriod, int cycleLength) {
    if (cycleLength < 1)
        return 0;
    const int a = core::DayNumber(date) - core::DayNumber(lastPeriod);
    // The remainder of a negative distance, moved into 0..cycleLength-1.
    const int b = ((a % cycleLength) + cycleLength) % cycleLength + 1;
    return a >= 0 ? b : cycleLength - b + 1;
}

// A shift needs a jump from a reading on or below the cover line to one above it, with nothing
// above the line in up to ten days before. Missing readings among those days do no harm, except on
// the day directly before, where 0 fails the test.
bool IsShiftDay(const TBasalReadings& readings, int k) {
    if (k < 2 || k > kBasalDays)
        return false;
    for (int j = std::max(1, k - 10); j <= k - 1; ++j)
        if (AboveCover(readings[static_cast<std::size_t>(j)]))
            return false;
    const int before = readings[static_cast<std::size_t>(k - 1)];
    const int day = readings[static_cast<std::size_t>(k)];
    // Rows fall as the temperature rises, so the jump must be at least four rows, or 0.4 degrees
    // Fahrenheit.
    return OnOrBelowCover(before) && AboveCover(day) && before - day > 3;
}

TColor BarColour(const TBasalReadings& readings, int k) {
    if (IsShiftDay(readings, k))
        return kOvulationColour;
    // The four days after a shift get a tint that changes slightly with the distance. Near the
    // left edge `k - back` can drop below 2, which IsShiftDay answers with false before it touches
    // the array.
    for (int back = 1; back <= 4; ++back)
        if (IsShiftDay(readings, k - back))
            return RGBColor(147 + back, 235, 156);
    return RGBColor(128, 128, 128);
}

// Clicks go round from empty through P, W, S and D back to empty. An unknown sign also becomes
// empty, so the next click starts the round again.
std::string NextDischarge(const std::string& sign) {
    if (sign.empty())
        return "P";
    if (sign == "P")
        return "W";
    if (sign == "W")
        return "S";
    if (sign == "S")
        return "D";
    return {};
}

std::string NextCervix(const std::string& sign) {
    if (sign.empty())
        return "S";
    if (sign == "S")
        return "H";
    return {};
}

std::string DischargeClickHint(const std::string& sign) {
    if (sign == "P")
        return "period";
    if (sign == "W")
        return "Wet Mucus";
    if (sign == "S")
        return "Sticky Mucus";
    if (sign == "D")
        return "Dry";
    return "No Data";
}

std::string CervixClickHint(const std::string& sign) {
    if (sign == "S")
        return "Soft (like lips)";
    if (sign == "H")
        return "Hard (like a nose)";
    return "No Data";
}

std::string DischargeHoverHint(const std::string& sign) {
    if (sign == "P")
        return "Period";
    if (sign == "W")
        return "Wet Mucus";
    if (sign == "S")
        return "Stick Mucus";
    if (sign == "D")
        return "Dry";
    return "No Data. Click to Change";
}

std::string CervixHoverHint(const std::string& sign) {
    if (sign == "S")
        return "Soft like lips";
    if (sign == "H")
        return "Hard like a nose";
    return "No Data. Click to Change";
}

std::string BasalReportHtml() {
    const char* lines[] = {"<html><head>",
                           "</head><body>",
                           "<center><h2>",
                           " Basal Temperature (BBT) </h2>",
                           "<table width=600 ><tr>",
                           "<td><b>Basal Body Temperature (BBT) </b>",
                           "<img src=basal.jpg border=1>",
                           "</td><td>",
                           "</center></body></html>"};
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

// The label function captures `this` to reach the locale, so it is valid only while this chart
// object exists.
TBasalChart::TBasalChart(const std::string& basalDir, const core::Locale& locale)
    : locale_(locale), tables_(core::TYearTableLayout{
                           basalDir,
                           "-Basal.txt",
                           kBasalColumnCount,
                           {"Date", "Farenheit", "Celsius", "BarHeight", "Cycle Day"},
                           {},
                           [this](int year) { return core::LongMonthDayLabels(year, locale_); }}) {}

void TBasalChart::Load(core::TDateTime date) {
    // Years read before are read again, so that a file changed meanwhile shows as it is now.
    tables_.DropUnchanged();
    firstDay_ = BasalWindowStart(date);
    for (int k = 1; k <= kBasalDays; ++k) {
        const core::TDateTime day = DayOf(k);
        const auto at = static_cast<std::size_t>(k);
        readings_[at] = BasalBarRow(tables_.Cell(day, kBasalBar));
        discharge_[at] = Sign(tables_.Cell(day, kBasalDischarge));
        cervix_[at] = Sign(tables_.Cell(day, kBasalCervix));
        // Only an exact "*" counts here, whereas the two signs above are trimmed first.
        intercourse_[at] = tables_.Cell(day, kBasalIntercourse) == "*";
    }
}

// Clears only the arrays on display; the year tables keep their cells.
void TBasalChart::ShowEmpty(core::TDateTime date) {
    firstDay_ = BasalWindowStart(date);
    readings_ = {};
    discharge_ = {};
    cervix_ = {};
    intercourse_ = {};
}

void TBasalChart::Save() {
    tables_.Save();
}

// Returns 0 for a date outside the window, a value that CheckColumn refuses.
int TBasalChart::ColumnOf(core::TDateTime date) const {
    const int k = core::DayNumber(date) - core::DayNumber(firstDay_) + 1;
    return k >= 1 && k <= kBasalDays ? k : 0;
}

void TBasalChart::CheckColumn(int k) const {
    if (k < 1 || k > kBasalDays)
        throw std::out_of_range("No basal day column " + std::to_string(k));
}

// Both arguments are checked before the first write, so a refused call changes nothing. The three
// cells are written together to keep them in agreement, but Load takes the reading from the row
// number alone. Row 0 is refused, so a reading can be replaced here but not removed.
void TBasalChart::SetReading(int k, int row) {
    CheckColumn(k);
    if (row < 1 || row > kBasalRows)
        throw std::out_of_range("No temperature row " + std::to_string(row));
    const core::TDateTime day = DayOf(k);
    tables_.SetCell(day, kBasalFahrenheit,
                    core::FormatFloat("0.00", FahrenheitOfRow(row), locale_));
    tables_.SetCell(day, kBasalCelsius, core::FormatFloat("0.00", CelsiusOfRow(row), locale_));
    tables_.SetCell(day, kBasalBar, std::to_string(row));
    readings_[static_cast<std::size_t>(k)] = row;
}

std::string TBasalChart::ClickDischarge(int k) {
    CheckColumn(k);
    // A reference into the array, so the assignment below updates the displayed sign as well as
    // the value written to the table.
    auto& sign = discharge_[static_cast<std::size_t>(k)];
    sign = NextDischarge(sign);
    tables_.SetCell(DayOf(k), kBasalDischarge, sign);
    return sign;
}

std::string TBasalChart::ClickCervix(int k) {
    CheckColumn(k);
    auto& sign = cervix_[static_cast<std::size_t>(k)];
    sign = NextCervix(sign);
    tables_.SetCell(DayOf(k), kBasalCervix, sign);
    return sign;
}

bool TBasalChart::ClickIntercourse(int k) {
    CheckColumn(k);
    const auto at = static_cast<std::size_t>(k);
    intercourse_[at] = !intercourse_[at];
    // An empty cell stands for no, which Load reads back as false.
    tables_.SetCell(DayOf(k), kBasalIntercourse, intercourse_[at] ? "*" : "");
    return intercourse_[at];
}

} // namespace vemora
