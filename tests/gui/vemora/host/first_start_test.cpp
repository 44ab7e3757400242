// Vemora's first start in an empty program folder, a second start, the exit routine.
#include "core/vemora/autostart.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "support/test_support.h"

#include "gui/shared/theme.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the real main window against a throwaway home and a fixed clock, and judges it by what it
// leaves behind: folders, the settings file, the log-on entry, the stored theme and the calls its
// test shell records. Start-up is not done when the constructor returns, so most tests build a
// window, wait in WaitForStartup until Ready() holds, and only then read Config() or trigger menu
// actions. A restart is a further window over the same environment, which finds only what the
// earlier one stored. Inner blocks end the earlier window before its files are read.
const QStringList kMadeFolders = {
    "Build",         "Config",      "DB",          "Data",       "Data/Baby",  "Data/Basal",
    "Data/Exercise", "Data/Food",   "Data/Health", "Data/Heart", "Data/Notes", "Data/Sleep",
    "Data/ToDo",     "Data/Weight", "FTP",         "Help",       "Log"};

// Compared byte for byte, so section order, key spelling, the empty TemperatureReminder and the
// CRLF line ends all count. The last period, 3/5/2008, is the day the first-start test sets on its
// clock; moving that day means changing this line too.
const char* kFirstIni =
    "[Application]\r\n"
    "Country=US\r\n"
    "AutoStart=1\r\n"
    "AutoSizeGrid=1\r\n"
    "Left=2\r\n"
    "Top=2\r\n"
    "Heigth=600\r\n"
    "Width=800\r\n"
    "Temperature_Units=F\r\n"
    "Measure_Units=I\r\n"
    "TemperatureReminder=\r\n"
    "\r\n"
    "[Calendar]\r\n"
    "ui_Goal=0\r\n"
    "ui_LastPeriod=3/5/2008\r\n"
    "ui_CycleLength=28\r\n"
    "ui_luteal=14\r\n"
    "\r\n"
    "[Sound]\r\n"
    "Bed=Waves\r\n"
    "WakeUp=Buzz\r\n"
    "feed=DrinkGulp\r\n"
    "\r\n"
    "[ToDo]\r\n"
    "Categories=Today,Tomorrow,Yesterday,, @Home,@Work,@Play,@Family,@School,@Other\r\n"
    "\r\n"
    "[BMI]\r\n"
    "Height=72\r\n";

// The macro runs the event loop while it polls, which is what lets the start-up happen. It passes
// as soon as Ready() turns true and fails after five seconds.
void WaitForStartup(vemora::TForm1& window) {
    QTRY_VERIFY_WITH_TIMEOUT(window.Ready(), 5000);
}

} // namespace

// Holds no members, so nothing passes between tests through the object. Each test declares its
// environment before its windows, so the windows are destroyed first.
class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this before the other slots, so the standard paths already point to test locations
    // when the first window or QSettings is made.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Closing a window must not end the test process's event loops.
    }

    void firstStartMakesTheFoldersAndEverySetting() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5) + 0.5);
        vemora::TForm1 window(test.env);
        // No event has been handled since the constructor, so a window that is ready here would
        // have started up inside it.
        QVERIFY(!window.Ready());
        WaitForStartup(window);
        QVERIFY(window.isVisible());
        // The lists are compared whole and in order: an extra folder fails the test just as a
        // missing one does.
        QCOMPARE(testsupport::FoldersUnder(test.home.path()), kMadeFolders);
        QCOMPARE(testsupport::ReadFile(test.Path("Config/application.ini")),
                 std::string(kFirstIni));
    }

    void secondStartChangesNothing() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        {
            vemora::TForm1 first(test.env);
            WaitForStartup(first);
        }
        // Read after the first window is gone, so anything it writes while being destroyed is part
        // of the text compared.
        const std::string ini = testsupport::ReadFile(test.Path("Config/application.ini"));
        // Later days keep the stored last period.
        test.clock.Set(core::EncodeDate(2008, 4, 1));
        // The clock now says 1 April. A start that put the current day in place of the stored
        // 3/5/2008 would change the file and fail the last comparison.
        vemora::TForm1 second(test.env);
        WaitForStartup(second);
        QCOMPARE(testsupport::FoldersUnder(test.home.path()), kMadeFolders);
        QCOMPARE(testsupport::ReadFile(test.Path("Config/application.ini")), ini);
    }

    void storedSettingsAreReadBackAndBadValuesGiveDefaults() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        QDir().mkpath(QString::fromStdString(test.Path("Config")));
        // Names here differ in case from those the program writes, and must still be found. Two
        // values are not whole numbers: Left=abc falls back to 2, and Height=6x gives 72 rather
        // than 6. Top=40 is good and is kept, so one bad value does not reset its neighbours.
        testsupport::WriteFile(test.Path("Config/application.ini"),
                               "[application]\r\nmeasure_units=M\r\nLeft=abc\r\nTop=40\r\n"
                               "[SOUND]\r\nFeed=Bell\r\n[BMI]\r\nHeight=6x\r\n");
        vemora::TForm1 window(test.env);
        WaitForStartup(window);
        QCOMPARE(window.Config()->MeasureUnits, std::string("M"));
        QCOMPARE(window.Config()->FeedSound, std::string("Bell"));
        QCOMPARE(window.Config()->BMIHeight, 72);
        QCOMPARE(window.Config()->WindowLeft, 2);
        QCOMPARE(window.Config()->WindowTop, 40);
        const std::string ini = testsupport::ReadFile(test.Path("Config/application.ini"));
        // Start-up also writes the settings back: Feed becomes the program's own spelling, feed,
        // with the stored Bell, and the bad height is replaced by its default.
        QVERIFY(ini.find("feed=Bell\r\n") != std::string::npos);
        QVERIFY(ini.find("Height=72\r\n") != std::string::npos);
    }

    void closingBeforeTheFirstTickEndsWithoutStartingUp() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        vemora::TForm1 window(test.env);
        window.close();
        // Gives a start-up that is still pending time to run. If closing did not cancel it,
        // Config() and the settings file would exist afterwards.
        QTest::qWait(700);
        QVERIFY(!window.Ready());
        QVERIFY(window.Config() == nullptr);
        QVERIFY(!QFile::exists(QString::fromStdString(test.Path("Config/application.ini"))));
    }

    void startWithWindowsFollowsTheMenuAtExit() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        const QString entry = QString::fromStdString(
            vemora::AutoStartEntryPath(test.env.ConfigHome, test.env.ExecutablePath));
        {
            vemora::TForm1 window(test.env);
            WaitForStartup(window);
            QVERIFY(testsupport::Find<QAction>(&window, "chkAutoStart")->isChecked());
            // The log-on entry is checked only after the close, since leaving the program is what
            // brings it into line with the menu.
            window.close();
        }
        QVERIFY(QFile::exists(entry));
        QVERIFY(testsupport::ReadFile(entry.toStdString()).find(test.env.ExecutablePath) !=
                std::string::npos);
        {
            vemora::TForm1 window(test.env);
            WaitForStartup(window);
            // Triggering a checked action unchecks it; the next close must then remove the entry
            // and store AutoStart=0.
            testsupport::Find<QAction>(&window, "chkAutoStart")->trigger();
            QVERIFY(!testsupport::Find<QAction>(&window, "chkAutoStart")->isChecked());
            window.close();
        }
        QVERIFY(!QFile::exists(entry));
        QVERIFY(
            testsupport::ReadFile(test.Path("Config/application.ini")).find("AutoStart=0\r\n") !=
            std::string::npos);
        // A third start shows that the stored 0 is read back, not replaced by the default of 1.
        vemora::TForm1 window(test.env);
        WaitForStartup(window);
        QVERIFY(!testsupport::Find<QAction>(&window, "chkAutoStart")->isChecked());
    }

    void anUnwritableSettingsFileIsReportedAndTheProgramGoesOn() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        // A folder where the settings file should be: it cannot be replaced.
        QDir().mkpath(QString::fromStdString(test.Path("Config/application.ini")));
        // Made before the window so that it is in place when start-up reports the failure.
        testsupport::MessageCatcher messages;
        vemora::TForm1 window(test.env);
        WaitForStartup(window);
        QVERIFY(window.isVisible());
        QCOMPARE(messages.messages.size(), std::size_t(1));
        QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
        QVERIFY(messages.messages[0].text.contains("application.ini"));
    }

    void themeIsRememberedAcrossStarts() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        QSettings settings("Vemora", "Theme");
        // Stops the test before the next line can remove a key from the user's own settings.
        QVERIFY2(settings.fileName().contains("qttest"), qPrintable(settings.fileName()));
        settings.remove("Theme");
        {
            vemora::TForm1 window(test.env);
            WaitForStartup(window);
            QAction* roma = window.findChild<QAction*>("Theme_Roma");
            QVERIFY(roma != nullptr);
            roma->trigger();
            QCOMPARE(gui::CurrentTheme(), QString("Roma"));
            window.close();
        }
        // Brings in what the window stored through its own settings object.
        settings.sync();
        QCOMPARE(settings.value("Theme").toString(), QString("Roma"));
        // The current theme outlives the window, so it is set to another one first; Roma can then
        // only come back from the stored name.
        gui::ApplyTheme("Default");
        vemora::TForm1 window(test.env);
        // There is no wait here: the stored theme must already apply when the constructor returns.
        QCOMPARE(gui::CurrentTheme(), QString("Roma"));
        QVERIFY(window.findChild<QAction*>("Theme_Roma")->isChecked());
        // An unknown stored name changes nothing.
        settings.setValue("Theme", "NoSuchTheme");
        settings.sync();
        gui::LoadTheme();
        QCOMPARE(gui::CurrentTheme(), QString("Roma"));
    }

    void aHomeWithoutShippedFilesUsesTheInstalledOnes() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        QTemporaryDir install;
        // Ends in a slash because file names are appended to it directly.
        const std::string installed = install.path().toStdString() + "/";
        for (const char* folder : {"Brand", "Help", "Build", "Calendar"})
            QDir().mkpath(install.filePath(folder));
        testsupport::WriteFile(installed + "Brand/brand.ini",
                               "[Brand]\r\nAPP_CAPTION=Installed Caption\r\n");
        testsupport::WriteFile(installed + "Help/index.html", "<html></html>");
        testsupport::WriteFile(installed + "Build/legend.jpg", "legend");
        testsupport::WriteFile(installed + "Calendar/pellory", "");
        test.env.InstallFolder = installed;
        test.env.HomeOption = test.home.path().toStdString();
        testsupport::MessageCatcher messages;
        {
            vemora::TForm1 window(test.env);
            WaitForStartup(window);
            QCOMPARE(window.windowTitle(), QStringLiteral("Installed Caption"));
            testsupport::Find<QAction>(&window, "SpTBXItem15")->trigger();
            QCOMPARE(test.shell.calls.back().target, installed + "Help/index.html");
            testsupport::Find<QAction>(&window, "mCalendar")->trigger();
            QCOMPARE(test.shell.calls.back().target, installed + "Calendar/pellory");
            // The planner keeps its data under the same home.
            QCOMPARE(
                test.shell.calls.back().arguments,
                std::vector<std::string>({"--home", test.env.HomeOption + "/Calendar", "39512"}));
            // The report needs the legend beside it, so the installed picture must turn up in the
            // home's Build folder.
            window.WriteCalendarReport();
            QCOMPARE(testsupport::ReadFile(test.Path("Build/legend.jpg")), std::string("legend"));
            window.close();
        }
        // The log-on entry starts the program on the same folder.
        const std::string entry = testsupport::ReadFile(
            vemora::AutoStartEntryPath(test.env.ConfigHome, test.env.ExecutablePath));
        QVERIFY2(entry.find(" \"--home\" \"" + test.env.HomeOption + "\"\n") != std::string::npos,
                 entry.c_str());
        // A home's own copy wins over the installed one.
        testsupport::WriteFile(test.Path("Help/index.html"), "<html>own</html>");
        // A new window on the same home, which now has its own help page while the installed one
        // still exists.
        vemora::TForm1 window(test.env);
        WaitForStartup(window);
        testsupport::Find<QAction>(&window, "SpTBXItem15")->trigger();
        QCOMPARE(test.shell.calls.back().target, test.Path("Help/index.html"));
    }

    void helpMenuOpensTheDocumentAndTheFolder() {
        testsupport::TestEnvironment test(core::EncodeDate(2008, 3, 5));
        vemora::TForm1 window(test.env);
        WaitForStartup(window);
        testsupport::Find<QAction>(&window, "SpTBXItem15")->trigger();
        testsupport::Find<QAction>(&window, "SpTBXItem2")->trigger();
        // Exactly two calls: each menu item reaches the shell once, in the order triggered.
        QCOMPARE(test.shell.calls.size(), std::size_t(2));
        QCOMPARE(test.shell.calls[0].what, std::string("OpenDocument"));
        QCOMPARE(test.shell.calls[0].target, test.Path("Help/index.html"));
        QCOMPARE(test.shell.calls[1].what, std::string("OpenFolder"));
        QCOMPARE(test.shell.calls[1].target, test.env.ProgramFolder);
    }
};

// Supplies main() with an application object and runs the slots in the order declared. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
