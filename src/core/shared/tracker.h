#pragma once

#include "core/shared/datetime.h"

#include <string>

namespace core {

// What a host window asks of every tracker docked in one of its views.
class TTracker {
public:
    virtual ~TTracker() = default;
    // Saves what the tracker shows, then loads and shows the files of `date`.
    virtual void ShowDate(TDateTime date) = 0;
    // Writes the tracker's files; runs after every change the user makes.
    virtual void SaveData() = 0;
    // Set by the first ShowDate; nothing is saved before it.
    virtual bool Loaded() const = 0;
};

// The rule every tracker keeps: save, then load; nothing saves until something was loaded, so
// an empty view never overwrites the files of a day it has not read.
class TTrackerBase : public TTracker {
public:
    void ShowDate(TDateTime date) final {
        SaveData();
        LoadDate(date);
        loaded_ = true;
    }
    void SaveData() final {
        if (loaded_)
            Save();
    }
    bool Loaded() const final { return loaded_; }

protected:
    // Loads and shows the files of `date`.
    virtual void LoadDate(TDateTime date) = 0;
    // Writes what is shown; called only once something was loaded.
    virtual void Save() = 0;

private:
    bool loaded_ = false;
};

// Optional parts a tracker may also have; the host finds them when the tracker registers.

// Colours that depend on the cycle settings (date headers painted with the day's class).
class TDateColours {
public:
    virtual ~TDateColours() = default;
    // Redraws the date-dependent colours without reloading.
    virtual void RepaintCharts() = 0;
};

// Alarms that can sound. The program keeps and rings the lists; the tracker shows them.
class TAlarmOwner {
public:
    virtual ~TAlarmOwner() = default;
    // Silences a sounding alarm.
    virtual void StopAlarm() = 0;
    // An alarm of the tracker's list `index` rang.
    virtual void AlarmRang(int /*index*/) {}
};

// A printed report that carries the selected day as its title.
class TReportTitle {
public:
    virtual ~TReportTitle() = default;
    virtual void SetReportTitle(const std::string& title) = 0;
};

// Days with an entry in a tracker's table held in memory; the month calendar marks them.
class TEntryMarks {
public:
    virtual ~TEntryMarks() = default;
    // False while the tracker has not loaded the table of `date`.
    virtual bool HasEntry(TDateTime date) const = 0;
};

// A tracker that turns to a page of its own each time its view is opened.
class TViewShown {
public:
    virtual ~TViewShown() = default;
    virtual void ViewShown() = 0;
};

// A tracker whose view opens on a page without its data (alarm lists before the chart): a
// picture of the view turns it to the page that shows the data.
class TDataPage {
public:
    virtual ~TDataPage() = default;
    virtual void ShowDataPage() = 0;
};

} // namespace core
