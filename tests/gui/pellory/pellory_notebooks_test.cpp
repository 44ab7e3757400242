/*
 * Drives the planner's journal and decision notebooks through the main window, with simulated
 * clicks and typing, and compares what the widgets show with the files left on disk. A test sets
 * up its own TestEnvironment, writes any list or topic files it needs, and only then starts the
 * window. From there, choosing another topic or closing the window makes the notebook write the
 * open topic, and the test reads the files back. Dialog handlers and message catchers have to be
 * in place before the click that brings the dialog or message up. The helpers and the notebook
 * table let the same steps run against both notebooks.
 */
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/add_topic.h"
#include "gui/pellory/line_number_edit.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/topic_notebook.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QFile>
#include <QMessageBox>

#include <functional>
#include <memory>

using testsupport::Find;
using testsupport::MessageCatcher;
using testsupport::OnNextDialog;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

// One notebook as the tests reach it: the main window's button, the notebook, its topic folder,
// the field whose "_field.txt" is the longest and a field the user types in.
struct TNotebookCase {
    const char* button;
    // Doubles as the stem of the list file: the tests build "Config/" + notebook + "_Topics.txt"
    // from it, so it has to match both the widget and the file.
    const char* notebook;
    const char* folder;
    // Decides how long a topic name may be, because a topic has to fit with its longest field name
    // as well. For the decision notebook that is "NextStep", with 8 letters against 5 or fewer in
    // its other six fields.
    const char* longestField;
    const char* typedField;
};
const TNotebookCase kNotebooks[] = {{"btnGoals", "Journal", "Journal", "todo", "todo"},
                                    {"Image4", "Decision", "Decision", "NextStep", "plus"}};

// The bytes of a file name left for the topic: 255 less "_" + field + ".txt".
int NameLimit(const TNotebookCase& c) {
    // For the journal the suffix is "_todo.txt", 1 + 4 + 4 = 9 bytes, which leaves 246. For the
    // decision notebook it is "_NextStep.txt", 1 + 8 + 4 = 13 bytes, which leaves 242.
    return 255 - static_cast<int>(std::string("_").size() + std::string(c.longestField).size() +
                                  std::string(".txt").size());
}

// Returns the common base type, so a test that loops over kNotebooks needs no branch for the
// concrete form. The window keeps ownership of the notebook, and the pointer is good only while
// the window lives.
pellory::TTopicNotebookForm* OpenNotebook(QWidget* window, const TNotebookCase& c) {
    QTest::mouseClick(Find<QToolButton>(window, c.button), Qt::LeftButton);
    return Find<pellory::TTopicNotebookForm>(window, c.notebook);
}

// Folders are listed too, so a stray subfolder also fails a comparison. A folder that does not
// exist gives an empty list, the same as an empty one.
QStringList FilesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Call it after the files a test depends on have been written. The callers declare the environment
// before the window, so the window is destroyed first, while its environment is still there.
std::unique_ptr<pellory::TForm1> Start(TestEnvironment& test) {
    return testsupport::StartPlanner(test);
}

// Typed at the end of the text.
void Type(QPlainTextEdit* edit, const QString& text) {
    // The keys go in as key events, which a read-only field ignores; setPlainText would get past
    // that. Moving the cursor to the end first is what makes "flu" followed by ", measles" read
    // "flu, measles" after the topic has been loaded again.
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, text);
}

// Copies the texts in row order, so a list taken before an action can be compared with the one
// after it.
QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Takes the result of selectedItems(), to show that the selection, and not just the current row,
// is on the expected topic.
QStringList Items(const QList<QListWidgetItem*>& items) {
    QStringList texts;
    for (const QListWidgetItem* item : items)
        texts << item->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots as separate tests, in the order they are declared. No members are
// kept between them, so a new test can go anywhere in the class.
class PelloryNotebooksTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of the tests. Test mode points QStandardPaths at separate locations, away
    // from the settings and data of the person running the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Follows one topic's text out to its file and back while another topic is opened in between,
    // then checks that closing the window saves as well.
    void listsNotebookKeepsEachTopicsText() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        // With no list file in the fresh environment the journal offers 87 topics, and none is
        // open until one is clicked: heading and text are both empty.
        QCOMPARE(Find<QListWidget>(journal, "Topic_list")->count(), 87);
        QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(), QString());
        QCOMPARE(Find<pellory::TLineNumberEdit>(journal, "todo")->toPlainText(), QString());

        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("Bucket List"));
        QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(), QStringLiteral("Bucket List"));
        Find<pellory::TLineNumberEdit>(journal, "todo")
            ->setPlainText(QStringLiteral("see the sea\nlearn to sail"));
        // Choosing a second topic is what writes the first one; there is no save button in this
        // path.
        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("My Life Highlights."));
        // The edit's "\n" becomes "\r\n" on disk and the last line gets an ending too. Loading
        // takes that ending off again, so the text comes back below without an extra empty line.
        QCOMPARE(ReadFile(test.Path("Journal/Bucket List_todo.txt")),
                 std::string("see the sea\r\nlearn to sail\r\n"));
        Find<pellory::TLineNumberEdit>(journal, "todo")->setPlainText(QStringLiteral("wedding"));
        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("Bucket List"));
        // The topic is "My Life Highlights." but its file name has no final period, so the file
        // name is not simply topic + "_todo.txt".
        QCOMPARE(ReadFile(test.Path("Journal/My Life Highlights_todo.txt")),
                 std::string("wedding\r\n"));
        QCOMPARE(Find<pellory::TLineNumberEdit>(journal, "todo")->toPlainText(),
                 QStringLiteral("see the sea\nlearn to sail"));
        QVERIFY(Find<pellory::TLineNumberEdit>(journal, "todo")->Gutter()->width() > 0);
        // The text area has to begin at or to the right of the gutter's width, otherwise the line
        // numbers would cover the start of the text.
        QVERIFY(Find<pellory::TLineNumberEdit>(journal, "todo")->viewport()->x() >=
                Find<pellory::TLineNumberEdit>(journal, "todo")->Gutter()->width());

        // Closing writes the open topic; the unchanged list leaves no list file.
        Find<pellory::TLineNumberEdit>(journal, "todo")
            ->setPlainText(QStringLiteral("see the sea"));
        window->close();
        // The new text is shorter than the saved one, so this also shows that the file is
        // replaced: "learn to sail" must be gone.
        QCOMPARE(ReadFile(test.Path("Journal/Bucket List_todo.txt")),
                 std::string("see the sea\r\n"));
        QVERIFY(!core::FileExists(test.Path("Config/Journal_Topics.txt")));
    }

    // Deletion has to survive two later moments that could bring the files back: the switch to
    // another topic and the save on closing.
    void deletingTheOpenTopicRemovesItsFilesForGood() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("Bucket List"));
        Find<pellory::TLineNumberEdit>(journal, "todo")
            ->setPlainText(QStringLiteral("see the sea"));
        // Leaving the topic and coming back puts its file on disk while it is the open topic.
        // Without that, the later check that the file is gone would pass even if nothing had been
        // deleted.
        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("Foods I Love"));
        testsupport::ClickListItem(Find<QListWidget>(journal, "Topic_list"),
                                   QStringLiteral("Bucket List"));
        QVERIFY(core::FileExists(test.Path("Journal/Bucket List_todo.txt")));
        {
            // Answers the question with No. The braces end this catcher before the next one, which
            // answers Yes, takes over.
            MessageCatcher no(QMessageBox::No);
            QTest::mouseClick(Find<QToolButton>(journal, "Topic_Delete_Button"), Qt::LeftButton);
            QCOMPARE(no.messages[0].text,
                     QStringLiteral("Are you sure you want to delete 'Bucket List'"));
            QCOMPARE(no.messages[0].icon, QMessageBox::Warning);
        }
        // Answering No leaves the list at 87; only the Yes below brings it to 86.
        QCOMPARE(Find<QListWidget>(journal, "Topic_list")->count(), 87);
        {
            MessageCatcher yes(QMessageBox::Yes);
            QTest::mouseClick(Find<QToolButton>(journal, "Topic_Delete_Button"), Qt::LeftButton);
        }
        QVERIFY(!core::FileExists(test.Path("Journal/Bucket List_todo.txt")));
        QCOMPARE(Find<QListWidget>(journal, "Topic_list")->count(), 86);
        QVERIFY(Find<QListWidget>(journal, "Topic_list")
                    ->findItems(QStringLiteral("Bucket List"), Qt::MatchExactly)
                    .isEmpty());
        // Another topic opens in place of the deleted one. The model has to move on as well as the
        // heading, because closing writes whatever topic is current.
        QCOMPARE(journal->Model().CurrentTopic, std::string("Best Childhood Memories"));
        QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(),
                 QStringLiteral("Best Childhood Memories"));
        QCOMPARE(Find<pellory::TLineNumberEdit>(journal, "todo")->toPlainText(), QString());
        // The changed list is kept, and the deleted topic's files are not written again.
        QVERIFY(core::FileExists(test.Path("Config/Journal_Topics.txt")));
        // Closing runs the usual save, the last chance for the deleted topic to be written again.
        window->close();
        QVERIFY(!core::FileExists(test.Path("Journal/Bucket List_todo.txt")));
        QVERIFY(ReadFile(test.Path("Config/Journal_Topics.txt")).find("Bucket List") ==
                std::string::npos);

        // A quote in the topic is doubled in the question.
        TestEnvironment other(core::EncodeDate(2024, 3, 5));
        QDir().mkpath(QString::fromStdString(other.Path("Config")));
        // A list file that exists before the start replaces the built-in topics, so this journal
        // holds just one.
        WriteFile(other.Path("Config/Journal_Topics.txt"), "Dad's Jokes\r\n");
        auto second = Start(other);
        QTest::mouseClick(Find<QToolButton>(second.get(), "btnGoals"), Qt::LeftButton);
        MessageCatcher no(QMessageBox::No);
        // No topic has been clicked in this window, yet the question names the only one in the
        // list.
        QTest::mouseClick(Find<QToolButton>(Find<pellory::TJournal>(second.get(), "Journal"),
                                            "Topic_Delete_Button"),
                          Qt::LeftButton);
        QCOMPARE(no.messages[0].text,
                 QStringLiteral("Are you sure you want to delete 'Dad''s Jokes'"));
    }

    // The field names double as widget names and file suffixes, so writing each name as its own
    // file's text shows at once if two fields were swapped on loading.
    void decisionNotebookReadsSevenFiles() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        QDir().mkpath(QString::fromStdString(test.Path("Decision")));
        const char* fields[] = {"plus", "minus", "made", "Done", "NextStep", "Links", "Other"};
        // The files must be there before the topic is chosen, since that is when their text is
        // expected in the fields.
        for (const char* field : fields)
            WriteFile(test.Path(std::string("Decision/Buy a New car_") + field + ".txt"),
                      std::string(field) + " text\r\n");
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image4"), Qt::LeftButton);
        auto* decision = Find<pellory::TDecision>(window.get(), "Decision");
        QCOMPARE(Find<QListWidget>(decision, "Topic_list")->count(), 9);
        testsupport::ClickListItem(Find<QListWidget>(decision, "Topic_list"),
                                   QStringLiteral("Buy a New car"));
        // The heading turns the topic into a question by adding "?". The list entry and the file
        // names stay without it.
        QCOMPARE(Find<QLabel>(decision, "Title_Label")->text(), QStringLiteral("Buy a New car?"));
        QCOMPARE(Find<pellory::TLineNumberEdit>(decision, "plus")->toPlainText(),
                 QStringLiteral("plus text"));
        QCOMPARE(Find<pellory::TLineNumberEdit>(decision, "minus")->toPlainText(),
                 QStringLiteral("minus text"));
        QCOMPARE(Find<QPlainTextEdit>(decision, "made")->toPlainText(),
                 QStringLiteral("made text"));
        QCOMPARE(Find<QPlainTextEdit>(decision, "Done")->toPlainText(),
                 QStringLiteral("Done text"));
        QCOMPARE(Find<QPlainTextEdit>(decision, "Other")->toPlainText(),
                 QStringLiteral("Other text"));
        // "Done" has its text although it is not on show, so choosing a topic fills hidden fields
        // as well as visible ones.
        QVERIFY(!Find<QPlainTextEdit>(decision, "Done")->isVisible());
        QCOMPARE(Find<QLabel>(decision, "Against_Label")->text(),
                 QStringLiteral("Reasons Against"));

        // "Reasons For" takes half the page less 10, and "Reasons Against" starts at the splitter.
        const int page = Find<QSplitter>(decision, "Edit_Splitter")->width();
        // The division is in whole pixels: a page of 801 gives 400 - 10 = 390.
        QCOMPARE(Find<pellory::TLineNumberEdit>(decision, "plus")->width(), page / 2 - 10);
        // The splitter's first size is the width of its left part, so the heading on the right
        // lines up with the place where that part ends.
        QCOMPARE(Find<QLabel>(decision, "Against_Label")->x(),
                 Find<QSplitter>(decision, "Edit_Splitter")->sizes().front());

        // Changes one field only. After the switch "made" must hold the new text, while "Links",
        // which was loaded but not touched, must read exactly as before, with no second line
        // ending.
        Find<QPlainTextEdit>(decision, "made")->setPlainText(QStringLiteral("buy in spring"));
        testsupport::ClickListItem(Find<QListWidget>(decision, "Topic_list"),
                                   QStringLiteral("Get married"));
        QCOMPARE(ReadFile(test.Path("Decision/Buy a New car_made.txt")),
                 std::string("buy in spring\r\n"));
        QCOMPARE(ReadFile(test.Path("Decision/Buy a New car_Links.txt")),
                 std::string("Links text\r\n"));
        // The next topic has no files, so its fields must come up empty and not keep the previous
        // topic's text.
        QCOMPARE(Find<pellory::TLineNumberEdit>(decision, "plus")->toPlainText(), QString());
    }

    // Two windows run one after the other on the same environment. The inner block destroys the
    // first before the second starts, so the topic can only come back from disk.
    void addedTopicsOutliveARestart() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        {
            auto window = Start(test);
            QTest::mouseClick(Find<QToolButton>(window.get(), "Image4"), Qt::LeftButton);
            auto* decision = Find<pellory::TDecision>(window.get(), "Decision");
            // Set before the click, because the click returns only once the dialog has been
            // closed. The handler must therefore end by pressing a button.
            OnNextDialog([](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Topic"));
                QVERIFY(!(dialog->windowFlags() &
                          (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edit1"));
                QCOMPARE(edit->text(), QStringLiteral("Topic Name"));
                // Focus arrives through window events that may come a little after the dialog
                // shows, so this check is repeated for up to 3 seconds.
                QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 3000);
                edit->setText(QStringLiteral("Learn the piano"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(Find<QToolButton>(decision, "Topic_Add_Button"), Qt::LeftButton);
            // Nine topics plus the new one make 10, and the new one goes to the end, at row 9
            // counting from 0.
            QCOMPARE(Find<QListWidget>(decision, "Topic_list")->count(), 10);
            QCOMPARE(Find<QListWidget>(decision, "Topic_list")->item(9)->text(),
                     QStringLiteral("Learn the piano"));
            // The window is still open here: adding a topic writes the list file straight away and
            // does not wait for closing.
            QVERIFY(core::FileExists(test.Path("Config/Decision_Topics.txt")));

            OnNextDialog([](QWidget* dialog) {
                // Differs from the listed "Get married" only in case and must count as the same
                // topic. The count of 10 below covers this and the cancelled dialog together.
                dialog->findChild<QLineEdit*>(QStringLiteral("edit1"))
                    ->setText(QStringLiteral("get MARRIED"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(Find<QToolButton>(decision, "Topic_Add_Button"), Qt::LeftButton);
            OnNextDialog([](QWidget* dialog) {
                // This name is not in the list, so only the Cancel button can be the reason it is
                // not added.
                dialog->findChild<QLineEdit*>(QStringLiteral("edit1"))
                    ->setText(QStringLiteral("Other"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(Find<QToolButton>(decision, "Topic_Add_Button"), Qt::LeftButton);
            QCOMPARE(Find<QListWidget>(decision, "Topic_list")->count(), 10);
            window->close();
        }
        auto again = Start(test);
        // The notebook is found without its button being clicked, so the form and its list already
        // exist once the window has started.
        QCOMPARE(Find<QListWidget>(Find<pellory::TDecision>(again.get(), "Decision"), "Topic_list")
                     ->count(),
                 10);
        QCOMPARE(Find<QListWidget>(Find<pellory::TDecision>(again.get(), "Decision"), "Topic_list")
                     ->item(9)
                     ->text(),
                 QStringLiteral("Learn the piano"));
        // The journal still has its own 87 topics: a change to one notebook's list does not reach
        // the other's.
        QCOMPARE(Find<QListWidget>(Find<pellory::TJournal>(again.get(), "Journal"), "Topic_list")
                     ->count(),
                 87);
    }

    // A topic added to a long list is chosen and scrolled to, and a long name does not widen
    // the window.
    void newTopicIsChosenInSightWithItsNameElided() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        auto* journal = Find<pellory::TJournal>(window.get(), "Journal");
        auto* topics = Find<QListWidget>(journal, "Topic_list");
        // Taken before the topic is added, as the measure for the check at the end.
        const int width = window->width();
        // 8 + 150 = 158 characters of one byte each: far too wide for the page, but under the
        // journal's limit of 246 bytes, so the dialog accepts it.
        const QString name = QStringLiteral("Holiday ") + QString(150, QLatin1Char('W'));
        OnNextDialog([&](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("edit1"))->setText(name);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                              Qt::LeftButton);
        });
        // Catches a message that should not come, so that its text is printed and the test fails
        // with a reason.
        MessageCatcher catcher;
        QTest::mouseClick(Find<QToolButton>(journal, "Topic_Add_Button"), Qt::LeftButton);
        // Lets pending layout and scrolling finish, since the checks below read positions and
        // widths.
        QApplication::processEvents();
        for (const auto& message : catcher.messages)
            qWarning() << message.text;
        QVERIFY(catcher.messages.empty());
        QCOMPARE(topics->currentRow(), topics->count() - 1);
        QCOMPARE(topics->currentItem()->text(), name);
        // Being the current row is not enough; part of the row has to lie inside the visible area
        // of the list.
        QVERIFY(
            topics->viewport()->rect().intersects(topics->visualItemRect(topics->currentItem())));
        // The new topic is open: what is typed now is its text.
        auto* title = Find<QLabel>(journal, "Title_Label");
        // The label still holds the full name in its text, so shortening concerns only what is
        // drawn.
        QVERIFY2(title->text().contains(name), qPrintable(title->text()));
        QCOMPARE(window->width(), width);
        // The width check alone would miss a window that is merely unable to shrink any more; a
        // long name must not push up the minimum either.
        QVERIFY(window->minimumSizeHint().width() < 1000);
    }

    // Topic names of a list from an older installation show as text, in the list and the heading.
    void eightBitTopicNamesShowAsText() {
        for (const TNotebookCase& c : kNotebooks) {
            TestEnvironment test(core::EncodeDate(2024, 3, 5));
            QDir().mkpath(QString::fromStdString(test.Path("Config")));
            const std::string list = test.Path(std::string("Config/") + c.notebook + "_Topics.txt");
            // The byte E9 is "é" in Latin-1 and Windows-1252, but followed by "s" it is not valid
            // UTF-8. The "s" also ends the escape, as it is not a hex digit; a letter from a to f
            // there would be read as part of the number.
            WriteFile(list, "Caf\xe9s\r\n");
            auto window = Start(test);
            auto* notebook = OpenNotebook(window.get(), c);
            auto* topics = Find<QListWidget>(notebook, "Topic_list");
            QCOMPARE(topics->item(0)->text(), QStringLiteral("Caf\u00e9s"));
            testsupport::ClickListItem(topics, QStringLiteral("Caf\u00e9s"));
            // Looks for the name inside the heading, because the decision notebook adds "?" to it.
            QVERIFY2(Find<QLabel>(notebook, "Title_Label")
                         ->text()
                         .contains(QStringLiteral("Caf\u00e9s")),
                     qPrintable(Find<QLabel>(notebook, "Title_Label")->text()));
            window->close();
            // Opening and closing must leave the list in its old encoding, byte for byte.
            QCOMPARE(ReadFile(list), std::string("Caf\xe9s\r\n"));
        }
    }

    // Until a topic is open the fields take no typing and say why; nothing typed is lost on
    // choosing a topic, and no file is made. Deleting the last topic brings that back.
    void noTypingBeforeATopicIsChosen() {
        for (const TNotebookCase& c : kNotebooks) {
            TestEnvironment test(core::EncodeDate(2024, 3, 5));
            QDir().mkpath(QString::fromStdString(test.Path("Config")));
            // A single topic, so that one deletion empties the list and takes the notebook back to
            // having nothing open.
            WriteFile(test.Path(std::string("Config/") + c.notebook + "_Topics.txt"), "Travel\r\n");
            auto window = Start(test);
            auto* notebook = OpenNotebook(window.get(), c);
            // The line-numbered edits are found by this type too, because they are
            // QPlainTextEdits, so one lookup suits both notebooks.
            auto* field = Find<QPlainTextEdit>(notebook, c.typedField);
            QVERIFY2(field->isReadOnly(), c.notebook);
            QVERIFY2(field->placeholderText().startsWith(QStringLiteral("Choose a topic")),
                     qPrintable(field->placeholderText()));
            Type(field, QStringLiteral("lost"));
            QCOMPARE(field->toPlainText(), QString());

            testsupport::ClickListItem(Find<QListWidget>(notebook, "Topic_list"),
                                       QStringLiteral("Travel"));
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->placeholderText(), QString());
            Type(field, QStringLiteral("Lisbon"));
            QCOMPARE(field->toPlainText(), QStringLiteral("Lisbon"));
            {
                // "Lisbon" has not been saved when the topic is deleted, so the deletion must drop
                // the text and not write it first.
                MessageCatcher yes(QMessageBox::Yes);
                QTest::mouseClick(Find<QToolButton>(notebook, "Topic_Delete_Button"),
                                  Qt::LeftButton);
            }
            QCOMPARE(Find<QListWidget>(notebook, "Topic_list")->count(), 0);
            QVERIFY(field->isReadOnly());
            QVERIFY(field->placeholderText().startsWith(QStringLiteral("Choose a topic")));
            Type(field, QStringLiteral("lost"));
            QCOMPARE(field->toPlainText(), QString());
            window->close();
            // Closing with no topic open writes nothing: neither "Lisbon" nor the ignored typing
            // leaves a file behind.
            QCOMPARE(FilesIn(test.Path(c.folder)), QStringList());
        }
    }

    // A name whose file name would pass the file system's 255 bytes is refused in the dialog,
    // counted in bytes of UTF-8; the longest that fits is taken and its files are written.
    void aTopicNameTooLongForAFileIsRefusedWhereItIsTyped() {
        const QString twoBytes = QString::fromUtf8("\xC3\xA9"); // é
        for (const TNotebookCase& c : kNotebooks) {
            const int limit = NameLimit(c);
            // For the journal, limit 246: the second name is 1 + 2 * 123 = 247 bytes, one too
            // many, though only 124 characters, so counting characters would let it pass. The
            // third is 246 bytes plus "?.", which the file name drops, so it just fits. Both
            // limits are even, so limit / 2 two-byte letters fill them exactly. The accepted name
            // comes last because it must still be open after the loop.
            const struct {
                QString name;
                bool refused;
            } names[] = {{QString(300, QLatin1Char('x')), true},
                         {QStringLiteral("x") + twoBytes.repeated(limit / 2), true},
                         {twoBytes.repeated(limit / 2) + QStringLiteral("?."), false}};
            TestEnvironment test(core::EncodeDate(2024, 3, 5));
            auto window = Start(test);
            auto* notebook = OpenNotebook(window.get(), c);
            auto* topics = Find<QListWidget>(notebook, "Topic_list");
            for (const auto& n : names) {
                const QStringList before = Items(topics);
                MessageCatcher catcher;
                // Set inside the handler and read after the click that opened the dialog has
                // returned; a failing check in the handler would leave only the handler.
                bool stayedOpen = false;
                OnNextDialog([&](QWidget* dialog) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("edit1"))->setText(n.name);
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                      Qt::LeftButton);
                    stayedOpen = dialog->isVisible();
                    // After a refusal the dialog is still up and has to be cancelled, or the click
                    // that opened it would not return.
                    if (stayedOpen)
                        QTest::mouseClick(
                            dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                            Qt::LeftButton);
                });
                QTest::mouseClick(Find<QToolButton>(notebook, "Topic_Add_Button"), Qt::LeftButton);
                QApplication::processEvents();
                QCOMPARE(stayedOpen, n.refused);
                if (!n.refused) {
                    QVERIFY(catcher.messages.empty());
                    // The list keeps the name as typed, "?." included; only the file name goes
                    // without it.
                    QCOMPARE(Items(topics), before + QStringList{n.name});
                    continue;
                }
                QCOMPARE(Items(topics), before);
                QCOMPARE(catcher.messages.size(), std::size_t(1));
                const QString& text = catcher.messages.front().text;
                // The message must give the number for this notebook, 246 or 242, so one fixed
                // number for both would fail.
                QVERIFY2(text.contains(QString::number(limit)), qPrintable(text));
                QVERIFY2(text.contains(QStringLiteral("too long")), qPrintable(text));
            }
            // The longest name that fits is open: its longest file name is written.
            Find<QPlainTextEdit>(notebook, c.longestField)->setPlainText(QStringLiteral("soon"));
            window->close();
            // Built without the "?." of the topic. Name and suffix make 246 + 9 bytes in the
            // journal and 242 + 13 in the decision notebook, 255 in both.
            const std::string file = test.Path(std::string(c.folder) + "/") +
                                     twoBytes.repeated(limit / 2).toStdString() + "_" +
                                     c.longestField + ".txt";
            QCOMPARE(ReadFile(file), std::string("soon\r\n"));
        }
    }

    // A name too long for a file that came in with the topic list is not opened: the open topic
    // stays, its row chosen, with a message that names the limit.
    void aListedTopicTooLongForAFileIsNotOpened() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        QDir().mkpath(QString::fromStdString(test.Path("Config")));
        const std::string tooLong(300, 'x');
        // The list file goes round the dialog and its length check, so the notebook has to test
        // the name again when the topic is chosen.
        WriteFile(test.Path("Config/Journal_Topics.txt"), "Travel\r\n" + tooLong + "\r\n");
        auto window = Start(test);
        auto* journal = OpenNotebook(window.get(), kNotebooks[0]);
        auto* topics = Find<QListWidget>(journal, "Topic_list");
        testsupport::ClickListItem(topics, QStringLiteral("Travel"));
        // Gives the open topic unsaved text, to show that the refused switch does not lose it.
        Type(Find<QPlainTextEdit>(journal, "todo"), QStringLiteral("Lisbon"));
        {
            MessageCatcher catcher;
            testsupport::ClickListItem(topics, QString::fromStdString(tooLong));
            // The message may come after the click has returned, so the test waits for it, and the
            // catcher has to stay in scope until then.
            QTRY_COMPARE(catcher.messages.size(), std::size_t(1));
            QVERIFY2(
                catcher.messages.front().text.contains(QString::number(NameLimit(kNotebooks[0]))),
                qPrintable(catcher.messages.front().text));
        }
        // Current row, selection and model are separate states. They must agree on "Travel", or
        // the list would point to one topic while typing went into another.
        QCOMPARE(topics->currentItem()->text(), QStringLiteral("Travel"));
        QCOMPARE(Items(topics->selectedItems()), QStringList{QStringLiteral("Travel")});
        QCOMPARE(journal->Model().CurrentTopic, std::string("Travel"));
        QCOMPARE(Find<QPlainTextEdit>(journal, "todo")->toPlainText(), QStringLiteral("Lisbon"));
        window->close();
        // Only the open topic was written on closing; the refused one left no file, not even under
        // a shortened name.
        QCOMPARE(FilesIn(test.Path("Journal")), QStringList{QStringLiteral("Travel_todo.txt")});
    }

    // When the open topic cannot be written on leaving it, list and page stay on it together,
    // and what is typed next goes into that topic only.
    void aTopicThatFailsToSaveKeepsListAndPageTogether() {
        const struct {
            const char* blocker;
            // Returns void because QVERIFY leaves the function with a plain return when it fails.
            std::function<void(const QString& file)> block;
            std::function<void(const QString& file)> unblock;
        } blockers[] = {
            {"a folder in place of the file",
             [](const QString& file) {
                 // The file has to exist to be removed, which is why the test saves the topic once
                 // beforehand. The subfolder "in" keeps the folder in its place from being empty,
                 // so a plain folder removal cannot clear it either.
                 QVERIFY(QFile::remove(file));
                 QVERIFY(QDir().mkpath(file + QStringLiteral("/in")));
             },
             [](const QString& file) { QVERIFY(QDir(file).removeRecursively()); }},
            {"a read-only file",
             [](const QString& file) {
                 // The old content stays readable here; only writing is refused.
                 QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
             },
             [](const QString& file) {
                 QVERIFY(
                     QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
             }},
        };
        for (const auto& b : blockers) {
            TestEnvironment test(core::EncodeDate(2024, 3, 5));
            auto window = Start(test);
            auto* journal = OpenNotebook(window.get(), kNotebooks[0]);
            auto* topics = Find<QListWidget>(journal, "Topic_list");
            auto* todo = Find<QPlainTextEdit>(journal, "todo");
            testsupport::ClickListItem(topics, QStringLiteral("Diseases I Fear Most"));
            Type(todo, QStringLiteral("flu"));
            // Going away and back saves "flu", so the file is there to be blocked, and the topic
            // is open again with its text loaded.
            testsupport::ClickListItem(topics, QStringLiteral("Best Childhood Memories"));
            testsupport::ClickListItem(topics, QStringLiteral("Diseases I Fear Most"));
            Type(todo, QStringLiteral(", measles"));
            const QString file =
                QString::fromStdString(test.Path("Journal/Diseases I Fear Most_todo.txt"));
            // Blocked only now, after loading and with ", measles" not yet saved, so that the
            // write on leaving is the one step that fails.
            b.block(file);
            {
                MessageCatcher catcher;
                testsupport::ClickListItem(topics, QStringLiteral("Foods I Love"));
                // The failure is reported once, as an error, even though the click moves the
                // list's selection and the notebook has to move it back.
                QTRY_COMPARE(catcher.messages.size(), std::size_t(1));
                QCOMPARE(catcher.messages.front().icon, QMessageBox::Critical);
            }
            QCOMPARE(topics->currentItem()->text(), QStringLiteral("Diseases I Fear Most"));
            QCOMPARE(Items(topics->selectedItems()),
                     QStringList{QStringLiteral("Diseases I Fear Most")});
            QCOMPARE(Find<QLabel>(journal, "Title_Label")->text(),
                     QStringLiteral("Diseases I Fear Most"));
            QCOMPARE(journal->Model().CurrentTopic, std::string("Diseases I Fear Most"));
            // Typed now, it belongs to the topic shown and chosen.
            Type(todo, QStringLiteral(", mumps"));
            b.unblock(file);
            // The same click as before, now that the file can be written; it must succeed without
            // the topic being chosen afresh.
            testsupport::ClickListItem(topics, QStringLiteral("Foods I Love"));
            QCOMPARE(topics->currentItem()->text(), QStringLiteral("Foods I Love"));
            // Holds the three pieces in order: "flu" from the first save, ", measles" from before
            // the failure and ", mumps" from after it. The failed save lost nothing.
            QCOMPARE(ReadFile(file.toStdString()), std::string("flu, measles, mumps\r\n"));
            QCOMPARE(todo->toPlainText(), QString());
            window->close();
            // "Foods I Love" was opened and left blank, so no file is expected. One here would
            // mean that text meant for the other topic had ended up under this name.
            QVERIFY2(!core::FileExists(test.Path("Journal/Foods I Love_todo.txt")), b.blocker);
        }
    }

    void movingTopicsUpAndDown() {
        TestEnvironment test(core::EncodeDate(2024, 3, 5));
        auto window = Start(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image4"), Qt::LeftButton);
        auto* decision = Find<pellory::TDecision>(window.get(), "Decision");
        const QStringList before = Items(Find<QListWidget>(decision, "Topic_list"));
        {
            MessageCatcher catcher;
            // Nothing has been chosen yet, so both buttons only ask for a topic and the order
            // stays as it is.
            QTest::mouseClick(Find<QToolButton>(decision, "topic_up_button"), Qt::LeftButton);
            QTest::mouseClick(Find<QToolButton>(decision, "topic_down_button"), Qt::LeftButton);
            QCOMPARE(catcher.messages.size(), std::size_t(2));
            QCOMPARE(catcher.messages[0].text, QStringLiteral("Select a topic to move up"));
            QCOMPARE(catcher.messages[1].text, QStringLiteral("Select a topic to move down"));
        }
        testsupport::ClickListItem(Find<QListWidget>(decision, "Topic_list"),
                                   QStringLiteral("Ask for a raise"));
        // The topic is already at row 0, so moving it up changes nothing: it neither wraps round
        // to the end nor loses its selection.
        QTest::mouseClick(Find<QToolButton>(decision, "topic_up_button"), Qt::LeftButton);
        QCOMPARE(Items(Find<QListWidget>(decision, "Topic_list")), before);
        QCOMPARE(Find<QListWidget>(decision, "Topic_list")->currentRow(), 0);
        testsupport::ClickListItem(Find<QListWidget>(decision, "Topic_list"),
                                   QStringLiteral("Home School kids"));
        // The same limit at the other end: the last topic cannot go further down.
        QTest::mouseClick(Find<QToolButton>(decision, "topic_down_button"), Qt::LeftButton);
        QCOMPARE(Items(Find<QListWidget>(decision, "Topic_list")), before);

        testsupport::ClickListItem(Find<QListWidget>(decision, "Topic_list"),
                                   QStringLiteral("Buy a New car"));
        // Left unsaved on purpose, to show that a move does not load the page again and wipe it.
        Find<pellory::TLineNumberEdit>(decision, "plus")->setPlainText(QStringLiteral("roomy"));
        QTest::mouseClick(Find<QToolButton>(decision, "topic_down_button"), Qt::LeftButton);
        // The topic goes from row 1 to row 2 and stays selected, so the next press of a button
        // moves the same topic.
        QCOMPARE(Find<QListWidget>(decision, "Topic_list")->item(2)->text(),
                 QStringLiteral("Buy a New car"));
        QCOMPARE(Find<QListWidget>(decision, "Topic_list")->currentRow(), 2);
        // Moving changes neither the open topic nor its text.
        QCOMPARE(decision->Model().CurrentTopic, std::string("Buy a New car"));
        QCOMPARE(Find<pellory::TLineNumberEdit>(decision, "plus")->toPlainText(),
                 QStringLiteral("roomy"));
        // Two steps up from row 2 bring it to row 0, past the place where it began, so the saved
        // order differs from the built-in one.
        QTest::mouseClick(Find<QToolButton>(decision, "topic_up_button"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(decision, "topic_up_button"), Qt::LeftButton);
        QCOMPARE(Find<QListWidget>(decision, "Topic_list")->item(0)->text(),
                 QStringLiteral("Buy a New car"));
        window->close();
        // "Buy a New car" has 13 characters and its line ending 2, so the first 15 bytes are
        // exactly the first line of the list.
        QCOMPARE(ReadFile(test.Path("Config/Decision_Topics.txt")).substr(0, 15),
                 std::string("Buy a New car\r\n"));
        QCOMPARE(ReadFile(test.Path("Decision/Buy a New car_plus.txt")), std::string("roomy\r\n"));
    }
};

QTEST_MAIN(PelloryNotebooksTest)
#include "pellory_notebooks_test.moc"
