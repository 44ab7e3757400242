/*
 * Drives the doctor's report dialog from the main window's menu and checks what comes out: the
 * HTML page, the saved PDF, the printed PDF or a refusal. Tracker files and settings with known
 * figures are written before the window starts, and some tests then type health records into the
 * running window, so that both sources must meet in the report. RunDialog sets the dates and
 * presses a button; the outcome is read from disk, from the recorded shell calls and from the
 * caught messages. A new environment, catcher and window are made for each test function.
 */
#include "core/shared/year_table.h"
#include "core/vemora/report/doctor_report.h"
#include "core/vemora/trackers/basal/basal.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "core/vemora/trackers/weight/weight.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/report/doctor_report_dialog.h"
#include "support/pdf_files.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

class DoctorReportTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The catcher is in place before the window exists, so a message shown while starting is
        // caught too.
        catcher = std::make_unique<testsupport::MessageCatcher>();
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 3, 20) + 0.5);
        // Replaced with an empty function, so that a call to it does not end the test run.
        test->env.EndProgram = [] {};
        // Has to come before the start, so that the window finds the settings and the trackers'
        // data on disk.
        WriteTrackerFiles();
        window = testsupport::StartVemora(*test);
    }

    void cleanup() {
        // The window goes first, while the catcher and the environment it was started on are still
        // there.
        window.reset();
        catcher.reset();
        test.reset();
    }

    void theToolsMenuOpensTheDialogOnTheLastThreeMonths() {
        auto* item = Find<QAction>(window.get(), "mDoctorReport");
        QCOMPARE(item->text(), QStringLiteral("Doctor's Report\u2026"));
        // Both dates start out null, so the comparisons at the end fail if the callback did not
        // run.
        QDate from;
        QDate to;
        testsupport::OnNextDialog([&](QWidget* shown) {
            QVERIFY(qobject_cast<TfrmDoctorReport*>(shown) != nullptr);
            from = Find<QDateEdit>(shown, "dtFrom")->date();
            to = Find<QDateEdit>(shown, "dtTo")->date();
            Find<QPushButton>(shown, "btnClose")->click();
        });
        item->trigger();
        // Today is 20 March 2024 in the environment; three calendar months back is 20 December
        // 2023, not a fixed number of days.
        QCOMPARE(from, QDate(2023, 12, 20));
        QCOMPARE(to, QDate(2024, 3, 20));
    }

    // What the user typed into the health view and the trackers' files reach the page.
    void openWritesThePageWithEverySectionAndOpensIt() {
        TypeHealthRecords();
        RunDialog([](QWidget* dialog) { Find<QPushButton>(dialog, "btnOpen")->click(); });
        QVERIFY2(catcher->messages.empty(), qPrintable(Messages()));
        const std::string html = testsupport::ReadFile(test->Path("Build/doctor.html"));
        // The figures follow from WriteTrackerFiles. 150 pounds at 66 inches give 703 * 150 / (66
        // * 66) = 24.2. The systolic values in range, 140, 120 and 130, average 130.0; with the
        // 190 of 1 February they would give 145.0. Two of three is 66.7, rounded to 67%. A 28-day
        // cycle from 1 March less 14 luteal days puts the O on the 15th. The basal rows go 12, 13,
        // 12 and then 8, 7, so the shift falls on 5 March. Typed text must arrive with its & and <
        // > escaped.
        for (const char* expected : {
                 "<td>Aspirin &amp; more</td>",      // typed into the health DB
                 "<p>Penicillin &lt;severe&gt;</p>", // typed into the allergy memo
                 "<td>Mar 4, 2024</td><td class=\"num\">150</td><td class=\"num\">24.2</td>",
                 "<td class=\"num\">3</td><td class=\"num\">130.0</td>", // average systolic
                 "High readings: 2 of 3 (67%)",
                 "<td>15<br><b>O</b></td>",       // the calendar of the range
                 "<tr><td>Mar 5, 2024</td></tr>", // the shift day
             })
            QVERIFY2(html.find(expected) != std::string::npos, expected);
        // 1 February lies before the chosen first day.
        QVERIFY(html.find("Feb 1, 2024") == std::string::npos);
        // The last call is the one that counts, since the shell also records what was opened
        // before.
        QCOMPARE(test->shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(test->shell.calls.back().target, test->Path("Build/doctor.html"));
    }

    void saveAsPdfWritesTheWordsAsText() {
        // The words are read back with an outside program; where it is not installed the test is
        // skipped, not failed.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        TypeHealthRecords();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("for the doctor.pdf"));
        // Answers the question for a file name with this path and records the name that was
        // suggested. It must exist before the button is pressed.
        testsupport::PdfChooser chooser(pdf);
        RunDialog([&](QWidget* dialog) { Find<QPushButton>(dialog, "btnSavePdf")->click(); });
        QCOMPARE(chooser.suggested.size(), 1);
        // Just the end is compared, because the suggestion starts with a folder that depends on
        // the machine. The two dates are RunDialog's default range.
        QVERIFY2(chooser.suggested[0].endsWith(QStringLiteral("Doctor's report 2024-02-15 to "
                                                              "2024-03-20.pdf")),
                 qPrintable(chooser.suggested[0]));
        QVERIFY2(catcher->messages.empty(), qPrintable(Messages()));
        // rfind with position 0 matches at the very start or not at all, so this asks whether the
        // file begins with the PDF signature.
        QVERIFY(testsupport::ReadFile(pdf.toStdString()).rfind("%PDF", 0) == 0);
        // Only the PDF is left: its temporary file went into it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        QProcess text;
        // The dash sends the text to standard output instead of to a file beside the PDF, which
        // the count above would not expect.
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // Here & and < stand unescaped, unlike in the HTML test: the PDF holds the words as they
        // are read.
        for (const char* expected :
             {"report for the doctor", "Aspirin & more", "Penicillin <severe>",
              "Weight and body mass index", "24.2", "130.0", "Cover line"})
            QVERIFY2(words.contains(QString::fromUtf8(expected)),
                     qPrintable(QStringLiteral("%1 missing in:\n%2").arg(expected, words)));
    }

    // A page never ends on a section's heading or a heading with a line under it: the heading
    // goes over with what follows. (The web engine's layout; Qt's own has no such rule.)
    void noPageEndsOnAHeading() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        TypeHealthRecords();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        testsupport::PdfChooser chooser(pdf);
        RunDialog([&](QWidget* dialog) { Find<QPushButton>(dialog, "btnSavePdf")->click(); });
        QVERIFY2(catcher->messages.empty(), qPrintable(Messages()));
        // Decided from the finished PDF, since the rule about headings holds for one of the two
        // layouts.
        if (!testsupport::LaidOutByWebEngine(pdf))
            QSKIP("laid out without the web engine");
        // Compared with whole trimmed lines, so a sentence or a table row that merely contains a
        // word such as Cycle does not count as a heading.
        const QStringList headings = {"Cycle",
                                      "Basal body temperature",
                                      "Weight and body mass index",
                                      "Blood pressure",
                                      "Current prescriptions",
                                      "Immunizations",
                                      "Appointments",
                                      "Allergies and medical conditions",
                                      "Blood type",
                                      "Contacts"};
        QList<QStringList> pages;
        // The number of pages is not known beforehand: one page is extracted at a time, first and
        // last page being the same number, until pdftotext fails or yields no text.
        for (int page = 1;; ++page) {
            QProcess text;
            text.start(pdftotext,
                       {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                        QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            QStringList lines;
            for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
                if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f"))
                    lines << line.trimmed();
            if (text.exitCode() != 0 || lines.isEmpty())
                break; // past the last page
            pages << lines;
        }
        // With a single page the loop below would have nothing to check and the test would pass
        // without proof.
        QVERIFY(pages.size() >= 2);
        // Every page but the last, which ends where the report does.
        for (int page = 0; page + 1 < pages.size(); ++page) {
            const QStringList& lines = pages[page];
            // Looks at the last line and the one before it, which covers a heading with one line
            // under it. The minimum keeps the index in range on a page of one line.
            for (int back = 1; back <= std::min<qsizetype>(2, lines.size()); ++back)
                QVERIFY2(!headings.contains(lines[lines.size() - back]),
                         qPrintable(QStringLiteral("page %1 ends on \"%2\"")
                                        .arg(page + 1)
                                        .arg(lines[lines.size() - back])));
        }
    }

    void aPdfThatCannotBeWrittenLeavesNothing() {
        QTemporaryDir out;
        // Named but not created, so the PDF has no folder to go to. The last check makes sure that
        // saving did not create it on the way.
        const QString folder = out.filePath(QStringLiteral("missing"));
        testsupport::PdfChooser chooser(folder + QStringLiteral("/report.pdf"));
        RunDialog([](QWidget* dialog) { Find<QPushButton>(dialog, "btnSavePdf")->click(); });
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void printGoesToThePrinterWithoutADialog() {
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        // With PDF as output format the printer writes a file, so no real printer is needed and
        // the result can be read back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(pdf);
        // Given to the window before the dialog opens, so that Print has a printer and need not
        // ask for one.
        window->SetReportPrinter(&printer);
        RunDialog([](QWidget* dialog) { Find<QPushButton>(dialog, "btnPrint")->click(); });
        QVERIFY2(catcher->messages.empty(), qPrintable(Messages()));
        QVERIFY(testsupport::ReadFile(pdf.toStdString()).rfind("%PDF", 0) == 0);
    }

    void aFirstDayAfterTheLastIsRefused() {
        // From 10 March to 1 March: the range is turned round, so the button must lead to one
        // message and neither a page nor an opened document.
        RunDialog([](QWidget* dialog) { Find<QPushButton>(dialog, "btnOpen")->click(); },
                  QDate(2024, 3, 10), QDate(2024, 3, 1));
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].text,
                 QStringLiteral("The first day lies after the last day."));
        QVERIFY(!std::filesystem::exists(test->Path("Build/doctor.html")));
        // The list may be empty, and back() on an empty vector is undefined, so emptiness is
        // tested first.
        QVERIFY(test->shell.calls.empty() ||
                test->shell.calls.back().target != test->Path("Build/doctor.html"));
    }

    void theDayPanelSaysWhatItsFiguresAre() {
        window->ShowView(QStringLiteral("calendar"));
        auto* note = Find<QLabel>(testsupport::DayPanel(window.get()), "ui_estimate_note");
        // isVisible is true only if the widgets around the label are shown as well, which is why
        // the calendar view is chosen first.
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString::fromLatin1(kEstimateNote));
        // It stands right under the advice.
        auto* advice = Find<QWidget>(testsupport::DayPanel(window.get()), "ui_advise");
        // bottom() is the last row inside the rectangle, so a note that starts on the very next
        // row passes.
        QVERIFY(note->geometry().top() >= advice->geometry().bottom());
    }

private:
    void WriteTrackerFiles() {
        std::filesystem::create_directories(test->Path("Config"));
        // The dates are written month first: 3/1/2024 is 1 March. The height and the unit setting
        // are what the body mass index in the report is worked out from.
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Calendar]\r\nui_Goal=1\r\nui_LastPeriod=3/1/2024\r\n"
                               "ui_CycleLength=28\r\nui_luteal=14\r\n"
                               "[Application]\r\nMeasure_Units=I\r\n[BMI]\r\nHeight=66\r\n");
        const std::string weightDir = test->Path("Data/Weight/");
        std::filesystem::create_directories(weightDir);
        core::TYearTables weights(core::TYearTableLayout{weightDir, ".txt", 10, {}, nullptr});
        // Lies before the 15 February that RunDialog starts from, so the report must leave it out.
        weights.SetCell(EncodeDate(2024, 2, 1), kWeightColumn, "152");
        weights.SetCell(EncodeDate(2024, 3, 4), kWeightColumn, "150");
        weights.Save();
        const std::string basalDir = test->Path("Data/Basal/");
        std::filesystem::create_directories(basalDir);
        TBasalChart basal(basalDir, core::Locale::English());
        // The month is loaded before the columns are looked up by date and the readings set; Save
        // then writes them to the folder.
        basal.Load(EncodeDate(2024, 3, 1));
        const std::pair<int, int> temperatures[] = {{2, 12}, {3, 13}, {4, 12}, {5, 8}, {6, 7}};
        for (const auto& [day, row] : temperatures)
            basal.SetReading(basal.ColumnOf(EncodeDate(2024, 3, day)), row);
        basal.Save();
        const std::string heartDir = test->Path("Data/Heart/");
        std::filesystem::create_directories(heartDir);
        TPressureLog log;
        const std::array<std::array<const char*, 3>, 4> readings = {
            {{"140", "90", "70"}, {"120", "78", "64"}, {"130", "70", "66"}, {"190", "100", "90"}}};
        // Runs parallel to the readings above. The fourth, 190/100 on 1 February, is out of range
        // and high enough to spoil the average if it slipped in.
        const core::TDateTime days[] = {EncodeDate(2024, 3, 2), EncodeDate(2024, 3, 5),
                                        EncodeDate(2024, 3, 9), EncodeDate(2024, 2, 1)};
        for (std::size_t i = 0; i < readings.size(); ++i) {
            // The cells below go to row 1 in every pass, so row 1 has to be the reading just
            // added. The three values fill the systolic column and the two after it.
            log.AddReading(days[i], core::EncodeTime(8, 0, 0));
            for (int c = 0; c < 3; ++c)
                log.SetCell(kBpSystolic + c, 1, readings[i][static_cast<std::size_t>(c)]);
        }
        // One file takes the whole year, which fits because the four days lie in 2024.
        log.Save(PressureFileName(heartDir, 2024));
    }

    // A prescription into the health database and an allergy into its memo, as a user types.
    void TypeHealthRecords() {
        window->ShowView(QStringLiteral("health"));
        QWidget* form = Find<QWidget>(window.get(), "frmHealth");
        // The record goes in through the grid's own model, so the view and the database see the
        // same row.
        auto* model =
            qobject_cast<QSqlTableModel*>(Find<QTableView>(form, "Prescription_grid")->model());
        QVERIFY(model != nullptr);
        const int row = model->rowCount();
        QVERIFY(model->insertRow(row));
        // Fields are found by name, so the order of the table's columns does not matter.
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("Medication_Dosage"))),
                       QStringLiteral("Aspirin & more"));
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("Special_Notes"))),
                       QStringLiteral("100 mg"));
        // Writes the pending row to the database; the report could not find it there otherwise.
        QVERIFY(model->submitAll());
        auto* memo = Find<QPlainTextEdit>(form, "Alergies_Memo");
        // The keys are sent as real key events to the focused memo, and the focus stays there, so
        // nothing has yet told the form that editing is over.
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Penicillin <severe>"));
        // Still in the memo: the report asks the trackers to save first.
    }

    void RunDialog(std::function<void(QWidget*)> press, QDate from = QDate(2024, 2, 15),
                   QDate to = QDate(2024, 3, 20)) {
        // Registered before the trigger, because the dialog runs inside it. The dates are set
        // before the button is pressed, and reject closes the dialog afterwards so that the
        // trigger can return. The captures are copies.
        testsupport::OnNextDialog([=](QWidget* shown) {
            Find<QDateEdit>(shown, "dtFrom")->setDate(from);
            Find<QDateEdit>(shown, "dtTo")->setDate(to);
            press(shown);
            qobject_cast<QDialog*>(shown)->reject();
        });
        Find<QAction>(window.get(), "mDoctorReport")->trigger();
    }

    // Joins the caught texts for a failure message, so that an unexpected error shows its own
    // words.
    QString Messages() const {
        QStringList texts;
        for (const auto& message : catcher->messages)
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    // Members are destroyed in reverse order, so this one outlasts the window and the environment.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(DoctorReportTest)
#include "vemora_doctor_report_test.moc"
