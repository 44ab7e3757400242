#include "gui/pellory/time_tracker.h"

namespace pellory {

namespace {

using enum gui::TSlotPageKind;

const QString kChartPage = QStringLiteral("Chart");
const QString kGraphPage = QStringLiteral("Graph");
const QColor kDateFill(204, 228, 255);

gui::TDaySlotSetup TimeSetup() {
    return {QStringLiteral("TfrmTimeTrack"),
            QString(),
            QStringLiteral("Arial"),
            {},
            {{Track, kChartPage}, {Graph, kGraphPage}},
            "-time.txt",
            core::TSlotFigures::Sums,
            QStringLiteral("Time Spent"),
            QStringLiteral("Time_Label"),
            QStringLiteral("Total Time "),
            QString(),
            QString(),
            0,
            false,
            QStringLiteral("Time Per Weekday"),
            QString()};
}

} // namespace

TfrmTimeTrack::TfrmTimeTrack(const gui::Environment& env,
                             std::function<void(core::TDateTime)> setPickerDate, QWidget* parent)
    : gui::TDaySlotForm(TimeSetup(),
                        {env.Locale, env.GetClock(), std::string(), std::move(setPickerDate),
                         [](core::TDateTime) { return kDateFill; }},
                        parent) {}

void TfrmTimeTrack::OpenProject(const std::string& folder, core::TDateTime now) {
    OpenFolder(folder, now);
}

void TfrmTimeTrack::btnChartClick() {
    ShowPage(kChartPage);
}

void TfrmTimeTrack::btnGraphClick() {
    ShowPage(kGraphPage);
    ShowWeekdayChart(SelectedDate());
}

} // namespace pellory
