#pragma once

#include "core/shared/alarm_clock.h"
#include "core/shared/alarm_lists.h"
#include "core/shared/tracker.h"
#include "core/vemora/branding.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle.h"
#include "core/vemora/dir.h"
#include "core/vemora/views.h"
#include "gui/shared/environment.h"
#include "gui/vemora/host/tracker_set.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QActionGroup;
class QPrinter;
class QStackedWidget;
class QTimer;

namespace gui {
class TAlarmNotice;
}

namespace vemora {

class TCalendarPage;
class TDateBar;
class TFooter;
class TForumPage;
class TIconBar;
class TMyCalendar;
class TPeriodLog;
class TTemperatureReminderNotice;
class TTrayIcon;

// Vemora's main window: a host of parts (icon bar, date bar, calendar page with the day panel
// and the journal, the tracker pages, forum, footer, tray icon). It runs the two-stage start-up,
// dispatches every date change to the tracker of the active view and runs the exit routine.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const gui::Environment& environment, QWidget* parent = nullptr);
    ~TForm1() override;

    TDir* Dir() const { return dir_.get(); }
    TConfig* Config() const { return config_.get(); }
    const TBranding& Branding() const { return branding_; }
    const gui::Environment& Environment() const { return env_; }
    bool Ready() const { return ready_; }
    bool ExitRequested() const { return exitRequested_; }
    const QString& ActiveView() const { return activeView_; }
    const QString& NoteKey() const;
    TMyCalendar* Calendar() const;
    core::TDateTime SelectedDate() const;
    TCycleModel CycleModel() const;

    // After the start-up: show `view` at `date`, draw the window into `fileName` and quit
    // without the exit routine.
    void RequestScreenshot(const QString& fileName, const QString& view, const QDate& date);

    // Saves theme, log-on start, geometry and settings; runs when the window closes.
    void ExitRoutine();
    void LaunchPlanner();
    // Sets the date picker and nothing else; trackers use it when they pick a day themselves.
    void SetSelectedDate(core::TDateTime date);
    // The single way a new date reaches the views.
    void DateDispatch(core::TDateTime date);
    void ShowView(const QString& view);
    void ShowView(TView view);
    // Plugs a tracker into its view: the dispatcher calls it from then on.
    void RegisterTracker(const QString& view, core::TTracker* tracker);
    // Docks a tracker's borderless form into the panel of its view, filling it, and plugs the
    // tracker in. False for a view without a panel.
    bool DockTracker(const QString& view, QWidget* form, core::TTracker* tracker);
    // The tracker of `view` once it was built; nullptr before and for a view without one.
    core::TTracker* Tracker(const QString& view) const;
    // Builds the tracker of `view` the first time it is needed (its view shown, one of its
    // alarms rung), docks it and starts it at the selected date.
    core::TTracker* EnsureTracker(TView view);
    // The panel a tracker form is docked into; nullptr for a view without one.
    QWidget* TrackerPanel(const QString& view) const;
    // Build/calendar.html with calendar.jpg and chart.jpg; throws core::FileError.
    void WriteCalendarReport();
    // calendar.svg and chart.svg beside the pictures, the same two controls drawn as vectors for
    // the PDF of the report; throws core::FileError.
    void WriteCalendarDrawings();
    // Every period start recorded; nullptr before the start-up read it.
    TPeriodLog* PeriodLog() const { return periodLog_.get(); }
    // Saves the period log after a change and shows what follows from it (the day panel's
    // predictions). A log that cannot be written says so and keeps the change for the next try.
    void PeriodLogChanged();
    // A period mark set or taken off a day of the basal chart; `isMarked` tells the marks as
    // they stand now.
    void PeriodMarkChanged(core::TDateTime day,
                           const std::function<bool(core::TDateTime)>& isMarked);
    // For tests: print there instead of on the default printer.
    void SetReportPrinter(QPrinter* printer) { reportPrinter_ = printer; }

signals:
    void StartupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void Timer1Timer();               // the second stage of the start-up
    void mmExitClick();               // File > Exit, tray > Exit
    void PrinterSetup1Click();        // File > Printer Setup
    void mmExportClick();             // File > Export…
    void mmHideClick();               // File > Hide
    void SpTBXItem1Click();           // Settings > User Preferences
    void chkAutoStartClick();         // Settings > Start with windows
    void ThemeClick(QAction* action); // Themes > a theme
    void SpTBXItem15Click();          // Help > Document
    void SpTBXItem7Click();           // Help > Online Support
    void SpTBXItem14Click();          // Help > Visit Homepage
    void SpTBXItem2Click();           // Help > Open Application Directory
    void SpTBXItem13Click();          // Help > About
    void TrayOpenClick();             // tray > Open, a click on the tray icon
    void TrayStopAlarmClick();        // tray > Stop Alarm, and the alarm notice's Stop
    void AlarmNoticeSnoozeClick();    // the alarm notice's Snooze
    void CaptionClick();              // the icon bar's caption, the calendar's Today: back to today
    void Label8Click();               // "Open in browser" of the date bar and the forum
    void CalendarChange();            // a day chosen in the month calendar
    void ui_print_linkClick();        // the day panel's print link
    void ui_save_pdf_linkClick();     // the day panel's PDF link
    void Label9Click();               // the day panel's HTML report link
    void mDoctorReportClick();        // Tools > Doctor's Report…
    void mCycleHistoryClick();        // Tools > Cycle History…
    void ui_goalChange();             // the footer's goal
    void ui_LastPeriodChange();       // the footer's last period
    void CycleLengthChange();         // the footer's cycle or luteal length
    void mmImportClick();             // File > Import…
    // The desktop session ends: what the views hold and the settings are written.
    void SessionCommitData();

private:
    void FormCreate();
    void BuildMenus();
    QStackedWidget* BuildPages();
    void ConnectParts();
    // The alarm lists of every tracker, read at start and rung from then on, built or not.
    void LoadAlarmLists();
    void AlarmRang(TView view, int index, core::TDateTime now);
    void PlaceWindow();
    void FillDayPanel(core::TDateTime date);
    void RebuildChart();
    void SelectToday();
    void CycleSettingsChanged();
    // The save point of the shown view: the open editor of its tracker's page is committed to
    // the day it was opened on, then the tracker saves.
    void SaveShownTracker();
    // The save point of a window hidden or destroyed while shown: the shown view and the journal.
    void SaveWhenHidden();
    // Writes what the views hold and have not written yet (before an export reads the files).
    void SavePendingEdits();
    // The window's edges into the settings, then the settings into their file.
    void SaveSettingsWithPlace();
    // Writes the journal's edit before the window closes; when it cannot be written, the user
    // saves it elsewhere, drops it, or keeps the window open (false).
    bool SettleJournal();
    void TakeScreenshot();
    void LoadPeriodLog();
    void SayIfPeriodLogUnread();
    // Reads `file`, shows what it would import, and imports it when the user says so.
    void ImportFile(const QString& file);
    // After files changed under the views (an import): the period log, the journal and the
    // shown view read again.
    void ShowFilesAsTheyAre();
    // The footer's last period, once settled (left, or picked in its calendar), goes into the
    // period log.
    void RecordLastPeriod();
    void CreateCalendar();
    void EndProgram();

    gui::Environment env_;
    std::unique_ptr<TDir> dir_;
    std::unique_ptr<TConfig> config_;
    TBranding branding_;
    QTimer* Timer1 = nullptr;
    QAction* chkAutoStart = nullptr;
    QActionGroup* ThemeGroup = nullptr;
    TIconBar* iconBar_ = nullptr;
    TDateBar* dateBar_ = nullptr;
    QStackedWidget* pgMain = nullptr;
    TCalendarPage* calendarPage_ = nullptr;
    TForumPage* forum_ = nullptr;
    TFooter* footer_ = nullptr;
    TTrayIcon* tray_ = nullptr;
    TTrackerSet trackers_;
    std::unique_ptr<core::TSoundChannel> ownSound_;
    core::TSoundChannel* sound_ = nullptr;
    std::unique_ptr<core::TAlarmClock> alarms_;
    std::map<TView, std::unique_ptr<core::TAlarmLists>> alarmLists_;
    QString activeView_;
    bool ready_ = false;
    bool exitRequested_ = false;
    bool exitRoutineDone_ = false;
    bool trayShown_ = false;
    gui::TAlarmNotice* alarmNotice_ = nullptr;
    TTemperatureReminderNotice* temperatureReminder_ = nullptr;
    TView ringingView_ = TView::Calendar; // whose alarm rang last
    QPrinter* reportPrinter_ = nullptr;
    std::unique_ptr<TPeriodLog> periodLog_;
    core::TDateTime recordedLastPeriod_ = 0; // the last period the log last heard of
    bool lastPeriodStored_ = false;          // that one was the user's, not a first default

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace vemora
