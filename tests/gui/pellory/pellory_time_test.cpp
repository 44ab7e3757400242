/*
 * Drives the planner's window with simulated mouse clicks and checks what a project's time log
 * shows, sums up and stores. Before each test, init() starts the planner on a fixed day, chooses
 * "Car" and opens the time tab, so a test begins with `view` and `tracker` pointing into the live
 * `window`. Tests act through Choose() and ClickSlot() and read results back from the chart, the
 * labels and the project's year file. A test that restarts the planner must look both pointers up
 * again, because they belong to the window that was destroyed.
 */
#include "core/shared/datetime.h"
#include "core/shared/grid.h"
#include "gui/pellory/main_window.h"
#include "gui/pellory/projects_view.h"
#include "gui/pellory/time_tracker.h"
#include "support/pellory_window.h"
#include "support/test_support.h"

#include <QBarSet>
#include <QChartView>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>

using testsupport::Find;

namespace {

// QTableWidget returns null for a cell that has no item, and this becomes an empty string. A
// marked slot holds a single space, so the tests can tell " " (marked) from "" (unmarked). Column
// comes first here, while item() takes the row first.
QString Cell(const QTableWidget* grid, int col, int row) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item != nullptr ? item->text() : QString();
}

} // namespace

// The "Time" tab of the projects view with the project time tracker in it.
class PelloryTimeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        // Tuesday 2 April 2024, 10 am.
        test = std::make_unique<testsupport::TestEnvironment>(core::EncodeDate(2024, 4, 2) +
                                                              10.0 / 24);
        test->shell.documents = documents.path().toStdString();
        // Made before the planner starts, so that a box raised during the start is recorded as
        // well.
        catcher = std::make_unique<testsupport::MessageCatcher>();
        window = testsupport::StartPlanner(*test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        // Choose() searches inside `view`, so the view has to be found before a project is chosen.
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptTime);
        tracker = Find<pellory::TfrmTimeTrack>(view, "TfrmTimeTrack");
    }

    // The window goes first, while the environment it was started on and the catcher still exist.
    // `view` and `tracker` dangle from here until init() sets them again.
    void cleanup() {
        window.reset();
        catcher.reset();
        test.reset();
    }

    void hoursMarkedAreTheDaysTotalAndTheWeekAndMonthAreSums() {
        // The window of April begins on 31 March: 2 April is column 3. Two hours on each of
        // the two days before it.
        for (int k : {1, 2})
            for (int s : {1, 2, 3, 4})
                ClickSlot(k, s);
        // A slot counts half an hour: 27 to 34 are eight slots, which gives the 4.0 expected in
        // row 0, the day's total.
        for (int s = 27; s <= 34; ++s)
            ClickSlot(3, s);
        QCOMPARE(Cell(Chart(), 3, 0), QStringLiteral("4.0"));
        QCOMPARE(Find<QLabel>(tracker, "Sleep_Label")->text(), QStringLiteral("4.0 hours"));
        QCOMPARE(Find<QLabel>(tracker, "Time_Label")->text(),
                 QStringLiteral("Apr 2, 2024 Time Total: "));
        QCOMPARE(Cell(Find<QTableWidget>(tracker, "Time_Chart"), 0, 0),
                 QStringLiteral("Time Spent"));
        core::TGrid stored;
        core::LoadGridFromFile(stored, test->Path("Projects/Car/2024-time.txt"));
        // The row is the day of the year: 31 + 29 + 31 + 2 = 93 for 2 April in a leap year. The
        // window is still open, so the clicks alone must have brought the total into the file.
        QCOMPARE(stored.Cell(2, 93), std::string("4.0"));
        // Two hours on each of 31 March and 1 April plus four on 2 April make 8.0. Both spans
        // agree because no marked day is older than a week.
        QCOMPARE(Find<QLabel>(tracker, "Sleep_7")->text(),
                 QStringLiteral("Last 7 days: 8.0 hours   30 days : 8.0 hours"));
        ClickSlot(3, 1);
        QCOMPARE(Find<QLabel>(tracker, "Sleep_7")->text(),
                 QStringLiteral("Last 7 days: 8.5 hours   30 days : 8.5 hours"));
        // The weekday chart averages, it does not add.
        QTest::mouseClick(Find<QPushButton>(view, "btnGraph"), Qt::LeftButton);
        // The cast gives null for another kind of series, and the check below then ends the test
        // before the pointer is used.
        auto* series = qobject_cast<QStackedBarSeries*>(
            Find<QChartView>(tracker, "Week_chart")->chart()->series().first());
        QVERIFY(series);
        // 4.0 hours and the extra half hour of slot 1. A sum over the week would show 8.5 instead.
        QCOMPARE(series->barSets()[1]->at(1), 4.5); // Tuesday 2 April
        QCOMPARE(Find<QLabel>(tracker, "Label10")->text(), QStringLiteral("Time Per Weekday"));
        QVERIFY(catcher->messages.empty());
    }

    void aClickMovesThePickerButNotTheWeek() {
        const int offset = window->DayOffset();
        // Column 1 is 31 March, so column 5 is four days later.
        ClickSlot(5, 10); // 4 April
        QCOMPARE(Find<QDateEdit>(window.get(), "Date_Picker")->date(), QDate(2024, 4, 4));
        QCOMPARE(window->DayOffset(), offset);
    }

    void switchingProjectsSavesThePreviousOneFirst() {
        ClickSlot(3, 27);
        ClickSlot(3, 28);
        Choose(QStringLiteral("Garden"));
        QCOMPARE(tracker->DataFolder(), test->Path("Projects/Garden/"));
        // Garden has no marks, so neither a total nor a slot of Car may remain in the chart after
        // the switch.
        QCOMPARE(Cell(Chart(), 3, 0), QString());
        QCOMPARE(Cell(Chart(), 3, 27), QString());
        // No figure of Car's stays under Garden's chart.
        QCOMPARE(Find<QLabel>(tracker, "Sleep_Label")->text(), QString());
        QCOMPARE(Find<QLabel>(tracker, "Sleep_7")->text(), QString());
        QCOMPARE(Find<QLabel>(tracker, "Time_Label")->text(), QStringLiteral("Total Time "));
        Choose(QStringLiteral("Car"));
        QCOMPARE(Cell(Chart(), 3, 0), QStringLiteral("1.0"));
        QCOMPARE(Cell(Chart(), 3, 28), QStringLiteral(" "));
        // Looking at a project without marking anything creates no year file for it.
        QVERIFY(!std::filesystem::exists(test->Path("Projects/Garden/2024-time.txt")));
    }

    void hoursSurviveARestart() {
        ClickSlot(3, 30);
        // Destroying a widget sends it no close event, so the mark has to be kept without close().
        // The explicit reset also ends the old planner before the new one starts; a plain
        // assignment would have both alive for a while.
        window.reset();
        window = testsupport::StartPlanner(*test);
        QTest::mouseClick(Find<QToolButton>(window.get(), "Image2"), Qt::LeftButton);
        view = Find<pellory::TProjectsView>(window.get(), "ProjectsView");
        Choose(QStringLiteral("Car"));
        Find<QTabWidget>(view, "ProjectTabs")->setCurrentIndex(pellory::ptTime);
        tracker = Find<pellory::TfrmTimeTrack>(view, "TfrmTimeTrack");
        QCOMPARE(Cell(Chart(), 3, 30), QStringLiteral(" "));
        QCOMPARE(Cell(Chart(), 3, 0), QStringLiteral("0.5"));
    }

private:
    void Choose(const QString& entry) {
        QListWidget* list = Find<QListWidget>(view, "Department");
        const auto items = list->findItems(entry, Qt::MatchExactly);
        // A failed check returns from this helper only, and the calling test runs on.
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        // The click position is in viewport coordinates, so the entry has to be scrolled into view
        // before its rectangle is taken.
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.front()).center());
    }
    QTableWidget* Chart() const { return Find<QTableWidget>(tracker, "Sleep_Chart"); }
    void ClickSlot(int col, int row) {
        QTest::mouseClick(Chart()->viewport(), Qt::LeftButton, {},
                          Chart()->visualRect(Chart()->model()->index(row, col)).center());
    }

    QTemporaryDir documents;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<pellory::TForm1> window;
    // Both pointers are borrowed from the widget tree of `window` and are valid only as long as it
    // lives.
    pellory::TProjectsView* view = nullptr;
    pellory::TfrmTimeTrack* tracker = nullptr;
};

QTEST_MAIN(PelloryTimeTest)
#include "pellory_time_test.moc"
