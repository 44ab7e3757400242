// The two built programs, started as a user would: --version, and a screenshot start in an
// empty program folder.
#include "support/test_support.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    // Stays -1 when the program times out or crashes, so no check for a real exit code passes by
    // accident.
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends, for at most 30 seconds; a timeout gives the default Run with -1
// and no output.
Run RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the programs draw their windows on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    // An exit code means something only after a normal exit, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

class ProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void versionIsPrinted() {
        const Run vemora = RunProgram(testsupport::VemoraExe(), {"--version"});
        QCOMPARE(vemora.exitCode, 0);
        // Only the name and the major version are compared, so a new point release does not break
        // the test.
        QVERIFY(vemora.output.startsWith("Vemora 3."));
        const Run pellory = RunProgram(testsupport::PelloryExe(), {"--version"});
        QCOMPARE(pellory.exitCode, 0);
        QVERIFY(pellory.output.startsWith("Pellory 3."));
    }

    void vemoraScreenshotInAnEmptyFolder() {
        QTemporaryDir home;
        const QString png = home.filePath("out.png");
        // Not made here: the program has to create this folder and everything in it.
        const QString folder = home.filePath("program");
        const Run run =
            RunProgram(testsupport::VemoraExe(), {"--home", folder, "--screenshot", png});
        QCOMPARE(run.exitCode, 0);
        // QImage is null when the file is missing or cannot be decoded, so this covers both.
        QVERIFY(!QImage(png).isNull());
        const QStringList folders = testsupport::FoldersUnder(folder);
        // These folders must be there, and others may be too, except the two ruled out below.
        for (const char* made :
             {"Build", "Config", "DB", "Data/Notes", "Data/Heart", "FTP", "Help", "Log"})
            QVERIFY2(folders.contains(made), made);
        QVERIFY(!folders.contains("Brand"));
        QVERIFY(!folders.contains("Sound"));
        const std::string ini =
            testsupport::ReadFile(folder.toStdString() + "/Config/application.ini");
        // Each key is looked up as plain text with its equals sign; neither its section nor its
        // value is checked.
        for (const char* key : {"Country=", "ui_LastPeriod=", "feed=", "Categories=", "Height="})
            QVERIFY2(ini.find(key) != std::string::npos, key);
    }

    void pelloryScreenshotInAnEmptyFolder() {
        QTemporaryDir home;
        const QString png = home.filePath("out.png");
        const QString folder = home.filePath("planner");
        const Run run =
            RunProgram(testsupport::PelloryExe(), {"--home", folder, "--screenshot", png, "45356"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QImage(png).isNull());
        // The whole list is compared here, so one folder too many fails as surely as a missing
        // one.
        QCOMPARE(
            testsupport::FoldersUnder(folder),
            QStringList({"Build", "Config", "DB", "Decision", "FTP", "Help", "Journal", "Log",
                         "Projects", "Projects/Summary", "Report", "Report/Images", "UserData"}));
    }

    void aBadCommandLineIsRefused() {
        // A date that cannot be read and an unknown option both end with 2, which differs from the
        // -1 of a crash or timeout.
        QCOMPARE(
            RunProgram(testsupport::VemoraExe(), {"--date", "yesterday", "--screenshot", "x.png"})
                .exitCode,
            2);
        QCOMPARE(RunProgram(testsupport::VemoraExe(), {"--no-such-option"}).exitCode, 2);
    }
};

QTEST_MAIN(ProgramsTest)
#include "programs_test.moc"
