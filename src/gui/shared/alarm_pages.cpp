/*
 * Builds the pages on which a tracker's alarm lists are edited and keeps them in step with
 * core::TAlarmLists, which holds the data. BuildPage has to run first for an index, since it
 * creates the widgets; Load then fills them from the model, and later ticks, additions and
 * deletions go back through SaveList. Signals are blocked while code changes a list, so a
 * half-done change is not saved. A click on an entry also redraws the sleep-cycle chart on pages
 * that have one.
 */
#include "gui/shared/alarm_pages.h"

#include "core/shared/sleep_cycle.h"
#include "gui/shared/alarm_set_form.h"
#include "gui/shared/list_view.h"
#include "gui/shared/message_box.h"
#include "gui/shared/widget_builders.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace gui {

namespace {

// Day numbers to the chart's milliseconds, as the local wall time the axis shows.
qreal ChartTime(core::TDateTime value) {
    // Goes through calendar and clock fields rather than scaling the day number, so that QDateTime
    // applies the local offset the axis also uses: 22:00 reads as 10 PM.
    const core::YMD ymd = core::DecodeDate(value);
    int hour = 0, minute = 0, second = 0, ms = 0;
    core::DecodeTime(value, hour, minute, second, ms);
    return static_cast<qreal>(
        QDateTime(QDate(ymd.year, ymd.month, ymd.day), QTime(hour, minute, second, ms))
            .toMSecsSinceEpoch());
}

// Hours far enough apart on the sleep-cycle chart for their labels ("10 PM") to show whole:
// every 1, 2, 3, 4, 6 or 12 hours of the day the chart spans.
void FitHourTicks(QChart* chart, const QRectF& plot) {
    // The chart has no axes until ListClick first draws it, and before layout the plot may have no
    // width; both cases leave the ticks alone.
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
    auto* hours = axes.isEmpty() ? nullptr : qobject_cast<QDateTimeAxis*>(axes.first());
    if (hours == nullptr || plot.width() <= 0)
        return;
    const QFontMetrics metrics(hours->labelsFont());
    const int label = metrics.horizontalAdvance(QStringLiteral("12 AM")) +
                      2 * metrics.horizontalAdvance(QLatin1Char(' '));
    int ticks = 3;
    // Each step divides 24, and a day cut into n parts needs n + 1 ticks. With a plot 600 wide and
    // a label 40 wide, step 1 leaves 25 per label, too little, and step 2 leaves 50, so 13 ticks
    // are set. If even step 6 is too tight, the 3 ticks from above stay, 12 hours apart.
    for (const int step : {1, 2, 3, 4, 6}) {
        if (plot.width() / (24 / step) >= label) {
            ticks = 24 / step + 1;
            break;
        }
    }
    if (hours->tickCount() != ticks)
        hours->setTickCount(ticks);
}

} // namespace

TAlarmPages::TAlarmPages(std::vector<TAlarmListSetup> setups, core::TAlarmLists& lists,
                         const core::Clock& clock, const core::Locale& locale, QObject* parent)
    : QObject(parent), lists_(lists), clock_(clock), locale_(locale) {
    for (TAlarmListSetup& setup : setups)
        pages_.push_back({std::move(setup)});
}

TAlarmPages::~TAlarmPages() = default;

void TAlarmPages::BuildPage(int index, QWidget* page) {
    Page& list = pages_[static_cast<std::size_t>(index)];
    const TAlarmListSetup& setup = list.Setup;
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(setup.HeadingText, page);
    heading->setObjectName(setup.HeadingName);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    list.View = new QTreeWidget(page);
    list.View->setObjectName(setup.ListName);
    list.View->setColumnCount(1);
    list.View->setHeaderLabels({setup.Column});
    list.View->setRootIsDecorated(false);
    SetListCheckboxes(list.View, true);
    list.View->setMaximumHeight(140);
    layout->addWidget(list.View);

    auto* edit = new QHBoxLayout;
    QPushButton* add = Button(setup.AddName, QStringLiteral("Add"), page);
    QPushButton* remove = Button(setup.DeleteName, QStringLiteral("Delete"), page);
    edit->addWidget(add);
    edit->addWidget(remove);
    edit->addStretch(1);
    layout->addLayout(edit);

    auto* soundText = new QLabel(setup.SoundLabelText, page);
    soundText->setObjectName(setup.SoundLabelName);
    layout->addWidget(soundText);
    auto* sound = new QHBoxLayout;
    list.Chooser = new QComboBox(page);
    list.Chooser->setObjectName(setup.ChooserName);
    // Kept in the model's order, since Show and SoundChange use the chooser's row as the sound's
    // number. The chooser is connected further down, so the first addItem, which selects row 0,
    // does not reach SoundChange as a choice.
    for (const std::string& sound : lists_.File(index).Sounds)
        list.Chooser->addItem(Q(sound));
    QPushButton* play = Button(setup.PlayName, QStringLiteral("Play"), page);
    QPushButton* stop = Button(setup.StopName, QStringLiteral("Stop"), page);
    sound->addWidget(list.Chooser);
    sound->addWidget(play);
    sound->addWidget(stop);
    if (!setup.SnoozeName.isEmpty()) {
        QPushButton* snooze = Button(setup.SnoozeName, QStringLiteral("Snooze"), page);
        snooze->setToolTip(QStringLiteral("Snooze 5 Minutes"));
        sound->addWidget(snooze);
        connect(snooze, &QPushButton::clicked, this, &TAlarmPages::Alarm_SnoozeButtonClick);
    }
    sound->addStretch(1);
    layout->addLayout(sound);

    if (setup.CycleChart) {
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->setTitle(QStringLiteral("Adult Sleep Cycle (7.5 hours)"));
        if (!setup.CycleBackground.isEmpty()) {
            chart->setBackgroundBrush(QBrush(QPixmap(setup.CycleBackground)));
            chart->setBackgroundVisible(true);
        }
        list.Cycle = new QChartView(chart, page);
        list.Cycle->setObjectName(QStringLiteral("Cycle_graph"));
        connect(chart, &QChart::plotAreaChanged, this,
                [chart](const QRectF& plot) { FitHourTicks(chart, plot); });
        auto* levels = new QVBoxLayout;
        // Equal stretches spread the four names evenly beside the chart, in place of the value
        // axis, which ListClick hides.
        for (const char* name : {"Awake", "Dreaming", "Light Sleep", "Deep Sleep"})
            levels->addWidget(new QLabel(QString::fromLatin1(name), page), 1);
        auto* row = new QHBoxLayout;
        row->addLayout(levels);
        row->addWidget(list.Cycle, 1);
        layout->addLayout(row, 1);
    } else {
        layout->addStretch(1);
    }

    connect(add, &QPushButton::clicked, this, [this, index] { AddClick(index); });
    connect(remove, &QPushButton::clicked, this, [this, index] { DeleteClick(index); });
    connect(play, &QPushButton::clicked, this, [this, index] { PlayClick(index); });
    connect(stop, &QPushButton::clicked, this, &TAlarmPages::Alarm_StopButtonClick);
    connect(list.Chooser, &QComboBox::currentIndexChanged, this,
            [this, index] { SoundChange(index); });
    connect(list.View, &QTreeWidget::itemClicked, this, [this, index] { ListClick(index); });
    // A tick set or cleared counts at once, as the ringing goes by the model's lists.
    connect(list.View, &QTreeWidget::itemChanged, this, [this, index] { ListChange(index); });
}

void TAlarmPages::Show(int index) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    if (page.View == nullptr)
        return;
    {
        // Filling the view could fire itemChanged, and ListChange would then save a half-filled
        // list over the model's.
        const QSignalBlocker quiet(page.View);
        FillListView(page.View, lists_.List(index));
    }
    // Otherwise the model's own choice would come back to it through SoundChange as if the user
    // had made it.
    const QSignalBlocker quiet(page.Chooser);
    page.Chooser->setCurrentIndex(lists_.SoundChoice(index));
}

void TAlarmPages::Load() {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        Show(static_cast<int>(i));
}

void TAlarmPages::SaveList(int index) {
    const Page& page = pages_[static_cast<std::size_t>(index)];
    // Skipping a page that is not built leaves the model's list as it is.
    if (page.View != nullptr)
        lists_.SetList(index, ListViewData(page.View));
}

void TAlarmPages::Save() {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        SaveList(static_cast<int>(i));
}

void TAlarmPages::ListChange(int index) {
    const Page& page = pages_[static_cast<std::size_t>(index)];
    TryOrShowError(page.View, [&] { SaveList(index); });
}

// Takes no index: the call goes to the lists as a whole, so "Stop" does the same on every page.
void TAlarmPages::Alarm_StopButtonClick() {
    lists_.Stop();
}

void TAlarmPages::Alarm_SnoozeButtonClick() {
    lists_.Snooze();
}

void TAlarmPages::AddClick(int index) {
    Page& list = pages_[static_cast<std::size_t>(index)];
    TAlarmSet_Form dialog(clock_, list.View->window());
    if (dialog.exec() == QDialog::Accepted) {
        const std::optional<core::TListItem> entry = dialog.Entry(locale_);
        if (!entry)
            return;
        core::TListViewData data = ListViewData(list.View);
        data.Items.insert(data.Items.begin(), *entry);
        const QSignalBlocker quiet(list.View);
        FillListView(list.View, data);
    }
    // Called by hand because the blocker kept ListChange from running. After "Cancel" it hands
    // over the list as it stands.
    TryOrShowError(list.View, [&] { SaveList(index); });
}

void TAlarmPages::DeleteClick(int index) {
    Page& list = pages_[static_cast<std::size_t>(index)];
    const int row = list.View->indexOfTopLevelItem(list.View->currentItem());
    if (row >= 0) {
        const QSignalBlocker quiet(list.View);
        // takeTopLevelItem only detaches the item and passes its ownership to the caller, hence
        // the delete.
        delete list.View->takeTopLevelItem(row);
    }
    TryOrShowError(list.View, [&] { SaveList(index); });
}

void TAlarmPages::PlayClick(int index) {
    lists_.Play(index);
}

void TAlarmPages::SoundChange(int index) {
    lists_.ChooseSound(index, pages_[static_cast<std::size_t>(index)].Chooser->currentIndex());
}

void TAlarmPages::ListClick(int index) {
    const Page& list = pages_[static_cast<std::size_t>(index)];
    const int row = list.View->indexOfTopLevelItem(list.View->currentItem());
    if (list.Cycle == nullptr || row < 0)
        return;
    const core::TListViewData data = ListViewData(list.View);
    const core::TDateTime b = core::AlarmTime(data.Items[static_cast<std::size_t>(row)], locale_);
    QChart* chart = list.Cycle->chart();
    // Series and axes are made anew for each clicked bedtime, so the previous ones have to go
    // first or they would pile up.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* steps = new QLineSeries;
    steps->setColor(Qt::blue);
    double last = 0;
    bool first = true;
    for (const auto& [time, level] : core::SleepCycleLevels(b)) {
        // Repeating the old level at the new time draws a step instead of a slope: level 0 at
        // 22:00 and -1 at 22:15 give the points (22:00, 0), (22:15, 0) and (22:15, -1).
        if (!first)
            steps->append(ChartTime(time), last);
        steps->append(ChartTime(time), level);
        last = level;
        first = false;
    }
    auto* wake = new QLineSeries;
    QPen red(Qt::red);
    red.setWidth(3);
    wake->setPen(red);
    // Two points at the same time make an upright line; -4 to 1 keeps it just inside the level
    // axis, which runs from -4.2 to 1.2.
    wake->append(ChartTime(core::SleepCycleWakeUp(b)), -4);
    wake->append(ChartTime(core::SleepCycleWakeUp(b)), 1);
    chart->addSeries(steps);
    chart->addSeries(wake);
    auto* hours = new QDateTimeAxis;
    hours->setFormat(QStringLiteral("h AP"));
    // Day numbers count whole days, so b + 1 is the same clock time on the next day. The 25 ticks
    // below mark its hours until FitHourTicks thins them out.
    hours->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(b))),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(b + 1))));
    hours->setTickCount(25);
    auto* levels = new QValueAxis;
    levels->setRange(-4.2, 1.2);
    levels->setVisible(false);
    chart->addAxis(hours, Qt::AlignBottom);
    chart->addAxis(levels, Qt::AlignLeft);
    // A series can only be attached to an axis that the chart already has, so this follows both
    // addAxis calls.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(hours);
        series->attachAxis(levels);
    }
    // Fitted directly as well, because new axes need not change the plot area and so may not
    // trigger the connected handler.
    FitHourTicks(chart, chart->plotArea());
}

} // namespace gui
