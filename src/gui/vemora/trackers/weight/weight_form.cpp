/*
 * Builds the weight window with its three tabs and keeps the controls, the weight log and the
 * settings in step. LoadDate fills the controls from log_ with their signals blocked; after that,
 * a user's edit runs a change handler that puts the value into log_, saves and redraws what
 * depends on it. The handlers that write to the log do nothing until a day is loaded, or while a
 * read failure stands. The height takes another path: it belongs to the settings and not to the
 * log.
 */
#include "gui/vemora/trackers/weight/weight_form.h"

#include "core/shared/format.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "gui/vemora/trackers/weight/weight_charts.h"

#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora {

namespace {

using gui::Label;
using gui::Q;

// Makes the box for both the day's weight and the goal. Zero is within the range so that a day
// without a weight can be shown; the goal box raises its minimum afterwards.
TDecimalSpinBox* WeightEdit(const QString& name, QWidget* parent) {
    auto* edit = new TDecimalSpinBox(parent);
    edit->setObjectName(name);
    edit->setDecimals(1);
    edit->setRange(0, kMaxWeight);
    edit->SetRangeMessage(QStringLiteral("A weight lies above 0 and at most ") +
                          QString::number(kMaxWeight) + QStringLiteral(": \"%1\" is not taken."));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 12);
    return edit;
}

// The chart picture sits here in its tab; the marker's place is given in the tab's pixels.
constexpr int kBmiChartLeft = 8;
// Both offsets serve twice: as the tab's layout margins in BuildBmiTab and as the amounts ShowBmi
// subtracts from the marker's place. Changing only one of these uses would shift the marker
// against the picture.
constexpr int kBmiChartTop = 32;

} // namespace

// The tabs are built before the signals are connected, for two reasons. The connections need
// controls that the Build functions create, and the starting values set there, as well as the
// first tab becoming current, must not run the handlers.
TfrmWeight::TfrmWeight(const TTrackerContext& context, QWidget* parent)
    : QWidget(parent), config_(context.Config), locale_(context.Env.Locale),
      clock_(context.Env.GetClock()), entriesChanged_(context.EntriesChanged),
      log_(context.Dir.WeightDir, context.Env.Locale) {
    setObjectName(QStringLiteral("frmWeight"));
    // A child widget does not fill its own background unless told to, so the white palette needs
    // this.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    Title_Label = Label(QStringLiteral("Title_Label"), QString(), this);
    QFont bold = Title_Label->font();
    bold.setPixelSize(16);
    bold.setBold(true);
    Title_Label->setFont(bold);
    column->addWidget(Title_Label);
    failureLine_ = new gui::TReadFailureLine(this);
    column->addWidget(failureLine_);

    auto* today = new QHBoxLayout();
    Today_Label = Label(QStringLiteral("Today_Label"), QStringLiteral("Today's Weight"), this);
    Weight_Today = WeightEdit(QStringLiteral("Weight_Today"), this);
    weight_label1 = Label(QStringLiteral("weight_label1"), QString(), this);
    today->addWidget(Today_Label);
    today->addWidget(Weight_Today);
    today->addWidget(weight_label1);
    today->addStretch(1);
    column->addLayout(today);

    // The tab widget takes ownership of the pages, which are therefore made without a parent.
    pg = new QTabWidget(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->addTab(BuildWeightTab(), QStringLiteral("Weight"));
    pg->addTab(BuildTargetTab(), QStringLiteral("Target"));
    pg->addTab(BuildBmiTab(), QStringLiteral("BMI"));
    column->addWidget(pg, 1);

    connect(Weight_Today, &QDoubleSpinBox::valueChanged, this, &TfrmWeight::Weight_TodayChange);
    connect(Weight_Today, &QDoubleSpinBox::editingFinished, this, &TfrmWeight::Weight_TodayExit);
    connect(WEight_Goal, &QDoubleSpinBox::valueChanged, this, &TfrmWeight::WEight_GoalChange);
    connect(days_diet, &QSpinBox::valueChanged, this, &TfrmWeight::days_dietChange);
    connect(pg, &QTabWidget::currentChanged, this, &TfrmWeight::pgChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmWeight::SpeedButton1Click);
    connect(Label11, &TLinkLabel::Click, this, &TfrmWeight::Label11Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmWeight::Button1Click);
    connect(BMI_Height, &QSpinBox::valueChanged, this, &TfrmWeight::BMI_HeightChange);
}

// Making the graph also sets weightLine_, which ShowWeights and ShowReadFailure need later.
QWidget* TfrmWeight::BuildWeightTab() {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    Label1 = Label(QStringLiteral("Label1"), QStringLiteral("Weight History"), page);
    Weight_Graph = MakeWeightGraph(weightLine_, page);
    Weight_Graph->setObjectName(QStringLiteral("Weight_Graph"));
    column->addWidget(Label1);
    column->addWidget(Weight_Graph, 1);
    return page;
}

QWidget* TfrmWeight::BuildTargetTab() {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    // The number of days stands in the gap of the question.
    Label2 = Label(QStringLiteral("Label2"),
                   QStringLiteral("How much do you want to weigh in         days?"), page);
    // The box is a child of the label and not part of the layout, so it moves with the question's
    // text.
    days_diet = new TWholeSpinBox(Label2);
    days_diet->setObjectName(QStringLiteral("days_diet"));
    days_diet->setRange(1, 999);
    days_diet->setValue(7);
    days_diet->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The gap is measured in the label's own font. The two measured strings repeat parts of the
    // question, so a change to its wording must be made in both places.
    const QFontMetrics metrics = Label2->fontMetrics();
    const int gapLeft =
        metrics.horizontalAdvance(QStringLiteral("How much do you want to weigh in "));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("        "));
    // The label must be at least as tall as the box, which would otherwise be cut off at the
    // label's edge.
    Label2->setMinimumHeight(days_diet->sizeHint().height());
    days_diet->setGeometry(gapLeft, 0, gapWidth, days_diet->sizeHint().height());
    column->addWidget(Label2);

    auto* goal = new QHBoxLayout();
    WEight_Goal = WeightEdit(QStringLiteral("WEight_Goal"), page);
    // A goal starts at 1 where the day's weight may be 0, so the range and its message are both
    // replaced.
    WEight_Goal->setMinimum(1);
    WEight_Goal->SetRangeMessage(QStringLiteral("A goal weight lies from 1 to ") +
                                 QString::number(kMaxWeight) +
                                 QStringLiteral(": \"%1\" is not taken."));
    weight_label2 = Label(QStringLiteral("weight_label2"), QString(), page);
    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Calculate "));
    goal->addWidget(WEight_Goal);
    goal->addWidget(weight_label2);
    goal->addWidget(SpeedButton1);
    goal->addStretch(1);
    column->addLayout(goal);

    ui_days_left = Label(QStringLiteral("ui_days_left"), QString(), page);
    lblCalories = Label(QStringLiteral("lblCalories"), QString(), page);
    for (QLabel* line : {ui_days_left, lblCalories}) {
        line->setAlignment(Qt::AlignCenter);
        QFont font = line->font();
        font.setBold(true);
        line->setFont(font);
        column->addWidget(line);
    }
    Label11 = new TLinkLabel(QStringLiteral("Show Graph"), page);
    Label11->setObjectName(QStringLiteral("Label11"));
    column->addWidget(Label11);
    target_Graph = MakeTargetGraph(targetLine_, targetArea_, page);
    target_Graph->setObjectName(QStringLiteral("target_Graph"));
    // The graph stays hidden until Label11Click shows it; its points are kept up to date
    // meanwhile.
    target_Graph->hide();
    column->addWidget(target_Graph, 1);
    // This takes up the free height while the graph is hidden, so the rows above stay at the top.
    column->addStretch();
    return page;
}

QWidget* TfrmWeight::BuildBmiTab() {
    auto* page = new QWidget();
    auto* row = new QHBoxLayout(page);
    // The margins place the picture at (8, 32) in the tab, the origin ShowBmi reckons with.
    row->setContentsMargins(kBmiChartLeft, kBmiChartTop, 8, 8);
    BMI_table = new QLabel(page);
    BMI_table->setObjectName(QStringLiteral("BMI_table"));
    BMI_table->setPixmap(BmiChartPicture());
    BMI_table->setFixedSize(kBmiChartWidth, kBmiChartHeight);
    // As a child of the picture, the marker is placed in the picture's pixels and cannot be drawn
    // outside it.
    arrow = new QLabel(BMI_table);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setPixmap(BmiMarkerPicture());
    arrow->adjustSize();
    arrow->hide();
    row->addWidget(BMI_table, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout();
    Label9 = Label(QStringLiteral("Label9"), QStringLiteral("Your Body Mass Index:"), page);
    BMI_Index = Label(QStringLiteral("BMI_Index"), QString(), page);
    QFont big = BMI_Index->font();
    big.setPixelSize(22);
    big.setBold(true);
    BMI_Index->setFont(big);
    BMI_Warning = Label(QStringLiteral("BMI_Warning"), QStringLiteral("> "), page);
    Label12 = Label(QStringLiteral("Label12"), QStringLiteral("Your Height"), page);
    BMI_Height = new TWholeSpinBox(page);
    BMI_Height->setObjectName(QStringLiteral("BMI_Height"));
    BMI_Height->setRange(55, 255);
    // This value stands only until LoadDate puts in the height from the settings.
    BMI_Height->setValue(66);
    height_short = Label(QStringLiteral("height_short"), QString(), page);
    auto* height = new QHBoxLayout();
    height->addWidget(BMI_Height);
    height->addWidget(height_short);
    height->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Calculate"), page);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* legend = new QFrame(page);
    legend->setObjectName(QStringLiteral("BMI_Legend"));
    // The selector names the frame, so the silver background does not pass to the labels inside.
    legend->setStyleSheet(QStringLiteral("#BMI_Legend { background: silver; }"));
    auto* keys = new QVBoxLayout(legend);
    keys->setContentsMargins(4, 4, 4, 4);
    keys->setSpacing(2);
    auto* Label13 = Label(QStringLiteral("Label13"), QStringLiteral("Legend"), legend);
    keys->addWidget(Label13);
    // These colours repeat those of BmiChartPicture, where fuchsia is Qt::magenta, and must change
    // together with them.
    const std::pair<const char*, const char*> entries[] = {{"under weight", "white"},
                                                           {"normal weight", "yellow"},
                                                           {"over weight", "fuchsia"},
                                                           {"obese", "red"}};
    // The heading is Label13, so the four keys become Label14 to Label17.
    int n = 14;
    for (const auto& [text, colour] : entries) {
        QLabel* key = Label(QStringLiteral("Label%1").arg(n++), QString::fromLatin1(text), legend);
        key->setStyleSheet(QStringLiteral("background: %1; padding: 1px 4px;").arg(colour));
        keys->addWidget(key);
    }

    side->addWidget(Label9);
    side->addWidget(BMI_Index);
    side->addWidget(BMI_Warning);
    side->addSpacing(6);
    side->addWidget(Label12);
    side->addLayout(height);
    side->addWidget(Button1);
    side->addSpacing(6);
    side->addWidget(legend);
    side->addStretch(1);
    row->addLayout(side);
    row->addStretch(1);
    return page;
}

// Any value other than "I" counts as not imperial.
bool TfrmWeight::Imperial() const {
    return config_.MeasureUnits == "I";
}

// The log is loaded first, because everything below reads the new day from it.
void TfrmWeight::LoadDate(core::TDateTime date) {
    log_.Load(date);
    // Without the blockers, setting a value here would run the change handlers, which save and
    // could alter the goal while the controls are half filled. They hold until the method returns.
    const QSignalBlocker quietWeight(Weight_Today);
    const QSignalBlocker quietGoal(WEight_Goal);
    const QSignalBlocker quietHeight(BMI_Height);
    height_short->setText(Q(config_.LengthUnitLabel()));
    weight_label1->setText(Q(config_.WeightUnitLabel()));
    weight_label2->setText(Q(config_.WeightUnitLabel()));
    Title_Label->setText(Q(core::FormatDateTime("dddddd", log_.Date(), locale_)));
    WEight_Goal->setValue(log_.Goal());
    ShowWeights();
    Weight_Today->setValue(log_.DayWeight());
    BMI_Height->setValue(config_.BMIHeight);
}

// Puts the window in a neutral state for a day that could not be read. The title uses the given
// date, not log_.Date(), and the controls are emptied without signals so that the zero does not
// count as an entry.
void TfrmWeight::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    const QSignalBlocker quietWeight(Weight_Today);
    const QSignalBlocker quietGoal(WEight_Goal);
    Title_Label->setText(Q(core::FormatDateTime("dddddd", date, locale_)));
    Weight_Today->setValue(0);
    WEight_Goal->setValue(kDefaultWeightGoal);
    // Year 0 matches no loaded day, so ShowWeights draws again after the failure even if the year
    // has no weights.
    graphYear_ = 0;
    graphPoints_.clear();
    ShowWeightPoints(Weight_Graph, weightLine_, graphPoints_, core::DecodeDate(date).year);
    SetEditable(false);
    failureLine_->Show(failure);
    MarksChanged();
}

void TfrmWeight::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
    MarksChanged();
}

// Covers the controls whose handlers write to the log. The height and its button stay usable, as
// they do not depend on it.
void TfrmWeight::SetEditable(bool editable) {
    // The casts give the list a single element type, which the loop needs.
    for (QWidget* edit : {static_cast<QWidget*>(Weight_Today), static_cast<QWidget*>(WEight_Goal),
                          static_cast<QWidget*>(days_diet), static_cast<QWidget*>(SpeedButton1)})
        edit->setEnabled(editable);
}

// Stores the log, with a failure going through TryOrShowError, and copies the height into the
// settings object.
void TfrmWeight::Save() {
    gui::TryOrShowError(this, [this] { log_.Save(); });
    config_.BMIHeight = BMI_Height->value();
}

// Another day of the same year shows the same graph; it is drawn again only when it changed.
void TfrmWeight::ShowWeights() {
    std::vector<TWeightPoint> points = log_.WeightPoints();
    const int year = core::DecodeDate(log_.Date()).year;
    // The points alone are not enough: two years without weights have equal, empty lists but need
    // different date axes.
    if (year == graphYear_ && points == graphPoints_)
        return;
    ShowWeightPoints(Weight_Graph, weightLine_, points, year);
    graphYear_ = year;
    // The points are moved only after they were drawn, as the local list must not be read
    // afterwards.
    graphPoints_ = std::move(points);
}

// The plan is asked for with the clock's current time, not with the day shown.
void TfrmWeight::ShowTarget() {
    ShowTargetPoints(target_Graph, targetLine_, targetArea_, log_.TargetPoints(clock_.Now()));
}

// Works from what the controls show and not from the log, so the number of days, which is not put
// into log_, counts as well.
void TfrmWeight::ShowAdvice() {
    const TWeightAdvice advice = WeightAdvice(Weight_Today->value(), WEight_Goal->value(),
                                              days_diet->value(), Imperial(), locale_);
    // DaysLeft is optional; without it the line keeps its former text, while the calories are
    // replaced each time.
    if (advice.DaysLeft)
        ui_days_left->setText(Q(*advice.DaysLeft));
    lblCalories->setText(Q(advice.Calories));
}

void TfrmWeight::ShowBmi() {
    const auto bmi = BodyMassIndex(BMI_Height->value(), Weight_Today->value(), Imperial());
    // Without an index the former result is cleared and the marker hidden, so that no old figure
    // stays beside new input.
    if (!bmi) {
        BMI_Index->clear();
        BMI_Warning->setText(QStringLiteral("> "));
        arrow->hide();
        return;
    }
    BMI_Index->setText(QString::number(bmi->Index));
    BMI_Warning->setText(QStringLiteral("> ") + Q(bmi->Category));
    // Far outside the chart the marker stays at its edge.
    const int x = std::clamp(bmi->Left - kBmiChartLeft, 0, kBmiChartWidth - 1);
    // Top is in the tab's pixels and the marker moves in the picture's: 132 becomes 100, while 300
    // gives 268 and is held at 223.
    const int y = std::clamp(bmi->Top - kBmiChartTop, 0, kBmiChartHeight - 1);
    arrow->move(x, y);
    arrow->show();
}

// Puts the weight into the log before anything is drawn, because the target and the history are
// read back from log_.
void TfrmWeight::Weight_TodayChange() {
    if (!Loaded() || ReadFailure())
        return;
    const double weight = Weight_Today->value();
    log_.SetDayWeight(weight);
    // A weight at the minimum is put into the log but not saved yet, so clearing the box on the
    // way to a new number writes nothing. Weight_TodayExit saves it when editing ends.
    if (weight > Weight_Today->minimum()) {
        SaveData();
        ShowTarget();
        ShowAdvice();
        ShowWeights();
        MarksChanged();
    }
    // The goal is kept at most 20 below the weight: at 100, a goal of 70 is raised to 80. Setting
    // it emits valueChanged, so GoalPlanChanged then stores the new goal and redraws the plan.
    if (WEight_Goal->value() < weight - 20)
        WEight_Goal->setValue(weight - 20);
}

// Saves whatever weight is left when editing ends, including the zero that Weight_TodayChange does
// not save.
void TfrmWeight::Weight_TodayExit() {
    if (!Loaded() || ReadFailure())
        return;
    SaveData();
    MarksChanged();
}

// The calendar beside marks the day at once.
void TfrmWeight::MarksChanged() {
    // The callback is optional in the context, and calling an empty std::function throws.
    if (entriesChanged_)
        entriesChanged_();
}

// Shared by the goal, the number of days and a change of tab. The goal goes into the log first,
// since ShowTarget draws from there.
void TfrmWeight::GoalPlanChanged() {
    if (!Loaded() || ReadFailure())
        return;
    log_.SetGoal(WEight_Goal->value());
    SaveData();
    ShowTarget();
    ShowAdvice();
}

void TfrmWeight::WEight_GoalChange() {
    GoalPlanChanged();
}

void TfrmWeight::days_dietChange() {
    GoalPlanChanged();
}

// Switching tabs brings the plan and the advice up to date, and saves as well.
void TfrmWeight::pgChange() {
    GoalPlanChanged();
}

void TfrmWeight::SpeedButton1Click() {
    // A weight of 0 gives nothing to calculate from, so the button then does nothing.
    if (!Loaded() || ReadFailure() || !(Weight_Today->value() > 0))
        return;
    log_.SetDayWeight(Weight_Today->value());
    SaveData();
    ShowTarget();
    ShowAdvice();
    ShowWeights();
}

void TfrmWeight::Label11Click() {
    // The link can be clicked only while its tab is showing, so isVisible here tells the graph's
    // own state.
    target_Graph->setVisible(!target_Graph->isVisible());
}

// The height is a setting: it is kept at once, and written with the settings.
void TfrmWeight::BMI_HeightChange() {
    // A read failure does not stop this, because the height is not part of the log. Before the
    // first load the box holds only its starting value, which must not replace the setting.
    if (Loaded())
        config_.BMIHeight = BMI_Height->value();
}

// The index is worked out only on this click; a later change of weight or height leaves the old
// result standing until the next one.
void TfrmWeight::Button1Click() {
    ShowBmi();
}

// One object serves as both the form and the tracker, owned through its parent, the main window.
// Start is left empty, so it must be tested before it is called.
TMadeTracker MakeWeightTracker(const TTrackerContext& context) {
    auto* form = new TfrmWeight(context, context.Owner);
    return {TView::Weight, form, form, {}};
}

} // namespace vemora
