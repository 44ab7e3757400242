#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace gui {
class TRadioGroup;
}

namespace vemora {

class TConfig;

// "Application Settings": the temperature and measurement units, and the daily reminder to take
// one's temperature.
class TForm_Settings : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Settings(TConfig& config, QWidget* parent = nullptr);

    QLabel* Label1;
    gui::TRadioGroup* rgTemperature;
    QLabel* Label2;
    gui::TRadioGroup* rgMesure;
    QCheckBox* chkTemperatureReminder;
    QTimeEdit* TemperatureReminderTime; // enabled while the reminder is ticked
    QPushButton* Button1;

private slots:
    void Button1Click(); // "Close": keeps the chosen units and reminder, and closes

private:
    TConfig& config_;
};

} // namespace vemora
