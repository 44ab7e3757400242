/*
 * Moves the unit choices and the daily reminder between a TConfig and a set of controls built in
 * code. The constructor reads the config once to fill the controls, and Button1Click alone writes
 * them back, so leaving the dialog in another way keeps the config as it was. The config is held
 * by reference and has to outlive the dialog. The write changes that object and nothing here puts
 * it on disk.
 */
#include "gui/vemora/host/settings_dialog.h"

#include "core/vemora/config.h"
#include "core/vemora/temperature_reminder.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/radio_group.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vemora {

namespace {

// The time the box offers while the reminder is off.
constexpr TReminderTime kOfferedReminderTime = 7 * 60;

} // namespace

// The controls are filled before the signals are connected, so loading the stored values runs no
// slot. The widgets have the dialog as parent and go with it.
TForm_Settings::TForm_Settings(TConfig& config, QWidget* parent)
    : QDialog(parent), config_(config) {
    setObjectName(QStringLiteral("Form_Settings"));
    setWindowTitle(QStringLiteral("Application Settings"));
    gui::SetDialogFrame(this);

    Label1 = new QLabel(QStringLiteral("Temperature"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    rgTemperature = new gui::TRadioGroup(
        QStringLiteral("Prefered Units"),
        {QStringLiteral("Fahrenheit °F "), QStringLiteral("Celsius °C  ")}, this);
    rgTemperature->setObjectName(QStringLiteral("rgTemperature"));
    Label2 = new QLabel(QStringLiteral("Measurment"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    rgMesure = new gui::TRadioGroup(
        QStringLiteral("Prefered Units"),
        {QStringLiteral("US      ( Pounds/ Feet)"), QStringLiteral("Metric  ( Kg / Meters)")},
        this);
    rgMesure->setObjectName(QStringLiteral("rgMesure"));
    chkTemperatureReminder =
        new QCheckBox(QStringLiteral("Remind me to take my temperature at"), this);
    chkTemperatureReminder->setObjectName(QStringLiteral("chkTemperatureReminder"));
    TemperatureReminderTime = new QTimeEdit(this);
    TemperatureReminderTime->setObjectName(QStringLiteral("TemperatureReminderTime"));
    // As the alarms' time boxes show their time.
    TemperatureReminderTime->setDisplayFormat(QStringLiteral("hh:mm AP"));
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    Label2->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    // Every control shown whole, also on a small screen.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(Label1);
    layout->addWidget(rgTemperature);
    layout->addWidget(Label2);
    layout->addWidget(rgMesure);
    auto* reminder = new QHBoxLayout();
    reminder->addWidget(chkTemperatureReminder);
    reminder->addWidget(TemperatureReminderTime);
    reminder->addStretch(1);
    layout->addLayout(reminder);
    layout->addWidget(Button1, 0, Qt::AlignRight);

    // Any other stored value keeps the designed choice, the first item.
    rgTemperature->SetItemIndex(config_.TemperatureUnits == "C" ? 1 : 0);
    rgMesure->SetItemIndex(config_.MeasureUnits == "M" ? 1 : 0);
    // A stored text that is no time shows the reminder off.
    const std::optional<TReminderTime> time = ReadReminderTime(config_.TemperatureReminder);
    // The time counts minutes from midnight: 450 gives 450 / 60 = 7 and 450 % 60 = 30, shown as
    // 07:30 AM. With the reminder off the offered 420 gives 07:00 AM.
    const TReminderTime shown = time.value_or(kOfferedReminderTime);
    TemperatureReminderTime->setTime(QTime(shown / 60, shown % 60));
    chkTemperatureReminder->setChecked(time.has_value());
    // Set by hand because the toggled connection that does this later does not exist yet.
    TemperatureReminderTime->setEnabled(time.has_value());

    connect(chkTemperatureReminder, &QCheckBox::toggled, TemperatureReminderTime,
            &QWidget::setEnabled);
    connect(Button1, &QPushButton::clicked, this, &TForm_Settings::Button1Click);
}

// An index other than 1, also that of no selection, stores the first unit. An unticked reminder
// stores an empty text, so the time in the box is not kept with it.
void TForm_Settings::Button1Click() {
    config_.TemperatureUnits = rgTemperature->ItemIndex() == 1 ? "C" : "F";
    config_.MeasureUnits = rgMesure->ItemIndex() == 1 ? "M" : "I";
    const QTime time = TemperatureReminderTime->time();
    config_.TemperatureReminder = chkTemperatureReminder->isChecked()
                                      ? ReminderTimeText(time.hour() * 60 + time.minute())
                                      : std::string();
    // Comes after the writes, so a caller that sees the dialog accepted finds the new values in
    // the config.
    accept();
}

} // namespace vemora
