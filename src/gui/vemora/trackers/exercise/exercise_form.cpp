/*
 * Keeps one day's workout on five tabs: activities, time and calories, cardio distances with a
 * note, a chart and totals. A day is read into a TWorkout and put into the widgets by ShowDay; in
 * the other direction Save gathers the widgets into a TWorkout, writes it to the log and saves the
 * note to its own file. Widget signals drive the saving, so loading_ silences the handlers while a
 * day is being filled in. While a read failure stands, the input tabs are disabled and the chart
 * and totals are not redrawn.
 */
#include "gui/vemora/trackers/exercise/exercise_form.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/trackers/common/decimal_spin_box.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vemora {

namespace {

// As many columns of activities across the list as the longest name leaves room for. A new
// size is no check of the user's: nothing is rewritten for it.
void FitActivityColumns(QListWidget* list) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    const int room = list->viewport()->width() - 2;
    // With a widest name of 120 pixels and an indicator of 16, a column needs 152, so a room of
    // 500 holds 3 columns of 166 each. The inner limit keeps the divisor above zero, the outer one
    // keeps one column when the list is narrower than a name.
    const int columns = std::max(1, room / std::max(1, widest + indicator + 16));
    const QSize cell(std::max(40, room / columns), list->fontMetrics().height() + 6);
    list->setGridSize(cell);
    // setSizeHint() sends itemChanged, which would reach ui_ActivityClickCheck and save the day.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(cell);
}

// BuildGraph appends this many empty bars and DrawChart replaces them by index, so WeekCalories
// must not return more entries than this.
constexpr int kChartBars = 8;
const QColor kBarColour(241, 158, 248);

using gui::Named;
using gui::Q;

constexpr int kMaxDistance = 99999;

TDecimalSpinBox* DistanceBox(const char* name, int decimals, QWidget* parent) {
    auto* box = Named(new TDecimalSpinBox(parent), name);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    box->setDecimals(decimals);
    box->setRange(0, kMaxDistance);
    // The limit is joined in as text so that the %1 stays in the message as a placeholder.
    box->SetRangeMessage(QStringLiteral("A distance lies from 0 to ") +
                         QString::number(kMaxDistance) + QStringLiteral(": \"%1\" is not taken."));
    return box;
}

QTableWidget* TotalsGrid(const char* name, int rows, QWidget* parent) {
    auto* grid = Named(new QTableWidget(rows, 4, parent), name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

// Makes each cell on first use and afterwards only changes its text; the first row gets the tinted
// background of a heading. Rows or columns beyond the grid's size are ignored, and a cell for
// which no text arrives keeps what it showed.
void FillTotals(QTableWidget* grid, const std::vector<std::vector<std::string>>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()) && r < grid->rowCount(); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()) && c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem();
                if (r == 0)
                    item->setBackground(QColor(192, 220, 192));
                grid->setItem(r, c, item);
            }
            item->setText(Q(rows[r][c]));
        }
    }
}

} // namespace

// configDir must end with a path separator, as the file name is simply appended. exerciseDir is
// copied into exerciseDir_ and moved into log_; members are initialised in the order the class
// declares them, so log_ has to stay declared after exerciseDir_, or the copy would be taken from
// a string already moved away.
TfrmExercise::TfrmExercise(std::string exerciseDir, std::string configDir,
                           const core::Locale& locale, const core::Clock& clock, QWidget* parent)
    : QWidget(parent), exerciseDir_(exerciseDir), activityFile_(configDir + "activity.txt"),
      locale_(locale), clock_(clock), log_(std::move(exerciseDir), locale) {
    setObjectName(QStringLiteral("frmExercise"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* column = new QVBoxLayout(this);
    lblDate = Named(new QLabel(QStringLiteral("My Workout"), this), "lblDate");
    QFont title = lblDate->font();
    title.setPixelSize(16);
    title.setBold(true);
    lblDate->setFont(title);
    pg = Named(new QTabWidget(this), "pg");
    // SetEditable and pgChange find tabs by their titles, so a changed title "Graph" or "History"
    // must be changed there as well.
    pg->addTab(BuildActivities(), QStringLiteral("Activities"));
    pg->addTab(BuildCalories(), QStringLiteral("Calories"));
    pg->addTab(BuildCardio(), QStringLiteral("Cardio"));
    pg->addTab(BuildGraph(), QStringLiteral("Graph"));
    pg->addTab(BuildHistory(), QStringLiteral("History"));
    failureLine_ = new gui::TReadFailureLine(this);
    column->addWidget(lblDate);
    column->addWidget(failureLine_);
    column->addWidget(pg, 1);
    // Connected after the tabs are in place, because adding the first tab already sends
    // currentChanged.
    connect(pg, &QTabWidget::currentChanged, this, &TfrmExercise::pgChange);
    ShowLike();
}

QWidget* TfrmExercise::BuildActivities() {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    edWorkout = Named(new QLineEdit(page), "edWorkout");
    connect(edWorkout, &QLineEdit::editingFinished, this, [this] { SaveData(); });
    ui_Activity = Named(new QListWidget(page), "ui_Activity");
    ui_Activity->setFlow(QListView::LeftToRight);
    ui_Activity->setWrapping(true);
    ui_Activity->setResizeMode(QListView::Adjust);
    // The list's items are laid out in its viewport, so the filter watches that for size changes
    // and eventFilter refits the columns.
    ui_Activity->viewport()->installEventFilter(this);
    connect(ui_Activity, &QListWidget::itemChanged, this, &TfrmExercise::ui_ActivityClickCheck);
    auto* links = new QHBoxLayout();
    Label2 = Named(new TLinkLabel(QStringLiteral("Clear"), page), "Label2");
    Label12 = Named(new TLinkLabel(QStringLiteral("Add"), page), "Label12");
    Label13 = Named(new TLinkLabel(QStringLiteral("Delete"), page), "Label13");
    connect(Label2, &TLinkLabel::Click, this, &TfrmExercise::Label2Click);
    connect(Label12, &TLinkLabel::Click, this, &TfrmExercise::Label12Click);
    connect(Label13, &TLinkLabel::Click, this, &TfrmExercise::Label13Click);
    links->addWidget(Label2);
    links->addWidget(Label12);
    links->addWidget(Label13);
    links->addStretch(1);
    column->addWidget(edWorkout);
    column->addWidget(ui_Activity, 1);
    column->addLayout(links);
    FillActivities({});
    return page;
}

QWidget* TfrmExercise::BuildCalories() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    Exercise_Hours = Named(new TWholeSpinBox(page), "Exercise_Hours");
    Exercise_Hours->setRange(0, 59);
    Exercise_Minutes = Named(new TWholeSpinBox(page), "Exercise_Minutes");
    Exercise_Minutes->setRange(0, 59);
    Exercise_Minutes->setSingleStep(5);
    Workout_Calories = Named(new TWholeSpinBox(page), "Workout_Calories");
    Workout_Calories->setRange(0, 10000);
    // Hours and minutes share one handler, since both feed the same estimate. The ranges are set
    // before connecting, so setting them up saves nothing.
    connect(Exercise_Hours, &QSpinBox::valueChanged, this, &TfrmExercise::Exercise_HoursChange);
    connect(Exercise_Minutes, &QSpinBox::valueChanged, this, &TfrmExercise::Exercise_HoursChange);
    connect(Workout_Calories, &QSpinBox::valueChanged, this, &TfrmExercise::Workout_CaloriesChange);
    grid->addWidget(Named(new QLabel(QStringLiteral("Workout Time"), page), "Label5"), 0, 0);
    grid->addWidget(Exercise_Hours, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hours"), page), 0, 2);
    grid->addWidget(Exercise_Minutes, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Minutes"), page), 0, 4);
    grid->addWidget(Named(new QLabel(QStringLiteral("Total Calories"), page), "Label3"), 1, 0);
    grid->addWidget(Workout_Calories, 1, 1);
    Label26 = Named(new TLinkLabel(QStringLiteral("Estimate"), page), "Label26");
    connect(Label26, &TLinkLabel::Click, this, &TfrmExercise::Label26Click);
    grid->addWidget(Label26, 1, 3);

    Estimate_Panel = Named(new QWidget(page), "Estimate_Panel");
    auto* panel = new QGridLayout(Estimate_Panel);
    lblInensity = Named(new QLabel(Estimate_Panel), "lblInensity");
    ui_Intensity = Named(new QSlider(Qt::Horizontal, Estimate_Panel), "ui_Intensity");
    ui_Intensity->setRange(0, 10);
    ui_Intensity->setTickPosition(QSlider::TicksBelow);
    connect(ui_Intensity, &QSlider::valueChanged, this, &TfrmExercise::ui_IntensityChange);
    lblLike = Named(new QLabel(Estimate_Panel), "lblLike");
    auto* scale = new QHBoxLayout();
    const char* steps[] = {"Easy", "Moderate", "Hard", "Very Hard"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            scale->addStretch(1);
        scale->addWidget(new QLabel(QLatin1String(steps[i]), Estimate_Panel));
    }
    panel->addWidget(lblInensity, 0, 0);
    panel->addLayout(scale, 1, 0);
    panel->addWidget(ui_Intensity, 2, 0);
    panel->addWidget(lblLike, 3, 0);
    // Hidden until "Estimate" is clicked. The slider inside holds the day's intensity either way,
    // and Save stores it whether or not the panel is open.
    Estimate_Panel->hide();
    grid->addWidget(Estimate_Panel, 2, 0, 1, 5);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmExercise::BuildCardio() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    grid->addWidget(Named(new QLabel(QStringLiteral("Today's Achivements"), page), "Label9"), 0, 0,
                    1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Notes"), page), 0, 3);
    Distance_run = DistanceBox("Distance_run", 1, page);
    Distance_bike = DistanceBox("Distance_bike", 1, page);
    Distance_Swim = DistanceBox("Distance_Swim", 0, page);
    Distance_Climb = DistanceBox("Distance_Climb", 0, page);
    const struct {
        const char* caption;
        QDoubleSpinBox* box;
        const char* unit;
    } rows[] = {{"Run", Distance_run, "miles"},
                {"Bike", Distance_bike, "miles"},
                {"Swim", Distance_Swim, "feet"},
                {"Climb", Distance_Climb, "feet"}};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QLatin1String(rows[i].caption), page), i + 1, 0);
        grid->addWidget(rows[i].box, i + 1, 1);
        grid->addWidget(new QLabel(QLatin1String(rows[i].unit), page), i + 1, 2);
        connect(rows[i].box, &QDoubleSpinBox::valueChanged, this, &TfrmExercise::DistanceChange);
    }
    Note = Named(new QPlainTextEdit(page), "Note");
    // QPlainTextEdit has no signal for finished editing, so the note is saved when the filter sees
    // it lose the focus.
    Note->installEventFilter(this);
    grid->addWidget(Note, 1, 3, 5, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TfrmExercise::BuildGraph() {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    auto* chart = new QChart();
    chart->setTitle(QStringLiteral("Calories"));
    chart->legend()->hide();
    caloriesBars_ = new QBarSet(QStringLiteral("Calories"));
    caloriesBars_->setColor(kBarColour);
    for (int i = 0; i < kChartBars; ++i)
        caloriesBars_->append(0);
    auto* series = new QBarSeries();
    series->append(caloriesBars_);
    chart->addSeries(series);
    chartDays_ = new QBarCategoryAxis();
    chartCalories_ = new QValueAxis();
    chartCalories_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(chartDays_, Qt::AlignBottom);
    chart->addAxis(chartCalories_, Qt::AlignLeft);
    // An axis has to belong to the chart before a series can be attached to it, so both addAxis
    // calls come first. The chart owns the series and the axes; the pointers kept in the form are
    // only for updating them.
    series->attachAxis(chartDays_);
    series->attachAxis(chartCalories_);
    Chart1 = Named(new QChartView(chart, page), "Chart1");
    column->addWidget(Chart1, 1);
    column->addWidget(
        Named(new QLabel(QStringLiteral("Calories burned (7 days)"), page), "Label23"));
    return page;
}

QWidget* TfrmExercise::BuildHistory() {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    grid_calories = TotalsGrid("grid_calories", 3, page);
    Grid_Facts = TotalsGrid("Grid_Facts", 5, page);
    column->addWidget(Named(new QLabel(QStringLiteral("Calories Burned"), page), "Label25"));
    column->addWidget(grid_calories, 3);
    column->addWidget(Named(new QLabel(QStringLiteral("Cardio"), page), "Label24"));
    column->addWidget(Grid_Facts, 5);
    return page;
}

// The activity names are loaded before the day is shown, because a day's ticks can only be set on
// names already in the list. ShowDate stands outside the guarded call, so the day is opened even
// when the names cannot be read.
void TfrmExercise::Start(core::TDateTime date) {
    gui::TryOrShowError(this, [this] {
        activities_.Load(activityFile_);
        FillActivities({});
    });
    ShowDate(date);
}

bool TfrmExercise::HasEntry(core::TDateTime date) const {
    return !ReadFailure() && log_.HasWorkout(date);
}

// Rebuilds the list in the order of activities_.Names(), ticking the names that SameActivity finds
// in `checked`; a checked name that is not in the list gets no item. Signals are blocked because
// setting flags and ticks sends itemChanged, and Refresh would then save a list that is only half
// filled.
void TfrmExercise::FillActivities(const std::vector<std::string>& checked) {
    const QSignalBlocker blocker(ui_Activity);
    ui_Activity->clear();
    for (const std::string& name : activities_.Names()) {
        auto* item = new QListWidgetItem(Q(name), ui_Activity);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setSizeHint(ui_Activity->gridSize());
        const bool on = std::any_of(checked.begin(), checked.end(),
                                    [&](const std::string& c) { return SameActivity(c, name); });
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    FitActivityColumns(ui_Activity);
}

std::vector<std::string> TfrmExercise::CheckedActivities() const {
    std::vector<std::string> names;
    for (int i = 0; i < ui_Activity->count(); ++i) {
        if (ui_Activity->item(i)->checkState() == Qt::Checked)
            names.push_back(ui_Activity->item(i)->text().toStdString());
    }
    return names;
}

// Graph and History take no input and stay usable. The note is also made read-only, which is the
// state SaveNote looks at before it writes.
void TfrmExercise::SetEditable(bool editable) {
    for (int i = 0; i < pg->count(); ++i) {
        if (pg->tabText(i) != QLatin1String("Graph") && pg->tabText(i) != QLatin1String("History"))
            pg->widget(i)->setEnabled(editable);
    }
    Note->setReadOnly(!editable);
}

// Reads the workout and the note completely before ShowDay touches a widget, so an exception while
// reading does not leave a mixture of two days on screen. The time of day is cut off the date
// first.
void TfrmExercise::LoadDate(core::TDateTime date) {
    date_ = core::DateOf(date);
    const TWorkout workout = log_.Read(date_);
    noteFile_ = NoteFileName(exerciseDir_, DateKey(date_));
    QStringList text;
    for (const std::string& line : note_.Load(noteFile_))
        text << Q(line);
    ShowDay(workout, text.join(QLatin1Char('\n')));
}

// Puts up an empty day with input locked. The blank note cannot be mistaken for one the user
// emptied: SaveNote stops at the read-only note, and noteShown_ is blank as well.
void TfrmExercise::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    date_ = core::DateOf(date);
    SetEditable(false);
    ShowDay(TWorkout{}, QString());
    failureLine_->Show(failure);
}

// DrawChart and ShowTotals return early during a failure, so what they skipped is caught up here.
// The totals are worked out only when the History tab, the parent of grid_calories, is in front.
void TfrmExercise::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
    DrawChart();
    if (pg->currentWidget() == grid_calories->parentWidget())
        ShowTotals();
}

void TfrmExercise::ShowDay(const TWorkout& workout, const QString& note) {
    // The setters below send the same signals as the user's input. Without the flag, setting the
    // hours would save the new day with fields left from the old one, and Estimate would replace
    // the stored calories.
    loading_ = true;
    lblDate->setText(Q(core::FormatDateTime("dddddd", date_, locale_)));
    noteShown_ = note;
    Note->setPlainText(note);
    Exercise_Hours->setValue(workout.Hours);
    Exercise_Minutes->setValue(workout.Minutes);
    ui_Intensity->setValue(std::clamp(workout.Intensity, 0, 10));
    FillActivities(workout.Activities);
    Workout_Calories->setValue(workout.Calories);
    edWorkout->setText(Q(workout.Workout));
    Distance_run->setValue(workout.Run);
    Distance_bike->setValue(workout.Bike);
    Distance_Swim->setValue(workout.Swim);
    Distance_Climb->setValue(workout.Climb);
    // Refresh returned early while loading_ was set, so the intensity text is brought up to date
    // here.
    ShowLike();
    loading_ = false;
    DrawChart();
    if (pg->currentWidget() == grid_calories->parentWidget())
        ShowTotals();
}

// Writes the whole form, not just the field that changed. The note is saved outside the guarded
// block, so an error in the log does not keep it from being written.
void TfrmExercise::Save() {
    if (loading_)
        return;
    TWorkout workout;
    workout.Hours = Exercise_Hours->value();
    workout.Minutes = Exercise_Minutes->value();
    workout.Intensity = ui_Intensity->value();
    workout.Activities = CheckedActivities();
    workout.Calories = Workout_Calories->value();
    workout.Workout = edWorkout->text().toStdString();
    workout.Run = Distance_run->value();
    workout.Bike = Distance_bike->value();
    workout.Swim = Distance_Swim->value();
    workout.Climb = Distance_Climb->value();
    gui::TryOrShowError(this, [&] {
        log_.Write(date_, workout);
        log_.Save();
    });
    SaveNote();
}

void TfrmExercise::SaveNote() {
    if (loading_ || Note->isReadOnly() || noteFile_.empty())
        return;
    const QString text = Note->toPlainText();
    // An unchanged note is not written again. noteShown_ moves on only after a successful save, so
    // a failed one is tried again the next time.
    if (text == noteShown_)
        return;
    const bool saved = gui::TryOrShowError(this, [&] {
        // Handled apart because splitting an empty text still gives one empty line, which would
        // save a file instead of removing it. Otherwise empty lines are kept: "a", a line break
        // and nothing more give two lines, the second empty.
        if (text.isEmpty()) {
            RemoveNote(noteFile_); // the user emptied the day's note
            return;
        }
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
        note_.Save(noteFile_, lines);
    });
    if (saved)
        noteShown_ = text;
}

// Both events are only observed; they still go on to the base class and to the widgets, which need
// them for their own focus and layout work.
bool TfrmExercise::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Note && event->type() == QEvent::FocusOut)
        NoteExit();
    if (watched == ui_Activity->viewport() && event->type() == QEvent::Resize)
        FitActivityColumns(ui_Activity);
    return QWidget::eventFilter(watched, event);
}

void TfrmExercise::ShowLike() {
    lblInensity->setText(QStringLiteral("Workout Intensity: "));
    lblLike->setText(Q(IntensityLike(ui_Intensity->value())));
}

// Common answer to a change of time, intensity, calories or ticks. The workout line is rebuilt
// from the ticked activities before saving, because Save reads it from the box; a text typed there
// by hand therefore lasts until the next such change. The chart comes last, so that it is drawn
// from the saved calories.
void TfrmExercise::Refresh() {
    if (loading_)
        return;
    ShowLike();
    edWorkout->setText(Q(JoinActivities(CheckedActivities())));
    SaveData();
    DrawChart();
}

// A new value sends valueChanged, and Workout_CaloriesChange then refreshes and saves once more.
// Going from 30 to 35 minutes thus saves first with the old calories and again with the estimate.
// An estimate equal to the present value sends no signal and needs no second save.
void TfrmExercise::Estimate() {
    if (loading_)
        return;
    Workout_Calories->setValue(EstimateCalories(Exercise_Hours->value(), Exercise_Minutes->value(),
                                                ui_Intensity->value()));
}

void TfrmExercise::Exercise_HoursChange() {
    Refresh();
    Estimate();
}

void TfrmExercise::ui_IntensityChange() {
    Refresh();
    Estimate();
}

// Does not call Estimate, which would at once overwrite calories typed by the user. They stand
// until the time or the intensity changes.
void TfrmExercise::Workout_CaloriesChange() {
    Refresh();
}

void TfrmExercise::ui_ActivityClickCheck(QListWidgetItem*) {
    Refresh();
}

// Distances appear neither in the workout line nor in the calorie chart, so saving is enough.
void TfrmExercise::DistanceChange() {
    if (!loading_)
        SaveData();
}

void TfrmExercise::NoteExit() {
    SaveNote();
}

void TfrmExercise::SaveList() {
    gui::TryOrShowError(this, [this] { activities_.Save(activityFile_); });
}

// FillActivities clears the ticks with signals blocked, so Refresh has to be called to update the
// line and save.
void TfrmExercise::Label2Click() {
    FillActivities({});
    Refresh();
}

void TfrmExercise::Label12Click() {
    const std::optional<QString> name =
        gui::AskText(this, QStringLiteral("New Activity Type"),
                     QStringLiteral("Enter Activity Name"), QStringLiteral("Activity"));
    if (!name || !activities_.Add(name->toStdString()))
        return;
    // The ticks are collected into a vector of their own before FillActivities clears the list, so
    // they survive the rebuild. A cancelled dialog or a name that Add refuses has already returned
    // above.
    FillActivities(CheckedActivities());
    SaveList();
    Refresh();
}

// Deletes the highlighted activity, whether ticked or not. Its row serves as the index into
// activities_ because FillActivities adds the items in that order. The name is taken out of the
// ticks and the row deleted before the list is rebuilt; the later Refresh then saves the day
// without it.
void TfrmExercise::Label13Click() {
    const int row = ui_Activity->currentRow();
    if (row < 0)
        return;
    std::vector<std::string> checked = CheckedActivities();
    const std::string name = ui_Activity->item(row)->text().toStdString();
    std::erase(checked, name);
    activities_.Delete(row);
    FillActivities(checked);
    SaveList();
    Refresh();
}

void TfrmExercise::Label26Click() {
    Estimate_Panel->setVisible(!Estimate_Panel->isVisible());
}

void TfrmExercise::pgChange(int index) {
    const QString tab = pg->tabText(index);
    if (tab == QLatin1String("Graph"))
        DrawChart();
    else if (tab == QLatin1String("History")) {
        DrawChart();
        ShowTotals();
    }
}

void TfrmExercise::DrawChart() {
    if (ReadFailure())
        return; // the line says why
    gui::TryOrShowError(this, [this] {
        // The week is counted from the clock's today, not from the day shown on the form, so
        // paging through older days leaves the same days on the chart.
        const std::vector<TCaloriesBar> bars = log_.WeekCalories(clock_.Today());
        QStringList days;
        int top = 0;
        for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
            days << Q(core::FormatDateTime("mmm d", bars[i].Date, locale_));
            caloriesBars_->replace(i, bars[i].Calories);
            top = std::max(top, bars[i].Calories);
        }
        // DrawChart runs after every refresh, while the day labels change only with the date, so
        // the axis is left alone when they are the same.
        if (chartDays_->categories() != days)
            chartDays_->setCategories(days);
        // A round top a little above the highest bar.
        const int step = top <= 100 ? 20 : top <= 1000 ? 200 : top <= 5000 ? 1000 : 2000;
        // The whole-number division rounds down and the added 1 lifts the top above the highest
        // bar: 450 has step 200 and gives (2 + 1) * 200 = 600, and 100 has step 20 and gives 120.
        // A week without calories gives 20, so the range is never empty.
        chartCalories_->setRange(0, (top / step + 1) * step);
    });
}

// Like the chart, both grids are counted from today's date. They are filled only when History is
// opened or is in front as a day is shown, which spares the work on each save.
void TfrmExercise::ShowTotals() {
    if (ReadFailure())
        return;
    gui::TryOrShowError(this, [this] {
        FillTotals(grid_calories, CaloriesGrid(log_, clock_.Today()));
        FillTotals(Grid_Facts, CardioGrid(log_, clock_.Today()));
    });
}

TMadeTracker MakeExerciseTracker(const TTrackerContext& context) {
    auto* form = new TfrmExercise(context.Dir.ExerciseDir, context.Dir.ConfigDir,
                                  context.Env.Locale, context.Env.GetClock(), context.Owner);
    // Start is handed over as a function and not called here, so making the tracker reads no
    // activity list. The function holds a plain pointer and may be called only while the form
    // exists.
    return {TView::Exercise, form, form, [form](core::TDateTime date) { form->Start(date); }};
}

} // namespace vemora
