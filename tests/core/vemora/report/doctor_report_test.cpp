/*
 * Exercises the doctor's report from the stored tracker files to the finished HTML. The tests
 * without files fill a TDoctorReportData by hand, starting from March(), and search the text
 * DoctorReportHtml returns, or call the BMI, pressure, shift and chart helpers directly. The tests
 * on DoctorReportFiles first write tracker files into a temporary folder and then read them back,
 * so writer and reader must agree on the format. The HTML checks are substring searches, so a
 * change to the markup breaks them even where the figures stay right.
 */
#include "core/shared/datetime.h"
#include "core/shared/year_table.h"
#include "core/vemora/report/doctor_report.h"
#include "core/vemora/report/doctor_report_data.h"
#include "core/vemora/report/svg_chart.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "core/vemora/trackers/pressure/pressure_categories.h"
#include "core/vemora/trackers/weight/weight.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

using core::EncodeDate;

// The search goes on one character after each hit, so overlapping hits count too. An empty part
// would be found at every position.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A report over March 2024 with nothing in it but the cycle settings.
TDoctorReportData March() {
    TDoctorReportData data;
    data.From = EncodeDate(2024, 3, 1);
    data.To = EncodeDate(2024, 3, 31);
    // Lies after To and on none of the days the range test searches for, so a printed creation
    // date cannot be taken for a reading.
    data.Created = EncodeDate(2024, 4, 2);
    data.Cycle.LastPeriod = EncodeDate(2024, 3, 1);
    // Units and height go together: 66 is read as inches here, and a case that sets "M" sets its
    // own height as well.
    data.MeasureUnits = "I";
    data.Height = 66;
    return data;
}

// A pulse left out is no value rather than 0, which keeps it out of the pulse average.
TPressureReading Reading(core::TDateTime date, int systolic, int diastolic,
                         std::optional<int> pulse = std::nullopt) {
    return {date, "8:00 AM", systolic, diastolic, pulse};
}

// The counts are exact, so a new section with one of these two sentences changes them. Without
// readings no chart is drawn at all.
TEST(DoctorReport, EmptyDataSaysSoInEverySection) {
    const std::string html = DoctorReportHtml(March(), core::Locale::English());
    EXPECT_EQ(Count(html, "No readings in this range."), 3); // basal, weight, blood pressure
    EXPECT_EQ(Count(html, "None recorded."), 5); // prescriptions .. contacts, but blood type
    EXPECT_NE(html.find("<h2>Blood type</h2>\n<p>Not known.</p>"), std::string::npos);
    EXPECT_EQ(html.find("<svg"), std::string::npos);
}

TEST(DoctorReport, EveryTypedTextIsEscaped) {
    TDoctorReportData data = March();
    data.Title = "Mine & <yours>";
    data.Prescriptions = {{"Jan \"1\"", "<b>Aspirin</b>", "Tom's & Jerry's"}};
    data.Immunizations = {{"<i>Tetanus</i>", "2020"}};
    data.Appointments = {{"<2024>", "Dr <Who>", "a & b"}};
    data.Allergies = {"<script>alert(1)</script>", "peanuts & dust"};
    data.BloodType = "A+ <x>";
    data.Contacts = {{"<Dr>", "5 \"Main\" St"}};
    data.Pressure = {Reading(EncodeDate(2024, 3, 5), 120, 80)};
    data.Pressure[0].Time = "<noon>";
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    // Where a typed tag is one the report itself uses, such as the bold of the calendar's O, the
    // sample includes the typed word; the bare tag would be found in any case.
    for (const char* raw : {"<b>Aspirin", "<i>Tetanus", "<script>", "<2024>", "<Who>", "<x>",
                            "<Dr>", "<noon>", "<yours>", "Tom's", "\"Main\""})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    for (const char* shown : {"&lt;b&gt;Aspirin&lt;/b&gt;", "&lt;script&gt;alert(1)&lt;/script&gt;",
                              "peanuts &amp; dust", "Tom&#39;s &amp; Jerry&#39;s",
                              "5 &quot;Main&quot; St", "Mine &amp; &lt;yours&gt;", "&lt;noon&gt;"})
        EXPECT_NE(html.find(shown), std::string::npos) << shown;
}

TEST(DoctorReport, FirstAndLastDayAreInTheRange) {
    TDoctorReportData data = March();
    const core::TDateTime days[] = {EncodeDate(2024, 2, 29), EncodeDate(2024, 3, 1),
                                    EncodeDate(2024, 3, 31), EncodeDate(2024, 4, 1)};
    for (const core::TDateTime day : days) {
        data.Weights.push_back({day, 150});
        data.Pressure.push_back(Reading(day, 120, 70));
        // A basal reading that is no shift gets no dated row, only a place in the number of
        // readings, so it adds nothing to the date counts below.
        data.Basal.push_back({day, 12, false});
    }
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    EXPECT_NE(html.find("<td>Mar 1, 2024</td><td class=\"num\">150</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Mar 31, 2024</td><td class=\"num\">150</td>"), std::string::npos);
    // Weights, pressure, and the last period of the cycle settings.
    EXPECT_EQ(Count(html, "<td>Mar 1, 2024</td>"), 3);
    EXPECT_EQ(Count(html, "<td>Mar 31, 2024</td>"), 2);
    EXPECT_EQ(html.find("Feb 29, 2024"), std::string::npos);
    EXPECT_EQ(html.find("Apr 1, 2024"), std::string::npos);
    EXPECT_NE(html.find("<p>2 readings."), std::string::npos);           // basal
    EXPECT_NE(html.find("<td class=\"num\">2</td>"), std::string::npos); // pressure count
}

TEST(DoctorReport, CalendarShowsTheDaysOfTheRangeWithTheirClass) {
    TDoctorReportData data = March();
    data.From = EncodeDate(2024, 3, 10);
    data.To = EncodeDate(2024, 4, 2);
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    EXPECT_NE(html.find("<caption>March 2024</caption>"), std::string::npos);
    EXPECT_NE(html.find("<caption>April 2024</caption>"), std::string::npos);
    EXPECT_EQ(html.find("<caption>May 2024</caption>"), std::string::npos);
    // Last period 1 March, 28 days, luteal 14: ovulation on the 15th, fertile 11..14 and 16,
    // the next period from the 29th.
    EXPECT_NE(html.find("<td>15<br><b>O</b></td>"), std::string::npos);
    EXPECT_NE(html.find("<td>11<br>F</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>16<br>F</td>"), std::string::npos);
    // 1 March + 28 days = 29 March, and the 14 luteal days counted back from there give the
    // ovulation on the 15th.
    EXPECT_NE(html.find("<td>29<br>P</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>17</td>"), std::string::npos);
    EXPECT_EQ(html.find("<td>9</td>"), std::string::npos); // before the range
    // Weeks start on Sunday; a week without a day of the range is left out, and a week that
    // reaches into the next month ends in empty cells.
    const std::string header = "<tr><th>Sun</th><th>Mon</th><th>Tue</th><th>Wed</th><th>Thu</th>"
                               "<th>Fri</th><th>Sat</th></tr>\n";
    // The row of the 10th must follow the header directly, so the two weeks before it left no
    // empty row behind.
    EXPECT_NE(html.find("<caption>March 2024</caption>\n" + header + "<tr><td>10</td>"),
              std::string::npos);
    // 1 April is a Monday, so the Sunday cell before it is empty. The 3rd to the 6th lie after To
    // and are empty too, and the table ends without the later weeks.
    EXPECT_NE(html.find("<caption>April 2024</caption>\n" + header +
                        "<tr><td></td><td>1<br>P</td><td>2<br>P</td><td></td><td></td><td></td>"
                        "<td></td></tr>\n</table>"),
              std::string::npos);
    // 31 March is a Sunday: one filled cell and six empty ones, since the days of April stand in
    // their own table.
    EXPECT_NE(
        html.find("<td>31<br>P</td><td></td><td></td><td></td><td></td><td></td><td></td></tr>"),
        std::string::npos);
    EXPECT_EQ(html.find("<td>3</td>"), std::string::npos); // neither 3 March nor 3 April
    EXPECT_NE(html.find(kEstimateNote), std::string::npos);
}

// The metric index is kilograms / metres squared: 65.5 at 170 cm gives 65.5 / 2.89 = 22.7. Pounds
// and inches need a factor of about 703, so 150 at 66 gives 24.2. Without a height the index cell
// stays empty while the weight is still listed.
TEST(DoctorReport, WeightsCarryTheirBodyMassIndex) {
    struct Case {
        const char* units;
        int height;
        double weight;
        const char* row;
    };
    const Case cases[] = {
        {"I", 66, 150, "<td class=\"num\">150</td><td class=\"num\">24.2</td>"},
        {"M", 170, 65.5, "<td class=\"num\">65.5</td><td class=\"num\">22.7</td>"},
        {"M", 0, 70, "<td class=\"num\">70</td><td class=\"num\"></td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TDoctorReportData data = March();
        data.MeasureUnits = c.units;
        data.Height = c.height;
        data.Weights = {{EncodeDate(2024, 3, 4), c.weight}};
        const std::string html = DoctorReportHtml(data, core::Locale::English());
        EXPECT_NE(html.find(c.row), std::string::npos);
        EXPECT_EQ(Count(html, "<svg"), c.height > 0 ? 2 : 1); // weight, and BMI with a height
    }
}

TEST(DoctorReport, BmiFollowsTheWeightTrackersFormula) {
    EXPECT_NEAR(*BmiValue(150, 66, true), 24.21, 0.01);
    // BmiValue keeps the fraction, and cutting its 24.21 must give the tracker's whole 24. Mind
    // the arguments: BmiValue takes weight then height, BodyMassIndex height then weight.
    EXPECT_EQ(static_cast<int>(*BmiValue(150, 66, true)), BodyMassIndex(66, 150, true)->Index);
    EXPECT_NEAR(*BmiValue(80, 180, false), 24.69, 0.01);
    EXPECT_FALSE(BmiValue(0, 180, false));
    EXPECT_FALSE(BmiValue(80, 0, false));
}

// Four readings remain in the range: 487 / 4 = 121.75 systolic and 305 / 4 = 76.25 diastolic. The
// pulse has its own divisor, (60 + 70 + 80) / 3 = 70, because one reading came without it.
TEST(DoctorReport, PressureAveragesAndHighShare) {
    const core::TDateTime from = EncodeDate(2024, 3, 1);
    const core::TDateTime to = EncodeDate(2024, 3, 31);
    const std::vector<TPressureReading> readings = {
        Reading(EncodeDate(2024, 2, 28), 200, 130, 100), // outside: counts nowhere
        Reading(from, 118, 76, 60),                      // normal
        Reading(EncodeDate(2024, 3, 10), 129, 79),       // elevated, no pulse
        Reading(EncodeDate(2024, 3, 20), 130, 70, 70),   // high by its systolic
        Reading(to, 110, 80, 80),                        // high by its diastolic
    };
    const TPressureSummary s = SummarizePressure(readings, from, to);
    EXPECT_EQ(s.Count, 4);
    EXPECT_DOUBLE_EQ(s.Systolic, (118 + 129 + 130 + 110) / 4.0);
    EXPECT_DOUBLE_EQ(s.Diastolic, (76 + 79 + 70 + 80) / 4.0);
    EXPECT_EQ(s.PulseCount, 3);
    EXPECT_DOUBLE_EQ(s.Pulse, 70);
    EXPECT_EQ(s.High, 2);
    EXPECT_DOUBLE_EQ(s.HighPercent, 50);

    TDoctorReportData data = March();
    data.Pressure = readings;
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    // One decimal, with halves going up: 121.75 prints as 121.8 and 76.25 as 76.3. Rounding halves
    // to even would give 76.2.
    EXPECT_NE(html.find("<td class=\"num\">4</td><td class=\"num\">121.8</td><td "
                        "class=\"num\">76.3</td><td class=\"num\">70.0</td>"),
              std::string::npos);
    EXPECT_NE(html.find("High readings: 2 of 4 (50%)"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"num\">129</td><td class=\"num\">79</td><td "
                        "class=\"num\"></td><td>Elevated</td>"),
              std::string::npos);
}

TEST(DoctorReport, NoPulseAveragesToNone) {
    // With no reading left in the range, the share of high readings has to be 0 instead of 0 / 0.
    const TPressureSummary s = SummarizePressure({Reading(EncodeDate(2024, 3, 2), 120, 80)},
                                                 EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 1));
    EXPECT_EQ(s.Count, 0); // the reading lies after the one-day range
    EXPECT_DOUBLE_EQ(s.HighPercent, 0);
}

// The worse of the two values decides: 110/80 is stage 1 by its diastolic alone. The cases sit on
// the borders: 120 starts Elevated, 130 or 80 stage 1, 140 or 90 stage 2. A crisis needs more than
// 180 or more than 120, so 180/120 is still stage 2.
TEST(PressureCategories, FollowTheTrackersScore) {
    struct Case {
        int systolic, diastolic;
        TPressureCategory category;
    };
    const Case cases[] = {
        {119, 79, TPressureCategory::Normal},      {120, 79, TPressureCategory::Elevated},
        {129, 79, TPressureCategory::Elevated},    {130, 60, TPressureCategory::HighStage1},
        {110, 80, TPressureCategory::HighStage1},  {139, 89, TPressureCategory::HighStage1},
        {140, 70, TPressureCategory::HighStage2},  {120, 90, TPressureCategory::HighStage2},
        {180, 120, TPressureCategory::HighStage2}, {181, 80, TPressureCategory::Crisis},
        {120, 121, TPressureCategory::Crisis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.systolic) + "/" + std::to_string(c.diastolic));
        EXPECT_EQ(PressureCategory(c.systolic, c.diastolic), c.category);
        // High means stage 1 or worse, and the comparison relies on the enumerators standing in
        // order of severity.
        EXPECT_EQ(IsHighPressure(c.systolic, c.diastolic),
                  c.category >= TPressureCategory::HighStage1);
    }
    EXPECT_NE(PressureCategoriesText().find("High, stage 1: 130 - 139 or 80 - 89"),
              std::string::npos);
}

TEST(DoctorReport, ShiftDaysAreMarkedInChartAndList) {
    TDoctorReportData data = March();
    data.Basal = {{EncodeDate(2024, 3, 13), 12, false}, {EncodeDate(2024, 3, 14), 8, true}};
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    EXPECT_EQ(Count(html, "<line class=\"mark\""), 1);
    EXPECT_NE(html.find(">shift</text>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Mar 14, 2024</td></tr>"), std::string::npos);
    EXPECT_NE(html.find(">Cover line</text>"), std::string::npos);
    // The literal is split because F and C are hex digits: in one piece, the escape for B0 would
    // swallow the letter after it. C2 B0 is the degree sign in UTF-8.
    EXPECT_NE(html.find("97.6 \xC2\xB0"
                        "F"),
              std::string::npos);

    data.TemperatureUnits = "C";
    // The report goes by the flag and does not work out shifts itself: the rise from row 12 to row
    // 8 is still there, yet with the flag cleared no shift is reported.
    data.Basal[1].ShiftDay = false;
    const std::string celsius = DoctorReportHtml(data, core::Locale::English());
    EXPECT_NE(celsius.find("36.50 \xC2\xB0"
                           "C"),
              std::string::npos);
    EXPECT_NE(celsius.find("No temperature shift in this range."), std::string::npos);
    EXPECT_EQ(celsius.find("class=\"mark\""), std::string::npos);
}

// Turns rows into consecutive days from first. A row of 0 adds no entry but still uses up its
// date, so it leaves a hole in the dates, not in the vector.
std::vector<TBasalDay> Days(core::TDateTime first, std::vector<int> rows) {
    std::vector<TBasalDay> days;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] > 0)
            days.push_back({core::IncDay(first, static_cast<int>(i)), rows[i], false});
    return days;
}

// A smaller row is a higher temperature. As the cases show, a shift needs a reading on the day
// before, a rise of at least four rows from it, and no reading above the line in the ten days
// before. From 12 to 8 is four rows, from 12 to 9 only three. Row 10 blocks the shift when it lies
// ten days back and no longer does at eleven.
TEST(BasalShiftDays, FollowTheChartsRuleOverAnyRange) {
    struct Case {
        const char* name;
        std::vector<int> rows;   // 0: no reading
        std::vector<int> shifts; // indexes into rows
    };
    const Case cases[] = {
        {"a rise of four rows", {12, 13, 12, 8, 7}, {3}},
        {"a rise of three rows is none", {12, 13, 12, 9}, {}},
        {"a reading above the line ten days before",
         {10, 12, 12, 12, 12, 12, 12, 12, 12, 13, 8},
         {}},
        {"one above the line eleven days before",
         {10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 8},
         {11}},
        {"a missing day before is no shift", {13, 0, 8}, {}},
    };
    // From 20 February the eleventh row falls on 1 March, so the ten days are counted across the
    // leap day and the month end.
    const core::TDateTime first = EncodeDate(2024, 2, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TBasalDay> days = Days(first, c.rows);
        MarkShiftDays(days);
        std::vector<int> shifts;
        // Day numbers turn the date back into an index of rows; the position in days would be
        // wrong after a left-out 0.
        for (const TBasalDay& day : days)
            if (day.ShiftDay)
                shifts.push_back(core::DayNumber(day.Date) - core::DayNumber(first));
        EXPECT_EQ(shifts, c.shifts);
    }
}

// googletest builds a new fixture for each test, so none sees another's files. dir is made from
// folder, which therefore has to stay declared first.
class DoctorReportFiles : public ::testing::Test {
protected:
    testfiles::TempFolder folder{"doctor"};
    std::string dir = folder.Slash();
};

TEST_F(DoctorReportFiles, BasalReadsTheTenDaysBeforeTheRangeForItsShifts) {
    TBasalChart chart(dir, core::Locale::English());
    chart.Load(EncodeDate(2024, 1, 15));
    // 29, 30, 31 December on the line, 1 January above it: the shift crosses the year end.
    const int k = chart.ColumnOf(EncodeDate(2023, 12, 29));
    // Column 0 means the day is not in the loaded window. The readings need a window that holds
    // all five days, so the December one is loaded next.
    ASSERT_EQ(k, 0); // the January window starts in January
    chart.Load(EncodeDate(2023, 12, 15));
    for (const auto& [day, row] :
         std::vector<std::pair<core::TDateTime, int>>{{EncodeDate(2023, 12, 29), 12},
                                                      {EncodeDate(2023, 12, 30), 13},
                                                      {EncodeDate(2023, 12, 31), 12},
                                                      {EncodeDate(2024, 1, 1), 8},
                                                      {EncodeDate(2024, 1, 2), 7}})
        chart.SetReading(chart.ColumnOf(day), row);
    chart.Save();

    // 1 January is four rows above 31 December, 12 to 8, so it is a shift although the day it is
    // measured against is not returned. 2 January rises by one row only.
    const auto days = ReadBasalDays(dir, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Date, EncodeDate(2024, 1, 1));
    EXPECT_EQ(days[0].Row, 8);
    EXPECT_TRUE(days[0].ShiftDay);
    EXPECT_FALSE(days[1].ShiftDay);
    EXPECT_TRUE(ReadBasalDays(dir, EncodeDate(2025, 1, 1), EncodeDate(2025, 2, 1)).empty());
}

// Three of the five cells drop out: "0" and "x" are no weights, and 4 January lies after the
// range. The two left stand on either side of the year end.
TEST_F(DoctorReportFiles, WeightsOfTheRangeAcrossTwoYears) {
    core::TYearTables tables(core::TYearTableLayout{dir, ".txt", 10, {}, nullptr});
    tables.SetCell(EncodeDate(2023, 12, 30), kWeightColumn, "151.5");
    tables.SetCell(EncodeDate(2023, 12, 31), kWeightColumn, "0");
    tables.SetCell(EncodeDate(2024, 1, 2), kWeightColumn, "150");
    tables.SetCell(EncodeDate(2024, 1, 3), kWeightColumn, "x");
    tables.SetCell(EncodeDate(2024, 1, 4), kWeightColumn, "149");
    tables.Save();
    const auto weights = ReadWeighings(dir, EncodeDate(2023, 12, 30), EncodeDate(2024, 1, 3),
                                       core::Locale::English());
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[0].Date, EncodeDate(2023, 12, 30));
    EXPECT_DOUBLE_EQ(weights[0].Weight, 151.5);
    EXPECT_EQ(weights[1].Date, EncodeDate(2024, 1, 2));
}

// Month names are read in the given locale and in English, whatever their case and the blanks
// around the text. All-number dates follow the locale's order, so 5/7/2024 and 07.05.2024 are both
// 7 May, and the year-first form is read as well. A day that does not exist gives no value instead
// of rolling over into the next month.
TEST(PressureDates, ReadAsTheTrackerWritesThemOrAsTyped) {
    core::Locale german;
    german.ShortMonthNames[2] = "Mrz";
    german.ShortDateFormat = "dd.MM.yyyy";
    german.DateSeparator = '.';
    struct Case {
        const char* text;
        const core::Locale* locale;
        std::optional<core::TDateTime> date;
    };
    const core::Locale& english = core::Locale::English();
    const Case cases[] = {
        {"May 7, 2024", &english, EncodeDate(2024, 5, 7)},
        {" may 17, 2024 ", &english, EncodeDate(2024, 5, 17)},
        {"Mrz 5, 2024", &german, EncodeDate(2024, 3, 5)},
        {"Mar 5, 2024", &german, EncodeDate(2024, 3, 5)}, // English names always read
        {"5/7/2024", &english, EncodeDate(2024, 5, 7)},
        {"2024-05-07", &english, EncodeDate(2024, 5, 7)},
        {"07.05.2024", &german, EncodeDate(2024, 5, 7)},
        {"Feb 30, 2024", &english, std::nullopt},
        {"Foo 3, 2024", &english, std::nullopt},
        {"", &english, std::nullopt},
        {"yesterday", &english, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPressureDate(c.text, *c.locale), c.date);
    }
}

// The log holds its rows newest first, while the reader must merge the files and return the
// readings oldest first, the two of 1 March by their time of day.
TEST_F(DoctorReportFiles, PressureReadingsOfEveryYearFileOldestFirst) {
    TPressureLog log;
    const core::TDateTime morning = core::EncodeTime(8, 0, 0);
    const core::TDateTime evening = core::EncodeTime(20, 30, 0);
    log.AddReading(EncodeDate(2024, 2, 29), morning); // before the range
    log.AddReading(EncodeDate(2024, 3, 1), morning);
    log.AddReading(EncodeDate(2024, 3, 1), evening);
    log.AddReading(EncodeDate(2024, 3, 2), morning); // systolic above the chart: still a reading
    log.AddReading(EncodeDate(2024, 3, 3), morning); // no diastolic: cannot be counted
    // Rows run newest first: 1 = 3 March .. 5 = 29 February.
    const std::vector<std::array<const char*, 3>> values = {{"120", "", "60"},
                                                            {"300", "80", "60"},
                                                            {"135", "85", "72"},
                                                            {"118", "76", ""},
                                                            {"125", "82", "70"}};
    // Adding c to kBpSystolic reaches systolic, diastolic and pulse, so the three columns must
    // stay next to each other in that order.
    for (int row = 1; row <= 5; ++row)
        for (int c = 0; c < 3; ++c)
            log.SetCell(kBpSystolic + c, row, values[static_cast<std::size_t>(row - 1)][c]);
    log.Save(PressureFileName(dir, 2024));
    // A reading dated in the range, kept in the file of another start year.
    TPressureLog older;
    older.AddReading(EncodeDate(2024, 3, 31), morning);
    older.SetCell(kBpSystolic, 1, "140");
    older.SetCell(kBpDiastolic, 1, "90");
    // The file is named for 2023 while its reading is from 2024, so the reader cannot pick files
    // by the years of the range alone.
    older.Save(PressureFileName(dir, 2023));
    testfiles::WriteBytes(folder.File("notes.txt"), "May 1, 2024,150,90,60\r\n");

    int unread = 0;
    const auto readings = ReadPressureReadings(dir, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31),
                                               core::Locale::English(), &unread);
    ASSERT_EQ(readings.size(), 4u);
    EXPECT_EQ(readings[0].Date, EncodeDate(2024, 3, 1));
    EXPECT_EQ(readings[0].Time, "8:00 AM");
    EXPECT_EQ(readings[0].Systolic, 118);
    EXPECT_FALSE(readings[0].Pulse);
    EXPECT_EQ(readings[1].Time, "8:30 PM");
    EXPECT_EQ(readings[1].Pulse, 72);
    EXPECT_EQ(readings[2].Date, EncodeDate(2024, 3, 2));
    EXPECT_EQ(readings[2].Systolic, 300);
    EXPECT_EQ(readings[3].Date, EncodeDate(2024, 3, 31));
    EXPECT_EQ(readings[3].Systolic, 140);
    // Only 3 March counts as unread. The reading of 29 February is merely outside the range, which
    // is not an error.
    EXPECT_EQ(unread, 1);
    EXPECT_TRUE(ReadPressureReadings(folder.File("missing") + "/", EncodeDate(2024, 3, 1),
                                     EncodeDate(2024, 3, 31), core::Locale::English())
                    .empty());
}

// Every reading of the log is in the table, the averages and the category counts, the ones the
// tracker's chart cannot draw included; what cannot be read is said, not dropped in silence.
TEST_F(DoctorReportFiles, EveryReadingIsCountedWhateverTheChartDraws) {
    // The first case averages 629 / 4 = 157.25, printed as 157.3, with the 240 counted in; stage 1
    // has no reading and gets no row, so stage 2 follows Elevated directly. In the second a comma
    // or a point marks the decimals, and values are rounded before averaging: 95,4 is 95 and 130.6
    // is 131, so 226 / 2 = 113.0, and 61,5 counts as 62. In the third a letter O among the digits,
    // a missing diastolic and 1,200 make three unread readings.
    const struct {
        const char* name;
        std::vector<std::array<const char*, 3>> rows; // systolic, diastolic, pulse; oldest first
        std::vector<const char*> expected;
        std::vector<const char*> absent;
    } cases[] = {
        {"a crisis above the chart",
         {{"121", "79", "70"}, {"118", "76", "64"}, {"150", "95", "80"}, {"240", "130", "110"}},
         {"<td class=\"num\">4</td><td class=\"num\">157.3</td><td class=\"num\">95.0</td>"
          "<td class=\"num\">81.0</td>",
          "High readings: 2 of 4 (50%)",
          "<tr><td>Normal</td><td class=\"num\">1</td></tr>\n"
          "<tr><td>Elevated</td><td class=\"num\">1</td></tr>\n"
          "<tr><td>High, stage 2</td><td class=\"num\">1</td></tr>\n"
          "<tr><td>Hypertensive crisis</td><td class=\"num\">1</td></tr>\n</tbody>",
          "<td class=\"num\">240</td><td class=\"num\">130</td><td class=\"num\">110</td>"
          "<td>Hypertensive crisis</td>"},
         {"could not be read"}},
        {"a diastolic below the chart and the other separator",
         {{"95,4", "8", ""}, {"130.6", "85", "61,5"}},
         {"<td class=\"num\">2</td><td class=\"num\">113.0</td><td class=\"num\">46.5</td>"
          "<td class=\"num\">62.0</td>",
          "<td class=\"num\">95</td><td class=\"num\">8</td><td class=\"num\"></td>"
          "<td>Normal</td>",
          "High readings: 1 of 2 (50%)"},
         {"could not be read", "Crisis"}},
        {"values that are no pressure",
         {{"120", "80", "60"}, {"12O", "80", ""}, {"130", "", ""}, {"1,200", "80", ""}},
         {"<td class=\"num\">1</td><td class=\"num\">120.0</td>",
          "<p>3 readings of the log could not be read"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, because the reader takes in the logs of other years too
        // and the cases must not mix.
        const testfiles::TempFolder heart("heart");
        TPressureLog log;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // The rows are listed oldest first and a new reading goes in at row 1, so its cells
            // are written there before the next one pushes it down.
            log.AddReading(EncodeDate(2024, 3, 1 + static_cast<int>(i)), core::EncodeTime(8, 0, 0));
            for (int col = 0; col < 3; ++col)
                log.SetCell(kBpSystolic + col, 1, c.rows[i][static_cast<std::size_t>(col)]);
        }
        log.Save(PressureFileName(heart.Slash(), 2024));
        TDoctorReportData data = March();
        ReadTrackerData(data, {dir, dir, heart.Slash(), dir}, core::Locale::English());
        const std::string html = DoctorReportHtml(data, core::Locale::English());
        for (const char* expected : c.expected)
            EXPECT_NE(html.find(expected), std::string::npos) << expected;
        for (const char* absent : c.absent)
            EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    }
}

TEST_F(DoctorReportFiles, HealthFilesAndMissingOnes) {
    TDoctorReportData data = March();
    const TDoctorReportFolders folders{dir, dir, dir, dir};
    // No health file exists yet. Contacts still come back as 18 entries while the report says none
    // are recorded, so that section cannot go by the size of the list alone.
    ReadTrackerData(data, folders, core::Locale::English());
    EXPECT_TRUE(data.Allergies.empty());
    EXPECT_EQ(data.BloodType, "Unkown");
    EXPECT_EQ(data.Contacts.size(), 18u);
    EXPECT_NE(DoctorReportHtml(data, core::Locale::English()).find("<h2>Contacts</h2>\n<p>None"),
              std::string::npos);

    testfiles::WriteBytes(folder.File("Alergies.txt"), "Penicillin\r\nHay fever\r\n");
    testfiles::WriteBytes(folder.File("info.ini"), "[Settings]\r\nBloodType=2\r\n");
    testfiles::WriteBytes(folder.File("contacts.txt"), "Dr Smith=555 1234, High St\r\n");
    ReadTrackerData(data, folders, core::Locale::English());
    EXPECT_EQ(data.Allergies, (std::vector<std::string>{"Penicillin", "Hay fever"}));
    const std::string html = DoctorReportHtml(data, core::Locale::English());
    EXPECT_NE(html.find("<p>Penicillin<br>\nHay fever</p>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Blood type</h2>\n<p>A+</p>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Dr Smith</td><td>555 1234, High St</td></tr>"), std::string::npos);
}

// The 5 is a target, not a fixed count: 12 / 5 = 2.4 becomes a step of 2.5, which takes six ticks
// to get past 152. For the first case 1.5 / 5 = 0.3 becomes 0.5, and the ends move out to 97 and
// 99.
TEST(SvgChart, TicksAreRoundAndCoverTheValues) {
    struct Case {
        double lo, hi;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {97.2, 98.7, {97.0, 97.5, 98.0, 98.5, 99.0}},
        {140, 152, {140, 142.5, 145, 147.5, 150, 152.5}},
        {24, 24, {23, 23.5, 24, 24.5, 25}}, // one value gets room around it
    };
    for (const Case& c : cases) {
        const std::vector<double> ticks = NiceTicks(c.lo, c.hi, 5);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9);
    }
}

TEST(SvgChart, GapsBreakTheLineAndTextIsEscaped) {
    TSvgChart chart;
    chart.Title = "A & <b>";
    chart.XMax = 10;
    // The points at x = 1 and x = 6 are 5 apart, more than 3, so the line breaks there. The other
    // neighbours are 1 apart and stay joined.
    chart.MaxGap = 3;
    chart.Points = {{0, 1}, {1, 2}, {6, 2}, {7, 3}};
    core::Locale comma;
    comma.DecimalSeparator = ',';
    const std::string svg = LineChartSvg(chart, comma);
    // The first move follows the quote of the path's attribute and has no blank before it, so this
    // count finds only the one after the gap.
    EXPECT_EQ(Count(svg, " M"), 1); // one move at the start of the path, one after the gap
    // rfind with position 0 looks at the start of the text only: the path must not be the first
    // thing in it.
    EXPECT_EQ(svg.rfind("<path d=\"M", 0), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M"), std::string::npos);
    EXPECT_EQ(Count(svg, "<circle"), 4);
    // Ticks 0.5 apart show their decimal even on a chart of whole numbers.
    EXPECT_NE(svg.find(">1,5</text>"), std::string::npos);
    EXPECT_NE(svg.find("A &amp; &lt;b&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    // Coordinates keep their point; only the labels follow the locale.
    EXPECT_EQ(svg.find("=\"56,0\""), std::string::npos);
    EXPECT_NE(svg.find("=\"56.0\""), std::string::npos);
}

} // namespace
} // namespace vemora

namespace vemora {
namespace {

// The help page explains the figures with the very sentence the day panel shows.
TEST(DoctorReport, TheHelpPageCarriesTheEstimateSentence) {
    // The page is compared as raw bytes, so the sentence must stand there exactly as in
    // kEstimateNote. A line break or an entity inside it would fail, and rewording it means
    // changing both.
    const std::string help =
        testfiles::ReadBytes(testfiles::DataFile("../../resources/Help/index.html"));
    ASSERT_FALSE(help.empty());
    EXPECT_NE(help.find(kEstimateNote), std::string::npos);
}

} // namespace
} // namespace vemora
