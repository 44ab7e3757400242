/*
 * Keeps one entry per view with the tracker and the optional interfaces it was found to have, so
 * that calls to a view need no cast and quietly do nothing where a part is absent. The trackers
 * are held as plain pointers and not deleted here.
 */
#include "gui/vemora/host/tracker_set.h"

namespace vemora {

// A dynamic_cast of nullptr gives nullptr, so registering nullptr blanks the whole entry. The cast
// view is the array index and must lie below kViewCount.
void TTrackerSet::Register(TView view, core::TTracker* tracker) {
    Entry entry;
    entry.Tracker = tracker;
    entry.Colours = dynamic_cast<core::TDateColours*>(tracker);
    entry.Alarms = dynamic_cast<core::TAlarmOwner*>(tracker);
    entry.Title = dynamic_cast<core::TReportTitle*>(tracker);
    entry.Marks = dynamic_cast<const core::TEntryMarks*>(tracker);
    entry.Shown = dynamic_cast<core::TViewShown*>(tracker);
    entry.Data = dynamic_cast<core::TDataPage*>(tracker);
    entries_[static_cast<int>(view)] = entry;
}

core::TTracker* TTrackerSet::Tracker(TView view) const {
    return At(view).Tracker;
}

core::TReportTitle* TTrackerSet::ReportTitle(TView view) const {
    return At(view).Title;
}

const core::TEntryMarks* TTrackerSet::EntryMarks(TView view) const {
    return At(view).Marks;
}

core::TAlarmOwner* TTrackerSet::AlarmOwner(TView view) const {
    return At(view).Alarms;
}

void TTrackerSet::RepaintCharts() const {
    for (const Entry& entry : entries_) {
        if (entry.Colours != nullptr)
            entry.Colours->RepaintCharts();
    }
}

void TTrackerSet::StopAlarms() const {
    for (const Entry& entry : entries_) {
        if (entry.Alarms != nullptr)
            entry.Alarms->StopAlarm();
    }
}

// A view without a tracker has a null part too, so this one test covers both cases.
void TTrackerSet::ViewShown(TView view) const {
    if (core::TViewShown* shown = At(view).Shown)
        shown->ViewShown();
}

void TTrackerSet::ShowDataPage(TView view) const {
    if (core::TDataPage* data = At(view).Data)
        data->ShowDataPage();
}

} // namespace vemora
