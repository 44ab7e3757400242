/*
 * Runs the seven-day planner window end to end: each test starts a real main window on a fixed
 * date, drives it with clicks, keys and menu actions, then checks the panels, the note files, the
 * folders or the PDFs that result. Planner holds the test environment and the window, waits out
 * the start, and looks up controls by object name and notes by tag 1 to 7. Since every test builds
 * its own Planner, they share little beyond the print output file set through the pellory
 * functions, which the tests that change it put back.
 */
#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "gui/pellory/day_note.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/printing.h"
#include "support/pdf_files.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using testsupport::Find;
using testsupport::MessageCatcher;
using testsupport::ReadFile;
using testsupport::TestEnvironment;
using testsupport::WriteFile;

namespace {

// Pale yellow expected behind Saturday and Sunday; the other days are expected to be plain white.
const QColor kWeekend(255, 255, 240);

// A started main window on a set day.
struct Planner {
    // The clock value goes to the test environment, so "today" is the same on every run. The
    // optional argument is handed to the window as its start argument.
    explicit Planner(core::TDateTime now, std::optional<std::string> argument = std::nullopt)
        : test(now), window(test.env, std::move(argument)) {
        // Started() is awaited with the timer running at interval 0, so the start takes place as
        // soon as the event loop turns instead of after the timer's normal delay.
        auto* timer = Find<QTimer>(&window, QStringLiteral("Timer1"));
        timer->setInterval(0);
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(window.Started(), 5000);
        window.showNormal();
        window.resize(1050, 700);
        // Keyboard focus exists only in the active window. Without this wait the later hasFocus()
        // checks and the saving that follows a change of focus could not be tested.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Notes are keyed by their tag as text, so tag 3 is looked up as "3". Tag 1 is the first day
    // shown and tag 7 the last; with a start on Mar 05, tag 3 is Mar 07.
    pellory::TEdit* Note(int tag) const { return window.DayNotes().value(QString::number(tag)); }
    QPlainTextEdit* Memo(int tag) const { return Find<QPlainTextEdit>(Note(tag), "Memo1"); }
    QString Heading(int tag) const { return Find<QLabel>(Note(tag), "Date_Label")->text(); }
    template <class T = QWidget> T* Control(const char* name) {
        return Find<T>(&window, QLatin1String(name));
    }
    // The stem is the day as in "Mar-05-2024", giving DB/Mar-05-2024.txt below the test
    // environment's own root.
    std::string NotePath(const std::string& stem) const { return test.Path("DB/" + stem + ".txt"); }

    // The order of these two members matters: window is built from test.env, so test must be
    // constructed first, and it is destroyed last, after the window.
    TestEnvironment test;
    pellory::TForm1 window;
};

// The whole part is the day and the fraction the time of day, so 0.75 is 18:00. Tests pass a
// fraction to show that the clock does not disturb the day arithmetic.
core::TDateTime Day(int y, int m, int d, double time = 0.0) {
    return core::EncodeDate(y, m, d) + time;
}

// Counts page objects by searching the raw bytes. The page tree node "/Type /Pages" also starts
// with the search text, so the 12-character comparison leaves it out: one tree node and three
// pages give 3. It relies on the page objects being stored uncompressed with exactly this spacing.
int PdfPageCount(const std::string& pdf) {
    int count = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++count;
    return count;
}

} // namespace

// Qt Test runs the private slots one after another, and initTestCase once before the first. A
// failed QVERIFY or QCOMPARE returns from the function it stands in, so cleanup placed after a
// check is skipped when that check fails.
class PelloryWeekTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points the standard paths at separate test locations, which keeps the user's real
    // settings and data out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsTodayWithWeekendColoursAcrossTheYearEnd() {
        // Dec 29, 2024 is a Sunday, so the seven panels cover both weekend colours, at tags 1 and
        // 7, and the change of year between tags 3 and 4.
        Planner planner(Day(2024, 12, 29, 0.75));
        WriteFile(planner.NotePath("Jan-01-2025"), "new year\r\nparty\r\n");
        // The file was written after the start: move away and back to read it.
        QTest::mouseClick(planner.Control<QLabel>("Right"), Qt::LeftButton);
        // The net move is zero: the week goes to Dec 30 and back to Dec 29, and Jan 01 is again
        // the fourth day.
        QTest::mouseClick(planner.Control<QLabel>("Left"), Qt::LeftButton);

        const char* headings[] = {"Sunday Dec 29",    "Monday Dec 30",   "Tuesday Dec 31",
                                  "Wednesday Jan 01", "Thursday Jan 02", "Friday Jan 03",
                                  "Saturday Jan 04"};
        for (int tag = 1; tag <= 7; ++tag) {
            pellory::TEdit* note = planner.Note(tag);
            QCOMPARE(planner.Heading(tag), QString::fromLatin1(headings[tag - 1]));
            const QColor expected = (tag == 1 || tag == 7) ? kWeekend : QColor(Qt::white);
            QCOMPARE(Find<QPlainTextEdit>(note, "Memo1")->palette().color(QPalette::Base),
                     expected);
            QCOMPARE(Find<QWidget>(note, "BottomBar")->palette().color(QPalette::Window), expected);
        }
        QCOMPARE(planner.Note(1)->Note().NoteFile, planner.NotePath("Dec-29-2024"));
        QCOMPARE(planner.Note(7)->Note().NoteFile, planner.NotePath("Jan-04-2025"));
        // The file's CRLF line ends become single newlines in the memo, and the line end that
        // closes the file does not show up as an empty last line.
        QCOMPARE(planner.Memo(4)->toPlainText(), QStringLiteral("new year\nparty"));
        // Panel7 sits sixth from the left and Panel6 last.
        QCOMPARE(planner.Control("Panel7")->property("Tag").toInt(), 6);
        // Compares real positions, because the numbers in the panel names do not follow the order
        // on screen.
        QVERIFY(planner.Control("Panel6")->x() > planner.Control("Panel7")->x());
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->date(), QDate(2024, 12, 29));
    }

    void dayNumberArgumentOpensThatDay() {
        Planner planner(Day(2024, 12, 29), std::string("45356"));
        QCOMPARE(planner.Heading(1), QStringLiteral("Tuesday Mar 05"));
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->date(), QDate(2024, 3, 5));
        // The offset is counted in days from today to the first day shown. Today, Dec 29, 2024, is
        // day 45655 and the argument is day 45356, so the offset is -299.
        QCOMPARE(planner.window.DayOffset(), 45356 - 45655);

        // An argument that does not parse as a day number is ignored and the planner opens on
        // today.
        Planner notANumber(Day(2024, 12, 29), std::string("tomorrow"));
        QCOMPARE(notANumber.Heading(1), QStringLiteral("Sunday Dec 29"));
    }

    // Only the day typed into gets a file: the untouched days of the week get none.
    void leavingANoteWritesTheTypedDayOnly() {
        Planner planner(Day(2024, 3, 5, 0.4));
        QPlainTextEdit* memo = planner.Memo(3);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, "call Anna");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "dentist 3pm");
        // Moving the focus to another note is what triggers the write; no save command is given
        // here.
        planner.Memo(5)->setFocus();
        QTRY_VERIFY(planner.Memo(5)->hasFocus());

        const char* stems[] = {"Mar-05-2024", "Mar-06-2024", "Mar-07-2024", "Mar-08-2024",
                               "Mar-09-2024", "Mar-10-2024", "Mar-11-2024"};
        // The == compares pointers, not text. That works because stem is taken from the same
        // array, so it is true for Mar-07-2024 alone.
        for (const char* stem : stems)
            QVERIFY2(core::FileExists(planner.NotePath(stem)) == (stem == stems[2]), stem);
        // On disk each line ends in CRLF, including the last one, although no Return was typed
        // after "dentist 3pm".
        QCOMPARE(ReadFile(planner.NotePath("Mar-07-2024")),
                 std::string("call Anna\r\ndentist 3pm\r\n"));
        // Closing saves again, so the check is repeated to show that this second pass does not
        // create files for the empty days either.
        planner.window.close();
        for (const char* stem : stems)
            QVERIFY2(core::FileExists(planner.NotePath(stem)) == (stem == stems[2]), stem);
    }

    void arrowsAndPickerMoveEveryPanelWithoutLosingTypedText() {
        Planner planner(Day(2024, 3, 5, 0.9));
        // Picked ten days ahead at another time of day: the first panel shows exactly that day.
        planner.Control<QDateEdit>("Date_Picker")->setDate(QDate(2024, 3, 15));
        QCOMPARE(planner.Heading(1), QStringLiteral("Friday Mar 15"));
        QCOMPARE(planner.Heading(7), QStringLiteral("Thursday Mar 21"));

        // Typed into a note that has no file yet; the arrow does not take the focus.
        QPlainTextEdit* memo = planner.Memo(2);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, "pay rent");
        // Because the focus stays in the memo, the save on leaving a note does not happen here.
        // The move itself has to write the text before the panel takes on its next day.
        QTest::mouseClick(planner.Control<QLabel>("Right"), Qt::LeftButton);
        QVERIFY(memo->hasFocus());
        // The week now starts on Mar 16, so tag 1 is Mar 15 plus 1 and tag 7 is Mar 22. A leftover
        // 0.9 from the start time would break the comparison.
        for (int tag = 1; tag <= 7; ++tag)
            QCOMPARE(planner.Note(tag)->NoteDate(), Day(2024, 3, 15) + tag);
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->date(), QDate(2024, 3, 16));
        QCOMPARE(ReadFile(planner.NotePath("Mar-16-2024")), std::string("pay rent\r\n"));
        // The text went with its day: now shown by the first panel.
        QCOMPARE(planner.Memo(1)->toPlainText(), QStringLiteral("pay rent"));
        QCOMPARE(planner.Memo(2)->toPlainText(), QString());

        // Two steps back from Mar 16 give Mar 14, which puts Mar 16 and its text at tag 3.
        QTest::mouseClick(planner.Control<QLabel>("Left"), Qt::LeftButton);
        QTest::mouseClick(planner.Control<QLabel>("Left"), Qt::LeftButton);
        QCOMPARE(planner.Heading(1), QStringLiteral("Thursday Mar 14"));
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->date(), QDate(2024, 3, 14));
        QCOMPARE(planner.Memo(3)->toPlainText(), QStringLiteral("pay rent"));
        // Days nobody typed into leave no files behind when the week moves.
        QVERIFY(!core::FileExists(planner.NotePath("Mar-21-2024")));
    }

    void layoutFollowsTheWindowWidth() {
        Planner planner(Day(2024, 3, 5));
        planner.window.resize(700, 600);
        // A resize may take effect only after the event loop has run, so the width is awaited
        // before anything is measured.
        QTRY_COMPARE(planner.window.width(), 700);
        for (int tag = 1; tag <= 7; ++tag) {
            // The window width is shared equally: 700 / 7 = 100 per panel. The memo is 2 pixels
            // narrower than its panel, and the note is 132 pixels lower than the window.
            QCOMPARE(planner.Note(tag)->HostPanel()->width(), 100);
            QCOMPARE(planner.Memo(tag)->width(), 98);
            QCOMPARE(planner.Note(tag)->height(), 600 - 132);
            QCOMPARE(planner.Note(tag)->HostPanel()->x(), (tag - 1) * 100);
            // The panel is as tall as the page, so the note is never cut off.
            QTRY_COMPARE(planner.Note(tag)->HostPanel()->height(),
                         planner.Control("WeekPage")->height());
            QVERIFY(planner.Note(tag)->height() <= planner.Control("WeekPage")->height());
        }
        // 700 is narrower than 540 plus the picker: the picker stays at 270.
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->x(), 270);
        planner.window.resize(1400, 600);
        QTRY_COMPARE(planner.window.width(), 1400);
        // With enough room the picker is centred in the window instead of standing at the fixed
        // 270.
        QCOMPARE(planner.Control<QDateEdit>("Date_Picker")->x(),
                 (1400 - planner.Control<QDateEdit>("Date_Picker")->width()) / 2);
        // 1400 / 7 = 200 per panel, less the same 2 pixels.
        QCOMPARE(planner.Memo(1)->width(), 198);

        planner.Control<QAction>("SmallCalendar1")->trigger();
        // The small layout sets a window of 770 by 550, and 770 / 7 gives panels of 110.
        QTRY_COMPARE(planner.window.width(), 770);
        QCOMPARE(planner.window.height(), 550);
        QCOMPARE(planner.Note(1)->HostPanel()->width(), 110);
    }

    void dayFolderIsCreatedAndOpened() {
        Planner planner(Day(2024, 3, 5));
        pellory::TEdit* note = planner.Note(2);
        // The two labels share one role and exactly one is visible: FolderCreate while the day has
        // no folder, FolderOpen once it has.
        QVERIFY(Find<QLabel>(note, "FolderCreate")->isVisible());
        QVERIFY(!Find<QLabel>(note, "FolderOpen")->isVisible());
        QTest::mouseClick(Find<QLabel>(note, "FolderCreate"), Qt::LeftButton);
        QVERIFY(core::DirectoryExists(planner.test.Path("UserData/Mar-06-2024")));
        QVERIFY(Find<QLabel>(note, "FolderOpen")->isVisible());
        QVERIFY(!Find<QLabel>(note, "FolderCreate")->isVisible());
        // One click both creates the folder and opens it. The opening is checked through the call
        // recorded by the test shell.
        QCOMPARE(planner.test.shell.calls.back().what, std::string("OpenFolder"));
        QCOMPARE(planner.test.shell.calls.back().target, planner.test.Path("UserData/Mar-06-2024"));
        // The picture follows the folder when the week moves.
        QTest::mouseClick(planner.Control<QLabel>("Right"), Qt::LeftButton);
        // Mar 06 has moved from tag 2 to tag 1, and tag 2 now shows Mar 07, which has no folder.
        QVERIFY(Find<QLabel>(planner.Note(1), "FolderOpen")->isVisible());
        QVERIFY(Find<QLabel>(planner.Note(2), "FolderCreate")->isVisible());
    }

    void printingANoteGivesAPdfWithThePagesItCounts() {
        Planner planner(Day(2024, 3, 5));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("note.pdf"));
        // Sends the print to a PDF file, so the result can be read back and counted.
        pellory::SetPrintOutputFile(pdf);
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("item %1").arg(i);
        planner.Memo(1)->setPlainText(lines.join(QLatin1Char('\n')));
        MessageCatcher catcher;
        QTest::mouseClick(Find<QToolButton>(planner.Note(1), "print_button"), Qt::LeftButton);
        // Put back before the first check, since a failing check would return early and leave the
        // file set for the following tests.
        pellory::SetPrintOutputFile(QString());
        QCOMPARE(catcher.messages.size(), std::size_t(1));
        const QString text = catcher.messages[0].text;
        QVERIFY2(text.endsWith(QStringLiteral(" pages printed")), qPrintable(text));
        // The count is the first word of the message: "4 pages printed" gives 4. It must equal the
        // number of pages found in the PDF, and 150 lines must need at least three.
        const int pages = text.section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY2(pages >= 3, qPrintable(text));
        const std::string content = ReadFile(pdf.toStdString());
        QCOMPARE(PdfPageCount(content), pages);
        QCOMPARE(pellory::PrintTitle, std::string("Tuesday Mar 05"));
    }

    // "Save as PDF…" lays the note out as it prints, header, footer and every page, its
    // words as text; a folder that takes no file gets a message and no file.
    void savingANoteAsPdfKeepsItsPagesAndWords() {
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        Planner planner(Day(2024, 3, 5));
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Termin %1 bei Müller").arg(i);
        planner.Memo(1)->setPlainText(lines.join(QLatin1Char('\n')));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("note.pdf"));
        {
            // The chooser supplies the path for the file dialog and records the suggested name.
            // The inner block ends it and the catcher before a second pair is set up below.
            testsupport::PdfChooser chooser(pdf);
            MessageCatcher catcher;
            QTest::mouseClick(Find<QToolButton>(planner.Note(1), "save_pdf_button"),
                              Qt::LeftButton);
            QVERIFY(catcher.messages.empty());
            QCOMPARE(QFileInfo(chooser.suggested.value(0)).fileName(),
                     QStringLiteral("Tuesday Mar 05.pdf"));
        }
        QVERIFY(testsupport::IsPdf(pdf));
        QVERIFY(PdfPageCount(ReadFile(pdf.toStdString())) >= 3);
        const QString text = testsupport::PdfText(pdf);
        // The first and last items show that no page was dropped, "Page 3" that the footer is
        // printed, and the umlaut that the text survives as real characters.
        for (const char* words :
             {"Tuesday Mar 05", "Termin 1 bei Müller", "Termin 150 bei Müller", "Page 3"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(words + (" in: " + text)));
        QCOMPARE(testsupport::FilesIn(out.path()), QStringList{QStringLiteral("note.pdf")});

        // Second half: the same click with a target folder that refuses files must end in one
        // critical message and leave nothing behind, not even a partial file.
        const QString folder = testsupport::UnwritableFolder(out);
        testsupport::PdfChooser chooser(folder + QStringLiteral("/note.pdf"));
        MessageCatcher catcher;
        QTest::mouseClick(Find<QToolButton>(planner.Note(1), "save_pdf_button"), Qt::LeftButton);
        QCOMPARE(catcher.messages.size(), std::size_t(1));
        QCOMPARE(catcher.messages[0].icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/note.pdf")));
        QCOMPARE(testsupport::FilesIn(folder), QStringList());
    }

    void editMenuActsOnTheNoteInUse() {
        Planner planner(Day(2024, 3, 5));
        QPlainTextEdit* memo = planner.Memo(4);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, "abc");
        // The menu actions have no note of their own to work on; they go to the current note,
        // which is the one that last took the focus here.
        QCOMPARE(planner.window.CurrentNote(), planner.Note(4));
        planner.Control<QAction>("SelectAll1")->trigger();
        planner.Control<QAction>("Cut1")->trigger();
        QCOMPARE(memo->toPlainText(), QString());
        // The cut is a single undo step, so one Undo brings back the whole text.
        planner.Control<QAction>("Undo1")->trigger();
        QCOMPARE(memo->toPlainText(), QStringLiteral("abc"));
    }

    void printerSetupShowsTheSystemDialog() {
        Planner planner(Day(2024, 3, 5));
        bool shown = false;
        // Triggering the action blocks while the dialog is open, so the answer must be queued
        // beforehand. It looks for a modal dialog and tries again every 10 ms until there is one.
        // It is a std::function because the lambda has to name itself to queue the next try.
        std::function<void()> answer = [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->reject();
            } else {
                QTimer::singleShot(10, answer);
            }
        };
        QTimer::singleShot(0, answer);
        planner.Control<QAction>("PrinterSetup1")->trigger();
        QVERIFY(shown);
    }

    void printerSetupChoiceIsWhatTheNextPrintUses() {
        Planner planner(Day(2024, 3, 5));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("chosen file.pdf"));
        QString title;
        QString okCaption;
        // The callback has to be registered before the action is triggered, as it runs while the
        // dialog is open. Title and caption are copied out and compared afterwards, because a
        // failed check in here would leave only the lambda.
        testsupport::OnNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<QPrintDialog*>(shown);
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            auto* printers = Find<QComboBox>(dialog, "printers");
            // Matched by its beginning, so text that follows "Print to File" in the entry does not
            // matter.
            const int toFile =
                printers->findText(QStringLiteral("Print to File"), Qt::MatchStartsWith);
            QVERIFY(toFile >= 0);
            printers->setCurrentIndex(toFile);
            Find<QLineEdit>(dialog, "filename")->setText(pdf);
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            okCaption = ok->text();
            ok->click();
        });
        planner.Control<QAction>("PrinterSetup1")->trigger();
        // The choice made in the dialog stays in force for later prints. The guard clears it on
        // every way out, including a failed check.
        const auto restore = qScopeGuard([] { pellory::SetPrintOutputFile(QString()); });
        QCOMPARE(title, QStringLiteral("Printer Setup"));
        QCOMPARE(okCaption, QStringLiteral("OK"));

        planner.Memo(2)->setPlainText(QStringLiteral("Dentist at nine"));
        MessageCatcher catcher;
        QTest::mouseClick(Find<QToolButton>(planner.Note(2), "print_button"), Qt::LeftButton);
        QCOMPARE(catcher.messages.size(), std::size_t(1));
        // The message uses the plural for a single page too.
        QCOMPARE(catcher.messages[0].text, QStringLiteral("1 pages printed"));
        const std::string content = ReadFile(pdf.toStdString());
        // rfind with position 0 tests only the start of the content, so this is a "begins with
        // %PDF" check.
        QVERIFY(content.rfind("%PDF", 0) == 0);
        QCOMPARE(PdfPageCount(content), 1);
    }

    void helpAboutShowsTheAboutBox() {
        Planner planner(Day(2024, 3, 5));
        QString text;
        testsupport::OnNextDialog([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            QVERIFY(box != nullptr);
            text = box->text() + QLatin1Char(' ') + box->informativeText();
            QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
            // Accepting the box ends its modal loop, which lets the trigger below return.
            box->accept();
        });
        planner.Control<QAction>("About1")->trigger();
        QVERIFY2(text.contains(QStringLiteral("Pellory")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Version ")), qPrintable(text));
    }

    void topBarMarksTheViewShown() {
        Planner planner(Day(2024, 3, 5));
        const char* buttons[] = {"Image1", "Image2", "btnGoals", "Image4"};
        // Lists every checked button, so comparing with one name proves both that this button is
        // marked and that no other is.
        auto marked = [&] {
            QStringList names;
            for (const char* name : buttons)
                if (planner.Control<QToolButton>(name)->isChecked())
                    names << QLatin1String(name);
            return names.join(QLatin1Char(','));
        };
        QCOMPARE(marked(), QStringLiteral("Image1"));
        // Image1 comes twice at the end on purpose: clicking the button of the view already shown
        // must leave it marked, not switch it off.
        for (const char* name : {"Image2", "btnGoals", "Image4", "Image1", "Image1"}) {
            QTest::mouseClick(planner.Control<QToolButton>(name), Qt::LeftButton);
            QCOMPARE(marked(), QLatin1String(name));
        }
    }

    void editMenuShowsItsShortcuts() {
        Planner planner(Day(2024, 3, 5));
        const std::pair<const char*, QKeySequence::StandardKey> items[] = {
            {"Undo1", QKeySequence::Undo},
            {"Cut1", QKeySequence::Cut},
            {"Copy1", QKeySequence::Copy},
            {"Paste1", QKeySequence::Paste},
            {"SelectAll1", QKeySequence::SelectAll}};
        // The expected keys come from Qt's standard keys, so the test follows the bindings of the
        // platform it runs on.
        for (const auto& [name, key] : items)
            QCOMPARE(planner.Control<QAction>(name)->shortcut(), QKeySequence(key));
        // The keys still reach the note in use: the menu does not take them away from it.
        QPlainTextEdit* memo = planner.Memo(3);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, "keep me");
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), QString());
        // Pastes what Ctrl+X put on the clipboard, so this also proves that the cut did more than
        // delete.
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), QStringLiteral("keep me"));
    }

    void closingWritesTheNotes() {
        auto planner = std::make_unique<Planner>(Day(2024, 3, 5));
        // The text is set by code and the memo never takes the focus, so leaving a note cannot be
        // what saves it. The Planner is also still alive at the check, so the write comes from
        // Exit1 and not from destruction.
        planner->Memo(6)->setPlainText(QStringLiteral("weekend plans"));
        planner->Control<QAction>("Exit1")->trigger();
        QCOMPARE(ReadFile(planner->NotePath("Mar-10-2024")), std::string("weekend plans\r\n"));
    }

    void unwritableNoteFolderShowsTheErrorAndKeepsTheText() {
        Planner planner(Day(2024, 3, 5));
        // Removing the whole DB folder makes the write fail; the text is set afterwards so that
        // there is something to save.
        QDir(QString::fromStdString(planner.test.Path("DB"))).removeRecursively();
        planner.Memo(1)->setPlainText(QStringLiteral("keep me"));
        MessageCatcher catcher;
        planner.window.SaveAllNotes();
        QVERIFY(!catcher.messages.empty());
        QCOMPARE(catcher.messages[0].icon, QMessageBox::Critical);
        // A failed save must not clear or reload the memo, as it now holds the only copy of the
        // text.
        QCOMPARE(planner.Memo(1)->toPlainText(), QStringLiteral("keep me"));
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(PelloryWeekTest)
#include "pellory_week_test.moc"
