/*
 * Makes the calendar report through the links in the day panel and checks the HTML page with its
 * pictures, the printed output and the saved PDF. Each test function starts from a new environment
 * dated 20 March 2008 with 15 March selected, and that selected day shows up in the suggested PDF
 * name. Files are read back from the Build folder and from temporary folders, while dialogs are
 * answered by callbacks or choosers set up before the click. PDF checks differ with the layout
 * engine in use, so the finished file is asked which one made it.
 */
#include "gui/shared/html_report_printer.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/report/web_engine.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "support/pdf_files.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The fraction is the time of day: 0.4 of 24 hours is 9:36 in the morning.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 20) + 0.4);
        catcher = std::make_unique<testsupport::MessageCatcher>();
        std::filesystem::create_directories(test->Path("Config"));
        // Written before the window starts, because these settings decide the goal, the cycle and
        // the dates that the tests expect in the report.
        testsupport::WriteFile(test->Path("Config/application.ini"),
                               "[Calendar]\r\nui_Goal=1\r\nui_LastPeriod=3/1/2008\r\n"
                               "ui_CycleLength=28\r\nui_luteal=14\r\n");
        window = testsupport::StartVemora(*test);
        TMyCalendar* calendar = window->Calendar();
        // The cell is a column and a row packed into a point, which CellRect turns into pixels.
        // Clicking its centre selects the day as a user would.
        const QPoint cell = calendar->CellOfDay(15);
        QTest::mouseClick(calendar, Qt::LeftButton, {},
                          calendar->CellRect(cell.x(), cell.y()).center());
        // Makes sure the click took effect. If it did not, the test function is not run, instead
        // of failing later on a wrong date.
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 15));
    }

    void cleanup() {
        // The window goes while the catcher can still take a message from it, and before the
        // environment it was started on.
        window.reset();
        catcher.reset();
        test.reset();
    }

    void htmlLinkWritesTheReportAndOpensIt() {
        QTest::mouseClick(HtmlLink(), Qt::LeftButton);
        const std::string html = testsupport::ReadFile(test->Path("Build/calendar.html"));
        // The whole page is compared, so the order of the parts, the spacing and the CR LF line
        // ends count too. Last Period is the 3/1/2008 of the settings, and Created is the
        // environment's today, not the selected 15th.
        const std::string expected =
            "<html><head><title>Vemora</title></head>\r\n"
            "<body><center>\r\n"
            "<h3><u>Vemora</u></h3>\r\n"
            "<b>Goal: Conceive</b>\r\n"
            "<br><br>\r\n"
            "<center><b>::: March&nbsp;2008&nbsp;Calendar ::: </b></center>\r\n"
            "<table border=0>\r\n"
            "<tr><td>\r\n"
            "<img border=3 border-color=silver src=calendar.jpg>\r\n"
            "</td>\r\n"
            "<td>\r\n"
            "<img border=0 border-color=silver src=legend.jpg>\r\n"
            "<tr><td>\r\n"
            "<br clear=all><br>\r\n"
            "<b>Pregnancy Probability Chart  </b> <br>\r\n"
            "<img border=1 src=chart.jpg>\r\n"
            "<br clear=all><br>\r\n"
            "<td>\r\n"
            "<b>Last Period : </b> Mar 01, 2008  <br>\r\n"
            "<b>Cycle Length : </b> 28 &nbsp; days <br>\r\n"
            "<b>Luteal Phase : </b> 14 &nbsp; days <br>\r\n"
            "<b>Created : </b> Mar 20, 2008 <br>\r\n"
            "</td></tr></table>\r\n"
            "<center><body></html>\r\n";
        // Both sides are turned into QString so that a mismatch is printed as readable text.
        QCOMPARE(QString::fromStdString(html), QString::fromStdString(expected));

        const QImage calendarPicture(QString::fromStdString(test->Path("Build/calendar.jpg")));
        // The pictures are as large as the widgets on screen, so nothing is scaled.
        QCOMPARE(calendarPicture.size(), window->Calendar()->size());
        const QImage chartPicture(QString::fromStdString(test->Path("Build/chart.jpg")));
        QCOMPARE(
            chartPicture.size(),
            testsupport::Find<QChartView>(testsupport::DayPanel(window.get()), "Chart1")->size());
        // The ovulation day in the picture keeps its colour (quality 100 is close to exact).
        const QPoint cell = window->Calendar()->CellOfDay(15);
        // With a period on 1 March, 28 days of cycle and 14 luteal days, ovulation falls on 1 + 28
        // - 14 = 15 March. The pixel lies three in from the cell's bottom right corner. JPEG is
        // lossy even at quality 100, hence a margin of under 6 around the red of 45 and the green
        // of 215.
        const QRect r = window->Calendar()->CellRect(cell.x(), cell.y());
        const QColor pixel = calendarPicture.pixelColor(r.right() - 3, r.bottom() - 3);
        QVERIFY(qAbs(pixel.green() - 215) < 6 && qAbs(pixel.red() - 45) < 6);
        // Progressive JPEG: a start-of-frame marker of the progressive kind.
        const std::string jpeg = testsupport::ReadFile(test->Path("Build/calendar.jpg"));
        // FF C2 opens a progressive frame; a baseline file would have FF C0 instead.
        QVERIFY(jpeg.find("\xFF\xC2") != std::string::npos);

        QCOMPARE(test->shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(test->shell.calls.back().target, test->Path("Build/calendar.html"));
        QVERIFY(catcher->messages.empty());
    }

    void secondReportReplacesTheFirst() {
        QTest::mouseClick(HtmlLink(), Qt::LeftButton);
        // A changed goal makes the second page differ from the first, so that a page left over
        // from the first click would be noticed.
        testsupport::Find<QComboBox>(window.get(), "ui_goal")->setCurrentIndex(3);
        QTest::mouseClick(HtmlLink(), Qt::LeftButton);
        const std::string html = testsupport::ReadFile(test->Path("Build/calendar.html"));
        QVERIFY(html.find("<b>Goal: Conceive a Girl</b>\r\n") != std::string::npos);
        // The closing tag matters: without it the search would also hit the new line, Conceive a
        // Girl.
        QVERIFY(html.find("<b>Goal: Conceive</b>") == std::string::npos);
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(test->Path("Build")))
            ++files;
        // The page, the calendar picture and the chart picture. More would mean that the second
        // report was written beside the first.
        QCOMPARE(files, 3);
    }

    void unwritableReportFolderShowsAnErrorAndOpensNothing() {
        // A plain file takes the folder's name, so nothing can be created below it. This works for
        // any user, where taking away write permission would not stop an administrator.
        std::filesystem::remove_all(test->Path("Build"));
        testsupport::WriteFile(test->Path("Build"), "not a folder");
        // Counted beforehand, because starting the window may have made calls of its own.
        const std::size_t calls = test->shell.calls.size();
        QTest::mouseClick(HtmlLink(), Qt::LeftButton);
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(test->shell.calls.size(), calls);
    }

    void printLinkPrintsOnePageWithoutADialog() {
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        // As a PDF the printout lands in a file, and the checks below can search it for its page
        // count and pictures.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = out.filePath(QStringLiteral("calendar.pdf"));
        printer.setOutputFileName(pdf);
        // Handing over a printer is what lets the click on the link go through without a question.
        window->SetReportPrinter(&printer);
        QTest::mouseClick(testsupport::Find<QLabel>(window.get(), "ui_print_link"), Qt::LeftButton);
        QVERIFY(catcher->messages.empty());
        const std::string content = testsupport::ReadFile(pdf.toStdString());
        // True only if the signature stands at the very start of the file.
        QVERIFY(content.rfind("%PDF", 0) == 0);
        QVERIFY(content.find("/Count 1") != std::string::npos);
        // The two pictures beside the page are found and embedded.
        int images = 0;
        // Counts the places where an image object is declared. The search goes on one character
        // further each time, or it would find the same place for ever.
        for (std::size_t at = content.find("/Subtype /Image"); at != std::string::npos;
             at = content.find("/Subtype /Image", at + 1))
            ++images;
        QVERIFY(images >= 2);
        QVERIFY(std::filesystem::exists(test->Path("Build/calendar.html")));
    }

    // The page is printed as the browser lays it out, its words as text a PDF reader can find,
    // on the printer chosen with File > Printer Setup.
    void printerSetupChoiceGetsTheReportAsText() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("calendar report.pdf"));
        // The callback answers the setup dialog, which runs inside the trigger further down, so it
        // has to be registered first.
        testsupport::OnNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<QPrintDialog*>(shown);
            QVERIFY(dialog != nullptr);
            auto* printers = testsupport::Find<QComboBox>(dialog, "printers");
            // Matched by its beginning, since the entry goes on with more text after these words.
            printers->setCurrentIndex(
                printers->findText(QStringLiteral("Print to File"), Qt::MatchStartsWith));
            testsupport::Find<QLineEdit>(dialog, "filename")->setText(pdf);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Setup comes before the print link: here no printer is handed over with SetReportPrinter,
        // so the output reaches the file only if the choice made in the dialog is kept.
        testsupport::Find<QAction>(window.get(), "PrinterSetup1")->trigger();
        QTest::mouseClick(testsupport::Find<QLabel>(window.get(), "ui_print_link"), Qt::LeftButton);
        QVERIFY(catcher->messages.empty());

        QProcess text;
        // The layout option keeps words that stand side by side on one line, so that a label and
        // its value can be looked for together.
        text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(text.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Gives the first line that contains the words, or -1. A result greater than goal
        // therefore proves both that the words were found and that they stand below the goal.
        auto lineWith = [&](const QString& words) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].contains(words))
                    return i;
            return -1;
        };
        const int title = lineWith(QStringLiteral("Vemora"));
        const int goal = lineWith(QStringLiteral("Goal: Conceive"));
        // Only the title needs the test against 0; a goal below it is found by that very fact.
        QVERIFY2(title >= 0 && goal > title, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lineWith(QStringLiteral("March")) > goal);
        QVERIFY(lineWith(QStringLiteral("Pregnancy Probability Chart")) > goal);
        QVERIFY(lineWith(QStringLiteral("Last Period : Mar 01, 2008")) >= 0);
        QVERIFY(lineWith(QStringLiteral("Cycle Length : 28")) >= 0);
    }

    void printerReportsAMissingPage() {
        QTemporaryDir out;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("none.pdf")));
        // The page is not created, so printing has to end in an exception instead of an empty
        // printout.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 gui::PrintHtmlReport(out.filePath(QStringLiteral("missing.html")),
                                                      gui::ReportWait::FixedDelay, &printer));
        // An override cursor lasts until it is restored, so one left behind by the exception would
        // stay on the whole application.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void longPagesBreakIntoPages() {
        QTemporaryDir out;
        const QString page = out.filePath(QStringLiteral("long report.html"));
        std::string html = "<html><body>";
        // 400 paragraphs are far more than one sheet holds, so the printer has to begin new pages.
        for (int i = 0; i < 400; ++i)
            html += "<p>line " + std::to_string(i) + "</p>";
        html += "</body></html>";
        testsupport::WriteFile(page.toStdString(), html);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = out.filePath(QStringLiteral("long.pdf"));
        printer.setOutputFileName(pdf);
        gui::PrintHtmlReport(page, gui::ReportWait::FixedDelay, &printer);
        const std::string content = testsupport::ReadFile(pdf.toStdString());
        const std::size_t count = content.find("/Count ");
        QVERIFY(count != std::string::npos);
        // "/Count " is 7 characters long, so the number starts at count + 7. stoi stops at the
        // first character that is not a digit: "/Count 12" followed by a line end gives 12.
        QVERIFY(std::stoi(content.substr(count + 7)) > 1);
    }

    // "Save as PDF…" keeps the page's words as text. Where the web engine lays the page out,
    // the calendar and the chart are drawn as vectors, so that their words are text too.
    void saveAsPdfKeepsTheWordsAndDrawsTheChartsAsVectors() {
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        QTemporaryDir out;
        // A name with spaces and an umlaut, so that the path has to survive each step from the
        // chooser to the written file.
        const QString pdf = out.filePath(QStringLiteral("Bericht für März.pdf"));
        testsupport::PdfChooser chooser(pdf);
        QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        // The text is picked with a condition because messages[0] must not be read while the list
        // is empty.
        QVERIFY2(catcher->messages.empty(),
                 qPrintable(catcher->messages.empty() ? QString() : catcher->messages[0].text));
        // Nothing was saved before in this test, so the documents folder is offered. The date in
        // the name is the selected 15th, not today's 20th.
        QCOMPARE(
            chooser.suggested,
            QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QStringLiteral("Calendar report 2008-03-15.pdf"))});
        QVERIFY(testsupport::IsPdf(pdf));
        const QString text = testsupport::PdfText(pdf);
        for (const char* words :
             {"Vemora", "Goal: Conceive", "March 2008 Calendar", "Pregnancy Probability Chart",
              "Last Period : Mar 01, 2008", "Cycle Length : 28 days"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(words + (" in: " + text)));

        // The stored page still shows the pictures; the drawings lie beside them and nothing
        // else is left behind.
        const std::string html = testsupport::ReadFile(test->Path("Build/calendar.html"));
        // The drawings are used for the PDF alone: the page on disk goes on naming the JPEG files,
        // and no reference to an SVG may remain in it.
        QVERIFY(html.find("<img border=3 border-color=silver src=calendar.jpg>") !=
                std::string::npos);
        QVERIFY(html.find("<img border=1 src=chart.jpg>") != std::string::npos);
        QVERIFY(html.find(".svg") == std::string::npos);
        // The three files of the plain report and one drawing each for the calendar and the chart.
        // A temporary page left behind would show up here as a sixth.
        QCOMPARE(testsupport::FilesIn(QString::fromStdString(test->Path("Build"))),
                 (QStringList{"calendar.html", "calendar.jpg", "calendar.svg", "chart.jpg",
                              "chart.svg"}));
        // The PDF alone: a partial or temporary file beside it would lengthen the list.
        QCOMPARE(testsupport::FilesIn(out.path()), QStringList{QFileInfo(pdf).fileName()});

        // The words inside the calendar and the chart are text in this layout only, so the checks
        // are left out for the other one. The size limit of 40 pixels catches a calendar or chart
        // that was put in as a picture after all.
        if (testsupport::LaidOutByWebEngine(pdf)) {
            QVERIFY2(text.contains(QStringLiteral("Probability of Pregnancy")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Sun Mon Tue Wed Thu Fri Sat")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("35%")), qPrintable(text));
            // What pictures are left are the calendar's small marks.
            for (const QSize& picture : testsupport::PdfImageSizes(pdf))
                QVERIFY2(picture.width() < 40 && picture.height() < 40,
                         qPrintable(QStringLiteral("a picture of %1 x %2")
                                        .arg(picture.width())
                                        .arg(picture.height())));
        }
    }

    // Without the web engine Qt's rich-text document lays the page out: the page's words are
    // text all the same, and the calendar and the chart are drawn as vectors (Qt's SVG
    // renderer draws their words as outlines).
    void saveAsPdfWithoutTheWebEngineKeepsTheWords() {
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        // Takes the renderer away for the whole application, not just for this window.
        gui::SetHtmlPdfRenderer(nullptr);
        // Runs on every way out, a failed check included, because QVERIFY returns from the
        // function. Later tests would otherwise go on without the web engine.
        const auto restore = qScopeGuard([] { UseWebEngineForReports(); });
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("calendar.pdf"));
        testsupport::PdfChooser chooser(pdf);
        QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        QVERIFY(catcher->messages.empty());
        QVERIFY(testsupport::IsPdf(pdf));
        // Proves that the fallback did the work; without this the test could pass on the web
        // engine's output.
        QVERIFY(!testsupport::LaidOutByWebEngine(pdf));
        const QString text = testsupport::PdfText(pdf);
        for (const char* words : {"Vemora", "Goal: Conceive", "March 2008 Calendar",
                                  "Pregnancy Probability Chart", "Last Period : Mar 01, 2008"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(words + (" in: " + text)));
        // Small marks may stay pictures here too, but the calendar and the chart must not.
        for (const QSize& picture : testsupport::PdfImageSizes(pdf))
            QVERIFY2(picture.width() < 40 && picture.height() < 40,
                     qPrintable(QStringLiteral("a picture of %1 x %2")
                                    .arg(picture.width())
                                    .arg(picture.height())));
    }

    // Saved once, the next PDF is offered in the same folder; a cancel writes nothing, not
    // even the report.
    void theNextSaveStartsInTheLastFolderAndACancelWritesNothing() {
        QTemporaryDir out;
        {
            // The inner braces end the first chooser before the second is set up.
            testsupport::PdfChooser chooser(out.filePath(QStringLiteral("first.pdf")));
            QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        }
        // Clears away the first report, so that a calendar.html found at the end could only come
        // from the cancelled save.
        std::filesystem::remove_all(test->Path("Build"));
        // An empty path stands for a cancel. The braces are needed: with round brackets the line
        // would declare a function.
        testsupport::PdfChooser cancel{QString()};
        QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        // The folder of the first save is remembered but not its name: first.pdf was chosen, and
        // the usual report name is offered again.
        QCOMPARE(cancel.suggested,
                 QStringList{out.filePath(QStringLiteral("Calendar report 2008-03-15.pdf"))});
        QVERIFY(catcher->messages.empty());
        QCOMPARE(testsupport::FilesIn(out.path()), QStringList{QStringLiteral("first.pdf")});
        QVERIFY(!std::filesystem::exists(test->Path("Build/calendar.html")));
    }

    // A folder that takes no file gets a message that says so, and no file, whole or part.
    void anUnwritableFolderGetsAMessageAndNoFile() {
        QTemporaryDir out;
        // Lies inside the temporary folder, so it is cleared away with it.
        const QString folder = testsupport::UnwritableFolder(out);
        const QString pdf = folder + QStringLiteral("/calendar.pdf");
        testsupport::PdfChooser chooser(pdf);
        QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Critical);
        // The message has to name the full path, so that the user sees which place was refused.
        QVERIFY2(catcher->messages[0].text.contains(QStringLiteral("PDF was not saved")) &&
                     catcher->messages[0].text.contains(pdf),
                 qPrintable(catcher->messages[0].text));
        QVERIFY(!QFileInfo::exists(pdf));
        // Checks the folder as a whole, because a partly written file might carry another name
        // than the PDF.
        QCOMPARE(testsupport::FilesIn(folder), QStringList());
    }

    // Without a chooser of the test's own the file dialog asks, offering the report's name.
    void theFileDialogOffersTheReportsName() {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("chosen.pdf"));
        QString offered;
        testsupport::OnNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            // If another kind of dialog comes up it is closed and offered stays empty. The
            // comparison below then fails, where an open dialog would hold up the run.
            if (dialog == nullptr) {
                shown->close();
                return;
            }
            // Read before selectFile, which replaces the suggestion. value(0) gives an empty
            // string if nothing is selected.
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(pdf);
            // accept is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and as the method is virtual the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(SavePdfLink(), Qt::LeftButton);
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Calendar report 2008-03-15.pdf"));
        QVERIFY(testsupport::IsPdf(pdf));
        QVERIFY(catcher->messages.empty());
    }

private:
    // Looked up within the day panel at each call, so the pointer belongs to the current test's
    // window.
    QLabel* SavePdfLink() const {
        return testsupport::Find<QLabel>(testsupport::DayPanel(window.get()), "ui_save_pdf_link");
    }

    // Other views have a Label9 of their own; the link is the day panel's.
    QLabel* HtmlLink() const {
        return testsupport::Find<QLabel>(testsupport::Find<QWidget>(window.get(), "DayPanel"),
                                         "Label9");
    }

    // Set up before the other members and destroyed after them. Unlike them it is not renewed in
    // init, so it serves the whole run.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ReportTest)
#include "vemora_report_test.moc"
