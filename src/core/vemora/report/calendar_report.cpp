/*
 * Turns a filled TCalendarReportData into a fixed HTML page around three pictures.
 * CalendarReportLines makes the lines, CalendarReportText joins them, and HtmlEscape guards the
 * goal text and the formatted dates on their way in. Nothing is read or written here, and the
 * pictures are named by bare file name, so the page finds them only in its own folder.
 */
#include "core/vemora/report/calendar_report.h"

#include "core/shared/format.h"

namespace vemora {

std::string HtmlEscape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the ampersand of an entity just added is not escaped again:
    // "a<b" becomes "a&lt;b". Bytes of multi-byte UTF-8 characters match no case and pass through
    // unchanged.
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::vector<std::string> CalendarReportLines(const TCalendarReportData& data,
                                             const core::Locale& locale) {
    // Only the year is taken from here; the month's name comes from the locale through
    // FormatDateTime.
    const core::YMD selected = core::DecodeDate(data.SelectedDate);
    return {
        "<html><head><title>Vemora</title></head>",
        "<body><center>",
        "<h3><u>Vemora</u></h3>",
        "<b>Goal: " + HtmlEscape(data.GoalText) + "</b>",
        "<br><br>",
        "<center><b>::: " + HtmlEscape(core::FormatDateTime("mmmm", data.SelectedDate, locale)) +
            "&nbsp;" + std::to_string(selected.year) + "&nbsp;Calendar ::: </b></center>",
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
        "<b>Last Period : </b> " +
            HtmlEscape(core::FormatDateTime("mmm dd, yyyy", data.LastPeriod, locale)) + "  <br>",
        "<b>Cycle Length : </b> " + std::to_string(data.CycleLength) + " &nbsp; days <br>",
        "<b>Luteal Phase : </b> " + std::to_string(data.LutealPhase) + " &nbsp; days <br>",
        "<b>Created : </b> " +
            HtmlEscape(core::FormatDateTime("mmm dd, yyyy", data.Today, locale)) + " <br>",
        "</td></tr></table>",
        "<center><body></html>",
    };
}

std::string CalendarReportText(const TCalendarReportData& data, const core::Locale& locale) {
    std::string text;
    // The last line gets its CR LF too.
    for (const std::string& line : CalendarReportLines(data, locale))
        text += line + "\r\n";
    return text;
}

} // namespace vemora
