#pragma once

#include "core/shared/clock.h"
#include "core/shared/locale.h"
#include "core/shared/tracker.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/exercise/exercise.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QValueAxis;

namespace gui {
class TReadFailureLine;
}

namespace vemora {

class TLinkLabel;

// The exercise tracker: one workout a day in the year file, the day's note, the shared list of
// activities, the calories of the last 8 days and the totals.
class TfrmExercise : public QWidget, public core::TTrackerBase, public core::TEntryMarks {
    Q_OBJECT
public:
    TfrmExercise(std::string exerciseDir, std::string configDir, const core::Locale& locale,
                 const core::Clock& clock, QWidget* parent = nullptr);

    // Loads the activity list and shows `date`.
    void Start(core::TDateTime date);
    bool HasEntry(core::TDateTime date) const override;

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Exercise_HoursChange();
    void Workout_CaloriesChange();
    void ui_IntensityChange();
    void ui_ActivityClickCheck(QListWidgetItem* item);
    void Label2Click();  // "Clear": unchecks all the activities of the day
    void Label12Click(); // "Add": a new activity type in the list
    void Label13Click(); // "Delete": removes the selected activity type
    void Label26Click(); // "Estimate": shows or hides the calorie estimate
    void pgChange(int index);
    void NoteExit();
    void DistanceChange();

private:
    QWidget* BuildActivities();
    QWidget* BuildCalories();
    QWidget* BuildCardio();
    QWidget* BuildGraph();
    QWidget* BuildHistory();
    void FillActivities(const std::vector<std::string>& checked);
    std::vector<std::string> CheckedActivities() const;
    void Refresh();
    void Estimate();
    void ShowLike();
    void DrawChart();
    void ShowTotals();
    void SaveList();
    void SaveNote();
    // Shows the day of date_ with `workout` and `note`.
    void ShowDay(const TWorkout& workout, const QString& note);
    void SetEditable(bool editable);

    std::string exerciseDir_;
    std::string activityFile_;
    core::Locale locale_;
    const core::Clock& clock_;
    TExerciseLog log_;
    TActivityList activities_;
    TSavedNote note_;
    std::string noteFile_;
    QString noteShown_; // the note as its file holds it
    core::TDateTime date_ = 0;
    bool loading_ = false;

    QLabel* lblDate = nullptr;
    gui::TReadFailureLine* failureLine_ = nullptr;
    QTabWidget* pg = nullptr;
    QLineEdit* edWorkout = nullptr;
    QListWidget* ui_Activity = nullptr;
    TLinkLabel* Label2 = nullptr;
    TLinkLabel* Label12 = nullptr;
    TLinkLabel* Label13 = nullptr;
    QSpinBox* Exercise_Hours = nullptr;
    QSpinBox* Exercise_Minutes = nullptr;
    QSpinBox* Workout_Calories = nullptr;
    TLinkLabel* Label26 = nullptr;
    QWidget* Estimate_Panel = nullptr;
    QLabel* lblInensity = nullptr;
    QSlider* ui_Intensity = nullptr;
    QLabel* lblLike = nullptr;
    QDoubleSpinBox* Distance_run = nullptr;
    QDoubleSpinBox* Distance_bike = nullptr;
    QDoubleSpinBox* Distance_Swim = nullptr;
    QDoubleSpinBox* Distance_Climb = nullptr;
    QPlainTextEdit* Note = nullptr;
    QChartView* Chart1 = nullptr;
    QBarSet* caloriesBars_ = nullptr;
    QBarCategoryAxis* chartDays_ = nullptr;
    QValueAxis* chartCalories_ = nullptr;
    QTableWidget* grid_calories = nullptr;
    QTableWidget* Grid_Facts = nullptr;
};

TMadeTracker MakeExerciseTracker(const TTrackerContext& context);

} // namespace vemora
