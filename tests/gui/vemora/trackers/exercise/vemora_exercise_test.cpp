/*
 * Drives the exercise view with simulated clicks and keystrokes and checks the outcome twice: in
 * the widgets, and in the year and note files on disk. A test builds a TestEnvironment with a
 * fixed clock, writes files into it where the case needs them, and only then starts the window,
 * which opens on that clock's day. Check, Type and Arrow act on the form as a user would, while
 * Year reads the year file afresh, so an edit counts only once it has been saved. Messages land in
 * the catcher, and cleanup destroys the window before the things it was started with.
 */
#include "core/shared/grid.h"
#include "gui/shared/message_box.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;
using testsupport::Find;

namespace {

// The position of a name is the column number the tests pass to Cell: Date is 0, Activities 4,
// Workout 6 and Climb 10.
const std::string kHeader =
    "Date,Hours,Minutes,Intensity,Activities,Calories,Workout,Run,Bike,Swim,Climb\r\n";

// A year file as a user's older installation wrote it: `rows` gives a day of the year and the
// cells after its date.
std::string YearFile(const std::vector<std::pair<int, std::string>>& rows) {
    // With the header as row 0, day n lands in row n. In the leap year 2024, 7 May is 31 + 29 + 31
    // + 30 + 7 = 128, the row used again and again below.
    std::string text = kHeader;
    for (int day = 1; day <= 365; ++day) {
        // The first cell holds no real date, so the form can find a day only by its row number.
        text += "day";
        // A day not listed in `rows` keeps its first cell alone. Two entries for one day would be
        // joined on the same line, and a day outside 1 to 365 would be dropped without notice.
        for (const auto& [row, cells] : rows)
            if (row == day)
                text += "," + cells;
        text += "\r\n";
    }
    return text;
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT
private slots:
    // The catcher has to exist before the window does, since a file that cannot be read is
    // reported while the window starts. The environment is not made here because the tests choose
    // different dates and files.
    void init() { catcher = std::make_unique<testsupport::MessageCatcher>(); }

    void cleanup() {
        // The hook's lambda refers to local variables of a test function that has ended by now, so
        // it is removed before the window is torn down.
        gui::SetInputHook(nullptr);
        // The window was started on *test, so it goes while the environment and the catcher still
        // exist.
        window.reset();
        catcher.reset();
        test.reset();
    }

    // The description follows the list's order, not the order of the clicks; the day is marked
    // in the calendar once it has one.
    void checkingYogaThenAerobicsWritesTheJoinedDescription() {
        Start(EncodeDate(2024, 5, 7));
        QVERIFY(!Marks()->HasEntry(EncodeDate(2024, 5, 7)));
        Check(QStringLiteral("Yoga"));
        QCOMPARE(Find<QLineEdit>(Form(), "edWorkout")->text(), QStringLiteral("Yoga"));
        Check(QStringLiteral("Aerobics"));
        QCOMPARE(Find<QLineEdit>(Form(), "edWorkout")->text(), QStringLiteral("Aerobics and Yoga"));
        // No day was switched and nothing was closed, so finding the text on disk shows that a
        // check is saved at once. Cell takes the column first, then the row.
        const core::TGrid year = Year(2024);
        QCOMPARE(year.Cell(6, 128), std::string("Aerobics and Yoga"));
        // The activities cell keeps a plain comma list; only the description joins the names with
        // "and".
        QCOMPARE(year.Cell(4, 128), std::string("Aerobics,Yoga"));
        QCOMPARE(year.Cell(0, 128), std::string("May 7"));
        QVERIFY(Marks()->HasEntry(EncodeDate(2024, 5, 7)));
        // The neighbouring day guards against a mark set one day off.
        QVERIFY(!Marks()->HasEntry(EncodeDate(2024, 5, 8)));
        QVERIFY(catcher->messages.empty());
    }

    // The estimate is the duration in minutes times the rate for the intensity: 1 hour 30 is 90
    // minutes, and 90 x 10 calories a minute at intensity 4 gives 900.
    void typedDurationAndIntensityGiveTheEstimate() {
        Start(EncodeDate(2024, 5, 7));
        QTest::mouseClick(Find<TLinkLabel>(Form(), "Label26"), Qt::LeftButton);
        // isVisibleTo looks only at the widgets between the panel and its page, so the answer does
        // not depend on which tab is current.
        QVERIFY(Find<QWidget>(Form(), "Estimate_Panel")->isVisibleTo(Calories()));
        Type(Find<QSpinBox>(Form(), "Exercise_Hours"), QStringLiteral("1"));
        Type(Find<QSpinBox>(Form(), "Exercise_Minutes"), QStringLiteral("30"));
        auto* slider = Find<QSlider>(Form(), "ui_Intensity");
        slider->setFocus();
        // Each press moves the slider by 1, so four presses reach 4 only from a start at 0.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 4);
        QCOMPARE(Find<QSpinBox>(Form(), "Workout_Calories")->value(), 900);
        QCOMPARE(Find<QLabel>(Form(), "lblLike")->text(),
                 QStringLiteral("10 calories/minute. Like jogging 5 miles/hour"));
        const core::TGrid year = Year(2024);
        QCOMPARE(year.Cell(1, 128), std::string("1"));
        QCOMPARE(year.Cell(2, 128), std::string("30"));
        QCOMPARE(year.Cell(3, 128), std::string("4"));
        // The calories were never typed, yet the estimate is stored like a typed value.
        QCOMPARE(year.Cell(5, 128), std::string("900"));
    }

    // A hand-written year file and note show; a run typed on the next day reads back after the
    // days are switched, and a day only looked at writes nothing.
    void handWrittenDayShowsAndTypedDistancesComeBack() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Exercise"));
        // The activities are quoted because the cell contains a comma, and the blank after Boxing
        // belongs to the name as the list has it. The description is not one that checking these
        // two would produce.
        testsupport::WriteFile(test->Path("Data/Exercise/2024.txt"),
                               YearFile({{128, "1,15,5,\"Yoga,Boxing \",750,\"Morning class\",1.5,"
                                               "12.5,200,300"}}));
        testsupport::WriteFile(test->Path("Data/Exercise/Y2024M5D7.txt"), "felt good\r\n");
        StartWindow();
        QCOMPARE(Find<QSpinBox>(Form(), "Exercise_Hours")->value(), 1);
        QCOMPARE(Find<QSpinBox>(Form(), "Exercise_Minutes")->value(), 15);
        QCOMPARE(Find<QSlider>(Form(), "ui_Intensity")->value(), 5);
        QCOMPARE(Find<QSpinBox>(Form(), "Workout_Calories")->value(), 750);
        QCOMPARE(Find<QLineEdit>(Form(), "edWorkout")->text(), QStringLiteral("Morning class"));
        QCOMPARE(Find<QDoubleSpinBox>(Form(), "Distance_bike")->value(), 12.5);
        QCOMPARE(Find<QDoubleSpinBox>(Form(), "Distance_Climb")->value(), 300.0);
        // The line end in the file is not part of the note as shown. Saving adds it again, as the
        // note of the 8th shows below.
        QCOMPARE(Find<QPlainTextEdit>(Form(), "Note")->toPlainText(), QStringLiteral("felt good"));
        QCOMPARE(CheckedNames(), QStringList({QStringLiteral("Boxing "), QStringLiteral("Yoga")}));
        QCOMPARE(Find<QLabel>(Form(), "lblDate")->text(), QStringLiteral("Tuesday, May 7, 2024"));

        // The 8th has a bare row, so its run must read 0 and not keep the 1.5 of the 7th.
        Arrow("ArrowRight");
        QCOMPARE(Find<QDoubleSpinBox>(Form(), "Distance_run")->value(), 0.0);
        Find<QTabWidget>(Form(), "pg")->setCurrentIndex(2);
        Type(Find<QDoubleSpinBox>(Form(), "Distance_run"), QStringLiteral("2.5"));
        auto* note = Find<QPlainTextEdit>(Form(), "Note");
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("rest day"));
        // Leaving the day is a save point, so this click comes before the note is read from disk.
        // The file name carries month and day without leading zeros.
        Arrow("ArrowLeft");
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Exercise/Y2024M5D8.txt")),
                 std::string("rest day\r\n"));
        QCOMPARE(Find<QDoubleSpinBox>(Form(), "Distance_run")->value(), 1.5);
        Arrow("ArrowRight");
        QCOMPARE(Find<QDoubleSpinBox>(Form(), "Distance_run")->value(), 2.5);
        QCOMPARE(Year(2024).Cell(7, 129), std::string("2.5"));
        // The 7th was only looked at: its row is as the file had it.
        QCOMPARE(Year(2024).Cell(6, 128), std::string("Morning class"));
        // Yoga is the last name in the list, so a row rebuilt from the checks would start with
        // Boxing. The order kept here shows that the row was not written anew.
        QCOMPARE(Year(2024).Cell(4, 128), std::string("Yoga,Boxing "));
        QVERIFY(catcher->messages.empty());
    }

    void aTypedNumberTakesEitherSeparator_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("column"); // of the year file
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << "Distance_run" << 7 << "2,5"
                               << "2.5"
                               << "";
        QTest::newRow("point") << "Distance_bike" << 8 << "12.5"
                               << "12.5"
                               << "";
        // A single digit after the comma leaves one reading, 300.0, which is stored without its
        // fraction.
        QTest::newRow("comma, whole feet") << "Distance_Swim" << 9 << "300,0"
                                           << "300"
                                           << "";
        // Three digits after the comma allow two readings, so neither is chosen and the message
        // offers both.
        QTest::newRow("a thousands separator?")
            << "Distance_Climb" << 10 << "1,500"
            << ""
            << "\"1,500\" could be 1500 or 1.5. Type 1500 or 1.5.";
        QTest::newRow("below 0") << "Distance_run" << 7 << "-3"
                                 << ""
                                 << "A distance lies from 0 to 99999: \"-3\" is not taken.";
        QTest::newRow("too far") << "Distance_bike" << 8 << "100000"
                                 << ""
                                 << "A distance lies from 0 to 99999: \"100000\" is not taken.";
        QTest::newRow("whole calories") << "Workout_Calories" << 5 << "750"
                                        << "750"
                                        << "";
        // The message about two readings also comes from a whole-number box, where 1.5 could not
        // be taken anyway; "not a whole number" is kept for text with one reading.
        QTest::newRow("calories with a thousands separator?")
            << "Workout_Calories" << 5 << "1,500"
            << ""
            << "\"1,500\" could be 1500 or 1.5. Type 1500 or 1.5.";
        QTest::newRow("hours and a half") << "Exercise_Hours" << 1 << "1,5"
                                          << ""
                                          << "\"1,5\" is not a whole number.";
        QTest::newRow("minutes with a point") << "Exercise_Minutes" << 2 << "4.5"
                                              << ""
                                              << "\"4.5\" is not a whole number.";
    }

    // "2,5" miles is 2.5 in the box and the year file, never 25, and "1,5" hours never 15: what
    // cannot be read as one number of the box is refused with a message and leaves the box and
    // the file as they were.
    void aTypedNumberTakesEitherSeparator() {
        QFETCH(QString, box);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Exercise"));
        // Each accepted value differs from what its box holds here, such as 2.5 against 1.5 miles
        // run or 750 against 100 calories, so a lost edit cannot pass for a saved one.
        const std::string written = YearFile({{128, "1,0,3,Yoga,100,,1.5,12,200,300"}});
        testsupport::WriteFile(test->Path("Data/Exercise/2024.txt"), written);
        StartWindow();
        // The common base class lets one test body serve both the whole-number and the decimal
        // boxes.
        auto* edit = Find<QAbstractSpinBox>(Form(), box);
        const QString before = edit->text();
        Type(edit, typed);
        Arrow("ArrowRight"); // a save point
        if (stored.isEmpty()) {
            // Waits for the message, which may come from the event loop after the click has
            // returned.
            QTRY_COMPARE(catcher->messages.size(), std::size_t(1));
            QCOMPARE(catcher->messages[0].text, message);
            // The whole file is compared, not just the cell, so a change to another column or day
            // would show as well.
            QCOMPARE(testsupport::ReadFile(test->Path("Data/Exercise/2024.txt")), written);
        } else {
            QCOMPARE(Year(2024).Cell(column, 128), stored.toStdString());
            QVERIFY(catcher->messages.empty());
        }
        // Coming back fills the box again: a refused text is gone, and an accepted one shows with
        // a point, "2,5" as "2.5".
        Arrow("ArrowLeft");
        QCOMPARE(edit->text(), stored.isEmpty() ? before : stored);
    }

    // Showing a day writes nothing: resizing the window lays the activities out anew, which is no
    // check of the user's, so the description stays and the year file keeps its bytes.
    void lookingAtADayAndResizingTheWindowWritesNothing() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Exercise"));
        // The description differs from the "Running" that a check would write, so a new layout
        // mistaken for a check would be seen in it.
        const std::string year =
            YearFile({{128, "0,45,6,Running,400,\"Morning run in the park\",3.1,,,"}});
        testsupport::WriteFile(test->Path("Data/Exercise/2024.txt"), year);
        StartWindow();
        QCOMPARE(CheckedNames(), QStringList{QStringLiteral("Running")});
        for (const QSize size : {QSize(1100, 760), QSize(900, 640), QSize(1300, 900)}) {
            window->resize(size);
            // Lets the event loop carry out the layout for this size before the next one is set.
            QTest::qWait(50);
        }
        QCOMPARE(Find<QLineEdit>(Form(), "edWorkout")->text(),
                 QStringLiteral("Morning run in the park"));
        // The window is closed before the file is read, so a write made on closing would be caught
        // too.
        window->close();
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Exercise/2024.txt")), year);
        QVERIFY(catcher->messages.empty());
    }

    // On 3 January the chart and the totals reach back into the previous year's own file; this
    // year's late-December rows do not count.
    void theFirstWeekOfJanuaryReadsThePreviousYear() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 1, 3) + 0.5);
        std::filesystem::create_directories(test->Path("Data/Exercise"));
        // 2023 is no leap year, so rows 362 and 365 are 28 and 31 December.
        testsupport::WriteFile(test->Path("Data/Exercise/2023.txt"),
                               YearFile({{362, "0,0,0,,200"}, {365, "0,0,0,,400,,2.5"}}));
        // The 70000 and 90000 stand where a lookup in the wrong year would land: if the December
        // days were read from this file, they would show up in the bars and totals.
        testsupport::WriteFile(
            test->Path("Data/Exercise/2024.txt"),
            YearFile(
                {{3, "0,0,0,,3000,,0,0,0,300"}, {362, "0,0,0,,70000"}, {365, "0,0,0,,90000"}}));
        StartWindow();
        auto* pg = Find<QTabWidget>(Form(), "pg");
        pg->setCurrentIndex(3);
        auto* series =
            qobject_cast<QBarSeries*>(Find<QChartView>(Form(), "Chart1")->chart()->series()[0]);
        QBarSet* bars = series->barSets()[0];
        QList<qreal> values;
        for (int i = 0; i < bars->count(); ++i)
            values << bars->at(i);
        // The eight bars end with today: 3 January is the last with 3000, 31 December lies three
        // before it with 400, and 28 December is the second with 200.
        QCOMPARE(values, QList<qreal>({0, 200, 0, 0, 400, 0, 0, 3000}));
        pg->setCurrentIndex(4);
        auto* calories = Find<QTableWidget>(Form(), "grid_calories");
        // Column 1 reaches across the new year, 200 + 400 + 3000 = 3600, while column 3 leaves out
        // the 2023 rows.
        QCOMPARE(calories->item(1, 1)->text(), QStringLiteral("3600 KCal"));
        QCOMPARE(calories->item(1, 3)->text(), QStringLiteral("3000 KCal"));
        QCOMPARE(calories->item(2, 0)->text(), QStringLiteral("Fat"));
        QCOMPARE(calories->item(2, 1)->text(), QStringLiteral("1.0 lbs"));
        auto* facts = Find<QTableWidget>(Form(), "Grid_Facts");
        // The file has 2.5 miles for 31 December; the table shows whole miles.
        QCOMPARE(facts->item(1, 1)->text(), QStringLiteral("2 miles"));
        QCOMPARE(facts->item(4, 3)->text(), QStringLiteral("300 feet"));
    }

    void addAndDeleteChangeTheSharedList() {
        Start(EncodeDate(2024, 5, 7));
        std::vector<QString> prompts;
        QString answer = QStringLiteral("  Zumba ");
        // `answer` is captured by reference, so giving it a new text later changes what the next
        // prompt returns without setting the hook again.
        gui::SetInputHook([&](const QString& title, const QString& label, const QString& text) {
            prompts.push_back(title + QLatin1Char('|') + label + QLatin1Char('|') + text);
            return std::optional<QString>(answer);
        });
        QTest::mouseClick(Find<TLinkLabel>(Form(), "Label12"), Qt::LeftButton);
        QCOMPARE(prompts.front(), QStringLiteral("New Activity Type|Enter Activity Name|Activity"));
        auto* list = Find<QListWidget>(Form(), "ui_Activity");
        // The list starts with 63 names. The new one loses the blanks around it and becomes the
        // last, at index 63.
        QCOMPARE(list->count(), 64);
        QCOMPARE(list->item(63)->text(), QStringLiteral("Zumba"));
        std::string file = testsupport::ReadFile(test->Path("Config/activity.txt"));
        QVERIFY(file.ends_with("Yoga\r\nZumba\r\n"));
        // This differs from Yoga in case alone and counts as a duplicate, so the list stays at 64.
        answer = QStringLiteral("yoga");
        QTest::mouseClick(Find<TLinkLabel>(Form(), "Label12"), Qt::LeftButton);
        QCOMPARE(list->count(), 64);

        // The name is checked before it is deleted, so the deletion must also take it out of the
        // day's description, which is then empty.
        Check(QStringLiteral("Zumba"));
        list->setCurrentRow(63);
        QTest::mouseClick(Find<TLinkLabel>(Form(), "Label13"), Qt::LeftButton);
        QCOMPARE(list->count(), 63);
        QVERIFY(testsupport::ReadFile(test->Path("Config/activity.txt")).ends_with("Yoga\r\n"));
        QCOMPARE(Find<QLineEdit>(Form(), "edWorkout")->text(), QString());

        Check(QStringLiteral("Golf"));
        QTest::mouseClick(Find<TLinkLabel>(Form(), "Label2"), Qt::LeftButton);
        QVERIFY(CheckedNames().isEmpty());
        QCOMPARE(Year(2024).Cell(4, 128), std::string(" ")); // an empty cell reads back blank
    }

    // A year file that cannot be read is never replaced: the day shows empty, says why and
    // takes no typing.
    void anUnreadableYearFileIsKept() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2024, 5, 7) + 0.5);
        // A directory bearing the year file's name makes reading fail whatever rights the test
        // runs with.
        std::filesystem::create_directories(test->Path("Data/Exercise/2024.txt"));
        StartWindow();
        QVERIFY(!catcher->messages.empty());
        QVERIFY(catcher->messages.back().text.contains(QStringLiteral("2024.txt")));
        QVERIFY(!Find<QLineEdit>(Form(), "edWorkout")->isEnabled());
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Exercise/2024.txt")));
        Arrow("ArrowRight"); // leaving the day saves nothing over it
        QVERIFY(std::filesystem::is_directory(test->Path("Data/Exercise/2024.txt")));
    }

private:
    // For tests that need no files beforehand. The added half day puts the clock at noon of
    // `today`.
    void Start(core::TDateTime today) {
        test = std::make_unique<testsupport::TestEnvironment>(today + 0.5);
        StartWindow();
    }

    QWidget* Form() const { return Find<QWidget>(window.get(), "frmExercise"); }

    // Needs `test` to be set and its files written. A failed check in a helper ends only the
    // helper; the calling test runs on and is still reported as failed.
    void StartWindow() {
        window = testsupport::StartVemora(*test, TView::Exercise);
        QVERIFY(Find<QWidget>(window.get(), "frmExercise")->isVisible());
    }

    // Null if the tracker does not implement TEntryMarks.
    const core::TEntryMarks* Marks() const {
        return dynamic_cast<const core::TEntryMarks*>(window->Tracker(QStringLiteral("exercise")));
    }

    QWidget* Calories() const { return Find<QTabWidget>(Form(), "pg")->widget(1); }

    // Checks an activity as the keyboard does: the item made current, then the space bar.
    void Check(const QString& name) {
        auto* list = Find<QListWidget>(Form(), "ui_Activity");
        // The list can take the keyboard focus only while its page is the current one.
        Find<QTabWidget>(Form(), "pg")->setCurrentIndex(0);
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setFocus();
        list->setCurrentItem(found.front());
        // Space toggles the item, so it has to be unchecked before; for a checked one the
        // comparison below fails.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(found.front()->checkState(), Qt::Checked);
    }

    // The names are sorted, so callers compare against alphabetical order, whatever order the list
    // has.
    QStringList CheckedNames() const {
        QStringList names;
        auto* list = Find<QListWidget>(Form(), "ui_Activity");
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                names << list->item(i)->text();
        names.sort();
        return names;
    }

    // Makes the box's parent the current page, which expects the box to sit directly on a page of
    // "pg". The old text is selected so that typing replaces it, and Enter commits it; going
    // through keys lets the box judge each character as it would for a user.
    void Type(QAbstractSpinBox* box, const QString& text) {
        QWidget* tab = box->parentWidget();
        Find<QTabWidget>(Form(), "pg")->setCurrentWidget(tab);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void Arrow(const char* name) {
        QTest::mouseClick(Find<QToolButton>(window.get(), QLatin1String(name)), Qt::LeftButton);
    }

    // Loads the file from disk on each call and takes nothing from the form, so it sees only what
    // has been saved.
    core::TGrid Year(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid, test->Path("Data/Exercise/" + std::to_string(year) + ".txt"));
        return grid;
    }

    // Lives for the whole run, while the three pointers below are renewed for each test. Being
    // declared first, it is also destroyed last.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ExerciseTest)
#include "vemora_exercise_test.moc"
