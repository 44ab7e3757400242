#pragma once

#include "gui/vemora/my_calendar.h"
#include "gui/shared/environment.h"
#include "core/vemora/branding.h"
#include "core/vemora/config.h"
#include "core/vemora/dir.h"
#include "core/vemora/tracker.h"
#include "gui/vemora/widgets.h"

#include <QMainWindow>
#include <QMap>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QSpinBox;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QChart;
class QChartView;
class QLineSeries;
class QBarCategoryAxis;
class QValueAxis;

namespace vemora {

// Vemora's main window: icon bar, date bar, the pages of every view, the day panel, the journal,
// the footer with the cycle settings, the tray icon; the two-stage start-up, the date
// dispatcher and the exit routine. The footer controls are the cycle settings the settings
// object reads and writes.
class TForm1 : public QMainWindow, public TCycleControls {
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
    const QString& NoteKey() const { return noteKey_; }
    TMyCalendar* Calendar() const { return calendar_; }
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
    // Plugs a tracker into its view: the dispatcher calls it from then on.
    void RegisterTracker(const QString& view, TTracker* tracker);
    // Docks a tracker's borderless form into the panel of its view, filling it, and plugs the
    // tracker in. False for a view without a panel.
    bool DockTracker(const QString& view, QWidget* form, TTracker* tracker);
    TTracker* Tracker(const QString& view) const { return trackers_.value(view, nullptr); }
    // The panel a tracker form is docked into; nullptr for a view without one.
    QWidget* TrackerPanel(const QString& view) const;
    // Build/calendar.html with calendar.jpg and chart.jpg; throws core::FileError.
    void WriteCalendarReport();
    // How the program ends (the application's exit by default); tests put their own in place.
    static void SetEndProgramHook(std::function<void()> hook);
    // For tests: print there instead of on the default printer.
    void SetReportPrinter(QPrinter* printer) { reportPrinter_ = printer; }

    // TCycleControls: the footer controls.
    int GoalIndex() const override;
    void SetGoalIndex(int index) override;
    core::TDateTime LastPeriod() const override;
    void SetLastPeriod(core::TDateTime date) override;
    int CycleLength() const override;
    void SetCycleLength(int days) override;
    int Luteal() const override;
    void SetLuteal(int days) override;

    QTimer* Timer1;
    // Menus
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
    QAction* TrayStopAlarm;
    // Icon bar
    QWidget* Panel2;
    std::array<QToolButton*, 13> Icons{};
    std::array<TLinkLabel*, 13> IconLabels{};
    // Date bar
    QWidget* Date_Panel;
    QWidget* DatePicker_Panel;
    QToolButton* ArrowLeft;
    QDateEdit* Date_Picker;
    QToolButton* ArrowRight;
    QLabel* ui_view;
    QWidget* nav_panel;
    QToolButton* back;
    QToolButton* forward;
    TLinkLabel* Label8;
    // Pages
    QStackedWidget* pgMain;
    QLabel* ui_calendarmonth;
    QWidget* panel1;
    TLinkLabel* OpenCalendar;
    TLinkLabel* lblToday;
    QStackedWidget* ui_pg;
    QLabel* ui_calendar_day;
    TShape* ui_advise_tile;
    QPlainTextEdit* ui_advise;
    QPlainTextEdit* ui_baby_birthday;
    QChartView* Chart1;
    QLineSeries* Series1;
    TLinkLabel* ui_print_link;
    TLinkLabel* Label9;
    QLabel* ui_calendar_day3;
    QLabel* ui_todo_day;
    QWidget* pnlToDo;
    QLabel* ui_calendar_day2;
    QToolButton* imgMaximize;
    QPlainTextEdit* ui_note;
    QWidget* pnlHealth;
    QWidget* pnlWeight;
    QWidget* pnlExercise;
    QWidget* pnlEat;
    QWidget* pnlHeart;
    QWidget* pnlBasal;
    QWidget* pnlSleep;
    QWidget* pnlKids;
    QWidget* Health_Panel;
    QWidget* ForumPage;
    QWidget* wb = nullptr; // the embedded browser, made when the forum is first shown
    // Footer
    QWidget* pnlFooter;
    QComboBox* ui_goal;
    QDateEdit* ui_LastPeriod;
    QSpinBox* ui_cycle;
    QSpinBox* ui_luteal;
    TShape* ui_tile_green;
    QLabel* ui_tile_green_caption;
    TShape* ui_tile_green2;
    QLabel* ui_tile_green2_caption;
    TShape* ui_tile_red;
    QLabel* ui_tile_red_caption;
    TShape* ui_tile_blue;
    QLabel* ui_tile_blue_caption;
    TShape* Shape2;
    QLabel* Image6;
    QLabel* Label7;
    TShape* Shape1;
    QLabel* Label6;
    QLabel* Label1;
    // Glyph sources of the calendar marks
    QPixmap ui_heart;
    QPixmap ui_heart_ovulation;
    QPixmap berry;
    QPixmap ui_arrow;

    static const std::array<const char*, 13> kIconNames;

signals:
    void StartupFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    void TrayStopAlarmClick();
    void IconClick(int slot);
    void CaptionClick();
    void ArrowLeftClick();
    void ArrowRightClick();
    void Date_PickerChange();
    void backClick();
    void forwardClick();
    void Label8Click();
    void OpenCalendarClick();
    void CalendarChange();
    void imgMaximizeClick();
    void ui_print_linkClick();
    void Label9Click();
    void ui_goalChange();
    void ui_LastPeriodChange();
    void ui_cycleChange();
    void ui_lutealChange();

private:
    void FormCreate();
    void BuildMenus();
    void BuildTrayIcon();
    void BuildIconBar(QWidget* parent);
    void BuildDateBar(QWidget* parent);
    QWidget* BuildCalendarPage();
    QWidget* BuildDayPanel();
    QWidget* BuildJournalPage();
    QWidget* BuildForumPage();
    void BuildFooter(QWidget* parent);
    void LoadPictures();
    void SetLegend();
    void LayoutIconBar();
    void LayoutDateBar();
    void FillDayPanel(core::TDateTime date);
    void RebuildChart();
    void SaveJournalNote();
    void SelectToday();
    void RepaintTrackerCharts();
    void CycleSettingsChanged();
    void SetPickerDate(core::TDateTime date);
    void TakeScreenshot();
    void CreateCalendar();
    static void EndProgram();

    gui::Environment env_;
    std::unique_ptr<TDir> dir_;
    std::unique_ptr<TConfig> config_;
    TBranding branding_;
    TMyCalendar* calendar_ = nullptr;
    QChart* chart_ = nullptr;
    QBarCategoryAxis* chartDays_ = nullptr;
    QValueAxis* chartChance_ = nullptr;
    QMap<QString, TTracker*> trackers_;
    QString activeView_;
    QString noteKey_;
    bool ready_ = false;
    bool exitRequested_ = false;
    bool exitRoutineDone_ = false;
    bool pickerCentred_ = false;
    QPrinter* reportPrinter_ = nullptr;

    QString screenshotFile_;
    QString screenshotView_;
    QDate screenshotDate_;
};

} // namespace vemora
