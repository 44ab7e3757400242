/*
 * Checks that the planner leaves note and list files alone unless the user edits them, and that an
 * edit it cannot write is not dropped silently. A test puts a file in place, starts the planner on
 * it, looks at the note, leaves it and closes, then compares the bytes on disk. ShownNote hides
 * the differences between a day note, a project's list and a journal topic, so one test body
 * serves all three places. The catcher records message boxes and supplies their answers, and
 * cleanup() accepts only questions among the boxes left, so a test that provokes others must clear
 * them itself.
 */
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/line_number_edit.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/topic_notebook.h"
#include "support/full_disk.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <map>
#include <memory>
#include <sys/stat.h>

using testsupport::Find;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

// Where a note is shown, and how the view is left for another one.
enum TPlace { DayNote, ProjectPage, TopicPage };

// Every file under a folder with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    // Keyed by path relative to the folder, so comparing two snapshots reveals changed bytes as
    // well as missing or added files. Folders and named pipes are left out; reading a pipe without
    // a writer would block.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] =
                ReadFile(entry.path().string());
    return files;
}

// A started planner showing the note of one place: today's note, the "Car" project's to-do list,
// or the "Bucket List" topic of the journal.
class ShownNote {
public:
    // The planner starts in the initializer list and reads its files then, so a test has to write
    // them before it constructs this object. A day note needs no click, because today's note is on
    // show after the start.
    ShownNote(TestEnvironment& test, TPlace place)
        : place_(place), window_(testsupport::StartPlanner(test)) {
        if (place_ == ProjectPage) {
            QTest::mouseClick(Find<QToolButton>(window_.get(), "Image2"), Qt::LeftButton);
            departments_ = Find<QListWidget>(
                Find<pellory::TProjectsView>(window_.get(), "ProjectsView"), "Department");
            testsupport::ClickListItem(departments_, QStringLiteral("Car"));
        } else if (place_ == TopicPage) {
            QTest::mouseClick(Find<QToolButton>(window_.get(), "btnGoals"), Qt::LeftButton);
            topics_ =
                Find<QListWidget>(Find<pellory::TJournal>(window_.get(), "Journal"), "Topic_list");
            testsupport::ClickListItem(topics_, QStringLiteral("Bucket List"));
        }
    }

    // Paths are relative to the environment's root and go through TestEnvironment::Path(). The day
    // note's name follows the date set in init(), 5 March 2024, and has to change along with it.
    static std::string File(TPlace place) {
        switch (place) {
        case DayNote:
            return "DB/Mar-05-2024.txt";
        case ProjectPage:
            return "Projects/Car/Projects.txt";
        case TopicPage:
            return "Journal/Bucket List_todo.txt";
        }
        // Reached only by a value that is none of the enumerators.
        return {};
    }
    // The folder whose files the test watches.
    static std::string Folder(TPlace place) {
        // For the day note, "DB/Mar-05-2024.txt" gives "DB/".
        return std::filesystem::path(File(place)).parent_path().string() + "/";
    }

    // Looks the editor up at each call instead of keeping a pointer, so callers need not care
    // whether LookElsewhere() replaced the widget.
    QPlainTextEdit* Memo() const {
        switch (place_) {
        case DayNote:
            return Find<QPlainTextEdit>(window_->DayNotes().value(QStringLiteral("1")), "Memo1");
        case ProjectPage:
            return Find<QPlainTextEdit>(window_.get(), "Projects");
        case TopicPage:
            return Find<pellory::TLineNumberEdit>(window_.get(), "todo");
        }
        return nullptr;
    }

    // Another week, project or topic, then back.
    void LookElsewhere() {
        // Each way out ends on the place it began with, so the note is left once and shown once
        // more. The list pointers used here are set by the constructor only for their own place.
        switch (place_) {
        case DayNote:
            QTest::mouseClick(Find<QLabel>(window_.get(), "Right"), Qt::LeftButton);
            QTest::mouseClick(Find<QLabel>(window_.get(), "Left"), Qt::LeftButton);
            break;
        case ProjectPage:
            testsupport::ClickListItem(departments_, QStringLiteral("Garden"));
            testsupport::ClickListItem(departments_, QStringLiteral("Car"));
            break;
        case TopicPage:
            testsupport::ClickListItem(topics_, QStringLiteral("Foods I Love"));
            testsupport::ClickListItem(topics_, QStringLiteral("Bucket List"));
            break;
        }
    }

    void TypeAtEnd(const QString& text) {
        QPlainTextEdit* memo = Memo();
        memo->setFocus();
        // Ctrl+End puts the cursor behind the last character shown, so the text is appended
        // whatever the cursor's position was.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, text);
    }

    // False means that the window refused to close and is still open with its contents.
    bool Close() { return window_->close(); }

private:
    TPlace place_;
    // Owns the widgets that the two list pointers below refer to; each of those stays null unless
    // the note's place uses that list.
    std::unique_ptr<pellory::TForm1> window_;
    QListWidget* departments_ = nullptr;
    QListWidget* topics_ = nullptr;
};

} // namespace

// The tests start the planner themselves, unlike a fixture that does it in init(), because the
// files under test must be on disk beforehand.
class PelloryUneditedNotesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        // The half day added to the date sets the clock to noon.
        test = std::make_unique<TestEnvironment>(core::EncodeDate(2024, 3, 5) + 0.5);
        test->shell.documents = documents.path().toStdString();
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    // Nothing was refused or failed on the way.
    void cleanup() {
        // Ends the simulated full disk even when a failed check made the test return before it did
        // so itself.
        core::testing::FailWritesAfter(-1);
        // Only questions may be left over. A test that expects a warning checks it and then
        // empties the list.
        for (const auto& message : catcher->messages)
            QCOMPARE(message.icon, QMessageBox::Question);
        catcher.reset();
        test.reset();
    }

    void aNoteThatCannotBeShownIsSaidOnceAndKept_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("damage");
        const std::pair<TPlace, const char*> places[] = {
            {DayNote, "day note"}, {ProjectPage, "project list"}, {TopicPage, "topic page"}};
        const char* damages[] = {"named pipe", "random bytes", "too many lines"};
        // Three places times three kinds of damage give nine rows. The damage number is the index
        // into the names above as well as the value the test branches on, so the order of the
        // names matters.
        for (const auto& [place, where] : places)
            for (int damage = 0; damage < 3; ++damage)
                QTest::addRow("%s, %s", where, damages[damage]) << int(place) << damage;
    }

    // A named pipe (which would hang a reader that waits for a writer), bytes that are no text
    // and a note too long to show are each said once, naming the file; typing and closing
    // leave the file as it was.
    void aNoteThatCannotBeShownIsSaidOnceAndKept() {
        QFETCH(int, place);
        QFETCH(int, damage);
        const auto where = static_cast<TPlace>(place);
        const std::string file = test->Path(ShownNote::File(where));
        // Neither a pipe nor a file can be created in a folder that does not exist yet.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // One line break more than the limit allows. This content serves the "too many lines" row
        // and is replaced for random bytes; the pipe row does not use it.
        std::string bytes(core::kMaxNoteLines + 1, '\n');
        if (damage == 0) {
            QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        } else {
            if (damage == 1)
                bytes = testsupport::RandomBytes(4096);
            WriteFile(file, bytes);
        }
        {
            ShownNote note(*test, where);
            // The box has appeared by the time the note is on show, before any typing.
            QCOMPARE(catcher->messages.size(), std::size_t(1));
            QVERIFY2(catcher->messages[0].text.contains(QString::fromStdString(file)),
                     qPrintable(catcher->messages[0].text));
            note.TypeAtEnd(QStringLiteral("typed"));
            // Coming back shows the unreadable file a second time, and the count must still be
            // one.
            note.LookElsewhere();
            QCOMPARE(catcher->messages.size(), std::size_t(1));
            // Set before closing, so that a box about the typed text is answered with Discard. The
            // result of Close() is not checked, as the test is about the file.
            catcher->answer = QMessageBox::Discard;
            note.Close();
        }
        // The pipe is checked by its type alone, because reading it would wait for a writer.
        if (damage == 0)
            QVERIFY(std::filesystem::is_fifo(file));
        else
            QVERIFY(ReadFile(file) == bytes);
        // cleanup() would otherwise hold the boxes provoked here against the test.
        catcher->messages.clear();
    }

    void notesAreKeptByteForByte_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("edited"); // the file after " x" is typed at its end
        struct TBytes {
            const char* name;
            QByteArray bytes;
            QByteArray edited;
        };
        // The literals are split after \xA0 because a following "b" would be read as another hex
        // digit. Typed text joins the last line that has text, before the final break: "a\rb\r"
        // becomes "a\rb x\r". A file without a final break gains one when written: "a\nb" becomes
        // "a\nb x\n". In the mixed file, an edit turns every break into LF, the first one it
        // contains.
        const TBytes kinds[] = {
            {"no-break space in UTF-8",
             QByteArray("a\xC2\xA0"
                        "b\r\nc\r\n"),
             QByteArray("a\xC2\xA0"
                        "b\r\nc x\r\n")},
            {"no-break space in Windows-1252",
             QByteArray("caf\xE9\xA0"
                        "b\n"),
             QByteArray("caf\xE9\xA0"
                        "b x\n")},
            {"lone CR", QByteArray("a\rb\r"), QByteArray("a\rb x\r")},
            {"lone LF", QByteArray("a\nb"), QByteArray("a\nb x\n")},
            {"mixed", QByteArray("a\nb\r\nc\rd"), QByteArray("a\nb\nc\nd x\n")},
        };
        const std::pair<TPlace, const char*> places[] = {
            {DayNote, "day note"}, {ProjectPage, "project list"}, {TopicPage, "topic page"}};
        // Five kinds of content in three places make fifteen rows.
        for (const auto& [place, where] : places)
            for (const TBytes& kind : kinds)
                QTest::addRow("%s, %s", where, kind.name)
                    << int(place) << kind.bytes << kind.edited;
    }

    // Shown, left for another week, project or topic and closed with no edit: not one byte
    // changes and no other file appears beside the note. One edit writes the note with its own
    // line break and its no-break spaces.
    void notesAreKeptByteForByte() {
        QFETCH(int, place);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, edited);
        const auto where = static_cast<TPlace>(place);
        // Hides the member of the same name, which is a pointer, for the rest of the test.
        TestEnvironment& test = *this->test;
        const std::string file = test.Path(ShownNote::File(where));
        const std::string folder = test.Path(ShownNote::Folder(where));
        std::filesystem::create_directories(folder);
        WriteFile(file, bytes.toStdString());
        // Taken after the note is written and before the planner starts, so anything the planner
        // adds or changes shows up as a difference.
        const auto before = FilesUnder(folder);
        {
            ShownNote shown(test, where);
            // An unchanged file would prove nothing if the note had never been loaded.
            QVERIFY(!shown.Memo()->toPlainText().isEmpty());
            shown.LookElsewhere();
            QVERIFY(shown.Close());
        }
        // Compared after the block has destroyed the planner, so a write made during its
        // destruction would be noticed too.
        QCOMPARE(FilesUnder(folder), before);

        // A second planner starts on the same untouched bytes, which makes the typed text the only
        // edit.
        ShownNote shown(test, where);
        shown.TypeAtEnd(QStringLiteral(" x"));
        QVERIFY(shown.Close());
        QCOMPARE(QByteArray::fromStdString(ReadFile(file)), edited);
        // Only the number of files can be compared here, as the note's bytes have changed. An
        // extra file left beside it by the save would raise the count.
        QCOMPARE(FilesUnder(folder).size(), before.size());
    }

    // The project list and a topic list are read, shown and left as they were: their bytes,
    // line breaks and encoding included.
    void listFilesAreNotRewrittenAtClose_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("topic"); // one the list holds
        // The project list rows write no topic file, so they use a topic the planner offers
        // without one.
        const QString listed = QStringLiteral("Bucket List");
        // Each project list has to contain "Car", because the test clicks that entry in every row.
        QTest::addRow("project list, LF")
            << "Config/departments.txt" << QByteArray("@Home\nCar\n") << listed;
        QTest::addRow("project list, lone CR, no end")
            << "Config/departments.txt" << QByteArray("@Home\rCar") << listed;
        QTest::addRow("project list, Windows-1252")
            << "Config/departments.txt" << QByteArray("Caf\xE9\r\nCar\r\n") << listed;
        QTest::addRow("topic list, LF")
            << "Config/Journal_Topics.txt" << QByteArray("Travel\n") << "Travel";
        QTest::addRow("topic list, no-break space in Windows-1252")
            << "Config/Journal_Topics.txt" << QByteArray("Big\xA0Trip\r\nTravel\r") << "Travel";
    }

    void listFilesAreNotRewrittenAtClose() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, topic);
        TestEnvironment& test = *this->test;
        const std::string path = test.Path(file.toStdString());
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteFile(path, bytes.toStdString());
        // The time is what reveals a rewrite with identical bytes, which the comparison of
        // contents would let pass.
        const auto modified = std::filesystem::last_write_time(path);
        auto window = testsupport::StartPlanner(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        testsupport::ClickListItem(Find<QListWidget>(window.get(), "Department"),
                                   QStringLiteral("Car"));
        // Projects and journal are both visited in every row, so the list under test is read and
        // used whichever file it is.
        QTest::mouseClick(Find<QToolButton>(window.get(), "btnGoals"), Qt::LeftButton);
        testsupport::ClickListItem(
            Find<QListWidget>(Find<pellory::TJournal>(window.get(), "Journal"), "Topic_list"),
            topic);
        QVERIFY(window->close());
        QCOMPARE(QByteArray::fromStdString(ReadFile(path)), bytes);
        QVERIFY(std::filesystem::last_write_time(path) == modified);
    }

    // A changed list keeps the file's line break.
    void aChangedListKeepsItsLineBreak() {
        TestEnvironment& test = *this->test;
        const std::string path = test.Path("Config/departments.txt");
        std::filesystem::create_directories(test.Path("Config"));
        // The file uses LF, while a new note is written with CRLF, so falling back to that break
        // would be noticed.
        WriteFile(path, "@Home\nCar\nGarden\n");
        auto window = testsupport::StartPlanner(test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        auto* view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        testsupport::ClickListItem(Find<QListWidget>(view, "Department"), QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(5);
        // The click takes the chosen project out of the list: "@Home", "Car" and "Garden" become
        // two entries.
        QTest::mouseClick(Find<QPushButton>(view, "SpeedButton5"), Qt::LeftButton);
        QCOMPARE(Find<QListWidget>(view, "Department")->count(), 2);
        QVERIFY(window->close());
        QCOMPARE(ReadFile(path), std::string("@Home\nGarden\n"));
    }

    void aFullDiskAtCloseOffersTheChoice_data() { testsupport::AddUnsavedAnswerRows(); }

    // A day note that cannot be written at close is not lost without the user's word.
    void aFullDiskAtCloseOffersTheChoice() {
        // Each row pairs an answer to the box with whether the window is expected to close after
        // it.
        QFETCH(int, answer);
        QFETCH(bool, closes);
        const std::string note = test->Path(ShownNote::File(DayNote));
        ShownNote shown(*test, DayNote);
        shown.TypeAtEnd(QStringLiteral("precious"));
        // Switched on only after the text is typed, so the planner starts and shows the note with
        // writing intact.
        core::testing::FailWritesAfter(0);
        catcher->answer = static_cast<QMessageBox::StandardButton>(answer);
        QString startFolder;
        // Has to be arranged before Close(), because the dialog opens inside that call.
        // `startFolder` receives the folder the dialog started in.
        if (answer == QMessageBox::Save)
            testsupport::AcceptNextFolderDialog(startFolder);
        QCOMPARE(shown.Close(), closes);
        core::testing::FailWritesAfter(-1);
        QVERIFY(!catcher->messages.empty());
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Warning);
        // The first box has to name the note that is at stake.
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Mar-05-2024.txt")));
        // Emptied for cleanup(), which rejects warnings, and for the check below that the second
        // close raises no box.
        catcher->messages.clear();
        // Whatever the answer, the failed save must not leave a partial note in the usual place.
        QVERIFY(!core::FileExists(note));
        // With Save, the note goes to the folder picked in the dialog under its own file name; the
        // dialog starts in the documents folder.
        if (answer == QMessageBox::Save) {
            QCOMPARE(startFolder, QDir(documents.path()).absolutePath());
            QCOMPARE(ReadFile(documents.filePath("Mar-05-2024.txt").toStdString()),
                     std::string("precious\r\n"));
        }
        if (!closes) {
            // The edit is still there, and a close once the disk has room writes it.
            QCOMPARE(shown.Memo()->toPlainText(), QStringLiteral("precious"));
            // Writing works again, so the same edit now reaches its usual file and no box appears.
            QVERIFY(shown.Close());
            QVERIFY(catcher->messages.empty());
            QCOMPARE(ReadFile(note), std::string("precious\r\n"));
        }
    }

private:
    // One folder serves all the tests of this object, whereas the environment and the catcher
    // below are made anew for each test and data row.
    QTemporaryDir documents;
    std::unique_ptr<TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
};

QTEST_MAIN(PelloryUneditedNotesTest)
#include "pellory_unedited_notes_test.moc"
