#pragma once

#include "core/shared/tracker.h"
#include "core/vemora/views.h"

#include <array>

namespace vemora {

// The trackers plugged into the views, with the optional parts each one has. The main window
// walks it; it knows no tracker by name.
class TTrackerSet {
public:
    // Plugs `tracker` into `view` (nullptr unplugs) and finds which optional parts it has.
    void Register(TView view, core::TTracker* tracker);
    core::TTracker* Tracker(TView view) const;
    core::TReportTitle* ReportTitle(TView view) const;
    const core::TEntryMarks* EntryMarks(TView view) const;
    core::TAlarmOwner* AlarmOwner(TView view) const;

    // Every tracker whose colours follow the cycle redraws them.
    void RepaintCharts() const;
    // Every tracker with alarms silences them.
    void StopAlarms() const;
    // The tracker of `view` turns to its own page, where it has one.
    void ViewShown(TView view) const;
    // The tracker of `view` turns to the page that shows its data, where it has one.
    void ShowDataPage(TView view) const;

private:
    struct Entry {
        core::TTracker* Tracker = nullptr;
        core::TDateColours* Colours = nullptr;
        core::TAlarmOwner* Alarms = nullptr;
        core::TReportTitle* Title = nullptr;
        const core::TEntryMarks* Marks = nullptr;
        core::TViewShown* Shown = nullptr;
        core::TDataPage* Data = nullptr;
    };
    const Entry& At(TView view) const { return entries_[static_cast<int>(view)]; }
    std::array<Entry, kViewCount> entries_{};
};

} // namespace vemora
