/*
 * Rings the trackers' alarms without waiting and without noise: each test sets the clock by hand,
 * fires the alarm timer's timeout itself and reads from a recording channel what would have
 * sounded. Alarms are entered the way a user does it, by pressing a form's button and filling the
 * dialog that opens. The results are then looked up in the channel, the list files under Data and
 * the notice in the window. The environment, its clock and the sound channel have to be in place
 * before the window starts and have to outlast it. A restart puts a new window on the same
 * environment, which shows what was stored.
 */
#include "core/shared/alarm_rules.h"
#include "core/shared/datetime.h"
#include "core/shared/list_file.h"
#include "core/shared/sound_channel.h"
#include "gui/shared/alarm_timer.h"
#include "gui/shared/day_slot_form.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using core::EncodeTime;
using testsupport::Find;
using Action = core::TRecordingSoundChannel::Action;

// The alarms of the sleep and kids trackers, rung by the program's clock through a sound channel
// that records.
class SlotAlarmsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so each one gets its own environment and window. The window comes
    // last because it starts on the clock, channel and files prepared above it.
    void init() {
        // Sunday 1 April 2007, 9 pm.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2007, 4, 1) +
                                                              EncodeTime(21, 0, 0));
        // The environment keeps the address of the member, so the line below empties the recorder
        // by assigning to it. The pointer stays valid and no calls from an earlier test remain.
        test->env.Sound = &sound;
        sound = core::TRecordingSoundChannel();
        // Sounds the shipped folder holds.
        std::filesystem::create_directories(test->Path("Sound"));
        // Four bytes are enough for a sound file here, because the tests compare paths and playing
        // states and not audio.
        for (const char* name : {"Buzz", "BabyCrying", "Rain"})
            testsupport::WriteFile(test->Path(std::string("Sound/") + name + ".wav"), "RIFF");
        catcher = std::make_unique<testsupport::MessageCatcher>();
        window = testsupport::StartVemora(*test, TView::Sleep);
    }

    // The window goes first, while the environment it was started on still exists.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Follows one weekly alarm through its caption, its file and a week of clock checks. The
    // caption names the chosen days and gives the time on a twelve-hour clock.
    void aWeeklyAlarmHasItsCaptionAndRingsOnItsDaysOnly() {
        AddAlarm("Button5", [](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(QTime(6, 45));
            Find<QRadioButton>(dialog, "Weekly")->click();
            Find<QCheckBox>(dialog, "Mon")->setChecked(true);
            Find<QCheckBox>(dialog, "Fri")->setChecked(true);
        });
        auto* list = Find<QTreeWidget>(Sleep(), "List_WakeUp");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Mon Fri at 06:45 AM"));
        QVERIFY(std::filesystem::exists(test->Path("Data/Sleep/wakeuptimes.txt")));
        // Bedtimes and wake-up times have separate files, and adding to one list must not create
        // the other.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Sleep/bedtimes.txt")));
        Find<QComboBox>(Sleep(), "wakeup_Sound")->setCurrentText(QStringLiteral("Buzz"));

        // The days are dates in April 2007, where the 1st is a Sunday, so 2 is Monday and 6 is
        // Friday. The rows share one running window and depend on their order: the silent check at
        // 6:45:59 means something only after the ring at 6:45:01. Friday's ring at second 30 shows
        // that an alarm is due throughout its minute, not just at second zero.
        const struct {
            int day, hour, minute, second;
            bool rings;
        } checks[] = {
            {1, 6, 45, 0, false},  // Sunday
            {2, 6, 44, 59, false}, // Monday, a second early
            {2, 6, 45, 1, true},
            {2, 6, 45, 59, false}, // the same minute's second check rings no more
            {3, 6, 45, 0, false},  // Tuesday
            {6, 6, 45, 30, true},  // Friday
        };
        for (const auto& check : checks) {
            // Emptied for each row, so that the last call recorded belongs to this tick and not to
            // the stop button of the row before.
            sound.calls.clear();
            Tick(EncodeDate(2007, 4, check.day) +
                 EncodeTime(check.hour, check.minute, check.second));
            // The test for emptiness has to come first, since back() on an empty list is
            // undefined.
            const bool played = !sound.calls.empty() && sound.calls.back().action == Action::Play;
            QVERIFY2(played == check.rings, qPrintable(QString::number(check.day)));
            if (check.rings) {
                QCOMPARE(QString::fromStdString(sound.Playing()),
                         QString::fromStdString(test->Path("Sound/Buzz.wav")));
                // The tracker turns to its first page.
                QCOMPARE(Sleep()->CurrentPage(), QStringLiteral("Go to Bed"));
                // Stopping the sound here also sets up the next Monday row: an alarm the user has
                // stopped must not start again while its minute lasts.
                QTest::mouseClick(Find<QPushButton>(Sleep(), "btnStop1"), Qt::LeftButton);
                QVERIFY(!sound.IsPlaying());
            }
        }
    }

    // The snooze is pressed at 6:45:40, yet the alarm is expected at 6:50:30, ten seconds short of
    // five full minutes. The wait is therefore not counted in seconds from the click, and 6:49:50
    // is still too early.
    void snoozeSilencesAtOnceAndRingsAgainFiveMinutesLater() {
        AddDailyWakeUp(QTime(6, 45));
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(6, 45, 10));
        QVERIFY(sound.IsPlaying());
        // Moves the clock without firing the timer, so the silence that follows comes from the
        // click alone.
        test->clock.Set(EncodeDate(2007, 4, 2) + EncodeTime(6, 45, 40));
        QTest::mouseClick(Find<QPushButton>(Sleep(), "Alarm_SnoozeButton"), Qt::LeftButton);
        QVERIFY(!sound.IsPlaying());
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(6, 49, 50));
        QVERIFY(!sound.IsPlaying());
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(6, 50, 30));
        QVERIFY(sound.IsPlaying());
        QCOMPARE(Find<QPushButton>(Sleep(), "Alarm_SnoozeButton")->toolTip(),
                 QStringLiteral("Snooze 5 Minutes"));
    }

    // Lets both trackers ring in one session, then stops them with a single action. The last tick,
    // at 6:51, lies past 6:50, when a five-minute snooze of the 6:45 alarm would have come due.
    void theTraysStopAlarmStopsBothTrackers() {
        AddDailyWakeUp(QTime(6, 45));
        window->ShowView(QStringLiteral("kids"));
        auto* kids = Find<gui::TDaySlotForm>(window.get(), "TfrmKids");
        AddAlarm("Button5", kids, [](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(QTime(3, 0));
        });
        Find<QComboBox>(kids, "feed_Sound")->setCurrentText(QStringLiteral("BabyCrying"));
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(3, 0, 20));
        QCOMPARE(QString::fromStdString(sound.Playing()),
                 QString::fromStdString(test->Path("Sound/BabyCrying.wav")));
        // A feeding alarm leaves the page as it is.
        QCOMPARE(kids->CurrentPage(), QStringLiteral("Baby Sleep Tracker"));
        // The feeding alarm was not stopped, so this also shows that a later alarm takes over the
        // channel from an earlier one.
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(6, 45, 20));
        QCOMPARE(QString::fromStdString(sound.Playing()),
                 QString::fromStdString(test->Path("Sound/Buzz.wav")));
        QAction* stop = nullptr;
        // The action is looked up by its visible text. The pointer stays null when no action
        // carries it, which the check after the loop reports.
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Stop Alarm"))
                stop = action;
        QVERIFY(stop);
        stop->trigger();
        QVERIFY(!sound.IsPlaying());
        // Neither rings again in their minutes' second checks, nor by a snooze.
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(6, 51, 0));
        QVERIFY(!sound.IsPlaying());
        // The kids tracker uses the same file name as the sleep tracker for its Button5 list, and
        // the folder keeps the two apart.
        QVERIFY(std::filesystem::exists(test->Path("Data/Baby/wakeuptimes.txt")));
    }

    // The dialog is confirmed with "Weekly" chosen and no day ticked. One message must appear, and
    // neither the list nor the file may gain an entry.
    void aWeeklyChoiceWithoutDaysSaysSoAndWritesNothing() {
        AddAlarm("Button3", [](QWidget* dialog) { Find<QRadioButton>(dialog, "Weekly")->click(); });
        // QCOMPARE wants the same type on both sides, hence the cast of the expected count.
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        QCOMPARE(catcher->messages[0].text, QStringLiteral("No Days of the Week Selected"));
        QCOMPARE(Find<QTreeWidget>(Sleep(), "List_BedTimes")->topLevelItemCount(), 0);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Sleep/bedtimes.txt")));
    }

    // The bedtime sound is chosen although no bedtime exists, so its return after the restart
    // shows that the choice is stored apart from the alarms.
    void listsAndSoundsComeBackAfterARestart() {
        AddDailyWakeUp(QTime(7, 30));
        Find<QComboBox>(Sleep(), "Bed_Sound")->setCurrentText(QStringLiteral("Rain"));
        Restart();
        // The alarm rings with its view never opened, and the tracker it builds turns to its
        // first page.
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("TfrmSleep")) == nullptr);
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(7, 30, 5));
        QCOMPARE(QString::fromStdString(sound.Playing()),
                 QString::fromStdString(test->Path("Sound/Buzz.wav")));
        QCOMPARE(Sleep()->CurrentPage(), QStringLiteral("Go to Bed"));
        QAction* stop = window->findChild<QAction*>(QStringLiteral("TrayStopAlarm"));
        QVERIFY(stop);
        stop->trigger();
        QVERIFY(!sound.IsPlaying());

        window->ShowView(QStringLiteral("sleep"));
        auto* list = Find<QTreeWidget>(Sleep(), "List_WakeUp");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Daily at 07:30 AM"));
        QCOMPARE(Find<QComboBox>(Sleep(), "Bed_Sound")->currentText(), QStringLiteral("Rain"));
        // The bedtime chooser plays its sound.
        QTest::mouseClick(Find<QPushButton>(Sleep(), "Bed_Play"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(sound.Playing()),
                 QString::fromStdString(test->Path("Sound/Rain.wav")));
    }

    // A tick taken off counts at once: closed right after, the alarm stays off.
    void anUntickedAlarmStaysOffAfterClosing() {
        AddDailyWakeUp(QTime(7, 30));
        Find<QTreeWidget>(Sleep(), "List_WakeUp")->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        // Reads the file while the window is still open, which proves that the unticking itself
        // wrote it and not the closing.
        core::TListViewData stored;
        core::LoadListViewFromFile(stored, test->Path("Data/Sleep/wakeuptimes.txt"));
        QCOMPARE(stored.Items.size(), std::size_t(1));
        QVERIFY(!stored.Items[0].Checked);
        window->close();
        Restart();
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(7, 30, 5));
        QVERIFY(!sound.IsPlaying());
        window->ShowView(QStringLiteral("sleep"));
        QCOMPARE(Find<QTreeWidget>(Sleep(), "List_WakeUp")->topLevelItem(0)->checkState(0),
                 Qt::Unchecked);
    }

    // Offscreen there is no notification area: every alarm shows itself in the window, whether
    // or not its sound can be heard.
    void anAlarmThatCouldGoUnnoticedIsShownInTheWindow_data() {
        // QFETCH finds the columns by these names and types, so they have to match the test below.
        // Each row runs as a test of its own, with init and cleanup around it.
        QTest::addColumn<bool>("audible");
        QTest::addColumn<bool>("snooze");
        QTest::newRow("no sound, stopped") << false << false;
        QTest::newRow("no sound, snoozed") << false << true;
        QTest::newRow("no tray, stopped") << true << false;
    }
    void anAlarmThatCouldGoUnnoticedIsShownInTheWindow() {
        QFETCH(bool, audible);
        QFETCH(bool, snooze);
        sound.audible = audible;
        window->ShowView(QStringLiteral("kids"));
        auto* kids = Find<gui::TDaySlotForm>(window.get(), "TfrmKids");
        AddAlarm("Button5", kids, [](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(QTime(3, 0));
        });
        Find<QComboBox>(kids, "feed_Sound")->setCurrentText(QStringLiteral("BabyCrying"));
        auto* notice = Find<QWidget>(window.get(), "AlarmNotice");
        QVERIFY(!notice->isVisible());
        // Minimised beforehand, so that the later check can show the alarm bringing the window
        // back.
        window->showMinimized();
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(3, 0, 20));
        // Holds in the rows without audible sound too: the channel's playing state tells that the
        // alarm rang, not that anyone could hear it.
        QVERIFY(sound.IsPlaying());
        QVERIFY(notice->isVisible());
        QVERIFY(!window->isMinimized());
        QCOMPARE(Find<QLabel>(notice, "AlarmNoticeText")->text(),
                 QStringLiteral("Time to feed the baby: 03:00 AM"));
        auto* snoozeButton = Find<QPushButton>(notice, "AlarmNoticeSnooze");
        QVERIFY(snoozeButton->isVisible());
        QTest::mouseClick(snooze ? snoozeButton : Find<QPushButton>(notice, "AlarmNoticeStop"),
                          Qt::LeftButton);
        QVERIFY(!sound.IsPlaying());
        QVERIFY(!notice->isVisible());
        // Five minutes after the 3:00 alarm. A snoozed alarm sounds and shows its notice again, a
        // stopped one does neither, so the snooze flag is the expected value for both checks.
        Tick(EncodeDate(2007, 4, 2) + EncodeTime(3, 5, 30));
        QCOMPARE(sound.IsPlaying(), snooze);
        QCOMPARE(notice->isVisible(), snooze);
    }

    // The notice puts the bedtime 22:15 as 10:15 PM. Its snooze button still exists for this kind
    // of alarm and is merely hidden.
    void aBedtimeAlarmOffersNoSnoozeInItsNotice() {
        AddAlarm("Button3", [](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(QTime(22, 15));
        });
        Find<QComboBox>(Sleep(), "Bed_Sound")->setCurrentText(QStringLiteral("Rain"));
        Tick(EncodeDate(2007, 4, 1) + EncodeTime(22, 15, 5));
        auto* notice = Find<QWidget>(window.get(), "AlarmNotice");
        QVERIFY(notice->isVisible());
        QCOMPARE(Find<QLabel>(notice, "AlarmNoticeText")->text(),
                 QStringLiteral("Go to Bed: 10:15 PM"));
        QVERIFY(!Find<QPushButton>(notice, "AlarmNoticeSnooze")->isVisible());
    }

    // The sleep-cycle chart of a bedtime labels its hours whole ("10 PM"), at the designed
    // size and larger.
    void theSleepCycleChartShowsItsHoursWhole() {
        AddAlarm("Button3", [](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(QTime(22, 0));
        });
        auto* list = Find<QTreeWidget>(Sleep(), "List_BedTimes");
        // Brings the row into view first, because a click at the centre of a row that is scrolled
        // away would miss the viewport.
        list->scrollToItem(list->topLevelItem(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        // The second size doubles the first in both directions. The short wait lets the event loop
        // lay out and paint before the texts are measured, and cut texts outside the chart are
        // left out of account.
        for (const QSize& size : {QSize(859, 619), QSize(1718, 1238)}) {
            window->resize(size);
            QTest::qWait(50);
            QStringList cut;
            for (const QString& fault : testsupport::CutTexts(window.get()))
                if (fault.contains(QStringLiteral("Cycle_graph")))
                    cut << fault;
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
    }

private:
    // The old window is destroyed before the new one is made. Assigning directly would build the
    // second while the first still lived. No view is passed, so the sleep form need not exist
    // afterwards.
    void Restart() {
        window->ExitRoutine();
        window.reset();
        window = testsupport::StartVemora(*test);
    }
    // Looked up on every call, since a stored pointer would dangle after Restart.
    gui::TDaySlotForm* Sleep() const { return Find<gui::TDaySlotForm>(window.get(), "TfrmSleep"); }
    // Sets the clock before firing, because the handlers read the time when they run. The signal
    // is emitted by name, as QTimer's timeout is private to its class, and directly connected
    // handlers have finished when this returns.
    void Tick(core::TDateTime now) {
        test->clock.Set(now);
        QVERIFY(QMetaObject::invokeMethod(AlarmTimer()->Timer(), "timeout"));
    }
    // Throws where the other helpers use QVERIFY, because that macro returns without a value and
    // cannot stand in a function that returns a pointer.
    gui::TAlarmTimer* AlarmTimer() const {
        auto* timer = window->findChild<gui::TAlarmTimer*>();
        if (timer == nullptr)
            throw std::logic_error("no alarm timer");
        return timer;
    }
    void AddAlarm(const char* button, std::function<void(QWidget*)> fill) {
        AddAlarm(button, Sleep(), std::move(fill));
    }
    // The handler is registered before the click, as the click opens the dialog and may not return
    // until it closes. The handler keeps its own copy of fill, then confirms with BitBtn1.
    void AddAlarm(const char* button, QWidget* form, std::function<void(QWidget*)> fill) {
        testsupport::OnNextDialog([fill](QWidget* dialog) {
            fill(dialog);
            QTest::mouseClick(Find<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);
    }
    // Touches the time and nothing else in the dialog, so the alarm takes the dialog's preset
    // repetition, which the list shows as "Daily at 07:30 AM" for 7:30.
    void AddDailyWakeUp(const QTime& time) {
        AddAlarm("Button5", [time](QWidget* dialog) {
            Find<QDateTimeEdit>(dialog, "Bed_Time")->setTime(time);
        });
        Find<QComboBox>(Sleep(), "wakeup_Sound")->setCurrentText(QStringLiteral("Buzz"));
    }

    testsupport::OwnHome settingsHome;
    // Declared ahead of the environment and the window, so it is destroyed after them and the
    // address the environment holds stays good.
    core::TRecordingSoundChannel sound;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_MAIN(SlotAlarmsTest)
#include "slot_alarms_test.moc"
