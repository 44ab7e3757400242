#pragma once

#include "core/shared/datetime.h"

#include <string>

namespace vemora {

// What the main window asks of a tracker docked in one of its views.
class TTracker {
public:
    virtual ~TTracker() = default;
    // Saves what the tracker shows, then loads and shows the files of `date`.
    virtual void ShowDate(core::TDateTime date) = 0;
    // Writes the tracker's files.
    virtual void SaveData() = 0;
    // Redraws date-dependent colours without reloading.
    virtual void RepaintCharts() = 0;
    // Set by the first ShowDate; gates every save.
    virtual bool Loaded() const = 0;
    // The date title of the tracker's printed report (the to-do lists use it).
    virtual void SetReportTitle(const std::string&) {}
    // Silences a sounding alarm (sleep and kids).
    virtual void StopAlarm() {}
};

// Days with an entry in a tracker's year table held in memory; the month calendar marks them.
class TEntryMarks {
public:
    virtual ~TEntryMarks() = default;
    // False while the tracker has not loaded the year table of `date`.
    virtual bool HasEntry(core::TDateTime date) const = 0;
};

} // namespace vemora
