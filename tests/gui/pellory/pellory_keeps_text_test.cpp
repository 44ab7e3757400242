/*
 * Drives a real pellory::TForm1 with simulated clicks and typing and checks that text, selections
 * and files survive reads, writes, folder changes, deletions and prints that go wrong. A test
 * builds a TestEnvironment, puts an obstacle in its folders, starts the window and then compares
 * widgets, model and files on disk. Message boxes go to a MessageCatcher or BoxAnswerer, which has
 * to exist before the step that raises the box. Obstacles are links and folders standing where
 * files belong, or names that are too long, so they do not depend on permissions. Several tests
 * then remove the obstacle and repeat the same step, to show that the kept text reaches the right
 * file.
 */
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/topic_notebook.h"
#include "gui/shared/desktop_shell.h"
#include "gui/shared/message_box.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <sys/stat.h>

using testsupport::BoxAnswerer;
using testsupport::Find;
using testsupport::MessageCatcher;
using testsupport::OnNextDialog;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

core::TDateTime Tuesday() {
    return core::EncodeDate(2024, 3, 5) + 0.5;
}

// A file that exists and fails every read, also for root: a link to the memory of the reading
// process, whose first page is never mapped (the read ends in an I/O error). Writing over the
// file would replace the link, which shows whether it was written.
void MakeUnreadable(const std::string& path) {
    // The link cannot be made while its parent folder is missing. A QVERIFY in a helper returns
    // from the helper only: the failure is recorded, but the calling test goes on.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QString::fromStdString(path)));
}

// Looks at the link itself and not at what it points to. A save that put a regular file in its
// place would turn this false.
bool IsUnreadableFixture(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isSymLink();
}

// The caller owns the window. The environment must outlive it, which the tests ensure by declaring
// the environment first.
std::unique_ptr<pellory::TForm1> Start(TestEnvironment& test) {
    return testsupport::StartPlanner(test);
}

// Clicks as a user would, so the list's own reaction to a change runs. The row is scrolled into
// view first, because the rectangle of a row out of sight lies outside the viewport and the click
// would miss. The row must exist, as item() gives null otherwise.
void Choose(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Finds the row by its full text and takes the first one if several match. A missing entry fails
// the test but, as in MakeUnreadable, ends only this helper.
void Choose(QListWidget* list, const QString& entry) {
    const auto items = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(entry));
    Choose(list, list->row(items.front()));
}

// Sends key events, so a read-only editor refuses them, which setPlainText would not show. Keys go
// in at the cursor: typing "washed" and later " twice" gives "washed twice".
void Type(QPlainTextEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// Counts what the catcher holds at this moment; tests clear its messages first when only the next
// step matters.
int Count(const MessageCatcher& catcher, QMessageBox::Icon icon) {
    int count = 0;
    for (const auto& message : catcher.messages)
        count += message.icon == icon ? 1 : 0;
    return count;
}

// The text of the last question asked (a box with a warning sign).
QString Question(const MessageCatcher& catcher) {
    // A later question overwrites an earlier one, and with no question the result is empty. Tests
    // that need a single question check the count as well.
    QString question;
    for (const auto& message : catcher.messages)
        if (message.icon == QMessageBox::Warning)
            question = message.text;
    return question;
}

// What the user sees of a part's reason for being empty.
bool Says(QWidget* part) {
    // isHidden() tells whether the label itself was hidden, also when the page around it is not on
    // show. isVisible() would be false for the projects view before its button is clicked.
    auto* line = Find<QLabel>(part, "Unreadable_Label");
    return !line->isHidden() && !line->text().isEmpty();
}

} // namespace

// Qt Test runs the private slots one by one. The tests build their own environment and window, so
// they share only what belongs to the process: environment variables, the working folder, the test
// mode of QStandardPaths and the print output file. A test that changes one of these restores it
// through a scope guard.
class PelloryKeepsTextTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests and sends QStandardPaths to test locations, away from the user's
    // own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The project list, a topic list and a day note that fail to read are shown empty with a
    // word why, and closing leaves them as they were; such a note takes no typing.
    void unreadableFilesAreKeptUntilTheUserReplacesThem() {
        TestEnvironment test(Tuesday());
        const std::string departments = test.Path("Config/departments.txt");
        const std::string topics = test.Path("Config/Journal_Topics.txt");
        const std::string note = test.Path("DB/Mar-05-2024.txt");
        for (const std::string& path : {departments, topics, note})
            MakeUnreadable(path);
        {
            // The catcher comes before the start because the reads fail while the window starts.
            // The three files give at least three error boxes, counted together and not matched to
            // a file.
            MessageCatcher catcher;
            auto window = Start(test);
            QVERIFY(Count(catcher, QMessageBox::Critical) >= 3);
            auto* projects = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
            // The list keeps its 25 rows even though the names could not be read.
            QCOMPARE(Find<QListWidget>(projects, "Department")->count(), 25);
            QVERIFY(Says(projects));
            QVERIFY(Says(Find<pellory::TJournal>(window.get(), "Journal")));
            pellory::TEdit* first = window->DayNotes().value(QStringLiteral("1"));
            QVERIFY(Says(first));
            // Only the file of the first day was made unreadable, so the second day must give no
            // reason: the word belongs to one note and not to the week.
            QVERIFY(!Says(window->DayNotes().value(QStringLiteral("2"))));
            QCOMPARE(Find<QPlainTextEdit>(first, "Memo1")->toPlainText(), QString());
            // Drops the boxes of the start, so that the check after closing sees only what closing
            // said.
            catcher.messages.clear();
            window->close();
            QVERIFY(catcher.messages.empty());
        }
        // The window is already destroyed here, so a write from its destructor would be noticed as
        // well as one from close().
        for (const std::string& path : {departments, topics, note})
            QVERIFY2(IsUnreadableFixture(path), path.c_str());

        // A note that could not be read takes no typing, so nothing can be written over it.
        MessageCatcher catcher(QMessageBox::Discard);
        auto window = Start(test);
        auto* memo = Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("1")), "Memo1");
        QVERIFY(memo->isReadOnly());
        Type(memo, QStringLiteral("fresh"));
        QCOMPARE(memo->toPlainText(), QString());
        QVERIFY(!Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("2")), "Memo1")
                     ->isReadOnly());
        // Discard would let the window close even if it asked about unsaved text. The successful
        // close therefore proves little by itself; the count of zero questions shows that nothing
        // was pending.
        catcher.messages.clear();
        QVERIFY(window->close());
        QCOMPARE(Count(catcher, QMessageBox::Warning), 0);
        for (const std::string& path : {departments, topics, note})
            QVERIFY2(IsUnreadableFixture(path), path.c_str());
    }

    // A project whose folder cannot be made leaves the heading, the selection and every list
    // on the project shown, and what was typed is written under that project only.
    void aProjectThatCannotOpenLeavesTheViewOnThePreviousOne() {
        TestEnvironment test(Tuesday());
        QTemporaryDir documents;
        test.shell.documents = documents.path().toStdString();
        // Common Linux file systems allow 255 bytes in one name, so a folder with 300 characters
        // cannot be made, not even by root.
        const std::string tooLong(300, 'x');
        QDir().mkpath(QString::fromStdString(test.Path("Config")));
        // The order gives the rows used below: Summary 0, Car 1, the long name 2, Garden 3.
        WriteFile(test.Path("Config/departments.txt"),
                  "Summary\r\nCar\r\n" + tooLong + "\r\nGarden\r\n");
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        auto* view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        auto* department = Find<QListWidget>(view, "Department");
        auto* tabs = Find<QTabWidget>(view, "ProjectTabs");
        Choose(department, QStringLiteral("Car"));
        Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("tyres"));
        // A second list gets text too, so the test can tell whether all lists stay with Car or
        // only the one on show.
        tabs->setCurrentIndex(pellory::ptDone);
        Type(Find<QPlainTextEdit>(view, "Done"), QStringLiteral("washed"));
        {
            MessageCatcher catcher;
            Choose(department, 2);
            // Retries for a while, since the box may come only after the click has returned.
            QTRY_COMPARE(Count(catcher, QMessageBox::Critical), 1);
        }
        QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Car"));
        QCOMPARE(Find<QLabel>(view, "Done_Label")->text(), QStringLiteral("\"Car\"  Done"));
        // The click had moved to row 2, so the selection must be put back to Car and not merely
        // left alone.
        QCOMPARE(department->currentRow(), 1);
        // The model has to agree with the headings. An entry already changed to the refused name
        // would no longer match the text on show.
        for (const std::string& project : view->Model().ListProject)
            QCOMPARE(project, std::string("Car"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QStringLiteral("tyres"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Done")->toPlainText(), QStringLiteral("washed"));

        // Typing goes on after the refusal, and leaving for Garden saves it. Both files must then
        // be under Car, with a line end added to the last line.
        Type(Find<QPlainTextEdit>(view, "Done"), QStringLiteral(" twice"));
        Choose(department, QStringLiteral("Garden"));
        QCOMPARE(ReadFile(test.Path("Projects/Car/Projects.txt")), std::string("tyres\r\n"));
        QCOMPARE(ReadFile(test.Path("Projects/Car/Done.txt")), std::string("washed twice\r\n"));
        // The summary has no file before Summary is chosen; the steps below produce it.
        QVERIFY(!core::FileExists(test.Path("Projects/Summary/Projects.txt")));
        // The project that cannot be opened cannot be read for the summary either.
        MessageCatcher catcher;
        Choose(department, QStringLiteral("Summary"));
        // The summary puts the project name in brackets and indents its lines by three spaces, so
        // "tyres" becomes "   tyres" under [Car]. Garden, which has no text, and the project that
        // cannot be opened leave no heading.
        QCOMPARE(ReadFile(test.Path("Projects/Summary/Projects.txt")),
                 std::string("[Car]\r\n   tyres\r\n"));
    }

    // A topic whose text cannot be written stays open, heading and row included, until the
    // write succeeds.
    void aTopicThatCannotBeWrittenStaysOpen() {
        TestEnvironment test(Tuesday());
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        auto* topics = Find<QListWidget>(journal, "Topic_list");
        Choose(topics, QStringLiteral("Bucket List"));
        Find<QPlainTextEdit>(journal, "todo")->setPlainText(QStringLiteral("see Rome"));
        // A folder where the topic's file goes: the rename onto it fails.
        const QString blocker = QString::fromStdString(test.Path("Journal/Bucket List_todo.txt"));
        // mkpath makes the parents too, so one call gives a folder in the file's place with
        // another one inside. The inner folder also keeps a plain rmdir from clearing the way.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        {
            MessageCatcher catcher;
            // Leaving a topic is what writes it, so the click on another topic meets the blocker.
            Choose(topics, QStringLiteral("Foods I Love"));
            QTRY_COMPARE(Count(catcher, QMessageBox::Critical), 1);
        }
        QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(), QStringLiteral("Bucket List"));
        QCOMPARE(topics->currentItem()->text(), QStringLiteral("Bucket List"));
        QCOMPARE(Find<QPlainTextEdit>(journal, "todo")->toPlainText(), QStringLiteral("see Rome"));
        // The heading and the row are only the visible half; the model must also still be on the
        // old topic.
        QCOMPARE(journal->Model().CurrentTopic, std::string("Bucket List"));

        QVERIFY(QDir(blocker).removeRecursively());
        // The same click as before now succeeds: it first writes the old text and then opens the
        // new topic, whose empty editor shows that "see Rome" was not carried over.
        Choose(topics, QStringLiteral("Foods I Love"));
        QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(), QStringLiteral("Foods I Love"));
        QCOMPARE(ReadFile(blocker.toStdString()), std::string("see Rome\r\n"));
        QCOMPARE(Find<QPlainTextEdit>(journal, "todo")->toPlainText(), QString());
    }

    // A note that cannot be written keeps the whole week on its days: the arrows and the picker
    // move nothing, and no day is skipped once the write succeeds.
    void aNoteThatCannotBeWrittenKeepsTheWeek() {
        TestEnvironment test(Tuesday());
        auto window = Start(test);
        pellory::TEdit* first = window->DayNotes().value(QStringLiteral("1"));
        Type(Find<QPlainTextEdit>(first, "Memo1"), QStringLiteral("plans"));
        const QString blocker = QString::fromStdString(test.Path("DB/Mar-05-2024.txt"));
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        auto* picker = Find<QDateEdit>(window.get(), "Date_Picker");
        {
            MessageCatcher catcher;
            // Two clicks and one date change are three separate tries to leave the week, so at
            // least three errors are expected.
            for (int click = 0; click < 2; ++click)
                QTest::mouseClick(Find<QLabel>(window.get(), "Right"), Qt::LeftButton);
            picker->setDate(QDate(2024, 3, 10));
            QVERIFY(Count(catcher, QMessageBox::Critical) >= 3);
        }
        QCOMPARE(window->DayOffset(), 0);
        QCOMPARE(picker->date(), QDate(2024, 3, 5));
        QCOMPARE(Find<QLabel>(first, "Date_Label")->text(), QStringLiteral("Tuesday Mar 05"));
        // Day 7 is six days after 5 March, so 11 March. Checking both ends of the week would
        // reveal one that had moved only in part.
        QCOMPARE(Find<QLabel>(window->DayNotes().value(QStringLiteral("7")), "Date_Label")->text(),
                 QStringLiteral("Monday Mar 11"));
        QCOMPARE(Find<QPlainTextEdit>(first, "Memo1")->toPlainText(), QStringLiteral("plans"));

        QVERIFY(QDir(blocker).removeRecursively());
        // One click after the blocker is gone must move one day, to 6 March. Had the two failed
        // clicks been remembered, the week would start on 8 March.
        QTest::mouseClick(Find<QLabel>(window.get(), "Right"), Qt::LeftButton);
        QCOMPARE(window->DayOffset(), 1);
        QCOMPARE(picker->date(), QDate(2024, 3, 6));
        QCOMPARE(Find<QLabel>(first, "Date_Label")->text(), QStringLiteral("Wednesday Mar 06"));
        // The text lands in the file of 5 March, the day it was typed on, although the window
        // already shows the 6th.
        QCOMPARE(ReadFile(blocker.toStdString()), std::string("plans\r\n"));
    }

    // The box that says so takes the focus from the note: that is no reason to try, and say,
    // again.
    void aNoteThatCannotBeWrittenIsSaidInOneBox() {
        TestEnvironment test(Tuesday());
        auto window = Start(test);
        // A note gets and loses focus only in an active window, so without this wait the case
        // under test might not occur.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Type(Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("1")), "Memo1"),
             QStringLiteral("plans"));
        QVERIFY(QDir().mkpath(QString::fromStdString(test.Path("DB/Mar-05-2024.txt/inside"))));
        BoxAnswerer answerer;
        QTest::mouseClick(Find<QLabel>(window.get(), "Right"), Qt::LeftButton);
        QTRY_COMPARE(answerer.shown, 1);
        // QTRY_COMPARE stops as soon as the count reaches 1. The extra wait gives a late second
        // box time to appear before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(answerer.shown, 1);
        QCOMPARE(answerer.mostAtOnce, 1);
        QCOMPARE(window->DayOffset(), 0);
    }

    // Supplies the rows for the test below, which runs once per row with the button to answer with
    // and whether the window should then close.
    void closingWithTextThatCannotBeWrittenAsksOnce_data() { testsupport::AddUnsavedAnswerRows(); }

    void closingWithTextThatCannotBeWrittenAsksOnce() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        TestEnvironment test(Tuesday());
        QTemporaryDir elsewhere;
        MessageCatcher catcher(static_cast<QMessageBox::StandardButton>(answer));
        // The blockers are made after the start, so only writes meet them and the start itself has
        // nothing to report.
        auto window = Start(test);
        // Folders where the note's and the topic's files go: every write onto them fails.
        for (const char* file : {"DB/Mar-05-2024.txt", "Journal/Bucket List_todo.txt"})
            QVERIFY(QDir().mkpath(QString::fromStdString(test.Path(file)) + "/inside"));
        Type(Find<QPlainTextEdit>(window->DayNotes().value(QStringLiteral("1")), "Memo1"),
             QStringLiteral("keep this"));
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        Choose(Find<QListWidget>(journal, "Topic_list"), QStringLiteral("Bucket List"));
        Find<QPlainTextEdit>(journal, "todo")->setPlainText(QStringLiteral("Rome"));

        // Earlier steps may have raised error boxes of their own; only those of the close count
        // from here.
        catcher.messages.clear();
        // Set up before close(), which does not return until the dialog has been answered. One
        // handler is set for two files, so a folder chosen once has to serve both.
        if (answer == QMessageBox::Save)
            OnNextDialog([&](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                QVERIFY(files != nullptr);
                files->setDirectory(elsewhere.path());
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(files, "accept");
            });
        // close() returns whether the window accepted the close, so false is the right result for
        // an answer that keeps it open.
        QCOMPARE(window->close(), closes);
        // Two texts are unsaved, yet there must be one question, and it must name both files.
        QCOMPARE(Count(catcher, QMessageBox::Warning), 1);
        const QString question = Question(catcher);
        QVERIFY(question.contains(QStringLiteral("Mar-05-2024.txt")));
        QVERIFY(question.contains(QStringLiteral("Bucket List_todo.txt")));
        QCOMPARE(window->isVisible(), !closes);
        // The texts go into the chosen folder under their usual file names.
        if (answer == QMessageBox::Save) {
            QCOMPARE(ReadFile(elsewhere.filePath(QStringLiteral("Mar-05-2024.txt")).toStdString()),
                     std::string("keep this\r\n"));
            QCOMPARE(
                ReadFile(elsewhere.filePath(QStringLiteral("Bucket List_todo.txt")).toStdString()),
                std::string("Rome\r\n"));
        }
        if (!closes) {
            // The text is still there, and a close once the files can be written asks nothing.
            QCOMPARE(Find<QPlainTextEdit>(journal, "todo")->toPlainText(), QStringLiteral("Rome"));
            // With the folders gone the same paths can be written, so the second close saves both
            // texts where they belong without a question.
            for (const char* file : {"DB/Mar-05-2024.txt", "Journal/Bucket List_todo.txt"})
                QVERIFY(QDir(QString::fromStdString(test.Path(file))).removeRecursively());
            catcher.messages.clear();
            QVERIFY(window->close());
            QCOMPARE(Count(catcher, QMessageBox::Warning), 0);
            QCOMPARE(ReadFile(test.Path("DB/Mar-05-2024.txt")), std::string("keep this\r\n"));
            QCOMPARE(ReadFile(test.Path("Journal/Bucket List_todo.txt")), std::string("Rome\r\n"));
        }
    }

    // Names whose files would be the same are refused with a word; the same name again is
    // simply not added, and a new name is.
    void topicNamesThatShareAFileAreRefused() {
        TestEnvironment test(Tuesday());
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        auto* topics = Find<QListWidget>(journal, "Topic_list");
        // The rows tell three outcomes apart: added without a message, refused with one message,
        // and dropped in silence. "Bucket List." leaves the count as it is and gives one message,
        // while "bucket list" leaves it too but gives none.
        const struct {
            const char* name;
            bool added;
            int messages;
        } cases[] = {{"..", true, 0},           {".", false, 1},
                     {"*?<>|", false, 1},       {"Bucket List.", false, 1},
                     {"bucket list", false, 0}, {"Learn Go", true, 0}};
        for (const auto& c : cases) {
            // Taken anew for every name, because names added by earlier rows stay in the list.
            const int before = topics->count();
            MessageCatcher catcher;
            // Must be set before the click, which opens the dialog and returns only once it is
            // closed.
            OnNextDialog([&](QWidget* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("edit1"))
                    ->setText(QString::fromUtf8(c.name));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(Find<QToolButton>(journal, "Topic_Add_Button"), Qt::LeftButton);
            QCOMPARE(topics->count(), before + (c.added ? 1 : 0));
            QVERIFY2(static_cast<int>(catcher.messages.size()) == c.messages,
                     catcher.messages.empty() ? c.name : qPrintable(catcher.messages.front().text));
        }
    }

    // Deleting a document makes the user's trash as the desktop's rules place it and moves the
    // file there; nothing appears in the working folder. Runs the desktop's own move with a
    // home that has no data folder yet.
    void deletingADocumentUsesTheUserTrash() {
        QTemporaryDir home;
        QTemporaryDir working;
        // qgetenv gives a null array for a variable that is not set, which differs from one set to
        // nothing. The guard below uses this to leave XDG_DATA_HOME unset if it was unset before.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QString oldWorking = QDir::currentPath();
        // Without XDG_DATA_HOME the data folder is .local/share under HOME. The new home is empty,
        // so the folders down to the trash have to be made on the way.
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(working.path());
        // The desktop's trash follows the real data folder, not the test one.
        QStandardPaths::setTestModeEnabled(false);
        // Runs on an early return from a failed check too; otherwise later tests would inherit the
        // temporary home. It is declared before the window and the desktop shell, so it runs after
        // both are gone.
        const auto restore = qScopeGuard([&] {
            QStandardPaths::setTestModeEnabled(true);
            QDir::setCurrent(oldWorking);
            qputenv("HOME", oldHome);
            if (!oldData.isNull())
                qputenv("XDG_DATA_HOME", oldData);
        });

        TestEnvironment test(Tuesday());
        gui::DesktopShell desktop;
        // Replaces the environment's own shell with the real one for this test. The shell is
        // declared before the window and so outlives it.
        test.env.Shell = &desktop;
        // The documents folder comes from the desktop; the file to delete is put where it shows.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Documents"))));
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        auto* view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(Find<QListWidget>(view, "Department"), QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptDocuments);
        auto* model = Find<QFileSystemModel>(view, "FilesModel");
        auto* files = Find<QTreeView>(view, "files");
        // Asks the view which folder it shows instead of building the path here, so the file is
        // sure to be put where the tree looks.
        const QString folder = model->filePath(files->rootIndex());
        QVERIFY(!folder.isEmpty());
        WriteFile((folder + QStringLiteral("/plan.txt")).toStdString(), "plan");
        // The model learns of folder contents in the background, so the test waits until it knows
        // the file before selecting it.
        QTRY_VERIFY(model->index(folder + QStringLiteral("/plan.txt")).isValid());
        files->setFocus();
        QTRY_VERIFY(files->hasFocus());
        files->setCurrentIndex(model->index(folder + QStringLiteral("/plan.txt")));
        {
            MessageCatcher yes(QMessageBox::Yes);
            Find<QAction>(view, "Delete1")->trigger();
        }
        const QString trash = home.filePath(QStringLiteral(".local/share/Trash"));
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("/files/plan.txt")));
        // The desktop trash keeps two things for a deleted file: the file itself under files and a
        // record with the ending .trashinfo under info.
        QVERIFY(QFileInfo::exists(trash + QStringLiteral("/info/plan.txt.trashinfo")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/plan.txt")));
        struct stat info {};
        QCOMPARE(::stat(trash.toUtf8().constData(), &info), 0);
        // The mask drops the bits for the file type and keeps the permissions: a folder with mode
        // 040700 gives 0700, open to its owner alone.
        QCOMPARE(info.st_mode & 0777, 0700u);
        // A trash path taken as relative would leave folders here, so the working folder must
        // still be empty.
        QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // Ends the window while the temporary home and the desktop shell are still in place.
        window.reset();
    }

    // Without a home there is no trash: the user is asked whether the file goes for good.
    void withoutATrashTheUserDecides() {
        TestEnvironment test(Tuesday());
        QTemporaryDir documents;
        test.shell.documents = documents.path().toStdString();
        test.shell.removeOnTrash = true;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        // Both variables have to go, since either one would still lead to a place for a trash.
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (!oldData.isNull())
                qputenv("XDG_DATA_HOME", oldData);
        });
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        auto* view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(Find<QListWidget>(view, "Department"), QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptDocuments);
        auto* model = Find<QFileSystemModel>(view, "FilesModel");
        auto* files = Find<QTreeView>(view, "files");
        const QString file = documents.filePath(QStringLiteral("Car/plan.txt"));
        WriteFile(file.toStdString(), "plan");
        // No comes first because it leaves the file in place for the second round; Yes removes it.
        for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            QTRY_VERIFY(model->index(file).isValid());
            files->setFocus();
            QTRY_VERIFY(files->hasFocus());
            files->setCurrentIndex(model->index(file));
            MessageCatcher catcher(QMessageBox::Yes);
            // Set after the catcher, this hook gives the answers itself, as the two questions need
            // different ones. The message is stored before the size is read, so the first box sees
            // 1 and gets Yes, and the second gets the answer of this round.
            gui::SetMessageHook([&](QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons) {
                catcher.messages.push_back({icon, title, text});
                return catcher.messages.size() == 1 ? QMessageBox::Yes : answer;
            });
            Find<QAction>(view, "Delete1")->trigger();
            QCOMPARE(static_cast<int>(catcher.messages.size()), 2);
            QVERIFY(catcher.messages[1].text.contains(QStringLiteral("for good")));
            // The file must survive No and be gone after Yes, so one comparison covers both
            // rounds.
            QCOMPARE(QFileInfo::exists(file), answer == QMessageBox::No);
        }
        for (const auto& call : test.shell.calls)
            QVERIFY(call.what != "MoveToTrash");
    }
    // A print job the printer refuses is told in an error box, and no page count follows; the
    // note and the list keep their text.
    void aPrintThatFailsShowsTheError() {
        TestEnvironment test(Tuesday());
        QTemporaryDir documents;
        test.shell.documents = documents.path().toStdString();
        auto window = Start(test);
        pellory::TEdit* first = window->DayNotes().value(QStringLiteral("1"));
        Find<QPlainTextEdit>(first, "Memo1")->setPlainText(QStringLiteral("call the bank"));
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        auto* view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(Find<QListWidget>(view, "Department"), QStringLiteral("Car"));
        Find<QPlainTextEdit>(view, "Projects")->setPlainText(QStringLiteral("new tyres"));
        // A PDF in a folder that does not exist: the job cannot start.
        pellory::SetPrintOutputFile(QString::fromStdString(test.Path("missing/out.pdf")));
        // The output file is set by a free function and outlasts the window, so it is put back
        // however the test ends.
        const auto restore = qScopeGuard([] { pellory::SetPrintOutputFile(QString()); });
        // Both buttons have the same object name, so each is looked up under its own parent.
        QWidget* const buttons[] = {Find<QToolButton>(first, "print_button"),
                                    Find<QToolButton>(view, "print_button")};
        for (QWidget* button : buttons) {
            MessageCatcher catcher;
            QTest::mouseClick(button, Qt::LeftButton);
            // Exactly one message: a page count after the error would make it two.
            QCOMPARE(static_cast<int>(catcher.messages.size()), 1);
            QCOMPARE(catcher.messages[0].icon, QMessageBox::Critical);
            QVERIFY(catcher.messages[0].text.contains(QStringLiteral("print")));
        }
        QCOMPARE(Find<QPlainTextEdit>(first, "Memo1")->toPlainText(),
                 QStringLiteral("call the bank"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(),
                 QStringLiteral("new tyres"));
    }
};

// Provides main() with a QApplication. The class is declared in a source file, so the moc output
// has to be included after it.
QTEST_MAIN(PelloryKeepsTextTest)
#include "pellory_keeps_text_test.moc"
