#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/trackers/diet/meal_diary.h"
#include "gui/shared/environment.h"

#include <QAbstractItemView>
#include <QWidget>

#include <array>
#include <functional>

class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

class TDir;

// The meal diary: four meal tables of the selected day with their totals, calorie sources,
// nutrition facts and the history of the year.
class TfrmEat : public QWidget, public core::TTrackerBase, public core::TEntryMarks {
    Q_OBJECT
public:
    TfrmEat(const TDir& dir, const gui::Environment& env, QWidget* parent = nullptr);

    bool HasEntry(core::TDateTime date) const override;
    bool Changed() const { return changed_; }
    const TMealDay& Day() const { return day_; }

    // Runs the recalculation as a lost focus or a change of tab does.
    void Recalculate();

    QLabel* lblDate;
    gui::TReadFailureLine* failureLine_;
    QTabWidget* pg;
    std::array<QTableWidget*, kMealCount> MealCharts{};
    std::array<QLabel*, kMealCount> MealCalories{};
    QTableWidget* Total_Chart;
    QTableWidget* Sum_Chart;
    QTableWidget* History_Chart;
    QWidget* pnlHands;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* btnEdit;
    QToolButton* btnSave;
    QWidget* Fridge_Panel;
    QToolButton* Image1;
    QLabel* Label3;
    QLineEdit* Fridge_Search;
    QPushButton* btFridge_Search;
    QWidget* Panel2;
    QLabel* Fact_Calories;
    QLabel* Fact_Carbs;
    QLabel* Fact_PRo;
    QLabel* Fact_Fat;
    QLabel* Fact_FatCalories;
    QLabel* Fact_FatP;
    QLabel* Fact_CarbsP;
    QLabel* Fact_ProP;
    QChartView* Pie_Chart7;
    QChartView* History_Graph;
    QRadioButton* rbDays7;
    QRadioButton* rbDays30;
    QRadioButton* rbYear;

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tabs after the four meals.
    enum TTab { kTotalTab = 4, kTodayTab, kHistoryTab, kDataTab };
    void BuildWindow();
    QWidget* BuildMealTab(int meal);
    QWidget* BuildTotalTab();
    QWidget* BuildTodayTab();
    QWidget* BuildHistoryTab();
    QTableWidget* MakeTable(const QString& name, bool editable);
    void ShowTables();
    void ShowFigures(const TDayFigures& figures);
    void PullMeals();
    void FitMealColumns(QTableWidget* table);
    int CurrentMeal() const;
    int CurrentLine(int meal) const;
    void DrawHistory(int days);
    void PutFood(const TFoodPick& food, bool atTop);
    void ShowDay();
    void SetEditable(bool editable);

    void pgChange();
    void SpeedButton1Click(); // "Delete": empties the selected food line
    void SpeedButton3Click(); // "Up": moves the food line up
    void SpeedButton4Click(); // "Down": moves the food line down
    void btnEditClick();
    void btnSaveClick();
    void Image1Click(); // the fridge icon and link: a food from the fridge at the top of the meal
    void btFridge_SearchClick();
    void MealChartItemChanged(QTableWidgetItem* item);

    const TDir& dir_;
    const gui::Environment& env_;
    TMealDay day_;
    bool changed_ = false;
    bool showing_ = false;
    QAbstractItemView::EditTriggers mealTriggers_;
};

} // namespace vemora
