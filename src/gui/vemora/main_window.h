#pragma once

#include "shared/environment.h"
#include "vemora/branding.h"
#include "vemora/config.h"
#include "vemora/dir.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace vemora {

// Vemora's main window: the menus, the two-stage start-up and the exit routine.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const gui::Environment& environment, QWidget* parent = nullptr);
    ~TForm1() override;

    TDir* Dir() const { return dir_.get(); }
    TConfig* Config() const { return config_.get(); }
    const TBranding& Branding() const { return branding_; }
    bool Ready() const { return ready_; }
    bool ExitRequested() const { return exitRequested_; }
    core::TDateTime SelectedDate() const { return selectedDate_; }

    // After the start-up: show `view` at `date`, draw the window into `fileName` and quit
    // without the exit routine.
    void RequestScreenshot(const QString& fileName, const QString& view, const QDate& date);

    // Saves theme, log-on start, geometry and settings; runs when the window closes.
    void ExitRoutine();
    void LaunchPlanner();

    QTimer* Timer1;
    QMenu* FileMenu;
    QAction* mmExit;
    QAction* mmHide;
    QMenu* ToolsMenu;
    QAction* mCalendar;
    QAction* TBItem2;
    QMenu* SettingsMenu;
    QAction* SpTBXItem1;
    QAction* chkAutoStart;
    QMenu* ThemesMenu;
    QActionGroup* ThemeGroup;
    QMenu* HelpMenu;
    QAction* SpTBXItem15;
    QAction* SpTBXItem7;
    QAction* SpTBXItem14;
    QAction* SpTBXItem2;
    QAction* SpTBXItem13;
    QSystemTrayIcon* TrayIcon;
    QMenu* TrayMenu;

signals:
    void StartupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Timer1Timer();
    void mmExitClick();
    void mmHideClick();
    void mCalendarClick();
    void SpTBXItem1Click();
    void chkAutoStartClick();
    void ThemeClick(QAction* action);
    void SpTBXItem15Click();
    void SpTBXItem7Click();
    void SpTBXItem14Click();
    void SpTBXItem2Click();
    void SpTBXItem13Click();
    void TrayOpenClick();

private:
    void FormCreate();
    void BuildMenus();
    void BuildTrayIcon();
    void TakeScreenshot();

    gui::Environment env_;
    std::unique_ptr<TDir> dir_;
    std::unique_ptr<TConfig> config_;
    TCycleValues cycleValues_;
    TBranding branding_;
    bool ready_ = false;
    bool exitRequested_ = false;
    bool exitRoutineDone_ = false;
    core::TDateTime selectedDate_ = 0;

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace vemora
