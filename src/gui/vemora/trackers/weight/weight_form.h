/*
 * Declares a Qt form that edits the weight of one day and shows weight graphs, a goal plan and a
 * body mass index on tabs. The tracker base reaches it through the protected overrides, which load
 * a date, save it, and show or clear a read failure; the private slots take what the user does in
 * the controls. The weights sit in one TWeightLog held by value, which Log() lends out read-only.
 */
#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/trackers/weight/weight.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QWidget>

#include <functional>
#include <vector>

// Names are enough here because the form keeps only pointers to these classes; code that creates
// or calls them needs their full headers.
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

class TDecimalSpinBox;
class TLinkLabel;

// The weight tracker: the day's weight, the year's weights, a goal plan for the month and the
// body mass index.
class TfrmWeight : public QWidget, public core::TTrackerBase, public core::TEntryMarks {
    Q_OBJECT
public:
    explicit TfrmWeight(const TTrackerContext& context, QWidget* parent = nullptr);

    // While a read failure stands, the && stops before log_ is asked, so a date then counts as
    // having no entry, whatever the log still holds.
    bool HasEntry(core::TDateTime date) const override {
        return !ReadFailure() && log_.HasWeight(date);
    }
    const TWeightLog& Log() const { return log_; }

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;

private slots:
    void Weight_TodayChange();
    void Weight_TodayExit();
    void WEight_GoalChange();
    void days_dietChange();
    void pgChange();
    void SpeedButton1Click(); // the goal's "Calculate": keeps the day's weight, redoes the plan
    void Label11Click();      // "Show Graph": shows or hides the goal graph
    void Button1Click();      // the BMI's "Calculate": shows the body mass index
    void BMI_HeightChange();

private:
    QWidget* BuildWeightTab();
    QWidget* BuildTargetTab();
    QWidget* BuildBmiTab();
    bool Imperial() const;
    void ShowWeights();
    void ShowTarget();
    void ShowAdvice();
    void ShowBmi();
    void GoalPlanChanged();
    void MarksChanged();
    void SetEditable(bool editable);

    // These are references, so the configuration, locale and clock they are bound to must outlive
    // the form.
    TConfig& config_;
    const core::Locale& locale_;
    const core::Clock& clock_;
    std::function<void()> entriesChanged_;
    TWeightLog log_;
    int graphYear_ = 0;
    std::vector<TWeightPoint> graphPoints_;

    // The widget pointers start null and do not delete what they point to, so each widget needs a
    // Qt parent to be freed with the form.
    QLabel* Title_Label = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QLabel* Today_Label = nullptr;
    TDecimalSpinBox* Weight_Today = nullptr;
    QLabel* weight_label1 = nullptr;
    QTabWidget* pg = nullptr;
    QLabel* Label1 = nullptr;
    QChartView* Weight_Graph = nullptr;
    QLineSeries* weightLine_ = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* days_diet = nullptr;
    TDecimalSpinBox* WEight_Goal = nullptr;
    QLabel* weight_label2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* ui_days_left = nullptr;
    QLabel* lblCalories = nullptr;
    TLinkLabel* Label11 = nullptr;
    QChartView* target_Graph = nullptr;
    QLineSeries* targetLine_ = nullptr;
    QLineSeries* targetArea_ = nullptr;
    QLabel* BMI_table = nullptr;
    QLabel* arrow = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* BMI_Index = nullptr;
    QLabel* BMI_Warning = nullptr;
    QLabel* Label12 = nullptr;
    QSpinBox* BMI_Height = nullptr;
    QLabel* height_short = nullptr;
    QPushButton* Button1 = nullptr;
};

TMadeTracker MakeWeightTracker(const TTrackerContext& context);

} // namespace vemora
