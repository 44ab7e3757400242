#pragma once

#include "core/shared/alarm_lists.h"
#include "core/shared/datetime.h"
#include "core/shared/tracker.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle.h"
#include "core/vemora/dir.h"
#include "core/vemora/views.h"
#include "gui/shared/environment.h"

#include <QWidget>

#include <functional>

namespace vemora {

// What a tracker may use of the program when it is made.
struct TTrackerContext {
    const TDir& Dir;
    TConfig& Config;
    const gui::Environment& Env;
    // Moves the main window's date picker and nothing else (a click on a tracker's own day).
    std::function<void(core::TDateTime)> SetSelectedDate;
    // The cycle settings as they stand now (date colours).
    std::function<TCycleModel()> CycleModel;
    QWidget* Owner; // the main window
    // Repaints the month calendar's entry marks, after a tracker changed the days it has entries.
    std::function<void()> EntriesChanged = {};
    // The tracker's alarm lists, which the program loaded at start and rings; nullptr for a
    // tracker without alarms.
    core::TAlarmLists* AlarmLists = nullptr;
    // A period mark set or taken off a day; `isMarked` tells the tracker's marks as they stand.
    std::function<void(core::TDateTime day, const std::function<bool(core::TDateTime)>& isMarked)>
        PeriodMarkChanged = {};
};

// A tracker made for a view: its borderless form, its contract, and the start-up calls it gets
// once docked, with the date to show.
struct TMadeTracker {
    TView View;
    QWidget* Form = nullptr;
    core::TTracker* Tracker = nullptr;
    std::function<void(core::TDateTime)> Start;
};

using TMakeTracker = TMadeTracker (*)(const TTrackerContext& context);

// How the window of `view`'s tracker is made, the first time the view is shown or one of its
// alarms rings; nullptr for a view without a tracker. Every tracker of the descriptor list has
// one.
TMakeTracker TrackerFactory(TView view);

} // namespace vemora
