#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <string>
#include <vector>

namespace vemora {

// What the calendar report shows besides its two pictures.
struct TCalendarReportData {
    std::string GoalText; // the goal list's displayed text, as typed (escaped here)
    core::TDateTime SelectedDate = 0;
    core::TDateTime LastPeriod = 0;
    int CycleLength = 28;
    int LutealPhase = 14;
    core::TDateTime Today = 0;
};

// The 24 lines of Build/calendar.html.
std::vector<std::string> CalendarReportLines(const TCalendarReportData& data,
                                             const core::Locale& locale);
// The lines joined, each ended by CR LF.
std::string CalendarReportText(const TCalendarReportData& data, const core::Locale& locale);

// Text shown as typed inside an HTML page: & < > " ' escaped.
std::string HtmlEscape(const std::string& text);

} // namespace vemora
