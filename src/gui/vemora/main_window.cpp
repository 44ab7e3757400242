#include "main_window.h"

#include "settings_dialog.h"
#include "shared/format.h"
#include "shared/message_box.h"
#include "shared/theme.h"
#include "vemora/version_info.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTimer>

namespace vemora {

namespace {
constexpr int kClientWidth = 859;
constexpr int kClientHeight = 619;
constexpr int kMinimumHeight = 557;
constexpr int kStartupDelayMs = 500;
} // namespace

TForm1::TForm1(const gui::Environment& environment, QWidget* parent)
    : QMainWindow(parent), env_(environment) {
    setObjectName(QStringLiteral("Form1"));
    resize(kClientWidth, kClientHeight);
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    BuildMenus();
    BuildTrayIcon();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartupDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
    FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    mmExit = FileMenu->addAction(QStringLiteral("E&xit"), this, &TForm1::mmExitClick);
    mmExit->setObjectName(QStringLiteral("mmExit"));
    mmHide = FileMenu->addAction(QStringLiteral("H&ide"), this, &TForm1::mmHideClick);
    mmHide->setObjectName(QStringLiteral("mmHide"));

    ToolsMenu = menuBar()->addMenu(QStringLiteral("Tools"));
    mCalendar = ToolsMenu->addAction(QStringLiteral("Calendar"), this, &TForm1::mCalendarClick);
    mCalendar->setObjectName(QStringLiteral("mCalendar"));
    TBItem2 = ToolsMenu->addAction(QStringLiteral("Baby Tracker"));
    TBItem2->setObjectName(QStringLiteral("TBItem2"));

    SettingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    SpTBXItem1 =
        SettingsMenu->addAction(QStringLiteral("User Prefrenses"), this, &TForm1::SpTBXItem1Click);
    SpTBXItem1->setObjectName(QStringLiteral("SpTBXItem1"));
    chkAutoStart = SettingsMenu->addAction(QStringLiteral("Start with windows"));
    chkAutoStart->setObjectName(QStringLiteral("chkAutoStart"));
    chkAutoStart->setCheckable(true);
    chkAutoStart->setChecked(true);
    connect(chkAutoStart, &QAction::triggered, this, &TForm1::chkAutoStartClick);

    ThemesMenu = menuBar()->addMenu(QStringLiteral("Themes"));
    ThemesMenu->setObjectName(QStringLiteral("ThemesMenu"));
    ThemeGroup = new QActionGroup(this);
    for (const QString& name : gui::ThemeNames()) {
        QAction* action = ThemesMenu->addAction(name);
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("Theme_") + name);
        ThemeGroup->addAction(action);
    }
    connect(ThemeGroup, &QActionGroup::triggered, this, &TForm1::ThemeClick);

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    SpTBXItem15 = HelpMenu->addAction(QStringLiteral("Document"), this, &TForm1::SpTBXItem15Click);
    SpTBXItem15->setObjectName(QStringLiteral("SpTBXItem15"));
    SpTBXItem7 =
        HelpMenu->addAction(QStringLiteral("Online Support"), this, &TForm1::SpTBXItem7Click);
    SpTBXItem7->setObjectName(QStringLiteral("SpTBXItem7"));
    HelpMenu->addSeparator();
    SpTBXItem14 =
        HelpMenu->addAction(QStringLiteral("Visit Homepage"), this, &TForm1::SpTBXItem14Click);
    SpTBXItem14->setObjectName(QStringLiteral("SpTBXItem14"));
    HelpMenu->addSeparator();
    SpTBXItem2 = HelpMenu->addAction(QStringLiteral("Open Application Directory"), this,
                                     &TForm1::SpTBXItem2Click);
    SpTBXItem2->setObjectName(QStringLiteral("SpTBXItem2"));
    HelpMenu->addSeparator();
    SpTBXItem13 = HelpMenu->addAction(QStringLiteral("About"), this, &TForm1::SpTBXItem13Click);
    SpTBXItem13->setObjectName(QStringLiteral("SpTBXItem13"));
}

void TForm1::BuildTrayIcon() {
    TrayMenu = new QMenu(this);
    QAction* title = TrayMenu->addAction(QStringLiteral("Calendar"));
    title->setEnabled(false);
    TrayMenu->addAction(QStringLiteral("Stop Alarm"));
    TrayMenu->addSeparator();
    QAction* open = TrayMenu->addAction(QStringLiteral("Open"), this, &TForm1::TrayOpenClick);
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    TrayMenu->addAction(QStringLiteral("Exit"), this, &TForm1::mmExitClick);

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcon(QApplication::windowIcon());
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
                    TrayOpenClick();
            });
}

void TForm1::FormCreate() {
    try {
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    } catch (const std::exception&) {
        gui::ShowInfo(this, QStringLiteral("Error creating install directories"));
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    }
    gui::LoadTheme();
    for (QAction* action : ThemeGroup->actions())
        action->setChecked(action->text() == gui::CurrentTheme());
    branding_ = ReadBranding(dir_->BrandDir + "brand.ini");
    setMinimumHeight(kMinimumHeight);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon->show();
    Timer1->start();
}

void TForm1::Timer1Timer() {
    if (exitRequested_) {
        QCoreApplication::exit(0);
        return;
    }
    Timer1->stop();
    selectedDate_ = env_.GetClock().Today();
    config_ =
        std::make_unique<TConfig>(dir_->ConfigDir, cycleValues_, env_.GetClock(), env_.Locale);
    config_->AutoStartPlace = {env_.ConfigHome, env_.ExecutablePath};
    move(WindowLeft, WindowTop);
    branding_ = ReadBranding(dir_->BrandDir + "brand.ini");
    setWindowTitle(QString::fromStdString(branding_.AppCaption));
    try {
        if (!config_->StartupSaveError().empty())
            gui::ShowError(this, QString::fromStdString(config_->StartupSaveError()));
        ready_ = true;
        chkAutoStart->setChecked(config_->AutoStart);
    } catch (...) {
        // The window is shown on the calendar view whatever went wrong above.
    }
    show();
    emit StartupFinished();
    if (!screenshotFile_.isEmpty())
        TakeScreenshot();
}

void TForm1::RequestScreenshot(const QString& fileName, const QString& view, const QDate& date) {
    screenshotFile_ = fileName;
    screenshotView_ = view;
    screenshotDate_ = date;
}

void TForm1::TakeScreenshot() {
    if (screenshotDate_.isValid())
        selectedDate_ = core::EncodeDate(screenshotDate_.year(), screenshotDate_.month(),
                                         screenshotDate_.day());
    QApplication::processEvents();
    const bool saved = gui::SaveScreenshot(this, screenshotFile_);
    QCoreApplication::exit(saved ? 0 : 1);
}

void TForm1::ExitRoutine() {
    if (exitRoutineDone_)
        return;
    exitRoutineDone_ = true;
    gui::SaveTheme();
    exitRequested_ = true;
    if (!config_)
        return; // closed before the start-up ran: there are no settings to keep yet
    if (chkAutoStart->isChecked())
        config_->EnableAutoStart();
    else
        config_->DisableAutoStart();
    WindowLeft = x();
    WindowTop = y();
    WindowWidth = width();
    WindowHeight = height();
    try {
        config_->SaveSettings();
    } catch (const std::exception& error) {
        gui::ShowError(this, QString::fromUtf8(error.what()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    ExitRoutine();
    event->accept();
    QCoreApplication::exit(0);
}

void TForm1::mmExitClick() {
    close();
}

void TForm1::mmHideClick() {
    hide();
}

void TForm1::TrayOpenClick() {
    showNormal();
    raise();
    activateWindow();
}

void TForm1::LaunchPlanner() {
    const std::string planner = dir_->BaseDir + "Calendar/pellory";
    dir_->GetShell().StartProgram(planner, {std::to_string(core::DayNumber(selectedDate_))});
}

void TForm1::mCalendarClick() {
    LaunchPlanner();
}

void TForm1::SpTBXItem1Click() {
    if (!config_)
        return;
    TForm_Settings dialog(*config_, this);
    dialog.exec();
}

void TForm1::chkAutoStartClick() {
    if (config_)
        config_->AutoStart = chkAutoStart->isChecked();
}

void TForm1::ThemeClick(QAction* action) {
    gui::ApplyTheme(action->text());
}

void TForm1::SpTBXItem15Click() {
    dir_->OpenDocument(dir_->HelpDir + "index.html");
}

void TForm1::SpTBXItem7Click() {
    dir_->OpenDocument(branding_.AppUrlHelp);
}

void TForm1::SpTBXItem14Click() {
    dir_->OpenDocument(branding_.AppUrl);
}

void TForm1::SpTBXItem2Click() {
    dir_->OpenFolder(dir_->BaseDir);
}

void TForm1::SpTBXItem13Click() {
    gui::ShowMessage(this, QMessageBox::Information, QStringLiteral("About"),
                     QString::fromStdString(branding_.AppName + "\nVersion " + FileVersionText()));
}

} // namespace vemora
