#pragma once

#include "core/shared/clock.h"
#include "core/shared/locale.h"
#include "core/shared/tracker.h"
#include "core/vemora/trackers/pressure/pressure.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QWidget>

class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QValueAxis;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

// The blood pressure tracker: the readings of the start date's year, newest first, and their
// graph. The selected date only dates new readings.
class TfrmHeart : public QWidget, public core::TTrackerBase {
    Q_OBJECT
public:
    TfrmHeart(std::string heartDir, const core::Locale& locale, const core::Clock& clock,
              QWidget* parent = nullptr);

    // The readings of `date`'s year from now on, read with the first date shown; then shows
    // the date. Called once at start-up.
    void LoadReadings(core::TDateTime date);

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click(); // the plus button: adds a reading for the selected day
    void SpeedButton2Click(); // the minus button: deletes the selected reading
    void Pressure_ChartSetEditText(QTableWidgetItem* item);
    void PGChange(int index);

private:
    QWidget* BuildScorePage();
    QWidget* BuildGraph();
    void ShowTable();
    void DrawGraph();
    void ShowDateTitle();
    void SetEditable(bool editable);

    std::string heartDir_;
    core::Locale locale_;
    const core::Clock& clock_;
    TPressureLog log_;
    std::string fileName_;
    core::TDateTime date_ = 0;
    // The year's file is read once, by the first date shown after start-up or after a failure.
    bool readingsRead_ = false;

    QLabel* lblDate = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QTabWidget* PG = nullptr;
    QTableWidget* Pressure_Chart = nullptr;
    QWidget* graphPage_ = nullptr; // the chart and, under it, what it leaves out
    QChartView* Pressure_Graph = nullptr;
    QLabel* lblNotDrawn = nullptr;
    QLineSeries* systolic_ = nullptr;
    QLineSeries* diastolic_ = nullptr;
    QLineSeries* pulse_ = nullptr;
    QValueAxis* readingAxis_ = nullptr;
    QLogValueAxis* pressureAxis_ = nullptr;
};

TMadeTracker MakeHeartTracker(const TTrackerContext& context);

} // namespace vemora
