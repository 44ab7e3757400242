/*
 * Keeps one printer for the whole process, and a flag that says whether the user has confirmed the
 * set-up dialog. The dialog works on that same printer, so a choice holds for later callers.
 */
#include "gui/shared/program_printer.h"

#include "gui/shared/dialog_frame.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace gui {

namespace {

bool chosen = false;

} // namespace

QPrinter& ProgramPrinter() {
    // Made at the first call, since a QPrinter needs the application object to exist.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool ProgramPrinterChosen() {
    return chosen;
}

bool ShowPrinterSetup(QWidget* parent) {
    QPrintDialog dialog(&ProgramPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    SetDialogFrame(&dialog);
    // The dialog only chooses; nothing is printed when it closes.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = true;
    return true;
}

} // namespace gui
