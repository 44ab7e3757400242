/*
 * Builds the main window and takes it from start-up to exit. The constructor creates and wires the
 * parts, then starts a short timer; its timeout makes the calendar, the settings and the alarm
 * lists, sets ready_ and shows the window. New dates from the date bar, the calendar and a switch
 * of view come together in DateDispatch, which looks up the row of activeView_ to decide what has
 * to follow. What the shown view holds is saved before the date or the view moves on. Closing
 * settles the journal first, then runs the exit routine once, then ends the program.
 */
#include "gui/vemora/host/main_window.h"

#include "core/shared/alarm_rules.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/cycle_history/period_log.h"
#include "core/vemora/navigation.h"
#include "core/vemora/report/calendar_report.h"
#include "gui/shared/alarm_notice.h"
#include "gui/shared/alarm_timer.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/qt_sound_channel.h"
#include "gui/shared/screen_placement.h"
#include "gui/shared/theme.h"
#include "gui/shared/unsaved_question.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/calendar_page.h"
#include "gui/vemora/host/date_bar.h"
#include "gui/vemora/host/day_panel.h"
#include "gui/vemora/host/footer.h"
#include "gui/vemora/host/forum_page.h"
#include "gui/vemora/host/icon_bar.h"
#include "gui/vemora/host/journal_page.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/host/temperature_reminder_notice.h"
#include "gui/vemora/host/tray_icon.h"
#include "gui/vemora/report/web_engine.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora {

namespace {

constexpr int kClientWidth = 859;
constexpr int kClientHeight = 619;
constexpr int kMinimumHeight = 557;
constexpr int kStartupDelayMs = 500;

using gui::Q;

const TViewRow* RowOf(const QString& view) {
    return FindView(view.toStdString());
}

} // namespace

TForm1::TForm1(const gui::Environment& environment, QWidget* parent)
    : QMainWindow(parent), env_(environment) {
    setObjectName(QStringLiteral("Form1"));
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kClientWidth, kMinimumHeight);
    setWindowIcon(QIcon(Picture(QStringLiteral("vemora.png"))));
    try {
        // Everything below takes its folders from dir_, so it has to exist before the pages, the
        // branding and the settings. A first failure is reported and the folders are tried once
        // more; an exception from that second try leaves the constructor.
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    } catch (const std::exception&) {
        gui::ShowInfo(this, QStringLiteral("Error creating install directories"));
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    }
    if (!env_.InstallFolder.empty())
        dir_->SetInstallFolder(env_.InstallFolder);
    // What saves cut short by a crash of an earlier run left behind.
    for (const std::string& folder : dir_->DataFolders())
        core::RemoveSaveLeftovers(folder, env_.Started);
    BuildMenus();
    UseWebEngineForReports();
    tray_ = new TTrayIcon(windowIcon(), this);
    if (env_.Sound == nullptr)
        ownSound_ = std::make_unique<gui::TQtSoundChannel>();
    // sound_ only points: either at the channel the environment brought, which stays the
    // environment's, or at the one ownSound_ keeps alive.
    sound_ = env_.Sound != nullptr ? env_.Sound : ownSound_.get();
    // Created ahead of the alarm timer and the temperature reminder, which both take a reference
    // to it.
    alarms_ = std::make_unique<core::TAlarmClock>(env_.GetClock());
    new gui::TAlarmTimer(*alarms_, this);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    // The pages lie on the theme's page colour: white by default, dark in the dark theme.
    central->setBackgroundRole(QPalette::Base);
    // Without this Qt would not fill a plain child widget with its background role, and the colour
    // set above would not show.
    central->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    iconBar_ = new TIconBar(central);
    dateBar_ = new TDateBar(central);
    footer_ = new TFooter(env_.GetClock(), Picture(QStringLiteral("heart.png")), central);
    column->addWidget(iconBar_);
    column->addWidget(dateBar_);
    alarmNotice_ = new gui::TAlarmNotice(central);
    column->addWidget(alarmNotice_);
    temperatureReminder_ = new TTemperatureReminderNotice(*this, *alarms_, *tray_, central);
    column->addWidget(temperatureReminder_);
    // The stretch factor of 1 gives the pages the spare height; the bars, notices and footer
    // around them have none.
    column->addWidget(BuildPages(), 1);
    column->addWidget(footer_);
    setCentralWidget(central);
    // Has to follow BuildPages, which sets calendarPage_ and forum_, and the creation of the
    // footer, the tray icon and the alarm notice: the connections use all of these pointers.
    ConnectParts();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartupDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // Comes last because it starts Timer1, which has to be set up by then.
    FormCreate();
}

TForm1::~TForm1() {
    // Destroyed while shown (the end of a screenshot run): kept as when the window is hidden.
    SaveWhenHidden();
}

QStackedWidget* TForm1::BuildPages() {
    pgMain = new QStackedWidget(this);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    // Pages are added in number order, so a page's index in the stack equals its Layout.PgMain.
    // ShowView relies on this when it passes that number to setCurrentIndex.
    for (int page = 0; page < kMainPageCount; ++page) {
        QWidget* widget = nullptr;
        if (page == kCalendarPage)
            widget = calendarPage_ = new TCalendarPage(env_.Locale, dir_->NotesDir);
        else if (page == kForumPage)
            widget = forum_ = new TForumPage();
        else {
            // A full page a tracker docks into, named as its panel; else an empty page.
            widget = new QWidget();
            widget->setObjectName(QStringLiteral("pgMainEmpty"));
            for (const TViewRow& row : ViewRows()) {
                if (row.Layout.PgMain == page)
                    widget->setObjectName(Q(row.Panel));
            }
        }
        pgMain->addWidget(widget);
    }
    // Views marked kOwnMainPage get a page of their own behind the numbered ones. They have no
    // fixed index, so ShowView finds them by object name, which has to stay the panel name of the
    // row.
    for (const TViewRow& row : ViewRows()) {
        if (row.Layout.PgMain == kOwnMainPage)
            pgMain->addWidget(gui::Named(new QWidget(), gui::Q(row.Panel)));
    }
    return pgMain;
}

void TForm1::ConnectParts() {
    // ShowView has two overloads, one by name and one by TView, so the slot has to be picked
    // explicitly.
    connect(iconBar_, &TIconBar::ViewClicked, this, qOverload<TView>(&TForm1::ShowView));
    connect(iconBar_, &TIconBar::PlannerClicked, this, &TForm1::LaunchPlanner);
    connect(iconBar_, &TIconBar::CaptionClicked, this, &TForm1::CaptionClick);
    connect(dateBar_, &TDateBar::DateChanged, this, &TForm1::DateDispatch);
    connect(dateBar_, &TDateBar::BackClicked, forum_, &TForumPage::Back);
    connect(dateBar_, &TDateBar::ForwardClicked, forum_, &TForumPage::Forward);
    connect(dateBar_, &TDateBar::OpenInBrowserClicked, this, &TForm1::Label8Click);
    connect(forum_, &TForumPage::OpenInBrowserClicked, this, &TForm1::Label8Click);
    connect(calendarPage_, &TCalendarPage::OpenClicked, this, &TForm1::LaunchPlanner);
    connect(calendarPage_, &TCalendarPage::TodayClicked, this, &TForm1::CaptionClick);
    connect(calendarPage_->DayPanel(), &TDayPanel::HtmlClicked, this, &TForm1::Label9Click);
    connect(calendarPage_->DayPanel(), &TDayPanel::PrintClicked, this, &TForm1::ui_print_linkClick);
    connect(calendarPage_->DayPanel(), &TDayPanel::SavePdfClicked, this,
            &TForm1::ui_save_pdf_linkClick);
    connect(calendarPage_->Journal(), &TJournalPage::MaximizeClicked, this, &TForm1::showMaximized);
    connect(footer_, &TFooter::GoalChanged, this, &TForm1::ui_goalChange);
    connect(footer_, &TFooter::LastPeriodChanged, this, &TForm1::ui_LastPeriodChange);
    connect(footer_, &TFooter::LastPeriodSettled, this, &TForm1::RecordLastPeriod);
    connect(footer_, &TFooter::CycleLengthChanged, this, &TForm1::CycleLengthChange);
    // A new luteal length has the same effects as a new cycle length, so both signals share one
    // slot.
    connect(footer_, &TFooter::LutealChanged, this, &TForm1::CycleLengthChange);
    connect(tray_, &TTrayIcon::OpenClicked, this, &TForm1::TrayOpenClick);
    connect(tray_, &TTrayIcon::StopAlarmClicked, this, &TForm1::TrayStopAlarmClick);
    connect(tray_, &TTrayIcon::ExitClicked, this, &TForm1::mmExitClick);
    connect(alarmNotice_, &gui::TAlarmNotice::StopClicked, this, &TForm1::TrayStopAlarmClick);
    connect(alarmNotice_, &gui::TAlarmNotice::SnoozeClicked, this, &TForm1::AlarmNoticeSnoozeClick);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::SessionCommitData);
#endif
}

void TForm1::FormCreate() {
    gui::LoadTheme();
    // Ticks the theme whose menu text equals the name of the current theme, so the theme has to be
    // loaded before this loop.
    for (QAction* action : ThemeGroup->actions())
        action->setChecked(action->text() == gui::CurrentTheme());
    branding_ = ReadBranding(dir_->ShippedFile("Brand/brand.ini"));
    trayShown_ = tray_->Show();
    Timer1->start();
}

void TForm1::CreateCalendar() {
    TMyCalendar* calendar = calendarPage_->CreateCalendar();
    // The calendar gets functions, not values: it asks the footer for the cycle each time it
    // builds its model. After a change in the footer a repaint is enough, with nothing to copy
    // over.
    calendar->SetCycleSource([this] {
        return CycleSettings{footer_->LastPeriod(), footer_->CycleLength(), footer_->Luteal(),
                             footer_->GoalIndex()};
    });
    calendar->SetActiveViewSource([this] { return activeView_; });
    calendar->SetHeartPictures(Picture(QStringLiteral("heart.png")),
                               Picture(QStringLiteral("heart_ovulation.png")));
    const core::YMD picker = core::DecodeDate(dateBar_->Date());
    // Starts on the first day of the picker's month: 17 March gives 1 March. This window connects
    // to the calendar's Change signal later, in Timer1Timer, so it does not react to this step.
    calendar->SetCalendarDate(core::EncodeDate(picker.year, picker.month, 1));
    calendar->hide();
}

void TForm1::Timer1Timer() {
    // The window was closed before this stage ran. ExitRoutine found no settings to keep and only
    // left this flag, so the program ends here instead of starting up.
    if (exitRequested_) {
        EndProgram();
        return;
    }
    Timer1->stop();
    CreateCalendar();
    config_ = std::make_unique<TConfig>(dir_->ConfigDir, *footer_, env_.GetClock(), env_.Locale);
    config_->AutoStartPlace = {env_.ConfigHome, env_.ExecutablePath, {}};
    // A start at log-on has to use the same home as this run, so the option is passed on in its
    // arguments.
    if (!env_.HomeOption.empty())
        config_->AutoStartPlace.Arguments = {"--home", env_.HomeOption};
    LoadPeriodLog();
    PlaceWindow();
    branding_ = ReadBranding(dir_->ShippedFile("Brand/brand.ini"));
    setWindowTitle(QString::fromStdString(branding_.AppCaption));
    // Events waiting here are handled while ready_ is still false, so a date or calendar change
    // among them stops at the guards in DateDispatch and CalendarChange.
    QApplication::processEvents();
    if (!config_->StartupSaveError().empty())
        gui::ShowError(this, QString::fromStdString(config_->StartupSaveError()));
    // Whatever goes wrong here, the window is shown on the calendar view at today.
    gui::TryOrShowError(this, [this] {
        calendarPage_->SetDayTitles(QString());
        footer_->SetLegend();
        calendarPage_->SetMonthTitle(
            QString::fromStdString(core::FormatDateTime("mmmm", SelectedDate(), env_.Locale)));
        Calendar()->show();
        LoadAlarmLists();
        // Connected only now, after the calendar was given its first date, so that setting up does
        // not run through CalendarChange.
        connect(Calendar(), &TMyCalendar::Change, this, &TForm1::CalendarChange);
        connect(Calendar(), &TMyCalendar::DblClick, this, &TForm1::LaunchPlanner);
        ready_ = true;
        chkAutoStart->setChecked(config_->AutoStart);
        iconBar_->LayOut();
    });
    // Set again because an exception in the block above may have skipped its own assignment;
    // SelectToday and ShowView below do their dispatching only when it is true.
    ready_ = true;
    show();
    // Named before SelectToday, because DateDispatch finds its row through activeView_.
    activeView_ = QStringLiteral("calendar");
    SelectToday();
    ShowView(TView::Calendar);
    SayIfPeriodLogUnread();
    emit StartupFinished();
    if (!screenshotFile_.isEmpty())
        TakeScreenshot();
}

// The stored edges, unless they would put the window where no screen shows it.
void TForm1::PlaceWindow() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // Only the position comes from the settings here; the size is the window's current one and is
    // used to judge whether it still lies on a screen.
    move(gui::KeepOnScreen(QRect(config_->WindowLeft, config_->WindowTop, width(), height()),
                           screens));
}

const QString& TForm1::NoteKey() const {
    return calendarPage_->Journal()->NoteKey();
}

TMyCalendar* TForm1::Calendar() const {
    return calendarPage_->Calendar();
}

core::TDateTime TForm1::SelectedDate() const {
    return dateBar_->Date();
}

TCycleModel TForm1::CycleModel() const {
    // Built afresh from the footer on each call, so a caller should not keep the result across a
    // change of settings. The values go by position, in the same order as in the cycle source of
    // CreateCalendar.
    return TCycleModel(
        {footer_->LastPeriod(), footer_->CycleLength(), footer_->Luteal(), footer_->GoalIndex()});
}

void TForm1::SetSelectedDate(core::TDateTime date) {
    dateBar_->SetDate(date);
}

void TForm1::SelectToday() {
    dateBar_->SetDate(env_.GetClock().Now());
    DateDispatch(SelectedDate());
}

void TForm1::CalendarChange() {
    if (!ready_)
        return;
    const core::TDateTime a = Calendar()->CalendarDate();
    // The date bar is set first, because RebuildChart, reached through FillDayPanel, takes its
    // month from there and not from a parameter.
    dateBar_->SetDate(a);
    calendarPage_->SetDayTitles(
        QString::fromStdString(core::FormatDateTime("dddddd", a, env_.Locale)));
    FillDayPanel(a);
    // The journal keeps the note of the day left, then shows the note of the new day; a note
    // that cannot be written stays shown under its own day for the next try.
    gui::TryOrShowError(this, [&] { calendarPage_->Journal()->ShowDay(a); });
    DateDispatch(a);
}

void TForm1::FillDayPanel(core::TDateTime date) {
    calendarPage_->DayPanel()->FillDay(CycleModel(), date);
    // Before the period log has been loaded there are no starts, and the panel is given an empty
    // list.
    calendarPage_->DayPanel()->ShowNextPeriods(periodLog_ ? periodLog_->Starts()
                                                          : std::vector<core::TDateTime>{});
    // Draws the month of the date bar, not of `date`; callers keep the two in step.
    RebuildChart();
}

void TForm1::RebuildChart() {
    calendarPage_->DayPanel()->ShowMonthChart(CycleModel(), SelectedDate());
}

// Leaves the date bar as it is: a caller with a date from elsewhere sets the bar first. Nothing
// happens until the start-up has set ready_.
void TForm1::DateDispatch(core::TDateTime date) {
    if (!ready_)
        return;
    const TViewRow* row = RowOf(activeView_);
    const TDispatchRow dispatch = row != nullptr ? row->Dispatch : TDispatchRow{};
    if (dispatch.CalendarPage)
        calendarPage_->SetMonthTitle(
            QString::fromStdString(core::FormatDateTime("mmmm", date, env_.Locale)));
    core::TTracker* tracker = row != nullptr ? trackers_.Tracker(row->View) : nullptr;
    if (tracker != nullptr && dispatch.ShowDate) {
        // What was entered belongs to the day still shown, so it is saved before ShowDate moves
        // the tracker to the new one.
        SaveShownTracker();
        if (core::TReportTitle* title = trackers_.ReportTitle(row->View))
            title->SetReportTitle(calendarPage_->DayPanel()->Title().toStdString());
        tracker->ShowDate(date);
    }
    if (dispatch.MoveCalendar) {
        // A changed date makes the calendar emit Change, which runs CalendarChange and from there
        // this method again with the same date. The second pass ends the loop, because
        // SetCalendarDate returns without a signal when the date is already set. The tracker may
        // therefore be shown the same date twice.
        Calendar()->SetCalendarDate(date);
        // Needed even when the date stayed the same: SetCalendarDate then returns without a
        // repaint, yet the cycle colours may have changed.
        Calendar()->update();
    }
    if (dispatch.CalendarPage)
        RebuildChart();
    trackers_.RepaintCharts();
}

void TForm1::SaveShownTracker() {
    const TViewRow* row = RowOf(activeView_);
    core::TTracker* tracker = row != nullptr ? trackers_.Tracker(row->View) : nullptr;
    if (tracker == nullptr)
        return;
    // An open cell editor or a spin box being typed into keeps its text until it is left: it is
    // left now, as a click elsewhere would, so that the text goes to the day it was typed for.
    QWidget* panel = TrackerPanel(activeView_);
    // Only a focused widget inside this view's panel is left; focus in the footer or the journal
    // is not disturbed.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && panel != nullptr && panel->isAncestorOf(focused))
        focused->clearFocus();
    // A tracker that has not loaded is not asked to save. A failed save is reported here, so the
    // change of date or view that led to it still goes on.
    if (tracker->Loaded())
        gui::TryOrShowError(this, [tracker] { tracker->SaveData(); });
}

void TForm1::ShowView(const QString& view) {
    // An unknown name is ignored and the current view stays.
    if (const TViewRow* row = RowOf(view))
        ShowView(row->View);
}

void TForm1::ShowView(TView view) {
    if (ready_) {
        // Has to run before activeView_ changes below, since it saves the tracker which that name
        // leads to. If building the new tracker fails, the error is shown and the page is switched
        // all the same.
        SaveShownTracker();
        gui::TryOrShowError(this, [&] { EnsureTracker(view); });
    }
    const TViewRow& row = Row(view);
    const bool forum = view == TView::Forum;
    activeView_ = Q(row.Name);
    footer_->hide();
    if (row.Layout.PgMain == kOwnMainPage)
        pgMain->setCurrentWidget(pgMain->findChild<QWidget*>(gui::Q(row.Panel)));
    else
        pgMain->setCurrentIndex(row.Layout.PgMain);
    calendarPage_->ShowSidePage(row);
    footer_->setVisible(row.Layout.Footer);
    dateBar_->ApplyLayout(row.Layout, forum);
    if (forum) {
        // The browser's first showing remakes the native window for its drawing surface, which
        // forgets a state set before; so the window is maximised after it is in place.
        forum_->ShowForum();
        QCoreApplication::sendPostedEvents();
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // Views other than the forum clear both state bits, so leaving the forum brings back the
        // normal window size.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    }
    trackers_.ViewShown(view);
    // activeView_ names the new view by now, so this brings its tracker to the date already
    // selected.
    DateDispatch(SelectedDate());
    if (Calendar() != nullptr)
        Calendar()->update();
}

void TForm1::CaptionClick() {
    dateBar_->SetDate(env_.GetClock().Now());
    DateDispatch(SelectedDate());
}

void TForm1::Label8Click() {
    dir_->OpenDocument(branding_.AppUrlForum);
}

// The cycle settings changed: the calendar, the chart and the day panel show the new cycle.
void TForm1::CycleSettingsChanged() {
    if (!ready_)
        return;
    // Filling the day panel also rebuilds the month chart, so callers need not do both.
    FillDayPanel(Calendar()->CalendarDate());
}

void TForm1::ui_goalChange() {
    if (Calendar() != nullptr)
        Calendar()->update();
    CycleSettingsChanged();
    trackers_.RepaintCharts();
}

void TForm1::ui_LastPeriodChange() {
    // Without a calendar the start-up has not got far enough for anything to redraw.
    if (Calendar() == nullptr)
        return;
    RebuildChart();
    Calendar()->update();
    CycleSettingsChanged();
    trackers_.RepaintCharts();
}

void TForm1::CycleLengthChange() {
    CycleSettingsChanged();
    // The date has not changed; the dispatch is wanted for what it redraws, namely the calendar in
    // views that move it, the month chart and the tracker charts.
    DateDispatch(SelectedDate());
}

void TForm1::RequestScreenshot(const QString& fileName, const QString& view, const QDate& date) {
    // Only stored here. Timer1Timer looks at the file name once, at its end, so the request has to
    // be made before that.
    screenshotFile_ = fileName;
    screenshotView_ = view;
    screenshotDate_ = date;
}

void TForm1::TakeScreenshot() {
    // The date is selected as a click in the calendar would, then the view is switched, so
    // that every view shows the day asked for.
    if (screenshotDate_.isValid()) {
        const core::TDateTime date = gui::FromQDate(screenshotDate_);
        dateBar_->SetDate(date);
        Calendar()->SetCalendarDate(date);
    }
    // An empty view name keeps the view that is already shown.
    ShowView(screenshotView_.isEmpty() ? activeView_ : screenshotView_);
    if (const TViewRow* row = RowOf(activeView_))
        trackers_.ShowDataPage(row->View);
    // Lets pending layout and paint events finish, so that the picture shows the window as it was
    // just set up.
    QApplication::processEvents();
    const bool saved = gui::SaveScreenshot(this, screenshotFile_);
    // The exit code tells the caller whether the picture was written: 0 for saved, 1 for failed.
    QCoreApplication::exit(saved ? 0 : 1);
}

void TForm1::ExitRoutine() {
    if (exitRoutineDone_)
        return;
    // Set before the work, so that a second call returns at once. It also quiets SaveWhenHidden
    // when the window is hidden after closing.
    exitRoutineDone_ = true;
    gui::SaveTheme();
    // Set ahead of the test for config_, because Timer1Timer needs the flag in just the case where
    // that test returns early.
    exitRequested_ = true;
    if (!config_)
        return; // closed before the start-up ran: there are no settings to keep yet
    // What the shown view and the journal hold would be lost otherwise.
    SaveShownTracker();
    gui::TryOrShowError(this, [this] { calendarPage_->Journal()->SaveNote(); });
    RecordLastPeriod();
    // The tick in the menu decides, not the value read at start-up.
    if (chkAutoStart->isChecked())
        config_->EnableAutoStart();
    else
        config_->DisableAutoStart();
    SaveSettingsWithPlace();
}

void TForm1::EndProgram() {
    // The environment may bring its own way to end; otherwise the event loop is told to quit with
    // code 0.
    if (env_.EndProgram)
        env_.EndProgram();
    else
        QCoreApplication::exit(0);
}

bool TForm1::SettleJournal() {
    TJournalPage* journal = calendarPage_->Journal();
    try {
        // True means the window may close: the note was written, or the user settled it in the
        // question below. False comes only from the user choosing to keep the window open.
        // ExitRoutine calls SaveNote again, so a note settled elsewhere has to be dropped or it
        // would be tried once more.
        journal->SaveNote();
        return true;
    } catch (const std::exception& error) {
        const QString documents = QString::fromStdString(dir_->GetShell().DocumentsLocation());
        if (!gui::SettleUnsaved(this, QStringLiteral("Vemora"),
                                {journal->UnsavedNote(error.what())}, documents))
            return false;
        journal->DropEdit(); // saved elsewhere or discarded: nothing left to write here
        return true;
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Asked before ExitRoutine, because that sets its flag for good and could not be taken back if
    // the user keeps the window open.
    if (!exitRoutineDone_ && !SettleJournal()) {
        event->ignore();
        return;
    }
    ExitRoutine();
    event->accept();
    EndProgram();
}

void TForm1::hideEvent(QHideEvent* event) {
    SaveWhenHidden();
    QMainWindow::hideEvent(event);
}

void TForm1::SaveWhenHidden() {
    // Hidden to the tray, minimised or closing: nothing typed waits for the window to return.
    if (ready_ && !exitRoutineDone_) {
        SaveShownTracker();
        gui::TryOrShowError(this, [this] { calendarPage_->Journal()->SaveNote(); });
    }
}

void TForm1::SaveSettingsWithPlace() {
    // x() and y() include the window frame, as move() in PlaceWindow expects, so the window does
    // not creep by the frame's size from run to run.
    config_->WindowLeft = x();
    config_->WindowTop = y();
    config_->WindowWidth = width();
    config_->WindowHeight = height();
    gui::TryOrShowError(this, [this] { config_->SaveSettings(); });
}

void TForm1::SessionCommitData() {
    if (!ready_ || !config_)
        return;
    // Saves without the exit routine and leaves its flag clear, so if the session goes on after
    // all, a later close still does its full work.
    SavePendingEdits();
    SaveSettingsWithPlace();
}

void TForm1::TrayOpenClick() {
    // Brings back a hidden window as well as a minimised one; the two calls after it ask for the
    // front and for the keyboard.
    showNormal();
    raise();
    activateWindow();
}

void TForm1::TrayStopAlarmClick() {
    alarmNotice_->hide();
    // Stops the lists of every view and not just the one that rang last, as more than one may be
    // sounding.
    for (const auto& [view, lists] : alarmLists_)
        lists->Stop();
    trackers_.StopAlarms();
}

void TForm1::LaunchPlanner() {
    const std::string planner = dir_->ShippedFile("Calendar/pellory");
    std::vector<std::string> arguments;
    // The planner keeps its data under Calendar/ of a home given to this program; otherwise it
    // finds its own folder.
    if (!env_.HomeOption.empty())
        arguments = {"--home", core::WithSlash(env_.HomeOption) + "Calendar"};
    // The date comes last, after the optional home. With a home of /data/v the arguments are
    // --home, /data/v/Calendar and the argument made from the selected date.
    arguments.push_back(PlannerArgument(SelectedDate()));
    dir_->GetShell().StartProgram(planner, arguments);
}

} // namespace vemora
