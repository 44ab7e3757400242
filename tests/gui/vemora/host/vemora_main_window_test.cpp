/*
 * Drives the main window as a user would, with clicks, keys and menu actions, and checks what its
 * views, day panel, journal, settings and trackers do in answer. Each test may first write
 * settings or notes into a temporary home, then calls Start(), which opens the window at noon on 5
 * March 2008 unless the clock is changed. Fake trackers stand in for real ones and record which
 * dates, saves and repaints the window asks for. The shell and the end of the program are replaced
 * too, so launches and exits are counted instead of carried out. Anything the window reads while
 * starting has to be in place before Start().
 */
#include "core/vemora/trackers/tracker_descriptor.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "gui/vemora/trackers/tracker_factory.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <filesystem>

using namespace vemora;
using core::EncodeDate;

namespace {

// A tracker that remembers what the main window asked of it.
class FakeTracker : public core::TTracker, public core::TDateColours, public core::TAlarmOwner {
public:
    // Being shown a date is what marks the fake as loaded. The window asks Loaded() before it
    // saves, so the first ShowDate comes without a SaveData and later ones are preceded by it.
    void ShowDate(core::TDateTime date) override {
        shown.push_back(date);
        loaded = true;
    }
    void SaveData() override { ++saves; }
    void RepaintCharts() override { ++repaints; }
    bool Loaded() const override { return loaded; }
    void StopAlarm() override { ++stops; }

    // The dates in the order of the calls; the last one is what the tracker would be showing now.
    std::vector<core::TDateTime> shown;
    int saves = 0;
    int repaints = 0;
    int stops = 0;
    bool loaded = false;
};

// %1 takes the goal. A period on 1 March with a cycle of 28 and a luteal phase of 14 puts
// ovulation on day 1 + 28 - 14 = 15 March, the day the tests click.
const char* kSettings = "[Calendar]\r\nui_Goal=%1\r\nui_LastPeriod=3/1/2008\r\n"
                        "ui_CycleLength=28\r\nui_luteal=14\r\n";

} // namespace

// Holds one window at a time together with the environment, messages and fakes it depends on.
// Start() and ClickDay() carry checks of their own.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        test->env.EndProgram = [this] { ++programEnds; };
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        // The window keeps the addresses of the fakes and may still use them while it goes, so it
        // is released first.
        window.reset();
        fakes.clear();
        catcher.reset();
        test.reset();
    }

    void firstStartLandsOnTheCalendarAtToday() {
        Start();
        QCOMPARE(window->ActiveView(), QStringLiteral("calendar"));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 5));
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 3, 5));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day")->text(),
                 QStringLiteral("Wednesday, March 5, 2008"));
        // The date appears in three places, in different pages; they are compared with each other
        // so that none is left behind.
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day2")->text(),
                 testsupport::Find<QLabel>(window.get(), "ui_calendar_day")->text());
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_todo_day")->text(),
                 testsupport::Find<QLabel>(window.get(), "ui_calendar_day")->text());
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendarmonth")->text(),
                 QStringLiteral("March"));
        QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "pgMain")->currentIndex(), 0);
        QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "ui_pg")->currentIndex(), 0);
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_view")->text(),
                 QStringLiteral("Ovulation Calendar"));
        QVERIFY(testsupport::Find<QWidget>(window.get(), "pnlFooter")->isVisible());
        // Month and day are written without leading zeros; the note's file name is this key with
        // ".txt".
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D5"));
        // Defaults: today is the last period, 28/14, "Avoid Pregnancy".
        QCOMPARE(testsupport::Find<QComboBox>(window.get(), "ui_goal")->currentText(),
                 QStringLiteral("Avoid Pregnancy"));
        // With no stored settings the last period is today, so 5 March is the first day of the
        // cycle and the advice is the one for bleeding days.
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date(),
                 QDate(2008, 3, 5));
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText(),
                 QStringLiteral("Critical Day. Abstain from intercourse."));
        // The settings file is written during the first start already, not just at closing.
        QVERIFY(std::filesystem::exists(test->Path("Config/application.ini")));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_tile_red_caption")->text(),
                 QStringLiteral("Menstrual Flow"));
        QCOMPARE(testsupport::Find<vemora::TShape>(window.get(), "ui_tile_green")->BrushColor(),
                 ToQColor(kFertileColour));
        QVERIFY(catcher->messages.empty());
    }

    void iconBarFollowsTheSlotRule() {
        Start();
        // The bar is split into 13 equal slots by integer division, and icon and caption are each
        // centred in theirs. At a width of 859 a slot is 66 wide, so an icon 40 wide in slot 4
        // stands at 264 + 13 = 277.
        const int w = window->width() / 13;
        for (int k = 0; k < 13; ++k) {
            auto* icon = window->findChild<QToolButton*>(testsupport::IconName(k));
            QVERIFY(icon);
            QCOMPARE(icon->x(), k * w + (w - icon->width()) / 2);
            QCOMPARE(testsupport::IconCaption(window.get(), k)->x(),
                     k * w + (w - testsupport::IconCaption(window.get(), k)->width()) / 2);
        }
        QCOMPARE(testsupport::IconCaption(window.get(), 8)->text(), QStringLiteral("Baby & Kids"));
    }

    void clickingADayFillsTheDayPanel() {
        // Goal 1 is the one whose advice speaks of conceiving; with goal 0 the same day would be
        // judged the other way round.
        WriteSettings(1);
        Start();
        ClickDay(15);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 15));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day")->text(),
                 QStringLiteral("Saturday, March 15, 2008"));
        QCOMPARE(testsupport::Find<vemora::TShape>(window.get(), "ui_advise_tile")->BrushColor(),
                 ToQColor(kOvulationColour));
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText(),
                 QStringLiteral("Fertile Day. You have a good chance to conceive a baby."));
        // The birthday is counted from the clicked day: 15 March plus 266 days is 6 December.
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_baby_birthday")->toPlainText(),
                 QStringLiteral("If you conceive on this day, your baby will be born approximately "
                                "Saturday, December 6, 2008\nYour baby's Zodiac sign will be "
                                "'Sagittarius'"));
        // The chart covers 11 days with ovulation at index 8, so for 15 March it runs from 7 to 17
        // March. The peak of 30 lies at index 6, and ovulation day itself has 7.
        const QList<QPointF> points = testsupport::ChanceSeries(window.get())->points();
        QCOMPARE(points.size(), 11);
        QCOMPARE(points[6], QPointF(6, 30)); // 13 March, two days before ovulation
        QCOMPARE(points[8], QPointF(8, 7));
        // 3 March is two days after the period start, which makes it index 2 in the flow colours,
        // counted from 0.
        ClickDay(3);
        QCOMPARE(testsupport::Find<vemora::TShape>(window.get(), "ui_advise_tile")->BrushColor(),
                 ToQColor(kFlowColours[2]));
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText(),
                 QStringLiteral("Critical Day. Abstain from intercourse."));
    }

    void goalOutsideTheListKeepsTheMemos() {
        // The list has no entry 7, so nothing is selected. The memos then have no text to show and
        // stay empty, while the tile still gets the colour of the clicked day, which depends on
        // the cycle alone.
        WriteSettings(7);
        Start();
        QCOMPARE(testsupport::Find<QComboBox>(window.get(), "ui_goal")->currentIndex(), -1);
        QVERIFY(
            testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText().isEmpty());
        QVERIFY(testsupport::Find<QPlainTextEdit>(window.get(), "ui_baby_birthday")
                    ->toPlainText()
                    .isEmpty());
        ClickDay(15);
        QCOMPARE(testsupport::Find<vemora::TShape>(window.get(), "ui_advise_tile")->BrushColor(),
                 ToQColor(kOvulationColour));
        QVERIFY(
            testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText().isEmpty());
    }

    void rightArrowInTheCalendarViewMovesEverything() {
        WriteSettings(0);
        // The note is on disk before the start, so moving to the 6th has to load it; its closing
        // line break is not part of the text shown.
        std::filesystem::create_directories(test->Path("Data/Notes"));
        testsupport::WriteFile(test->Path("Data/Notes/Y2008M3D6.txt"), "kept note\r\n");
        Start();
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 6));
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 3, 6));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day")->text(),
                 QStringLiteral("Thursday, March 6, 2008"));
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D6"));
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->toPlainText(),
                 QStringLiteral("kept note"));
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowLeft"),
                          Qt::LeftButton);
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 3, 5));
        // The 5th has no note, so the memo has to be emptied and must not go on showing the text
        // of the 6th.
        QVERIFY(
            testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->toPlainText().isEmpty());
        // Across a month end the month label and the chart follow.
        for (int i = 0; i < 27; ++i)
            QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                              Qt::LeftButton);
        // 27 steps from 5 March give 5 + 27 = 32, and as March has 31 days that is 1 April.
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 4, 1));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendarmonth")->text(),
                 QStringLiteral("April"));
        QCOMPARE(window->Calendar()->Month(), 4);
    }

    // The arrows across a year end, in each view that shows the month calendar: the calendar,
    // its month name and its grid show the month of the picker.
    void theMonthCalendarFollowsTheArrowsAcrossAYearEnd_data() {
        // The view travels as an int, which a test data column takes without registering the enum,
        // and is cast back when the window is opened.
        QTest::addColumn<int>("view");
        QTest::newRow("calendar") << int(TView::Calendar);
        QTest::newRow("to-do") << int(TView::ToDo);
        QTest::newRow("journal") << int(TView::Note);
    }

    void theMonthCalendarFollowsTheArrowsAcrossAYearEnd() {
        QFETCH(int, view);
        // The window takes its first date from the environment's clock, so the environment made by
        // init() is replaced before a window exists.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 12, 31) + 0.5);
        // Opened directly in the view under test instead of through Start(), so no click on an
        // icon has refreshed the calendar beforehand.
        window = testsupport::StartVemora(*test, static_cast<TView>(view));
        auto* month = testsupport::Find<QLabel>(window.get(), "ui_calendarmonth");
        QVERIFY(month->isVisible());
        QVERIFY(window->Calendar()->isVisible());
        QCOMPARE(month->text(), QStringLiteral("December"));

        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2009, 1, 1));
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2009, 1, 1));
        QCOMPARE(month->text(), QStringLiteral("January"));
        // 1 January 2009 is a Thursday; the grid holds January's 31 days.
        QCOMPARE(window->Calendar()->CellText(4, 1), QStringLiteral("1"));
        // Columns count from Sunday as 0 and the days begin in row 1. The 1st is in column 4, the
        // first Saturday is the 3rd, and four weeks later the 31st stands in column 6 of row 5.
        QCOMPARE(window->Calendar()->CellText(6, 5), QStringLiteral("31"));

        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowLeft"),
                          Qt::LeftButton);
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 12, 31));
        QCOMPARE(month->text(), QStringLiteral("December"));
        QVERIFY(catcher->messages.empty());
    }

    void rightArrowInATrackerViewMovesThePickerAndTheTracker() {
        Start();
        FakeTracker& weight = Fake();
        FakeTracker& basal = Fake();
        // Registered under the name of a view, a fake gets that view's calls. Here one belongs to
        // the view being shown and the other stays in the background.
        window->RegisterTracker(QStringLiteral("weight"), &weight);
        window->RegisterTracker(QStringLiteral("basal"), &basal);
        QTest::mouseClick(testsupport::Icon(window.get(), 4), Qt::LeftButton);
        QCOMPARE(window->ActiveView(), QStringLiteral("weight"));
        QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "ui_pg")->currentIndex(), 5);
        QCOMPARE(weight.shown.size(), 1u);
        QCOMPARE(weight.saves, 0); // nothing loaded yet, nothing to save
        // Starting and changing views may have caused repaints already, so the count is taken just
        // before the step that is measured.
        const int repaints = basal.repaints;
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 6));
        // In a tracker view the arrows move the picker and the tracker, while the calendar and the
        // journal stay on the day they had. The calendar view moves them together.
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 3, 5));
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D5"));
        QCOMPARE(weight.shown.back(), EncodeDate(2008, 3, 6));
        // The tracker has shown a date by now, so its data is saved once on the way to the next
        // one.
        QCOMPARE(weight.saves, 1);
        // The tracker in the background is told to repaint, but is given no date until its view is
        // shown.
        QCOMPARE(basal.repaints, repaints + 1);
        QVERIFY(basal.shown.empty());
        // The picker itself runs the dispatcher too.
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2008, 3, 20));
        QCOMPARE(weight.shown.back(), EncodeDate(2008, 3, 20));
        QCOMPARE(window->Calendar()->CalendarDate(), EncodeDate(2008, 3, 5));
        // SetSelectedDate moves the picker and nothing else.
        const std::size_t calls = weight.shown.size();
        window->SetSelectedDate(EncodeDate(2008, 3, 25));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 25));
        QCOMPARE(weight.shown.size(), calls);
    }

    void dockedTrackerFillsItsPanelAndGetsTheDate() {
        Start();
        // The form starts without a parent. Docking puts it into the panel, and from then on it is
        // destroyed along with the window.
        auto* form = new QWidget();
        FakeTracker& exercise = Fake();
        // The journal view takes no tracker. The refusal has to leave the form as it was, since
        // the next line docks the same one.
        QVERIFY(!window->DockTracker(QStringLiteral("note"), form, &exercise));
        QVERIFY(window->DockTracker(QStringLiteral("exercise"), form, &exercise));
        QCOMPARE(form->parentWidget(), testsupport::Find<QWidget>(window.get(), "pnlExercise"));
        QTest::mouseClick(testsupport::Icon(window.get(), 3), Qt::LeftButton);
        // The panel gets its final size when the layout runs, which may be some event passes
        // later, so the comparison is repeated until it holds or times out.
        QTRY_COMPARE(form->size(), testsupport::Find<QWidget>(window.get(), "pnlExercise")->size());
        QVERIFY(form->isVisible());
        QCOMPARE(exercise.shown.back(), EncodeDate(2008, 3, 5));
    }

    void viewSwitchTable() {
        Start();
        // The fields are the icon's slot, the view's name, the pages of the outer and inner stack,
        // whether footer and date bar show, and the title. The order of the rows matters: "sleep"
        // leaves the title alone, so it expects the "Journal" that the "note" row before it has
        // set.
        struct Row {
            int icon;
            const char* view;
            int pgMain, uiPg;
            bool footer, dateBar;
            const char* title;
        } rows[] = {
            {1, "basal", 1, 1, true, true, "Basal Temperature"},
            {5, "health", 5, 4, false, false, "Health Information"},
            {6, "heart", 0, 9, false, true, "Blood Pressure Tracker"},
            {8, "kids", 6, 7, false, true, "Baby & Kids Tracker"},
            {3, "exercise", 0, 6, false, true, "Exercise Tracker"},
            {2, "eat", 0, 8, false, true, "Calorie Tracker"},
            {9, "todo", 0, 2, false, true, "Today's ToDo"},
            {10, "note", 0, 3, false, true, "Journal"},
            {7, "sleep", 3, 7, false, false, "Journal"}, // the title stays
            {0, "calendar", 0, 0, true, true, "Ovulation Calendar"},
        };
        for (const Row& row : rows) {
            QTest::mouseClick(testsupport::Icon(window.get(), row.icon), Qt::LeftButton);
            QCOMPARE(window->ActiveView(), QString::fromLatin1(row.view));
            QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "pgMain")->currentIndex(),
                     row.pgMain);
            QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "ui_pg")->currentIndex(),
                     row.uiPg);
            QCOMPARE(testsupport::Find<QWidget>(window.get(), "pnlFooter")->isVisible(),
                     row.footer);
            QCOMPARE(testsupport::Find<QWidget>(window.get(), "Date_Panel")->isVisible(),
                     row.dateBar);
            QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_view")->text(),
                     QString::fromLatin1(row.title));
            QVERIFY(!testsupport::Find<QWidget>(window.get(), "nav_panel")->isVisible());
        }
        // The basal view centres the picker panel left of the middle.
        QTest::mouseClick(testsupport::Icon(window.get(), 1), Qt::LeftButton);
        // The panel is centred and then moved 200 to the left: in a window 859 wide, a panel 259
        // wide would stand at 300 - 200 = 100.
        QCOMPARE(testsupport::Find<QWidget>(window.get(), "DatePicker_Panel")->x(),
                 (window->width() -
                  testsupport::Find<QWidget>(window.get(), "DatePicker_Panel")->width()) /
                         2 -
                     200);
        QTest::mouseClick(testsupport::Icon(window.get(), 0), Qt::LeftButton);
        // The shift belongs to the basal view; going back to the calendar returns the panel to the
        // left edge.
        QCOMPARE(testsupport::Find<QWidget>(window.get(), "DatePicker_Panel")->x(), 0);
    }

    // Each tracker of the descriptor list is made when its view is first shown and docks into
    // the page that view shows.
    void everyTrackerIsMadeIntoThePageOfItsView() {
        Start();
        auto* pgMain = testsupport::Find<QStackedWidget>(window.get(), "pgMain");
        auto* uiPg = testsupport::Find<QStackedWidget>(window.get(), "ui_pg");
        for (const TTrackerDescriptor* tracker : TrackerDescriptors()) {
            const TViewRow& row = tracker->View;
            const QString name = QString::fromLatin1(row.Name.data(), qsizetype(row.Name.size()));
            // A descriptor without a factory would leave its view with an empty panel.
            QVERIFY2(TrackerFactory(row.View) != nullptr, qPrintable(name));
            QTest::mouseClick(testsupport::Icon(window.get(), row.Icon.Slot), Qt::LeftButton);
            QCOMPARE(window->ActiveView(), name);
            const auto* panel = testsupport::Find<QWidget>(
                window.get(), QString::fromLatin1(row.Panel.data(), qsizetype(row.Panel.size())));
            // The trackers sit at two depths. A layout on the calendar page of the outer stack
            // uses the inner stack to tell views apart; for other layouts the outer page decides.
            QWidget* page = row.Layout.PgMain != kCalendarPage ? pgMain->currentWidget()
                                                               : uiPg->currentWidget();
            // The panel may be the page itself or lie deeper inside it.
            QVERIFY2(page == panel || page->isAncestorOf(panel), qPrintable(name));
            QVERIFY2(panel->isVisible(), qPrintable(name));
            // Exactly one direct child means the tracker was made and docked once; two would mean
            // that it was made again.
            const QList<QWidget*> forms = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            QVERIFY2(forms.size() == 1 && forms.front()->isVisible(), qPrintable(name));
        }
    }

    void captionSelectsTodayButKeepsTheView() {
        Start();
        FakeTracker& exercise = Fake();
        window->RegisterTracker(QStringLiteral("exercise"), &exercise);
        QTest::mouseClick(testsupport::Icon(window.get(), 3), Qt::LeftButton);
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 7));
        // The caption of another view is clicked on purpose. The icon above it would open the
        // basal view, while the caption goes back to today and tells the tracker on screen.
        QTest::mouseClick(testsupport::IconCaption(window.get(), 1),
                          Qt::LeftButton); // "Basal Temp"
        QCOMPARE(window->ActiveView(), QStringLiteral("exercise"));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 5));
        QCOMPARE(exercise.shown.back(), EncodeDate(2008, 3, 5));
    }

    void journalNoteIsWrittenWhenAnotherDayIsSelected() {
        Start();
        const std::string note5 = test->Path("Data/Notes/Y2008M3D5.txt");
        // An empty memo writes nothing.
        ClickDay(6);
        // Leaving a day with no note must not create an empty file for it.
        QVERIFY(!std::filesystem::exists(note5));
        ClickDay(5);
        QTest::mouseClick(testsupport::Icon(window.get(), 10), Qt::LeftButton);
        QCOMPARE(testsupport::Find<QStackedWidget>(window.get(), "ui_pg")->currentIndex(), 3);
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day2")->text(),
                 QStringLiteral("Wednesday, March 5, 2008"));
        testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->setFocus();
        // The angle brackets show that the text is stored and loaded as typed, not read as markup.
        QTest::keyClicks(testsupport::Find<QPlainTextEdit>(window.get(), "ui_note"),
                         QStringLiteral("Dear diary <b>"));
        QTest::mouseClick(testsupport::Icon(window.get(), 0), Qt::LeftButton);
        ClickDay(6);
        // Selecting another day is what writes the note, closed with a CR LF.
        QCOMPARE(testsupport::ReadFile(note5), std::string("Dear diary <b>\r\n"));
        QVERIFY(
            testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->toPlainText().isEmpty());
        ClickDay(5);
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->toPlainText(),
                 QStringLiteral("Dear diary <b>"));
    }

    void anEmptiedNoteIsDeletedAndAnUntouchedOneIsNotRewritten() {
        std::filesystem::create_directories(test->Path("Data/Notes"));
        const std::string note6 = test->Path("Data/Notes/Y2008M3D6.txt");
        const std::string note7 = test->Path("Data/Notes/Y2008M3D7.txt");
        testsupport::WriteFile(note6, "to be deleted\r\n");
        testsupport::WriteFile(note7, "kept as it is\n"); // not the form a save would write
        Start();
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        ClickDay(6);
        QCOMPARE(memo->toPlainText(), QStringLiteral("to be deleted"));
        memo->setFocus();
        // Emptying by hand counts as an edit, and an edited note without text is removed from
        // disk. A day that is merely empty writes nothing.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        ClickDay(7);
        QVERIFY(!std::filesystem::exists(note6));
        // Day 7 was shown by the click before and is left here without an edit, so its single LF
        // has to survive.
        ClickDay(8);
        QCOMPARE(testsupport::ReadFile(note7), std::string("kept as it is\n"));
        ClickDay(6);
        QVERIFY(memo->toPlainText().isEmpty());
    }

    void aNoteThatCannotBeReadIsShownEmptyAndNeverWritten() {
        std::filesystem::create_directories(test->Path("Data/Notes"));
        const std::string huge = test->Path("Data/Notes/Y2008M3D6.txt");
        // One byte more than 16 MiB, that is 16777217 bytes, is too large for the journal to load.
        testsupport::WriteFile(huge, std::string((16u << 20) + 1, 'a'));
        Start();
        ClickDay(6);
        QCOMPARE(catcher->messages.size(), 1u);
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        QVERIFY(memo->toPlainText().isEmpty());
        // With typing blocked no edit can arise, so leaving the day cannot replace the file with
        // the empty memo. The key still moves on to the 6th, and the next readable day lifts the
        // block.
        QVERIFY(memo->isReadOnly());
        QVERIFY(!memo->placeholderText().isEmpty()); // it says why
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D6"));
        ClickDay(7);
        QCOMPARE(std::filesystem::file_size(huge), std::uintmax_t((16u << 20) + 1));
        QVERIFY(!memo->isReadOnly());
    }

    void leftoversOfKilledSavesAreSweptAtStart() {
        std::filesystem::create_directories(test->Path("Data/Notes"));
        const std::string leftover = test->Path("Data/Notes/.~svAb12Cd");
        // It begins like a leftover but goes on with spaces and words, where a leftover has six
        // letters or digits. The sweep has to go by the whole form of the name.
        const std::string users = test->Path("Data/Notes/.~sv my own file");
        testsupport::WriteFile(leftover, "half a note");
        testsupport::WriteFile(users, "mine");
        // Both files are given the same age, so the name alone explains why one is removed and the
        // other stays.
        const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(leftover, hourAgo);
        std::filesystem::last_write_time(users, hourAgo);
        Start();
        QVERIFY(!std::filesystem::exists(leftover));
        QVERIFY(std::filesystem::exists(users));
    }

    void theJournalFollowsTheArrowsAndThePicker() {
        std::filesystem::create_directories(test->Path("Data/Notes"));
        testsupport::WriteFile(test->Path("Data/Notes/Y2008M3D6.txt"), "sixth\r\n");
        testsupport::WriteFile(test->Path("Data/Notes/Y2008M3D20.txt"), "twentieth\r\n");
        Start();
        QTest::mouseClick(testsupport::Icon(window.get(), 10), Qt::LeftButton);
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("fifth"));
        // In the journal view the arrows take the note along, unlike in a tracker view. The text
        // typed for the 5th is saved before the memo is filled with the 6th.
        QTest::mouseClick(testsupport::Find<QToolButton>(window.get(), "ArrowRight"),
                          Qt::LeftButton);
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D6"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("sixth"));
        QCOMPARE(testsupport::Find<QLabel>(window.get(), "ui_calendar_day2")->text(),
                 QStringLiteral("Thursday, March 6, 2008"));
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Notes/Y2008M3D5.txt")),
                 std::string("fifth\r\n"));
        // Setting the picker directly, here over two weeks ahead, takes the same path as the
        // arrows.
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2008, 3, 20));
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D20"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("twentieth"));
    }

    void hideWithoutANotificationAreaMinimises() {
        Start();
        testsupport::Find<QAction>(window.get(), "mmHide")->trigger();
        // Which branch applies depends on the desktop running the test. Without a notification
        // area a hidden window could not be called back, so it stays in reach as a minimised one.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QVERIFY(!window->isVisible());
        else
            QVERIFY(window->isVisible() && window->isMinimized());
    }

    void noteOfTheDayOnScreenIsKeptAtExit() {
        Start();
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("first"));
        // The Return key gives one line break in the memo, which reaches the file as CR LF.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("second"));
        window->close();
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Notes/Y2008M3D5.txt")),
                 std::string("first\r\nsecond\r\n"));
    }

    void unwritableNoteIsReportedAndKept() {
        Start();
        // Removing the folder after the start makes the coming save fail, as there is no place
        // left for the note.
        std::filesystem::remove_all(test->Path("Data/Notes"));
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("precious"));
        ClickDay(6);
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_note")->toPlainText(),
                 QStringLiteral("precious"));
        // The calendar has moved to the 6th, but text and key stay with the 5th. If the key moved
        // on alone, the next save would put this text under the wrong day.
        QCOMPARE(window->NoteKey(), QStringLiteral("Y2008M3D5"));
    }

    void plannerIsLaunchedWithTheDayNumber() {
        Start();
        QTest::mouseClick(testsupport::Icon(window.get(), 11), Qt::LeftButton);
        QCOMPARE(test->shell.calls.size(), 1u);
        QCOMPARE(test->shell.calls[0].what, std::string("StartProgram"));
        QCOMPARE(test->shell.calls[0].target, test->Path("Calendar/pellory"));
        // The planner gets the date as a whole number of days counted from 30 December 1899; 5
        // March 2008 is 39512, and the noon fraction is dropped.
        QCOMPARE(test->shell.calls[0].arguments, std::vector<std::string>{"39512"});
        ClickDay(6);
        const QPoint cell = window->Calendar()->CellOfDay(6);
        // A double click opens the planner at the day under the mouse. The single click before it
        // launched nothing, as the totals below confirm: icon, double click, menu and label make
        // four.
        QTest::mouseDClick(window->Calendar(), Qt::LeftButton, {},
                           window->Calendar()->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(test->shell.calls.back().arguments, std::vector<std::string>{"39513"});
        testsupport::Find<QAction>(window.get(), "mCalendar")->trigger();
        QCOMPARE(test->shell.calls.size(), 3u);
        QTest::mouseClick(testsupport::Find<QLabel>(window.get(), "OpenCalendar"), Qt::LeftButton);
        QCOMPARE(test->shell.calls.size(), 4u);
    }

    void helpMenuOpensTheShippedDocument() {
        Start();
        testsupport::Find<QAction>(window.get(), "SpTBXItem15")->trigger();
        QCOMPARE(test->shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(test->shell.calls.back().target, test->Path("Help/index.html"));
        testsupport::Find<QAction>(window.get(), "SpTBXItem2")->trigger();
        QCOMPARE(test->shell.calls.back().what, std::string("OpenFolder"));
    }

    void cycleSettingsRepaintAndAreSavedAtExit() {
        WriteSettings(0);
        Start();
        FakeTracker& basal = Fake();
        window->RegisterTracker(QStringLiteral("basal"), &basal);
        ClickDay(12);
        const QImage before = window->Calendar()->grab().toImage();
        // The start and the click may have repainted the tracker; from zero, the checks below
        // count one repaint for each change.
        basal.repaints = 0;

        testsupport::Find<QComboBox>(window.get(), "ui_goal")->setCurrentIndex(1);
        QCOMPARE(basal.repaints, 1);
        // The calendar's colours depend on the goal, so comparing pictures shows that it was
        // really painted again.
        QVERIFY(window->Calendar()->grab().toImage() != before);
        QCOMPARE(testsupport::Find<QPlainTextEdit>(window.get(), "ui_advise")->toPlainText(),
                 QStringLiteral("Fertile Day. You have a good chance to conceive a baby."));

        // Moving the period from the 1st to the 3rd moves ovulation from 15 to 17 March, so the
        // peak at index 6 now stands for the 15th.
        testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->setDate(QDate(2008, 3, 3));
        QCOMPARE(basal.repaints, 2);
        QCOMPARE(testsupport::ChanceSeries(window.get())->points().size(), 11);
        QCOMPARE(testsupport::ChanceSeries(window.get())->points()[6].y(), 30.0); // 15 March now
        // 12 March was fertile (index 11) and is now neutral (index 9).
        QCOMPARE(testsupport::Find<vemora::TShape>(window.get(), "ui_advise_tile")->BrushColor(),
                 ToQColor(kNeutralColour));

        testsupport::Find<QSpinBox>(window.get(), "ui_cycle")->setFocus();
        QTest::keyClick(testsupport::Find<QSpinBox>(window.get(), "ui_cycle"), Qt::Key_Up);
        QTest::keyClick(testsupport::Find<QSpinBox>(window.get(), "ui_cycle"), Qt::Key_Up);
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_cycle")->value(), 30);
        QCOMPARE(basal.repaints, 4); // the dispatcher runs on each change
        // The changed luteal phase enters the same sum: 3 + 30 - 13 = 20 March.
        QTest::keyClick(testsupport::Find<QSpinBox>(window.get(), "ui_luteal"), Qt::Key_Down);
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_luteal")->value(), 13);
        // Ovulation on 3 + 17 = 20 March: two days before it has the highest chance.
        QCOMPARE(testsupport::ChanceSeries(window.get())->points()[6].y(), 30.0);
        // The chart's values look alike after each change because the window of days moves with
        // ovulation. The axis texts are what prove that the days have moved.
        auto* days = qobject_cast<QBarCategoryAxis*>(
            testsupport::Find<QChartView>(testsupport::DayPanel(window.get()), "Chart1")
                ->chart()
                ->axes(Qt::Horizontal)
                .first());
        QVERIFY(days);
        QCOMPARE(days->categories()[6], QStringLiteral("18"));
        QCOMPARE(days->titleText(), QStringLiteral("March"));

        // Closing writes the cycle settings back; the date is stored as month/day/year without
        // leading zeros.
        window->close();
        const std::string ini = testsupport::ReadFile(test->Path("Config/application.ini"));
        QVERIFY(ini.find("ui_Goal=1\r\n") != std::string::npos);
        QVERIFY(ini.find("ui_LastPeriod=3/3/2008\r\n") != std::string::npos);
        QVERIFY(ini.find("ui_CycleLength=30\r\n") != std::string::npos);
        QVERIFY(ini.find("ui_luteal=13\r\n") != std::string::npos);
    }

    void spinBoxesKeepTheirRangesAndThePickerAcceptsAnyDate() {
        // The clock is changed before the window exists, so 9 July 2031 is the today it starts
        // with.
        test->clock.Set(EncodeDate(2031, 7, 9));
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Calendar]\r\nui_CycleLength=55\r\nui_luteal=3\r\n");
        Start();
        // Stored values outside the range are brought to its nearest end when loaded: 55 becomes
        // 40, and 3 becomes 10.
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_cycle")->value(), 40);
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_luteal")->value(), 10);
        // The settings file holds no last period, so today takes its place, as on a first start.
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date(),
                 QDate(2031, 7, 9));
        testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->setDate(QDate(2003, 5, 1));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date(),
                 QDate(2003, 5, 1));
    }

    void trayStopAlarmReachesSleepAndKids() {
        Start();
        FakeTracker& sleep = Fake();
        FakeTracker& kids = Fake();
        window->RegisterTracker(QStringLiteral("sleep"), &sleep);
        window->RegisterTracker(QStringLiteral("kids"), &kids);
        // Neither of the two views has been opened, so the command has to reach the registered
        // trackers whichever view is on screen.
        testsupport::Find<QAction>(window.get(), "TrayStopAlarm")->trigger();
        QCOMPARE(sleep.stops, 1);
        QCOMPARE(kids.stops, 1);
    }

    void aStoredPositionOffEveryScreenComesBack() {
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Application]\r\nLeft=-5000\r\nTop=9000\r\n");
        Start();
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(window->pos()),
                 qPrintable(QStringLiteral("window at %1,%2").arg(window->x()).arg(window->y())));
        // A position on the screen is kept as stored.
        window->close();
        window.reset();
        // Closing saves the settings, so the new position is written after it; written earlier, it
        // would be replaced by that of the closing window.
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Application]\r\nLeft=40\r\nTop=30\r\n");
        Start();
        QCOMPARE(window->pos(), QPoint(40, 30));
    }

    void closingBeforeTheFirstTickDocksNothing() {
        // Built directly instead of through StartVemora, so the window is closed before the timer
        // that completes its start has fired.
        window = std::make_unique<TForm1>(test->env);
        // The counter is not reset between tests, so the checks work with the difference.
        const int ends = programEnds;
        window->close();
        QCOMPARE(programEnds, ends + 1);
        // Long enough for the first tick to arrive. It must neither build the calendar nor write
        // the settings for a window that has been closed.
        QTest::qWait(700);
        QCOMPARE(programEnds, ends + 2); // the first tick ends it again, before docking
        QVERIFY(!window->Ready());
        QVERIFY(window->Calendar() == nullptr);
        QVERIFY(!std::filesystem::exists(test->Path("Config/application.ini")));
    }

private:
    // A fake tracker plugged into the window; it lives until the window is gone.
    FakeTracker& Fake() { return fakes.emplace_back(); }
    testsupport::OwnHome settingsHome;
    // Call it before Start(), which is when the window reads the settings.
    void WriteSettings(int goal) {
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               QString::fromLatin1(kSettings).arg(goal).toStdString());
    }

    void Start() {
        window = testsupport::StartVemora(*test);
        QVERIFY(window->Ready());
        QVERIFY(window->isVisible());
    }

    void ClickDay(int day) {
        // The day must belong to the month on screen. Checking it afterwards tells a click that
        // went astray from a wrong reaction to a correct one.
        TMyCalendar* calendar = window->Calendar();
        const QPoint cell = calendar->CellOfDay(day);
        QTest::mouseClick(calendar, Qt::LeftButton, {},
                          calendar->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(calendar->Day(), day);
    }

    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    // A deque keeps its elements in place when it grows, so the references from Fake() and the
    // pointers held by the window stay valid. A vector could move them.
    std::deque<FakeTracker> fakes; // declared before the window, which may save into them
    std::unique_ptr<TForm1> window;
    int programEnds = 0;
};

QTEST_MAIN(MainWindowTest)
#include "vemora_main_window_test.moc"
