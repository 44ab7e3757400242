#include "gui/vemora/host/temperature_reminder_notice.h"

#include "core/vemora/config.h"
#include "core/vemora/dir.h"
#include "core/vemora/views.h"
#include "gui/shared/alarm_notice.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/tray_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vemora {

namespace {

const QString kReminderText = QStringLiteral("Take your temperature");
// Tells the reminder's balloon from the alarms' ones when it is clicked.
const QString kReminderBalloon = QStringLiteral("TemperatureReminder");

} // namespace

TTemperatureReminderNotice::TTemperatureReminderNotice(TForm1& window, core::TAlarmClock& alarms,
                                                       TTrayIcon& tray, QWidget* parent)
    : QFrame(parent), window_(window), tray_(tray) {
    setObjectName(QStringLiteral("TemperatureReminder"));
    gui::StyleAsNotice(this);

    TemperatureReminderText =
        gui::Label(QStringLiteral("TemperatureReminderText"), kReminderText, this);
    QFont bold = TemperatureReminderText->font();
    bold.setBold(true);
    TemperatureReminderText->setFont(bold);
    TemperatureReminderOpen = gui::Button(QStringLiteral("TemperatureReminderOpen"),
                                          QStringLiteral("Open Basal Chart"), this);
    TemperatureReminderDismiss =
        gui::Button(QStringLiteral("TemperatureReminderDismiss"), QStringLiteral("Dismiss"), this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(TemperatureReminderText, 1);
    row->addWidget(TemperatureReminderOpen);
    row->addWidget(TemperatureReminderDismiss);
    connect(TemperatureReminderOpen, &QPushButton::clicked, this,
            &TTemperatureReminderNotice::TemperatureReminderOpenClick);
    connect(TemperatureReminderDismiss, &QPushButton::clicked, this,
            &TTemperatureReminderNotice::TemperatureReminderDismissClick);
    connect(&tray_, &TTrayIcon::MessageClicked, this, [this](const QString& tag) {
        if (tag == kReminderBalloon)
            TemperatureReminderOpenClick();
    });
    // The alarm clock is a member of the window and goes before the window's parts: the listener
    // is never disconnected, and does nothing once the notice is gone.
    alarms.Connect([notice = QPointer<TTemperatureReminderNotice>(this)](core::TDateTime now) {
        if (notice)
            notice->Tick(now);
    });
    hide();
}

void TTemperatureReminderNotice::Tick(core::TDateTime now) {
    const TConfig* config = window_.Config();
    if (config == nullptr || window_.Dir() == nullptr)
        return; // before the start-up has read the settings
    const std::optional<TReminderTime> time = ReadReminderTime(config->TemperatureReminder);
    if (!reminder_.Check(now, time, [this](core::TDateTime day) { return DayHasReading(day); }))
        return;
    tray_.Notify(window_.windowTitle(), kReminderText, kReminderBalloon);
    show();
    if (!tray_.Shown()) {
        // Without a notification area the bar is the only sign: the window comes up to show it.
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.show();
        window_.raise();
    }
}

bool TTemperatureReminderNotice::DayHasReading(core::TDateTime day) const {
    // The basal view writes a reading at the click it is entered with.
    return StoredBasalReading(window_.Dir()->BasalDir, day);
}

void TTemperatureReminderNotice::TemperatureReminderOpenClick() {
    hide();
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
    window_.SetSelectedDate(window_.Environment().GetClock().Now());
    window_.ShowView(TView::Basal);
}

void TTemperatureReminderNotice::TemperatureReminderDismissClick() {
    hide();
}

} // namespace vemora
