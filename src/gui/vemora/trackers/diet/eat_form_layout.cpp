/*
 * Builds the widgets of the diet form and joins their signals to its handlers; no meal data is
 * read or shown here. BuildWindow makes the outer frame and the tab widget, then calls one builder
 * for each meal page and for the Total, Today and History pages. Those builders parent their pages
 * to pg, so pg has to exist before they run. They leave the tables, labels and charts in the
 * form's public members, which are therefore usable only after BuildWindow has finished. Ownership
 * follows Qt's parent chain, so nothing made here is deleted by hand.
 */
#include "gui/vemora/trackers/diet/eat_form.h"

#include "gui/shared/grid_view.h"
#include "gui/shared/widget_builders.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// How the diet view is laid out: its tabs, tables, facts and commands.
namespace vemora {

namespace {

using gui::Q;

// The button takes no keyboard focus: a click leaves the focus on the table or cell editor that
// had it, which then sees no focus-out before the command runs.
QToolButton* HandButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Starts at "0" so that the panel is readable before any figures are set. QLabel draws its text in
// the WindowText role, and the changed palette is a copy, so the colour affects this label alone.
QLabel* Fact(QWidget* parent, const QString& name, const QColor& colour) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The table is parented to the form at first; adding it to a page's layout later hands it to that
// page.
QTableWidget* TfrmEat::MakeTable(const QString& name, bool editable) {
    auto* table = new QTableWidget(this);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // A view does not take ownership of its delegate, so the table is also given as the delegate's
    // parent and deletes it.
    table->setItemDelegate(new gui::StripedCellDelegate(table));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // In an item view mouse events arrive at the viewport and key events at the table itself. An
    // editable table therefore needs the form's event filter on both, while a read-only one gets
    // it just on the table.
    if (!editable)
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    else
        table->viewport()->installEventFilter(this);
    table->installEventFilter(this);
    return table;
}

// The index picks the name, the table and the calorie label alike, so it must lie in 0 to
// kMealCount - 1. The object names are built from the meal name plus "_Chart" and "_Calories".
QWidget* TfrmEat::BuildMealTab(int meal) {
    auto* page = new QWidget(pg);
    auto* layout = new QVBoxLayout(page);
    const QString name = Q(kMealNames[meal]);
    MealCharts[meal] = MakeTable(name + QStringLiteral("_Chart"), true);
    MealCalories[meal] = new QLabel(page);
    MealCalories[meal]->setObjectName(name + QStringLiteral("_Calories"));
    layout->addWidget(MealCharts[meal], 1);
    layout->addWidget(MealCalories[meal]);
    // itemChanged is emitted for cells set by code as well as for typing, so filling the table
    // reaches the handler too.
    connect(MealCharts[meal], &QTableWidget::itemChanged, this, &TfrmEat::MealChartItemChanged);
    return page;
}

QWidget* TfrmEat::BuildTotalTab() {
    auto* page = new QWidget(pg);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Day Totals"), page));
    Total_Chart = MakeTable(QStringLiteral("Total_Chart"), false);
    // The stretch factors 2 and 1 share the spare height: of 300 spare pixels about 200 go to the
    // totals and 100 to the calorie sources.
    layout->addWidget(Total_Chart, 2);
    layout->addWidget(new QLabel(QStringLiteral("Calorie Sources"), page));
    Sum_Chart = MakeTable(QStringLiteral("Sum_Chart"), false);
    layout->addWidget(Sum_Chart, 1);
    return page;
}

// The facts above the chart: beside them, the chart would be too narrow for its legend's names.
QWidget* TfrmEat::BuildTodayTab() {
    auto* page = new QWidget(pg);
    auto* layout = new QVBoxLayout(page);
    Panel2 = new QWidget(page);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* facts = new QGridLayout(Panel2);
    auto* title = new QLabel(QStringLiteral("Nutrition Facts"), Panel2);
    QFont big = title->font();
    big.setBold(true);
    // The size is relative to the label's own font, so a 10 point font gives a 15 point title and
    // the title follows the user's font settings.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    title->setFont(big);
    // Spans the three columns used below: name, amount and percentage.
    facts->addWidget(title, 0, 0, 1, 3);
    const QColor red(Qt::red), blue(Qt::blue);
    Fact_Calories = Fact(Panel2, QStringLiteral("Fact_Calories"), red);
    Fact_FatCalories = Fact(Panel2, QStringLiteral("Fact_FatCalories"), red);
    Fact_Fat = Fact(Panel2, QStringLiteral("Fact_Fat"), red);
    Fact_Carbs = Fact(Panel2, QStringLiteral("Fact_Carbs"), red);
    Fact_PRo = Fact(Panel2, QStringLiteral("Fact_PRo"), red);
    Fact_FatP = Fact(Panel2, QStringLiteral("Fact_FatP"), blue);
    Fact_CarbsP = Fact(Panel2, QStringLiteral("Fact_CarbsP"), blue);
    Fact_ProP = Fact(Panel2, QStringLiteral("Fact_ProP"), blue);
    facts->addWidget(new QLabel(QStringLiteral("Calories"), Panel2), 1, 0);
    facts->addWidget(Fact_Calories, 1, 1);
    facts->addWidget(new QLabel(QStringLiteral("Calories from Fat"), Panel2), 2, 0);
    facts->addWidget(Fact_FatCalories, 2, 1);
    // Heads column 2, where the blue percentages stand in rows 4 to 6. The two calorie rows above
    // it have no percentage.
    facts->addWidget(new QLabel(QStringLiteral("% Daily Value"), Panel2), 3, 2);
    facts->addWidget(new QLabel(QStringLiteral("Total Fat"), Panel2), 4, 0);
    facts->addWidget(Fact_Fat, 4, 1);
    facts->addWidget(Fact_FatP, 4, 2);
    facts->addWidget(new QLabel(QStringLiteral("Total Carbohydrate"), Panel2), 5, 0);
    facts->addWidget(Fact_Carbs, 5, 1);
    facts->addWidget(Fact_CarbsP, 5, 2);
    facts->addWidget(new QLabel(QStringLiteral("Protein"), Panel2), 6, 0);
    facts->addWidget(Fact_PRo, 6, 1);
    facts->addWidget(Fact_ProP, 6, 2);
    // The empty fourth column takes up the spare width, which keeps the amounts close to their
    // names instead of spreading them over the panel.
    facts->setColumnStretch(3, 1);
    layout->addWidget(Panel2);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Energy Source"));
    chart->legend()->setVisible(true);
    // The chart is made without a parent because the chart view takes ownership of it. It holds no
    // series yet.
    Pie_Chart7 = new QChartView(chart, page);
    Pie_Chart7->setObjectName(QStringLiteral("Pie_Chart7"));
    layout->addWidget(Pie_Chart7, 1);
    return page;
}

QWidget* TfrmEat::BuildHistoryTab() {
    auto* page = new QWidget(pg);
    auto* layout = new QVBoxLayout(page);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Total Calories Over Time  ( green line is year average )"));
    chart->legend()->hide();
    History_Graph = new QChartView(chart, page);
    History_Graph->setObjectName(QStringLiteral("History_Graph"));
    layout->addWidget(History_Graph, 1);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("View the last:"), page));
    rbDays7 = new QRadioButton(QStringLiteral("7 Days"), page);
    rbDays7->setObjectName(QStringLiteral("rbDays7"));
    rbDays30 = new QRadioButton(QStringLiteral("30 Days"), page);
    rbDays30->setObjectName(QStringLiteral("rbDays30"));
    rbYear = new QRadioButton(QStringLiteral("Year"), page);
    rbYear->setObjectName(QStringLiteral("rbYear"));
    // Setting the button by code emits no clicked signal, so the graph stays empty here although
    // "7 Days" is marked; whoever fills the graph first has to draw it.
    rbDays7->setChecked(true);
    for (QRadioButton* b : {rbDays7, rbDays30, rbYear})
        choice->addWidget(b);
    choice->addStretch();
    layout->addLayout(choice);
    // clicked comes once for the button pressed, whereas toggled would also come from the button
    // being switched off and draw the graph twice. The three share one parent, which makes them
    // exclude each other.
    connect(rbDays7, &QRadioButton::clicked, this, [this] { DrawHistory(7); });
    connect(rbDays30, &QRadioButton::clicked, this, [this] { DrawHistory(30); });
    connect(rbYear, &QRadioButton::clicked, this, [this] { DrawHistory(365); });
    return page;
}

void TfrmEat::BuildWindow() {
    setObjectName(QStringLiteral("frmEat"));
    // A child widget does not paint its own background unless this is set, so without it the white
    // palette would not show when the form sits inside another widget.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    QFont bold = lblDate->font();
    bold.setBold(true);
    lblDate->setFont(bold);
    // The date and the failure line stand outside the tab widget, so they stay in view whichever
    // tab is selected.
    layout->addWidget(lblDate);
    failureLine_ = new gui::TReadFailureLine(this);
    layout->addWidget(failureLine_);

    pg = new QTabWidget(this);
    pg->setObjectName(QStringLiteral("pg"));
    // The meal pages must come first and in index order: tab m is meal m, and the TTab values
    // continue after them.
    for (int m = 0; m < kMealCount; ++m)
        pg->addTab(BuildMealTab(m), Q(kMealNames[m]));
    // These four tabs have to be added in the order of TTab, whose values are used as tab indexes:
    // with four meals at 0 to 3, Total is 4, Today 5, History 6 and Data 7.
    pg->addTab(BuildTotalTab(), QStringLiteral("Total"));
    pg->addTab(BuildTodayTab(), QStringLiteral("Today"));
    pg->addTab(BuildHistoryTab(), QStringLiteral("History"));
    auto* data = new QWidget(pg);
    auto* dataLayout = new QVBoxLayout(data);
    History_Chart = MakeTable(QStringLiteral("History_Chart"), false);
    dataLayout->addWidget(History_Chart);
    pg->addTab(data, QStringLiteral("Data"));
    // The page is built but its tab is hidden, so History_Chart can be filled and read by code
    // while the user has no tab to reach it. Hiding, unlike removing, also leaves the indexes
    // unchanged.
    pg->setTabVisible(kDataTab, false);
    layout->addWidget(pg, 1);

    auto* bottom = new QHBoxLayout;
    pnlHands = new QWidget(this);
    pnlHands->setObjectName(QStringLiteral("pnlHands"));
    auto* hands = new QHBoxLayout(pnlHands);
    hands->setContentsMargins(0, 0, 0, 0);
    SpeedButton1 = HandButton(pnlHands, QStringLiteral("SpeedButton1"), QStringLiteral("Delete"),
                              QStringLiteral("Delete"));
    SpeedButton3 = HandButton(pnlHands, QStringLiteral("SpeedButton3"), QStringLiteral("Up"),
                              QStringLiteral("Move line up"));
    SpeedButton4 = HandButton(pnlHands, QStringLiteral("SpeedButton4"), QStringLiteral("Down"),
                              QStringLiteral("Move line down"));
    btnEdit = HandButton(pnlHands, QStringLiteral("btnEdit"), QStringLiteral("Edit"),
                         QStringLiteral("Edit"));
    btnSave = HandButton(pnlHands, QStringLiteral("btnSave"), QStringLiteral("Save"),
                         QStringLiteral("Save"));
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton4, btnEdit, btnSave})
        hands->addWidget(b);
    bottom->addWidget(pnlHands);
    // The stretch pushes the commands to the left edge and the fridge panel to the right.
    bottom->addStretch();

    Fridge_Panel = new QWidget(this);
    Fridge_Panel->setObjectName(QStringLiteral("Fridge_Panel"));
    auto* fridge = new QHBoxLayout(Fridge_Panel);
    fridge->setContentsMargins(0, 0, 0, 0);
    Image1 = new QToolButton(Fridge_Panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("\u2744"));
    Image1->setToolTip(QStringLiteral("Open Fridge"));
    Image1->setFocusPolicy(Qt::NoFocus);
    // The link target is only a marker. A label does not open links by itself by default but emits
    // linkActivated, which is joined to the same handler as the icon below.
    Label3 = new QLabel(QStringLiteral("<a href=\"fridge\">Fridge</a>"), Fridge_Panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setToolTip(QStringLiteral("Open Fridge"));
    // "Search" is real text and not a placeholder property, so code reading the box gets that word
    // until it is replaced.
    Fridge_Search = new QLineEdit(QStringLiteral("Search"), Fridge_Panel);
    Fridge_Search->setObjectName(QStringLiteral("Fridge_Search"));
    Fridge_Search->installEventFilter(this);
    btFridge_Search = new QPushButton(QStringLiteral("Go"), Fridge_Panel);
    btFridge_Search->setObjectName(QStringLiteral("btFridge_Search"));
    // The search box keeps the focus, so that the food found goes in at the top.
    btFridge_Search->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w :
         {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label3),
          static_cast<QWidget*>(Fridge_Search), static_cast<QWidget*>(btFridge_Search)})
        fridge->addWidget(w);
    bottom->addWidget(Fridge_Panel);
    layout->addLayout(bottom);

    // Joined after all tabs are in place: adding the first page to an empty tab widget already
    // emits currentChanged, and pgChange would then run on a form whose members are partly unset.
    connect(pg, &QTabWidget::currentChanged, this, &TfrmEat::pgChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmEat::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmEat::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfrmEat::SpeedButton4Click);
    connect(btnEdit, &QToolButton::clicked, this, &TfrmEat::btnEditClick);
    connect(btnSave, &QToolButton::clicked, this, &TfrmEat::btnSaveClick);
    connect(Image1, &QToolButton::clicked, this, &TfrmEat::Image1Click);
    connect(Label3, &QLabel::linkActivated, this, &TfrmEat::Image1Click);
    connect(btFridge_Search, &QPushButton::clicked, this, &TfrmEat::btFridge_SearchClick);
    // Return in the box and the Go button share one handler, so both ways of searching behave
    // alike.
    connect(Fridge_Search, &QLineEdit::returnPressed, this, &TfrmEat::btFridge_SearchClick);
}

} // namespace vemora
