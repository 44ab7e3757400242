#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/project_categories.h"
#include "gui/pellory/projects_view.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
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

using testsupport::MessageCatcher;
using testsupport::OnNextDialog;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

// A started planner on the projects page, with a documents folder of its own.
struct Planner {
    explicit Planner(const std::string& departments = std::string())
        : test(core::EncodeDate(2024, 3, 5) + 0.5) {
        test.shell.documents = documents.path().toStdString();
        if (!departments.empty()) {
            QDir().mkpath(QString::fromStdString(test.Path("Config")));
            WriteFile(test.Path("Config/departments.txt"), departments);
        }
        window = std::make_unique<pellory::TForm1>(test.env, std::nullopt);
        window->Timer1->setInterval(0);
        window->Timer1->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->Started(), 5000);
        window->showNormal();
        window->resize(1100, 750);
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(window->Image2, Qt::LeftButton);
        view = window->ProjectsView;
    }

    void Choose(const QString& entry) {
        const auto items = view->Department->findItems(entry, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        QListWidget* list = view->Department;
        const QRect rect = list->visualItemRect(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void ChooseRow(int row) {
        QListWidget* list = view->Department;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void Type(QPlainTextEdit* edit, const QString& text) {
        edit->setFocus();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
    }
    void SetCell(int row, int col, const QString& text) {
        QTableWidgetItem* item = view->money->item(row, col);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            view->money->setItem(row, col, item);
        }
        item->setText(text);
    }
    std::string Projects(const std::string& relative) const {
        return test.Path("Projects/" + relative);
    }

    TestEnvironment test;
    QTemporaryDir documents;
    std::unique_ptr<pellory::TForm1> window;
    pellory::TProjectsView* view = nullptr;
};

} // namespace

class PelloryProjectsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void choosingAProjectSwitchesListsHeadingsAndLedger() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        QCOMPARE(view->Department->count(), 25);
        planner.Choose(QStringLiteral("Car"));
        QCOMPARE(view->Projects_Label->text(), QStringLiteral("Car"));
        QCOMPARE(view->Todo_Label->text(), QStringLiteral("\"Car\"  To Do"));
        QCOMPARE(view->Links_Label->text(), QStringLiteral("\"Car\"  Web Links"));
        QCOMPARE(view->Folder_Label->text(), QStringLiteral("Documents/Car/"));
        QVERIFY(core::DirectoryExists(planner.Projects("Car")));
        QVERIFY(QDir(planner.documents.filePath(QStringLiteral("Car"))).exists());
        QCOMPARE(view->money->rowCount(), 100);
        QCOMPARE(view->money->item(0, 0)->text(), QStringLiteral("Item name"));
        QCOMPARE(view->money->columnWidth(0), 175);
        QCOMPARE(view->money->columnWidth(1), 103);

        planner.Type(view->Projects, QStringLiteral("new tyres"));
        planner.SetCell(1, 0, QStringLiteral("Tyres"));
        planner.Choose(QStringLiteral("Garden"));
        QCOMPARE(ReadFile(planner.Projects("Car/Projects.txt")), std::string("new tyres\r\n"));
        QVERIFY(ReadFile(planner.Projects("Car/money.txt")).find("Tyres") != std::string::npos);
        QCOMPARE(view->Projects->toPlainText(), QString());
        QCOMPARE(view->Todo_Label->text(), QStringLiteral("\"Garden\"  To Do"));

        // A separator changes nothing: the lists keep the previous project.
        planner.Type(view->Projects, QStringLiteral("roses"));
        planner.ChooseRow(5);
        QCOMPARE(view->Projects_Label->text(), QStringLiteral("Garden"));
        QCOMPARE(view->Projects->toPlainText(), QStringLiteral("roses"));
        QCOMPARE(view->Model().ListProject[pellory::plToDo], std::string("Garden"));

        planner.Choose(QStringLiteral("Car"));
        QCOMPARE(view->Projects->toPlainText(), QStringLiteral("new tyres"));
        QCOMPARE(view->money->item(1, 0)->text(), QStringLiteral("Tyres"));
        QCOMPARE(ReadFile(planner.Projects("Garden/Projects.txt")), std::string("roses\r\n"));
    }

    void leavingAListTrimsAndSavesIt() {
        Planner planner;
        planner.Choose(QStringLiteral("Car"));
        planner.view->ProjectTabs->setCurrentIndex(2);
        planner.Type(planner.view->OnHold, QStringLiteral("  parts  "));
        QTest::keyClick(planner.view->OnHold, Qt::Key_Return);
        planner.view->Department->setFocus();
        QTRY_COMPARE(planner.view->OnHold->toPlainText(), QStringLiteral("parts"));
        QCOMPARE(ReadFile(planner.Projects("Car/OnHold.txt")), std::string("parts\r\n"));
    }

    void summaryGathersTheDoneLists() {
        Planner planner("Summary\r\n@Home\r\nCar\r\n\r\nGarden\r\n");
        pellory::TProjectsView* view = planner.view;
        QCOMPARE(view->Department->count(), 5);
        planner.Choose(QStringLiteral("Car"));
        view->ProjectTabs->setCurrentIndex(1);
        planner.Type(view->Done, QStringLiteral("washed\nwaxed"));
        planner.Choose(QStringLiteral("Garden"));
        planner.Type(view->Done, QStringLiteral("mowed"));
        planner.Choose(QStringLiteral("Summary"));
        QCOMPARE(view->Done->toPlainText(),
                 QStringLiteral("[Car]\n   washed\n   waxed\n\n[Garden]\n   mowed"));
        QCOMPARE(ReadFile(planner.test.Path("Projects/Summary/Done.txt")),
                 std::string("[Car]\r\n   washed\r\n   waxed\r\n\r\n[Garden]\r\n   mowed\r\n"));
    }

    void ledgerAddDeleteAndBalance() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Repairs"));
        view->ProjectTabs->setCurrentIndex(3);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(view->btnAdd, Qt::LeftButton);
        QCOMPARE(view->money->rowCount(), 103);
        QCOMPARE(view->money->item(1, 0)->text(), QStringLiteral("New Item Name"));
        QCOMPARE(view->money->item(1, 1)->text(), QStringLiteral("Mar 5, 2024"));
        QCOMPARE(view->money->item(1, 2)->text(), QStringLiteral("0.0"));
        planner.SetCell(1, 2, QStringLiteral("10.50"));
        planner.SetCell(2, 2, QStringLiteral("0.75"));
        planner.SetCell(3, 2, QString());
        planner.SetCell(3, 3, QStringLiteral("20.99"));
        planner.SetCell(4, 2, QStringLiteral("-5"));
        QTest::mouseClick(view->btnBalance, Qt::LeftButton);
        QCOMPARE(view->Balance_Label->text(), QStringLiteral("Balance: $ 9.00"));

        view->money->setCurrentCell(2, 0);
        QTest::mouseClick(view->btnDel, Qt::LeftButton);
        QCOMPARE(view->money->rowCount(), 102);
        QCOMPARE(view->money->item(2, 3)->text(), QStringLiteral("20.99"));
        QTest::mouseClick(view->btnBalance, Qt::LeftButton);
        QCOMPARE(view->Balance_Label->text(), QStringLiteral("Balance: $ 10.00"));

        QTest::mouseClick(view->Balance_Label, Qt::LeftButton);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenFolder"));
        QCOMPARE(planner.test.shell.calls.back().target, planner.Projects("Repairs/"));
    }

    void deletingAProjectAsksAndRemovesOnlyItsFolder() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Garden"));
        planner.Type(view->Projects, QStringLiteral("plant"));
        planner.Choose(QStringLiteral("Car"));
        planner.Type(view->Projects, QStringLiteral("sell"));
        planner.Choose(QStringLiteral("Garden"));
        {
            MessageCatcher cancel(QMessageBox::Cancel);
            QTest::mouseClick(view->SpeedButton5, Qt::LeftButton);
            QCOMPARE(cancel.messages.size(), std::size_t(1));
            QCOMPARE(
                cancel.messages[0].text,
                QStringLiteral("Are you sure you want to delete this project? All project data "
                               "will be deleted. "));
        }
        QVERIFY(core::DirectoryExists(planner.Projects("Garden")));
        QCOMPARE(view->Department->count(), 25);
        view->ProjectTabs->setCurrentIndex(5);
        {
            MessageCatcher ok(QMessageBox::Ok);
            QTest::mouseClick(view->SpeedButton5, Qt::LeftButton);
        }
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Garden"))));
        QVERIFY(core::FileExists(planner.Projects("Car/Projects.txt")));
        QCOMPARE(view->Department->count(), 24);
        QVERIFY(view->Department->findItems(QStringLiteral("Garden"), Qt::MatchExactly).isEmpty());
        QCOMPARE(view->ProjectTabs->currentIndex(), 0);
        // The documents folder stays; the lists' next save makes no folder again.
        QVERIFY(QDir(planner.documents.filePath(QStringLiteral("Garden"))).exists());
        planner.Choose(QStringLiteral("Car"));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(planner.Projects("Garden"))));
        QCOMPARE(view->Projects->toPlainText(), QStringLiteral("sell"));
    }

    void namesThatLeaveTheProjectsFolderAreRefused() {
        Planner planner("Car\r\n../Config\r\n/tmp/x\r\n..\r\n");
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Car"));
        planner.Type(view->Projects, QStringLiteral("keep"));
        for (const QString& bad :
             {QStringLiteral("../Config"), QStringLiteral("/tmp/x"), QStringLiteral("..")}) {
            MessageCatcher catcher(QMessageBox::Ok);
            planner.Choose(bad);
            QCOMPARE(catcher.messages.size(), std::size_t(1));
            QCOMPARE(catcher.messages[0].icon, QMessageBox::Critical);
            QVERIFY(catcher.messages[0].text.contains(
                QStringLiteral("cannot be used as a folder name")));
            QCOMPARE(view->Projects_Label->text(), QStringLiteral("Car"));
            QCOMPARE(view->Projects->toPlainText(), QStringLiteral("keep"));
            // Deleting it is refused too; nothing outside the projects folder is touched.
            QTest::mouseClick(view->SpeedButton5, Qt::LeftButton);
            QCOMPARE(catcher.messages.back().icon, QMessageBox::Critical);
        }
        QVERIFY(core::FileExists(planner.test.Path("Config/departments.txt")));
        QCOMPARE(view->Department->count(), 4);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x")));
    }

    void editCategoriesWritesTheListAndReloadsIt() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        // Without a list file yet the dialog shows the list in use.
        OnNextDialog([](QWidget* dialog) {
            auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QVERIFY(memo != nullptr);
            QVERIFY(memo->toPlainText().startsWith(QStringLiteral("@Home\nRepairs\n")));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Categories"));
            memo->setPlainText(QStringLiteral("@Hobby\nGuitar\n\nBoat"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(view->btnEdit, Qt::LeftButton);
        QCOMPARE(ReadFile(planner.test.Path("Config/departments.txt")),
                 std::string("@Hobby\r\nGuitar\r\n\r\nBoat\r\n"));
        QCOMPARE(view->Department->count(), 4);
        QCOMPARE(view->Department->item(3)->text(), QStringLiteral("Boat"));

        OnNextDialog([](QWidget* dialog) {
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                ->setPlainText(QStringLiteral("x"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn2")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(view->btnEdit, Qt::LeftButton);
        QCOMPARE(view->Department->count(), 4);
        // The list is written at close too.
        planner.window->close();
        QCOMPARE(ReadFile(planner.test.Path("Config/departments.txt")),
                 std::string("@Hobby\r\nGuitar\r\n\r\nBoat\r\n"));
    }

    void linksClearTextAndPrinting() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Read"));
        view->ProjectTabs->setCurrentIndex(6);
        view->Links->setPlainText(
            QStringLiteral("https://example.org/a\n   https://example.org/b  \n"));
        QTextCursor cursor = view->Links->textCursor();
        cursor.movePosition(QTextCursor::Down);
        view->Links->setTextCursor(cursor);
        QTest::mouseClick(view->SpeedButton1, Qt::LeftButton);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(planner.test.shell.calls.back().target, std::string("https://example.org/b"));
        // A double-click on the first line opens that one.
        const QRect first =
            view->Links->cursorRect(QTextCursor(view->Links->document()->firstBlock()));
        QTest::mouseDClick(view->Links->viewport(), Qt::LeftButton, {},
                           first.center() + QPoint(20, 0));
        QTRY_COMPARE(planner.test.shell.calls.back().target, std::string("https://example.org/a"));

        struct TabCase {
            int tab;
            bool tools;
        };
        for (const TabCase& c : {TabCase{0, true}, TabCase{3, true}, TabCase{4, false},
                                 TabCase{6, true}, TabCase{7, false}, TabCase{8, false}}) {
            view->ProjectTabs->setCurrentIndex(c.tab);
            QCOMPARE(view->Clear_Label->isVisible(), c.tools);
            QCOMPARE(view->print_button->isVisible(), c.tools);
        }

        view->ProjectTabs->setCurrentIndex(1);
        view->Done->setPlainText(QStringLiteral("a\nb"));
        {
            MessageCatcher no(QMessageBox::No);
            QTest::mouseClick(view->Clear_Label, Qt::LeftButton);
            QCOMPARE(no.messages[0].text, QStringLiteral("Clear all text?"));
            QCOMPARE(no.messages[0].icon, QMessageBox::Warning);
        }
        QCOMPARE(view->Done->toPlainText(), QStringLiteral("a\nb"));

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("list.pdf"));
        pellory::SetPrintOutputFile(pdf);
        {
            MessageCatcher catcher;
            QTest::mouseClick(view->print_button, Qt::LeftButton);
            QCOMPARE(catcher.messages.size(), std::size_t(1));
            QCOMPARE(catcher.messages[0].text, QStringLiteral("1 pages printed"));
        }
        pellory::SetPrintOutputFile(QString());
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(pellory::PrintTitle, std::string("Read"));

        {
            MessageCatcher yes(QMessageBox::Yes);
            QTest::mouseClick(view->Clear_Label, Qt::LeftButton);
        }
        QCOMPARE(view->Done->toPlainText(), QString());
    }

    void documentsNewTextFilesAndDelete() {
        Planner planner;
        pellory::TProjectsView* view = planner.view;
        planner.Choose(QStringLiteral("Write"));
        view->ProjectTabs->setCurrentIndex(8);
        const QString folder = planner.documents.filePath(QStringLiteral("Write"));
        QTRY_COMPARE(view->FilesModel->filePath(view->files->rootIndex()), folder);
        for (int i = 0; i < 3; ++i)
            view->NewTextFile1->trigger();
        QDir dir(folder);
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("New File1.txt"), QStringLiteral("New File2.txt"),
                              QStringLiteral("New File3.txt")}));
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("New File1.txt")).toStdString()),
                 std::string(" \r\n"));
        QTRY_COMPARE(view->FilesModel->rowCount(view->files->rootIndex()), 3);

        const QModelIndex second =
            view->FilesModel->index(dir.filePath(QStringLiteral("New File2.txt")));
        view->files->setFocus();
        QTRY_VERIFY(view->files->hasFocus());
        view->files->setCurrentIndex(second);
        {
            MessageCatcher yes(QMessageBox::Yes);
            view->Delete1->trigger();
        }
        QCOMPARE(planner.test.shell.calls.back().what, std::string("MoveToTrash"));
        QVERIFY(!dir.exists(QStringLiteral("New File2.txt")));
        view->NewTextFile1->trigger();
        QVERIFY(dir.exists(QStringLiteral("New File2.txt")));

        // A double-click opens a file with the desktop and shows a folder in the view.
        const QModelIndex third =
            view->FilesModel->index(dir.filePath(QStringLiteral("New File3.txt")));
        emit view->files->doubleClicked(third);
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(planner.test.shell.calls.back().target,
                 dir.filePath(QStringLiteral("New File3.txt")).toStdString());
        dir.mkdir(QStringLiteral("drafts"));
        const QModelIndex drafts = view->FilesModel->index(dir.filePath(QStringLiteral("drafts")));
        emit view->files->doubleClicked(drafts);
        QCOMPARE(view->FilesModel->filePath(view->files->rootIndex()),
                 dir.filePath(QStringLiteral("drafts")));
        view->NewTextFile1->trigger();
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("drafts/New File1.txt"))));

        view->OpenThisFolder1->trigger();
        QCOMPARE(planner.test.shell.calls.back().target, folder.toStdString() + "/");
    }

    void startsWithTheListsOfNoProjectAndSavesThemAtClose() {
        Planner planner;
        QDir().mkpath(QString::fromStdString(planner.test.Path("Projects")));
        QCOMPARE(planner.view->Projects->toPlainText(), QString());
        planner.view->Projects->setPlainText(QStringLiteral("general"));
        planner.window->close();
        QCOMPARE(ReadFile(planner.Projects("Projects.txt")), std::string("general\r\n"));
    }
};

QTEST_MAIN(PelloryProjectsTest)
#include "pellory_projects_test.moc"
