/*
 * Pins down the calendar report as exact HTML, once as a list of lines and once as the joined
 * text, so a change to a tag or a blank shows up here. One fixed example feeds both functions, and
 * the escaping test alters a copy of it.
 */
#include "core/vemora/report/calendar_report.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TCalendarReportData Example() {
    TCalendarReportData data;
    data.GoalText = "Conceive";
    // Only the month and year of this date show, in the heading; the Created line prints Today.
    data.SelectedDate = core::EncodeDate(2008, 3, 15);
    data.LastPeriod = core::EncodeDate(2008, 3, 1);
    data.CycleLength = 28;
    data.LutealPhase = 14;
    data.Today = core::EncodeDate(2008, 3, 20);
    return data;
}

TEST(CalendarReport, LinesOfTheExample) {
    const std::vector<std::string> lines = CalendarReportLines(Example(), core::Locale::English());
    const std::vector<std::string> expected = {
        "<html><head><title>Vemora</title></head>",
        "<body><center>",
        "<h3><u>Vemora</u></h3>",
        "<b>Goal: Conceive</b>",
        "<br><br>",
        "<center><b>::: March&nbsp;2008&nbsp;Calendar ::: </b></center>",
        "<table border=0>",
        "<tr><td>",
        "<img border=3 border-color=silver src=calendar.jpg>",
        "</td>",
        "<td>",
        "<img border=0 border-color=silver src=legend.jpg>",
        "<tr><td>",
        "<br clear=all><br>",
        "<b>Pregnancy Probability Chart  </b> <br>",
        "<img border=1 src=chart.jpg>",
        "<br clear=all><br>",
        "<td>",
        "<b>Last Period : </b> Mar 01, 2008  <br>",
        "<b>Cycle Length : </b> 28 &nbsp; days <br>",
        "<b>Luteal Phase : </b> 14 &nbsp; days <br>",
        "<b>Created : </b> Mar 20, 2008 <br>",
        "</td></tr></table>",
        "<center><body></html>",
    };
    EXPECT_EQ(lines, expected);
    std::string joined;
    for (const std::string& line : expected)
        joined += line + "\r\n";
    // The text is the same lines, each closed by CR LF, the last one included.
    EXPECT_EQ(CalendarReportText(Example(), core::Locale::English()), joined);
}

TEST(CalendarReport, TextIsEscaped) {
    TCalendarReportData data = Example();
    data.GoalText = "<script>&\"'";
    core::Locale locale = core::Locale::English();
    // Month names count from 0, so index 2 is March, the month of SelectedDate. Locale texts end
    // up in the markup too and need the same escaping as the goal.
    locale.LongMonthNames[2] = "M<rz";
    const std::vector<std::string> lines = CalendarReportLines(data, locale);
    EXPECT_EQ(lines[3], "<b>Goal: &lt;script&gt;&amp;&quot;&#39;</b>");
    EXPECT_EQ(lines[5], "<center><b>::: M&lt;rz&nbsp;2008&nbsp;Calendar ::: </b></center>");
    EXPECT_EQ(lines[3 + 0].find("<script>"), std::string::npos);
}

} // namespace
} // namespace vemora
