// The daily reminder to take one's temperature: set in the settings dialog, rung by the program's
// alarm clock, shown in the main window, and opening the basal view on today.
#include "core/vemora/temperature_reminder.h"
#include "gui/shared/alarm_timer.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/tray_icon.h"
#include "gui/vemora/trackers/basal/basal_form.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using core::EncodeTime;
using testsupport::Find;

namespace {

// Wednesday 5 March 2008, six in the morning.
const core::TDateTime kToday = EncodeDate(2008, 3, 5);

} // namespace

class TemperatureReminderTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(kToday + EncodeTime(6, 0, 0));
        test->env.EndProgram = [] {};
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Ticked in the dialog and set to 07:00: the minute's first tick shows the notice, its
    // second does not bring it back, and the button shows the basal view on today.
    void theSetMinuteShowsTheNoticeOnceAndItsButtonOpensTheBasalView() {
        window = testsupport::StartVemora(*test);
        SetReminder(QTime(7, 0));
        QCOMPARE(window->Config()->TemperatureReminder, std::string("07:00"));
        // Another day is shown, in another view.
        window->SetSelectedDate(EncodeDate(2008, 1, 20));
        window->ShowView(TView::Weight);

        Tick(kToday + EncodeTime(6, 59, 30));
        QVERIFY(!Notice()->isVisible());
        window->showMinimized();
        Tick(kToday + EncodeTime(7, 0, 20));
        QVERIFY(Notice()->isVisible());
        QCOMPARE(Find<QLabel>(Notice(), "TemperatureReminderText")->text(),
                 QStringLiteral("Take your temperature"));
        // Without a notification area the window comes up to show it.
        QVERIFY(!window->isMinimized());

        QTest::mouseClick(Find<QPushButton>(Notice(), "TemperatureReminderDismiss"),
                          Qt::LeftButton);
        QVERIFY(!Notice()->isVisible());
        Tick(kToday + EncodeTime(7, 0, 59));
        QVERIFY(!Notice()->isVisible());
        Tick(kToday + EncodeTime(7, 1, 40));
        QVERIFY(!Notice()->isVisible());

        // The next day it rings again; its button opens the basal view on that day.
        const core::TDateTime tomorrow = EncodeDate(2008, 3, 6);
        Tick(tomorrow + EncodeTime(7, 0, 5));
        QVERIFY(Notice()->isVisible());
        QTest::mouseClick(Find<QPushButton>(Notice(), "TemperatureReminderOpen"), Qt::LeftButton);
        QVERIFY(!Notice()->isVisible());
        QCOMPARE(window->ActiveView(), QStringLiteral("basal"));
        QCOMPARE(core::DateOf(window->SelectedDate()), tomorrow);
        QCOMPARE(Find<QDateEdit>(window.get(), "Date_Picker")->date(), QDate(2008, 3, 6));
        QCOMPARE(Basal()->SelectedDate(), tomorrow);
        QVERIFY(Basal()->Chart().ColumnOf(tomorrow) > 0);
        QVERIFY(Find<QTableWidget>(Basal(), "Basal_Chart")->isVisible());
        // Looking wrote nothing into the basal folder.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Basal")) ||
                std::filesystem::is_empty(test->Path("Data/Basal")));
        QVERIFY(catcher->messages.empty());
    }

    // Today's reading keeps it quiet.
    void aReadingForTodayKeepsItQuiet() {
        window = testsupport::StartVemora(*test, TView::Basal);
        SetReminder(QTime(7, 0));
        auto* grid = Find<QTableWidget>(Basal(), "Basal_Chart");
        const int column = Basal()->Chart().ColumnOf(kToday);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(12, column)).center());
        QCOMPARE(Basal()->Chart().Reading(column), 12);
        QVERIFY(StoredBasalReading(test->Path("Data/Basal/"), kToday));
        QVERIFY(catcher->messages.empty());
        window->ShowView(TView::Calendar);

        Tick(kToday + EncodeTime(7, 0, 20));
        QVERIFY(!Notice()->isVisible());
        // A day without one still rings.
        Tick(EncodeDate(2008, 3, 6) + EncodeTime(7, 0, 20));
        QVERIFY(Notice()->isVisible());
    }

    // The setting as application.ini holds it when the program starts.
    void theStoredSettingDecides_data() {
        QTest::addColumn<QString>("stored"); // empty: no such key
        QTest::addColumn<bool>("rings");
        QTest::newRow("no key: off") << QString() << false;
        QTest::newRow("empty: off") << QStringLiteral("TemperatureReminder=\r\n") << false;
        QTest::newRow("no time") << QStringLiteral("TemperatureReminder=seven\r\n") << false;
        QTest::newRow("no hour") << QStringLiteral("TemperatureReminder=25:00\r\n") << false;
        QTest::newRow("07:00") << QStringLiteral("TemperatureReminder=07:00\r\n") << true;
    }
    void theStoredSettingDecides() {
        QFETCH(QString, stored);
        QFETCH(bool, rings);
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Application]\r\n" + stored.toStdString());
        window = testsupport::StartVemora(*test);
        Tick(kToday + EncodeTime(7, 0, 20));
        QCOMPARE(Notice()->isVisible(), rings);
        // The dialog shows it as it is read; a stored text that is no time stays in the file.
        testsupport::OnNextDialog([rings](QWidget* dialog) {
            QCOMPARE(Find<QCheckBox>(dialog, "chkTemperatureReminder")->isChecked(), rings);
            auto* time = Find<QTimeEdit>(dialog, "TemperatureReminderTime");
            QCOMPARE(time->isEnabled(), rings);
            QCOMPARE(time->time(), QTime(7, 0));
            dialog->close();
        });
        Find<QAction>(window.get(), "SpTBXItem1")->trigger();
        window->ExitRoutine();
        const std::string ini = testsupport::ReadFile(test->Path("Config/application.ini"));
        const std::string kept =
            stored.isEmpty() ? "TemperatureReminder=\r\n" : stored.toStdString();
        QVERIFY2(ini.find(kept) != std::string::npos, ini.c_str());
    }

    // The time set in the dialog is written with the other settings and rings after a restart;
    // unticked, it is off again.
    void theSettingSurvivesARestart() {
        window = testsupport::StartVemora(*test);
        SetReminder(QTime(6, 45));
        Restart();
        QCOMPARE(window->Config()->TemperatureReminder, std::string("06:45"));
        QVERIFY(testsupport::ReadFile(test->Path("Config/application.ini"))
                    .find("TemperatureReminder=06:45\r\n") != std::string::npos);
        Tick(kToday + EncodeTime(6, 45, 0));
        QVERIFY(Notice()->isVisible());

        bool ticked = false;
        QTime shown;
        bool enabledWhenUnticked = true;
        QStringList faults;
        testsupport::OnNextDialog([&](QWidget* dialog) {
            auto* tick = Find<QCheckBox>(dialog, "chkTemperatureReminder");
            ticked = tick->isChecked();
            faults = testsupport::LayoutFaults(dialog);
            shown = Find<QTimeEdit>(dialog, "TemperatureReminderTime")->time();
            QTest::mouseClick(tick, Qt::LeftButton);
            enabledWhenUnticked = Find<QTimeEdit>(dialog, "TemperatureReminderTime")->isEnabled();
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        Find<QAction>(window.get(), "SpTBXItem1")->trigger();
        QVERIFY(ticked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(shown, QTime(6, 45));
        QVERIFY(!enabledWhenUnticked);
        Restart();
        QVERIFY(testsupport::ReadFile(test->Path("Config/application.ini"))
                    .find("TemperatureReminder=\r\n") != std::string::npos);
        Tick(EncodeDate(2008, 3, 6) + EncodeTime(6, 45, 0));
        QVERIFY(!Notice()->isVisible());
    }

    // Where there is a notification area, a click on the reminder's balloon opens the basal view
    // on today; a click on another balloon does not.
    void aClickOnTheBalloonOpensTheBasalView() {
        window = testsupport::StartVemora(*test);
        SetReminder(QTime(7, 0));
        auto* icon = Find<QSystemTrayIcon>(window.get(), "TrayIcon");
        icon->show(); // as where the desktop has a notification area
        window->showMinimized();
        Tick(kToday + EncodeTime(7, 0, 20));
        // The balloon says it; the window stays where it is.
        QVERIFY(window->isMinimized());

        auto* tray = Find<TTrayIcon>(window.get(), "Tray");
        tray->Notify(QStringLiteral("Vemora"), QStringLiteral("Go to Bed: 10:15 PM"));
        QVERIFY(QMetaObject::invokeMethod(icon, "messageClicked"));
        QCOMPARE(window->ActiveView(), QStringLiteral("calendar"));

        Tick(EncodeDate(2008, 3, 6) + EncodeTime(7, 0, 20));
        QVERIFY(QMetaObject::invokeMethod(icon, "messageClicked"));
        QCOMPARE(window->ActiveView(), QStringLiteral("basal"));
        QVERIFY(!window->isMinimized());
        QCOMPARE(Basal()->SelectedDate(), EncodeDate(2008, 3, 6));
        QVERIFY(!Notice()->isVisible());
        icon->hide();
    }

private:
    // Settings > User Preferences: the reminder ticked, set to `time`, the dialog closed.
    void SetReminder(const QTime& time) {
        testsupport::OnNextDialog([time](QWidget* dialog) {
            auto* box = Find<QTimeEdit>(dialog, "TemperatureReminderTime");
            QVERIFY(!box->isEnabled());
            QTest::mouseClick(Find<QCheckBox>(dialog, "chkTemperatureReminder"), Qt::LeftButton);
            QVERIFY(box->isEnabled());
            box->setFocus();
            box->setTime(time);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        Find<QAction>(window.get(), "SpTBXItem1")->trigger();
    }
    void Restart() {
        window->ExitRoutine();
        window.reset();
        window = testsupport::StartVemora(*test);
    }
    void Tick(core::TDateTime now) {
        test->clock.Set(now);
        auto* timer = window->findChild<gui::TAlarmTimer*>();
        QVERIFY(timer != nullptr);
        QVERIFY(QMetaObject::invokeMethod(timer->Timer(), "timeout"));
    }
    QWidget* Notice() const { return Find<QWidget>(window.get(), "TemperatureReminder"); }
    TfrmBasal* Basal() const { return Find<TfrmBasal>(window.get(), "frmBasal"); }

    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(TemperatureReminderTest)
#include "temperature_reminder_notice_test.moc"
