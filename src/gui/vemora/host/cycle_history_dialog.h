#pragma once

#include "core/shared/clock.h"
#include "core/shared/locale.h"

#include <QDialog>

#include <functional>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace vemora {

class TCycleControls;
class TPeriodLog;

// Tools > "Cycle History…": the recorded period starts with the length of each cycle, the
// statistics of the last cycles and a chart of their lengths. Starts are added and deleted
// here, and the average can become the "Cycle Length" setting.
class TCycleHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // `logChanged` runs after every change made to `log` here (it saves the log). `cycle` holds
    // the "Cycle Length" setting that "Use My Average" sets.
    TCycleHistoryDialog(TPeriodLog& log, TCycleControls& cycle, const core::Clock& clock,
                        const core::Locale& locale, std::function<void()> logChanged,
                        QWidget* parent = nullptr);

private slots:
    void btnAddStartClick();
    void btnDeleteStartClick();
    void btnUseAverageClick();
    void grdStartsSelectionChange();

private:
    QLayout* BuildStatistics();
    void BuildChart();
    QLayout* BuildButtons();
    // Shows the log as it stands now.
    void Fill();
    void FillStarts();
    void FillStatistics();
    void FillChart();
    // Runs `change` on the log; when it changed, the log is saved and shown again.
    void ChangeLog(const std::function<bool()>& change);
    QString DayText(core::TDateTime day) const;

    TPeriodLog& log_;
    TCycleControls& cycle_;
    const core::Clock& clock_;
    core::Locale locale_;
    std::function<void()> logChanged_;

    QLabel* lblReadError = nullptr;
    QTableWidget* grdStarts = nullptr;
    QWidget* pnlStatistics = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblMean = nullptr;
    QLabel* lblShortest = nullptr;
    QLabel* lblLongest = nullptr;
    QLabel* lblDeviation = nullptr;
    QLabel* lblNoCycles = nullptr;
    QLabel* lblAverageNote = nullptr;
    QChartView* chtLengths = nullptr;
    QChart* chart_ = nullptr;
    QBarSet* lengths_ = nullptr;
    QBarCategoryAxis* chartStarts_ = nullptr;
    QValueAxis* chartDays_ = nullptr;
    QLabel* lblChartNote = nullptr;
    QPushButton* btnAddStart = nullptr;
    QPushButton* btnDeleteStart = nullptr;
    QPushButton* btnUseAverage = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vemora
