#include "gui/shared/icons.h"
#include "gui/shared/message_box.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/todo/todo_editor.h"
#include "gui/vemora/trackers/todo/todo_form.h"
#include "support/pdf_files.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

namespace {

// Taken from the view's own table row, so the click that returns to the to-do view follows the
// icon if its place changes.
int ToDoIcon() {
    return Row(TView::ToDo).Icon.Slot;
}

} // namespace

class ToDoTest : public QObject {
    Q_OBJECT
private slots:
    // Fixes the time at Wednesday 5 March 2008, 15:05, from which come the file name
    // TodayY2008M3D5.txt, the stamp "03:05 PM" and the dates in the reports. The window is left to
    // Start, because each test must first lay out the files it should read.
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) +
                                                              core::EncodeTime(15, 5, 0));
        // The check icons and report pictures come from the staged program folder.
        test->env.InstallFolder =
            QFileInfo(testsupport::VemoraExe()).absolutePath().toStdString() + "/";
        catcher = std::make_unique<testsupport::MessageCatcher>();
        // Made here so that tests can write lists before the program has run in this environment.
        std::filesystem::create_directories(test->Path("Data/ToDo"));
    }

    void cleanup() {
        // Removed before anything else: a hook may refer to local variables of the test that set
        // it, and these are gone by now.
        gui::SetInputHook(nullptr);
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Lists written by hand show as the user wrote them: checks as icons, checked text struck.
    void handWrittenListShowsWithItsChecks() {
        // The third line holds a second "=F=" to show that a line is split at its first equals
        // sign. Its flag is F and its text is "x=F=y".
        WriteToDo("TodayY2008M3D5.txt", "F=buy bread\r\nT=call Anna\r\nF=x=F=y\r\n");
        Start();
        QCOMPARE(Texts(), QStringList({"buy bread", "call Anna", "x=F=y"}));
        QCOMPARE(Flags(), QStringList({"F", "T", "F"}));
        QVERIFY(!todo->item(0, 1)->font().strikeOut());
        QVERIFY(todo->item(1, 1)->font().strikeOut());
        QCOMPARE(Find<QLabel>(form, "Category_Label")->text(), QStringLiteral("To Do"));
        // Ten entries when no settings file exists. The fourth has no text, and later tests rely
        // on the count when they skip the first ten.
        QCOMPARE(Categories(), QStringList({"Today", "Tomorrow", "Yesterday", "", "@Home", "@Work",
                                            "@Play", "@Family", "@School", "@Other"}));
        QCOMPARE(categories->currentRow(), 0);
        // The check column shows the shipped icons, drawn on the row's white.
        const QImage shown = todo->viewport()->grab().toImage();
        // Row 0 is unchecked and row 1 checked, so both icons are compared. The icon starts one
        // pixel inside the cell, and both pictures are brought to the same format because images
        // of different formats do not compare as equal.
        for (int row : {0, 1}) {
            const QRect cell = todo->visualRect(todo->model()->index(row, 0));
            const QImage expected =
                gui::IconOnColour(16, form->findChild<TToDoEditor*>()->CheckIcon(row == 1),
                                  Qt::white)
                    .toImage();
            QCOMPARE(shown.copy(cell.x() + 1, cell.y() + 1, 16, 16)
                         .convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
        }
        // Guards the comparison above: if the icons had failed to load, two blank white squares
        // would have matched.
        QVERIFY(!form->findChild<TToDoEditor*>()->CheckIcon(true).isNull());
        // The hint speaks of the check column and shows only near it.
        const auto hover = [this](int x) {
            // Sends the tooltip event straight to the viewport at the height of the first row, so
            // no waiting with a resting mouse is needed. Only x varies: 10 falls in the check
            // column, 100 in the text.
            const QPoint at(x, Cell(0, 0).y());
            QHelpEvent help(QEvent::ToolTip, at, todo->viewport()->mapToGlobal(at));
            QApplication::sendEvent(todo->viewport(), &help);
        };
        hover(10);
        // Polls instead of checking once, as a tooltip may appear or vanish a little later than
        // the event that caused it.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Click to check , Click and drag  to another category"));
        hover(100);
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(catcher->messages.empty());
    }

    // A click in the check column toggles; the file changes when the user leaves the list.
    void checkingAndTypingAreSavedOnLeavingTheEditor() {
        WriteToDo("TodayY2008M3D5.txt", "F=buy bread\r\n");
        Start();
        ClickCell(0, 0);
        QCOMPARE(Flags(), QStringList({"T"}));
        QVERIFY(todo->item(0, 1)->font().strikeOut());
        // The tick is on screen but the file still has the old flag. It is written when another
        // category is clicked below.
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=buy bread\r\n"));
        // Awkward text is kept exactly.
        const QString typed = QStringLiteral("a=b, \"c\" <b>d</b> &amp; 'e'");
        // Contains the separator of the file format, quotes, a tag and an entity, so splitting,
        // quoting or markup handling anywhere on the way would change it.
        TypeInto(0, typed);
        ClickCategory("@Home");
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), "T=" + typed.toStdString() + "\r\n");
        QCOMPARE(Find<QLabel>(form, "Category_Label")->text(), QStringLiteral("@Home"));
        // A category without a file shows a single empty row, ready for typing.
        QCOMPARE(Texts(), QStringList({""}));
        // After a restart the list reads back as typed.
        Restart();
        QCOMPARE(Texts(), QStringList({typed}));
        QCOMPARE(Flags(), QStringList({"T"}));
    }

    // Checks not yet saved are kept when another view is shown or the program is closed.
    void leavingTheViewOrClosingKeepsChecks() {
        WriteToDo("TodayY2008M3D5.txt", "F=one\r\nF=two\r\n");
        Start();
        // Toggles the current row, which is the first one after the start. Showing another view
        // must then write the tick.
        QTest::mouseClick(Find<QToolButton>(form, "bntCheck"), Qt::LeftButton);
        QTest::mouseClick(testsupport::Icon(window.get(), 0), Qt::LeftButton);
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("T=one\r\nF=two\r\n"));
        QTest::mouseClick(testsupport::Icon(window.get(), ToDoIcon()), Qt::LeftButton);
        // The second tick is left unsaved, so the closing inside Restart has to store it.
        ClickCell(1, 0);
        Restart();
        QCOMPARE(Flags(), QStringList({"T", "T"}));
    }

    // The window destroyed while the view is shown (as at the end of a screenshot run).
    void destroyingTheShownWindowKeepsChecks() {
        WriteToDo("TodayY2008M3D5.txt", "F=one\r\n");
        Start();
        ClickCell(0, 0);
        // Destroys the window without calling close(), so the saving cannot depend on the close
        // event.
        window.reset();
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("T=one\r\n"));
    }

    // A list file has one line per item, so a line break inside a text would turn it into two. The
    // text is set on the item directly because a single-line editor would not deliver the break,
    // and the row must fall back to what it held before.
    void lineBreaksAreRefusedWithAMessage() {
        WriteToDo("TodayY2008M3D5.txt", "F=one line\r\n");
        Start();
        todo->item(0, 1)->setText(QStringLiteral("two\nlines"));
        QCOMPARE(Texts(), QStringList({"one line"}));
        QCOMPARE(catcher->messages.size(), size_t(1));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("line break")));
    }

    // Dragging an item by its check onto "Tomorrow" postpones it by a day, as it was.
    void droppingOnTomorrowMovesTheItemToTheNextDay() {
        WriteToDo("TodayY2008M3D5.txt", "F=stay\r\nF=postpone me\r\n");
        WriteToDo("TodayY2008M3D6.txt", "T=already there\r\n");
        Start();
        // The item goes behind those already in the next day's file and keeps its flag. Both files
        // are correct right after the drop, with no need to leave the list.
        Drag(1, QStringLiteral("Tomorrow"));
        QCOMPARE(Texts(), QStringList({"stay"}));
        QCOMPARE(ReadToDo("TodayY2008M3D6.txt"),
                 std::string("T=already there\r\nF=postpone me\r\n"));
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=stay\r\n"));
        // Stepping the date on by one day shows the same list under "Today", since that entry
        // stands for the date picked and not for the clock's day.
        QTest::mouseClick(Find<QToolButton>(window.get(), "ArrowRight"), Qt::LeftButton);
        QCOMPARE(Find<QDateEdit>(window.get(), "Date_Picker")->date(), QDate(2008, 3, 6));
        QCOMPARE(categories->currentItem()->text(), QStringLiteral("Today"));
        QCOMPARE(Texts(), QStringList({"already there", "postpone me"}));
        QCOMPARE(Flags(), QStringList({"T", "F"}));
    }

    // Dropping an item on its own category is accepted but must neither double nor lose it.
    void dropOnTheListShownKeepsTheItem() {
        WriteToDo("TodayY2008M3D5.txt", "F=keep me\r\n");
        Start();
        Drag(0, QStringLiteral("Today"));
        QCOMPARE(Texts(), QStringList({"keep me"}));
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=keep me\r\n"));
        // The list takes drags of items only, and a drop beside the entries moves nothing.
        QMimeData text;
        // Looks exactly like a line of a list file, yet it is refused because it does not come
        // from the list as an item.
        text.setText(QStringLiteral("F=dropped text"));
        QVERIFY(!Drop(&text, CategoryPoint(QStringLiteral("@Home"))));
        QVERIFY(!std::filesystem::exists(test->Path("Data/ToDo/@Home.txt")));
        ClickCell(0, 1);
        // The caller owns the data that DragData returns, hence the unique_ptr. The click before
        // it, in the text column, makes the row current without toggling its check.
        const std::unique_ptr<QMimeData> item(qobject_cast<TToDoEditor*>(todo)->DragData());
        // Just above the lower edge of the list, below its last entry. The drop is taken, but with
        // no category under it the item stays where it was.
        QVERIFY(Drop(item.get(), QPoint(5, categories->viewport()->height() - 2)));
        QCOMPARE(Texts(), QStringList({"keep me"}));
    }

    // Deleting the last item leaves an empty unchecked one in its place, and the file is written
    // at once as "F=" with nothing behind it.
    void deletingTheOnlyItemLeavesOneEmptyItem() {
        WriteToDo("TodayY2008M3D5.txt", "F=buy milk\r\n");
        Start();
        ClickCell(0, 1);
        QTest::mouseClick(Find<QToolButton>(form, "btnDelete"), Qt::LeftButton);
        QCOMPARE(Texts(), QStringList({""}));
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=\r\n"));
    }

    // Follows one item, "two", through the buttons. SpeedButton1 inserts an empty row above it,
    // SpeedButton6 puts the time 15:05 before its text, SpeedButton3 moves it up and SpeedButton4
    // down. The current row goes along with the move, so the check button in between hits the same
    // item, and its flag travels with it.
    void addMoveAndTimeEditTheCurrentRow() {
        WriteToDo("TodayY2008M3D5.txt", "F=one\r\nF=two\r\n");
        Start();
        ClickCell(1, 1);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(Texts(), QStringList({"one", "", "two"}));
        QCOMPARE(todo->currentRow(), 1);
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=one\r\nF=\r\nF=two\r\n"));
        ClickCell(2, 1);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton6"), Qt::LeftButton);
        QCOMPARE(Texts(), QStringList({"one", "", "03:05 PM two"}));
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(todo->currentRow(), 1);
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=one\r\nF=03:05 PM two\r\nF=\r\n"));
        QTest::mouseClick(Find<QToolButton>(form, "bntCheck"), Qt::LeftButton);
        QCOMPARE(Flags(), QStringList({"F", "T", "F"}));
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton4"), Qt::LeftButton);
        QCOMPARE(todo->currentRow(), 2);
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=one\r\nF=\r\nT=03:05 PM two\r\n"));
        // The down arrow on the last row opens a new empty item, saved with the next save.
        QTest::keyClick(todo, Qt::Key_Down);
        QCOMPARE(Texts(), QStringList({"one", "", "03:05 PM two", ""}));
        QCOMPARE(todo->currentRow(), 3);
    }

    void movesThatCannotMoveSaveNothing() {
        WriteToDo("TodayY2008M3D5.txt", "F=one\r\nF=two\r\n");
        Start();
        // Removed after the start, so that finding it again at the end would mean one of the
        // clicks had written it.
        std::filesystem::remove(test->Path("Build/todo.html"));
        ClickCell(0, 0); // checks "one", unsaved
        // The first row cannot go up, nor the last one down. The tick on "one" serves as a probe:
        // had either button saved, the file would now say "T=one".
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton3"), Qt::LeftButton);
        ClickCell(1, 1);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton4"), Qt::LeftButton);
        QCOMPARE(Texts(), QStringList({"one", "two"}));
        QCOMPARE(ReadToDo("TodayY2008M3D5.txt"), std::string("F=one\r\nF=two\r\n"));
        QVERIFY(!std::filesystem::exists(test->Path("Build/todo.html")));
    }

    // The question comes first even for the reserved entry, so two messages are expected in this
    // order and all ten entries remain.
    void deletingTodayAfterYesShowsTheReservedMessage() {
        catcher->answer = QMessageBox::Yes;
        Start();
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        QCOMPARE(catcher->messages.size(), size_t(2));
        QCOMPARE(catcher->messages[0].text,
                 QStringLiteral("Are you sure you want to delete category 'Today'"));
        QCOMPARE(
            catcher->messages[1].text,
            QStringLiteral("Today is reserved. Today is for the selected date. Can no delete "));
        QCOMPARE(Categories().first(), QStringLiteral("Today"));
        QCOMPARE(Categories().size(), 10);
    }

    void deletingACategoryAsksAndKeepsItsFile() {
        // The name with an apostrophe is written in quotes in the settings. In the question it
        // appears with the apostrophe doubled, as the next check on the message shows.
        WriteSettings("Today,\"Mom's\",@Work");
        WriteToDo("Mom's.txt", "F=flowers\r\n");
        Start();
        ClickCategory("Mom's");
        catcher->answer = QMessageBox::No;
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        QCOMPARE(catcher->messages.back().text,
                 QStringLiteral("Are you sure you want to delete category 'Mom''s'"));
        QCOMPARE(Categories(), QStringList({"Today", "Mom's", "@Work"}));
        // The same click as before with the other answer. The entry leaves the list and the
        // settings, while the file with its items stays on disk.
        catcher->answer = QMessageBox::Yes;
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        QCOMPARE(Categories(), QStringList({"Today", "@Work"}));
        QCOMPARE(categories->currentRow(), 0);
        QCOMPARE(Find<QLabel>(form, "Category_Label")->text(), QStringLiteral("Mom's"));
        QCOMPARE(ReadToDo("Mom's.txt"), std::string("F=flowers\r\n"));
        QVERIFY(testsupport::ReadFile(test->Path("Config/application.ini"))
                    .find("Categories=Today,@Work\r\n") != std::string::npos);
        // With one entry left, nothing is asked and nothing removed.
        ClickCategory("@Work");
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        // Counted after "@Work" has been deleted, so that the next click, on the one entry left,
        // can be seen to add no further question.
        const size_t asked = catcher->messages.size();
        QCOMPARE(Categories(), QStringList({"Today"}));
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        QCOMPARE(catcher->messages.size(), asked);
        QCOMPARE(Categories(), QStringList({"Today"}));
    }

    // The first answer is trimmed and its slash and colon become spaces, giving "a b c". The
    // second differs from "@Home" in case alone and is refused as a duplicate. The third prompt
    // finds no answer left and is cancelled, which yields "Category". Three prompts thus add two
    // entries to the ten.
    void newCategoriesAreCleanedAndNeverTwice() {
        Start();
        QStringList answers = {QStringLiteral("  a/b:c  "), QStringLiteral("@home")};
        gui::SetInputHook([&](const QString& title, const QString& label,
                              const QString& text) -> std::optional<QString> {
            // A prompt with other wording would create a category named "wrong prompt", and the
            // comparison of the names would then fail.
            if (title != QStringLiteral("New To-Do Category") ||
                label != QStringLiteral("Enter Category Name") ||
                text != QStringLiteral("Category"))
                return QStringLiteral("wrong prompt");
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        });
        for (int k = 0; k < 3; ++k)
            QTest::mouseClick(Find<QLabel>(form, "Label5"), Qt::LeftButton);
        // A cancelled prompt counts as its prefilled text.
        QCOMPARE(Categories().mid(10), QStringList({"a b c", "Category"}));
        // The name with spaces is stored in quotes, the plain one without, and the restart reads
        // both back unchanged.
        QVERIFY(testsupport::ReadFile(test->Path("Config/application.ini"))
                    .find(",@Other,\"a b c\",Category\r\n") != std::string::npos);
        Restart();
        QCOMPARE(Categories().mid(10), QStringList({"a b c", "Category"}));
        QVERIFY(catcher->messages.empty());
    }

    // A toggled check and text still being typed are saved before a category add or delete
    // shows the first list again.
    void unsavedEditsSurviveACategoryAddOrDelete() {
        WriteToDo("@Work.txt", "F=report\r\nF=meeting\r\n");
        Start();
        gui::SetInputHook([](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("Garden"));
        });
        ClickCategory("@Work");
        ClickCell(0, 0);
        // The editor is left open, so the click on the label has to take over the half-finished
        // text as well as the tick before the list changes.
        TypeInto(1, QStringLiteral("meeting at 10"), false);
        QTest::mouseClick(Find<QLabel>(form, "Label5"), Qt::LeftButton);
        QCOMPARE(ReadToDo("@Work.txt"), std::string("T=report\r\nF=meeting at 10\r\n"));
        QCOMPARE(Categories().last(), QStringLiteral("Garden"));

        // Adding a category has moved the view away from "@Work", so it is chosen again for the
        // second half. The deletion must save in the same way, because the file outlives its entry
        // in the list.
        ClickCategory("@Work");
        ClickCell(1, 0);
        TypeInto(0, QStringLiteral("report by noon"), false);
        catcher->answer = QMessageBox::Yes;
        QTest::mouseClick(Find<QLabel>(form, "Label6"), Qt::LeftButton);
        QCOMPARE(ReadToDo("@Work.txt"), std::string("T=report by noon\r\nT=meeting at 10\r\n"));
        QVERIFY(!Categories().contains(QStringLiteral("@Work")));
    }

    // Covers the report as a page and on paper. The page takes its items from the screen, escapes
    // their text, so "<milk>" arrives as "&lt;milk&gt;", and includes the following day's list.
    void htmlWritesTheReportAndPrintPrintsIt() {
        WriteToDo("TodayY2008M3D5.txt", "T=x=F=y\r\nF=<milk>\r\n");
        WriteToDo("TodayY2008M3D6.txt", "F=tomorrow's\r\n");
        Start();
        ClickCell(1, 0); // checked on screen, not yet in the file
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton7"), Qt::LeftButton);
        const std::string html = testsupport::ReadFile(test->Path("Build/todo.html"));
        QVERIFY(html.find("Wednesday, March 5, 2008 To-Do Items</h2>") != std::string::npos);
        QVERIFY(html.find("<img src=checkon.jpg />&nbsp;&nbsp;x=F=y") != std::string::npos);
        QVERIFY(html.find("<img src=checkon.jpg />&nbsp;&nbsp;&lt;milk&gt;") != std::string::npos);
        QVERIFY(html.find(">TOMORROW</th>") != std::string::npos);
        QVERIFY(html.find("created: 3/5/2008") != std::string::npos);
        // The last request to the recorded shell must be to open the page just written.
        QCOMPARE(test->shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(test->shell.calls.back().target, test->Path("Build/todo.html"));
        // QImage is null when a file is missing or cannot be decoded, so this checks that the
        // pictures were copied whole beside the page.
        for (const char* picture : {"Build/checkon.jpg", "Build/checkoff.jpg"})
            QVERIFY(!QImage(QString::fromStdString(test->Path(picture))).isNull());

        QTemporaryDir printed;
        // Prints into a PDF in a temporary folder, so the test needs no real printer and the size
        // of the file shows that something was printed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = printed.filePath(QStringLiteral("todo.pdf"));
        printer.setOutputFileName(pdf);
        form->SetReportPrinter(&printer);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton5"), Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(catcher->messages.empty());
    }

    // The PDF holds what the screen shows, the item being typed and its umlaut included.
    void saveAsPdfHoldsTheItemsAsText() {
        // Skipped and not failed where the tools are absent, since reading the text back out of
        // the PDF depends on them.
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        WriteToDo("@Work.txt", "T=report by noon\r\n");
        Start();
        // Keys beyond ASCII come as text typed with an input method.
        TypeInto(0, QStringLiteral("Call "), false);
        // TypeInto has left the editor open with the cursor behind "Call ", so the inserted words
        // are added to it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        editor->insert(QStringLiteral("Müller about the Bäckerei"));
        // Ends the editing but does not leave the list. The report must therefore take this item
        // from the view and not wait for the file.
        QTest::keyClick(editor, Qt::Key_Return);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("todo.pdf"));
        // Set up before the click so that it can answer the file dialog with this path. It also
        // records the name the program suggested.
        testsupport::PdfChooser chooser(pdf);
        QTest::mouseClick(Find<QToolButton>(form, "SavePdf1"), Qt::LeftButton);
        QVERIFY(catcher->messages.empty());
        // value(0) gives an empty text if nothing was suggested, so the comparison fails cleanly
        // where an index would run past the end.
        QCOMPARE(QFileInfo(chooser.suggested.value(0)).fileName(),
                 QStringLiteral("To-do report 2008-03-05.pdf"));
        QVERIFY(testsupport::IsPdf(pdf));
        const QString text = testsupport::PdfText(pdf);
        // The headings are the category names in capitals, so "@Work" is looked for as "@WORK". A
        // failure prints the whole text that was extracted.
        for (const char* words : {"Wednesday, March 5, 2008 To-Do Items", "TODAY",
                                  "Call Müller about the Bäckerei", "@WORK", "report by noon"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(words + (" in: " + text)));
    }

    void unreadableListIsShownEmptyWithAMessageAndKept() {
        // A directory under the list's name makes reading it fail while the path does exist, which
        // is a different case from a category without a file.
        std::filesystem::create_directory(test->Path("Data/ToDo/@Play.txt"));
        Start();
        ClickCategory("@Play");
        QCOMPARE(catcher->messages.size(), size_t(1));
        QCOMPARE(todo->rowCount(), 0);
        // Neither a click nor the add button may create a row here. With no rows at all, in
        // contrast to the one empty row of a new category, there is nothing to save over the
        // unreadable entry on leaving.
        QTest::mouseClick(todo->viewport(), Qt::LeftButton, {}, QPoint(50, 10));
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(todo->rowCount(), 0);
        ClickCategory("@Home");
        QVERIFY(std::filesystem::is_directory(test->Path("Data/ToDo/@Play.txt")));
    }

private:
    void WriteToDo(const std::string& name, const std::string& content) {
        testsupport::WriteFile(test->Path("Data/ToDo/" + name), content);
    }
    std::string ReadToDo(const std::string& name) const {
        return testsupport::ReadFile(test->Path("Data/ToDo/" + name));
    }
    // Call before Start, so that the window finds these categories in place of the built-in ones.
    // The text goes into the file as given, so names that need quotes must bring them.
    void WriteSettings(const std::string& categories) {
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[ToDo]\r\nCategories=" + categories + "\r\n");
    }

    // Opens the window on the to-do view and fetches the pointers the helpers use. They belong to
    // the window and are stale once it is reset, until the next call. A failed check here ends
    // this helper and not the test that called it.
    void Start() {
        window = testsupport::StartVemora(*test, TView::ToDo);
        QCOMPARE(window->ActiveView(), QStringLiteral("todo"));
        form = window->findChild<TfrmToDo*>();
        QVERIFY(form != nullptr);
        todo = Find<QTableWidget>(form, "todo");
        categories = Find<QListWidget>(form, "cboCategory");
        QVERIFY(todo->isVisible());
    }

    // Closes before destroying, as a user would, and the old window is gone before the new one
    // reads the files.
    void Restart() {
        window->close();
        window.reset();
        Start();
    }

    // Reads the texts of one column from top to bottom. Column 0 carries the flag as the letter F
    // or T although the screen shows an icon, which is why Flags can compare letters.
    QStringList Column(int column) const {
        QStringList cells;
        for (int row = 0; row < todo->rowCount(); ++row)
            cells << todo->item(row, column)->text();
        return cells;
    }
    QStringList Texts() const { return Column(1); }
    QStringList Flags() const { return Column(0); }
    QStringList Categories() const {
        QStringList names;
        for (int row = 0; row < categories->count(); ++row)
            names << categories->item(row)->text();
        return names;
    }

    // The centre of the cell in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the table itself.
    QPoint Cell(int row, int column) const {
        return todo->visualRect(todo->model()->index(row, column)).center();
    }
    void ClickCell(int row, int column) {
        QTest::mouseClick(todo->viewport(), Qt::LeftButton, {}, Cell(row, column));
    }
    // A name that is not in the list gives the default point (0, 0), so callers must pass one that
    // is there.
    QPoint CategoryPoint(const QString& name) const {
        const QList<QListWidgetItem*> found = categories->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            return {};
        return categories->visualItemRect(found.first()).center();
    }
    void ClickCategory(const QString& name) {
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, CategoryPoint(name));
    }
    // Types into the text cell of `row`; `finish` ends the editing with Enter.
    void TypeInto(int row, const QString& text, bool finish = true) {
        // The first click makes the row current and the double click opens its editor, which then
        // has the keyboard focus. Selecting everything lets the typed text replace the old one.
        QTest::mouseClick(todo->viewport(), Qt::LeftButton, {}, Cell(row, 1));
        QTest::mouseDClick(todo->viewport(), Qt::LeftButton, {}, Cell(row, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        if (finish)
            QTest::keyClick(editor, Qt::Key_Return);
    }

    // Presses in the check column of `row`, moves and lets go over the category `name`. The
    // offscreen platform ends every drag at once, so the drop reaches the list as the window
    // system would hand it over.
    void Drag(int row, const QString& name) {
        // The press lands on the check, and the move of 30 pixels exceeds Qt's usual drag distance
        // of 10, so it counts as a drag and not as a click that would toggle. The spy confirms
        // that exactly one drag began. The data is then fetched from the editor and delivered by
        // Drop.
        auto* editor = qobject_cast<TToDoEditor*>(todo);
        QSignalSpy started(editor, &TToDoEditor::DragStarting);
        const QPoint from = Cell(row, 0);
        QTest::mousePress(todo->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(todo->viewport(), from + QPoint(30, 0));
        QTest::mouseRelease(todo->viewport(), Qt::LeftButton, {}, from + QPoint(30, 0));
        QCOMPARE(started.count(), 1);
        const std::unique_ptr<QMimeData> data(editor->DragData());
        QVERIFY(Drop(data.get(), CategoryPoint(name)));
    }
    // True when the list took the drop.
    bool Drop(const QMimeData* data, const QPoint& at) {
        // Sends the events in the order Qt does for a real drag. The drop itself follows only if
        // entering and moving were both accepted, just as a window system offers no drop where the
        // target has declined.
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(categories->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(categories->viewport(), &move);
        if (!enter.isAccepted() || !move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(categories->viewport(), &drop);
        return drop.isAccepted();
    }

    // Declared first, so it is set up before the other members and lasts until they are gone,
    // across all tests of the class.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
    // Set by Start and owned by the window, so nothing here deletes them.
    TfrmToDo* form = nullptr;
    QTableWidget* todo = nullptr;
    QListWidget* categories = nullptr;
};

// Provides main with a QApplication. The moc include has to follow the class, because Q_OBJECT is
// used in a source file.
QTEST_MAIN(ToDoTest)
#include "vemora_todo_test.moc"
