/*
 * Shows one day's meals in editable tables and keeps them in step with day_, which does the
 * arithmetic and the file access. Edits live in the widgets until PullMeals copies them into day_;
 * Recalculate then works out the figures, and ShowTables and ShowFigures put the results back on
 * screen. Code that changes day_.Meals therefore pulls first and shows the tables afterwards.
 * While the form fills its own widgets, showing_ is true and the change handlers return early.
 */
#include "gui/vemora/trackers/diet/eat_form.h"

#include "core/shared/format.h"
#include "core/vemora/dir.h"
#include "core/vemora/trackers/diet/whole_ticks.h"
#include "gui/shared/grid_view.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/trackers/diet/food_database.h"
#include "gui/vemora/trackers/diet/fridge_form.h"
#include "gui/vemora/trackers/diet/usda_form.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vemora {

namespace {

using gui::Q;

// The most steps between the labelled days of the history graph.
constexpr int kHistoryTicks = 10;

// True while a cell editor is open: an Enter that closes it reaches the table as well.
bool Editing(const QTableWidget* table) {
    // An open cell editor is a visible direct child of the table's viewport, so looking for one is
    // enough.
    for (const QWidget* child :
         table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return true;
    }
    return false;
}

} // namespace

TfrmEat::TfrmEat(const TDir& dir, const gui::Environment& env, QWidget* parent)
    : QWidget(parent), dir_(dir), env_(env), day_(env.Locale) {
    BuildWindow();
    // Read after BuildWindow has made the tables; SetEditable puts these triggers back when a
    // locked day becomes editable again.
    mealTriggers_ = MealCharts[0]->editTriggers();
}

bool TfrmEat::HasEntry(core::TDateTime date) const {
    return Loaded() && day_.HasEntry(date);
}

void TfrmEat::LoadDate(core::TDateTime date) {
    day_.Load(dir_.FoodDir, date);
    ShowDay();
}

void TfrmEat::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    // The day is emptied for the failed date, so the meals of the day shown before do not remain
    // under the new date. The tables are then locked until ReadFailureCleared.
    day_.Clear(date);
    ShowDay();
    SetEditable(false);
    failureLine_->Show(failure);
}

void TfrmEat::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
}

void TfrmEat::SetEditable(bool editable) {
    for (QTableWidget* table : MealCharts)
        table->setEditTriggers(editable ? mealTriggers_ : QAbstractItemView::NoEditTriggers);
    pnlHands->setEnabled(editable);
    Fridge_Panel->setEnabled(editable);
}

void TfrmEat::ShowDay() {
    lblDate->setText(
        QString::fromStdString(core::FormatDateTime("dddddd", day_.Date(), env_.Locale)));
    changed_ = false;
    // Changing the tab can call pgChange, which saves and recalculates; the flag holds that off
    // while the new day is only partly on screen.
    showing_ = true;
    pg->setCurrentIndex(0);
    showing_ = false;
    ShowTables();
    ShowFigures(day_.Recalculate(false));
    // Filled a second time so that what Recalculate wrote into the day's grids is shown too.
    ShowTables();
    for (QTableWidget* table : MealCharts)
        FitMealColumns(table);
    for (QTableWidget* table : {Total_Chart, Sum_Chart})
        table->setColumnWidth(0, 160);
    // Row 0 holds the headings. The cursor goes to the first line of the first meal with no food
    // name, ready for typing; if every line is filled, it stays where it is.
    for (int r = 1; r < day_.Meals[0].RowCount(); ++r) {
        if (core::IsBlankCell(day_.Meals[0].Cell(0, r))) {
            MealCharts[0]->setCurrentCell(r, 0);
            break;
        }
    }
}

void TfrmEat::Save() {
    // day_ does not follow the typing by itself, so without this the file would miss the latest
    // edits.
    PullMeals();
    gui::TryOrShowError(this, [this] { day_.Save(dir_.FoodDir); });
    changed_ = false;
}

// Fills every table from day_ and keeps each meal's current cell. The flag is not counted: it is
// false on return, even if the caller had set it.
void TfrmEat::ShowTables() {
    showing_ = true;
    for (int m = 0; m < kMealCount; ++m) {
        const int row = MealCharts[m]->currentRow();
        const int col = MealCharts[m]->currentColumn();
        gui::ShowGrid(MealCharts[m], day_.Meals[m]);
        for (int c = 0; c < MealCharts[m]->columnCount(); ++c) {
            QTableWidgetItem* header = MealCharts[m]->item(0, c);
            // The headings are ordinary cells in row 0, so each one needs an item that carries the
            // read-only flag.
            if (header == nullptr)
                MealCharts[m]->setItem(0, c, header = new QTableWidgetItem);
            header->setFlags(header->flags() & ~Qt::ItemIsEditable);
        }
        // The table may have become shorter: a current row of 12 in a table of 10 rows becomes row
        // 9. A table without a current row is left without one.
        if (row >= 0)
            MealCharts[m]->setCurrentCell(std::min(row, MealCharts[m]->rowCount() - 1),
                                          std::max(col, 0));
    }
    gui::ShowGrid(Total_Chart, day_.Totals);
    gui::ShowGrid(Sum_Chart, day_.Sums);
    gui::ShowGrid(History_Chart, day_.History);
    showing_ = false;
}

void TfrmEat::ShowFigures(const TDayFigures& f) {
    for (int m = 0; m < kMealCount; ++m)
        MealCalories[m]->setText(QString::fromStdString(f.SummaryLines[m]));
    Fact_Calories->setText(QString::fromStdString(f.FactCalories));
    Fact_Carbs->setText(QString::fromStdString(f.FactCarbs));
    Fact_PRo->setText(QString::fromStdString(f.FactProtein));
    Fact_Fat->setText(QString::fromStdString(f.FactFat));
    Fact_FatCalories->setText(QString::fromStdString(f.FactFatCalories));
    Fact_FatP->setText(QString::fromStdString(f.FactFatP));
    Fact_CarbsP->setText(QString::fromStdString(f.FactCarbsP));
    Fact_ProP->setText(QString::fromStdString(f.FactProP));

    QChart* chart = Pie_Chart7->chart();
    // Axes stay in a chart when its series go, so both are removed; otherwise each refresh would
    // add another axis.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* series = new QBarSeries(chart);
    static const std::array<QColor, kMealCount> kColours = {
        QColor(255, 170, 0), QColor(60, 160, 60), QColor(200, 40, 40), QColor(80, 120, 220)};
    // Each meal is a bar set of its own with a single value, which gives it its own colour and
    // legend entry.
    for (int m = 0; m < kMealCount; ++m) {
        auto* set = new QBarSet(Q(kMealNames[m]), series);
        set->setColor(kColours[m]);
        *set << static_cast<double>(f.MealShares[m]);
        series->append(set);
    }
    // The shares are whole percents: the plain number reads as "#,##0.###" writes it.
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    chart->addSeries(series);
    auto* axis = new QValueAxis(chart);
    axis->setRange(0, 100);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Counting from 0 in steps of 25 puts the ticks at 0, 25, 50, 75 and 100.
    axis->setTickAnchor(0);
    axis->setTickInterval(25);
    axis->setLabelFormat(QStringLiteral("%.0f %%"));
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
}

void TfrmEat::PullMeals() {
    for (int m = 0; m < kMealCount; ++m) {
        core::TGrid grid = gui::GridOf(MealCharts[m]);
        // A narrower table is widened, so that code reading a meal by column finds all
        // kMealColumns of them.
        if (grid.ColCount() < kMealColumns)
            grid.SetColCount(kMealColumns);
        // The widget knows nothing of the text encoding, so the old grid's is carried over to the
        // new one.
        grid.SetEncoding(day_.Meals[m].Encoding());
        day_.Meals[m] = grid;
    }
}

// Runs the full round from widgets to day_ and back. Callers that changed day_.Meals themselves
// must call ShowTables first.
void TfrmEat::Recalculate() {
    PullMeals();
    const TDayFigures figures = day_.Recalculate();
    ShowTables();
    ShowFigures(figures);
}

int TfrmEat::CurrentMeal() const {
    const int tab = pg->currentIndex();
    // The meals are the first kMealCount tabs. Any other tab, or none at all, gives -1, and the
    // callers then do nothing.
    return tab >= 0 && tab < kMealCount ? tab : -1;
}

int TfrmEat::CurrentLine(int meal) const {
    const int row = MealCharts[meal]->currentRow();
    return row >= 1 ? row : 1;
}

// Every column of a meal in view: the numbers as wide as their headings, the food's name the
// rest (280 pixels where there is room, never under 120).
void TfrmEat::FitMealColumns(QTableWidget* table) {
    const QFontMetrics metrics = table->fontMetrics();
    int numbers = 0;
    for (int c = 1; c < table->columnCount(); ++c) {
        const QTableWidgetItem* heading = table->item(0, c);
        const int wide = std::max(
            48, metrics.horizontalAdvance(heading != nullptr ? heading->text() : QString()) +
                    metrics.horizontalAdvance(QStringLiteral("  ")) + 8);
        // A heading 50 pixels wide with two spaces of 8 gets 66; one 20 pixels wide would get 36
        // and is raised to 48.
        table->setColumnWidth(c, wide);
        numbers += wide;
    }
    // With a viewport of 500 and 300 taken by the numbers, the name gets 199. With a viewport of
    // 350 only 49 remain, so it gets 120 and the table is wider than its view.
    const int room = table->viewport()->width() - numbers - 1;
    table->setColumnWidth(0, std::clamp(room, 120, 280));
}

bool TfrmEat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (QTableWidget* meal : MealCharts)
            if (watched == meal->viewport())
                FitMealColumns(meal);
    auto* table = qobject_cast<QTableWidget*>(watched);
    // Leaving a table brings the figures up to date. The flag keeps focus changes during a refill
    // from starting another round.
    if (table != nullptr && event->type() == QEvent::FocusOut && !showing_)
        Recalculate();
    // "Search" is real text serving as a hint, so a click removes it. Other text is selected, but
    // only after the click has been handled, since the click itself places the cursor and would
    // undo the selection.
    if (watched == Fridge_Search && event->type() == QEvent::MouseButtonPress) {
        if (Fridge_Search->text() == QStringLiteral("Search"))
            Fridge_Search->clear();
        else
            QMetaObject::invokeMethod(Fridge_Search, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (table != nullptr && event->type() == QEvent::KeyPress) {
        const int meal = CurrentMeal();
        if (meal >= 0 && table == MealCharts[meal]) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter on a line looks its food up in the nutrient table. With an editor open, Enter
            // only ends the edit and must not open the lookup as well.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Editing(table)) {
                btnEditClick();
                return true;
            }
            // Any other key counts as a change, even one that merely moves the cursor.
            changed_ = true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmEat::MealChartItemChanged(QTableWidgetItem* item) {
    if (showing_)
        return;
    changed_ = true;
    // "1,500" could be 1500 or 1.5: such an amount is refused, never counted as either. (A text
    // that is no number stays and counts 0.)
    const std::string text = item->text().toStdString();
    // Only amounts are checked: the heading row and the food names in column 0 pass whatever they
    // contain.
    const core::TTypedNumber read = core::ReadTypedNumber(text, env_.Locale);
    if (item->column() < 1 || item->row() < 1 || read.Kind != core::TTypedKind::Ambiguous)
        return;
    const int meal = CurrentMeal();
    // day_ still holds the text from before the edit, because PullMeals has not run since. With
    // "200" there, typing "1,500" brings "200" back.
    const std::string before =
        meal >= 0 ? day_.Meals[meal].Cell(item->column(), item->row()) : std::string();
    {
        // Without the blocker, setText would call this handler again. If the old text is the same
        // ambiguous one, the cell is emptied, as putting it back would keep it.
        const QSignalBlocker quiet(item->tableWidget());
        item->setText(before == text ? QString() : QString::fromStdString(before));
    }
    // The message waits for the event loop, so that no dialog opens while the table is still
    // closing its editor. The text is worked out now, as the cell has already changed.
    QTimer::singleShot(0, this,
                       [this, problem = core::TypedNumberProblem(text, read, env_.Locale)] {
                           gui::ShowMessage(this, QMessageBox::Warning, windowTitle(),
                                            QString::fromStdString(problem));
                       });
}

void TfrmEat::pgChange() {
    if (showing_)
        return;
    const bool meal = CurrentMeal() >= 0;
    // Both panels act on a meal, so they are hidden on the other tabs.
    Fridge_Panel->setVisible(meal);
    pnlHands->setVisible(meal);
    if (pg->currentIndex() == kHistoryTab) {
        // The button may be checked already and then signals nothing, so the graph is drawn
        // directly.
        rbDays7->setChecked(true);
        DrawHistory(7);
    }
    SaveData();
    Recalculate();
}

// Puts a picked food into the current meal, as a new top line or on the current line. An empty
// pick, or a tab that is no meal, changes nothing.
void TfrmEat::PutFood(const TFoodPick& food, bool atTop) {
    const int meal = CurrentMeal();
    if (!food || meal < 0)
        return;
    // Edits not yet in day_ would otherwise be overwritten when the tables are shown.
    PullMeals();
    if (atTop)
        InsertFoodAtTop(day_.Meals[meal], *food);
    else
        PutFoodOnLine(day_.Meals[meal], CurrentLine(meal), *food);
    // Has to come before Recalculate, which reads the meals back from the widgets and would drop
    // the new food.
    ShowTables();
    Recalculate();
    SaveData();
}

void TfrmEat::SpeedButton1Click() {
    const int meal = CurrentMeal();
    if (meal < 0)
        return;
    PullMeals();
    ClearFoodLine(day_.Meals[meal], MealCharts[meal]->currentRow());
    // The cleared line must reach the widget first, or Recalculate would pull the old food back
    // in.
    ShowTables();
    Recalculate();
    SaveData();
}

void TfrmEat::SpeedButton3Click() {
    const int meal = CurrentMeal();
    if (meal < 0)
        return;
    PullMeals();
    const int row = MealCharts[meal]->currentRow();
    core::MoveGridRowUp(day_.Meals[meal], row);
    ShowTables();
    // ShowTables kept the old row number, where another line may now stand; the selection moves to
    // the grid's own row, so repeated clicks carry the same food on.
    MealCharts[meal]->setCurrentCell(day_.Meals[meal].Row(), 0);
    SaveData();
}

void TfrmEat::SpeedButton4Click() {
    const int meal = CurrentMeal();
    if (meal < 0)
        return;
    PullMeals();
    const int row = MealCharts[meal]->currentRow();
    core::MoveGridRowDown(day_.Meals[meal], row);
    ShowTables();
    // As when moving up, the selection is taken from the grid after the refill.
    MealCharts[meal]->setCurrentCell(day_.Meals[meal].Row(), 0);
    SaveData();
}

void TfrmEat::btnEditClick() {
    const int meal = CurrentMeal();
    if (meal < 0)
        return;
    const QTableWidgetItem* item = MealCharts[meal]->item(CurrentLine(meal), 0);
    // The line's food name starts the lookup, and the pick replaces that same line.
    const QString food = item != nullptr ? item->text().trimmed() : QString();
    PutFood(PickFromNutrientTable(this, FoodDatabaseFile(dir_), food), false);
}

void TfrmEat::btnSaveClick() {
    SaveData();
    Recalculate();
}

void TfrmEat::Image1Click() {
    PutFood(PickFromFoodList(this, dir_, env_.Locale, Fridge_Search->text()), true);
}

void TfrmEat::btFridge_SearchClick() {
    // Read before the dialog opens and takes the focus away. A search from the search box adds the
    // food at the top; otherwise the pick goes on the current line.
    const bool atTop = Fridge_Search->hasFocus();
    PutFood(PickFromNutrientTable(this, FoodDatabaseFile(dir_), Fridge_Search->text()), atTop);
}

void TfrmEat::DrawHistory(int days) {
    QChart* chart = History_Graph->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* average = new QLineSeries(chart);
    average->setColor(QColor(50, 205, 69));
    auto* daily = new QLineSeries(chart);
    QPen pen(Qt::red);
    pen.setWidth(3);
    daily->setPen(pen);
    const auto points =
        HistoryPoints(day_.History, core::DayOfYear(day_.Date()), days, env_.Locale);
    // Stays 0 when there are no points; otherwise it is the highest value of either line, so both
    // fit under the axis.
    double top = 0;
    for (const THistoryPoint& p : points) {
        average->append(p.DaysAgo, p.Average);
        daily->append(p.DaysAgo, p.Calories);
        top = std::max({top, p.Average, p.Calories});
    }
    chart->addSeries(average);
    chart->addSeries(daily);
    // Ticks on whole days and whole calories only, each labelled with its own value; half a day
    // to spare at either end keeps the points of the first and last days off the frame.
    const int lastDay = std::max(days + 1, 2);
    auto* x = new QValueAxis(chart);
    x->setTitleText(QStringLiteral("Days Ago"));
    x->setRange(0.5, lastDay + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    // The axis begins at 0.5, but counting from 0 keeps the ticks on whole days. For 7 days it
    // runs from 0.5 to 8.5.
    x->setTickAnchor(0);
    x->setTickInterval(WholeTickStep(lastDay, kHistoryTicks));
    x->setLabelFormat(QStringLiteral("%.0f"));
    const TWholeAxis calories = WholeAxisFromZero(top, kHistoryTicks / 2);
    auto* y = new QValueAxis(chart);
    y->setRange(0, calories.Top);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(calories.Step);
    y->setLabelFormat(QStringLiteral("%.0f"));
    // An axis has to be in the chart before a series can be attached to it, and so does the
    // series.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {average, daily}) {
        s->attachAxis(x);
        s->attachAxis(y);
        // A line needs two days: the one day there is shows as its point.
        s->setPointsVisible(points.size() == 1);
    }
}

} // namespace vemora
