/*
 * Configures a shared day-slot form for time tracking, with a track page, a graph page and summed
 * slots kept in "-time.txt" files, and moves it between project folders. The base form does the
 * slot work; the code here supplies its setup, saves the old folder before showing the next, and
 * switches pages.
 */
#include "gui/pellory/time_tracker.h"

#include "core/shared/file_io.h"
#include "gui/shared/message_box.h"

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

// The log shown is always the chosen project's: hours that could not be written to the project
// shown before are dropped rather than carried over into another project's log.
void TfrmTimeTrack::OpenProject(const std::string& folder, core::TDateTime now) {
    QString unsaved;
    try {
        // The save has to come first, while the model still names the folder of the project shown
        // before.
        SaveData();
    } catch (const core::FileError& error) {
        unsaved = QString::fromUtf8(error.what());
        // Only a FileError is absorbed. Its text is copied and waits, so the message comes after
        // the new project is shown.
        Model().SetFolder(folder);
    }
    OpenFolder(folder, now);
    if (!unsaved.isEmpty())
        gui::ShowError(this, unsaved + QStringLiteral("\nThe time marked there since it was last "
                                                      "saved is not kept."));
}

void TfrmTimeTrack::btnChartClick() {
    ShowPage(kChartPage);
}

void TfrmTimeTrack::btnGraphClick() {
    ShowPage(kGraphPage);
    // The chart is drawn for the selected date on every click, not only the first.
    ShowWeekdayChart(SelectedDate());
}

} // namespace pellory
