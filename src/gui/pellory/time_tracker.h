#pragma once

#include "gui/pellory/project_time_tab.h"
#include "gui/shared/day_slot_form.h"
#include "gui/shared/environment.h"

namespace pellory {

// The time spent on a project in half-hours: the day-slot tracker on the "Time" tab, keeping
// <project folder><year>-time.txt, with sums for the week and the month.
class TfrmTimeTrack : public gui::TDaySlotForm, public TProjectTimeTracker {
    Q_OBJECT
public:
    // `setPickerDate` moves the planner's date picker without moving the week.
    TfrmTimeTrack(const gui::Environment& env, std::function<void(core::TDateTime)> setPickerDate,
                  QWidget* parent = nullptr);

    // Saves the project shown, then shows `folder`'s year of `now` at the window of its month;
    // when the save fails, says so and shows `folder` all the same.
    void OpenProject(const std::string& folder, core::TDateTime now) override;
    void ShowChart() override { btnChartClick(); }
    void ShowGraph() override { btnGraphClick(); }

    const std::string& DataFolder() const { return Model().Layout().Folder; }

public slots:
    void btnChartClick();
    void btnGraphClick();
};

} // namespace pellory
