/*
 * Drives the planner's projects page through the real main window with simulated clicks and keys,
 * then checks the widgets, the files on disk and the calls recorded by the test shell. Apart from
 * the one-time setup, each test builds its own Planner, which starts the window on a fixed clock
 * and private folders, so tests share no project data. A test chooses a project in the department
 * list, edits lists or the ledger, and then makes a save happen by moving the focus, choosing
 * another entry or closing the window. Whatever answers a message box or dialog has to be in place
 * before the click that raises it.
 */
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/project_categories.h"
#include "gui/pellory/project_documents_tab.h"
#include "gui/pellory/project_time_tab.h"
#include "gui/pellory/projects_view.h"
#include "gui/shared/message_box.h"
#include "support/pdf_files.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using testsupport::Find;
using testsupport::MessageCatcher;
using testsupport::OnNextDialog;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

// A started planner on the projects page, with a documents folder of its own.
struct Planner {
    // Order matters here: the documents path and the departments file are set before the window is
    // built, so that start-up already finds them. With an empty argument no file is written and
    // the window falls back to its built-in list of 25 entries. The clock stands at noon on 5
    // March 2024, because the 0.5 is half a day.
    explicit Planner(const std::string& departments = std::string())
        : test(core::EncodeDate(2024, 3, 5) + 0.5) {
        // The temporary folder is a member, so it exists before this body runs.
        test.shell.documents = documents.path().toStdString();
        if (!departments.empty()) {
            QDir().mkpath(QString::fromStdString(test.Path("Config")));
            WriteFile(test.Path("Config/departments.txt"), departments);
        }
        // The window takes the environment prepared above, so later changes to the departments
        // file are not part of its start.
        window = std::make_unique<pellory::TForm1>(test.env, std::nullopt);
        // Start-up is driven by this timer. An interval of 0 makes it fire on the first pass of
        // the event loop, and the check below keeps that loop running until the window reports
        // that it has started, for at most five seconds.
        auto* timer = Find<QTimer>(window.get(), QStringLiteral("Timer1"));
        timer->setInterval(0);
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->Started(), 5000);
        // The clicks are aimed at widget positions, so the window has to be shown and laid out
        // first. The fixed size keeps the layout the same from run to run.
        window->showNormal();
        window->resize(1100, 750);
        // Qt gives keyboard focus and sends focus changes only within the active window, and the
        // tests for saving on leaving a list rely on those changes.
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
    }

    // Finds the entry by its exact text and clicks the middle of its row, so the selection changes
    // by the same path as for a user. The rectangle is in viewport coordinates, which is why the
    // click goes to the viewport and not to the list. Nothing is scrolled first, so the entry has
    // to be in sight.
    void Choose(const QString& entry) {
        const auto items =
            Find<QListWidget>(view, "Department")->findItems(entry, Qt::MatchExactly);
        // A missing entry ends the call here with its name in the report, since front() on an
        // empty list is undefined.
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        QListWidget* list = Find<QListWidget>(view, "Department");
        const QRect rect = list->visualItemRect(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Clicks by position instead of by text, which suits rows such as separators. Scrolling comes
    // first because the row's rectangle has to lie inside the viewport for the click to hit it.
    void ChooseRow(int row) {
        QListWidget* list = Find<QListWidget>(view, "Department");
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Sends the text as key presses, with a Return between lines: "washed\nwaxed" becomes the keys
    // of "washed", Return, and the keys of "waxed". The focus stays in the editor, so a following
    // click on the department list takes it away as it would for a user.
    void Type(QPlainTextEdit* edit, const QString& text) {
        edit->setFocus();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
    }
    // A QTableWidget gives null for a cell that was never filled, so an item is made on demand and
    // handed to the table, which owns it from then on. Setting the text changes the cell without
    // opening an editor.
    void SetCell(int row, int col, const QString& text) {
        QTableWidgetItem* item = Find<QTableWidget>(view, "money")->item(row, col);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            Find<QTableWidget>(view, "money")->setItem(row, col, item);
        }
        item->setText(text);
    }
    // Joins the name as it stands, so a trailing slash is kept. Tests use that to compare with
    // folder targets such as "Repairs/".
    std::string Projects(const std::string& relative) const {
        return test.Path("Projects/" + relative);
    }

    // Members are destroyed in reverse order, so the window goes first, while the documents folder
    // and the environment it was built with still exist. Keep this order when adding members.
    TestEnvironment test;
    QTemporaryDir documents;
    std::unique_ptr<pellory::TForm1> window;
    // Borrowed from the window's widget tree, so it is valid only as long as the window is.
    pellory::TProjectsView* view = nullptr;
};

} // namespace

// Qt Test runs the private slots as test functions in the order declared, with initTestCase before
// them. A new test needs no more than a new slot here.
class PelloryProjectsTest : public QObject {
    Q_OBJECT
private slots:
    // Points the standard paths at Qt's test locations before any window exists, so that a run
    // does not read or write the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Goes from Car to Garden, to a separator and back to Car. Leaving a project has to write its
    // lists and ledger, and returning has to read them again.
    void choosingAProjectSwitchesListsHeadingsAndLedger() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        // No departments file was given, so this is the length of the built-in list.
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 25);
        planner.Choose(QStringLiteral("Car"));
        QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Car"));
        QCOMPARE(Find<QLabel>(view, "Todo_Label")->text(), QStringLiteral("\"Car\"  To Do"));
        QCOMPARE(Find<QLabel>(view, "Links_Label")->text(), QStringLiteral("\"Car\"  Web Links"));
        QCOMPARE(Find<QLabel>(view, "Folder_Label")->text(), QStringLiteral("Documents/Car/"));
        // Choosing a project makes two folders: one for its lists under Projects and one of the
        // same name in the documents folder.
        QVERIFY(core::DirectoryExists(planner.Projects("Car")));
        QVERIFY(QDir(planner.documents.filePath(QStringLiteral("Car"))).exists());
        // A new ledger has 100 rows, and row 0 holds the headings as ordinary cells. Entries
        // therefore start at row 1, which is where the tests write.
        QCOMPARE(Find<QTableWidget>(view, "money")->rowCount(), 100);
        QCOMPARE(Find<QTableWidget>(view, "money")->item(0, 0)->text(),
                 QStringLiteral("Item name"));
        QCOMPARE(Find<QTableWidget>(view, "money")->columnWidth(0), 175);
        QCOMPARE(Find<QTableWidget>(view, "money")->columnWidth(1), 103);

        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("new tyres"));
        planner.SetCell(1, 0, QStringLiteral("Tyres"));
        // Choosing Garden is the save for Car. No save command is given between the typing and the
        // file checks.
        planner.Choose(QStringLiteral("Garden"));
        // The editor held no line break, yet the file ends its last line with one.
        QCOMPARE(ReadFile(planner.Projects("Car/Projects.txt")), std::string("new tyres\r\n"));
        // Looks for the name alone, so the test does not tie the ledger's file layout.
        QVERIFY(ReadFile(planner.Projects("Car/money.txt")).find("Tyres") != std::string::npos);
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QString());
        QCOMPARE(Find<QLabel>(view, "Todo_Label")->text(), QStringLiteral("\"Garden\"  To Do"));

        // A separator changes nothing: the lists keep the previous project.
        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("roses"));
        // Row 5 of the built-in list is a separator. It is reached by position because it stands
        // for no project.
        planner.ChooseRow(5);
        QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Garden"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QStringLiteral("roses"));
        // The model has to agree with the widgets, since it says which project the to-do list
        // belongs to. If it moved on to the separator, the next save would go to the wrong place.
        QCOMPARE(view->Model().ListProject[pellory::plToDo], std::string("Garden"));

        planner.Choose(QStringLiteral("Car"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(),
                 QStringLiteral("new tyres"));
        QCOMPARE(Find<QTableWidget>(view, "money")->item(1, 0)->text(), QStringLiteral("Tyres"));
        // The text typed before the separator was clicked lands in Garden's file, which shows that
        // the separator did not break the link between list and project.
        QCOMPARE(ReadFile(planner.Projects("Garden/Projects.txt")), std::string("roses\r\n"));
    }

    // The editor holds "  parts  " and an empty second line when the focus leaves. Both the blanks
    // and the extra line go, from the screen and from the file, and the file gets its one closing
    // line break.
    void leavingAListTrimsAndSavesIt() {
        Planner planner;
        planner.Choose(QStringLiteral("Car"));
        Find<QTabWidget>(planner.view, "ProjectTabs")->setCurrentIndex(2);
        planner.Type(Find<QPlainTextEdit>(planner.view, "OnHold"), QStringLiteral("  parts  "));
        QTest::keyClick(Find<QPlainTextEdit>(planner.view, "OnHold"), Qt::Key_Return);
        // Moving the focus is the trigger here; the project chosen stays the same. The following
        // check waits, so the save may come a little after the focus change.
        Find<QListWidget>(planner.view, "Department")->setFocus();
        QTRY_COMPARE(Find<QPlainTextEdit>(planner.view, "OnHold")->toPlainText(),
                     QStringLiteral("parts"));
        QCOMPARE(ReadFile(planner.Projects("Car/OnHold.txt")), std::string("parts\r\n"));
    }

    // Choosing Summary collects the Done lists of the other projects into its own.
    void summaryGathersTheDoneLists() {
        Planner planner("Summary\r\n@Home\r\nCar\r\n\r\nGarden\r\n");
        pellory::TProjectsView* view = planner.view;
        // The blank line in the file is an entry too, shown as a separator: Summary, @Home, Car,
        // the blank and Garden make five.
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 5);
        planner.Choose(QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(1);
        planner.Type(Find<QPlainTextEdit>(view, "Done"), QStringLiteral("washed\nwaxed"));
        planner.Choose(QStringLiteral("Garden"));
        planner.Type(Find<QPlainTextEdit>(view, "Done"), QStringLiteral("mowed"));
        // Garden's list was typed just before, so this click has to save it before the summary is
        // gathered, or the [Garden] block would be missing.
        planner.Choose(QStringLiteral("Summary"));
        // A project with finished items gives a bracketed heading and its lines indented by three
        // spaces, with an empty line between projects. @Home has nothing done and gets no block.
        QCOMPARE(Find<QPlainTextEdit>(view, "Done")->toPlainText(),
                 QStringLiteral("[Car]\n   washed\n   waxed\n\n[Garden]\n   mowed"));
        // The gathered text is stored like any other list, under Summary, and not merely shown.
        QCOMPARE(ReadFile(planner.test.Path("Projects/Summary/Done.txt")),
                 std::string("[Car]\r\n   washed\r\n   waxed\r\n\r\n[Garden]\r\n   mowed\r\n"));
    }

    // Follows the row count, the defaults of a new row and the balance, which is the sum of column
    // 3 less the sum of column 2.
    void ledgerAddDeleteAndBalance() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Repairs"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(3);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(Find<QToolButton>(view, "btnAdd"), Qt::LeftButton);
        // Each click inserts one row, so 100 becomes 103. The new rows come in below the headings,
        // which puts the defaults checked next in row 1.
        QCOMPARE(Find<QTableWidget>(view, "money")->rowCount(), 103);
        QCOMPARE(Find<QTableWidget>(view, "money")->item(1, 0)->text(),
                 QStringLiteral("New Item Name"));
        // The date comes from the environment's clock and not from the computer's, so the expected
        // text can be fixed.
        QCOMPARE(Find<QTableWidget>(view, "money")->item(1, 1)->text(),
                 QStringLiteral("Mar 5, 2024"));
        QCOMPARE(Find<QTableWidget>(view, "money")->item(1, 2)->text(), QStringLiteral("0.0"));
        planner.SetCell(1, 2, QStringLiteral("10.50"));
        planner.SetCell(2, 2, QStringLiteral("0.75"));
        // Empties the default amount, so that the row shows that a blank cell counts as nothing.
        planner.SetCell(3, 2, QString());
        planner.SetCell(3, 3, QStringLiteral("20.99"));
        // A negative amount is left out of the sum. Counting it would give 14.74 in place of 9.74.
        planner.SetCell(4, 2, QStringLiteral("-5"));
        QTest::mouseClick(Find<QPushButton>(view, "btnBalance"), Qt::LeftButton);
        // 20.99 less 10.50 and 0.75 is 9.74.
        QCOMPARE(Find<QLabel>(view, "Balance_Label")->text(), QStringLiteral("Balance: $ 9.74"));

        // The delete button works on the current row, here the one with 0.75.
        Find<QTableWidget>(view, "money")->setCurrentCell(2, 0);
        QTest::mouseClick(Find<QToolButton>(view, "btnDel"), Qt::LeftButton);
        QCOMPARE(Find<QTableWidget>(view, "money")->rowCount(), 102);
        // The rows below move up by one, so the 20.99 from row 3 is now in row 2.
        QCOMPARE(Find<QTableWidget>(view, "money")->item(2, 3)->text(), QStringLiteral("20.99"));
        QTest::mouseClick(Find<QPushButton>(view, "btnBalance"), Qt::LeftButton);
        // Without the 0.75 the balance is 20.99 less 10.50, which is 10.49. It is worked out again
        // on the click and not while cells change.
        QCOMPARE(Find<QLabel>(view, "Balance_Label")->text(), QStringLiteral("Balance: $ 10.49"));

        // The balance label also serves as a button that opens the project's own folder, passed on
        // with its trailing slash.
        QTest::mouseClick(Find<QLabel>(view, "Balance_Label"), Qt::LeftButton);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenFolder"));
        QCOMPARE(planner.test.shell.calls.back().target, planner.Projects("Repairs/"));
    }

    // Cancels a deletion first, then confirms it. Both projects hold text, so the test can tell a
    // deletion that removes one folder from one that reaches further.
    void deletingAProjectAsksAndRemovesOnlyItsFolder() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Garden"));
        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("plant"));
        planner.Choose(QStringLiteral("Car"));
        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("sell"));
        // Returning to Garden saves Car's text and makes Garden the project that the delete button
        // acts on.
        planner.Choose(QStringLiteral("Garden"));
        {
            // The braces end this catcher before the next one is made, so the two clicks get
            // different answers.
            MessageCatcher cancel(QMessageBox::Cancel);
            QTest::mouseClick(Find<QPushButton>(view, "SpeedButton5"), Qt::LeftButton);
            QCOMPARE(cancel.messages.size(), std::size_t(1));
            QCOMPARE(cancel.messages[0].text,
                     QStringLiteral("Are you sure you want to delete this project, \"Garden\"? All "
                                    "project data will be deleted. "));
        }
        QVERIFY(core::DirectoryExists(planner.Projects("Garden")));
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 25);
        // Moves away from the first tab so that the later check for tab 0 shows that the deletion
        // itself went back there.
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(5);
        {
            MessageCatcher ok(QMessageBox::Ok);
            QTest::mouseClick(Find<QPushButton>(view, "SpeedButton5"), Qt::LeftButton);
        }
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Garden"))));
        QVERIFY(core::FileExists(planner.Projects("Car/Projects.txt")));
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 24);
        QVERIFY(Find<QListWidget>(view, "Department")
                    ->findItems(QStringLiteral("Garden"), Qt::MatchExactly)
                    .isEmpty());
        QCOMPARE(Find<QTabWidget>(view, "ProjectTabs")->currentIndex(), 0);
        // Nothing of the deleted project is shown any more.
        QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Projects"));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QString());
        // Goes through all labels of the view, so a heading added later is covered without a
        // change here.
        for (const QLabel* label : view->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QStringLiteral("Garden")), qPrintable(label->text()));
        // No row is current after a deletion; the list does not move on to a neighbour, so no
        // other project is picked without a click.
        QCOMPARE(Find<QListWidget>(view, "Department")->currentRow(), -1);
        // The save at close writes the lists shown. It must not do so for the deleted project, or
        // the folder would come back.
        view->SaveOnClose();
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Garden"))));
        // The documents folder stays; the lists' next save makes no folder again.
        QVERIFY(QDir(planner.documents.filePath(QStringLiteral("Garden"))).exists());
        planner.Choose(QStringLiteral("Car"));
        // Choosing another project normally saves the one before it, which is the second way the
        // folder could return.
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Garden"))));
        QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QStringLiteral("sell"));
    }

    // A name of 250 letters still fits the 255-byte limit that common file systems put on a file
    // name, so the project opens and only its display is tested.
    void longProjectNamesAreElidedAndKeepTheWindowsWidth() {
        const QString name(250, QLatin1Char('W'));
        Planner planner("Car\r\n" + name.toStdString() + "\r\n");
        const int width = planner.window->width();
        planner.Choose(name);
        // Lets the pending layout work run, since a window that grew would do so there and not
        // inside the click.
        QApplication::processEvents();
        // The label still reports the full name; the shortening is a matter of painting. The tool
        // tip checked below gives the user the whole of it.
        QCOMPARE(Find<QLabel>(planner.view, "Projects_Label")->text(), name);
        QCOMPARE(planner.window->width(), width);
        // A label that asked for the room of 250 wide letters would push this far past 1000 and
        // stop the window from being made smaller.
        QVERIFY(planner.window->minimumSizeHint().width() < 1000);
        QCOMPARE(Find<QLabel>(planner.view, "Projects_Label")->toolTip(), name);
    }

    // An entry whose folder cannot be made (a name longer than a file name may be) is said in a
    // box that shows the whole name, and the arrow keys pass it on their way.
    void theKeyboardPassesAnEntryThatCannotBeOpened() {
        // At 300 letters the name is over the usual 255-byte limit, so making the folder fails.
        const QString name(300, QLatin1Char('W'));
        Planner planner("Car\r\n" + name.toStdString() + "\r\nGarden\r\n");
        QListWidget* list = Find<QListWidget>(planner.view, "Department");
        // Arrow keys and the focus handling around the box depend on an active window, so the test
        // waits until the platform reports it as active.
        planner.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(planner.window.get()));
        planner.Choose(QStringLiteral("Car"));
        list->setFocus();
        // Answers boxes as they appear and keeps count of them, so it has to exist before the key
        // press.
        testsupport::BoxAnswerer answerer;
        // One press starts at row 0, meets the bad entry at row 1 and ends on row 2. Stopping at
        // row 1 or falling back to row 0 would leave a keyboard user unable to get past it.
        QTest::keyClick(list, Qt::Key_Down);
        QTRY_COMPARE(answerer.shown, 1);
        QTRY_COMPARE(list->currentRow(), 2);
        QCOMPARE(Find<QLabel>(planner.view, "Projects_Label")->text(), QStringLiteral("Garden"));
        QVERIFY(answerer.texts[0].contains(name));
        QCOMPARE(answerer.cut, 0);
        // And back up, past it again, to Car.
        QTest::keyClick(list, Qt::Key_Up);
        // The count runs on from the first pass, so two means one box in each direction.
        QTRY_COMPARE(answerer.shown, 2);
        QTRY_COMPARE(list->currentRow(), 0);
        QCOMPARE(Find<QLabel>(planner.view, "Projects_Label")->text(), QStringLiteral("Car"));
        // The two boxes came one after the other and did not stand open together.
        QCOMPARE(answerer.mostAtOnce, 1);
    }

    // The three names leave the folder in different ways: one climbs out into the Config folder,
    // one is an absolute path and one is the parent folder itself.
    void namesThatLeaveTheProjectsFolderAreRefused() {
        Planner planner("Car\r\n../Config\r\n/tmp/x\r\n..\r\n");
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Car"));
        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("keep"));
        for (const QString& bad :
             {QStringLiteral("../Config"), QStringLiteral("/tmp/x"), QStringLiteral("..")}) {
            // A new catcher in each round makes the expected count one every time.
            MessageCatcher catcher(QMessageBox::Ok);
            planner.Choose(bad);
            QTRY_COMPARE(catcher.messages.size(), std::size_t(1));
            QCOMPARE(catcher.messages[0].icon, QMessageBox::Critical);
            QVERIFY(catcher.messages[0].text.contains(
                QStringLiteral("cannot be used as a folder name")));
            // The refusal has to come before anything of the open project is changed, so both the
            // heading and the text typed are still Car's.
            QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Car"));
            QCOMPARE(Find<QPlainTextEdit>(view, "Projects")->toPlainText(), QStringLiteral("keep"));
            // The selection goes back to the project shown, so that no command (Delete
            // included) acts on the refused name; nothing outside the projects folder is touched.
            QCOMPARE(Find<QListWidget>(view, "Department")->currentRow(), 0);
            // In Qt the current row and the selection are separate, so both are checked. Putting
            // back just one would highlight one entry while commands used another.
            QCOMPARE(Find<QListWidget>(view, "Department")->selectedItems(),
                     QList<QListWidgetItem*>{Find<QListWidget>(view, "Department")->item(0)});
        }
        // The file that "../Config" would have reached is still there, and the list keeps all four
        // entries, the refused ones included.
        QVERIFY(core::FileExists(planner.test.Path("Config/departments.txt")));
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 4);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x")));
    }

    // After a refused name the project highlighted is the project shown, and it is the one the
    // delete question names and deletes, into the user's trash; the refused entry stays.
    void deleteAfterARefusedNameActsOnTheProjectHighlighted() {
        // Gamma is row 1, between the good name before it and the refused ones after it. The name
        // "a/b" would be a folder inside another folder.
        Planner planner("Alpha\r\nGamma\r\n..\r\na/b\r\n");
        pellory::TProjectsView* view = planner.view;
        QListWidget* list = Find<QListWidget>(view, "Department");
        planner.Choose(QStringLiteral("Gamma"));
        planner.Type(Find<QPlainTextEdit>(view, "Projects"), QStringLiteral("gears"));
        // Going to Alpha and back makes both folders and puts Gamma's text on disk, so there is
        // something to delete and something to spare.
        planner.Choose(QStringLiteral("Alpha"));
        planner.Choose(QStringLiteral("Gamma"));
        for (const QString& bad : {QStringLiteral(".."), QStringLiteral("a/b")}) {
            MessageCatcher refused(QMessageBox::Ok);
            planner.Choose(bad);
            QTRY_COMPARE(refused.messages.size(), std::size_t(1));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Gamma"));
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
        }
        {
            MessageCatcher ok(QMessageBox::Ok);
            QTest::mouseClick(Find<QPushButton>(view, "SpeedButton5"), Qt::LeftButton);
            QCOMPARE(ok.messages.size(), std::size_t(1));
            // The question has to name the project shown, not the entry clicked last.
            QVERIFY2(ok.messages[0].text.contains(QStringLiteral("\"Gamma\"")),
                     qPrintable(ok.messages[0].text));
        }
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Gamma"))));
        QVERIFY(core::DirectoryExists(planner.Projects("Alpha")));
        // Four entries less Gamma leave three, and ".." moves up into row 1.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QStringLiteral(".."));
        // Searches the recorded calls instead of taking the last one, so other calls around the
        // deletion do not matter. The check against end() has to come before the result is used.
        const auto trashed =
            std::find_if(planner.test.shell.calls.begin(), planner.test.shell.calls.end(),
                         [](const auto& call) { return call.what == "MoveToTrash"; });
        QVERIFY(trashed != planner.test.shell.calls.end());
        QVERIFY2(QString::fromStdString(trashed->target).endsWith(QStringLiteral("Gamma")),
                 trashed->target.c_str());
    }

    // A project whose folder cannot be made is said once per click, and the view goes on:
    // when the box gives the focus back to the list, the list does not choose its first entry
    // again (which asked again, for ever); another project opens and the window closes.
    void aProjectFolderThatCannotBeMadeIsSaidOnceAndTheViewGoesOn() {
        // With @Home as the first entry, a list that picks its first row on getting the focus
        // would ask for the folder again.
        Planner planner("@Home\r\nCar\r\n");
        // No project has been chosen yet, so the parent folder has to be made by hand before a
        // file can be put in it.
        QDir().mkpath(QString::fromStdString(planner.test.Path("Projects")));
        // A plain file takes the place of the folder, so a folder of that name cannot be made
        // there.
        WriteFile(planner.Projects("@Home"), "not a folder");
        pellory::TProjectsView* view = planner.view;
        QListWidget* list = Find<QListWidget>(view, "Department");
        QStringList said;
        // Replaces the box by a function that refers to local variables here. It is taken out
        // again before the window closes and those variables go.
        gui::SetMessageHook([&](QMessageBox::Icon, const QString&, const QString& text,
                                QMessageBox::StandardButtons) {
            said << text;
            // As a real box does: it takes the focus, and gives it back to the window's focus
            // widget when it closes.
            QWidget* focused = list;
            // Giving the focus back with the reason for an activated window repeats what the list
            // sees after a real box closes.
            focused->clearFocus();
            focused->setFocus(Qt::ActiveWindowFocusReason);
            return QMessageBox::Ok;
        });
        // The first round fails with no project open and the second with Car open, which are the
        // two states the view has to return to.
        for (int click = 1; click <= 2; ++click) {
            planner.Choose(QStringLiteral("@Home"));
            QTRY_COMPARE(said.size(), click);
            // Leaves time for a repeated message to arrive. Checking the count at once could pass
            // before a second one was raised.
            QTest::qWait(300);
            QCOMPARE(said.size(), click);
            QVERIFY(said.back().contains(QStringLiteral("cannot be made")));
            // Highlighted is the project shown: none at first, then Car.
            QCOMPARE(list->selectedItems(), click == 1 ? QList<QListWidgetItem*>()
                                                       : QList<QListWidgetItem*>{list->item(1)});
            planner.Choose(QStringLiteral("Car"));
            QCOMPARE(Find<QLabel>(view, "Projects_Label")->text(), QStringLiteral("Car"));
            // Opening a good project after the failure adds no message, so the failed entry is not
            // tried again on the way.
            QCOMPARE(said.size(), click);
        }
        gui::SetMessageHook(nullptr);
        QVERIFY(planner.window->close());
        // Neither the failed attempts nor the save at close may replace the file that was in the
        // way.
        QCOMPARE(ReadFile(planner.Projects("@Home")), std::string("not a folder"));
    }

    // Confirms the dialog once and cancels it once. The handler is set before the click because
    // the lines after the click already expect the dialog to be finished.
    void editCategoriesWritesTheListAndReloadsIt() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        // Without a list file yet the dialog shows the list in use.
        OnNextDialog([](QWidget* dialog) {
            auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QVERIFY(memo != nullptr);
            QVERIFY(memo->toPlainText().startsWith(QStringLiteral("@Home\nRepairs\n")));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Categories"));
            QVERIFY(!(dialog->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // The blank line has to survive as a separator, so the new list counts four entries
            // and Boat is at index 3.
            memo->setPlainText(QStringLiteral("@Hobby\nGuitar\n\nBoat"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(view, "btnEdit"), Qt::LeftButton);
        // Line breaks of the editor become \r\n in a new file, including one after the last line.
        QCOMPARE(ReadFile(planner.test.Path("Config/departments.txt")),
                 std::string("@Hobby\r\nGuitar\r\n\r\nBoat\r\n"));
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 4);
        QCOMPARE(Find<QListWidget>(view, "Department")->item(3)->text(), QStringLiteral("Boat"));

        OnNextDialog([](QWidget* dialog) {
            // The second button drops the changes. Had "x" been taken over, the list would have
            // one entry instead of four.
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                ->setPlainText(QStringLiteral("x"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn2")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(view, "btnEdit"), Qt::LeftButton);
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 4);
        // The list is written at close too.
        planner.window->close();
        // Writing at close has to give the same bytes as the dialog did, so the cancelled text has
        // left no trace.
        QCOMPARE(ReadFile(planner.test.Path("Config/departments.txt")),
                 std::string("@Hobby\r\nGuitar\r\n\r\nBoat\r\n"));
    }

    // The list a user brought keeps its 8-bit names and its own line break when edited there.
    void editCategoriesKeepsTheFilesEncodingAndLineBreak() {
        // Started without a list file, and the file is put there afterwards. The dialog therefore
        // has to read what is on disk, not repeat the list in the window.
        Planner planner;
        const std::string list = planner.test.Path("Config/departments.txt");
        // The Config folder is made here because the Planner does so only when it is given a list.
        std::filesystem::create_directories(std::filesystem::path(list).parent_path());
        // The byte e9 is é in Latin-1 and is not valid UTF-8 in this place, and the lines end in a
        // plain \n.
        WriteFile(list, "@Home\nCaf\xe9\n");
        OnNextDialog([](QWidget* dialog) {
            auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QCOMPARE(memo->toPlainText(), QStringLiteral("@Home\nCaf\u00e9"));
            // The editor shows no empty last line, so Return has to be typed before the new name.
            memo->moveCursor(QTextCursor::End);
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, QStringLiteral("Boat"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(planner.view, "btnEdit"), Qt::LeftButton);
        // Writing é as UTF-8 would turn one byte into two, and a fixed line break would turn \n
        // into \r\n. Just the new line may differ from what was there.
        QCOMPARE(ReadFile(list), std::string("@Home\nCaf\xe9\nBoat\n"));
        planner.window->close();
        // The save at close follows the same rules, although the window began with a different
        // list.
        QCOMPARE(ReadFile(list), std::string("@Home\nCaf\xe9\nBoat\n"));
    }

    // The names of a list from an older installation show as the text they are; their bytes still
    // name the project (and its folder) as the list holds them.
    void eightBitProjectNamesShowAsText() {
        // Here the 8-bit list is in place before the start, so it goes through the window's own
        // loading and not the dialog's.
        Planner planner("@Home\r\nCaf\xe9 cr\xe8me\r\nGarden\r\n");
        auto* department = Find<QListWidget>(planner.view, "Department");
        QCOMPARE(department->item(1)->text(), QStringLiteral("Caf\u00e9 cr\u00e8me"));
        // The entry is looked up by the text shown, with real accented letters, while the project
        // behind it goes by the original bytes.
        planner.Choose(QStringLiteral("Caf\u00e9 cr\u00e8me"));
        QCOMPARE(Find<QLabel>(planner.view, "Projects_Label")->text(),
                 QStringLiteral("Caf\u00e9 cr\u00e8me"));
        planner.window->close();
        // The file comes back byte for byte, so showing the names as text does not convert the
        // list on disk.
        QCOMPARE(ReadFile(planner.test.Path("Config/departments.txt")),
                 std::string("@Home\r\nCaf\xe9 cr\xe8me\r\nGarden\r\n"));
    }

    // Where the desktop has no program to open a folder or a link with, a click says so.
    void foldersAndLinksThatNothingOpensAreSaid() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        // Makes the test shell report that it could not open anything.
        planner.test.shell.opens = false;
        planner.Choose(QStringLiteral("Read"));
        // One catcher covers both clicks, so the count goes from one to two and the second message
        // is at index 1.
        MessageCatcher catcher;
        QTest::mouseClick(Find<QLabel>(view, "Balance_Label"), Qt::LeftButton);
        QCOMPARE(catcher.messages.size(), std::size_t(1));
        QCOMPARE(catcher.messages[0].text,
                 QStringLiteral("No file manager could be started to show the folder \"%1\".")
                     .arg(QString::fromStdString(planner.Projects("Read/"))));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(6);
        // With a single line the cursor is on the link, so the button needs no further choice.
        Find<QPlainTextEdit>(view, "Links")->setPlainText(QStringLiteral("https://example.org/a"));
        QTest::mouseClick(Find<QPushButton>(view, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(catcher.messages.size(), std::size_t(2));
        QCOMPARE(catcher.messages[1].text,
                 QStringLiteral("No program could be started to open \"https://example.org/a\"."));
    }

    // Works through the tools around the lists in turn: opening links, which tabs have the tools,
    // clearing with a question, and printing.
    void linksClearTextAndPrinting() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Read"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(6);
        Find<QPlainTextEdit>(view, "Links")
            ->setPlainText(QStringLiteral("https://example.org/a\n   https://example.org/b  \n"));
        // The button opens the line that holds the cursor. A text cursor is a copy, so the move
        // has no effect until it is set back on the editor.
        QTextCursor cursor = Find<QPlainTextEdit>(view, "Links")->textCursor();
        cursor.movePosition(QTextCursor::Down);
        Find<QPlainTextEdit>(view, "Links")->setTextCursor(cursor);
        QTest::mouseClick(Find<QPushButton>(view, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenDocument"));
        // The blanks on both sides of the second line are cut off before the link is opened.
        QCOMPARE(planner.test.shell.calls.back().target, std::string("https://example.org/b"));
        // A double-click on the first line opens that one.
        const QRect first = Find<QPlainTextEdit>(view, "Links")
                                ->cursorRect(QTextCursor(
                                    Find<QPlainTextEdit>(view, "Links")->document()->firstBlock()));
        // The cursor's rectangle at the start of a line is very narrow, so the click goes 20
        // pixels to the right to land in the text.
        QTest::mouseDClick(Find<QPlainTextEdit>(view, "Links")->viewport(), Qt::LeftButton, {},
                           first.center() + QPoint(20, 0));
        QTRY_COMPARE(planner.test.shell.calls.back().target, std::string("https://example.org/a"));

        // Pairs a tab's index with whether the clear, print and PDF tools show there.
        struct TabCase {
            int tab;
            bool tools;
        };
        // The lists and the ledger, tab 3, have the tools. The time tab at 4 and the documents tab
        // at 8 are among those without them.
        for (const TabCase& c : {TabCase{0, true}, TabCase{3, true}, TabCase{4, false},
                                 TabCase{6, true}, TabCase{7, false}, TabCase{8, false}}) {
            Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(c.tab);
            QCOMPARE(Find<QLabel>(view, "Clear_Label")->isVisible(), c.tools);
            QCOMPARE(Find<QToolButton>(view, "print_button")->isVisible(), c.tools);
            QCOMPARE(Find<QToolButton>(view, "save_pdf_button")->isVisible(), c.tools);
        }

        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(1);
        Find<QPlainTextEdit>(view, "Done")->setPlainText(QStringLiteral("a\nb"));
        {
            // Answering No leaves the text alone, which the next steps need, since the same two
            // lines are printed.
            MessageCatcher no(QMessageBox::No);
            QTest::mouseClick(Find<QLabel>(view, "Clear_Label"), Qt::LeftButton);
            QCOMPARE(no.messages[0].text, QStringLiteral("Clear all text?"));
            QCOMPARE(no.messages[0].icon, QMessageBox::Warning);
        }
        QCOMPARE(Find<QPlainTextEdit>(view, "Done")->toPlainText(), QStringLiteral("a\nb"));

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("list.pdf"));
        // Sends the print to a file in place of a printer. The setting is shared by the whole
        // program, so it is emptied again after use.
        pellory::SetPrintOutputFile(pdf);
        {
            MessageCatcher catcher;
            QTest::mouseClick(Find<QToolButton>(view, "print_button"), Qt::LeftButton);
            QCOMPARE(catcher.messages.size(), std::size_t(1));
            QCOMPARE(catcher.messages[0].text, QStringLiteral("1 pages printed"));
        }
        pellory::SetPrintOutputFile(QString());
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The title of the print is the project's name.
        QCOMPARE(pellory::PrintTitle, std::string("Read"));

        {
            MessageCatcher yes(QMessageBox::Yes);
            QTest::mouseClick(Find<QLabel>(view, "Clear_Label"), Qt::LeftButton);
        }
        QCOMPARE(Find<QPlainTextEdit>(view, "Done")->toPlainText(), QString());
    }

    // The list shown is saved as PDF as it prints, under the project's name and its tab.
    void savingAListAsPdfKeepsItsWords() {
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        Planner planner;
        planner.Choose(QStringLiteral("Read"));
        Find<QTabWidget>(planner.view, "ProjectTabs")->setCurrentIndex(0);
        Find<QPlainTextEdit>(planner.view, "Projects")
            ->setPlainText(QStringLiteral("Buch von Müller lesen\nZeitung"));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("list.pdf"));
        // Answers the file dialog with this path and keeps the name the program suggested.
        testsupport::PdfChooser chooser(pdf);
        MessageCatcher catcher;
        QTest::mouseClick(Find<QToolButton>(planner.view, "save_pdf_button"), Qt::LeftButton);
        QVERIFY(catcher.messages.empty());
        // The suggestion joins the project's name and the tab's title. value(0) gives an empty
        // text if nothing was suggested, so the comparison fails instead of reading past the end.
        QCOMPARE(QFileInfo(chooser.suggested.value(0)).fileName(),
                 QStringLiteral("Read - To Do.pdf"));
        QVERIFY(testsupport::IsPdf(pdf));
        const QString text = testsupport::PdfText(pdf);
        // The words cover the project's name, both lines with an umlaut among them, and the page
        // number.
        for (const char* words : {"Read", "Buch von Müller lesen", "Zeitung", "Page 1"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(words + (" in: " + text)));
    }

    // The documents list never falls back to the whole computer, and shows each file with its
    // icon and its whole type name.
    void documentsListShowsOnlyTheProjectsFolderWithIconsAndTypes() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        // A file tree without a valid root shows the top of the file system, so the tree is hidden
        // and a label takes its place.
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(8);
        auto* files = Find<QTreeView>(view, "files");
        QVERIFY(!files->isVisible());
        QVERIFY(Find<QLabel>(view, "NoFolder_Label")->isVisible());

        planner.Choose(QStringLiteral("Write"));
        const QString folder = planner.documents.filePath(QStringLiteral("Write"));
        // Choosing the project has made this folder, so the file can be written straight into it.
        WriteFile(QDir(folder).filePath(QStringLiteral("notes.txt")).toStdString(), "x");
        QVERIFY(files->isVisible());
        auto* model = Find<QFileSystemModel>(view, "FilesModel");
        const QModelIndex name = model->index(QDir(folder).filePath(QStringLiteral("notes.txt")));
        // QFileSystemModel reads folders in the background, so the row may turn up some time after
        // the file.
        QTRY_VERIFY(name.isValid() && model->rowCount(files->rootIndex()) == 1);
        QVERIFY(!model->data(name, Qt::DecorationRole).value<QIcon>().isNull());
        // Column 2 of QFileSystemModel is the file's type. Its header section has to be at least
        // as wide as that text in the view's font.
        const QString type = model->data(name.siblingAtColumn(2)).toString();
        QVERIFY(!type.isEmpty());
        QTRY_VERIFY2(files->header()->sectionSize(2) >=
                         files->fontMetrics().horizontalAdvance(type),
                     qPrintable(type));

        // A deleted project's folder is not followed by a view of everything else.
        {
            MessageCatcher ok(QMessageBox::Ok);
            QTest::mouseClick(Find<QPushButton>(view, "SpeedButton5"), Qt::LeftButton);
        }
        // A deletion goes back to the first tab, so the documents tab has to be chosen again.
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(8);
        QVERIFY(!files->isVisible());
        QCOMPARE(view->findChild<pellory::TProjectDocumentsTab*>()->FolderShown(), QString());
    }

    // Follows the numbering of new files, deletion to the trash, double-clicks and new files in a
    // subfolder.
    void documentsNewTextFilesAndDelete() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Write"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(8);
        const QString folder = planner.documents.filePath(QStringLiteral("Write"));
        // Waits until the tree shows the project's folder, since the actions below work on the
        // folder shown.
        QTRY_COMPARE(Find<QFileSystemModel>(view, "FilesModel")
                         ->filePath(Find<QTreeView>(view, "files")->rootIndex()),
                     folder);
        for (int i = 0; i < 3; ++i)
            Find<QAction>(view, "NewTextFile1")->trigger();
        QDir dir(folder);
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("New File1.txt"), QStringLiteral("New File2.txt"),
                              QStringLiteral("New File3.txt")}));
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("New File1.txt")).toStdString()),
                 std::string(" \r\n"));
        // The files are on disk at once, but the model learns of them later, so its row count is
        // awaited.
        QTRY_COMPARE(Find<QFileSystemModel>(view, "FilesModel")
                         ->rowCount(Find<QTreeView>(view, "files")->rootIndex()),
                     3);

        const QModelIndex second = Find<QFileSystemModel>(view, "FilesModel")
                                       ->index(dir.filePath(QStringLiteral("New File2.txt")));
        // The deletion is tried as a user would do it, with the focus in the tree and the second
        // file current.
        Find<QTreeView>(view, "files")->setFocus();
        QTRY_VERIFY(Find<QTreeView>(view, "files")->hasFocus());
        Find<QTreeView>(view, "files")->setCurrentIndex(second);
        {
            MessageCatcher yes(QMessageBox::Yes);
            Find<QAction>(view, "Delete1")->trigger();
        }
        QCOMPARE(planner.test.shell.calls.back().what, std::string("MoveToTrash"));
        QVERIFY(!dir.exists(QStringLiteral("New File2.txt")));
        // A new file takes the lowest free number: with 1 and 3 in use it becomes 2, not 4.
        Find<QAction>(view, "NewTextFile1")->trigger();
        QVERIFY(dir.exists(QStringLiteral("New File2.txt")));

        // A double-click opens a file with the desktop and shows a folder in the view.
        const QModelIndex third = Find<QFileSystemModel>(view, "FilesModel")
                                      ->index(dir.filePath(QStringLiteral("New File3.txt")));
        // Emitting the signal tests what follows a double-click without needing the row's place on
        // the screen.
        emit Find<QTreeView>(view, "files")->doubleClicked(third);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(planner.test.shell.calls.back().target,
                 dir.filePath(QStringLiteral("New File3.txt")).toStdString());
        dir.mkdir(QStringLiteral("drafts"));
        const QModelIndex drafts = Find<QFileSystemModel>(view, "FilesModel")
                                       ->index(dir.filePath(QStringLiteral("drafts")));
        emit Find<QTreeView>(view, "files")->doubleClicked(drafts);
        QCOMPARE(Find<QFileSystemModel>(view, "FilesModel")
                     ->filePath(Find<QTreeView>(view, "files")->rootIndex()),
                 dir.filePath(QStringLiteral("drafts")));
        // The new file goes into the folder now shown. Numbering starts again at 1, because drafts
        // is empty.
        Find<QAction>(view, "NewTextFile1")->trigger();
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("drafts/New File1.txt"))));

        // Opens the project's own documents folder, although the tree has moved into drafts.
        Find<QAction>(view, "OpenThisFolder1")->trigger();
        QCOMPARE(planner.test.shell.calls.back().target, folder.toStdString() + "/");
    }

    // The tab gives the tracker a project only while it is shown, so the test chooses a project
    // both before and after opening it.
    void timeTabHandsTheDockedTrackerTheProjectAndTheDate() {
        // Stands for the project time tracker: records what the tab hands it.
        struct Tracker : QWidget, pellory::TProjectTimeTracker {
            void OpenProject(const std::string& folder, core::TDateTime now) override {
                opened.emplace_back(folder, now);
            }
            void ShowChart() override { commands << QStringLiteral("chart"); }
            void ShowGraph() override { commands << QStringLiteral("graph"); }
            std::vector<std::pair<std::string, core::TDateTime>> opened;
            QStringList commands;
        };
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        auto* tracker = new Tracker;
        tracker->setObjectName(QStringLiteral("Tracker"));
        // Docking gives the widget a parent, and in Qt a parent deletes its children, so the test
        // does not delete the tracker.
        view->TimeTab()->DockTracker(tracker, tracker);
        QWidget* panel = Find<QWidget>(view, "pnlTimeTrack");
        QCOMPARE(tracker->parentWidget(), panel);

        planner.Choose(QStringLiteral("Car"));
        // Choosing Car with another tab in front hands nothing over; opening the tab does it, with
        // one call.
        QVERIFY(tracker->opened.empty());
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(4);
        QCOMPARE(tracker->opened.size(), std::size_t(1));
        QCOMPARE(tracker->opened.back().first, planner.Projects("Car/"));
        QCOMPARE(tracker->opened.back().second, core::EncodeDate(2024, 3, 5) + 0.5);
        // The docked widget has to fill its panel. The wait leaves room for the layout to run.
        QTRY_COMPARE(tracker->size(), panel->size());
        // Choosing another project while the tab is shown hands over that one.
        planner.Choose(QStringLiteral("Garden"));
        QCOMPARE(tracker->opened.back().first, planner.Projects("Garden/"));
        QTest::mouseClick(Find<QPushButton>(view, "btnChart"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(view, "btnGraph"), Qt::LeftButton);
        QCOMPARE(tracker->commands,
                 (QStringList{QStringLiteral("chart"), QStringLiteral("graph")}));
    }

    // With no project chosen, the lists belong to the Projects folder itself, so the file lies
    // directly in it and not in a subfolder.
    void startsWithTheListsOfNoProjectAndSavesThemAtClose() {
        Planner planner;
        // Choosing a project would have made this folder; here nothing is chosen, so it is made by
        // hand.
        QDir().mkpath(QString::fromStdString(planner.test.Path("Projects")));
        QCOMPARE(Find<QPlainTextEdit>(planner.view, "Projects")->toPlainText(), QString());
        Find<QPlainTextEdit>(planner.view, "Projects")->setPlainText(QStringLiteral("general"));
        // The text was set without giving the editor the focus, so the save is the work of closing
        // and not of leaving the list.
        planner.window->close();
        QCOMPARE(ReadFile(planner.Projects("Projects.txt")), std::string("general\r\n"));
    }
};

// Supplies main with an application object and runs the slots. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(PelloryProjectsTest)
#include "pellory_projects_test.moc"
