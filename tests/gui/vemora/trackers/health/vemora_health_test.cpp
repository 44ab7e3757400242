/*
 * Drives the health view with simulated clicks and keystrokes and checks what reaches the health
 * database and the text files under Data/Health. Each test gets a fresh environment with a fixed
 * clock; files or databases it needs are written there before StartWindow. Restart replaces the
 * window but keeps the environment, so whatever shows afterwards has come from disk. RunSql and
 * MakeForeignDatabase prepare databases that are foreign, damaged, empty or partly filled, to test
 * which ones the view accepts and which it leaves untouched.
 */
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <random>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

class HealthTest : public QObject {
    Q_OBJECT
private slots:
    // The environment can be made here because all tests share one date; the window cannot, since
    // some tests must first put files in place.
    void init() {
        catcher = std::make_unique<testsupport::MessageCatcher>();
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        // Replaced by a function that does nothing, so a call to it cannot end the test process.
        test->env.EndProgram = [] {};
    }

    // The window was started on *test, so it is destroyed before the catcher and the environment.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void aBloodTypeSurvivesARestart() {
        StartWindow();
        auto* combo = Find<QComboBox>(Form(), "BloodType_Combo");
        QCOMPARE(combo->currentText(), QStringLiteral("Unkown"));
        // Showing the default choice writes no file; only a change by the user does.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Health/info.ini")));
        combo->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        // The file is read with the focus still in the box, so each change is saved at once. What
        // is stored is the index, 4 after four steps down from 0, and not the text.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Health/info.ini")),
                 std::string("[Settings]\r\nBloodType=4\r\n"));
        Restart();
        // The entry's trailing blanks are part of its text and count in the comparison.
        QCOMPARE(Find<QComboBox>(Form(), "BloodType_Combo")->currentText(),
                 QStringLiteral("AB+   "));
        QVERIFY(catcher->messages.empty());
    }

    void anAppointmentRowSurvivesARestart() {
        StartWindow();
        ChooseMenu(1);
        QCOMPARE(Find<QLabel>(Form(), "Title_Label")->text(),
                 QStringLiteral("Medical Appointments"));
        QCOMPARE(Find<QStackedWidget>(Form(), "pages")->currentIndex(), 1);
        auto* grid = Find<QTableView>(Form(), "Appointment_Grid");
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Doctor's Name"));
        QTest::mouseClick(Find<QToolButton>(Form(), "Appointment_Add"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 1);
        Type(grid, 0, 1, QStringLiteral("5/20/2024 10:00"));
        // The apostrophe would end a quoted SQL literal and the semicolon a statement, so this
        // name comes back unchanged only if it is handled as a value.
        Type(grid, 0, 2, QStringLiteral("Dr. O'Brien; DROP TABLE x"));
        Type(grid, 0, 3, QStringLiteral("Check-up"));
        Restart();
        ChooseMenu(1);
        // The old grid went with the old window, so widgets have to be looked up again after a
        // Restart.
        grid = Find<QTableView>(Form(), "Appointment_Grid");
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("5/20/2024 10:00"));
        QCOMPARE(grid->model()->index(0, 2).data().toString(),
                 QStringLiteral("Dr. O'Brien; DROP TABLE x"));
        QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("Check-up"));
        QVERIFY(catcher->messages.empty());
    }

    // Deletion asks first; a new row nobody typed into goes when the grid is left.
    void deletionIsConfirmedAndUntouchedRowsAreCancelled() {
        StartWindow();
        auto* grid = Find<QTableView>(Form(), "Vaccine_Grid");
        QTest::mouseClick(Find<QToolButton>(Form(), "Vaccine_Add"), Qt::LeftButton);
        Type(grid, 0, 1, QStringLiteral("Tetanus"));
        // The second row stays untouched on purpose: leaving the grid must remove it and keep the
        // one with Tetanus.
        QTest::mouseClick(Find<QToolButton>(Form(), "Vaccine_Add"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 2);
        Find<QPlainTextEdit>(Form(), "Alergies_Memo")->setFocus();
        // Waits, since the row may go only once the event loop runs.
        QTRY_COMPARE(grid->model()->rowCount(), 1);

        // Deletion works on the current row, so the remaining one is chosen explicitly after the
        // other has gone.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        // The answer has to be set before the click, because the question is asked and answered
        // while the click is being handled.
        catcher->answer = QMessageBox::Cancel;
        QTest::mouseClick(Find<QToolButton>(Form(), "Vaccine_Delete"), Qt::LeftButton);
        QCOMPARE(catcher->messages.back().text, QStringLiteral("Delete record?"));
        QCOMPARE(grid->model()->rowCount(), 1);
        catcher->answer = QMessageBox::Ok;
        QTest::mouseClick(Find<QToolButton>(Form(), "Vaccine_Delete"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 0);
        // The restart shows that the row has left the database and not just the grid.
        Restart();
        QCOMPARE(Find<QTableView>(Form(), "Vaccine_Grid")->model()->rowCount(), 0);
    }

    // The stretching column takes the width the others leave, less 16 and the column lines.
    void theThirdAppointmentColumnStretches() {
        StartWindow();
        ChooseMenu(1);
        auto* grid = Find<QTableView>(Form(), "Appointment_Grid");
        // The widths are final only once the page is shown and laid out.
        QTRY_VERIFY(grid->isVisible());
        const int client = grid->width() - 2 * grid->frameWidth();
        QCOMPARE(grid->columnWidth(1), 110);
        QCOMPARE(grid->columnWidth(2), 156);
        // Column 0 does not enter the sum, and the 3 is one line for each of the other columns.
        // With 600 pixels inside the frame, the last column would get 600 - 110 - 156 - 3 - 16 =
        // 315.
        QCOMPARE(grid->columnWidth(1) + grid->columnWidth(2) + grid->columnWidth(3) + 3 + 16,
                 client);
    }

    void allergiesAndContactsAreKeptInTheirFiles() {
        std::filesystem::create_directories(test->Path("Data/Health"));
        // A line is a name, an equals sign and the rest as one value, so the comma in the second
        // stays in its cell. A name with nothing after the sign still makes a row.
        testsupport::WriteFile(test->Path("Data/Health/contacts.txt"),
                               "Dr Who=555 1234\r\nDentist=555 9876, Main St\r\nPharmacy=\r\n");
        StartWindow();
        auto* contacts = Find<QTableWidget>(Form(), "Contacts_chart");
        QCOMPARE(contacts->rowCount(), 3);
        QCOMPARE(contacts->item(1, 1)->text(), QStringLiteral("555 9876, Main St"));
        ChooseMenu(3);
        // Changing the item is enough to save: the file is read straight afterwards, and the other
        // lines must be unchanged.
        contacts->item(2, 1)->setText(QStringLiteral("555 0000"));
        QCOMPARE(
            testsupport::ReadFile(test->Path("Data/Health/contacts.txt")),
            std::string("Dr Who=555 1234\r\nDentist=555 9876, Main St\r\nPharmacy=555 0000\r\n"));

        ChooseMenu(0);
        auto* memo = Find<QPlainTextEdit>(Form(), "Alergies_Memo");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Penicillin"));
        // The memo is saved when it loses the focus, so the focus moves on before the file is
        // read.
        Find<QComboBox>(Form(), "BloodType_Combo")->setFocus();
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Health/Alergies.txt")),
                 std::string("Penicillin\r\n"));
        Restart();
        QCOMPARE(Find<QPlainTextEdit>(Form(), "Alergies_Memo")->toPlainText(),
                 QStringLiteral("Penicillin"));
        QCOMPARE(Find<QTableWidget>(Form(), "Contacts_chart")->rowCount(), 3);
    }

    void withoutAnyFileThereAre18EmptyContacts() {
        StartWindow();
        QCOMPARE(Find<QTableWidget>(Form(), "Contacts_chart")->rowCount(), 18);
        // Opening the contacts page and leaving it again must not write the empty rows out.
        ChooseMenu(3);
        ChooseMenu(0);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Health/contacts.txt")));
    }

    // A database that is not ours is said once, naming the file and why, and stays as it was
    // byte for byte while the view is looked at, its pages are opened and the window closes;
    // the whole view takes no changes then.
    void aDatabaseNotOursIsRefusedAndKept_data() {
        // The enum travels as an int, which QTest can store in a column without registering a
        // type. %1 in the second column is later replaced by the database's path.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("another program's")
            << int(TForeign::OtherProgram) << QStringLiteral("%1 is not a Vemora health database");
        QTest::newRow("damaged") << int(TForeign::Damaged)
                                 << QStringLiteral("Cannot read %1: file is not a database");
    }

    void aDatabaseNotOursIsRefusedAndKept() {
        QFETCH(int, kind);
        QFETCH(QString, said);
        const std::string file = test->Path("DB/health.db");
        MakeForeignDatabase(static_cast<TForeign>(kind), file);
        const std::string before = testsupport::ReadFile(file);
        const QString saying = said.arg(QString::fromStdString(file));

        StartWindow();
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        // Only the beginning is compared, so the message may go on after the reason.
        QVERIFY2(catcher->messages[0].text.startsWith(saying),
                 qPrintable(catcher->messages[0].text));
        auto* line = Find<QLabel>(Form(), "ReadFailureLine");
        // The line in the view stays for as long as the database is refused, while the message box
        // appears just once.
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().startsWith(saying), qPrintable(line->text()));
        QVERIFY(!Find<QComboBox>(Form(), "BloodType_Combo")->isEnabled());
        QVERIFY(Find<QPlainTextEdit>(Form(), "Alergies_Memo")->isReadOnly());
        QVERIFY(!Find<QTableWidget>(Form(), "Contacts_chart")->isEnabled());
        for (const char* name : {"Vaccine_Add", "Appointment_Add", "Prescription_Add"})
            QVERIFY2(!Find<QToolButton>(Form(), name)->isEnabled(), name);
        // Page 0 comes last because it is already open; reached this way, it is really opened
        // again.
        for (int page : {1, 2, 3, 0})
            ChooseMenu(page);

        // Opened again, it is tried again; the box is not shown twice in a session.
        window->ShowView(QStringLiteral("calendar"));
        QCOMPARE(window->ActiveView(), QStringLiteral("calendar"));
        window->ShowView(QStringLiteral("health"));
        QVERIFY(Find<QLabel>(Form(), "ReadFailureLine")->isVisible());
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        window->close();
        // The window is destroyed before the bytes are compared, so anything written on closing
        // would be noticed.
        window.reset();
        QCOMPARE(testsupport::ReadFile(file), before);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Health/info.ini")));
        QVERIFY(!std::filesystem::exists(test->Path("Data/Health/contacts.txt")));
    }

    // An empty file, or a database with nothing in it, is a new install: the tables are made.
    void anEmptyDatabaseIsMadeOurs_data() {
        QTest::addColumn<bool>("withSchema");
        QTest::newRow("empty file") << false;
        QTest::newRow("empty database") << true;
    }

    void anEmptyDatabaseIsMadeOurs() {
        QFETCH(bool, withSchema);
        const std::string file = test->Path("DB/health.db");
        std::filesystem::create_directories(test->Path("DB"));
        // Setting user_version makes SQLite write a header, which gives a real database without
        // tables; opening alone would leave the file at zero bytes. The version being other than 0
        // must not make the file foreign.
        if (withSchema)
            RunSql(file, {QStringLiteral("PRAGMA user_version = 7")});
        else
            testsupport::WriteFile(file, std::string());
        StartWindow();
        QVERIFY(catcher->messages.empty());
        QVERIFY(Find<QLabel>(Form(), "ReadFailureLine")->isHidden());
        auto* grid = Find<QTableView>(Form(), "Vaccine_Grid");
        QTest::mouseClick(Find<QToolButton>(Form(), "Vaccine_Add"), Qt::LeftButton);
        Type(grid, 0, 1, QStringLiteral("Tetanus"));
        // A row that survives the restart proves that the table was really created in the given
        // file.
        Restart();
        QCOMPARE(Find<QTableView>(Form(), "Vaccine_Grid")->model()->index(0, 1).data().toString(),
                 QStringLiteral("Tetanus"));
    }

    // A database of ours keeps the tables it has as they are, another table of the user's too.
    void aDatabaseWithOneOfOurTablesStaysOurs() {
        const std::string file = test->Path("DB/health.db");
        std::filesystem::create_directories(test->Path("DB"));
        // One known table is enough to make the database ours, even beside the unknown Notes. The
        // appointments table is absent, and its Add button must work all the same.
        RunSql(file, {QStringLiteral("CREATE TABLE Health_Immunization (id INTEGER PRIMARY KEY, "
                                     "Vaccines TEXT, Date_Received TEXT)"),
                      QStringLiteral("INSERT INTO Health_Immunization (Vaccines, Date_Received) "
                                     "VALUES ('Measles', '1990')"),
                      QStringLiteral("CREATE TABLE Notes (Text TEXT)")});
        StartWindow();
        QVERIFY(catcher->messages.empty());
        QCOMPARE(Find<QTableView>(Form(), "Vaccine_Grid")->model()->index(0, 1).data().toString(),
                 QStringLiteral("Measles"));
        QVERIFY(Find<QToolButton>(Form(), "Appointment_Add")->isEnabled());
    }

private:
    enum class TForeign { OtherProgram, Damaged };

    // Runs `statements` on the database `file` through a connection of the test's own.
    static void RunSql(const std::string& file, const QStringList& statements) {
        // A name of its own keeps this connection apart from the default one and from those the
        // program opens.
        const QString connection = QStringLiteral("test-other-program");
        {
            // The inner block ends the life of `db` and the queries before removeDatabase is
            // called; Qt warns that a connection is still in use if any object refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QString::fromStdString(file));
            QVERIFY(db.open());
            for (const QString& sql : statements) {
                QSqlQuery query(db);
                QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // Both kinds must leave a file with content, since an empty one counts as a new install.
    void MakeForeignDatabase(TForeign kind, const std::string& file) {
        std::filesystem::create_directories(test->Path("DB"));
        if (kind == TForeign::OtherProgram) {
            RunSql(file, {QStringLiteral("CREATE TABLE Patients (Name TEXT, Born TEXT)"),
                          QStringLiteral("INSERT INTO Patients VALUES ('Ann', '1980-02-03')")});
            return;
        }
        // The fixed seed gives the same 4096 bytes on every run and platform, so the result does
        // not change from run to run. They do not begin with the header SQLite looks for.
        std::mt19937 random(20240507);
        std::string bytes(4096, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        testsupport::WriteFile(file, bytes);
    }

    QWidget* Form() const { return Find<QWidget>(window.get(), "frmHealth"); }

    void StartWindow() {
        window = testsupport::StartVemora(*test, TView::Health);
        QVERIFY(Find<QWidget>(window.get(), "frmHealth")->isVisible());
    }

    // The old window is destroyed before the new one starts, so the two never have the files or
    // the database open together. Pointers to widgets of the old window are invalid afterwards.
    void Restart() {
        window.reset();
        StartWindow();
    }

    void ChooseMenu(int row) {
        auto* menu = Find<QListWidget>(Form(), "menu");
        // Item views take mouse events on their viewport, and visualItemRect is given in its
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                          menu->visualItemRect(menu->item(row)).center());
        QCOMPARE(menu->currentRow(), row);
    }

    // Types into a cell: the cell chosen, its editor opened, the text typed and Enter pressed.
    void Type(QTableView* grid, int row, int col, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        // Choosing the cell may already have opened an editor; F2 is pressed only if no line edit
        // has the focus.
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr)
            QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The focus could be in a line edit elsewhere on the form, so the editor must belong to
        // this grid.
        QVERIFY(editor != nullptr && grid->isAncestorOf(editor));
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    }

    // Created once for all tests and destroyed after the other members, unlike the pointers below,
    // which are renewed for each test.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(HealthTest)
#include "vemora_health_test.moc"
