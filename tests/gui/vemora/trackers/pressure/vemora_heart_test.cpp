/*
 * Drives the blood pressure form in a real main window with simulated clicks and keys, then
 * compares what the table, the year file, the chart and the HTML report hold. Qt Test runs init()
 * before and cleanup() after each test, while the tests choose their own clock date. Year files
 * that a test needs are put on disk before StartWindow(), because the form has read them by the
 * time that call returns. The helpers at the end find widgets by object name, enter values through
 * the keyboard and load the year file afresh from disk.
 */
#include "core/shared/grid.h"
#include "gui/shared/theme.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDateEdit>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

class HeartTest : public QObject {
    Q_OBJECT
private slots:
    // The test environment is not made here, because the tests start on different dates and some
    // must write a year file before the window opens.
    void init() { catcher = std::make_unique<testsupport::MessageCatcher>(); }

    void cleanup() {
        // The window was started on *test, so it goes first and the environment last.
        window.reset();
        catcher.reset();
        test.reset();
    }

    // The later reading of a day goes on top; what is typed is in the file at once.
    void readingsAreAddedOnTopAndTyped() {
        Start(EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
        Add();
        // Row 0 of the table holds the headings, so the newest reading stands in row 1; column 1
        // is its time.
        QCOMPARE(Table()->currentRow(), 1);
        QCOMPARE(Table()->currentColumn(), 1);
        QVERIFY(Table()->isPersistentEditorOpen(Table()->item(1, 1)) ||
                qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        // Escape closes the editor that the click opened and keeps the time taken from the clock,
        // which the file later shows as 8:05 AM. TypeCell() can then open an editor of its own.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypeCell(1, 2, QStringLiteral("118"));
        // The clock moves on within the same day, so the second reading is the later one and must
        // push the first down to row 2.
        test->clock.Set(EncodeDate(2024, 5, 7) + core::EncodeTime(21, 30, 0));
        Add();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypeCell(1, 2, QStringLiteral("135"));
        TypeCell(1, 3, QStringLiteral("88"));
        TypeCell(1, 4, QStringLiteral("71"));
        QCOMPARE(Table()->rowCount(), 367);
        const core::TGrid file = Readings(2024);
        QCOMPARE(file.RowCells(1),
                 (std::vector<std::string>{"May 7, 2024", "9:30 PM", "135", "88", "71"}));
        // TGrid takes the column first and the row second, the reverse of QTableWidget::item().
        // Cell(1, 2) is thus the time in row 2, where the 8:05 reading went when the 9:30 PM one
        // was put above it.
        QCOMPARE(file.Cell(1, 2), std::string("8:05 AM"));
        QCOMPARE(file.Cell(2, 2), std::string("118"));
        QCOMPARE(file.RowCount(), 367);

        // The row to delete is the current one. With the 9:30 PM reading gone from row 1, the 118
        // of the morning moves up from row 2, in the table and in the file, and the row count
        // stays at 367.
        Table()->setCurrentCell(1, 0);
        QTest::mouseClick(Find<QToolButton>(Form(), "SpeedButton2"), Qt::LeftButton);
        QCOMPARE(Table()->item(1, 2)->text(), QStringLiteral("118"));
        QCOMPARE(Table()->rowCount(), 367);
        QCOMPARE(Readings(2024).Cell(2, 1), std::string("118"));
        QVERIFY(catcher->messages.empty());
    }

    // A systolic 240 drops only its own point; a reading without a systolic value drops all.
    // The headings are whole and the rows readable, in the dark theme too.
    void headingsFitAndRowsStayReadableInTheDarkTheme() {
        Start(EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
        gui::ApplyTheme(QStringLiteral("Dark"));
        // The theme belongs to the whole application, and a failed QVERIFY returns from the test
        // at once. The guard restores the default on that path too, so later tests do not run in
        // the dark theme.
        const auto restore = qScopeGuard([] { gui::ApplyTheme(QStringLiteral("Default")); });
        // Lets the events that the change of theme queued be handled before widths and pixels are
        // measured.
        QApplication::processEvents();
        const QFontMetrics metrics(Table()->font());
        for (int c = 0; c < Table()->columnCount(); ++c) {
            const QString heading = Table()->item(0, c)->text();
            QVERIFY2(Table()->columnWidth(c) > metrics.horizontalAdvance(heading),
                     qPrintable(heading));
        }
        // An even row is drawn light, under the table's black text.
        const QImage shot = Table()->viewport()->grab().toImage();
        // visualItemRect() is in viewport coordinates, the same ones as the grabbed image. This
        // test enters no reading, so the pixel at the centre shows the cell's background and no
        // text. Lightness runs from 0 to 255.
        const QRect cell = Table()->visualItemRect(Table()->item(2, 2));
        QVERIFY(QColor(shot.pixel(cell.center())).lightness() > 200);
    }

    // The categories stand as a table inside the page's margins, named as the report names
    // them, the crisis with its advice.
    void theScorePageListsTheCategoriesInATable() {
        Start(EncodeDate(2024, 5, 7) + core::EncodeTime(8, 5, 0));
        // A page of a tab widget is visible only while it is the current one, so the tab is chosen
        // before visibility and positions are checked.
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(1);
        QWidget* page = Find<QWidget>(Form(), "Score");
        QVERIFY(page->isVisible());
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            texts << label->text();
            // x() and y() count from the label's own parent widget, in pixels.
            QVERIFY2(label->x() >= 8 && label->y() >= 8, qPrintable(label->text()));
        }
        for (const char* name :
             {"Normal", "Elevated", "High, stage 1", "High, stage 2", "Hypertensive crisis"})
            QVERIFY2(texts.contains(QLatin1String(name)), name);
        QVERIFY(texts.contains(QStringLiteral("In a hypertensive crisis, see a doctor at once.")));
        QCOMPARE(testsupport::CutTexts(window.get()), QStringList());
    }

    // The chart draws what lies in its ranges, says how much it left out, and labels its
    // reading axis on whole readings only.
    void theGraphLeavesOutWhatIsOutOfRangeAndSaysSo() {
        // The environment is made by hand instead of through Start(), so that the file is in place
        // before the window reads it. The added 0.5 is half a day: noon.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Heart"));
        // The four rows are a systolic out of range, a missing systolic, a pulse that is no number
        // and a systolic with a decimal comma.
        const std::string written = "Date,\"Time Taken\",Systolic,Diastolic,Pulse\r\n"
                                    "\"May 7, 2024\",\"9:00 PM\",240,80,70\r\n"
                                    "\"May 6, 2024\",\"9:00 PM\",,80,70\r\n"
                                    "\"May 5, 2024\",\"9:00 PM\",125,82,abc\r\n"
                                    "\"May 4, 2024\",\"9:00 PM\",\"128,5\",82,66\r\n";
        testsupport::WriteFile(test->Path("Data/Heart/Y2024-pressure.txt"), written);
        StartWindow();
        QCOMPARE(Table()->item(3, 2)->text(), QStringLiteral("125"));
        QChart* chart = ShowGraph();
        QCOMPARE(chart->title(), QStringLiteral("Blood Pressure"));
        // A point's x is the row of its reading in the table, so a reading that is left out leaves
        // a gap and the later ones keep their numbers.
        auto points = [&](int i) {
            return qobject_cast<QLineSeries*>(chart->series()[i])->points();
        };
        QCOMPARE(chart->series()[0]->name(), QStringLiteral("Systolic BP"));
        // Row 1 (240) is out of range and row 2 is blank; the "128,5" of row 4 is read as 128.5
        // and drawn as 129.
        QCOMPARE(points(0), QList<QPointF>({{3, 125}, {4, 129}}));
        // Row 1 keeps its 80 although its systolic is not drawn. Row 2 is missing because a
        // reading without a systolic value is skipped whole.
        QCOMPARE(points(1), QList<QPointF>({{1, 80}, {3, 82}, {4, 82}}));
        // Row 2 goes with its missing systolic, and row 3 because "abc" is no number.
        QCOMPARE(points(2), QList<QPointF>({{1, 70}, {4, 66}}));
        // The two values counted are the 240 and the "abc". The blank systolic of row 2, and the
        // 80 and 70 skipped with it, are not counted.
        QCOMPARE(NotDrawn(), QStringLiteral("Not drawn: 1 value outside the chart's range and 1 "
                                            "value that is no number."));
        // With four readings the axis ends at 5, one past the last.
        CheckReadingTicks(chart, 5);
        // A file only read is not written again on a change of tab.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Heart/Y2024-pressure.txt")), written);
    }

    // Each reading, the crisis the chart cannot draw included, is in the doctor's report: its
    // table, its averages and its category counts. The chart says what it left out.
    void theReportCountsEveryReadingTheChartLeavesOut() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        // EndProgram is replaced by a function that does nothing, so a call to it while the report
        // is made has no effect.
        test->env.EndProgram = [] {};
        std::filesystem::create_directories(test->Path("Data/Heart"));
        testsupport::WriteFile(test->Path("Data/Heart/Y2024-pressure.txt"),
                               "Date,\"Time Taken\",Systolic,Diastolic,Pulse\r\n"
                               "\"May 7, 2024\",\"9:00 PM\",240,130,\r\n"
                               "\"May 6, 2024\",\"9:00 PM\",150,95,\r\n"
                               "\"May 5, 2024\",\"9:00 PM\",118,76,\r\n"
                               "\"May 4, 2024\",\"9:00 PM\",121,79,\r\n");
        StartWindow();
        QChart* chart = ShowGraph();
        // The x values start at 2, because the 240 of row 1 is not drawn.
        QCOMPARE(qobject_cast<QLineSeries*>(chart->series()[0])->points(),
                 QList<QPointF>({{2, 150}, {3, 118}, {4, 121}}));
        // One value is reported: the 240. The diastolic 130 of the same row and the blank pulses
        // do not count as left out.
        QCOMPARE(NotDrawn(), QStringLiteral("Not drawn: 1 value outside the chart's range."));
        CheckReadingTicks(chart, 5);

        // The handler must be registered before the action is triggered, because the dialog opens
        // during trigger(). It ends with reject() so that the dialog closes and the test goes on.
        testsupport::OnNextDialog([](QWidget* dialog) {
            Find<QDateEdit>(dialog, "dtFrom")->setDate(QDate(2024, 5, 1));
            Find<QDateEdit>(dialog, "dtTo")->setDate(QDate(2024, 5, 7));
            Find<QPushButton>(dialog, "btnOpen")->click();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        Find<QAction>(window.get(), "mDoctorReport")->trigger();
        QVERIFY(catcher->messages.empty());
        const std::string html = testsupport::ReadFile(test->Path("Build/doctor.html"));
        // The averages include the crisis: (240 + 150 + 118 + 121) / 4 = 157.25, shown as 157.3,
        // and (130 + 95 + 76 + 79) / 4 = 95.0. The two high readings are 240/130 and 150/95. A
        // blank pulse gives an empty cell.
        for (const char* expected :
             {"<td class=\"num\">4</td><td class=\"num\">157.3</td><td class=\"num\">95.0</td>",
              "High readings: 2 of 4 (50%)",
              "<tr><td>Hypertensive crisis</td><td class=\"num\">1</td></tr>",
              "<td>May 7, 2024</td><td>9:00 PM</td><td class=\"num\">240</td><td "
              "class=\"num\">130</td><td class=\"num\"></td><td>Hypertensive crisis</td>"})
            QVERIFY2(html.find(expected) != std::string::npos, expected);
    }

    // Qt Test calls this before the test of the same name and runs that test once for each row.
    // The column is the table's: 2 systolic, 3 diastolic, 4 pulse.
    void aTypedPressureTakesEitherSeparatorOrIsRefused_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: taken
        // The text stays as typed; the comma is not turned into a point.
        QTest::newRow("comma") << 2 << "120,5"
                               << "";
        // Clearing a value is allowed: the pulse 64 that the file starts with is removed.
        QTest::newRow("blank") << 4 << ""
                               << "";
        QTest::newRow("a letter O") << 3 << "8O"
                                    << "\"8O\" is not a number.";
        // A comma before exactly three digits can be read in two ways, so the value is refused and
        // the message offers both.
        QTest::newRow("a thousands separator?")
            << 2 << "1,200"
            << "\"1,200\" could be 1200 or 1.2. Type 1200 or 1.2.";
        QTest::newRow("too high")
            << 4 << "720"
            << "A blood pressure or a pulse lies above 0 and at most 400: \"720\" is not taken.";
    }

    // A refused value leaves the cell and the file as they were, and says why.
    void aTypedPressureTakesEitherSeparatorOrIsRefused() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Heart"));
        const std::string written = "Date,\"Time Taken\",Systolic,Diastolic,Pulse\r\n"
                                    "\"May 7, 2024\",\"9:00 PM\",118,76,64\r\n";
        testsupport::WriteFile(test->Path("Data/Heart/Y2024-pressure.txt"), written);
        StartWindow();
        const QString before = Table()->item(1, column)->text();
        TypeCell(1, column, typed);
        // Changing the tab saves, so a refused value that had reached the form's data would show
        // up in the file here.
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(2); // a save point
        if (message.isEmpty()) {
            QCOMPARE(Table()->item(1, column)->text(), typed);
            // Trimmed, so that a blank held in the file as a space still equals the empty text
            // typed.
            QCOMPARE(QString::fromStdString(Readings(2024).Cell(column, 1)).trimmed(), typed);
            // One turn of the event loop, so that a message still waiting there is caught before
            // the list is found empty.
            QTest::qWait(0);
            QVERIFY(catcher->messages.empty());
            return;
        }
        // The message may come from the event loop after the key press, so this polls until it is
        // there.
        QTRY_COMPARE(catcher->messages.size(), std::size_t(1));
        QCOMPARE(catcher->messages[0].text, message);
        QCOMPARE(Table()->item(1, column)->text(), before);
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Heart/Y2024-pressure.txt")), written);
    }

    // Readings belong to the start year; the selected date only dates them.
    void aReadingOnAnotherYearsDateGoesIntoTheStartYear() {
        Start(EncodeDate(2024, 12, 31) + 0.5);
        // The window started in 2024, and picking a date in 2025 must not switch the form to
        // another year file.
        Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2025, 1, 2));
        QCOMPARE(Find<QLabel>(Form(), "lblDate")->text(),
                 QStringLiteral("Thursday, January 2, 2025"));
        Add();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Readings(2024).Cell(0, 1), std::string("Jan 2, 2025"));
        QVERIFY(!std::filesystem::exists(test->Path("Data/Heart/Y2025-pressure.txt")));
    }

    // A folder with the year file's name stands in for a file that exists but cannot be read. The
    // form must say so once, name the file, disable adding, and leave the folder alone even at the
    // save point of a tab change.
    void anUnreadableFileIsNeverReplaced() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Heart/Y2024-pressure.txt"));
        StartWindow();
        QCOMPARE(catcher->messages.size(), std::size_t(1));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("Y2024-pressure.txt")));
        QVERIFY(!Find<QToolButton>(Form(), "SpeedButton1")->isEnabled());
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(2);
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Heart/Y2024-pressure.txt")));
    }

private:
    void Start(core::TDateTime now) {
        test = std::make_unique<testsupport::TestEnvironment>(now);
        StartWindow();
    }

    QWidget* Form() const { return Find<QWidget>(window.get(), "frmHeart"); }

    // `test` must be set before this is called, together with the files the form is to read.
    void StartWindow() {
        window = testsupport::StartVemora(*test, TView::Heart);
        QVERIFY(Find<QWidget>(window.get(), "frmHeart")->isVisible());
    }

    QTableWidget* Table() const { return Find<QTableWidget>(Form(), "Pressure_Chart"); }

    // Choosing the tab is also a save point, so pending changes are on disk afterwards.
    QChart* ShowGraph() {
        Find<QTabWidget>(Form(), "PG")->setCurrentIndex(2);
        return Find<QChartView>(Form(), "Pressure_Graph")->chart();
    }

    // isVisible() is false as well while the page around the label is hidden, so ShowGraph() has
    // to come first; otherwise the result is empty whatever was left out.
    QString NotDrawn() const {
        auto* note = Find<QLabel>(Form(), "lblNotDrawn");
        return note->isVisible() ? note->text() : QString();
    }

    // The reading axis runs from 0 to `end` with ticks on whole readings, so that its "%d"
    // labels name the readings they stand at.
    static void CheckReadingTicks(QChart* chart, int end) {
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(axis != nullptr);
        QCOMPARE(axis->min(), 0.0);
        QCOMPARE(axis->max(), double(end));
        QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
        // Dynamic ticks stand at the anchor plus multiples of the interval. Anchor 0 and a whole
        // interval put them on whole readings, while an interval of 0.5 would put ticks between
        // two readings that "%d" cannot name.
        QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(axis->tickAnchor(), 0.0);
        QVERIFY(axis->tickInterval() >= 1);
        QCOMPARE(axis->tickInterval(), std::floor(axis->tickInterval()));
    }

    void Add() { QTest::mouseClick(Find<QToolButton>(Form(), "SpeedButton1"), Qt::LeftButton); }

    // Types into a cell as a user does: the cell chosen, its editor opened, the text typed and
    // Enter pressed.
    void TypeCell(int row, int col, const QString& text) {
        Table()->setFocus();
        Table()->setCurrentCell(row, col);
        QTest::keyClick(Table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A failed check here returns from this helper, not from the test that called it; the test
        // is marked as failed but runs on.
        QVERIFY(editor != nullptr && Table()->isAncestorOf(editor));
        // The old text is removed by key presses, so that typing an empty string really blanks the
        // cell.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    }

    // Loads the file from disk on each call, so the checks see what was saved and not what the
    // form holds in memory.
    core::TGrid Readings(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid,
                               test->Path("Data/Heart/Y" + std::to_string(year) + "-pressure.txt"));
        return grid;
    }

    // Members are destroyed in reverse order, so this one, declared first, outlives the window and
    // the environment.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

// Supplies main(), with a QApplication because widgets are used. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(HeartTest)
#include "vemora_heart_test.moc"
