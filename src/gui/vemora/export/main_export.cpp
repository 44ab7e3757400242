// File > Export: every tracker's data as CSV files in a folder the user chooses.
#include "gui/shared/data_export_runner.h"
#include "gui/shared/message_box.h"
#include "gui/vemora/export/database_export.h"
#include "gui/vemora/host/calendar_page.h"
#include "gui/vemora/host/journal_page.h"
#include "gui/vemora/host/main_window.h"

#include <QApplication>

namespace vemora {

void TForm1::mmExportClick() {
    const QString folder = gui::ChooseExportFolder(this);
    if (folder.isEmpty())
        return;
    SavePendingEdits();
    std::optional<TExportSettings> settings;
    if (config_) {
        // The settings on screen, which the settings file holds only from the next exit on.
        settings.emplace();
        settings->Cycle = CycleModel().Settings();
        settings->TemperatureUnits = config_->TemperatureUnits;
        settings->MeasureUnits = config_->MeasureUnits;
        settings->BMIHeight = config_->BMIHeight;
        settings->ToDoCategories = config_->ToDoCategories;
    }
    gui::ExportWithProgress(
        this, folder,
        ExportPartsWithDatabases(*dir_, env_.Locale, env_.GetClock().Today(), settings));
}

void TForm1::SavePendingEdits() {
    // Fields that keep what was typed when they are left (notes, the to-do editor, the meal
    // tables) are left now, as a click elsewhere would.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
    for (const TViewRow& row : ViewRows()) {
        if (core::TTracker* tracker = trackers_.Tracker(row.View); tracker && tracker->Loaded())
            gui::TryOrShowError(this, [tracker] { tracker->SaveData(); });
    }
    if (calendarPage_ != nullptr)
        gui::TryOrShowError(this, [this] { calendarPage_->Journal()->SaveNote(); });
}

} // namespace vemora
