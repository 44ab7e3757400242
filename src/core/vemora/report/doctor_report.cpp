/*
 * Builds the doctor's report as one HTML string, section after section, from data the caller has
 * already loaded. The cycle, basal, weight and pressure sections share the range From..To; the
 * basal, weight and pressure ones pick their readings with it first and print a short sentence
 * when none are left. The health tables are printed whatever their dates. Typed text becomes HTML
 * through Esc, mostly by way of Cell, while headings and fixed sentences go in as they are.
 * BmiValue and SummarizePressure do the arithmetic apart from the HTML, and no state is kept
 * between calls.
 */
#include "core/vemora/report/doctor_report.h"

#include "core/shared/format.h"
#include "core/vemora/report/calendar_report.h"
#include "core/vemora/report/svg_chart.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/pressure/pressure_categories.h"

#include <algorithm>
#include <cmath>

namespace vemora {

namespace {

// The class names here are tied to the code below: "keep" is written by KeepTogether, "month" by
// CycleSection and "num" by the callers of Cell. The table-header-group rule repeats a table's
// headings on each printed page, which matters for the long pressure table. Page breaks are given
// under both the older and the newer property name.
const char* const kStyle = R"(<style>
body { font-family: Arial, Helvetica, sans-serif; font-size: 11pt; color: black; background: white;
       max-width: 180mm; margin: 0 auto; }
h1 { font-size: 16pt; margin-bottom: 2pt; }
h2 { font-size: 13pt; border-bottom: 1px solid black; margin-top: 14pt;
     page-break-after: avoid; break-after: avoid; }
h3 { font-size: 11pt; page-break-after: avoid; break-after: avoid; }
table { border-collapse: collapse; margin: 4pt 0 8pt 0; }
th, td { border: 1px solid black; padding: 2pt 6pt; text-align: left; vertical-align: top; }
th { font-weight: bold; }
thead { display: table-header-group; }
tr, svg, table.month, div.keep { page-break-inside: avoid; break-inside: avoid; }
table.month { display: inline-table; margin-right: 10pt; }
table.month caption { font-weight: bold; text-align: left; }
table.month td, table.month th { width: 20pt; text-align: center; padding: 1pt 2pt; }
td.num { text-align: right; }
svg { max-width: 100%; height: auto; display: block; margin: 4pt 0; }
p.note { font-style: italic; }
@page { margin: 15mm; }
</style>
)";

// Compares whole day numbers, so a reading at 23:50 on the last day still counts although To may
// carry an earlier time.
bool InRange(core::TDateTime date, const TDoctorReportData& data) {
    const int day = core::DayNumber(date);
    return core::IsValidDateTime(date) && day >= core::DayNumber(data.From) &&
           day <= core::DayNumber(data.To);
}

std::string Esc(const std::string& text) {
    return HtmlEscape(text);
}

std::string ShortDate(core::TDateTime date, const core::Locale& locale) {
    return core::FormatDateTime("mmm d, yyyy", date, locale);
}

// The text is escaped here, so callers pass plain text; markup or text already escaped would show
// up as typed. The class name is not escaped and has to be a literal.
std::string Cell(const std::string& text, const char* cls = nullptr) {
    return std::string(cls ? "<td class=\"" + std::string(cls) + "\">" : "<td>") + Esc(text) +
           "</td>";
}

// The names are put in unescaped, so they must be fixed texts that are valid HTML.
std::string HeaderRow(std::initializer_list<const char*> names) {
    std::string row = "<thead><tr>";
    for (const char* name : names)
        row += std::string("<th>") + name + "</th>";
    return row + "</tr></thead>\n";
}

// A heading with what follows it, so that a page never ends on a heading: a page break falls
// before the block or after it.
std::string KeepTogether(const std::string& html) {
    return "<div class=\"keep\">\n" + html + "</div>\n";
}

std::string Nothing(const char* text) {
    return std::string("<p>") + text + "</p>\n";
}

// Any other value, the empty default included, means kilograms and centimetres.
bool Imperial(const TDoctorReportData& data) {
    return data.MeasureUnits == "I";
}

// Labels under a chart's X axis, days counted from the first day of the range.
std::vector<std::pair<double, std::string>> DayLabels(const TDoctorReportData& data,
                                                      const core::Locale& locale) {
    // Both ends count, so a range of a single day gives 1.
    const int days = core::DayNumber(data.To) - core::DayNumber(data.From) + 1;
    // Dividing by eight and rounding up gives at most eight labels, however long the range. For 31
    // days the step is 38 / 8 = 4 and the labels stand at 0, 4 and so on to 28; for 90 days it is
    // 12 and the last stands at 84.
    const int step = std::max(1, (days + 7) / 8);
    std::vector<std::pair<double, std::string>> labels;
    for (int d = 0; d < days; d += step)
        labels.emplace_back(d, core::FormatDateTime("mmm d", core::IncDay(data.From, d), locale));
    return labels;
}

// The X axis shared by the temperature, weight and body mass index charts; the sections add the Y
// side and the points.
TSvgChart DayChart(const TDoctorReportData& data, const core::Locale& locale) {
    TSvgChart chart;
    chart.XMin = 0;
    // A range of one day would give an axis of no width, so it is stretched to 1.
    chart.XMax = std::max(1, core::DayNumber(data.To) - core::DayNumber(data.From));
    chart.XLabels = DayLabels(data, locale);
    return chart;
}

// Counts from the same day as DayLabels, which keeps points above their dates. The time of day is
// dropped, so two readings of one day share an X.
double DayX(core::TDateTime date, const TDoctorReportData& data) {
    return core::DayNumber(date) - core::DayNumber(data.From);
}

// A day of the calendar: its number and its class's letter.
std::string DayCell(const TCycleModel& model, core::TDateTime date) {
    // Builds its own cell instead of calling Cell, which would escape the line break and the bold
    // tag.
    std::string mark;
    switch (model.DayClass(date)) {
    case TDayClass::Ovulation:
        mark = "<br><b>O</b>";
        break;
    case TDayClass::Fertile:
        mark = "<br>F";
        break;
    case TDayClass::Neutral:
        break;
    // The remaining classes all print as period days, so a class added to TDayClass shows as P
    // until it gets a case of its own.
    default:
        mark = "<br>P";
    }
    return "<td>" + std::to_string(core::DecodeDate(date).day) + mark + "</td>";
}

std::string CycleSection(const TDoctorReportData& data, const core::Locale& locale) {
    const CycleSettings& cycle = data.Cycle;
    std::string html = "<h2>Cycle</h2>\n<table>\n";
    // The goal is checked before it is used as an index, because a goal outside the list would
    // read past kGoalNames.
    html += "<tr><th>Goal</th>" +
            Cell(IsValidGoal(cycle.Goal) ? kGoalNames[static_cast<std::size_t>(cycle.Goal)]
                                         : "None chosen") +
            "</tr>\n";
    html += "<tr><th>Last period</th>" + Cell(ShortDate(cycle.LastPeriod, locale)) + "</tr>\n";
    html +=
        "<tr><th>Cycle length</th>" + Cell(std::to_string(cycle.CycleLength) + " days") + "</tr>\n";
    html +=
        "<tr><th>Luteal phase</th>" + Cell(std::to_string(cycle.LutealPhase) + " days") + "</tr>\n";
    // Cycle days count from 1, hence the added day: a 28-day cycle with a luteal phase of 14 gives
    // day 15.
    html += "<tr><th>Estimated ovulation</th>" +
            Cell("cycle day " + std::to_string(cycle.CycleLength - cycle.LutealPhase + 1)) +
            "</tr>\n</table>\n";

    const TCycleModel model(cycle);
    html += "<h3>Calendar</h3>\n<div>";
    // Starts on the first of the month From lies in, so the days before From are walked as well
    // and blanked further down. A range from 20 March to 3 May gives three month tables.
    for (core::TDateTime month = core::StartOfMonth(data.From);
         core::DayNumber(month) <= core::DayNumber(data.To); month = core::IncMonth(month, 1)) {
        const core::YMD ymd = core::DecodeDate(month);
        html += "<table class=\"month\"><caption>" +
                Esc(core::FormatDateTime("mmmm yyyy", month, locale)) + "</caption>\n<tr>";
        for (const std::string& day : locale.ShortDayNames)
            html += "<th>" + Esc(day) + "</th>";
        html += "</tr>\n";
        // Whole weeks from Sunday; a week without a day of the range is left out.
        const int days = core::DaysInMonth(ymd.year, ymd.month);
        const core::TDateTime last = core::IncDay(month, days - 1);
        // Steps back to the Sunday on or before the first. DayOfWeek is 1 on Sunday, so a month
        // starting on a Wednesday (4) begins 3 days earlier, and one starting on a Sunday does not
        // move.
        for (core::TDateTime week = core::IncDay(month, 1 - core::DayOfWeek(month));
             core::DayNumber(week) <= core::DayNumber(last); week = core::IncDay(week, 7)) {
            std::string row;
            bool any = false;
            for (int i = 0; i < 7; ++i) {
                const core::TDateTime date = core::IncDay(week, i);
                const int day = core::DayNumber(date);
                // Days of the neighbouring months and days outside the range still take an empty
                // cell, or the later days of the week would slide under the wrong weekday.
                if (day < core::DayNumber(month) || day > core::DayNumber(last) ||
                    !InRange(date, data)) {
                    row += "<td></td>";
                    continue;
                }
                any = true;
                row += DayCell(model, date);
            }
            if (any)
                html += "<tr>" + row + "</tr>\n";
        }
        html += "</table>\n";
    }
    html += "</div>\n<p>P: period (the first five days of a cycle), F: fertile day, "
            "<b>O</b>: ovulation day, counted from the last period, the cycle length and the "
            "luteal phase.</p>\n";
    html += std::string("<p class=\"note\">") + kEstimateNote + "</p>\n";
    return html;
}

std::string BasalSection(const TDoctorReportData& data, const core::Locale& locale) {
    std::string html = "<h2>Basal body temperature</h2>\n";
    const bool celsius = data.TemperatureUnits == "C";
    // Pointers into data.Basal, which outlives this call, so no reading is copied.
    std::vector<const TBasalDay*> days;
    for (const TBasalDay& day : data.Basal)
        if (InRange(day.Date, data) && day.Row >= 1 && day.Row <= kBasalRows)
            days.push_back(&day);
    if (days.empty())
        return KeepTogether(html + Nothing("No readings in this range."));
    // Readings and cover line go through the same conversion, so they can't end up in different
    // units on one chart.
    auto degrees = [celsius](int row) {
        return celsius ? CelsiusOfRow(row) : FahrenheitOfRow(row);
    };
    // The degree sign as UTF-8 bytes. The literal is split before the letter because C and F are
    // hex digits, and the escape would otherwise swallow them.
    const std::string unit = celsius ? "\xC2\xB0"
                                       "C"
                                     : "\xC2\xB0"
                                       "F";

    TSvgChart chart = DayChart(data, locale);
    chart.Title = "Basal body temperature";
    chart.YTitle = unit;
    chart.YDecimals = celsius ? 2 : 1;
    chart.MaxGap = 3;
    chart.ReferenceY = degrees(kCoverRow);
    chart.ReferenceLabel = "Cover line";
    // Filled in the same pass as the marks, so the list below the chart names the same days in the
    // same order.
    std::vector<std::string> shifts;
    for (const TBasalDay* day : days) {
        chart.Points.push_back({DayX(day->Date, data), degrees(day->Row)});
        if (day->ShiftDay) {
            chart.Marks.push_back({DayX(day->Date, data), "shift"});
            shifts.push_back(ShortDate(day->Date, locale));
        }
    }
    // Only the heading and the chart are held together. The text and the shift table are added
    // outside the block, so they may run on to the next page.
    html = KeepTogether(html + LineChartSvg(chart, locale) + "\n");
    html += "<p>" + std::to_string(days.size()) + (days.size() == 1 ? " reading" : " readings") +
            ". The cover line lies at " +
            core::FormatFixed(degrees(kCoverRow), celsius ? 2 : 1, locale) + " " + unit + ".</p>\n";
    if (shifts.empty()) {
        html += "<p>No temperature shift in this range.</p>\n";
    } else {
        html += "<p>Temperature shift days (the temperature rose above the cover line after ten "
                "days at or below it, so ovulation has likely happened just before):</p>\n"
                "<table class=\"shifts\">" +
                HeaderRow({"Shift day"}) + "<tbody>\n";
        for (const std::string& date : shifts)
            html += "<tr>" + Cell(date) + "</tr>\n";
        html += "</tbody></table>\n";
    }
    return html;
}

std::string WeightSection(const TDoctorReportData& data, const core::Locale& locale) {
    std::string html = "<h2>Weight and body mass index</h2>\n";
    const bool imperial = Imperial(data);
    const std::string unit = imperial ? "lbs" : "kg";
    std::vector<const TWeighing*> weights;
    for (const TWeighing& w : data.Weights)
        if (InRange(w.Date, data) && w.Weight > 0)
            weights.push_back(&w);
    // Comes before the test for weighings, so the height is reported even when the range has none.
    if (data.Height > 0)
        html += "<p>Height: " + std::to_string(data.Height) + (imperial ? " inches" : " cm") +
                ".</p>\n";
    else
        html += "<p>No height is set, so there is no body mass index.</p>\n";
    if (weights.empty())
        return KeepTogether(html + Nothing("No readings in this range."));

    TSvgChart weightChart = DayChart(data, locale);
    weightChart.Title = "Weight";
    weightChart.YTitle = unit;
    weightChart.YDecimals = 0;
    TSvgChart bmiChart = DayChart(data, locale);
    bmiChart.Title = "Body mass index";
    // The same unit for pounds and inches, since BmiValue converts both to metric first.
    bmiChart.YTitle = "kg/m\xC2\xB2";
    bmiChart.YDecimals = 1;
    // Table rows are collected while the charts are filled, and placed after both charts. Points
    // and rows keep the order of data.Weights.
    std::string rows;
    for (const TWeighing* w : weights) {
        const std::optional<double> bmi = BmiValue(w->Weight, data.Height, imperial);
        weightChart.Points.push_back({DayX(w->Date, data), w->Weight});
        // Without a height there is no value: the chart gets no point, and the table cell stays
        // empty so that the columns still match the headings.
        if (bmi)
            bmiChart.Points.push_back({DayX(w->Date, data), *bmi});
        rows += "<tr>" + Cell(ShortDate(w->Date, locale)) +
                Cell(core::FloatToStr(w->Weight, locale), "num") +
                Cell(bmi ? core::FormatFixed(*bmi, 1, locale) : std::string(), "num") + "</tr>\n";
    }
    html = KeepTogether(html + LineChartSvg(weightChart, locale) + "\n");
    // Left out when no height is set, instead of drawing an empty chart.
    if (!bmiChart.Points.empty())
        html += LineChartSvg(bmiChart, locale) + "\n";
    html += "<table class=\"weights\">" +
            HeaderRow({"Date", imperial ? "Weight (lbs)" : "Weight (kg)", "BMI"}) + "<tbody>\n" +
            rows + "</tbody></table>\n";
    return html;
}

std::string PressureSection(const TDoctorReportData& data, const core::Locale& locale) {
    std::string html = "<h2>Blood pressure</h2>\n";
    std::vector<const TPressureReading*> readings;
    for (const TPressureReading& r : data.Pressure)
        if (InRange(r.Date, data))
            readings.push_back(&r);
    // Made before the first return, because both ways out add it: a log whose readings all failed
    // to parse must not look like an empty one. The count arrives as a bare number, so it is not
    // limited to the range.
    const std::string unread =
        data.PressureUnread == 0
            ? std::string()
            : "<p>" + std::to_string(data.PressureUnread) +
                  (data.PressureUnread == 1 ? " reading" : " readings") +
                  " of the log could not be read (a date, systolic or diastolic value that is no "
                  "date or number) and " +
                  (data.PressureUnread == 1 ? "is" : "are") + " not counted.</p>\n";
    if (readings.empty())
        return KeepTogether(html + Nothing("No readings in this range.")) + unread;
    // Sorts by day only, as the time is text as typed and can't be compared reliably. The sort has
    // to be stable so that readings of one day keep the order they have in the log.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const TPressureReading* a, const TPressureReading* b) {
                         return core::DayNumber(a->Date) < core::DayNumber(b->Date);
                     });
    // Works on the full list with the same range test as above, so Count equals the number of rows
    // in the table below and is at least 1 here.
    const TPressureSummary s = SummarizePressure(data.Pressure, data.From, data.To);
    // The pulse has its own count: with pressures but no pulse in the range, "none" is shown
    // instead of an average of 0.
    html = KeepTogether(
        html + "<table class=\"averages\">" +
        HeaderRow({"Readings", "Average systolic", "Average diastolic", "Average pulse"}) +
        "<tbody><tr>" + Cell(std::to_string(s.Count), "num") +
        Cell(core::FormatFixed(s.Systolic, 1, locale), "num") +
        Cell(core::FormatFixed(s.Diastolic, 1, locale), "num") +
        Cell(s.PulseCount ? core::FormatFixed(s.Pulse, 1, locale) : std::string("none"), "num") +
        "</tr></tbody></table>\n");
    html += "<p>High readings: " + std::to_string(s.High) + " of " + std::to_string(s.Count) +
            " (" + core::FormatFixed(s.HighPercent, 0, locale) +
            "%), with a systolic pressure of " + std::to_string(kHighSystolic) +
            " mmHg or more or a diastolic pressure of " + std::to_string(kHighDiastolic) +
            " mmHg or more (high, stage 1 or above, as the tracker's categories count "
            "them).</p>\n";
    html += "<table class=\"categories\">" + HeaderRow({"Category", "Readings"}) + "<tbody>\n";
    // The position in the array is the category's value, so the enumerators must run from 0
    // without gaps and end with Crisis, which sets the array's size. Categories without a reading
    // get no row.
    for (std::size_t c = 0; c < s.Categories.size(); ++c)
        if (s.Categories[c] > 0)
            html += "<tr>" + Cell(PressureCategoryName(static_cast<TPressureCategory>(c))) +
                    Cell(std::to_string(s.Categories[c]), "num") + "</tr>\n";
    html += "</tbody></table>\n";
    html += "<table class=\"pressure\">" +
            HeaderRow({"Date", "Time", "Systolic", "Diastolic", "Pulse", "Category"}) + "<tbody>\n";
    // The category is worked out again for each row by the same function the summary counts with,
    // so the rows add up to the category table.
    for (const TPressureReading* r : readings) {
        html += "<tr>" + Cell(ShortDate(r->Date, locale)) + Cell(r->Time) +
                Cell(std::to_string(r->Systolic), "num") +
                Cell(std::to_string(r->Diastolic), "num") +
                Cell(r->Pulse ? std::to_string(*r->Pulse) : std::string(), "num") +
                Cell(PressureCategoryName(PressureCategory(r->Systolic, r->Diastolic))) + "</tr>\n";
    }
    return html + "</tbody></table>\n" + unread;
}

// Shared by the four record lists. The cells callable returns a row's finished cells in the order
// of the headers; its result is not escaped here, so it should build them with Cell. The title and
// headers are literals.
template <class Row, class Cells>
std::string RecordTable(const char* title, const std::vector<Row>& rows,
                        std::initializer_list<const char*> headers, Cells cells) {
    std::string html = std::string("<h2>") + title + "</h2>\n";
    if (rows.empty())
        return KeepTogether(html + Nothing("None recorded."));
    html += "<table>" + HeaderRow(headers) + "<tbody>\n";
    for (const Row& row : rows)
        html += "<tr>" + cells(row) + "</tr>\n";
    // The whole table is asked to stay on one page, unlike the pressure table.
    return KeepTogether(html + "</tbody></table>\n");
}

// Takes neither range nor locale: the dates of these records are free text and are printed as
// typed.
std::string HealthSections(const TDoctorReportData& data) {
    std::string html = RecordTable(
        "Current prescriptions", data.Prescriptions,
        {"Date start / end", "Medication", "Notes / dosage"}, [](const TPrescription& p) {
            return Cell(p.DateStartEnd) + Cell(p.Medication) + Cell(p.Notes);
        });
    html +=
        RecordTable("Immunizations", data.Immunizations, {"Vaccine", "Date received"},
                    [](const TImmunization& i) { return Cell(i.Vaccine) + Cell(i.DateReceived); });
    html += RecordTable(
        "Appointments", data.Appointments, {"Date", "Doctor's name", "Reason for visit"},
        [](const TAppointment& a) { return Cell(a.Date) + Cell(a.Doctor) + Cell(a.Reason); });

    std::string allergies;
    // Lines of only spaces or tabs are skipped, and a break goes in front of every kept line but
    // the first. Each line is escaped by itself, since escaping the joined text would spoil the
    // breaks.
    for (const std::string& line : data.Allergies)
        if (line.find_first_not_of(" \t") != std::string::npos)
            allergies += (allergies.empty() ? "" : "<br>\n") + Esc(line);
    html += KeepTogether(
        "<h2>Allergies and medical conditions</h2>\n" +
        (allergies.empty() ? Nothing("None recorded.") : "<p>" + allergies + "</p>\n"));

    std::string blood = data.BloodType;
    // Trims trailing spaces. For an empty or all-blank text the search gives npos, which wraps to
    // 0 when 1 is added, so everything is erased.
    blood.erase(blood.find_last_not_of(' ') + 1);
    // The first entry of the blood type list stands for no choice and reads the same as an empty
    // text.
    html += KeepTogether(
        "<h2>Blood type</h2>\n<p>" +
        (blood.empty() || blood == BloodTypes()[0] ? std::string("Not known.") : Esc(blood)) +
        "</p>\n");

    std::vector<TContact> contacts;
    // A contact is kept when either field holds more than spaces, so a phone number without a name
    // still appears.
    for (const TContact& c : data.Contacts)
        if (c.Name.find_first_not_of(' ') != std::string::npos ||
            c.Value.find_first_not_of(' ') != std::string::npos)
            contacts.push_back(c);
    html += RecordTable("Contacts", contacts, {"Name", "Phone and address"},
                        [](const TContact& c) { return Cell(c.Name) + Cell(c.Value); });
    return html;
}

} // namespace

std::optional<double> BmiValue(double weight, int height, bool imperial) {
    // Written as a negated comparison so that a weight that is not a number is refused too;
    // "weight <= 0" would let it through.
    if (height <= 0 || !(weight > 0))
        return std::nullopt;
    // Inches become centimetres, then metres. For 67 inches and 150 lbs this gives 1.7018 m and
    // 68.04 kg, an index of about 23.5; for 170 cm and 65 kg it gives about 22.5.
    const double metres = (imperial ? height * 2.54 : height) / 100.0;
    const double kg = imperial ? weight * 0.45359237 : weight;
    return kg / (metres * metres);
}

TPressureSummary SummarizePressure(const std::vector<TPressureReading>& readings,
                                   core::TDateTime from, core::TDateTime to) {
    // Starts with every count and average at 0, and stays so when no reading falls in the range.
    TPressureSummary s;
    double systolic = 0;
    double diastolic = 0;
    double pulse = 0;
    for (const TPressureReading& r : readings) {
        const int day = core::DayNumber(r.Date);
        // Must stay the same test as InRange, or the summary and the table of readings would
        // disagree.
        if (!core::IsValidDateTime(r.Date) || day < core::DayNumber(from) ||
            day > core::DayNumber(to))
            continue;
        ++s.Count;
        systolic += r.Systolic;
        diastolic += r.Diastolic;
        // Counted apart from the readings, so a missing pulse does not pull the average down: 70,
        // none and 80 average 75, not 50.
        if (r.Pulse) {
            ++s.PulseCount;
            pulse += *r.Pulse;
        }
        if (IsHighPressure(r.Systolic, r.Diastolic))
            ++s.High;
        ++s.Categories[static_cast<std::size_t>(PressureCategory(r.Systolic, r.Diastolic))];
    }
    // Guards the divisions against an empty range. The percentage is left unrounded, so 3 high
    // readings of 8 give 37.5.
    if (s.Count > 0) {
        s.Systolic = systolic / s.Count;
        s.Diastolic = diastolic / s.Count;
        s.HighPercent = 100.0 * s.High / s.Count;
    }
    if (s.PulseCount > 0)
        s.Pulse = pulse / s.PulseCount;
    return s;
}

std::string DoctorReportHtml(const TDoctorReportData& data, const core::Locale& locale) {
    // The charset has to be declared because the units are written as raw UTF-8 bytes. The title
    // is typed text and is escaped both here and in the heading.
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>" +
                       Esc(data.Title) + " - report for the doctor</title>\n" + kStyle +
                       "</head><body>\n";
    html += "<h1>" + Esc(data.Title) + " - report for the doctor</h1>\n";
    html += "<p>From " + Esc(ShortDate(data.From, locale)) + " to " +
            Esc(ShortDate(data.To, locale)) + ". Created " + Esc(ShortDate(data.Created, locale)) +
            ".</p>\n";
    // The order of these calls is the order on the page; no section depends on another.
    html += CycleSection(data, locale);
    html += BasalSection(data, locale);
    html += WeightSection(data, locale);
    html += PressureSection(data, locale);
    html += HealthSections(data);
    html += "</body></html>\n";
    return html;
}

} // namespace vemora
