// Vemora started as a person checking a view would: --screenshot with --view and --date.
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage Screenshot(const QString& folder, const QString& view, const QString& date) {
    const QString png = folder + "/" + view + date + ".png";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(testsupport::VemoraExe(), {"--home", folder + "/program", "--screenshot", png,
                                             "--view", view, "--date", date});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(png);
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void viewAndDateAreShown() {
        QTemporaryDir home;
        QDir().mkpath(home.filePath("program/Config"));
        testsupport::WriteFile(home.filePath("program/Config/application.ini").toStdString(),
                               "[Calendar]\r\nui_Goal=0\r\nui_LastPeriod=3/1/2008\r\n"
                               "ui_CycleLength=28\r\nui_luteal=14\r\n");
        const QImage march15 = Screenshot(home.path(), "calendar", "2008-03-15");
        const QImage march16 = Screenshot(home.path(), "calendar", "2008-03-16");
        const QImage journal = Screenshot(home.path(), "note", "2008-03-15");
        QVERIFY(!march15.isNull());
        QVERIFY(!march16.isNull());
        QVERIFY(!journal.isNull());
        QVERIFY(march15 != march16);
        QVERIFY(march15 != journal);
        // The same start again draws the same picture: nothing else moves.
        QCOMPARE(Screenshot(home.path(), "calendar", "2008-03-15"), march15);
    }

    // To-do lists written by hand show under their day; the program ends cleanly after the
    // shot, each time.
    void toDoListsWrittenByHandAreShown() {
        QTemporaryDir home;
        QDir().mkpath(home.filePath("program/Data/ToDo"));
        testsupport::WriteFile(home.filePath("program/Data/ToDo/TodayY2008M3D5.txt").toStdString(),
                               "F=buy bread\r\nT=call Anna\r\nF=x=F=y\r\n");
        const QImage listed = Screenshot(home.path(), "todo", "2008-03-05");
        const QImage empty = Screenshot(home.path(), "todo", "2008-03-07");
        QVERIFY(!listed.isNull());
        QVERIFY(!empty.isNull());
        QVERIFY(listed != empty);
        for (int run = 0; run < 3; ++run)
            QCOMPARE(Screenshot(home.path(), "todo", "2008-03-05"), listed);
        QCOMPARE(testsupport::ReadFile(
                     home.filePath("program/Data/ToDo/TodayY2008M3D5.txt").toStdString()),
                 std::string("F=buy bread\r\nT=call Anna\r\nF=x=F=y\r\n"));
    }

    // A view whose file cannot be read says so on standard error, where a box would wait for a
    // click nobody gives: the shot is taken, and the run ends with a non-zero exit code.
    void aFileThatCannotBeReadIsReportedOnStandardError() {
        QTemporaryDir home;
        QDir().mkpath(home.filePath("program/Data/Basal/2008-Basal.txt"));
        const QString png = home.filePath("basal.png");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(testsupport::VemoraExe(), {"--home", home.filePath("program"), "--screenshot",
                                                 png, "--view", "basal", "--date", "2008-03-15"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(errors.contains("2008-Basal.txt"), qPrintable(errors));
        QVERIFY(!QImage(png).isNull());
        QVERIFY(QFileInfo(home.filePath("program/Data/Basal/2008-Basal.txt")).isDir());
    }
};

QTEST_MAIN(ScreenshotTest)
#include "vemora_screenshot_test.moc"
