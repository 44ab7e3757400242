#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/shared/year_table.h"
#include "core/vemora/cycle.h"

#include <array>
#include <string>

namespace vemora {

// The basal chart shows 33 days; day column k (1..33) is the window's first day + k - 1.
inline constexpr int kBasalDays = 33;
// Temperature rows: row 1 is 98.7 F (37.05 C), each row below 0.1 F (0.05 C) colder.
inline constexpr int kBasalRows = 16;
// The cover line runs under this row: readings in rows 1..11 lie above it.
inline constexpr int kCoverRow = 12;

// The columns of the basal year table.
enum TBasalColumn : int {
    kBasalDate = 0,
    kBasalFahrenheit = 1,
    kBasalCelsius = 2,
    kBasalBar = 3,
    kBasalDischarge = 4,
    kBasalIntercourse = 5,
    kBasalCervix = 6,
    kBasalColumnCount = 7
};

// The bar cell as a temperature row; anything but a whole number of 1..16 is no reading (0).
int BasalBarRow(const std::string& cell);

double FahrenheitOfRow(int row);
double CelsiusOfRow(int row);
// The label of a temperature row: "98.7 °F", "37.05 °C", or empty for any other unit.
std::string TemperatureLabel(int row, const std::string& units, const core::Locale& locale);

// The first day of the window that shows `date`'s month: its last day minus 30.
core::TDateTime BasalWindowStart(core::TDateTime date);

// The cycle day shown above a date: 1 on the last period and counting up after it; before it,
// counting back from the period (the day before is 1), both wrapping every cycle.
int CycleDayNumber(core::TDateTime date, core::TDateTime lastPeriod, int cycleLength);

// The readings of the window: index k (1..33) holds day column k's row, 0 for no reading.
using TBasalReadings = std::array<int, kBasalDays + 1>;

// Column k is the day the temperature jumps above the cover line after ten days at or below it.
bool IsShiftDay(const TBasalReadings& readings, int k);
// The colour of column k's bar: ovulation green on a shift day, fertile green on the four days
// after one, grey otherwise.
TColor BarColour(const TBasalReadings& readings, int k);

// The signs rows cycle through their letters with each click.
std::string NextDischarge(const std::string& sign);
std::string NextCervix(const std::string& sign);
// The hint after a click, and the hint while the mouse is over a cell.
std::string DischargeClickHint(const std::string& sign);
std::string CervixClickHint(const std::string& sign);
std::string DischargeHoverHint(const std::string& sign);
std::string CervixHoverHint(const std::string& sign);

// The page of the basal report; it shows basal.jpg from beside itself.
std::string BasalReportHtml();

// The basal readings of the 33-day window around a month, kept in the year tables of
// `<year>-Basal.txt`. The two January days of the December window live in the next year's
// own file.
class TBasalChart {
public:
    TBasalChart(const std::string& basalDir, const core::Locale& locale);
    TBasalChart(const TBasalChart&) = delete;
    TBasalChart& operator=(const TBasalChart&) = delete;

    // Reads the window of `date`'s month from the files (changes not yet saved are kept).
    void Load(core::TDateTime date);
    // The window of `date`'s month with nothing in it, for a month whose files could not be read.
    void ShowEmpty(core::TDateTime date);
    // Writes every year that changed. Throws core::FileError; the changes then stay for the
    // next try.
    void Save();
    bool Changed() const { return !tables_.ChangedYears().empty(); }

    core::TDateTime FirstDay() const { return firstDay_; }
    core::TDateTime DayOf(int k) const { return core::IncDay(firstDay_, k - 1); }
    // The day column of `date`, 0 when it lies outside the window.
    int ColumnOf(core::TDateTime date) const;

    const TBasalReadings& Readings() const { return readings_; }
    int Reading(int k) const { return readings_.at(static_cast<std::size_t>(k)); }
    const std::string& Discharge(int k) const { return discharge_.at(static_cast<std::size_t>(k)); }
    const std::string& Cervix(int k) const { return cervix_.at(static_cast<std::size_t>(k)); }
    bool Intercourse(int k) const { return intercourse_.at(static_cast<std::size_t>(k)); }

    // A click on temperature row `row` of column k sets that day's reading to the row.
    void SetReading(int k, int row);
    // A click on a signs row moves it to its next state; returns the new sign.
    std::string ClickDischarge(int k);
    std::string ClickCervix(int k);
    bool ClickIntercourse(int k);

    core::TYearTables& Tables() { return tables_; }

private:
    void CheckColumn(int k) const;

    core::Locale locale_;
    core::TYearTables tables_;
    core::TDateTime firstDay_ = 0;
    TBasalReadings readings_{};
    std::array<std::string, kBasalDays + 1> discharge_;
    std::array<std::string, kBasalDays + 1> cervix_;
    std::array<bool, kBasalDays + 1> intercourse_{};
};

} // namespace vemora
