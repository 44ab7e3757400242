#pragma once

#include "core/shared/alarm_clock.h"
#include "core/shared/datetime.h"
#include "core/shared/sound_channel.h"
#include "core/shared/tracker.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle.h"
#include "core/vemora/dir.h"
#include "core/vemora/views.h"
#include "gui/shared/environment.h"

#include <QWidget>

#include <functional>
#include <vector>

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
    // The program's one sound channel: starting a sound stops the one playing.
    core::TSoundChannel& Sound;
    // Ticks every 59 seconds from the start, whatever view is shown, also while hidden.
    core::TAlarmClock& Alarms;
    QWidget* Owner; // the main window
    // Repaints the month calendar's entry marks, after a tracker changed the days it has entries.
    std::function<void()> EntriesChanged = {};
};

// A tracker made for a view: its borderless form, its contract, and the start-up calls it gets
// once docked, with the calendar's date.
struct TMadeTracker {
    TView View;
    QWidget* Form = nullptr;
    core::TTracker* Tracker = nullptr;
    std::function<void(core::TDateTime)> Start;
};

// Makes every tracker, in the order they start: to-do, basal, sleep, kids, weight, exercise,
// health, blood pressure, diet. The forms belong to the main window from then on.
std::vector<TMadeTracker> MakeTrackers(const TTrackerContext& context);

} // namespace vemora
