// The weight view in the main window: typed weights and goals, the files they write, the
// calendar's marks, the advice lines and the body mass index.
#include "core/shared/grid.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"
#include "support/vemora_window.h"

#include <QChartView>
#include <QDateEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using namespace vemora;
using core::EncodeDate;

namespace {

// Drives the weight view of the main window as a user would, and checks both what it shows and
// what it leaves on disk. A test first writes the files that should already exist, then opens the
// window with StartInWeight and enters values through Type or TypeOnly. Results are read back from
// the form's controls, from the month's ini file and the year's text file, and from the calendar's
// pixels through Marked. The environment is made for noon on March 5, 2008, day 65 of a leap year,
// so D5 and row 65 stand for the same day.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event travel on, so the calendar still paints while its paints are
        // counted.
        return false;
    }
    int count = 0;
};

} // namespace

// Qt Test runs init and cleanup around every test slot, and around every row of a data-driven one,
// so each works with its own environment, message catcher and window.
class WeightTest : public QObject {
    Q_OBJECT
    testsupport::OwnHome settingsHome;

private slots:
    void init() {
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        // An empty function takes the place of ending the program, so a call to it returns to the
        // test.
        test->env.EndProgram = [] {};
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }

    void cleanup() {
        // The window was started from the environment, so it goes first and the environment last,
        // the reverse of the order in which they were made.
        window.reset();
        catcher.reset();
        test.reset();
    }

    void aTypedWeightIsStoredAndMarkedInTheCalendar() {
        StartInWeight();
        QVERIFY(!Marked(5));
        // Paints still pending from the start of the window are handled here, before the filter is
        // installed, so that they are not counted as the answer to the typed weight.
        QCoreApplication::processEvents();
        PaintCounter paints;
        window->Calendar()->installEventFilter(&paints);
        Type("Weight_Today", "150.5");
        // The calendar is drawn again with the mark, not only when something else repaints it.
        QTRY_VERIFY(paints.count > 0);
        // The count is checked and the filter removed before Marked is used again, because Marked
        // grabs the calendar and so paints it itself.
        window->Calendar()->removeEventFilter(&paints);
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini")),
                 std::string("[M3]\r\nD5=150.5\r\nGoal=150\r\n"));
        const core::TGrid year = Stored(2008);
        // Row 0 holds the headings, so a day's row is its number in the year: 31 + 29 + 5 = 65 for
        // March 5 in a leap year. Column 0 names the day and column 1 holds its weight.
        QCOMPARE(year.Cell(0, 65), std::string("March 5"));
        QCOMPARE(year.Cell(1, 65), std::string("150.5"));
        QVERIFY(Marked(5));
        QVERIFY(!Marked(6));
        QCOMPARE(testsupport::Find<QLabel>(Form(), "weight_label1")->text(), QStringLiteral("lbs"));
        // Another month shows its own goal, and the new day no weight of the old one.
        SetDate(QDate(2008, 4, 5));
        QCOMPARE(Edit("Weight_Today")->value(), 0.0);
        QCOMPARE(Edit("WEight_Goal")->value(), 150.0);
        QCOMPARE(testsupport::Find<QLabel>(Form(), "Title_Label")->text(),
                 QStringLiteral("Saturday, April 5, 2008"));
        // Merely looking at April must not create its file, although a goal is shown for it.
        QVERIFY(!std::filesystem::exists(test->Path("Data/Weight/Y2008M4.ini")));
        QVERIFY(catcher->messages.empty());
    }

    void onlyPositiveWeightsAreMarkedAndDrawn() {
        std::filesystem::create_directories(test->Path("Data/Weight"));
        std::string text = "Weight,Hours,Minutes,,,,,,,\r\n";
        for (int day = 1; day <= 70; ++day) {
            // Rows 66, 67 and 68 are March 6, 7 and 8. They hold a zero, a real weight and text
            // that is no number, and every other day is empty; only March 7 may be marked.
            const char* cell = day == 66 ? "0.0" : day == 67 ? "151" : day == 68 ? "abc" : "";
            text += "x," + std::string(cell) + ",,,,,,,,\r\n";
        }
        testsupport::WriteFile(test->Path("Data/Weight/2008.txt"), text);
        StartInWeight();
        QVERIFY(!Marked(6));
        QVERIFY(Marked(7));
        QVERIFY(!Marked(8));
        auto* graph = testsupport::Find<QChartView>(Form(), "Weight_Graph");
        const auto* line = qobject_cast<QLineSeries*>(graph->chart()->series().first());
        // Of the 70 rows only the 151 becomes a point; zero, text and empty cells add none, not
        // even a point at height 0.
        QCOMPARE(line->count(), 1);
        QCOMPARE(line->at(0).y(), 151.0);
        // Leaving the day that holds nothing writes nothing.
        SetDate(QDate(2008, 3, 6));
        // This leaves March 6, whose cell is \"0.0\", for March 8, whose cell is \"abc\". The text
        // must still be in the file afterwards, so showing an unreadable cell does not overwrite
        // it.
        SetDate(QDate(2008, 3, 8));
        QCOMPARE(Stored(2008).Cell(1, 68), std::string("abc"));
        QVERIFY(!std::filesystem::exists(test->Path("Data/Weight/Y2008M3.ini")));
    }

    void theGoalFollowsAHeavyWeightAndEitherSeparatorReads() {
        StartInWeight();
        Type("Weight_Today", "200");
        // The goal starts below the typed weight and is pulled up to 20 under it: 200 gives 180,
        // as 260 gives 240 in the next test. A weight close to the goal leaves it alone, as 150.5
        // does with 150.
        QCOMPARE(Edit("WEight_Goal")->value(), 180.0);
        QVERIFY(testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini")).find("Goal=180\r\n") !=
                std::string::npos);
        Type("Weight_Today", "72,5");
        QCOMPARE(Edit("Weight_Today")->value(), 72.5);
        QCOMPARE(Stored(2008).Cell(1, 65), std::string("72.5"));
    }

    // A weight is taken when the edit is left, not keystroke by keystroke: the goal follows the
    // weight then, and only a weight that is taken moves it.
    void theGoalFollowsOnlyATakenWeight() {
        std::filesystem::create_directories(test->Path("Data/Weight"));
        testsupport::WriteFile(test->Path("Data/Weight/Y2008M3.ini"), "[M3]\r\nGoal=180\r\n");
        StartInWeight();
        // No Enter is sent, so the text stands in the edit without being taken, and both the goal
        // and the file must still be the old ones.
        TypeOnly("Weight_Today", "260");
        QCOMPARE(Edit("WEight_Goal")->value(), 180.0);
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini")),
                 std::string("[M3]\r\nGoal=180\r\n"));
        Edit("Weight_Today")->clearFocus(); // the edit is left
        QCOMPARE(Edit("Weight_Today")->value(), 260.0);
        QCOMPARE(Edit("WEight_Goal")->value(), 240.0);
        // Goal keeps its place because its key was already in the file, and D5 is added after it.
        // In a month without a file the order is the other way round, D5 before Goal.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini")),
                 std::string("[M3]\r\nGoal=240\r\nD5=260\r\n"));
        QVERIFY(catcher->messages.empty());
    }

    // Qt Test pairs this slot with the one of the same name without _data and runs that one once
    // for each row. The typed text and the exact message expected are the two columns.
    void aWeightThatIsNotTakenIsRefusedWithAMessage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("too heavy") << QStringLiteral("99999")
                                   << QStringLiteral("A weight lies above 0 and at most 1500: "
                                                     "\"99999\" is not taken.");
        QTest::newRow("below 0") << QStringLiteral("-72")
                                 << QStringLiteral("A weight lies above 0 and at most 1500: "
                                                   "\"-72\" is not taken.");
        // Three digits after a lone comma can be read as thousands or as decimals, so the text is
        // refused, while \"72,5\" in an earlier test reads as 72.5.
        QTest::newRow("a thousands separator?")
            << QStringLiteral("1,500")
            << QStringLiteral("\"1,500\" could be 1500 or 1.5. Type "
                              "1500 or 1.5.");
        QTest::newRow("two separators")
            << QStringLiteral("1,5.0") << QStringLiteral("\"1,5.0\" is not a number.");
    }

    // The refused text leaves the day's weight, the month's goal and the files as they were.
    void aWeightThatIsNotTakenIsRefusedWithAMessage() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        std::filesystem::create_directories(test->Path("Data/Weight"));
        testsupport::WriteFile(test->Path("Data/Weight/Y2008M3.ini"), "[M3]\r\nGoal=180\r\n");
        StartInWeight();
        // A weight that is taken comes first, so there is something to fall back to. 181.5 is
        // close enough to the goal of 180 to leave it unmoved, and both files are then kept for
        // comparison.
        Type("Weight_Today", "181.5");
        const std::string month = testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini"));
        const std::string year = testsupport::ReadFile(test->Path("Data/Weight/2008.txt"));
        QCOMPARE(month, std::string("[M3]\r\nGoal=180\r\nD5=181.5\r\n"));

        Type("Weight_Today", typed.toLatin1().constData());
        QTRY_COMPARE(catcher->messages.size(), std::size_t(1));
        QCOMPARE(catcher->messages[0].text, message);
        QCOMPARE(catcher->messages[0].icon, QMessageBox::Warning);
        QCOMPARE(Edit("Weight_Today")->value(), 181.5);
        // The text is compared as well as the value, since an edit could hold the old number and
        // still display the refused text.
        QCOMPARE(Edit("Weight_Today")->text(), QStringLiteral("181.5"));
        QCOMPARE(Edit("WEight_Goal")->value(), 180.0);
        // Leaving the view saves what is shown: nothing has changed.
        window->ShowView(QStringLiteral("calendar"));
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Weight/Y2008M3.ini")), month);
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Weight/2008.txt")), year);
        // Leaving the view must not report the refused text a second time.
        QCOMPARE(catcher->messages.size(), std::size_t(1));
    }

    void theAdviceLinesFollowTheGoalPlan() {
        StartInWeight();
        testsupport::Find<QTabWidget>(Form(), "pg")->setCurrentIndex(1);
        Type("Weight_Today", "180");
        // The goal is typed after the weight because taking a weight can move the goal.
        Type("WEight_Goal", "171");
        auto* days = testsupport::Find<QSpinBox>(Form(), "days_diet");
        days->setValue(9);
        // 180 - 171 = 9 pounds over 9 days is 1.0 pound a day, and the next line counts 3500
        // Calories for that pound.
        QCOMPARE(testsupport::Find<QLabel>(Form(), "ui_days_left")->text(),
                 QStringLiteral("You need to loose 1.0 lbs/day "));
        QCOMPARE(testsupport::Find<QLabel>(Form(), "lblCalories")->text(),
                 QStringLiteral("... you need a deficit of 3500 Calories/day"));
        auto* target = testsupport::Find<QChartView>(Form(), "target_Graph");
        QVERIFY(!target->isVisible());
        QTest::mouseClick(testsupport::Find<QWidget>(Form(), "Label11"), Qt::LeftButton);
        QVERIFY(target->isVisible());
    }

    void bmiOfSixtySixInchesAndOneHundredFiftyPounds() {
        StartInWeight();
        auto* tabs = testsupport::Find<QTabWidget>(Form(), "pg");
        tabs->setCurrentIndex(2);
        Type("Weight_Today", "150");
        testsupport::Find<QSpinBox>(Form(), "BMI_Height")->setValue(66);
        QTest::mouseClick(testsupport::Find<QPushButton>(Form(), "Button1"), Qt::LeftButton);
        // With pounds and inches the index is 703 * weight / height squared: 703 * 150 / 4356 is
        // about 24.2, shown as 24.
        QCOMPARE(testsupport::Find<QLabel>(Form(), "BMI_Index")->text(), QStringLiteral("24"));
        QCOMPARE(testsupport::Find<QLabel>(Form(), "BMI_Warning")->text(),
                 QStringLiteral("> Ideal weight"));
        auto* marker = testsupport::Find<QLabel>(Form(), "arrow");
        QVERIFY(marker->isVisible());
        // The position is taken relative to the tab page, so it does not depend on where the
        // window or the tabs lie.
        QCOMPARE(marker->mapTo(tabs->currentWidget(), QPoint(0, 0)), QPoint(59, 226));
        QCOMPARE(testsupport::Find<QLabel>(Form(), "height_short")->text(),
                 QStringLiteral("inches"));
    }

    void goalAndHeightSurviveARestart() {
        StartInWeight();
        Type("WEight_Goal", "152.5");
        testsupport::Find<QSpinBox>(Form(), "BMI_Height")->setValue(70);
        window->close();
        // The first window must be gone before the second is made. Assigning in StartInWeight
        // alone would build the new one while the old one still lived. The environment stays, so
        // the second window starts from what the first one left.
        window.reset();
        StartInWeight();
        QCOMPARE(Edit("WEight_Goal")->value(), 152.5);
        QCOMPARE(testsupport::Find<QSpinBox>(Form(), "BMI_Height")->value(), 70);
        QCOMPARE(window->Config()->BMIHeight, 70);
    }

private:
    void StartInWeight() {
        window = testsupport::StartVemora(*test, TView::Weight);
        QCOMPARE(window->ActiveView(), QStringLiteral("weight"));
        QVERIFY(Edit("Weight_Today")->isVisible());
    }

    // Other views have controls of the same names; these are the weight form's.
    QWidget* Form() const { return testsupport::Find<QWidget>(window.get(), "frmWeight"); }
    TDecimalSpinBox* Edit(const char* name) const {
        return testsupport::Find<TDecimalSpinBox>(Form(), QString::fromLatin1(name));
    }
    // Types into a number edit as a user does: everything selected, then the text.
    void TypeOnly(const char* name, const char* text) {
        // Selecting everything makes the typed text replace the old value instead of joining it.
        // The focus matters too, because a test may take it away later to leave the edit.
        TDecimalSpinBox* edit = Edit(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // The same, then Enter.
    void Type(const char* name, const char* text) {
        TypeOnly(name, text);
        QTest::keyClick(Edit(name), Qt::Key_Return);
    }
    void SetDate(const QDate& date) {
        // The date picker is looked up in the whole window, not in the weight form.
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(date);
    }
    // The calendar draws the arrow of the weight view at the top-left corner of a marked day.
    bool Marked(int day) const {
        // Grabbing renders the calendar into an image, so the test sees what is drawn, not what
        // the calendar has stored. The pixel read lies 5 to the right and 7 below the cell's
        // corner and must have exactly the arrow's blue; moving or recolouring the arrow means
        // changing this line.
        TMyCalendar* calendar = window->Calendar();
        const QImage image = calendar->grab().toImage();
        const QPoint cell = calendar->CellOfDay(day);
        const QRect r = calendar->CellRect(cell.x(), cell.y());
        return QColor(image.pixel(r.left() + 1 + 4, r.top() + 1 + 6)) == QColor(64, 132, 220);
    }
    // The file is loaded anew on every call, so a comparison sees what was saved and not what the
    // view holds in memory.
    core::TGrid Stored(int year) const {
        core::TGrid grid;
        core::LoadGridFromFile(grid, test->Path("Data/Weight/" + std::to_string(year) + ".txt"));
        return grid;
    }

    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(WeightTest)
#include "vemora_weight_test.moc"
