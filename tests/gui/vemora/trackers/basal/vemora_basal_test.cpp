// The basal view in the main window: clicks on the temperature grid and the signs rows, the
// files they write, the colours drawn and the report.
#include "core/shared/grid.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/basal/basal_form.h"
#include "support/pdf_files.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;

namespace {

// The last period starts on 1 March 2008, so in the March window cycle day 1 falls in the first
// day column. The cycle-day test counts from this date, and changing it here changes the headings
// that test expects.
const char* kSettings = "[Calendar]\r\nui_Goal=0\r\nui_LastPeriod=3/1/2008\r\n"
                        "ui_CycleLength=28\r\nui_luteal=14\r\n";

// Splits a TColor into its channels so that it can be compared with the QColor of a pixel taken
// from a grabbed image.
QColor Rgb(TColor colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

// Each test runs on its own environment and message catcher from init, and opens the window itself
// with StartInBasal, so files put in place before that call are there when the view loads. Checks
// go three ways: cell texts for what the grid holds, grabbed pixels for what it paints, and Stored
// for what reached the disk.
class BasalTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    // The clock stands at noon on 5 March 2008, and that is the date the view selects at the
    // start. Tests that never set a date rely on it.
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        // Replaced by an empty function, so a call to it does not end the test program.
        test->env.EndProgram = [] {};
        catcher = std::make_unique<testsupport::MessageCatcher>();
        std::filesystem::create_directories(test->Path("Config"));
        // The settings are on disk before any window exists, because the tests expect the cycle
        // days of this last period as soon as the view opens.
        testsupport::WriteFile(test->Path("Config/application.ini"), kSettings);
    }

    // The window goes first because it was started on the environment and may still use it while
    // closing. The catcher outlives the window, so a message raised during its destruction is
    // still caught. Resetting an empty pointer does nothing, which covers a test that stopped
    // before opening the window.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Row 0 holds the headings and column 0 the temperature scale, so day columns count from 1. In
    // March 2008 column 10 is therefore 10 March.
    void aClickOnRow12StoresBothScalesAndTheBar() {
        StartInBasal();
        QCOMPARE(Grid("Basal_Chart")->item(0, 0)->text(), QStringLiteral("Cycle Day"));
        QCOMPARE(Grid("Basal_Chart")->item(12, 0)->text(), QStringLiteral("97.6 \u00B0F"));
        ClickCell("Basal_Chart", 12, 10); // 10 March
        const core::TGrid year = Stored(2008);
        // Row 0 of the year table is its header, so a day's row is its day of the year: 31 + 29 +
        // 10 = 70 in leap year 2008.
        const int row = core::DayOfYear(EncodeDate(2008, 3, 10));
        QCOMPARE(year.Cell(0, row), std::string("March 10"));
        QCOMPARE(year.Cell(1, row), std::string("97.60"));
        QCOMPARE(year.Cell(2, row), std::string("36.50"));
        QCOMPARE(year.Cell(3, row), std::string("12"));
        // A bar reaches from the row of the reading down to row 16. A filled cell holds one space
        // and an unfilled one an empty text, so the two must not be trimmed before they are
        // compared.
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(Grid("Basal_Chart")->item(r, 10)->text(),
                     r >= 12 ? QStringLiteral(" ") : QString());
        // The day clicked becomes the selected date, without the chart being reloaded.
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 10));
        // The form keeps its own selected date beside the picker in the main window, and a click
        // must move both.
        QCOMPARE(Form()->SelectedDate(), EncodeDate(2008, 3, 10));
        // A second click lower down moves the reading; it never removes it.
        ClickCell("Basal_Chart", 15, 10);
        // One reading is kept per day, so 15 replaces 12 in the bar height column. The bar shrinks
        // to rows 15 and 16, and row 14, which was filled a moment ago, must be empty again.
        QCOMPARE(Stored(2008).Cell(3, row), std::string("15"));
        QCOMPARE(Grid("Basal_Chart")->item(14, 10)->text(), QString());
        QVERIFY(catcher->messages.empty());
    }

    // Smaller row numbers are higher temperatures. Day 4 at row 8 stands four rows above day 3 at
    // row 12, and that makes it the shift day.
    void theShiftDayIsDrawnGreen() {
        StartInBasal();
        // The rows of days 1 to 5. Days 1 to 3 stay low, day 4 jumps by four rows and day 5
        // remains high, which gives one bar for each of the three colours checked below.
        const int rows[] = {12, 13, 12, 8, 7};
        for (int k = 1; k <= 5; ++k)
            ClickCell("Basal_Chart", rows[k - 1], k);
        // Day 3 comes before the shift and stays grey, day 4 takes the shift colour, and day 5,
        // after it, takes a lighter green.
        QCOMPARE(BarPixel(3), Rgb(RGBColor(128, 128, 128)));
        QCOMPARE(BarPixel(4), Rgb(kOvulationColour));
        QCOMPARE(BarPixel(5), Rgb(RGBColor(148, 235, 156)));
        // A rise of three rows is no shift.
        ClickCell("Basal_Chart", 9, 4);
        // Row 9 is three rows above the 12 of day 3, one short of a shift, so the same bar has to
        // be repainted grey. This pins the threshold between three and four rows.
        QCOMPARE(BarPixel(4), Rgb(RGBColor(128, 128, 128)));
        // The cover line runs under row 12, over the stripes and the bars alike.
        const QImage image = Grid("Basal_Chart")->grab().toImage();
        // Column 20 has no reading, so the line is looked for over a bare stripe. The pixel is
        // taken one above the bottom edge of the cell, where the cover line is expected.
        const QRect cell = CellRect("Basal_Chart", 12, 20);
        QCOMPARE(QColor(image.pixel(cell.center().x(), cell.bottom() - 1)), QColor(255, 128, 255));
    }

    // Each click moves a sign one step on, and after the last step comes the empty cell again. Row
    // 1 of the chart needs five clicks to come round: P on the first, D on the fourth, blank on
    // the fifth.
    void signsCycleAndAreStoredInTheirColumns() {
        StartInBasal();
        // 31 + 29 + 7 = 67, the row of 7 March in the year table.
        const int row = core::DayOfYear(EncodeDate(2008, 3, 7));
        ClickCell("Sex_Chart", 1, 7);
        QCOMPARE(Grid("Sex_Chart")->item(1, 7)->text(), QStringLiteral("P"));
        QCOMPARE(Grid("Sex_Chart")->toolTip(), QStringLiteral("period"));
        QCOMPARE(Stored(2008).Cell(4, row), std::string("P"));
        for (int i = 0; i < 3; ++i)
            ClickCell("Sex_Chart", 1, 7);
        QCOMPARE(Grid("Sex_Chart")->item(1, 7)->text(), QStringLiteral("D"));
        ClickCell("Sex_Chart", 1, 7); // "D" clears it
        QCOMPARE(Grid("Sex_Chart")->item(1, 7)->text(), QString());
        // The hint changes with the click itself and not just on the next mouse move. Its wording
        // after a click differs from the one shown while hovering, which is checked next.
        QCOMPARE(Grid("Sex_Chart")->toolTip(), QStringLiteral("No Data"));
        QVERIFY(core::IsBlankCell(Stored(2008).Cell(4, row)));

        // Only moves the pointer, to an empty cell of another day, so nothing is stored and the
        // hint must come from hovering.
        QTest::mouseMove(Grid("Sex_Chart")->viewport(), CellRect("Sex_Chart", 2, 9).center());
        QCOMPARE(Grid("Sex_Chart")->toolTip(), QStringLiteral("No Data. Click to Change"));
        ClickCell("Sex_Chart", 2, 7);
        // The second click on row 2 reaches H, which the file check below finds in column 6.
        ClickCell("Sex_Chart", 2, 7);
        QCOMPARE(Grid("Sex_Chart")->toolTip(), QStringLiteral("Hard (like a nose)"));
        ClickCell("Sex_Chart", 3, 7);
        QCOMPARE(Grid("Sex_Chart")->toolTip(), QString());
        const core::TGrid year = Stored(2008);
        // Chart rows and file columns do not run in the same order: row 1 is stored in column 4,
        // row 2 in column 6 and row 3 in column 5. Anything that loops over the rows has to keep
        // this crossing.
        QCOMPARE(year.Cell(6, row), std::string("H"));
        QCOMPARE(year.Cell(5, row), std::string("*"));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 3, 7));
        // The signs path saves the year but leaves the report alone.
        QVERIFY(!std::filesystem::exists(test->Path("Build/Basal.html")));
    }

    // The year file is read by position: the filler lines carry just an x for the date, and the
    // line of day 62 is shown under 2 March, as 31 + 29 + 2 = 62.
    void handWrittenYearShowsAndAnotherYearStartsEmpty() {
        std::filesystem::create_directories(test->Path("Data/Basal"));
        std::string text = "Date,Farenheit,Celsius,BarHeight,Cycle Day,,\r\n";
        for (int day = 1; day <= 62; ++day)
            text += day == 62 ? "\"March 2\",98.00,36.70,8,W,*,S\r\n" : "x,,,,,,\r\n";
        testsupport::WriteFile(test->Path("Data/Basal/2008-Basal.txt"), text);
        StartInBasal();
        // The bar height of 8 in the file fills the column from row 8 down, so row 7 stays empty.
        QCOMPARE(Grid("Basal_Chart")->item(8, 2)->text(), QStringLiteral(" "));
        QCOMPARE(Grid("Basal_Chart")->item(7, 2)->text(), QString());
        QCOMPARE(Grid("Sex_Chart")->item(1, 2)->text(), QStringLiteral("W"));
        QCOMPARE(Grid("Sex_Chart")->item(2, 2)->text(), QStringLiteral("S"));
        // The star in column 5 of the file is not shown as a text: its cell in row 3 holds a
        // single space.
        QCOMPARE(Grid("Sex_Chart")->item(3, 2)->text(), QStringLiteral(" "));
        // Moving to the same month of the next year shows none of it.
        SetDate(QDate(2009, 3, 5));
        // Row 16 is part of a bar of any height, so one look at the bottom row is enough to tell
        // that the column has none.
        QCOMPARE(Grid("Basal_Chart")->item(16, 2)->text(), QString());
        QCOMPARE(Grid("Sex_Chart")->item(1, 2)->text(), QString());
        // Looking at a year without data must not create its file.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Basal/2009-Basal.txt")));
        QVERIFY(catcher->messages.empty());
    }

    // The day columns run on past the end of the month. In December 2008 column 31 is the 31st and
    // column 32 is 1 January, which belongs in the file of 2009.
    void decemberWritesJanuaryIntoTheNextYear() {
        StartInBasal();
        SetDate(QDate(2008, 12, 15));
        // The date chart has no label column, so its column 31 belongs to column 32 of the
        // temperature grid.
        QCOMPARE(Grid("Date_Chart")->item(2, 31)->text(), QStringLiteral("1"));
        ClickCell("Basal_Chart", 5, 32); // 1 January 2009
        // This click relies on the chart keeping its December columns after the click on 1
        // January. Were it reloaded for January, column 31 would be another day.
        ClickCell("Basal_Chart", 6, 31); // 31 December 2008, day 366 of a leap year
        QCOMPARE(Stored(2009).Cell(3, 1), std::string("5"));
        QCOMPARE(Stored(2008).Cell(3, 366), std::string("6"));
        // The January reading must not land in row 1 of 2008, the year the window was opened for.
        QVERIFY(core::IsBlankCell(Stored(2008).Cell(3, 1)));
        QCOMPARE(testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date(),
                 QDate(2008, 12, 31));
    }

    // Both 2026 and 2027 have 365 days, and their files must not carry a row 366 left over from
    // the leap-year layout.
    void aCommonYearsFileHoldsItsDaysAndNoMore() {
        StartInBasal();
        SetDate(QDate(2026, 12, 15));
        ClickCell("Basal_Chart", 6, 31); // 31 December 2026
        ClickCell("Basal_Chart", 5, 32); // 1 January 2027
        for (const int year : {2026, 2027}) {
            const std::string text = testsupport::ReadFile(
                test->Path("Data/Basal/" + std::to_string(year) + "-Basal.txt"));
            std::size_t lines = 0;
            // Counts line ends, not lines, stepping two characters past each match. The count
            // equals the number of lines because the last line is checked below to end with one
            // too.
            for (std::size_t at = text.find("\r\n"); at != std::string::npos;
                 at = text.find("\r\n", at + 2))
                ++lines;
            QCOMPARE(lines, std::size_t{366}); // the header and 365 days
            QVERIFY(text.ends_with("\r\n"));
            // Row 365 tells the two layouts apart: in a leap year it would be 30 December.
            QCOMPARE(Stored(year).Cell(0, 365), std::string("December 31"));
        }
        QCOMPARE(Stored(2026).Cell(3, 365), std::string("6"));
        QCOMPARE(Stored(2027).Cell(3, 1), std::string("5"));
    }

    void theSelectedDateCarriesRedLines() {
        StartInBasal();
        QVERIFY(RedLines(4)); // 5 March is column 5, Date_Chart column 4
        ClickCell("Basal_Chart", 10, 20);
        // The marks move with the click: column 20 of the temperature grid is column 19 of the
        // date chart, and the old pair around column 4 must be gone.
        QVERIFY(RedLines(19));
        QVERIFY(!RedLines(4));
    }

    void cycleDaysFollowTheLastPeriod() {
        StartInBasal();
        QCOMPARE(Grid("Basal_Chart")->item(0, 1)->text(), QStringLiteral("1")); // 1 March
        QCOMPARE(Grid("Sex_Chart")->item(0, 3)->text(), QStringLiteral("3"));
        // Setting the date in the main window has to renumber the headings at once, with no click
        // in the grid and no reload between this line and the checks.
        testsupport::Find<QDateEdit>(window.get(), "ui_LastPeriod")->setDate(QDate(2008, 3, 3));
        QCOMPARE(Grid("Basal_Chart")->item(0, 3)->text(), QStringLiteral("1"));
        QCOMPARE(Grid("Basal_Chart")->item(0, 1)->text(), QStringLiteral("2"));
    }

    // Saving a reading and writing the report are separate steps. The click stores the day at
    // once, while the page and its picture appear later, when the event loop has run for a while.
    void theReportIsWrittenOpenedAndPrinted() {
        StartInBasal();
        ClickCell("Basal_Chart", 12, 3);
        // The report follows the readings once the clicks pause.
        QVERIFY(!std::filesystem::exists(test->Path("Build/basal.jpg")));
        // Waits with the event loop running, which the delayed report needs. The picture is read
        // right after the page appears, so it has to be on disk by then.
        QTRY_VERIFY(std::filesystem::exists(test->Path("Build/Basal.html")));
        const QImage picture(QString::fromStdString(test->Path("Build/basal.jpg")));
        QCOMPARE(picture.size(), testsupport::Find<QWidget>(Form(), "Basal_Panel")->size());
        // Compared byte for byte, CRLF line ends included, so any change to the page text has to
        // be made here too.
        QCOMPARE(testsupport::ReadFile(test->Path("Build/Basal.html")),
                 std::string("<html><head>\r\n</head><body>\r\n<center><h2>\r\n"
                             " Basal Temperature (BBT) </h2>\r\n<table width=600 ><tr>\r\n"
                             "<td><b>Basal Body Temperature (BBT) </b>\r\n"
                             "<img src=basal.jpg border=1>\r\n</td><td>\r\n"
                             "</center></body></html>\r\n"));

        testsupport::Find<QToolButton>(Form(), "SpeedButton7")->click();
        // The test shell records requests and opens nothing, so the last entry shows what would
        // have been opened.
        QVERIFY(!test->shell.calls.empty());
        QCOMPARE(test->shell.calls.back().what, std::string("OpenDocument"));
        QCOMPARE(test->shell.calls.back().target, test->Path("Build/Basal.html"));

        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        // PDF output into a temporary folder lets the print path run without a printer on the
        // machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = out.filePath(QStringLiteral("basal.pdf"));
        printer.setOutputFileName(pdf);
        Form()->SetReportPrinter(&printer);
        testsupport::Find<QToolButton>(Form(), "SpeedButton5")->click();
        QVERIFY(catcher->messages.empty());
        const std::string content = testsupport::ReadFile(pdf.toStdString());
        // Searching backwards from position 0 can match only at the start, so this asks that the
        // file begins with the PDF signature.
        QVERIFY(content.rfind("%PDF", 0) == 0);
        QVERIFY(content.find("/Subtype /Image") != std::string::npos);
    }

    // The PDF of the report holds its words as text; where the web engine lays it out, the
    // panel is drawn as vectors, its legends searchable too. The stored page keeps its picture.
    void saveAsPdfKeepsTheWordsOfThePageAndOfThePanel() {
        if (!testsupport::HavePdfTools())
            QSKIP("the PDF tools of poppler-utils are not installed");
        StartInBasal();
        ClickCell("Basal_Chart", 12, 3);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("basal.pdf"));
        // Answers the file dialog with this path and keeps the names suggested to it, so it must
        // exist before the button is clicked.
        testsupport::PdfChooser chooser(pdf);
        testsupport::Find<QToolButton>(Form(), "SavePdf1")->click();
        QVERIFY(catcher->messages.empty());
        // The name carries the selected date, 3 March after the click in column 3, and not today's
        // 5 March. With no name suggested, value(0) gives an empty one and the comparison fails
        // without reading past the list.
        QCOMPARE(QFileInfo(chooser.suggested.value(0)).fileName(),
                 QStringLiteral("Basal temperature report 2008-03-03.pdf"));
        QVERIFY(testsupport::IsPdf(pdf));
        const QString text = testsupport::PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Basal Temperature (BBT)")) &&
                     text.contains(QStringLiteral("Basal Body Temperature (BBT)")),
                 qPrintable(text));
        QVERIFY(testsupport::ReadFile(test->Path("Build/Basal.html"))
                    .find("<img src=basal.jpg border=1>") != std::string::npos);
        QVERIFY(std::filesystem::exists(test->Path("Build/basal.svg")));
        // The legend and the picture sizes are checked only for a page laid out by the web engine.
        // Any other layout is held to the words of the page alone.
        if (testsupport::LaidOutByWebEngine(pdf)) {
            QVERIFY2(text.contains(QStringLiteral("Cover Line")), qPrintable(text));
            for (const QSize& picture : testsupport::PdfImageSizes(pdf))
                QVERIFY2(picture.width() < 100 && picture.height() < 100,
                         qPrintable(QStringLiteral("a picture of %1 x %2")
                                        .arg(picture.width())
                                        .arg(picture.height())));
        }
    }

    void aReportThatCannotBeWrittenCostsNoReading() {
        // A folder under the name of the picture makes writing it fail, whatever rights the test
        // runs with.
        std::filesystem::create_directories(test->Path("Build/basal.jpg")); // in the way
        StartInBasal();
        ClickCell("Basal_Chart", 11, 6);
        // The reading is checked before the report is due, so its place on disk does not depend on
        // how the report ends.
        QCOMPARE(Stored(2008).Cell(3, core::DayOfYear(EncodeDate(2008, 3, 6))), std::string("11"));
        QTRY_COMPARE(catcher->messages.size(), 1u);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Critical);
    }

    void anUnreadableYearIsShownEmptyAndKept() {
        // A folder in place of the year file cannot be read as a table nor replaced by a plain
        // write.
        std::filesystem::create_directories(test->Path("Data/Basal/2008-Basal.txt"));
        StartInBasal();
        QVERIFY(!catcher->messages.empty());
        // Cleared so that the count below covers the click alone: one refused click gives one
        // message.
        catcher->messages.clear();
        ClickCell("Basal_Chart", 12, 3);
        QCOMPARE(catcher->messages.size(), 1u);
        QCOMPARE(Grid("Basal_Chart")->item(12, 3)->text(), QString());
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Basal/2008-Basal.txt")));
    }

    // After a month with bars, a shift and signs, a month whose year is no table shows its own
    // dates with nothing of the month before under them, and a click there writes nothing.
    void aMonthOfADamagedYearShowsItsDatesAndNothingElse() {
        std::filesystem::create_directories(test->Path("Data/Basal"));
        const std::string damaged = test->Path("Data/Basal/2026-Basal.txt");
        // Random bytes stand for a damaged file. They are kept in memory to be compared with the
        // file at the end.
        const std::string bytes = testsupport::RandomBytes(4096);
        testsupport::WriteFile(damaged, bytes);
        StartInBasal();
        SetDate(QDate(2025, 6, 10));
        const int rows[] = {12, 13, 12, 8, 7};
        for (int k = 1; k <= 5; ++k)
            ClickCell("Basal_Chart", rows[k - 1], k);
        ClickCell("Sex_Chart", 1, 7);
        ClickCell("Sex_Chart", 2, 7);
        ClickCell("Sex_Chart", 3, 7);
        // Makes sure the shift was really painted before the month changes. Otherwise the checks
        // for leftovers further down would pass without proving anything.
        QCOMPARE(BarPixel(4), Rgb(kOvulationColour));
        QVERIFY(catcher->messages.empty());

        SetDate(QDate(2026, 3, 10));
        QVERIFY(!catcher->messages.empty());
        catcher->messages.clear();
        QCOMPARE(Form()->SelectedDate(), EncodeDate(2026, 3, 10));
        // The window of March 2026 starts on 1 March, a Sunday.
        QCOMPARE(Grid("Date_Chart")->item(0, 0)->text(), QStringLiteral("Sun"));
        QCOMPARE(Grid("Date_Chart")->item(1, 0)->text(), QStringLiteral("Mar"));
        QCOMPARE(Grid("Date_Chart")->item(2, 0)->text(), QStringLiteral("1"));
        QCOMPARE(Grid("Date_Chart")->item(2, 30)->text(), QStringLiteral("31"));
        // 10 March is column 9 here, counted from 0.
        QVERIFY(RedLines(9));
        for (int k = 1; k <= kBasalDays; ++k) {
            for (int r = 1; r <= kBasalRows; ++r)
                QVERIFY2(Grid("Basal_Chart")->item(r, k)->text().isEmpty(),
                         qPrintable(QStringLiteral("a bar in column %1").arg(k)));
            for (int r = 1; r <= 3; ++r)
                QVERIFY2(Grid("Sex_Chart")->item(r, k)->text().isEmpty(),
                         qPrintable(QStringLiteral("a sign in column %1").arg(k)));
        }
        const QImage basal = Grid("Basal_Chart")->grab().toImage();
        const QImage signs = Grid("Sex_Chart")->grab().toImage();
        for (int k = 1; k <= 5; ++k) {
            // Odd columns have a grey stripe and even ones a white one. The five columns checked
            // held bars a moment ago, so a bar colour here would be left from the month before.
            const QColor stripe = k % 2 == 1 ? QColor(247, 247, 247) : QColor(Qt::white);
            QCOMPARE(QColor(basal.pixel(CellRect("Basal_Chart", 16, k).center())), stripe);
        }
        const QColor stripe7(247, 247, 247);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(QColor(signs.pixel(CellRect("Sex_Chart", r, 7).center())), stripe7);

        ClickCell("Basal_Chart", 12, 3);
        ClickCell("Sex_Chart", 1, 3);
        QCOMPARE(Grid("Basal_Chart")->item(12, 3)->text(), QString());
        QCOMPARE(Grid("Sex_Chart")->item(1, 3)->text(), QString());
        // Each of the two refused clicks reports once, one for each chart.
        QCOMPARE(catcher->messages.size(), 2u);
        // A press on a day still selects it: the picker stays in the month asked for.
        const QDate picked = testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->date();
        // Both dates are set to the first of the month, so only year and month are compared.
        QCOMPARE(QDate(picked.year(), picked.month(), 1), QDate(2026, 3, 1));
        // Closed before the file is read back, so that anything saved on closing would show up in
        // the comparison.
        window->close();
        QVERIFY(testsupport::ReadFile(damaged) == bytes);
        QCOMPARE(Stored(2025).Cell(3, core::DayOfYear(EncodeDate(2025, 6, 3))), std::string("8"));
    }

    // A period mark after ten days without one is a period start: it goes into the period log,
    // and out again when the mark is taken off or an earlier day starts the period.
    void periodMarksKeepThePeriodLog() {
        StartInBasal();
        const std::string log = test->Path("Data/period-starts.txt");
        ClickCell("Sex_Chart", 1, 7);
        QCOMPARE(testsupport::ReadFile(log), std::string("2008-03-07\n"));
        ClickCell("Sex_Chart", 1, 8); // the second day of the period
        QCOMPARE(testsupport::ReadFile(log), std::string("2008-03-07\n"));
        ClickCell("Sex_Chart", 1, 6); // marked backwards: the period started a day earlier
        QCOMPARE(testsupport::ReadFile(log), std::string("2008-03-06\n"));
        ClickCell("Sex_Chart", 1, 6); // "P" becomes "W": the 7th starts the period again
        QCOMPARE(testsupport::ReadFile(log), std::string("2008-03-07\n"));
        // The 20th is twelve days after the last mark, far enough to count as a new start if this
        // row were taken for a period mark.
        ClickCell("Sex_Chart", 2, 20); // a cervix sign is no period mark
        QCOMPARE(testsupport::ReadFile(log), std::string("2008-03-07\n"));
        QVERIFY(catcher->messages.empty());
    }

private:
    // A failed check in here returns from this helper alone, and the test that called it goes on.
    void StartInBasal() {
        window = testsupport::StartVemora(*test, TView::Basal);
        QCOMPARE(window->ActiveView(), QStringLiteral("basal"));
        QVERIFY(Grid("Basal_Chart")->isVisible());
    }

    TfrmBasal* Form() const { return testsupport::Find<TfrmBasal>(window.get(), "frmBasal"); }
    QTableWidget* Grid(const char* name) const {
        return testsupport::Find<QTableWidget>(Form(), QString::fromLatin1(name));
    }
    // Gives the cell in viewport coordinates. Clicks are sent to the viewport for that reason.
    QRect CellRect(const char* name, int row, int col) const {
        QTableWidget* grid = Grid(name);
        return grid->visualRect(grid->model()->index(row, col));
    }
    void ClickCell(const char* name, int row, int col) {
        QTableWidget* grid = Grid(name);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellRect(name, row, col).center());
    }
    void SetDate(const QDate& date) {
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(date);
    }
    // The colour of the bar at the bottom row of a day column, away from the focused cell.
    QColor BarPixel(int col) const {
        // The grab covers the whole widget while the rectangle is relative to the viewport, so the
        // two agree only as long as no header or wide frame lies between them.
        const QImage image = Grid("Basal_Chart")->grab().toImage();
        return QColor(image.pixel(CellRect("Basal_Chart", 16, col).center()));
    }
    bool RedLines(int col) const {
        const QImage image = Grid("Date_Chart")->grab().toImage();
        // Looks at half the height of the middle row, on the first and the last pixel column of
        // the cell. Both must be red, so one line of a neighbouring day is not enough.
        const QRect cell = CellRect("Date_Chart", 1, col);
        return QColor(image.pixel(cell.left(), cell.center().y())) == QColor(Qt::red) &&
               QColor(image.pixel(cell.right(), cell.center().y())) == QColor(Qt::red);
    }
    // Reads the file anew on every call, so it shows what was saved and not what the form holds in
    // memory.
    core::TGrid Stored(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid,
                               test->Path("Data/Basal/" + std::to_string(year) + "-Basal.txt"));
        return grid;
    }

    // Members are destroyed in reverse order, so the window goes before the catcher and the
    // environment, as in cleanup.
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(BasalTest)
#include "vemora_basal_test.moc"
