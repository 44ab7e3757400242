#include "gui/vemora/host/settings_dialog.h"

#include "core/vemora/config.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/radio_group.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora {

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
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    Label2->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(rgTemperature);
    layout->addWidget(Label2);
    layout->addWidget(rgMesure);
    layout->addWidget(Button1, 0, Qt::AlignRight);

    // Any other stored value keeps the designed choice, the first item.
    rgTemperature->SetItemIndex(config_.TemperatureUnits == "C" ? 1 : 0);
    rgMesure->SetItemIndex(config_.MeasureUnits == "M" ? 1 : 0);

    connect(Button1, &QPushButton::clicked, this, &TForm_Settings::Button1Click);
}

void TForm_Settings::Button1Click() {
    config_.TemperatureUnits = rgTemperature->ItemIndex() == 1 ? "C" : "F";
    config_.MeasureUnits = rgMesure->ItemIndex() == 1 ? "M" : "I";
    accept();
}

} // namespace vemora
