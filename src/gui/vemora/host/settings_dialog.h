#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gui {
class TRadioGroup;
}

namespace vemora {

class TConfig;

// "Application Settings": the temperature and measurement units.
class TForm_Settings : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Settings(TConfig& config, QWidget* parent = nullptr);

    QLabel* Label1;
    gui::TRadioGroup* rgTemperature;
    QLabel* Label2;
    gui::TRadioGroup* rgMesure;
    QPushButton* Button1;

private slots:
    void Button1Click(); // "Close": keeps the chosen units and closes

private:
    TConfig& config_;
};

} // namespace vemora
