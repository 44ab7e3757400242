// `vemora --export DIR` run as a script would: the files and their names on standard output,
// or a message and a failing exit code when DIR cannot take them.
#include "core/shared/csv.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

Run Export(const QString& home, const QString& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM"); // the program goes offscreen by itself
    process.setProcessEnvironment(environment);
    process.start(testsupport::VemoraExe(), {"--home", home, "--export", folder});
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void writesEveryFileAndNamesIt() {
        QTemporaryDir temp;
        const QString home = temp.filePath("home");
        QVERIFY(QDir().mkpath(home + "/Data/Weight"));
        testsupport::WriteFile((home + "/Data/Weight/2008.txt").toStdString(),
                               "Weight,Hours,Minutes\r\n\"January 1\",150.5\r\n");
        const QString out = temp.filePath("out");
        const Run run = Export(home, out);
        QCOMPARE(run.exitCode, 0);
        const QStringList listed = run.output.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 12);
        QCOMPARE(listed[0], QDir(out).absoluteFilePath("cycle_settings.csv"));
        for (const QString& file : listed)
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        const auto weights =
            core::ReadCsv(testsupport::ReadFile((out + "/weight.csv").toStdString()));
        QCOMPARE(weights.size(), 2u);
        QCOMPARE(weights[1][0], std::string("2008-01-01"));
        QCOMPARE(weights[1][1], std::string("150.5"));
    }

    void aFolderThatCannotBeMadeFailsWithAMessage() {
        QTemporaryDir temp;
        testsupport::WriteFile(temp.filePath("file").toStdString(), "in the way");
        const Run run = Export(temp.filePath("home"), temp.filePath("file/out"));
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.output.isEmpty());
        QVERIFY2(run.errors.contains(temp.filePath("file/out")), qPrintable(run.errors));
    }
};

QTEST_MAIN(ExportCommandTest)
#include "vemora_export_command_test.moc"
