// `vemora --export DIR` run as a script would: the files and their names on standard output,
// or a message and a failing exit code when DIR cannot take them.
#include "core/shared/csv.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

struct Run {
    // Keeps -1 when the program did not end by itself, which no expected exit code matches.
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the export on the program folder `home` and waits up to 30 seconds; after a timeout the
// result is the default Run, with both texts empty.
Run Export(const QString& home, const QString& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM"); // the program goes offscreen by itself
    // The user's locale says how dates typed as text read: month first here.
    environment.insert("LC_ALL", "en_US.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(testsupport::VemoraExe(), {"--home", home, "--export", folder});
    if (!process.waitForFinished(30000))
        return {};
    // After a crash the exit code has no meaning, so -1 takes its place, while the texts written
    // until then are kept for the failure message.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

using Rows = std::vector<std::vector<std::string>>;

// Drops the heading row. An empty table is returned as it is, because begin() + 1 would step past
// the end of an empty vector.
Rows Body(const Rows& rows) {
    return rows.empty() ? Rows{} : Rows(rows.begin() + 1, rows.end());
}

// Runs `statements` on the SQLite file `file` (made when missing), as another copy of the program
// left it.
void MakeDatabase(const QString& file, const QStringList& statements) {
    // One fixed connection name serves every database, since the connection is removed again
    // before the next one is opened.
    const QString name = QStringLiteral("export-command-test");
    {
        // The inner block ends the life of the database handle, and of each query made in the
        // loop, before removeDatabase runs; Qt warns about a connection that is still in use when
        // it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Keeps the heading row, so a test can compare the heading itself where a table has no records;
// Body takes it off elsewhere.
Rows ReadCsvFile(const QString& file) {
    return core::ReadCsv(testsupport::ReadFile(file.toStdString()));
}

// The files that come from health.db: all of them are expected with a readable database, and none
// with a damaged one.
const QStringList kHealthFiles = {"health_appointments.csv", "health_immunizations.csv",
                                  "health_prescriptions.csv"};

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void writesEveryFileAndNamesIt() {
        QTemporaryDir temp;
        const QString home = temp.filePath("home");
        QVERIFY(QDir().mkpath(home + "/Data/Weight"));
        // The day is written without a year, which only the file name gives: "January 1" in
        // 2008.txt has to come out as 2008-01-01.
        testsupport::WriteFile((home + "/Data/Weight/2008.txt").toStdString(),
                               "Weight,Hours,Minutes\r\n\"January 1\",150.5\r\n");
        const QString out = temp.filePath("out");
        const Run run = Export(home, out);
        QCOMPARE(run.exitCode, 0);
        // The output ends each name with a line break; skipping empty parts keeps the piece after
        // the last one from counting as a file.
        const QStringList listed = run.output.split('\n', Qt::SkipEmptyParts);
        // The home folder holds a single weight file, yet the full set is expected: a file is
        // written for the other kinds of record as well.
        QCOMPARE(listed.size(), 20);
        QCOMPARE(listed[0], QDir(out).absoluteFilePath("cycle_settings.csv"));
        for (const QString& file : listed)
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        const auto weights =
            core::ReadCsv(testsupport::ReadFile((out + "/weight.csv").toStdString()));
        // The heading and the one record.
        QCOMPARE(weights.size(), 2u);
        QCOMPARE(weights[1][0], std::string("2008-01-01"));
        QCOMPARE(weights[1][1], std::string("150.5"));
    }

    // The food list shelves, the health tables and the foods the user added to the nutrient
    // table; the databases are read and left as they were.
    void writesTheFoodListTheHealthTablesAndTheUsersFoods() {
        QTemporaryDir temp;
        const QString home = temp.filePath("home");
        QVERIFY(QDir().mkpath(home + "/Data/Food") && QDir().mkpath(home + "/DB"));
        // The shelf name comes from the file name: Fridge-Snack.txt gives "Snack" in the first
        // column. The byte \xEA is ê in Windows-1252 and must come out as the UTF-8 pair \xC3\xAA,
        // and the doubled quotes must be read as single ones.
        testsupport::WriteFile((home + "/Data/Food/Fridge-Snack.txt").toStdString(),
                               "Snack foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                               "\"Cr\xEApe, \"\"sweet\"\"\",\"1 piece\",180,25,4,7\r\n");
        const QString health = home + "/DB/health.db";
        // Health_Prescriptions is left out on purpose, to see what the export does with a table
        // that does not exist. Appointment 2 is inserted before appointment 1, so the order
        // expected below is not the order of insertion.
        MakeDatabase(health,
                     {"CREATE TABLE Health_Appointments (id INTEGER PRIMARY KEY, StartTime TEXT, "
                      "Doctor TEXT, Reason TEXT)",
                      "CREATE TABLE Health_Immunization (id INTEGER PRIMARY KEY, Vaccines TEXT, "
                      "Date_Received TEXT)",
                      "INSERT INTO Health_Appointments VALUES (2, 'after Easter', 'Dr. B', '')",
                      "INSERT INTO Health_Appointments VALUES (1, '3/5/2024', 'Dr. Åsa, GP', "
                      "'knee \"left\"')",
                      "INSERT INTO Health_Immunization VALUES (1, 'Tetanus', NULL)",
                      // "Grippe, Österreich" as an older installation wrote it, in Windows-1252.
                      "INSERT INTO Health_Immunization VALUES (2, "
                      "CAST(X'4772697070652C20D6737465727265696368' AS TEXT), '5/1/2023')"});
        const QString food = home + "/DB/food.db";
        // Only F12 is expected in user_foods.csv. F001 has to stay out although its number starts
        // with F too, and so does the plain number 11090.
        MakeDatabase(food, {"CREATE TABLE food (NDB_No TEXT PRIMARY KEY, FdGrp_Cd TEXT, Long_Desc "
                            "TEXT, Energ_Kcal TEXT, Protein TEXT, Carbohydrt TEXT, Sugar_Tot TEXT, "
                            "Lipid_Tot TEXT, Cholestrl TEXT, GMWT_1 TEXT, GMWT_DESC1 TEXT)",
                            "INSERT INTO food VALUES ('F001', '1100', 'Potato', '77', '2', '17', "
                            "'1', '0.1', '0', '100', '100 g')",
                            "INSERT INTO food VALUES ('F12', '1900', 'Grandma''s fudge', '410', "
                            "'3', '77', '70', '12.5', '15', '30', '1 piece')",
                            "INSERT INTO food VALUES ('11090', '1100', 'Broccoli', '34', '2.8', "
                            "'6.6', '1.7', '0.4', '0', '100', '100 g')"});
        // Read after the databases are complete and before the export starts, so a later
        // difference can only come from the export.
        const std::string healthBytes = testsupport::ReadFile(health.toStdString());
        const std::string foodBytes = testsupport::ReadFile(food.toStdString());

        const QString out = temp.filePath("out");
        const Run run = Export(home, out);
        QCOMPARE(run.exitCode, 0);
        // A table that does not exist yet is no error: nothing may be reported as left out.
        QVERIFY2(!run.errors.contains(QStringLiteral("left out")), qPrintable(run.errors));
        const QStringList listed = run.output.split('\n', Qt::SkipEmptyParts);
        for (const QString& file : QStringList{"food_list.csv", "user_foods.csv"} + kHealthFiles)
            QVERIFY2(listed.contains(QDir(out).absoluteFilePath(file)), qPrintable(file));

        QCOMPARE(Body(ReadCsvFile(out + "/food_list.csv")),
                 (Rows{{"Snack", "Cr\xC3\xAApe, \"sweet\"", "1 piece", "180", "25", "4", "7"}}));
        // With month-first dates, 3/5/2024 is 5 March and is written as 2024-03-05. Text that is
        // no date, such as "after Easter", is kept as typed.
        QCOMPARE(Body(ReadCsvFile(out + "/health_appointments.csv")),
                 (Rows{{"2024-03-05", "Dr. \xC3\x85sa, GP", "knee \"left\""},
                       {"after Easter", "Dr. B", ""}}));
        // NULL becomes an empty field, the Windows-1252 byte D6 becomes the UTF-8 pair for Ö, and
        // 5/1/2023 is 1 May.
        QCOMPARE(Body(ReadCsvFile(out + "/health_immunizations.csv")),
                 (Rows{{"Tetanus", ""}, {"Grippe, \xC3\x96sterreich", "2023-05-01"}}));
        // A table the database does not have yet: its header only.
        QCOMPARE(ReadCsvFile(out + "/health_prescriptions.csv"),
                 (Rows{{"Date Start / End", "Medication Name", "Notes / Dosage"}}));
        // The columns are not in the order of the table: the serving and its weight of 30 come
        // before the energy of 410, and group 1900 is written as "Sweets".
        QCOMPARE(Body(ReadCsvFile(out + "/user_foods.csv")),
                 (Rows{{"F12", "Grandma's fudge", "Sweets", "1 piece", "30", "410", "3", "77", "70",
                        "12.5", "15"}}));

        QCOMPARE(testsupport::ReadFile(health.toStdString()), healthBytes);
        QCOMPARE(testsupport::ReadFile(food.toStdString()), foodBytes);
        // Hidden files are listed too, so a journal or other side file that SQLite might leave
        // beside a database would show up here.
        QCOMPARE(QDir(home + "/DB").entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"food.db", "health.db"}));
    }

    // A damaged database is named and its tables left out, the rest is written, and the exit code
    // says that something is missing. A database that is not there is not made.
    void aDamagedDatabaseIsNamedAndTheRestIsWritten() {
        QTemporaryDir temp;
        const QString home = temp.filePath("home");
        QVERIFY(QDir().mkpath(home + "/DB"));
        const QString health = home + "/DB/health.db";
        // Kept in a variable because the same bytes are compared after the run: the export may not
        // repair or replace a file it cannot read.
        const std::string damaged = "SQLite format 3\0" + std::string(2000, '\x5a');
        testsupport::WriteFile(health.toStdString(), damaged);
        const QString out = temp.filePath("out");
        const Run run = Export(home, out);
        QCOMPARE(run.exitCode, 1);
        // The message must give the full path, so the user knows which file is damaged.
        QVERIFY2(run.errors.contains(health), qPrintable(run.errors));
        const QStringList listed = run.output.split('\n', Qt::SkipEmptyParts);
        // The 20 files of a full export less the three that health.db feeds.
        QCOMPARE(listed.size(), 17);
        QVERIFY(listed.contains(QDir(out).absoluteFilePath("journal.csv")));
        // Written even without a food.db. SQLite makes a missing file when it opens one for
        // writing, so the last check of this test makes sure that looking for the foods did not
        // create it.
        QVERIFY(listed.contains(QDir(out).absoluteFilePath("user_foods.csv")));
        for (const QString& file : kHealthFiles)
            QVERIFY2(!QFileInfo::exists(out + "/" + file), qPrintable(file));
        QCOMPARE(testsupport::ReadFile(health.toStdString()), damaged);
        QVERIFY(!QFileInfo::exists(home + "/DB/food.db"));
    }

    void aFolderThatCannotBeMadeFailsWithAMessage() {
        QTemporaryDir temp;
        // A plain file stands where a parent folder is needed, so "file/out" cannot be made,
        // whatever rights the user has.
        testsupport::WriteFile(temp.filePath("file").toStdString(), "in the way");
        const Run run = Export(temp.filePath("home"), temp.filePath("file/out"));
        // The -1 of a timeout would pass here, but its empty error text fails the last check.
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.output.isEmpty());
        QVERIFY2(run.errors.contains(temp.filePath("file/out")), qPrintable(run.errors));
    }
};

QTEST_MAIN(ExportCommandTest)
#include "vemora_export_command_test.moc"
