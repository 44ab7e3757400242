#pragma once

#include "core/shared/locale.h"
#include "core/vemora/cycle.h"

#include <QWidget>

#include <vector>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPlainTextEdit;
class QValueAxis;

namespace vemora {

class TShape;

// The page beside the month calendar in the calendar view (`DayPanel`): the selected day as a
// title, its tile, advice and due-date text, the month's pregnancy chart, and the "<html>",
// "print" and "Save as PDF…" links of the calendar report.
class TDayPanel : public QWidget {
    Q_OBJECT
public:
    TDayPanel(const core::Locale& locale, QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    QString Title() const;
    // Tile, advice and due date of `date`; without a goal the memos keep what they show.
    void FillDay(const TCycleModel& model, core::TDateTime date);
    // The next period starts foreseen from the recorded `starts`; nothing while too few
    // cycles are recorded.
    void ShowNextPeriods(const std::vector<core::TDateTime>& starts);
    // The chances of every day of the month of `date` and the month's name under the chart.
    void ShowMonthChart(const TCycleModel& model, core::TDateTime date);
    // The chart as the report shows it.
    QWidget* ChartView() const;

signals:
    void HtmlClicked();
    void PrintClicked();
    void SavePdfClicked();

private:
    void BuildChart();
    QLayout* BuildLinks();

    core::Locale locale_;
    QLabel* ui_calendar_day = nullptr;
    TShape* ui_advise_tile = nullptr;
    QPlainTextEdit* ui_advise = nullptr;
    QLabel* ui_estimate_note = nullptr;
    QPlainTextEdit* ui_baby_birthday = nullptr;
    QLabel* ui_next_period = nullptr;
    QChartView* Chart1 = nullptr;
    QLineSeries* Series1 = nullptr;
    QChart* chart_ = nullptr;
    QBarCategoryAxis* chartDays_ = nullptr;
    QValueAxis* chartChance_ = nullptr;
};

} // namespace vemora
