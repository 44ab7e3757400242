// Database access: bound values only, literal keyword searches, transactions, files that are no
// database, several databases at once and editable table models.
#include "gui/shared/database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// Each entry is a column name with its SQL type, as CreateTableIfMissing takes them. The order
// matters too: one test below inserts into this table without naming the columns.
const QStringList kFoodColumns = {"NDB_No TEXT", "FdGrp_Cd TEXT", "Long_Desc TEXT"};

// Reads the first column of the rows that are left, in the order the query gives them. A fresh
// query stands before its first row, so next() has to step onto a row before value() can be read.
// No rows give an empty list.
QStringList Strings(QSqlQuery query) {
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// A file that cannot be opened reads as empty, so a comparison with bytes that are not empty fails
// instead of passing by accident.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The count that write() returns is compared as well, so a short write fails here and not later as
// a puzzling database error.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests of this class and is removed with the test object. Each test
    // picks its own file name in it, so rows of one test cannot turn up in another; only the rows
    // of the keyword test share a file on purpose.
    QTemporaryDir dir;

    // A nutrient table with descriptions that hold the characters LIKE and SQL treat specially.
    void FillFood(gui::TDatabase& db) {
        db.CreateTableIfMissing("food", kFoodColumns);
        // The descriptions come in pairs that differ where a wildcard would hide it. An unescaped
        // % in "100% juice" would find "100 juice" too, an unescaped _ in "a_b" would find "axb",
        // and a lost backslash would mix up the last such pair.
        const QStringList descriptions = {
            "Cheese, cheddar", "Macaroni and cheese", "100% juice", "100 juice", "a_b", "axb",
            "back\\slash",     "backslash",           "O'Brien's",  "Bread"};
        // The rows get the numbers "1" to "10" and all share the group "0100", which the filter
        // test counts on.
        int number = 1;
        for (const QString& description : descriptions)
            db.Exec("INSERT INTO food (NDB_No, FdGrp_Cd, Long_Desc) VALUES (?, ?, ?)",
                    {QString::number(number++), "0100", description});
    }

private slots:
    void valuesGoInAndComeBackAsTheyAre() {
        gui::TDatabase db(dir.filePath("values.db"));
        db.CreateTableIfMissing("Health_Appointments",
                                {"StartTime TEXT", "Doctor TEXT", "Reason TEXT"});
        // The text would end the string and drop the table if it were pasted into the statement,
        // and it also holds both LIKE wildcards and a backslash. Bound as a value, it must come
        // back letter for letter.
        const QString tricky =
            "Dr. O'Brien \"the 100%\" _x_ \\ '); DROP TABLE Health_Appointments; --";
        // An empty QVariant is bound as NULL, so Reason is stored as NULL and not as an empty
        // text.
        db.Exec("INSERT INTO Health_Appointments (StartTime, Doctor, Reason) VALUES (?, ?, ?)",
                {"2024-03-05", tricky, QVariant()});
        // A second creation keeps the table and its rows.
        db.CreateTableIfMissing("Health_Appointments", {"Other TEXT"});
        QVERIFY(db.HasTable("Health_Appointments"));
        QCOMPARE(
            db.Value("SELECT Doctor FROM Health_Appointments WHERE StartTime = ?", {"2024-03-05"})
                .toString(),
            tricky);
        // Value gives a null QVariant in two cases: here the row exists but its column is NULL,
        // and in the next check no row matches. A caller cannot tell the two apart by isNull()
        // alone.
        QVERIFY(db.Value("SELECT Reason FROM Health_Appointments").isNull());
        QVERIFY(
            db.Value("SELECT Doctor FROM Health_Appointments WHERE Doctor = ?", {"none"}).isNull());
        // A value is found by equality only as a whole, never read as SQL.
        QCOMPARE(
            db.Value("SELECT count(*) FROM Health_Appointments WHERE Doctor = ?", {tricky}).toInt(),
            1);
    }

    void statementErrorsNameTheFile() {
        gui::TDatabase db(dir.filePath("errors.db"));
        try {
            // SQLite rejects the unknown table, and Exec must turn that into a DatabaseError. If
            // it returned normally, QFAIL would end the test.
            db.Exec("SELECT * FROM no_such_table");
            QFAIL("no error");
        } catch (const gui::DatabaseError& error) {
            const QString text = QString::fromUtf8(error.what());
            QVERIFY2(text.contains(db.FileName()), qPrintable(text));
            QVERIFY2(text.contains("no such table"), qPrintable(text));
        }
        // One placeholder with two values is an error: the number of bound values has to fit the
        // statement, and a surplus one is not dropped silently.
        QVERIFY_THROWS_EXCEPTION(gui::DatabaseError, db.Exec("SELECT ?", {1, 2}));
        QVERIFY_THROWS_EXCEPTION(gui::DatabaseError, db.TableModel("no_such_table"));
    }

    // Each row is a keyword with the descriptions it must find, in the order they were inserted,
    // since the lists are compared in order.
    void keywordsMatchLiterally_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("percent") << "%" << QStringList{"100% juice"};
        QTest::newRow("underscore") << "_" << QStringList{"a_b"};
        QTest::newRow("backslash") << "\\" << QStringList{"back\\slash"};
        // In a LIKE pattern with a backslash as escape, "k\s" would lose its backslash and find
        // "backslash" instead. The right hit is the description that really holds the backslash.
        QTest::newRow("backslash and letter") << "k\\s" << QStringList{"back\\slash"};
        // This row tests two things at once: the quote must not end the SQL string, and the small
        // letters must match "O'B".
        QTest::newRow("quote") << "o'b" << QStringList{"O'Brien's"};
        QTest::newRow("any case") << "CHEESE"
                                  << QStringList{"Cheese, cheddar", "Macaroni and cheese"};
        // As wildcards, two percent signs would match every row. Taken literally they need "%%" in
        // the text, and no description has that.
        QTest::newRow("no match") << "%%" << QStringList{};
        QTest::newRow("empty finds all") << "" << QStringList{"Cheese, cheddar",
                                                              "Macaroni and cheese",
                                                              "100% juice",
                                                              "100 juice",
                                                              "a_b",
                                                              "axb",
                                                              "back\\slash",
                                                              "backslash",
                                                              "O'Brien's",
                                                              "Bread"};
    }

    void keywordsMatchLiterally() {
        QFETCH(QString, keyword);
        QFETCH(QStringList, found);
        gui::TDatabase db(dir.filePath("like.db"));
        // The test function runs once for each data row, but like.db lives on in the shared
        // folder. Only the first run fills it; filling it each time would double the rows and
        // break the expected lists.
        if (!db.HasTable("food"))
            FillFood(db);
        QSqlQuery query = db.SelectContaining("food", "Long_Desc", keyword);
        QStringList descriptions;
        while (query.next())
            descriptions << query.value("Long_Desc").toString();
        QCOMPARE(descriptions, found);
        // The same search is built by hand from its two halves: ContainsCondition gives the SQL
        // with a placeholder and ContainsPattern the value to bind there. Both ways must agree,
        // since FilterModel is used with these halves as well.
        QCOMPARE(
            Strings(db.Exec("SELECT Long_Desc FROM food WHERE " + db.ContainsCondition("Long_Desc"),
                            {gui::ContainsPattern(keyword)})),
            found);
    }

    void failedTransactionLeavesTheTableAsItWas() {
        gui::TDatabase db(dir.filePath("transaction.db"));
        db.CreateTableIfMissing("t", {"name TEXT", "amount INTEGER"});
        db.Exec("INSERT INTO t VALUES (?, ?)", {"kept", 1});
        // Each row is folded into one text such as "kept=1", so a single comparison covers both
        // columns. The query runs anew on each call and so shows the table as it is at that
        // moment.
        auto rows = [&] { return Strings(db.Exec("SELECT name || '=' || amount FROM t")); };

        // The work throws: its exception reaches the caller and nothing of it stays.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.Transaction([&] {
            // Both statements succeed before the throw. Without a rollback the table would read
            // "kept=99" and "added=99" instead of "kept=1".
            db.Exec("INSERT INTO t VALUES (?, ?)", {"added", 2});
            db.Exec("UPDATE t SET amount = ?", {99});
            throw std::runtime_error("stop");
        }));
        QCOMPARE(rows(), QStringList{"kept=1"});

        // A failing statement inside rolls back the statements before it.
        QVERIFY_THROWS_EXCEPTION(gui::DatabaseError, db.Transaction([&] {
            // The DELETE itself works and empties the table, so "kept=1" can only come back
            // through the rollback that the failing INSERT sets off.
            db.Exec("DELETE FROM t");
            db.Exec("INSERT INTO no_such_table VALUES (?)", {1});
        }));
        QCOMPARE(rows(), QStringList{"kept=1"});

        // Work that runs through is committed, and a new transaction can start after the others.
        db.Transaction([&] {
            db.Exec("INSERT INTO t VALUES (?, ?)", {"added", 2});
            // The update sees the row inserted just before it in the same transaction: 1 + 10
            // gives "kept=11" and 2 + 10 gives "added=12".
            db.Exec("UPDATE t SET amount = amount + ?", {10});
        });
        QCOMPARE(rows(), (QStringList{"kept=11", "added=12"}));
        // A second connection to the same file sees only what was committed, so a count of 2 shows
        // that the transaction was closed and not merely visible from inside.
        gui::TDatabase again(db.FileName());
        QCOMPARE(again.Value("SELECT count(*) FROM t").toInt(), 2);
    }

    void fileThatIsNoDatabaseGivesAnErrorAndStaysAsItWas() {
        const QString text = dir.filePath("notes.db");
        // 37 bytes repeated 200 times make 7400 bytes, well past the 100 bytes of an SQLite file
        // header, so the file is judged by its content and not by being too short.
        const QByteArray bytes =
            QByteArray("These are my notes, not a database.\r\n").repeated(200);
        WriteBytes(text, bytes);
        // The number of connections is kept because a constructor that throws gets no destructor
        // call: it has to take its own connection out of Qt's list before the error leaves it.
        const int connections = QSqlDatabase::connectionNames().size();
        try {
            gui::TDatabase db(text);
            QFAIL("opened");
        } catch (const gui::DatabaseError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(text), qPrintable(message));
            QVERIFY2(message.contains("not a database"), qPrintable(message));
        }
        QCOMPARE(ReadBytes(text), bytes);
        QCOMPARE(QSqlDatabase::connectionNames().size(), connections);

        // A file that cannot be made: its folder does not exist.
        const QString nowhere = dir.filePath("missing/folder/food.db");
        // SQLite creates a missing file but not a missing folder, so opening must fail, and the
        // message has to name the whole path.
        try {
            gui::TDatabase db(nowhere);
            QFAIL("opened");
        } catch (const gui::DatabaseError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(nowhere), error.what());
        }
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(QSqlDatabase::connectionNames().size(), connections);
    }

    void twoDatabasesOpenAtOnceDoNotMix() {
        const int connections = QSqlDatabase::connectionNames().size();
        // The first database is held by pointer so that it can be closed in the middle of the
        // test, while the second one is still open.
        auto health = std::make_unique<gui::TDatabase>(dir.filePath("health.db"));
        gui::TDatabase food(dir.filePath("food.db"));
        QCOMPARE(QSqlDatabase::connectionNames().size(), connections + 2);
        // Qt keeps its connections in one list by name, and adding a name a second time replaces
        // the first connection. Two open databases therefore need different names.
        QVERIFY(health->Connection().connectionName() != food.Connection().connectionName());

        for (gui::TDatabase* db : {health.get(), &food})
            db->CreateTableIfMissing("t", {"name TEXT"});
        health->Exec("INSERT INTO t VALUES (?)", {"health row"});
        food.Exec("INSERT INTO t VALUES (?)", {"food row"});
        QCOMPARE(Strings(health->Exec("SELECT name FROM t")), QStringList{"health row"});
        QCOMPARE(Strings(food.Exec("SELECT name FROM t")), QStringList{"food row"});

        // A transaction on one leaves the other free.
        health->Transaction([&] {
            health->Exec("DELETE FROM t");
            // This insert runs while the other database has a transaction open. It must neither
            // wait for that transaction nor become part of it.
            food.Exec("INSERT INTO t VALUES (?)", {"second food row"});
        });
        QCOMPARE(health->Value("SELECT count(*) FROM t").toInt(), 0);

        // Closing one removes its connection; the other goes on.
        const QString healthConnection = health->Connection().connectionName();
        // The name was copied on the line before, because the database cannot be asked for it once
        // it is destroyed.
        health.reset();
        QVERIFY(!QSqlDatabase::contains(healthConnection));
        QCOMPARE(Strings(food.Exec("SELECT name FROM t")),
                 (QStringList{"food row", "second food row"}));
    }

    void tableModelAddsEditsAndDeletesRows() {
        gui::TDatabase db(dir.filePath("model.db"));
        db.CreateTableIfMissing("Health_Immunization",
                                {"id INTEGER PRIMARY KEY", "Vaccines TEXT", "Date_Received TEXT"});
        db.Exec("INSERT INTO Health_Immunization (Vaccines, Date_Received) VALUES (?, ?)",
                {"Tetanus", "2020"});
        const auto model = db.TableModel("Health_Immunization");
        // The row is there without a call of select() in the test, so TableModel hands back a
        // model that has already read its table.
        QCOMPARE(model->rowCount(), 1);
        const int vaccine = model->fieldIndex("Vaccines");
        QCOMPARE(model->data(model->index(0, vaccine)).toString(), QString("Tetanus"));

        // Add a row as a grid does, then leave it: it is written.
        const int row = model->rowCount();
        // The new row goes after the last one, so row 0 keeps its index for the edit further down.
        // The id column is left unset: as an INTEGER PRIMARY KEY it is numbered by SQLite.
        QVERIFY(model->insertRow(row));
        QVERIFY(model->setData(model->index(row, vaccine), "Measles 'MMR' 100%"));
        QVERIFY(model->setData(model->index(row, model->fieldIndex("Date_Received")), "2021"));
        // submit() writes only when the model saves by row or by field; under manual saving it
        // does nothing. The query after it reads the table itself, so it would notice an edit that
        // stayed in the model's cache.
        QVERIFY(model->submit());
        QCOMPARE(db.Value("SELECT Date_Received FROM Health_Immunization WHERE Vaccines = ?",
                          {"Measles 'MMR' 100%"})
                     .toString(),
                 QString("2021"));

        // Edit and delete.
        QVERIFY(model->setData(model->index(0, vaccine), "Tetanus booster"));
        QVERIFY(model->submit());
        QVERIFY(model->removeRow(0));
        // submitAll() writes pending changes under every edit strategy, so the removal has reached
        // the table before it is read again.
        QVERIFY(model->submitAll());
        QCOMPARE(Strings(db.Exec("SELECT Vaccines FROM Health_Immunization")),
                 QStringList{"Measles 'MMR' 100%"});
    }

    void filteredModelTakesBoundValuesAndKeepsItsFilterThroughEdits() {
        gui::TDatabase db(dir.filePath("filter.db"));
        FillFood(db);
        // This eleventh row is the only one in group "3500". Its quotes and percent sign would
        // upset a filter that had the keyword pasted into it.
        db.Exec("INSERT INTO food VALUES (?, ?, ?)", {"99", "3500", "Cheese 'feta' 50%"});
        const auto model = db.TableModel("food");
        const auto other = db.TableModel("food");
        const int description = model->fieldIndex("Long_Desc");
        // Lists what a model shows at the moment. The column index taken from the first model fits
        // both, as they are models of the same table.
        auto shown = [&](QSqlTableModel& m) {
            QStringList rows;
            for (int r = 0; r < m.rowCount(); ++r)
                rows << m.data(m.index(r, description)).toString();
            return rows;
        };

        // The keyword has an unclosed part, "' 5", that would break the SQL if it stood in the
        // filter text. As a bound value it matches inside "Cheese 'feta' 50%".
        db.FilterModel(*model, db.ContainsCondition("Long_Desc"),
                       {gui::ContainsPattern("'feta' 5")});
        QCOMPARE(shown(*model), QStringList{"Cheese 'feta' 50%"});
        // The value lives apart from the filter's text.
        QVERIFY(!model->filter().contains("feta"));

        // Two models filter on their own values; a quoted "?" is no place for a value.
        db.FilterModel(*other, "FdGrp_Cd = ? AND Long_Desc <> '?'", {"0100"});
        QCOMPARE(shown(*other).size(), 10);
        QCOMPARE(shown(*model), QStringList{"Cheese 'feta' 50%"});

        // An edit writes the row and the filter still holds after the model reads again.
        QVERIFY(model->setData(model->index(0, description), "Cheese 'feta' 50% (edited)"));
        QVERIFY(model->submitAll());
        QVERIFY(model->select());
        QCOMPARE(shown(*model), QStringList{"Cheese 'feta' 50% (edited)"});
        QCOMPARE(db.Value("SELECT count(*) FROM food WHERE Long_Desc = ?",
                          {"Cheese 'feta' 50% (edited)"})
                     .toInt(),
                 1);

        // A new filter replaces the old values; an empty condition shows all rows again.
        db.FilterModel(*model, "FdGrp_Cd = ?", {"3500"});
        QCOMPARE(shown(*model), QStringList{"Cheese 'feta' 50% (edited)"});
        db.FilterModel(*model, "");
        // With no condition the ten rows of FillFood and the feta row show again, which makes 11.
        QCOMPARE(model->rowCount(), 11);
        // Two placeholders with one value are refused, just as Exec refuses a surplus value,
        // instead of leaving the second one unbound.
        QVERIFY_THROWS_EXCEPTION(gui::DatabaseError,
                                 db.FilterModel(*model, "FdGrp_Cd = ? OR NDB_No = ?", {"1"}));
    }
};

QTEST_MAIN(DatabaseTest)
#include "database_test.moc"
