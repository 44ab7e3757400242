/*
 * Drives the sleep log in a real main window and checks the slot chart, the labels, the notes, the
 * weekday graph and the files under Data/Sleep. init() sets the clock to 2 April 2007 but opens no
 * window, so a test can first write a year file or replace the environment and then call
 * StartOnSleep(). Clicks go through ClickSlot() to the chart, and Stored() loads the result back
 * from disk. The later tests give the form short, odd or unreadable year files and check that
 * their content survives.
 */
#include "core/shared/datetime.h"
#include "core/shared/grid.h"
#include "gui/shared/day_slot_form.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QBarSet>
#include <QChartView>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

namespace {

// Takes the column first, as TGrid::Cell does, although QTableWidget takes the row first. A slot
// without an item gives an empty string, which differs from the single space of a marked slot.
QString Cell(const QTableWidget* grid, int col, int row) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item != nullptr ? item->text() : QString();
}

} // namespace

// The sleep log as a user meets it: docked in the main window's sleep view.
class SleepTrackerTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Monday 2 April 2007, at noon.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2007, 4, 2) + 0.5);
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    // The window goes before the environment it was started on.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    // Each slot is half an hour, so the 14 slots from 9 to 22 make 7.0 hours. The tooltip puts
    // slot 22 at 6:30 am; counting back 13 half hours, slot 9 begins at midnight.
    void slotsClickedGiveTheDaysHoursInTheChartTheLabelsAndTheFile() {
        StartOnSleep();
        QTableWidget* chart = Chart();
        // 2 April is column 3 of the window that begins on 31 March.
        for (int s = 9; s <= 22; ++s)
            ClickSlot(3, s);
        // Row 0 of the chart holds the day's total; the slots start at row 1.
        QCOMPARE(Cell(chart, 3, 0), QStringLiteral("7.0"));
        QCOMPARE(Find<QLabel>(Form(), "Sleep_Label")->text(), QStringLiteral("7.0 hours"));
        // Both averages are 7.0 with a single day logged, so days without hours do not pull them
        // down.
        QCOMPARE(Find<QLabel>(Form(), "Sleep_7")->text(),
                 QStringLiteral("7 day average : 7.0 hours/day   30 day average : 7.0 hours/day"));
        QCOMPARE(Find<QLabel>(Form(), "Date_Label")->text(), QStringLiteral("Apr 2"));
        QCOMPARE(chart->toolTip(), QStringLiteral("6:30 am - 7:00 am"));
        // In the chart a marked slot holds a space and an unmarked one is empty. In the file a
        // marked slot is "*" and the unmarked one checked below is a space.
        QCOMPARE(Cell(chart, 3, 9), QStringLiteral(" "));
        QCOMPARE(Cell(chart, 3, 8), QString());
        const core::TGrid stored = Stored("Data/Sleep/2007-Sleep.txt");
        // The row is the day of the year: 31 + 28 + 31 + 2 = 92 for 2 April 2007. Column 2 holds
        // the hours and slot s stands in column s + 10, so slots 9 and 22 are columns 19 and 32,
        // and column 33 is the unmarked slot 23.
        QCOMPARE(stored.Cell(2, 92), std::string("7.0"));
        QCOMPARE(stored.Cell(19, 92), std::string("*"));
        QCOMPARE(stored.Cell(32, 92), std::string("*"));
        QCOMPARE(stored.Cell(33, 92), std::string(" "));
        // A click on a marked slot takes it back.
        ClickSlot(3, 22);
        QCOMPARE(Cell(chart, 3, 0), QStringLiteral("6.5"));
        QVERIFY(catcher->messages.empty());
    }

    void aClickOnAnotherDayMovesTheMainWindowsDateOnly() {
        StartOnSleep();
        // Column 1 is 31 March, so column 5 is four days later.
        ClickSlot(5, 10); // 4 April
        QCOMPARE(Find<QDateEdit>(window.get(), "Date_Picker")->date(), QDate(2007, 4, 4));
        QCOMPARE(Form()->SelectedDate(), EncodeDate(2007, 4, 4));
        // The view did not reload: the window still begins on 31 March.
        QCOMPARE(Form()->Model().FirstDay(), EncodeDate(2007, 3, 31));
    }

    // The press marks slot 10 and the moves mark nothing. The current cell stays at slot 10 as
    // well, so three Down keys enter slots 11, 12 and 13: four marked slots, 2.0 hours. Right then
    // enters slot 13 of the next day and marks it.
    void aDragTogglesOnlyItsFirstCellTheArrowKeysEveryCellEntered() {
        StartOnSleep();
        QTableWidget* chart = Chart();
        const QPoint start = CellCentre(3, 10);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(chart->viewport(), CellCentre(3, 14));
        QTest::mouseMove(chart->viewport(), CellCentre(6, 14));
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, CellCentre(6, 14));
        QCOMPARE(Cell(chart, 3, 0), QStringLiteral("0.5"));
        QCOMPARE(Cell(chart, 6, 0), QString());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(chart, Qt::Key_Down);
        QCOMPARE(Cell(chart, 3, 0), QStringLiteral("2.0"));
        for (int s = 10; s <= 13; ++s)
            QCOMPARE(Cell(chart, 3, s), QStringLiteral(" "));
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(Cell(chart, 4, 13), QStringLiteral(" "));
        QCOMPARE(Cell(chart, 4, 0), QStringLiteral("0.5"));
    }

    void aNoteTypedIsWrittenWhenAnotherDayIsChosen() {
        StartOnSleep();
        ChooseShelf("Note");
        QPlainTextEdit* note = Find<QPlainTextEdit>(Form(), "Note");
        note->setFocus();
        QTest::keyClicks(note, "Slept well");
        // Typing alone does not write the note; the file appears after the day has been changed.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Sleep/Y2007M4D2-note.txt")));
        window->SetSelectedDate(EncodeDate(2007, 4, 5));
        window->ShowView(QStringLiteral("sleep"));
        // The text is stored with a line end that was not typed, and that line end is not shown
        // when the note is read back.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Sleep/Y2007M4D2-note.txt")),
                 std::string("Slept well\r\n"));
        QCOMPARE(note->toPlainText(), QString());
        // A day never visited has no note file.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Sleep/Y2007M4D3-note.txt")));
        // A slot click on the day of the note brings it back.
        ClickSlot(3, 10);
        QCOMPARE(note->toPlainText(), QStringLiteral("Slept well"));
    }

    void theWeekdayChartAveragesTheLast31Days() {
        // Mondays 26 March (2.0) and 2 April (4.0); Tuesday 27 March (1.0).
        std::string text = "Date,Farenheit,Celsius\r\n";
        // Rows are days of the year: 85 is 26 March (31 + 28 + 26), 86 is 27 March and 92 is 2
        // April. The other days have an empty hours column.
        for (int row = 1; row <= 92; ++row)
            text += row == 85   ? "x,x,2.0\r\n"
                    : row == 86 ? "x,x,1.0\r\n"
                    : row == 92 ? "x,x,4.0\r\n"
                                : "x,x,\r\n";
        std::filesystem::create_directories(test->Path("Data/Sleep"));
        testsupport::WriteFile(test->Path("Data/Sleep/2007-Sleep.txt"), text);
        StartOnSleep();
        ChooseShelf("Graphs");
        // Both ends count: 29 days from 3 to 31 March and 2 in April make 31.
        QCOMPARE(Find<QLabel>(Form(), "Label_Range")->text(), QStringLiteral("Mar 3 - Apr 2"));
        auto* series = qobject_cast<QStackedBarSeries*>(
            Find<QChartView>(Form(), "Week_chart")->chart()->series().first());
        QVERIFY(series);
        // There is one bar set for each weekday, and its value is read at the weekday's own
        // position: set 0 at 0 for Monday, set 1 at 1 for Tuesday.
        QCOMPARE(series->count(), 7);
        // (2.0 + 4.0) / 2 = 3.0. The range holds five Mondays, but the three without hours are not
        // counted; dividing by five would give 1.2.
        QCOMPARE(series->barSets()[0]->at(0), 3.0);
        QCOMPARE(series->barSets()[1]->at(1), 1.0);
        // No Wednesday in the range has hours, and the average is then 0 and not a division by
        // zero.
        QCOMPARE(series->barSets()[2]->at(2), 0.0);
        QCOMPARE(series->barSets()[0]->label(), QStringLiteral("Mon"));
    }

    void aHandWrittenYearShowsItsMarksAndTheKidsViewDoesNot() {
        std::string text = "Date,Farenheit,Celsius\r\n";
        // Filler rows with a single cell put 2 April in row 92. The file ends there, so the form
        // must accept both short rows and a short year.
        for (int row = 1; row < 92; ++row)
            text += "x\r\n";
        // The hours are in column 2, and nine commas after them lead to column 11. The two marks
        // are thus in columns 11 and 12, which are slots 1 and 2.
        text += "\"April 2\",\"Apr 2\",1.0" + std::string(9, ',') + "*,*\r\n";
        std::filesystem::create_directories(test->Path("Data/Sleep"));
        testsupport::WriteFile(test->Path("Data/Sleep/2007-Sleep.txt"), text);
        StartOnSleep();
        QCOMPARE(Cell(Chart(), 3, 0), QStringLiteral("1.0"));
        QCOMPARE(Cell(Chart(), 3, 1), QStringLiteral(" "));
        QCOMPARE(Cell(Chart(), 3, 2), QStringLiteral(" "));
        window->ShowView(QStringLiteral("kids"));
        auto* kids = Find<gui::TDaySlotForm>(window.get(), "TfrmKids");
        auto* kidsChart = Find<QTableWidget>(kids, "Sleep_Chart");
        // The kids view shows the same days but reads another folder, so the marks of the sleep
        // file must not appear in it.
        QCOMPARE(Cell(kidsChart, 3, 0), QString());
        QCOMPARE(Cell(kidsChart, 3, 1), QString());
        // And what the kids view logs stays in its own folder.
        QTest::mousePress(kidsChart->viewport(), Qt::LeftButton, {},
                          kidsChart->visualRect(kidsChart->model()->index(20, 4)).center());
        QVERIFY(std::filesystem::exists(test->Path("Data/Baby/2007-Sleep.txt")));
        window->ShowView(QStringLiteral("sleep"));
        // The same slot in the sleep view is still empty, so the two forms share neither files nor
        // marks.
        QCOMPARE(Cell(Chart(), 4, 20), QString());
        QCOMPARE(Find<QLabel>(kids, "Date_Label")->text(),
                 QStringLiteral("Tuesday, April 3, 2007"));
    }

    // A stray NUL in a year file (row 10 of a file from elsewhere) is text like any other: a
    // click on 2 April writes the day and keeps every row after the NUL.
    void aNulByteInTheYearFileCostsNoRow() {
        std::string text = "Date,Farenheit,Celsius\r\n";
        for (int row = 1; row <= 365; ++row) {
            text += "row" + std::to_string(row);
            // The length is passed explicitly, because a std::string made from the bare literal
            // would end at the NUL and be empty.
            if (row == 10)
                text += std::string("\0", 1) + "x";
            text += "\r\n";
        }
        std::filesystem::create_directories(test->Path("Data/Sleep"));
        testsupport::WriteFile(test->Path("Data/Sleep/2007-Sleep.txt"), text);
        StartOnSleep();
        ClickSlot(3, 10);
        const core::TGrid stored = Stored("Data/Sleep/2007-Sleep.txt");
        // The heading and 365 days make 366 rows. A reader that stopped at the NUL would lose
        // those after row 10, and saving the click would then cut the file short.
        QVERIFY(stored.RowCount() >= 366);
        // Seven characters: the five of "row10", the NUL and the "x". The explicit length keeps
        // the comparison from ending at the NUL.
        QCOMPARE(stored.Cell(0, 10), std::string("row10\0x", 7));
        QCOMPARE(stored.Cell(0, 200), std::string("row200"));
        QCOMPARE(stored.Cell(0, 365), std::string("row365"));
        // Slot 10 is column 20 of the file, and 2 April is row 92.
        QCOMPARE(stored.Cell(20, 92), std::string("*"));
    }

    void aYearFileThatCannotBeReadIsSaidAndKept() {
        // A folder where the year file should be: it exists but cannot be read as one.
        std::filesystem::create_directories(test->Path("Data/Sleep/2007-Sleep.txt"));
        StartOnSleep();
        QVERIFY(!catcher->messages.empty());
        // No days are shown, so a click changes nothing and writes nothing.
        ClickSlot(3, 10);
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Sleep/2007-Sleep.txt")));
        // Counts the regular files in the folder, so a save under some other name would be noticed
        // too.
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(test->Path("Data/Sleep")))
            files += entry.is_regular_file();
        QCOMPARE(files, 0);
        QVERIFY(Form()->isVisible());
    }

    // Today lies in a year whose file is no table: the view opens on today's window, empty,
    // and neither a click there nor one after a readable month writes anything.
    void aDamagedYearShowsTheAskedMonthEmptyAndTakesNoClick_data() {
        QTest::addColumn<bool>("fromReadableMonth");
        QTest::newRow("opened on it") << false;
        QTest::newRow("after a readable month") << true;
    }

    void aDamagedYearShowsTheAskedMonthEmptyAndTakesNoClick() {
        QFETCH(bool, fromReadableMonth);
        // Replaces the environment from init(), since this test needs a today in 2026.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2026, 3, 10) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Sleep"));
        const std::string damaged = test->Path("Data/Sleep/2026-Sleep.txt");
        const std::string bytes = testsupport::RandomBytes(4096);
        testsupport::WriteFile(damaged, bytes);
        // A lambda, because the window does not exist yet at this point; the picker is looked up
        // at each call.
        const auto picker = [this] { return Find<QDateEdit>(window.get(), "Date_Picker"); };
        if (fromReadableMonth) {
            // Starts in the calendar, so that the sleep view is first shown on a date in 2025 and
            // does not meet the damaged year until the date is changed.
            window = testsupport::StartVemora(*test, TView::Calendar);
            picker()->setDate(QDate(2025, 6, 10));
            window->ShowView(QStringLiteral("sleep"));
            ChooseShelf("Track Sleep");
            // Shows that clicks are taken in a readable year; this is also what creates the 2025
            // file checked at the end.
            ClickSlot(3, 10);
            QCOMPARE(Cell(Chart(), 3, 0), QStringLiteral("0.5"));
            QVERIFY(catcher->messages.empty());
            picker()->setDate(QDate(2026, 3, 10));
        } else {
            StartOnSleep();
        }
        // One message on either route: the damaged file is not reported again when the view is
        // redrawn.
        QCOMPARE(catcher->messages.size(), 1u);
        // The window of March 2026 begins on 1 March.
        QCOMPARE(Form()->Model().FirstDay(), EncodeDate(2026, 3, 1));
        // The date table starts at column 0, the chart's days at column 1. Column 9 here is
        // therefore 10 March, which is column 10 in the chart.
        QTableWidget* dates = Find<QTableWidget>(Form(), "Date_Chart");
        QCOMPARE(Cell(dates, 0, 1), QStringLiteral("Mar"));
        QCOMPARE(Cell(dates, 0, 2), QStringLiteral("1"));
        QCOMPARE(Cell(dates, 9, 2), QStringLiteral("10"));
        // Slot 0 is included, so the row of totals must be empty as well. No mark from the 2025
        // month may stay behind.
        for (int k = 1; k <= core::kWindowDays; ++k)
            for (int s = 0; s <= core::kDaySlots; ++s)
                QVERIFY2(Cell(Chart(), k, s).isEmpty(),
                         qPrintable(QStringLiteral("column %1, slot %2").arg(k).arg(s)));

        ClickSlot(3, 10);
        // Column 11 is 11 March. The click is ignored entirely: it marks nothing and does not move
        // the selected date, which stays on 10 March.
        ClickSlot(11, 20);
        QCOMPARE(Cell(Chart(), 3, 10), QString());
        QCOMPARE(picker()->date(), QDate(2026, 3, 10));
        // Closed before the files are compared, so that anything written on closing is seen as
        // well.
        window->close();
        QVERIFY(testsupport::ReadFile(damaged) == bytes);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Sleep/2007-Sleep.txt")));
        // The 2025 file must exist on the route that clicked in that year and must be absent on
        // the other.
        QCOMPARE(std::filesystem::exists(test->Path("Data/Sleep/2025-Sleep.txt")),
                 fromReadableMonth);
    }

private:
    // `test` and the year files must be ready before this call. It leaves the slot chart's page
    // open, which ClickSlot() needs.
    void StartOnSleep() {
        window = testsupport::StartVemora(*test, TView::Sleep);
        QVERIFY(Form()->isVisible());
        ChooseShelf("Track Sleep");
    }
    gui::TDaySlotForm* Form() const { return Find<gui::TDaySlotForm>(window.get(), "TfrmSleep"); }
    QTableWidget* Chart() const { return Find<QTableWidget>(Form(), "Sleep_Chart"); }
    // The arguments are column and row, while the model's index() takes row and column. The point
    // is in viewport coordinates, so mouse events that use it go to the viewport and not to the
    // table.
    QPoint CellCentre(int col, int row) const {
        return Chart()->visualRect(Chart()->model()->index(row, col)).center();
    }
    void ClickSlot(int col, int row) {
        QTest::mouseClick(Chart()->viewport(), Qt::LeftButton, {}, CellCentre(col, row));
    }
    void ChooseShelf(const QString& item) {
        auto* shelf = Find<QListWidget>(Form(), "Shelf");
        // value(0) gives a null pointer when nothing matches, so the check below can fail cleanly.
        // That failure returns from this helper only, and the calling test runs on.
        QListWidgetItem* found = shelf->findItems(item, Qt::MatchExactly).value(0);
        QVERIFY(found);
        QTest::mouseClick(shelf->viewport(), Qt::LeftButton, {},
                          shelf->visualItemRect(found).center());
    }
    core::TGrid Stored(const std::string& relative) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid, test->Path(relative));
        return grid;
    }

    // Declared first and so destroyed last, after the window and the environment.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(SleepTrackerTest)
#include "sleep_tracker_test.moc"
