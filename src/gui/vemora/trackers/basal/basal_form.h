#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/trackers/basal/basal.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QTimer;
class QTableWidget;
class QToolButton;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

// The basal temperature chart: a 33-day window of readings on a 16-row temperature scale with
// the cover line, the signs rows under it and the date header above, in its own report.
class TfrmBasal : public QWidget, public core::TTrackerBase, public core::TDateColours {
    Q_OBJECT
public:
    explicit TfrmBasal(const TTrackerContext& context, QWidget* parent = nullptr);

    void RepaintCharts() override;

    core::TDateTime SelectedDate() const { return selected_; }
    const TBasalChart& Chart() const { return chart_; }
    // basal.jpg of the panel and Basal.html beside it in the build folder; throws
    // core::FileError.
    void WriteReport();
    // For tests: print there instead of on the default printer.
    void SetReportPrinter(QPrinter* printer) { reportPrinter_ = printer; }

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;

private slots:
    void Basal_ChartClick(int row, int col);
    void Sex_ChartSelectCell(int row, int col);
    void Sex_ChartMouseUp(int row, int col);
    void Sex_ChartMouseMove(int row, int col);
    void SpeedButton7Click(); // "<html>": opens the chart's HTML report
    void SpeedButton5Click(); // "Print": prints the chart's report
    void SavePdf1Click();     // "Save as PDF…": saves the chart's report as a PDF
    void ReportTimerTimer();

private:
    QWidget* BuildTitle();
    QWidget* BuildCharts();
    QWidget* BuildLegends();
    void ShowChart();
    void ShowReading(int k);
    void ShowCycleDays();
    void SelectColumn(int col);
    // True, after saying why, while the month shown could not be read: it takes no changes.
    bool RefuseChange();
    void SaveYear();
    void PaintDateCell(QPainter* painter, const QRect& rect, int row, int col) const;
    void PaintBasalCell(QPainter* painter, const QRect& rect, int row, int col) const;
    void PaintSexCell(QPainter* painter, const QRect& rect, int row, int col) const;
    QColor ColumnStripe(int col) const;

    const TDir& dir_;
    const TConfig& config_;
    const core::Locale& locale_;
    std::function<void(core::TDateTime)> setSelectedDate_;
    std::function<TCycleModel()> cycleModel_;
    std::function<void(core::TDateTime, const std::function<bool(core::TDateTime)>&)>
        periodMarkChanged_;
    TBasalChart chart_;
    core::TDateTime selected_ = 0;
    bool reportDue_ = false; // readings changed since the report was last written
    QTimer* reportTimer_ = nullptr;
    QPrinter* reportPrinter_ = nullptr;
    QPixmap heart_;

    QWidget* Basal_Panel = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ui_title = nullptr;
    QTableWidget* Date_Chart = nullptr;
    QTableWidget* Basal_Chart = nullptr;
    QTableWidget* Sex_Chart = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SavePdf1 = nullptr;
};

TMadeTracker MakeBasalTracker(const TTrackerContext& context);

} // namespace vemora
