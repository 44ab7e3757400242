/*
 * Drives the food diary, its food list and its nutrient search through real key presses and
 * clicks, then checks the cells, the charts and the files they leave. Most diary tests open the
 * form alone with OpenDiary, while those that need the date picker or the real window size start
 * the main window. Typed amounts become totals, shares and saved files once another tab is
 * clicked, so the tests change tabs before they read results. The chart helpers read the texts and
 * pixels actually drawn, which exist only after the chart has been laid out, hence the waits
 * before them. The environment, folder and message catcher are made anew for each test.
 */
#include "core/shared/file_io.h"
#include "core/vemora/dir.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/diet/eat_form.h"
#include "gui/vemora/trackers/diet/food_database.h"
#include "gui/vemora/trackers/diet/fridge_form.h"
#include "gui/vemora/trackers/diet/usda_form.h"
#include "support/test_support.h"
#include "support/vemora_window.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace vemora;
using core::EncodeDate;

namespace {

// A cell without an item reads as empty text, so the tests cannot tell it from an item holding an
// empty text.
QString Cell(const QTableWidget* table, int row, int col) {
    const QTableWidgetItem* item = table->item(row, col);
    return item != nullptr ? item->text() : QString();
}

// Types into a cell as a user does: the first key opens the editor, Enter closes it. A closed
// editor is deleted later, maybe while the test waits: it is only looked at while it lives.
void TypeInto(QTableWidget* table, int row, int col, const QString& text) {
    table->setFocus();
    table->setCurrentCell(row, col);
    // This key goes to the table, which opens the editor with it as the first character. The rest
    // must go to the editor itself.
    QTest::keyClicks(table, text.left(1));
    // The editor just opened; one closed before may not be deleted yet.
    QPointer<QLineEdit> editor;
    // An editor closed earlier may still be a child of the table, so the visible one is taken.
    for (QLineEdit* edit : table->findChildren<QLineEdit*>())
        if (edit->isVisible())
            editor = edit;
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The pointer turns null when the editor is deleted, so both ends are accepted: deleted
    // already, or hidden and waiting for it.
    QTRY_VERIFY(editor.isNull() || !editor->isVisible());
    // The cell must show exactly what was typed, even when it is no number. An entry the diary
    // refuses therefore cannot be typed with this helper.
    QCOMPARE(Cell(table, row, col), text);
}

// Clicks the tab instead of setting the index, so the page change takes the same path as for a
// user, with the calculating and saving tied to it.
void ClickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void ClickShelf(TfrmFridge* fridge, const QString& caption) {
    // An exact match on an empty caption finds the spacers between the shelves, which one test
    // clicks on purpose.
    const QList<QListWidgetItem*> items = fridge->Shelf->findItems(caption, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(fridge->Shelf->viewport(), Qt::LeftButton, {},
                      fridge->Shelf->visualItemRect(items.first()).center());
}

// A text a chart draws, and where: in the chart's coordinates.
struct TDrawnText {
    QString Text;
    // In chart coordinates, the same ones plotArea uses, so the two can be compared directly.
    QRectF Rect;
};

// The texts the chart of `view` draws now, those of `under` only when given.
std::vector<TDrawnText> DrawnTexts(const QChartView* view, const QGraphicsItem* under = nullptr) {
    std::vector<TDrawnText> texts;
    for (const QGraphicsItem* item : view->scene()->items()) {
        // The scene holds bars, lines and backgrounds as well. Only visible text items with some
        // text count as drawn.
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty() ||
            (under != nullptr && !under->isAncestorOf(text)))
            continue;
        texts.push_back({text->toPlainText(),
                         view->chart()->mapFromScene(text->sceneBoundingRect()).boundingRect()});
    }
    return texts;
}

// The labels beside the left or the bottom edge of the plot, in the order of their values.
std::vector<TDrawnText> AxisLabels(const QChartView* view, Qt::Alignment edge) {
    const QRectF plot = view->chart()->plotArea();
    const bool left = edge == Qt::AlignLeft;
    QStringList titles;
    // Axis titles stand on the same side as the labels and would be taken for them, so they are
    // gathered here and left out below.
    for (const QAbstractAxis* axis : view->chart()->axes())
        titles << axis->titleText();
    std::vector<TDrawnText> labels;
    for (const TDrawnText& text : DrawnTexts(view)) {
        const QPointF centre = text.Rect.center();
        // A label may overlap the edge of the plot by one pixel. Its centre may lie up to ten
        // pixels past the ends, since the first and last labels are centred on the corners of the
        // plot.
        const bool beside =
            left ? text.Rect.right() <= plot.left() + 1 && centre.y() >= plot.top() - 10 &&
                       centre.y() <= plot.bottom() + 10
                 : text.Rect.top() >= plot.bottom() - 1 && centre.x() >= plot.left() - 10 &&
                       centre.x() <= plot.right() + 10;
        if (beside && !titles.contains(text.Text))
            labels.push_back(text);
    }
    // Screen y grows downwards, so on the left axis the lowest label comes first. That puts the
    // values in rising order on both axes.
    std::sort(labels.begin(), labels.end(), [left](const TDrawnText& a, const TDrawnText& b) {
        return left ? a.Rect.center().y() > b.Rect.center().y()
                    : a.Rect.center().x() < b.Rect.center().x();
    });
    return labels;
}

QStringList TextsOf(const std::vector<TDrawnText>& texts) {
    QStringList list;
    for (const TDrawnText& text : texts)
        list << text.Text;
    return list;
}

// The names the legend shows, from left to right.
QStringList LegendTexts(const QChartView* view) {
    // Narrowed to the items inside the legend, as the plot may draw the same words.
    std::vector<TDrawnText> legend = DrawnTexts(view, view->chart()->legend());
    std::sort(legend.begin(), legend.end(),
              [](const TDrawnText& a, const TDrawnText& b) { return a.Rect.x() < b.Rect.x(); });
    return TextsOf(legend);
}

// The labels of the axis at `edge` that stand away from the place of the value they name
// (`suffix` follows the number), each with where it stands and where its value is; at least two
// labels are asked for.
QStringList LabelsOffTheirTicks(const QChartView* view, Qt::Alignment edge,
                                const QString& suffix = QString()) {
    const bool left = edge == Qt::AlignLeft;
    // With no axis on that side value(0) is null, and an axis of another kind makes the cast null.
    // Both end in the check below.
    const auto* axis = qobject_cast<const QValueAxis*>(
        view->chart()->axes(left ? Qt::Vertical : Qt::Horizontal).value(0));
    const std::vector<TDrawnText> labels = AxisLabels(view, edge);
    // Returns a text and not an empty list, because the callers take an empty list as success and
    // a missing axis must not pass.
    if (axis == nullptr || labels.size() < 2)
        return {QStringLiteral("no axis with labels there")};
    const QRectF plot = view->chart()->plotArea();
    QStringList off;
    for (const TDrawnText& label : labels) {
        bool number = label.Text.endsWith(suffix);
        const double value = label.Text.chopped(suffix.size()).toDouble(&number) * (number ? 1 : 0);
        // The value's place as a part of the axis range. On an axis from 0 to 100, "25 %" loses
        // its suffix and gives 0.25, so on a plot 200 pixels high it belongs 50 pixels above the
        // bottom.
        const double share = (value - axis->min()) / (axis->max() - axis->min());
        const double place =
            left ? plot.bottom() - share * plot.height() : plot.left() + share * plot.width();
        const double stands = left ? label.Rect.center().y() : label.Rect.center().x();
        // Three pixels are allowed for rounding and for the height of the font.
        if (!number || std::abs(place - stands) > 3)
            off << QStringLiteral("\"%1\" at %2, its value at %3")
                       .arg(label.Text)
                       .arg(stands)
                       .arg(place);
    }
    return off;
}

// A header line and two foods. The second has the word apple in lower case and not at the start,
// which the search test needs.
const char* kOtherShelf = "\"Other foods\",Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                          "\"Apple pie\",\"1 slice\",95,25,2,3\r\n"
                          "\"green apple\",1,52,14,0.3,0.2\r\n";

} // namespace

// Every test starts with an empty data folder unless it writes its files first. Files must be in
// place before the form that shows them is built or given its date.
class DietDiaryTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Fixes the clock at noon on 5 March 2008. Tests through the main window start on that
        // day, the others name their own date in OpenDiary.
        test = std::make_unique<testsupport::TestEnvironment>(EncodeDate(2008, 3, 5) + 0.5);
        dir = std::make_unique<TDir>(test->env.ProgramFolder);
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }
    // The forms go before the folder and the environment they were built on, and before the
    // catcher that collects their messages.
    void cleanup() {
        window.reset();
        eat.reset();
        catcher.reset();
        dir.reset();
        test.reset();
    }

    // Follows typed amounts through the whole chain: the meal's line, the totals, the sources, the
    // facts and the files.
    void typedAmountsGiveTotalsSourcesAndFacts() {
        OpenDiary(EncodeDate(2024, 5, 7));
        QTableWidget* breakfast = eat->MealCharts[0];
        // Two usable amounts and two that must not count, a word and a negative number. 100 + 25.5
        // is 125.5, shown as 125 below.
        for (const auto& [row, text] :
             std::vector<std::pair<int, QString>>{{1, "100"}, {2, "abc"}, {3, "-50"}, {4, "25.5"}})
            TypeInto(breakfast, row, 1, text);
        TypeInto(breakfast, 1, 2, QStringLiteral("10"));
        TypeInto(breakfast, 1, 3, QStringLiteral("10"));
        TypeInto(breakfast, 1, 4, QStringLiteral("10"));
        // The typing marks the day as changed, and the mark is gone after the tab change, by which
        // time the files read further down are written.
        QVERIFY(eat->Changed());
        ClickTab(eat->pg, 4);
        QVERIFY(!eat->Changed());
        QCOMPARE(eat->MealCalories[0]->text(),
                 QStringLiteral("Breakfast: 125 Calories or 100% of Day Total 125 Calories"));
        QCOMPARE(Cell(eat->Total_Chart, 6, 0), QStringLiteral("TOTAL"));
        QCOMPARE(Cell(eat->Total_Chart, 6, 1), QStringLiteral("125"));
        // Fat makes half of the calories: 10 g count as 80, and 10 g each of carbs and protein as
        // 40, so 80 of 160 is 50% and the others have 25% each.
        QCOMPARE(Cell(eat->Sum_Chart, 1, 4), QStringLiteral("50%"));
        // The food list panel and the hands belong to the meal pages and must be hidden on this
        // one.
        QVERIFY(!eat->Fridge_Panel->isVisible());
        QVERIFY(!eat->pnlHands->isVisible());
        QCOMPARE(eat->Fact_FatCalories->text(), QStringLiteral("80"));
        QCOMPARE(eat->Fact_ProP->text(), QStringLiteral("20%"));
        // The totals file holds the headers and the TOTAL row of the calorie sources.
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Food/Y2024M5D7-Treat.txt")),
                 std::string("Food,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                             "TOTAL,125,25%,25%,50%\r\n"));
        const std::string meal =
            testsupport::ReadFile(test->Path("Data/Food/Y2024M5D7-Breakfast.txt"));
        // The food has no name, so its line begins with the comma. The line end in front proves
        // that the amounts start a line of their own.
        QVERIFY(meal.find("\r\n,100,10,10,10\r\n") != std::string::npos);
        QVERIFY(eat->HasEntry(EncodeDate(2024, 5, 7)));
    }

    // "2,5" is 2.5 grams; "1,500" could be 1500 or 1.5 and is refused with a word, the cell
    // left as it was.
    void aTypedAmountTakesEitherSeparatorAndAnAmbiguousOneIsRefused() {
        OpenDiary(EncodeDate(2024, 5, 7));
        QTableWidget* breakfast = eat->MealCharts[0];
        TypeInto(breakfast, 1, 0, QStringLiteral("Toast"));
        TypeInto(breakfast, 1, 1, QStringLiteral("80"));
        TypeInto(breakfast, 1, 2, QStringLiteral("2,5"));
        QVERIFY(catcher->messages.empty());
        breakfast->setFocus();
        breakfast->setCurrentCell(1, 1);
        // Typed by hand and not with TypeInto, which would ask for the refused text to stay in the
        // cell.
        QTest::keyClicks(breakfast, QStringLiteral("1"));
        QWidget* editor = breakfast->findChild<QLineEdit*>();
        QTest::keyClicks(editor, QStringLiteral(",500"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(catcher->messages.size(), std::size_t(1));
        // The message has to name both readings, so the user can see why the amount was not taken.
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("1500")));
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("1.5")));
        QCOMPARE(Cell(breakfast, 1, 1), QStringLiteral("80"));
        ClickTab(eat->pg, 4);
        // The total comes from the 80 that stayed in the cell, so the refused entry left no trace
        // in the sums either.
        QCOMPARE(Cell(eat->Total_Chart, 6, 1), QStringLiteral("80"));
        const std::string meal =
            testsupport::ReadFile(test->Path("Data/Food/Y2024M5D7-Breakfast.txt"));
        // The cell keeps the comma as typed, so the file must quote it. Unquoted, it would split
        // into two columns when read back.
        QVERIFY2(meal.find("Toast,80,\"2,5\",,\r\n") != std::string::npos, meal.c_str());
        // 2.5 grams, shown whole: neither 0 nor 25.
        QCOMPARE(eat->Fact_Carbs->text(), QStringLiteral("2g"));
    }

    void lineCommandsDeleteAndMove() {
        OpenDiary(EncodeDate(2024, 5, 7));
        QTableWidget* breakfast = eat->MealCharts[0];
        TypeInto(breakfast, 1, 0, QStringLiteral("Tea"));
        TypeInto(breakfast, 2, 0, QStringLiteral("Toast"));
        TypeInto(breakfast, 2, 1, QStringLiteral("80"));
        breakfast->setCurrentCell(2, 0);
        // Moves the line up by one: Toast and Tea change places and the selection goes along with
        // Toast, so the next command works on the same food.
        QTest::mouseClick(eat->SpeedButton3, Qt::LeftButton);
        QCOMPARE(Cell(breakfast, 1, 0), QStringLiteral("Toast"));
        QCOMPARE(breakfast->currentRow(), 1);
        // Deleting empties the line in place. Tea remains in row 2, the number of rows stays at
        // 25, and the 80 calories of Toast leave the heading.
        QTest::mouseClick(eat->SpeedButton1, Qt::LeftButton);
        QCOMPARE(Cell(breakfast, 1, 0).trimmed(), QString());
        QCOMPARE(Cell(breakfast, 2, 0), QStringLiteral("Tea"));
        QCOMPARE(breakfast->rowCount(), 25);
        QVERIFY(eat->MealCalories[0]->text().startsWith(QStringLiteral("Breakfast: 0 Calories")));
    }

    // The graph counts days backwards from the date shown: x = 1 is 3 January and x = 3 is 1
    // January.
    void historyGraphOfSevenDaysOnTheThirdOfJanuary() {
        testsupport::WriteFile(test->Path("Data/Food/2024History.txt"),
                               "Date,Calories\r\n\"January 1\",1000\r\n\"January 2\",abc\r\n"
                               "\"January 3\",2000\r\n");
        OpenDiary(EncodeDate(2024, 1, 3));
        ClickTab(eat->pg, 6);
        const auto series = eat->History_Graph->chart()->series();
        // The average comes first and the daily line second. The casts and the other history tests
        // rely on this order.
        QCOMPARE(series.size(), 2);
        const auto average = static_cast<QLineSeries*>(series[0])->points();
        const auto daily = static_cast<QLineSeries*>(series[1])->points();
        // 2 January has no readable number and gets no point, yet it still counts as a day with 0
        // in the average below.
        QCOMPARE(daily, (QList<QPointF>{{1, 2000}, {3, 1000}}));
        QCOMPARE(average, (QList<QPointF>{{1, 1000}, {3, 1000}})); // (1000 + 0 + 2000) / 3
        QCOMPARE(static_cast<QLineSeries*>(series[0])->color(), QColor(50, 205, 69));
    }

    // In the window at its own size and larger, every column of a meal is in view: typing
    // through a row to its last column leaves the food's name in sight.
    void everyColumnOfAMealIsInView() {
        window = testsupport::StartVemora(*test, TView::Eat);
        auto* diary = testsupport::Find<TfrmEat>(window.get(), "frmEat");
        for (const QSize& size : {QSize(859, 619), QSize(1280, 960)}) {
            window->resize(size);
            // Lets the resize reach the tables before their column widths are read.
            QCoreApplication::processEvents();
            QTableWidget* breakfast = diary->MealCharts[0];
            int columns = 0;
            for (int c = 0; c < breakfast->columnCount(); ++c)
                columns += breakfast->columnWidth(c);
            QVERIFY2(columns <= breakfast->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(
                         breakfast->viewport()->width())));
            // The widths could also fit by squeezing the name column, so it has to keep at least
            // 120 pixels.
            QVERIFY(breakfast->columnWidth(0) >= 120);
        }
        QTableWidget* breakfast = diary->MealCharts[0];
        TypeInto(breakfast, 1, 0, QStringLiteral("Banana"));
        TypeInto(breakfast, 1, 4, QStringLiteral("0.4"));
        // Checked after typing in the last column, because moving to a cell out of view would
        // scroll the table and push the name out on the left.
        QCOMPARE(breakfast->horizontalScrollBar()->value(), 0);
        QVERIFY(breakfast->visualRect(breakfast->model()->index(1, 0)).left() >= 0);
    }

    // In the window at its own size: the meals' shares of the day in percent, the bars and the
    // axis as "#,##0.### %", and the legend naming each meal.
    void theMealShareChartShowsPercentsAndNamesTheMeals() {
        window = testsupport::StartVemora(*test, TView::Eat);
        auto* diary = testsupport::Find<TfrmEat>(window.get(), "frmEat");
        // 350 and 1050 make 1400 for the day, so breakfast has 25 percent and lunch 75.
        TypeInto(diary->MealCharts[0], 1, 1, QStringLiteral("350"));
        ClickTab(diary->pg, 1);
        TypeInto(diary->MealCharts[1], 1, 1, QStringLiteral("1050"));
        ClickTab(diary->pg, 5);
        QChartView* view = diary->Pie_Chart7;
        // The labels are drawn once the chart has been laid out, which takes some turns of the
        // event loop.
        QTRY_VERIFY(AxisLabels(view, Qt::AlignLeft).size() >= 2);

        const auto* bars = qobject_cast<const QBarSeries*>(view->chart()->series().value(0));
        QVERIFY(bars != nullptr);
        QList<qreal> shares;
        // Each meal is a bar set of its own with a single value. That is what gives each one its
        // name in the legend.
        for (const QBarSet* set : bars->barSets())
            shares << set->at(0);
        QCOMPARE(shares, (QList<qreal>{25, 75, 0, 0}));
        QCOMPARE(TextsOf(AxisLabels(view, Qt::AlignLeft)),
                 QStringList({"0 %", "25 %", "50 %", "75 %", "100 %"}));
        QCOMPARE(LabelsOffTheirTicks(view, Qt::AlignLeft, QStringLiteral(" %")), QStringList());
        const QStringList drawn = TextsOf(DrawnTexts(view));
        // Each share must be drawn twice, once on the axis and once at its bar. The axis labels 25
        // and 75 alone would give a count of one.
        QVERIFY2(drawn.count(QStringLiteral("25 %")) == 2 &&
                     drawn.count(QStringLiteral("75 %")) == 2,
                 qPrintable(drawn.join(QStringLiteral(" | "))));
        QTRY_COMPARE(LegendTexts(view), QStringList({"Breakfast", "Lunch", "Dinner", "Snack"}));
        QVERIFY(catcher->messages.empty());
    }

    // One day with calories shows as a point: a line needs two.
    void theHistoryOfASingleDayShowsItsPoint() {
        testsupport::WriteFile(test->Path("Data/Food/2024History.txt"),
                               "Date,Calories\r\n\"January 1\",1400\r\n");
        OpenDiary(EncodeDate(2024, 1, 1));
        ClickTab(eat->pg, 6);
        QChartView* view = eat->History_Graph;
        QTRY_VERIFY(AxisLabels(view, Qt::AlignBottom).size() >= 2);
        auto* daily = qobject_cast<QLineSeries*>(view->chart()->series().value(1));
        QVERIFY(daily != nullptr);
        QCOMPARE(daily->points(), (QList<QPointF>{{1, 1400}}));
        // The point goes from values to chart, from chart to scene and from scene to view, as the
        // grabbed image is in the coordinates of the view.
        const QPointF at = view->chart()->mapToPosition(QPointF(1, 1400), daily);
        const QPoint pixel = view->mapFromScene(view->chart()->mapToScene(at));
        const QColor drawn = view->grab().toImage().pixelColor(pixel);
        // The limits leave room for smoothed edges but still tell the red of the point from the
        // background and the other line.
        QVERIFY2(drawn.red() > 200 && drawn.green() < 80 && drawn.blue() < 80,
                 qPrintable(drawn.name()));
    }

    // Each choice of the history graph labels whole days and whole calories, every label on
    // its own tick.
    void theHistoryAxesLabelTheirOwnTicks_data() {
        // Qt Test runs the test of the same name once for each row added here. The column name
        // must match the one in QFETCH.
        QTest::addColumn<QString>("choice");
        // The values are the object names of the radio buttons, by which the test finds the one to
        // click.
        QTest::newRow("7 days") << QStringLiteral("rbDays7");
        QTest::newRow("30 days") << QStringLiteral("rbDays30");
        QTest::newRow("year") << QStringLiteral("rbYear");
    }

    void theHistoryAxesLabelTheirOwnTicks() {
        QFETCH(QString, choice);
        std::string history = "Date,Calories\r\n";
        // 31 + 29 + 10 = 70 days. The remainder keeps the calories between 900 and 1399 and makes
        // them jump, as on day 13 with 1381 and day 14 with 918, so the axis has uneven limits to
        // deal with.
        for (int day = 1; day <= 70; ++day) // to 10 March of a leap year
            history += "x," + std::to_string(900 + day * 37 % 500) + "\r\n";
        testsupport::WriteFile(test->Path("Data/Food/2024History.txt"), history);
        OpenDiary(EncodeDate(2024, 3, 10));
        ClickTab(eat->pg, 6);
        QTest::mouseClick(testsupport::Find<QRadioButton>(eat.get(), choice), Qt::LeftButton);
        QChartView* view = eat->History_Graph;
        QTRY_VERIFY(AxisLabels(view, Qt::AlignBottom).size() >= 2);
        // Compared with an empty list and not just counted, so a failure prints each label with
        // its place.
        QCOMPARE(LabelsOffTheirTicks(view, Qt::AlignBottom), QStringList());
        QCOMPARE(LabelsOffTheirTicks(view, Qt::AlignLeft), QStringList());
    }

    void addRowOnLineOneOpensLineTwo() {
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Other.txt"), kOtherShelf);
        TfrmFridge fridge(*dir, test->env.Locale);
        fridge.show();
        ClickShelf(&fridge, QStringLiteral("Other"));
        // Index 16 is the table of the Other shelf. The next check confirms that the click on the
        // list opened this page.
        QTableWidget* other = fridge.Shelves[16];
        QCOMPARE(fridge.pg->currentWidget(), other);
        const int rows = other->rowCount();
        other->setCurrentCell(1, 0);
        QTest::mouseClick(fridge.Button1, Qt::LeftButton);
        QCOMPARE(other->rowCount(), rows + 1);
        // The new line opens below the selected one and is selected itself. Apple pie stays in row
        // 1 and green apple moves from row 2 to row 3.
        QCOMPARE(other->currentRow(), 2);
        QCOMPARE(Cell(other, 1, 0), QStringLiteral("Apple pie"));
        QCOMPARE(Cell(other, 2, 0), QString());
        QCOMPARE(Cell(other, 3, 0), QStringLiteral("green apple"));
        // A spacer changes nothing.
        ClickShelf(&fridge, QString());
        QCOMPARE(fridge.pg->currentWidget(), other);
    }

    void searchAcrossShelvesAndAnEmptyResult() {
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Other.txt"), kOtherShelf);
        // The first line of a shelf file is taken as its header, whatever it says, so the juice is
        // the only food here.
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Drinks.txt"),
                               "x\r\n\"Apple juice\",glass,110,26,0,0\r\n");
        TfrmFridge fridge(*dir, test->env.Locale);
        fridge.show();
        QApplication::setActiveWindow(&fridge);
        QVERIFY(QTest::qWaitForWindowActive(&fridge));
        fridge.Search_Keyword->setFocus();
        // Typing adds to what the box holds, so it must be empty once it has the focus.
        QCOMPARE(fridge.Search_Keyword->text(), QString());
        QTest::keyClicks(fridge.Search_Keyword, QStringLiteral("APPLE"));
        QTest::keyClick(fridge.Search_Keyword, Qt::Key_Return);
        QCOMPARE(fridge.PgTop->currentIndex(), 1);
        // A header and three foods. Capitals in the keyword make no difference, and green apple is
        // found by its second word. The two from Other come before the one from Drinks.
        QCOMPARE(fridge.Search_Chart->rowCount(), 4);
        QCOMPARE(Cell(fridge.Search_Chart, 3, 0), QStringLiteral("Apple juice"));
        fridge.Search_Keyword->setText(QStringLiteral("kiwi"));
        QTest::mouseClick(fridge.Search_button, Qt::LeftButton);
        // An empty result leaves the header and one blank line, so nothing of the search before
        // may remain.
        QCOMPARE(fridge.Search_Chart->rowCount(), 2);
        QCOMPARE(Cell(fridge.Search_Chart, 1, 0).trimmed(), QString());
    }

    void aDamagedShelfIsReportedAndTheOthersWork() {
        const std::string nut = test->Path("Data/Food/Fridge-Nut.txt");
        testsupport::WriteFile(nut, "x");
        // One byte over the limit makes the file too large to load. Growing it this way avoids
        // writing the whole content out.
        std::filesystem::resize_file(nut, core::kDataFileLimit + 1);
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Other.txt"), kOtherShelf);
        {
            TfrmFridge fridge(*dir, test->env.Locale);
            // The shelves are loaded in the constructor, so the message is there before the form
            // is shown.
            QCOMPARE(catcher->messages.size(), size_t{1});
            QCOMPARE(Cell(fridge.Shelves[16], 1, 0), QStringLiteral("Apple pie"));
            // Saving everything must pass over the shelf that could not be loaded, or its file
            // would be replaced by an empty table.
            fridge.SaveShelves();
        }
        QCOMPARE(std::filesystem::file_size(nut), core::kDataFileLimit + 1);
    }

    // A meal file and a food-list shelf from an older Windows installation (Windows-1252) show
    // their names as written, and only looking at them rewrites neither; the shelves the user
    // never had are not made.
    void eightBitMealsAndShelvesShowTheirNamesAndAreNotRewritten() {
        // The bytes e9 and e8 are é and è in Windows-1252, but they do not form valid UTF-8 here,
        // so the reader has to notice and convert them.
        const std::string meal = "Food,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                                 "\"Caf\xe9 cr\xe8me\",120,10,4,6\r\n";
        // The literal is split after e9 because the letter e that follows is a hex digit too and
        // would be read as part of the same escape.
        const std::string shelf =
            "\"Other foods\",Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
            "\"Cr\xe8me br\xfbl\xe9"
            "e\",1,300,30,5,15\r\n";
        testsupport::WriteFile(test->Path("Data/Food/Y2024M5D7-Lunch.txt"), meal);
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Other.txt"), shelf);
        OpenDiary(EncodeDate(2024, 5, 7));
        QCOMPARE(Cell(eat->MealCharts[1], 1, 0), QStringLiteral("Caf\u00e9 cr\u00e8me"));
        // Changing the date and then destroying the form are two moments at which an unchanged day
        // might be written back.
        eat->ShowDate(EncodeDate(2024, 5, 8));
        eat.reset();
        {
            TfrmFridge fridge(*dir, test->env.Locale);
            fridge.show();
            ClickShelf(&fridge, QStringLiteral("Other"));
            QCOMPARE(Cell(fridge.Shelves[16], 1, 0), QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"));
            fridge.SaveShelves();
        }
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Food/Y2024M5D7-Lunch.txt")), meal);
        QCOMPARE(testsupport::ReadFile(test->Path("Data/Food/Fridge-Other.txt")), shelf);
        QVERIFY(!std::filesystem::exists(test->Path("Data/Food/Fridge-Nut.txt")));
        QVERIFY(catcher->messages.empty());
    }

    void aFoodPickedFromTheFoodListSurvivesADateChange() {
        testsupport::WriteFile(test->Path("Data/Food/Fridge-Other.txt"), kOtherShelf);
        window = testsupport::StartVemora(*test, TView::Eat);
        eat.release(); // the window owns its diary
        auto* diary = testsupport::Find<TfrmEat>(window.get(), "frmEat");
        // The lunch page is opened first because the chosen food goes into the meal on show.
        ClickTab(diary->pg, 1);
        // Has to be set before the click that opens the dialog, since the line after that click
        // already expects the food in the diary.
        testsupport::OnNextDialog([](QWidget* dialog) {
            auto* fridge = qobject_cast<TfrmFridge*>(dialog);
            QVERIFY(fridge);
            ClickShelf(fridge, QStringLiteral("Other"));
            fridge->Shelves[16]->setCurrentCell(1, 0);
            QTRY_COMPARE(fridge->Selected_Food->text(), QStringLiteral("Apple pie"));
            // Typed with the other decimal separator: one and a half servings, not fifteen.
            fridge->Food_Amount->setFocus();
            // With the old amount selected, the typed one replaces it instead of being added to
            // it.
            fridge->Food_Amount->selectAll();
            QTest::keyClicks(fridge->Food_Amount, QStringLiteral("1,5"));
            QTest::mouseClick(fridge->Button4, Qt::LeftButton);
        });
        QTest::mouseClick(diary->Image1, Qt::LeftButton);
        QCOMPARE(Cell(diary->MealCharts[1], 1, 0), QStringLiteral("Apple pie"));
        // 95 × 1.5 is 142.5, and calories are kept whole, so 142. Carbs keep their fraction: 25 ×
        // 1.5 = 37.5.
        QCOMPARE(Cell(diary->MealCharts[1], 1, 1), QStringLiteral("142"));
        QCOMPARE(Cell(diary->MealCharts[1], 1, 2), QStringLiteral("37.5"));

        // Leaving the day must save it, as the food is expected to come back from the file two
        // steps later.
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2008, 3, 6));
        QCOMPARE(diary->lblDate->text(), QStringLiteral("Thursday, March 6, 2008"));
        QCOMPARE(Cell(diary->MealCharts[1], 1, 0).trimmed(), QString());
        testsupport::Find<QDateEdit>(window.get(), "Date_Picker")->setDate(QDate(2008, 3, 5));
        QCOMPARE(Cell(diary->MealCharts[1], 1, 0), QStringLiteral("Apple pie"));
        QCOMPARE(Cell(diary->MealCharts[1], 1, 1), QStringLiteral("142"));
        QVERIFY(window->Calendar() != nullptr);
        QVERIFY(catcher->messages.empty());
    }

    void aFoodFromTheNutrientTableGoesInAtTheTop() {
        {
            // The inner block closes the database before the diary is opened and searches the same
            // file.
            gui::TDatabase db(FoodDatabaseFile(*dir));
            WriteFoods(db, {{"01009", "0100", "Cheese, cheddar", "403", "25", "1", "", "33", "",
                             "100", "100 g"},
                            {"09003", "0900", "Apples, raw", "52", "0", "14", "", "0", "", "100",
                             "100 g"}});
        }
        OpenDiary(EncodeDate(2024, 5, 7));
        ClickTab(eat->pg, 1);
        // Gives the meal a first line, so that the new food can be seen to push it down and not
        // overwrite it.
        TypeInto(eat->MealCharts[1], 1, 0, QStringLiteral("Soup"));
        QTest::mouseClick(eat->Fridge_Search, Qt::LeftButton);
        QCOMPARE(eat->Fridge_Search->text(), QString());
        QTest::keyClicks(eat->Fridge_Search, QStringLiteral("cheddar"));
        testsupport::OnNextDialog([](QWidget* dialog) {
            auto* search = qobject_cast<TfrmUSDA*>(dialog);
            QVERIFY(search);
            // The search fills its table after opening, so the amount and the click have to wait
            // for it.
            QTRY_VERIFY(search->Ready());
            search->multiple->setValue(1.5);
            QTest::mouseClick(search->btnEat, Qt::LeftButton);
        });
        QTest::keyClick(eat->Fridge_Search, Qt::Key_Return);
        QTableWidget* lunch = eat->MealCharts[1];
        // One line more than the usual 25: the food is inserted, and no line at the end is dropped
        // for it.
        QCOMPARE(lunch->rowCount(), 26);
        QCOMPARE(Cell(lunch, 1, 0), QStringLiteral("Cheese, cheddar"));
        QCOMPARE(Cell(lunch, 1, 1), QStringLiteral("604")); // 604.5 to the even 604
        QCOMPARE(Cell(lunch, 1, 4), QStringLiteral("50"));  // 49.5 to the even 50
        QCOMPARE(Cell(lunch, 2, 0), QStringLiteral("Soup"));
        QVERIFY(eat->MealCalories[1]->text().startsWith(QStringLiteral("Lunch: 604 Calories")));
        QVERIFY(testsupport::ReadFile(test->Path("Data/Food/Y2024M5D7-Lunch.txt"))
                    .find("Cheese, cheddar") != std::string::npos);
    }

    void aBrokenFoodDatabaseIsReportedAndTheDiaryGoesOn() {
        // 2048 letters are no database, yet the file exists, so opening it must fail and not
        // create a new one unnoticed.
        testsupport::WriteFile(FoodDatabaseFile(*dir).toStdString(), std::string(2048, 'x'));
        OpenDiary(EncodeDate(2024, 5, 7));
        ClickTab(eat->pg, 2);
        eat->MealCharts[2]->setCurrentCell(1, 0);
        QTest::mouseClick(eat->btnEdit, Qt::LeftButton);
        QCOMPARE(catcher->messages.size(), size_t{1});
        // The message must name the file, so the user knows which one is damaged.
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("food.db")));
        // After the failure a meal can still be typed in and counted.
        TypeInto(eat->MealCharts[2], 1, 1, QStringLiteral("300"));
        ClickTab(eat->pg, 4);
        QCOMPARE(Cell(eat->Total_Chart, 6, 1), QStringLiteral("300"));
    }

private:
    // Shows the diary as a window of its own. It must be active before any typing, since the cells
    // need the keyboard focus, and the date comes last so that the day is loaded into a form
    // already on screen.
    void OpenDiary(core::TDateTime date) {
        eat = std::make_unique<TfrmEat>(*dir, test->env);
        eat->resize(800, 600);
        eat->show();
        QApplication::setActiveWindow(eat.get());
        QVERIFY(QTest::qWaitForWindowActive(eat.get()));
        eat->ShowDate(date);
    }

    // Members are destroyed in reverse order, so the forms at the end go before the folder and
    // environment they use, even if cleanup did not run.
    testsupport::OwnHome settingsHome;
    std::unique_ptr<testsupport::TestEnvironment> test;
    std::unique_ptr<TDir> dir;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    std::unique_ptr<TfrmEat> eat;
    std::unique_ptr<TForm1> window;
};

// Creates the application and runs the private slots, with init and cleanup around each test. The
// class is declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(DietDiaryTest)
#include "diet_diary_test.moc"
