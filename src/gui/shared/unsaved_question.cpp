/*
 * Settles what happens to texts that failed to save when a program closes. SettleUnsaved shows
 * them through UnsavedList and goes back and forth between the question and the folder dialog
 * until they are written, discarded or the closing is cancelled; an empty list lets the program
 * close unasked.
 */
#include "gui/shared/unsaved_question.h"

#include "gui/shared/message_box.h"

#include <QDir>
#include <QFileDialog>

namespace gui {

QString UnsavedList(const std::vector<core::TUnsavedFile>& unsaved) {
    QString list;
    // Both values go into one arg() call, so a "%2" inside a path is not taken for a placeholder.
    for (const core::TUnsavedFile& file : unsaved)
        list += QStringLiteral("\n%1\n    %2")
                    .arg(QString::fromStdString(file.Path), QString::fromStdString(file.Error));
    return list;
}

bool SettleUnsaved(QWidget* parent, const QString& program,
                   const std::vector<core::TUnsavedFile>& unsaved, const QString& startFolder) {
    if (unsaved.empty())
        return true;
    const QString list = UnsavedList(unsaved);
    // A dialog opened on a folder that is not there offers its name and cannot choose it.
    const QString start =
        !startFolder.isEmpty() && QDir(startFolder).exists() ? startFolder : QDir::homePath();
    for (;;) {
        const QMessageBox::StandardButton answer = ShowMessage(
            parent, QMessageBox::Warning, program,
            QStringLiteral("These texts could not be saved:\n%1\n\nSave them in another folder, "
                           "discard them, or cancel and keep %2 open?")
                .arg(list, program),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            {{QMessageBox::Save, QStringLiteral("Save elsewhere\u2026")}});
        if (answer == QMessageBox::Discard)
            return true;
        if (answer != QMessageBox::Save)
            return false;
        const QString folder = QFileDialog::getExistingDirectory(
            parent, QStringLiteral("Save the texts in"), start, QFileDialog::DontUseNativeDialog);
        // Leaving the folder dialog without a choice returns to the question and is not taken as
        // Discard or Cancel.
        if (folder.isEmpty())
            continue;
        // A failed attempt asks again with the same list.
        if (TryOrShowError(parent, [&] { core::SaveFilesInto(folder.toStdString(), unsaved); }))
            return true;
    }
}

} // namespace gui
