// The timer that drives the program's alarm clock.
#include "core/shared/alarm_clock.h"
#include "gui/shared/alarm_timer.h"

#include <QTest>
#include <QTimer>

#include <vector>

// QTest runs the private slots by itself, so the whole test sits in one of them. A fixed clock
// stands in for the real time, which makes the times heard exact.
class AlarmTimerTest : public QObject {
    Q_OBJECT

private slots:
    void runsFromCreationAndEachTimeoutTicksTheClock() {
        core::FixedClock clock(core::EncodeDate(2024, 3, 5) + core::EncodeTime(6, 45, 0));
        core::TAlarmClock alarms(clock);
        std::vector<core::TDateTime> heard;
        alarms.Connect([&](core::TDateTime now) { heard.push_back(now); });

        gui::TAlarmTimer timer(alarms);
        QTimer* qtimer = timer.Timer();
        QVERIFY(qtimer->isActive());
        // An interval below 60000 ms lets a tick that is on time fall in each clock minute: one at
        // 6:44:59 is followed by one at 6:45:58.
        QCOMPARE(qtimer->interval(), 59000);
        QVERIFY(!qtimer->isSingleShot());
        QVERIFY(heard.empty());

        // timeout is a private signal that only QTimer can emit, so it is invoked by name. The
        // connected code runs at once, with no wait of 59 seconds. This first tick still hears
        // 6:45, as the clock moves only afterwards.
        QVERIFY(QMetaObject::invokeMethod(qtimer, "timeout"));
        clock.Set(core::EncodeDate(2024, 3, 5) + core::EncodeTime(6, 46, 0));
        QVERIFY(QMetaObject::invokeMethod(qtimer, "timeout"));
        QCOMPARE(heard, (std::vector<core::TDateTime>{
                            core::EncodeDate(2024, 3, 5) + core::EncodeTime(6, 45, 0),
                            core::EncodeDate(2024, 3, 5) + core::EncodeTime(6, 46, 0)}));
    }
};

QTEST_MAIN(AlarmTimerTest)
#include "alarm_timer_test.moc"
