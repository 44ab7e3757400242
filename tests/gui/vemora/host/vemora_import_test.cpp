// File > Import…: a file of another cycle tracker chosen, its preview read, imported or cancelled,
// and the basal chart, the journal, the period log and the footer checked against the file.
#include "core/shared/csv.h"
#include "core/shared/format_text.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/cycle_history/import_file.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/basal/basal.h"
#include "gui/vemora/host/import_dialog.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_files.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;

namespace {

// The whole part counts days and the fraction is the time of day, so 0.4 is 09:36. The window's
// environment and the test's own ReadImportFile call share this moment, so both judge the file's
// dates against the same today, which lies after its last period start of October 20, 2026.
const core::TDateTime kNow = EncodeDate(2026, 12, 15) + 0.4;

// The export all the import tests start from; the tests of unreadable files borrow just its header
// line.
std::string DripSample() {
    return testfiles::DataFile("peers/drip-export.csv").string();
}

// Answers the next modal dialog of class T, once it is the one shown.
template <class T> void AnswerNext(std::function<void(T*)> answer) {
    // A zero timer runs on the next pass of an event loop, including the nested loop of a modal
    // dialog. The answer therefore has to be queued before the step that opens the dialog, since
    // that step may not return until the dialog is closed.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // Several answers can be queued at once. While the file chooser is up, the cast to
        // TImportDialog gives null, so that answer queues itself again and keeps its turn until
        // the preview is visible.
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerNext<T>(answer);
            return;
        }
        answer(dialog);
    });
}

// Call it before Import(). The name is captured by value because the answer runs after this
// function has returned.
void ChooseFile(const std::string& file) {
    AnswerNext<QFileDialog>([file](QFileDialog* chooser) {
        chooser->selectFile(QString::fromStdString(file));
        // QFileDialog::accept is protected, so it is called by name through the meta object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
}

} // namespace

// Each test opens a window on a fresh environment, queues the answers to the dialogs it expects,
// and then calls Import(). What the import did is checked mainly in the files under the test's
// home, and besides that in the footer and in the messages caught.
class ImportTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(kNow);
        // Closing a window ends the program through this hook; an empty function keeps the test
        // process running.
        test->env.EndProgram = [] {};
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        // The window was built on *test, so it has to go while the environment still exists. The
        // catcher goes after the window, so a message raised while it is torn down is still
        // caught.
        window.reset();
        catcher.reset();
        test.reset();
    }

    // drip's own export into an empty home: every reading, sign, note and period start of the
    // file lands where the file says, and the footer follows.
    void dripsExportGoesIntoAnEmptyHome() {
        window = testsupport::StartVemora(*test);
        QString preview;
        QString lastPeriod;
        // The starting values are the opposite of what the checks below expect. If the preview is
        // never answered, the test fails instead of passing on untouched variables.
        bool replaceOffered = true;
        bool averageTaken = false;
        QStringList cut;
        ChooseFile(DripSample());
        // The answer copies what it sees into locals and leaves the checks for later, because a
        // failed QVERIFY inside the lambda would return from the lambda alone and leave the dialog
        // open. Capturing by reference works because the locals outlive Import().
        AnswerNext<TImportDialog>([&](TImportDialog* dialog) {
            preview = dialog->lblCounts->text();
            replaceOffered = dialog->chkReplace->isVisible();
            lastPeriod = dialog->lblLastPeriod->text();
            averageTaken = dialog->chkCycleLength->isChecked();
            cut = testsupport::CutTexts(dialog);
            dialog->btnImport->click();
        });
        Import();
        QVERIFY(!replaceOffered); // nothing recorded to replace
        QVERIFY2(lastPeriod.contains(QStringLiteral("Oct 20, 2026")), qPrintable(lastPeriod));
        QVERIFY(averageTaken);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY2(preview.contains(QStringLiteral("Days in the file: 259")), qPrintable(preview));
        QVERIFY(preview.contains(QStringLiteral("Period starts to add: 9")));
        QCOMPARE(catcher->messages.size(), 1u);
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Temperatures added:")));

        // The expected values come from reading the same file a second time, and the actual ones
        // from a new chart opened on the data folder. The comparison thus covers what was saved,
        // not what the window holds in memory.
        const TImportFile file = ReadImportFile(DripSample(), kNow);
        TBasalChart chart(test->Path("Data/Basal/"), core::Locale::English());
        int readings = 0;
        for (const TImportDay& day : file.Days) {
            const std::string date = core::IsoDate(day.Date);
            // Cells are compared without surrounding blanks, so an empty cell matches "" even if
            // the table pads it.
            const auto cell = [&](int column) {
                return std::string(core::format_text::Trim(chart.Tables().Cell(day.Date, column)));
            };
            // Row 0 stands for a day with no usable reading, whose cell must stay empty. A day
            // with 36.81 gives row 6 and expects "6"; the same reading marked as excluded gives 0
            // and expects "".
            const int row =
                day.Celsius && !day.TemperatureExcluded ? BasalRowOfCelsius(*day.Celsius) : 0;
            QVERIFY2(cell(kBasalBar) == (row > 0 ? std::to_string(row) : ""), date.c_str());
            readings += row > 0 ? 1 : 0;
            std::string discharge;
            // Bleeding takes precedence, since both signs share one cell: a day with bleeding and
            // mucus expects "P". If the bleeding is excluded, the mucus decides, and with neither
            // the cell is empty.
            if (day.Bleeding && !day.BleedingExcluded)
                discharge = "P";
            else if (day.Mucus && !day.MucusExcluded)
                discharge = DischargeOfMucus(*day.Mucus);
            QVERIFY2(cell(kBasalDischarge) == discharge, date.c_str());
            // The outer test asks whether a value was recorded, the inner one looks at the value
            // itself: zero gives "H", anything else "S", and a missing or excluded one an empty
            // cell.
            const std::string cervix =
                day.CervixFirmness && !day.CervixExcluded ? (*day.CervixFirmness ? "S" : "H") : "";
            QVERIFY2(cell(kBasalCervix) == cervix, date.c_str());
            QVERIFY2(cell(kBasalIntercourse) == (day.Intercourse ? "*" : ""), date.c_str());
            const std::string note = NoteFileName(test->Path("Data/Notes/"), DateKey(day.Date));
            if (day.Note.empty()) {
                QVERIFY2(!std::filesystem::exists(note), date.c_str());
            } else {
                std::string expected = day.Note + "\n";
                // A note is stored with CR LF breaks and a closing one, so "a\nb" is expected as
                // "a\r\nb\r\n". Stepping on by 2 passes the pair just inserted; a step of 1 would
                // find the same LF again and the loop would not end.
                for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos;
                     at += 2)
                    expected.replace(at, 1, "\r\n");
                QCOMPARE(testsupport::ReadFile(note), expected);
            }
        }
        // The loop above would also pass if file and chart were both empty; this makes sure that
        // real readings were compared.
        QVERIFY(readings > 150);
        // The log holds one ISO date a line in the order of the file. Comparing the whole text
        // also rules out extra or repeated dates.
        std::string starts;
        for (const core::TDateTime start : file.PeriodStarts)
            starts += core::IsoDate(start) + "\n";
        QCOMPARE(testsupport::ReadFile(test->Path("Data/period-starts.txt")), starts);
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date(),
                 QDate(2026, 10, 20));
        // The average of the file's cycles, taken over because its box was ticked. An untouched
        // footer would show 28.
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_cycle")->value(), 29);
        // Kept at once, not only when the window closes.
        const std::string settings = testsupport::ReadFile(test->Path("Config/application.ini"));
        QVERIFY(settings.find("ui_LastPeriod=10/20/2026") != std::string::npos);
        QVERIFY(settings.find("ui_CycleLength=29") != std::string::npos);
    }

    // A file of a long name: the preview stays within the window's width, the name whole in
    // the tooltip.
    void aLongFileNameKeepsThePreviewNarrow() {
        // The accented letters are written as UTF-8 bytes. The literal is split after them because
        // a hex escape takes in every hex digit that follows, and the "e" of "es" is one.
        const std::string file = test->Path("p\xC3\xA9"
                                            "riodes export\xC3\xA9"
                                            "es " +
                                            std::string(180, 'x') + ".csv");
        testsupport::WriteFile(file, testsupport::ReadFile(DripSample()));
        window = testsupport::StartVemora(*test);
        int width = 0;
        QString toolTip;
        QStringList cut;
        ChooseFile(file);
        AnswerNext<TImportDialog>([&](TImportDialog* dialog) {
            width = dialog->width();
            toolTip = dialog->lblSource->toolTip();
            cut = testsupport::CutTexts(dialog);
            dialog->btnCancel->click();
        });
        Import();
        // The width starts at 0, so the lower bound proves that the preview was shown and
        // measured.
        QVERIFY2(width > 0 && width <= window->width(), qPrintable(QString::number(width)));
        QVERIFY(toolTip.contains(QString::fromStdString(std::string(180, 'x'))));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void cancelWritesNothing() {
        window = testsupport::StartVemora(*test);
        // Read before the import, so the last check compares the footer with its own earlier date
        // and not with a fixed one.
        const QDate lastPeriod =
            testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date();
        ChooseFile(DripSample());
        AnswerNext<TImportDialog>([](TImportDialog* dialog) { dialog->btnCancel->click(); });
        Import();
        QVERIFY(catcher->messages.empty());
        QVERIFY(!std::filesystem::exists(test->Path("Data/Basal/2026-Basal.txt")));
        QVERIFY(!std::filesystem::exists(test->Path("Data/period-starts.txt")));
        // is_empty throws for a folder that does not exist, so this also relies on the start
        // having made the notes folder.
        QVERIFY(std::filesystem::is_empty(test->Path("Data/Notes/")));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->date(), lastPeriod);
    }

    void aFileThatCannotBeReadNamesTheLineAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QByteArray sample = QByteArray::fromStdString(testsupport::ReadFile(DripSample()));
        const QByteArray firstLine = sample.left(sample.indexOf('\n') + 1);
        // A lone E9 byte followed by a comma is not valid UTF-8, which is what makes this row
        // unreadable.
        QTest::newRow("Windows-1252") << firstLine + "2026-03-04,36.27,false,06:09,,2,false,,,,,,,"
                                                     ",,caf\xE9,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n"
                                      << QStringLiteral("Line 2");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
        QTest::newRow("broken line") << firstLine + "2026-03-04,36.27\n"
                                     << QStringLiteral("Line 2");
        QTest::newRow("wrong header")
            << QByteArray("when,how\n2026-03-04,36.27\n") << QStringLiteral("Line 1");
    }

    void aFileThatCannotBeReadNamesTheLineAndWritesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const std::string file = test->Path("bad.csv");
        testsupport::WriteFile(file, bytes.toStdString());
        window = testsupport::StartVemora(*test);
        ChooseFile(file);
        // No answer is queued for the preview: the file has to be refused before that dialog
        // opens, with a message as the sole reaction.
        Import();
        QCOMPARE(catcher->messages.size(), 1u);
        QVERIFY2(catcher->messages[0].text.contains(says), qPrintable(catcher->messages[0].text));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Nothing was imported")));
        QVERIFY(!std::filesystem::exists(test->Path("Data/Basal/2026-Basal.txt")));
        QVERIFY(!std::filesystem::exists(test->Path("Data/period-starts.txt")));
    }

    // A file the import cannot write stops it before the first write: the settings stay.
    void aFileThatCannotBeWrittenStopsItAndKeepsTheSettings() {
        std::filesystem::create_directories(test->Path("Data"));
        const std::string log = test->Path("Data/period-starts.txt");
        testsupport::WriteFile(log, "2025-12-01\n");
        // The log can still be read but not written, so the import meets the obstacle in a file
        // that already has content to lose.
        std::filesystem::permissions(log, std::filesystem::perms::owner_read);
        window = testsupport::StartVemora(*test);
        auto* lastPeriod = testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod");
        const QDate before = lastPeriod->date();
        ChooseFile(DripSample());
        AnswerNext<TImportDialog>([](TImportDialog* dialog) { dialog->btnImport->click(); });
        Import();
        QCOMPARE(catcher->messages.size(), 1u);
        QVERIFY2(catcher->messages[0].text.startsWith(QStringLiteral("The import stopped")) &&
                     catcher->messages[0].text.contains(QString::fromStdString(log)),
                 qPrintable(catcher->messages[0].text));
        QCOMPARE(lastPeriod->date(), before);
        // A finished import would have set 29 here. Together with the missing basal table and the
        // unchanged log below, this shows that nothing was written in part.
        QCOMPARE(testsupport::Find<QSpinBox>(window.get(), "ui_cycle")->value(), 28);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Basal/2026-Basal.txt")));
        QCOMPARE(testsupport::ReadFile(log), std::string("2025-12-01\n"));
    }

    // A reading recorded already differs from the file's: it stays unless the user ticks
    // "Replace what is there".
    void whatIsRecordedStaysUnlessReplaced_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }

    void whatIsRecordedStaysUnlessReplaced() {
        QFETCH(bool, replace);
        {
            std::filesystem::create_directories(test->Path("Data/Basal/"));
            TBasalChart chart(test->Path("Data/Basal/"), core::Locale::English());
            // Row 2 against the file's row 6 makes this the one day with a conflicting value,
            // which the preview has to count as 1.
            chart.Tables().SetCell(EncodeDate(2026, 3, 18), kBasalBar, "2"); // file: 36.81 -> 6
            chart.Tables().Save();
        }
        window = testsupport::StartVemora(*test);
        QString before;
        QString counts;
        bool replaceOffered = false;
        ChooseFile(DripSample());
        AnswerNext<TImportDialog>([&, replace](TImportDialog* dialog) {
            replaceOffered = dialog->chkReplace->isVisible();
            before = dialog->lblCounts->text();
            // Ticking the box recounts at once, so the label is read before and after. In the
            // "kept" row the state does not change and both texts are equal.
            dialog->chkReplace->setChecked(replace);
            counts = dialog->lblCounts->text();
            dialog->btnImport->click();
        });
        Import();
        QVERIFY(replaceOffered);
        QVERIFY(counts.contains(QStringLiteral("Days where a different value is recorded "
                                               "already: 1")));
        QCOMPARE(before != counts, replace); // the replaced reading counts as added
        // Opened anew after the import, so the cell comes from the saved table.
        TBasalChart chart(test->Path("Data/Basal/"), core::Locale::English());
        QCOMPARE(chart.Tables().Cell(EncodeDate(2026, 3, 18), kBasalBar),
                 std::string(replace ? "6" : "2"));
    }

    // A last period typed in the footer is a period start; the one before stays in the log.
    void theFootersLastPeriodGoesIntoTheLog() {
        std::filesystem::create_directories(test->Path("Config"));
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Calendar]\r\nui_LastPeriod=11/20/2026\r\n");
        window = testsupport::StartVemora(*test);
        auto* lastPeriod = testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod");
        QCOMPARE(lastPeriod->date(), QDate(2026, 11, 20));
        lastPeriod->setFocus();
        // The Up key changes the section that is selected; with the day selected, two presses lead
        // from the 20th to the 22nd.
        lastPeriod->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(lastPeriod, Qt::Key_Up); // the 21st, the 22nd, ... as the user types
        QTest::keyClick(lastPeriod, Qt::Key_Up);
        // The 21st was passed on the way and must not count as a period start. The log is written
        // when Return completes the entry, and then holds the old date and the final one.
        QVERIFY(!std::filesystem::exists(test->Path("Data/period-starts.txt")));
        QTest::keyClick(lastPeriod, Qt::Key_Return);
        QCOMPARE(lastPeriod->date(), QDate(2026, 11, 22));
        QCOMPARE(testsupport::ReadFile(test->Path("Data/period-starts.txt")),
                 std::string("2026-11-20\n2026-11-22\n"));
    }

private:
    // The dialogs open and are answered while this call is under way, so queue the answers first.
    // The extra event pass lets work the import has posted finish before the checks.
    void Import() {
        testsupport::Find<QAction>(window.get(), "mmImport")->trigger();
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so even without cleanup() the window would go first,
    // then the catcher, then the environment.
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ImportTest)
#include "vemora_import_test.moc"
