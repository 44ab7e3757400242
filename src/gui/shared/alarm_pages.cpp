#include "gui/shared/alarm_pages.h"

#include "core/shared/file_io.h"
#include "core/shared/sleep_cycle.h"
#include "gui/shared/alarm_set_form.h"
#include "gui/shared/list_view.h"
#include "gui/shared/message_box.h"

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

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Day numbers to the chart's milliseconds, as the local wall time the axis shows.
qreal ChartTime(core::TDateTime value) {
    const core::YMD ymd = core::DecodeDate(value);
    int hour = 0, minute = 0, second = 0, ms = 0;
    core::DecodeTime(value, hour, minute, second, ms);
    return static_cast<qreal>(
        QDateTime(QDate(ymd.year, ymd.month, ymd.day), QTime(hour, minute, second, ms))
            .toMSecsSinceEpoch());
}

} // namespace

TAlarmPages::TAlarmPages(std::vector<TAlarmListSetup> lists, TAlarmServices services,
                         QObject* parent)
    : QObject(parent), services_(std::move(services)), bell_(services_.Sound) {
    for (TAlarmListSetup& setup : lists)
        lists_.push_back({std::move(setup)});
    // The clock runs from the form's creation, whatever view is shown. The program's clock may
    // go before or after these pages, so neither disconnects the other: a tick after the pages
    // are gone finds them gone.
    services_.Alarms.Connect([alive = std::weak_ptr<TAlarmPages*>(alive_)](core::TDateTime now) {
        if (const auto pages = alive.lock())
            (*pages)->ClockTimer(now);
    });
}

TAlarmPages::~TAlarmPages() = default;

void TAlarmPages::BuildPage(int index, QWidget* page) {
    List& list = lists_[static_cast<std::size_t>(index)];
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
    QPushButton* add = NamedButton(setup.AddName, QStringLiteral("Add"), page);
    QPushButton* remove = NamedButton(setup.DeleteName, QStringLiteral("Delete"), page);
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
    list.Chooser->addItems(setup.Sounds);
    QPushButton* play = NamedButton(setup.PlayName, QStringLiteral("Play"), page);
    QPushButton* stop = NamedButton(setup.StopName, QStringLiteral("Stop"), page);
    sound->addWidget(list.Chooser);
    sound->addWidget(play);
    sound->addWidget(stop);
    if (!setup.SnoozeName.isEmpty()) {
        QPushButton* snooze = NamedButton(setup.SnoozeName, QStringLiteral("Snooze"), page);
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
        auto* levels = new QVBoxLayout;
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
}

void TAlarmPages::Load() {
    for (List& list : lists_) {
        if (list.View == nullptr)
            continue;
        // A missing file leaves the list as it is.
        if (core::FileExists(list.Setup.FileName))
            TryOrShowError(list.View, [&] {
                LoadListViewFromFile(list.View, Q(list.Setup.FileName));
                list.Saved = ListViewData(list.View);
            });
        if (list.Setup.Setting != nullptr) {
            const int found = list.Chooser->findText(Q(*list.Setup.Setting), Qt::MatchFixedString);
            const QSignalBlocker quiet(list.Chooser);
            list.Chooser->setCurrentIndex(found >= 0 ? found : 0);
        }
    }
}

void TAlarmPages::SaveList(int index) {
    List& list = lists_[static_cast<std::size_t>(index)];
    if (list.View == nullptr)
        return;
    // A list as its file holds it (or, without a file, an empty one) is not written again.
    core::TListViewData data = ListViewData(list.View);
    if (data == list.Saved)
        return;
    SaveListViewToFile(list.View, Q(list.Setup.FileName));
    list.Saved = std::move(data);
}

void TAlarmPages::Save() {
    for (std::size_t i = 0; i < lists_.size(); ++i)
        SaveList(static_cast<int>(i));
}

core::TAlarmSource TAlarmPages::Source(int index, core::TListViewData& data) const {
    const List& list = lists_[static_cast<std::size_t>(index)];
    data = list.View != nullptr ? ListViewData(list.View) : core::TListViewData{};
    const int choice = list.Chooser != nullptr ? list.Chooser->currentIndex() : -1;
    const QString file = choice >= 0 && choice < list.Setup.SoundFiles.size()
                             ? list.Setup.SoundFiles[choice]
                             : QString();
    return {&data, [this, file] {
                return file.isEmpty() ? std::string() : services_.SoundPath(file.toStdString());
            }};
}

void TAlarmPages::ClockTimer(core::TDateTime now) {
    std::vector<core::TListViewData> data(lists_.size());
    std::vector<core::TAlarmSource> sources;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        sources.push_back(Source(static_cast<int>(i), data[i]));
    for (int index : bell_.Check(now, sources, services_.Locale)) {
        const List& list = lists_[static_cast<std::size_t>(index)];
        if (list.Setup.ShowsFirstPage && services_.ShowFirstPage)
            services_.ShowFirstPage();
        if (services_.Notify)
            services_.Notify(list.Setup.Column + QStringLiteral(": ") +
                             Q(core::AlarmTimeText(now)));
    }
}

void TAlarmPages::Alarm_StopButtonClick() {
    bell_.Stop();
}

void TAlarmPages::Alarm_SnoozeButtonClick() {
    bell_.Snooze(services_.Clock.Now());
}

void TAlarmPages::AddClick(int index) {
    List& list = lists_[static_cast<std::size_t>(index)];
    TAlarmSet_Form dialog(services_.Clock, list.View->window());
    if (dialog.exec() == QDialog::Accepted) {
        const std::optional<core::TListItem> entry = dialog.Entry(services_.Locale);
        if (!entry)
            return;
        core::TListViewData data = ListViewData(list.View);
        data.Items.insert(data.Items.begin(), *entry);
        FillListView(list.View, data);
    }
    TryOrShowError(list.View, [&] { SaveList(index); });
}

void TAlarmPages::DeleteClick(int index) {
    List& list = lists_[static_cast<std::size_t>(index)];
    const int row = list.View->indexOfTopLevelItem(list.View->currentItem());
    if (row >= 0)
        delete list.View->takeTopLevelItem(row);
    TryOrShowError(list.View, [&] { SaveList(index); });
}

void TAlarmPages::PlayClick(int index) {
    core::TListViewData data;
    bell_.Play(Source(index, data));
}

void TAlarmPages::SoundChange(int index) {
    const List& list = lists_[static_cast<std::size_t>(index)];
    if (list.Setup.Setting != nullptr)
        *list.Setup.Setting = list.Chooser->currentText().toStdString();
}

void TAlarmPages::ListClick(int index) {
    const List& list = lists_[static_cast<std::size_t>(index)];
    const int row = list.View->indexOfTopLevelItem(list.View->currentItem());
    if (list.Cycle == nullptr || row < 0)
        return;
    const core::TListViewData data = ListViewData(list.View);
    const core::TDateTime b =
        core::AlarmTime(data.Items[static_cast<std::size_t>(row)], services_.Locale);
    QChart* chart = list.Cycle->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* steps = new QLineSeries;
    steps->setColor(Qt::blue);
    double last = 0;
    bool first = true;
    for (const auto& [time, level] : core::SleepCycleLevels(b)) {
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
    wake->append(ChartTime(core::SleepCycleWakeUp(b)), -4);
    wake->append(ChartTime(core::SleepCycleWakeUp(b)), 1);
    chart->addSeries(steps);
    chart->addSeries(wake);
    auto* hours = new QDateTimeAxis;
    hours->setFormat(QStringLiteral("h AP"));
    hours->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(b))),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ChartTime(b + 1))));
    hours->setTickCount(25);
    auto* levels = new QValueAxis;
    levels->setRange(-4.2, 1.2);
    levels->setVisible(false);
    chart->addAxis(hours, Qt::AlignBottom);
    chart->addAxis(levels, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(hours);
        series->attachAxis(levels);
    }
}

} // namespace gui
