/*
 * Checks that the journal leaves a note's bytes alone until the user edits it, and that a failed
 * save at closing does not lose the text. Each test puts note files into a temporary home, opens
 * the main window on 5 March 2008, moves between days by clicking the calendar and compares the
 * files on disk. Leaving a day and closing the window are the two moments at which a note is
 * saved. Write failures are switched on for the whole process, so cleanup() has to switch them off
 * again.
 */
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "support/full_disk.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <random>

using core::EncodeDate;

namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the folder is listed
    // in. A file added, removed or changed makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testsupport::ReadFile(entry.path().string());
    return files;
}

std::string RandomBytes(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

} // namespace

class JournalTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        programEnds = 0;
        test->env.EndProgram = [this] { ++programEnds; };
        catcher = std::make_unique<testsupport::MessageCatcher>();
        // The folder is made before the window starts, so that tests can place notes in it and
        // FilesIn() has a folder to list.
        notes = test->Path("Data/Notes/");
        std::filesystem::create_directories(notes);
    }

    void cleanup() {
        // A test that fails returns early and may leave writes failing. -1 lets them through again
        // before the window is torn down and the next test starts.
        core::testing::FailWritesAfter(-1);
        window.reset();
        catcher.reset();
        test.reset();
    }

    void notesAreKeptByteForByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("edited"); // the file after " x" is typed at its end
        // The literals are split before "b" because it is a hex digit and would otherwise become
        // part of the escape.
        QTest::newRow("no-break space in UTF-8") << QByteArray("a\xC2\xA0"
                                                               "b\r\nc\r\n")
                                                 << QByteArray("a\xC2\xA0"
                                                               "b\r\nc x\r\n");
        // E9 A0 followed by "b" is not valid UTF-8, so the edited note has to be written back in
        // the single-byte encoding it came in.
        QTest::newRow("no-break space in Windows-1252") << QByteArray("caf\xE9\xA0"
                                                                      "b\n")
                                                        << QByteArray("caf\xE9\xA0"
                                                                      "b x\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\rb x\r");
        // The file has no closing break; once edited it gets one, of the kind the note already
        // uses.
        QTest::newRow("lone LF") << QByteArray("a\nb") << QByteArray("a\nb x\n");
        // Untouched, the three kinds of break stay as they are. After an edit the note is written
        // with one kind, here LF, the first in the file.
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << QByteArray("a\nb\nc\nd x\n");
    }

    // Shown, left for other days and closed with no edit: not one byte changes and no other day
    // gets a file. One edit writes the note with its own line break and its no-break spaces.
    void notesAreKeptByteForByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, edited);
        testsupport::WriteFile(notes + "Y2008M3D6.txt", bytes.toStdString());
        const auto before = FilesIn(notes);
        Start();
        // Day 6 is shown, left, shown again and finally closed, which passes both moments of
        // saving. The folder must be the same afterwards, so days 5 and 7 get no file either.
        ClickDay(6);
        ClickDay(7);
        ClickDay(6);
        window->close();
        QCOMPARE(FilesIn(notes), before);

        // Start() would build the second window before the assignment released the first;
        // resetting here keeps the two from existing together.
        window.reset();
        Start();
        ClickDay(6);
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        memo->setFocus();
        // The caret lands behind the last visible character. The note's closing break is not shown
        // as an empty line, so " x" goes before it: "c\r\n" becomes "c x\r\n".
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, QStringLiteral(" x"));
        ClickDay(7);
        QCOMPARE(QByteArray::fromStdString(testsupport::ReadFile(notes + "Y2008M3D6.txt")), edited);
        window->close();
        QCOMPARE(FilesIn(notes).size(), 1u);
    }

    void aNoteOfRandomBytesIsNotRewritten() {
        // One MiB of random bytes cannot pass through a text control unchanged, so the file
        // survives only if an unedited note is not written at all.
        const std::string bytes = RandomBytes(1u << 20);
        testsupport::WriteFile(notes + "Y2008M3D5.txt", bytes);
        Start();
        ClickDay(6);
        window->close();
        QCOMPARE(FilesIn(notes).size(), 1u);
        QVERIFY(testsupport::ReadFile(notes + "Y2008M3D5.txt") == bytes);
    }

    void aFullDiskAtCloseOffersTheChoice_data() { testsupport::AddUnsavedAnswerRows(); }

    void aFullDiskAtCloseOffersTheChoice() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QTemporaryDir documents;
        test->shell.documents = documents.path().toStdString();
        Start();
        auto* memo = testsupport::Find<QPlainTextEdit>(window.get(), "ui_note");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("precious"));
        // Switched on after the start and the typing, so the first write to fail is one made while
        // closing.
        core::testing::FailWritesAfter(0);
        catcher->messages.clear();
        catcher->answer = static_cast<QMessageBox::StandardButton>(answer);
        QString startFolder;
        // The folder chooser opens inside close(), so its answer has to be queued before that
        // call. startFolder receives the folder the chooser opened in.
        if (answer == QMessageBox::Save)
            testsupport::AcceptNextFolderDialog(startFolder);
        // QWidget::close() returns false when the window refuses to close, which is how the answer
        // that keeps it open shows.
        QCOMPARE(window->close(), closes);
        QVERIFY(!catcher->messages.empty());
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Warning);
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Y2008M3D5.txt")));
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(programEnds, closes ? 1 : 0);
        QVERIFY(!std::filesystem::exists(notes + "Y2008M3D5.txt"));
        if (answer == QMessageBox::Save) {
            QCOMPARE(startFolder, QDir(documents.path()).absolutePath());
            QCOMPARE(testsupport::ReadFile(documents.filePath("Y2008M3D5.txt").toStdString()),
                     std::string("precious\r\n"));
        }
        if (!closes) {
            // The edit is still there, and a close once the disk has room writes it.
            QCOMPARE(memo->toPlainText(), QStringLiteral("precious"));
            core::testing::FailWritesAfter(-1);
            catcher->messages.clear();
            QVERIFY(window->close());
            QVERIFY(catcher->messages.empty());
            QCOMPARE(testsupport::ReadFile(notes + "Y2008M3D5.txt"), std::string("precious\r\n"));
        }
    }

private:
    void Start() {
        window = testsupport::StartVemora(*test);
        QVERIFY(window->Ready());
    }

    // Works on the month the calendar shows, and confirms the selection so that a click that
    // missed does not go on unnoticed.
    void ClickDay(int day) {
        vemora::TMyCalendar* calendar = window->Calendar();
        const QPoint cell = calendar->CellOfDay(day);
        QTest::mouseClick(calendar, Qt::LeftButton, {},
                          calendar->CellRect(cell.x(), cell.y()).center());
        QCOMPARE(calendar->Day(), day);
    }

    testsupport::OwnHome home;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<vemora::TForm1> window;
    std::string notes;
    int programEnds = 0;
};

QTEST_MAIN(JournalTest)
#include "vemora_journal_test.moc"
