// `vemora --import FILE` run as a script would: what it imported on standard output and the
// files written, or the line that could not be read, a failing exit code and nothing written.
#include "support/test_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    // Stays -1 after a crash or timeout, so it cannot be taken for one of the exit codes 0, 1 and
    // 2 checked below.
    int exitCode = -1;
    QString output;
    QString errors;
};

// Takes the whole argument list, so that a test can run twice on one home folder or leave a value
// out. A program still running after 30 seconds gives the default Run.
Run Vemora(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test run is not passed on: the command has to work without that
    // setting.
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("LC_ALL", "en_US.UTF-8"); // dates in the settings file: month first
    process.setProcessEnvironment(environment);
    process.start(testsupport::VemoraExe(), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Sample() {
    return QString::fromStdString(testfiles::DataFile("peers/drip-export.csv").string());
}

// A file that is missing or cannot be opened reads as an empty text, so the checks on its content
// fail instead of stopping the test.
QString Read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

} // namespace

class ImportCommandTest : public QObject {
    Q_OBJECT
private slots:
    void importsDripsExportAndTheSecondRunAddsNothing() {
        QTemporaryDir home;
        const Run first = Vemora({"--home", home.path(), "--import", Sample()});
        QCOMPARE(first.exitCode, 0);
        QVERIFY2(first.output.contains(QStringLiteral("Days in the file: 259")),
                 qPrintable(first.output + first.errors));
        // The line break is part of the text, so the number has to end there: 90 would not match.
        QVERIFY(first.output.contains(QStringLiteral("Period starts added: 9\n")));
        QVERIFY(first.output.contains(QStringLiteral("Last Period: Oct 20, 2026")));
        QVERIFY(QFile::exists(home.filePath("Data/Basal/2026-Basal.txt")));
        QVERIFY(QFile::exists(home.filePath("Data/Notes/Y2026M3D4.txt")));
        // One line for each period start, so the line breaks count the records.
        QCOMPARE(Read(home.filePath("Data/period-starts.txt")).count(QLatin1Char('\n')), 9);
        const QString settings = Read(home.filePath("Config/application.ini"));
        QVERIFY2(settings.contains(QStringLiteral("ui_LastPeriod=10/20/2026")),
                 qPrintable(settings));
        // The cycle length without --use-average; the second run, with that option, has to change
        // it to 29.
        QVERIFY(settings.contains(QStringLiteral("ui_CycleLength=28")));

        // Kept from between the two runs, to show that the second one leaves the temperatures
        // exactly as they were.
        const QString basal = Read(home.filePath("Data/Basal/2026-Basal.txt"));
        // Same file and same home folder: the records are all known by now, so only the setting
        // that --use-average concerns may change.
        const Run second = Vemora({"--home", home.path(), "--import", Sample(), "--use-average"});
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.output.contains(QStringLiteral("Temperatures added: 0")));
        QVERIFY(second.output.contains(QStringLiteral("Period starts added: 0 (9 recorded")));
        QCOMPARE(Read(home.filePath("Data/Basal/2026-Basal.txt")), basal);
        QVERIFY(Read(home.filePath("Config/application.ini"))
                    .contains(QStringLiteral("ui_CycleLength=29")));
    }

    void aFileThatCannotBeReadNamesItsLineAndWritesNothing() {
        QTemporaryDir home;
        const QString sample = Read(Sample());
        const QString file = home.filePath("bad.csv");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(sample.left(sample.indexOf(QLatin1Char('\n')) + 1).toUtf8());
        // The byte \xE9 followed by a comma is not valid UTF-8, though the date and temperature at
        // the start of the line look normal.
        out.write(
            "2026-03-04,36.27,false,06:09,,2,false,,,,,,,,,caf\xE9,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
            ",,,\n");
        out.close();
        const Run run = Vemora({"--home", home.path(), "--import", file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("Line 2")), qPrintable(run.errors));
        QVERIFY(run.errors.contains(QStringLiteral("Nothing was imported")));
        // Both are files that the successful import writes, and the record's year is 2026, so a
        // partial import would leave a trace here.
        QVERIFY(!QFile::exists(home.filePath("Data/Basal/2026-Basal.txt")));
        QVERIFY(!QFile::exists(home.filePath("Data/period-starts.txt")));
    }

    void aMissingFileNameIsRefused() {
        QTemporaryDir home;
        // The option comes last with no value after it. This counts as a wrong command line and
        // ends with 2, while an unreadable file ends with 1.
        const Run run = Vemora({"--home", home.path(), "--import"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains(QStringLiteral("--import needs a file")));
    }
};

// No widgets are made in this process, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(ImportCommandTest)
#include "vemora_import_command_test.moc"
