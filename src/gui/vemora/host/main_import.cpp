// File > Import…: another tracker's history into the basal chart, the journal and the period log.
#include "core/shared/file_io.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/cycle_history/period_log.h"
#include "gui/shared/message_box.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/calendar_page.h"
#include "gui/vemora/host/footer.h"
#include "gui/vemora/host/import_dialog.h"
#include "gui/vemora/host/journal_page.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"

#include <QDir>
#include <QFileDialog>

namespace vemora {

namespace {

QString Lines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << gui::Q(line);
    return list.join(QLatin1Char('\n'));
}

} // namespace

void TForm1::mmImportClick() {
    if (!ready_)
        return;
    // The test for an empty path is needed because QDir takes an empty path as the current
    // directory, which would pass the test for existence.
    QString start = gui::Q(dir_->GetShell().DocumentsLocation());
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Import"), start, QStringLiteral("CSV files (*.csv);;All files (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    // The file dialog returns an empty name when it is cancelled.
    if (!file.isEmpty())
        ImportFile(file);
}

// Reads and prepares the import, shows the preview, writes, then takes over the settings and
// refreshes the views. Up to the write, an error or a cancelled preview leaves the history without
// any imported entry.
void TForm1::ImportFile(const QString& file) {
    // The import reads what the files hold: what the views hold goes there first.
    SavePendingEdits();
    // Declared outside the try block because the preview and the write need it later. It also
    // outlives the preview, which refers to it.
    std::unique_ptr<TCycleImport> import;
    try {
        import = std::make_unique<TCycleImport>(
            ReadImportFile(file.toStdString(), env_.GetClock().Today()), ImportFoldersOf(*dir_),
            env_.Locale, footer_->LastPeriod());
        import->Prepare(false);
    } catch (const std::exception& error) {
        gui::ShowError(this, QString::fromUtf8(error.what()) +
                                 QStringLiteral("\n\nNothing was imported."));
        return;
    }
    TImportDialog preview(*import, file, footer_->LastPeriod(), footer_->CycleLength(), env_.Locale,
                          this);
    if (preview.exec() != QDialog::Accepted)
        return;
    // Taken after the preview closed, so the counts follow the user's choice about replacing.
    const TImportCounts counts = import->Counts();
    try {
        import->Write();
    } catch (const std::exception& error) {
        // The settings stay as they were: the history they would come from is not all there.
        ShowFilesAsTheyAre();
        gui::ShowError(this, QStringLiteral("The import stopped: %1\n\nEvery file holds either "
                                            "what it held before or the whole import.")
                                 .arg(QString::fromUtf8(error.what())));
        return;
    }
    bool settingsChanged = false;
    if (const auto lastPeriod = import->NewLastPeriod()) {
        footer_->SetLastPeriod(*lastPeriod);
        // Brought in line with the footer so that RecordLastPeriod sees no change. If the import
        // moves the last period from 1 March to 29 March, it compares 29 March with 29 March and
        // returns, instead of recording the imported start again as the user's own change.
        recordedLastPeriod_ = *lastPeriod;
        lastPeriodStored_ = true;
        settingsChanged = true;
    }
    // 0 means the user did not take the average.
    if (const int days = preview.UseCycleLength(); days > 0) {
        footer_->SetCycleLength(days);
        settingsChanged = true;
    }
    // The settings file keeps them at once: the history they come from is written already.
    if (settingsChanged && config_)
        SaveSettingsWithPlace();
    ShowFilesAsTheyAre();
    gui::ShowInfo(this,
                  QStringLiteral("Imported from %1:\n\n%2")
                      .arg(QDir::toNativeSeparators(file), Lines(ImportCountLines(counts, true))));
}

// Reads the period log and the shown note again after an import, whether it finished or stopped,
// and then refreshes the views that draw on them. A part that cannot be read is reported and the
// rest still follows.
void TForm1::ShowFilesAsTheyAre() {
    if (periodLog_) {
        try {
            periodLog_->Load();
        } catch (const core::FileError&) {
            SayIfPeriodLogUnread();
        }
    }
    // ShowDay reads the file again even for the day already shown. It first saves an edited memo,
    // which is why ImportFile saves pending edits before it starts: an edit still open here would
    // be written over the imported note.
    gui::TryOrShowError(this, [this] { calendarPage_->Journal()->ShowDay(SelectedDate()); });
    DateDispatch(SelectedDate());
    PeriodLogChanged();
}

} // namespace vemora
