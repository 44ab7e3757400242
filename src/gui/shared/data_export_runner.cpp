/*
 * Runs an export either behind a progress dialog or from a script, with core::ExportParts doing
 * the writing both times. The dialog way first collects the result or the failure, then closes the
 * dialog and reports one outcome, tested in this order: failure, cancel, parts left out, success.
 * The folder chooser is a separate step whose answer the caller passes on.
 */
#include "gui/shared/data_export_runner.h"

#include "gui/shared/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace gui {

namespace {

QSettings ExportSettings() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("Export"));
}

const QString kLastFolderKey = QStringLiteral("LastFolder");

} // namespace

QString ChooseExportFolder(QWidget* parent) {
    QSettings settings = ExportSettings();
    QString start = settings.value(kLastFolderKey).toString();
    if (start.isEmpty() || !QDir(start).exists())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A dialog opened on a folder that is not there offers its name and cannot choose it.
    if (!QDir(start).exists())
        start = QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Export to folder"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty string, so the folder remembered from last time stays.
    if (!folder.isEmpty())
        settings.setValue(kLastFolderKey, folder);
    return folder;
}

bool ExportWithProgress(QWidget* parent, const QString& folder,
                        const std::vector<core::TExportPart>& parts) {
    QProgressDialog progress(QStringLiteral("Exporting…"), QStringLiteral("Cancel"), 0,
                             static_cast<int>(parts.size()), parent);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowTitle(QStringLiteral("Export"));
    progress.setWindowModality(Qt::WindowModal);
    // An export expected to take less than 300 ms passes without the dialog flashing up.
    progress.setMinimumDuration(300);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core::TExportResult result;
    QString failure;
    try {
        result = core::ExportParts(
            folder.toStdString(), parts, [&](int done, int, const std::string& name) {
                progress.setValue(done);
                progress.setLabelText(
                    QStringLiteral("Exporting %1…").arg(QString::fromStdString(name)));
                // The export runs in the window's own thread, so pending events must be handled
                // between parts: without this the dialog would not repaint and a click on Cancel
                // would never arrive. Returning false asks ExportParts to stop.
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
    } catch (const core::ExportStopped& error) {
        failure = QString::fromStdString(error.what());
        // When ExportParts throws, result is never assigned, so the files already written have to
        // come from the exception.
        result.Files = error.Written;
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    // The wait cursor and the progress dialog go before a message box opens, so that neither
    // covers it.
    QApplication::restoreOverrideCursor();
    progress.reset();
    const qsizetype count = static_cast<qsizetype>(result.Files.size());
    const QString target = QDir::toNativeSeparators(folder);
    const QString written = count == 1
                                ? QStringLiteral("1 file written to %1.").arg(target)
                                : QStringLiteral("%1 files written to %2.").arg(count).arg(target);
    if (!failure.isEmpty()) {
        // Both texts go in with one arg call, which does not search inserted text for place
        // markers: a %2 inside the failure text or a folder name stays as it is.
        ShowError(parent, QStringLiteral("The export stopped: %1\n\n%2").arg(failure, written));
        return false;
    }
    if (result.Stopped) {
        ShowInfo(parent, QStringLiteral("The export was cancelled. %1").arg(written));
        return false;
    }
    if (!result.Unread.empty()) {
        QStringList unread;
        for (const std::string& message : result.Unread)
            unread << QString::fromStdString(message);
        ShowMessage(parent, QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QStringLiteral("Export finished. %1\n\nLeft out, as it could not be read:\n%2")
                        .arg(written, unread.join(QLatin1Char('\n'))));
        return false;
    }
    ShowInfo(parent, QStringLiteral("Export finished. %1").arg(written));
    return true;
}

int RunExportCommand(const QString& program, const QString& folder,
                     const std::vector<core::TExportPart>& parts) {
    try {
        const core::TExportResult result = core::ExportParts(folder.toStdString(), parts);
        // The printed paths are absolute, so a script can use them from another working directory.
        const std::string target = QDir(folder).absolutePath().toStdString();
        for (const std::string& file : result.Files)
            std::printf("%s/%s\n", target.c_str(), file.c_str());
        for (const std::string& message : result.Unread)
            std::fprintf(stderr, "%s: left out: %s\n", qPrintable(program), message.c_str());
        // Files that were written are listed even when some part was left out; the exit code is
        // then 1.
        return result.Unread.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), error.what());
        return 1;
    }
}

} // namespace gui
