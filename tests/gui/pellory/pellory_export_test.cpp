// File > Export… of the planner, and `pellory --export DIR` started as a script would.
#include "core/shared/csv.h"
#include "core/shared/datetime.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/time_tracker.h"
#include "gui/pellory/topic_notebook.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::Find;
using testsupport::MessageCatcher;
using testsupport::OnNextDialog;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The complete set an export writes. The tests use it both ways: all of these after a success,
// none of them after a failure.
const QStringList kFiles = {"day_notes.csv", "ledger.csv",   "lists.csv",
                            "projects.csv",  "time_log.csv", "decisions.csv"};

// The file's rows after its heading, as a spreadsheet reads them.
Rows Body(const QString& file) {
    // A file that is missing or empty has no heading to take off, and erasing from an empty vector
    // is not allowed.
    Rows rows = core::ReadCsv(ReadFile(file.toStdString()));
    if (!rows.empty())
        rows.erase(rows.begin());
    return rows;
}

// Answers the folder chooser with `folder`.
void AnswerFolder(const QString& folder) {
    // Has to be called before the export is triggered, since it only sets up the answer to the
    // next dialog. The folder is captured by value because the answer is given after this function
    // has returned.
    OnNextDialog([folder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files != nullptr);
        // The chooser opens with its start folder's name typed in: the folder takes its place.
        files->setDirectory(folder);
        files->selectFile(folder);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    });
}

// A folder no file can be made in. The superuser writes into a folder without write permission
// all the same; for it, the system's own read-only folder stands in.
QString ReadOnlyFolder(const QTemporaryDir& parent) {
    // Returns a folder in which creating a file fails for the user running the test: normally
    // "locked" inside `parent`, otherwise "/sys".
    const QString folder = parent.filePath(QStringLiteral("locked"));
    QDir().mkpath(folder);
    // Reading and entering stay allowed, so the folder can still be opened and listed, and only
    // writing into it fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Tries to make a file instead of asking who the user is: what counts is whether the
    // permissions really hold.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    // The file could be made, so the permissions do not stop this user. The probe is removed and
    // another folder is used.
    probe.remove();
    return QStringLiteral("/sys");
}

struct Run {
    // Still -1 when the program crashed or had to be given up, so it matches neither the 0 nor the
    // 1 that the tests expect.
    int exitCode = -1;
    QString output;
    QString errors;
};

// Nothing is set for the child here: it inherits the environment of the test, platform included.
// After 30 seconds without an end, the default Run is returned.
Run RunPellory(const QStringList& arguments) {
    QProcess process;
    process.start(testsupport::PelloryExe(), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class PelloryExportTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test and moves the standard paths of Qt to test locations, away
    // from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test, so each one gets a fresh environment and a newly started planner.
    void init() {
        // Tuesday 5 March 2024, noon.
        test = std::make_unique<TestEnvironment>(core::EncodeDate(2024, 3, 5) + 0.5);
        test->shell.documents = documents.path().toStdString();
        // In place before the planner starts, so that a message shown during the start is caught
        // as well.
        catcher = std::make_unique<MessageCatcher>();
        window = testsupport::StartPlanner(*test);
        // Looked up anew each time, because the view belongs to the window just made.
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
    }

    // Takes things down in the reverse order of init: the window goes first, while the environment
    // and the message catcher it was started with still exist.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Text typed a moment ago, still in its controls and not yet written by the views, is in
    // the files the export writes.
    void theExportHoldsWhatWasJustTyped() {
        // The day's note is typed and left without any saving step, so the export has to fetch it
        // from the control.
        QPlainTextEdit* memo =
            Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("1")), "Memo1");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Dentist, 3 pm"));

        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        Choose(QStringLiteral("Car"));
        auto* tabs = Find<QTabWidget>(view, "ProjectTabs");
        tabs->setCurrentIndex(pellory::ptCosts);
        QTest::mouseClick(Find<QToolButton>(view, "btnAdd"), Qt::LeftButton);
        auto* money = Find<QTableWidget>(view, "money");
        // Only the name and the amount are filled in. The date expected in the ledger, 2024-03-05,
        // is the day set in init, and "120.50" is expected as the plain number 120.5.
        money->item(1, 0)->setText(QStringLiteral("Tyres \"winter\""));
        money->item(1, 2)->setText(QStringLiteral("120.50"));
        tabs->setCurrentIndex(pellory::ptTime);
        auto* tracker = Find<pellory::TfrmTimeTrack>(view, "TfrmTimeTrack");
        auto* chart = Find<QTableWidget>(tracker, "Sleep_Chart");
        // The window of March begins on 1 March: the 5th is column 5; 9 am to 10 am.
        for (int slot : {27, 28})
            QTest::mouseClick(chart->viewport(), Qt::LeftButton, {},
                              chart->visualRect(chart->model()->index(slot, 5)).center());

        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        journal->ChooseTopic(3); // Bucket List
        // The last text typed: the test does nothing afterwards that would leave this field, so
        // the export itself must see to it that the text is saved.
        QPlainTextEdit* todo = Find<QPlainTextEdit>(journal, "todo");
        todo->setFocus();
        QTest::keyClicks(todo, QStringLiteral("Rome"));

        QTemporaryDir out;
        // Forgets what was shown so far, so that the count below covers the export alone.
        catcher->messages.clear();
        AnswerFolder(out.path());
        Find<QAction>(window.get(), "Export1")->trigger();

        QCOMPARE(catcher->messages.size(), std::size_t{1});
        QCOMPARE(catcher->messages.front().icon, QMessageBox::Information);
        QCOMPARE(catcher->messages.front().text,
                 QStringLiteral("Export finished. 6 files written to %1.").arg(out.path()));
        // Both lists are sorted before they are compared, as kFiles is not in the order of names.
        QStringList written = QDir(out.path()).entryList(QDir::Files);
        QStringList expected = kFiles;
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        QCOMPARE(Body(out.filePath("day_notes.csv")), (Rows{{"2024-03-05", "Dentist, 3 pm"}}));
        // The quotes typed around "winter" must survive the trip through the CSV file, where they
        // have to be escaped.
        QCOMPARE(Body(out.filePath("ledger.csv")),
                 (Rows{{"Car", "Tyres \"winter\"", "2024-03-05", "120.5", ""}}));
        // The two slots clicked, 27 and 28, are joined into one entry from 09:00 to 10:00, so each
        // of them is half an hour; the last field is the total of 1 hour.
        QCOMPARE(Body(out.filePath("time_log.csv")),
                 (Rows{{"Car", "2024-03-05", "09:00", "10:00", "1"}}));
        QCOMPARE(Body(out.filePath("lists.csv")), (Rows{{"Bucket List", "Rome"}}));
        // The text stays where it was typed.
        QCOMPARE(todo->toPlainText(), QStringLiteral("Rome"));
    }

    void aReadOnlyFolderGivesAnErrorAndNoFile() {
        QTemporaryDir parent;
        const QString folder = ReadOnlyFolder(parent);
        catcher->messages.clear();
        AnswerFolder(folder);
        Find<QAction>(window.get(), "Export1")->trigger();
        // One message only: the failure is not repeated for each of the six files.
        QCOMPARE(catcher->messages.size(), std::size_t{1});
        QCOMPARE(catcher->messages.front().icon, QMessageBox::Critical);
        QVERIFY2(catcher->messages.front().text.startsWith(QStringLiteral("The export stopped: ")),
                 qPrintable(catcher->messages.front().text));
        // The export stopped at its first file, so the count in the message is 0.
        QVERIFY(catcher->messages.front().text.contains(QStringLiteral("0 files written")));
        // Looks for the files by name and does not ask for an empty folder, since "/sys" has
        // content of its own when it is used.
        for (const QString& file : kFiles)
            QVERIFY2(!QFile::exists(folder + QLatin1Char('/') + file), qPrintable(file));
    }

    // A note that cannot be saved is named, and the export waits for the user's word.
    void textThatCannotBeSavedIsNamedBeforeTheExport() {
        // Makes a folder under the name of the day's note file, with another folder inside it. The
        // note can then be neither written nor put in place of an empty folder, and saving is
        // bound to fail. The planner is already running by now, so its start is not affected.
        QVERIFY(QDir().mkpath(QString::fromStdString(test->Path("DB/Mar-05-2024.txt/inside"))));
        QPlainTextEdit* memo =
            Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("1")), "Memo1");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("lost?"));
        QTemporaryDir out;
        // The catcher gives this answer to the question, which is the user declining to export.
        catcher->answer = QMessageBox::No;
        catcher->messages.clear();
        AnswerFolder(out.path());
        Find<QAction>(window.get(), "Export1")->trigger();
        QVERIFY(!catcher->messages.empty());
        // The last message is the one that counts: others may come before the question, so their
        // number is not checked.
        const auto& question = catcher->messages.back();
        QCOMPARE(question.icon, QMessageBox::Warning);
        QVERIFY2(question.text.contains(QStringLiteral("Mar-05-2024.txt")),
                 qPrintable(question.text));
        QVERIFY(question.text.endsWith(QStringLiteral("Export what is saved?")));
        // After No, not a single file may be written, not even those whose text was saved.
        QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
        // Back to Ok before cleanup closes the window, which happens while this catcher is still
        // in place.
        catcher->answer = QMessageBox::Ok;
    }

    void theCommandWritesTheFilesAndSaysWhere() {
        QTemporaryDir home;
        const std::string planner = home.filePath("planner").toStdString();
        // Builds a small planner folder by hand, so the command is tested on files that no running
        // planner has touched.
        std::filesystem::create_directories(planner + "/DB");
        std::filesystem::create_directories(planner + "/Projects/Car");
        // Brought from an older installation: Windows-1252 text.
        WriteFile(planner + "/DB/Mar-05-2024.txt", "Caf\xE9 at 10\r\n");
        // The date is quoted because it contains a comma, and the credit is a single space, which
        // has to come out as an empty field.
        WriteFile(planner + "/Projects/Car/money.txt",
                  "Item name,Date,Debit,Credit\r\nOil,\"Mar 5, 2024\",12.5, \r\n");
        const QString out = home.filePath("export");
        const Run run = RunPellory({"--home", home.filePath("planner"), "--export", out});
        QCOMPARE(run.exitCode, 0);
        QStringList listed = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), kFiles.size());
        for (const QString& file : kFiles)
            QVERIFY2(listed.contains(QDir(out).absoluteFilePath(file)), qPrintable(file));
        // The date comes from the file name, Mar-05-2024.txt. The single byte \xE9 is now é in
        // UTF-8, and the line break at the end of the note is gone.
        QCOMPARE(Body(out + "/day_notes.csv"), (Rows{{"2024-03-05", "Café at 10"}}));
        QCOMPARE(Body(out + "/ledger.csv"), (Rows{{"Car", "Oil", "2024-03-05", "12.5", ""}}));
    }

    void theCommandFailsWithAMessageWhereNothingCanBeWritten() {
        QTemporaryDir home;
        // A plain file takes the place of the parent folder, so the export folder cannot be
        // created.
        WriteFile(home.filePath("a file").toStdString(), "in the way");
        const QString out = home.filePath("a file/export");
        const Run run = RunPellory({"--home", home.filePath("planner"), "--export", out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.startsWith(QStringLiteral("Pellory: ")), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(out), qPrintable(run.errors));
        // Standard output is for the names of written files, so a script reading it finds nothing
        // here.
        QVERIFY(run.output.isEmpty());
        const QTemporaryDir parent;
        const QString locked = ReadOnlyFolder(parent);
        // The second way to fail: this folder exists but takes no files. The exit code is the same
        // as for a folder that cannot be made.
        const Run readOnly = RunPellory({"--home", home.filePath("planner"), "--export", locked});
        QCOMPARE(readOnly.exitCode, 1);
        QVERIFY(!readOnly.errors.isEmpty());
        for (const QString& file : kFiles)
            QVERIFY2(!QFile::exists(locked + QLatin1Char('/') + file), qPrintable(file));
    }

private:
    // Picks an entry of the project list with a real click, so the view reacts as it would to the
    // user. The name has to match exactly.
    void Choose(const QString& entry) {
        QListWidget* list = Find<QListWidget>(view, "Department");
        const auto items = list->findItems(entry, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        // An entry outside the visible part has a rectangle outside the viewport, where the click
        // would miss it, so it is scrolled into view first.
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.front()).center());
    }

    // Lives as long as the test object and is shared by the tests, unlike the members below, which
    // init makes anew.
    QTemporaryDir documents;
    // Members are destroyed in reverse order, so the window would go before the catcher and the
    // environment even without cleanup.
    std::unique_ptr<TestEnvironment> test;
    std::unique_ptr<MessageCatcher> catcher;
    std::unique_ptr<pellory::TForm1> window;
    // Owned by the window: valid from init until cleanup resets the window, and not to be deleted
    // here.
    pellory::TProjectsView* view = nullptr;
};

// The planner window lives in this process, so the test needs a full application object with
// widgets.
QTEST_MAIN(PelloryExportTest)
#include "pellory_export_test.moc"
