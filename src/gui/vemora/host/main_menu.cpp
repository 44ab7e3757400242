// The main window's menu bar and what its items do.
#include "core/vemora/cycle_history/period_log.h"
#include "gui/shared/desktop_shell.h"
#include "gui/shared/program_printer.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/about_dialog.h"
#include "gui/vemora/host/cycle_history_dialog.h"
#include "gui/vemora/host/footer.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/settings_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

namespace vemora {

namespace {

// The slot type is a template parameter so that a pointer to a TForm1 member can be passed
// straight to addAction, which connects it to the triggered signal. The action is returned for
// callers that need it later, as the autostart item does.
template <class Slot>
QAction* AddItem(QMenu* menu, const QString& text, const char* name, TForm1* window, Slot slot) {
    QAction* action = menu->addAction(text, window, slot);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The order of the calls is the order on screen. An ampersand marks the letter that opens the
// entry from the keyboard, such as x in "E&xit".
void TForm1::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    AddItem(file, QStringLiteral("Printer Setup"), "PrinterSetup1", this,
            &TForm1::PrinterSetup1Click);
    AddItem(file, QStringLiteral("Import\u2026"), "mmImport", this, &TForm1::mmImportClick);
    AddItem(file, QStringLiteral("Export\u2026"), "mmExport", this, &TForm1::mmExportClick);
    AddItem(file, QStringLiteral("E&xit"), "mmExit", this, &TForm1::mmExitClick);
    AddItem(file, QStringLiteral("H&ide"), "mmHide", this, &TForm1::mmHideClick);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    AddItem(tools, QStringLiteral("Calendar"), "mCalendar", this, &TForm1::LaunchPlanner);
    AddItem(tools, QStringLiteral("Doctor's Report\u2026"), "mDoctorReport", this,
            &TForm1::mDoctorReportClick);
    AddItem(tools, QStringLiteral("Cycle History\u2026"), "mCycleHistory", this,
            &TForm1::mCycleHistoryClick);
    tools->addAction(QStringLiteral("Baby Tracker"))->setObjectName(QStringLiteral("TBItem2"));

    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    AddItem(settings, QStringLiteral("User Preferences"), "SpTBXItem1", this,
            &TForm1::SpTBXItem1Click);
    // Kept in a member because chkAutoStartClick reads the tick from it.
    chkAutoStart = AddItem(settings, QStringLiteral("Start with windows"), "chkAutoStart", this,
                           &TForm1::chkAutoStartClick);
    chkAutoStart->setCheckable(true);
    // Setting the tick in code emits toggled but not triggered, so chkAutoStartClick does not run
    // here and the configuration is left alone.
    chkAutoStart->setChecked(true);

    QMenu* themes = menuBar()->addMenu(QStringLiteral("Themes"));
    themes->setObjectName(QStringLiteral("ThemesMenu"));
    // An action group is exclusive unless told otherwise, so ticking one theme unticks the one
    // before. It also gives the themes a single signal to connect.
    ThemeGroup = new QActionGroup(this);
    for (const QString& name : gui::ThemeNames()) {
        // The text has to remain the exact theme name, because ThemeClick hands it to ApplyTheme.
        QAction* action = themes->addAction(name);
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("Theme_") + name);
        ThemeGroup->addAction(action);
    }
    connect(ThemeGroup, &QActionGroup::triggered, this, &TForm1::ThemeClick);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("Document"), "SpTBXItem15", this, &TForm1::SpTBXItem15Click);
    AddItem(help, QStringLiteral("Online Support"), "SpTBXItem7", this, &TForm1::SpTBXItem7Click);
    help->addSeparator();
    AddItem(help, QStringLiteral("Visit Homepage"), "SpTBXItem14", this, &TForm1::SpTBXItem14Click);
    help->addSeparator();
    AddItem(help, QStringLiteral("Open Application Directory"), "SpTBXItem2", this,
            &TForm1::SpTBXItem2Click);
    help->addSeparator();
    AddItem(help, QStringLiteral("About"), "SpTBXItem13", this, &TForm1::SpTBXItem13Click);
}

void TForm1::PrinterSetup1Click() {
    gui::ShowPrinterSetup(this);
}

// Goes through the window's close event, the same way as closing it by its frame.
void TForm1::mmExitClick() {
    close();
}

void TForm1::mmHideClick() {
    // Without a notification area there would be no way back to a hidden window.
    if (trayShown_)
        hide();
    else
        showMinimized();
}

// The dialog works on the configuration by reference, so without one there is nothing to open.
// exec() returns only when the dialog is closed, which is why it can live on the stack.
void TForm1::SpTBXItem1Click() {
    if (!config_)
        return;
    TForm_Settings dialog(*config_, this);
    dialog.exec();
}

// Qt flips the tick before it emits triggered, so isChecked() already gives the new state. Only
// the configuration in memory is changed at this point.
void TForm1::chkAutoStartClick() {
    if (config_)
        config_->AutoStart = chkAutoStart->isChecked();
}

// One handler serves the whole group; the action that was clicked tells which theme is meant.
void TForm1::ThemeClick(QAction* action) {
    gui::ApplyTheme(action->text());
}

void TForm1::mCycleHistoryClick() {
    if (!periodLog_)
        return;
    // A last period typed into the footer and not yet left is a start the history shows.
    RecordLastPeriod();
    // The dialog shares the window's own log and footer instead of copies. Its callback runs
    // PeriodLogChanged, which saves a changed log and fills the day panel again, so the main
    // window keeps up while the dialog is still open.
    TCycleHistoryDialog dialog(
        *periodLog_, *footer_, env_.GetClock(), env_.Locale, [this] { PeriodLogChanged(); }, this);
    dialog.exec();
}

void TForm1::SpTBXItem15Click() {
    dir_->OpenDocument(dir_->ShippedFile("Help/index.html"));
}

void TForm1::SpTBXItem7Click() {
    dir_->OpenDocument(branding_.AppUrlHelp);
}

void TForm1::SpTBXItem14Click() {
    dir_->OpenDocument(branding_.AppUrl);
}

void TForm1::SpTBXItem2Click() {
    // The result of opening the folder is passed on together with its path, so a message can name
    // the folder.
    gui::SayIfNotOpened(this, dir_->OpenFolder(dir_->BaseDir), dir_->BaseDir, true);
}

void TForm1::SpTBXItem13Click() {
    TfrmAbout about(*dir_, branding_, this);
    about.exec();
}

} // namespace vemora
