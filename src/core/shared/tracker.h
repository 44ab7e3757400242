#pragma once

#include "core/shared/datetime.h"
#include "core/shared/file_io.h"

#include <functional>
#include <optional>
#include <string>

namespace core {

// A load that failed: the file that could not be read and why.
struct TReadFailure {
    std::string File;   // empty when the error named no single file
    std::string Reason; // the error's whole message then

    bool operator==(const TReadFailure&) const = default;
};

TReadFailure ReadFailureOf(const FileError& error);
// The one line a view shows while the failure stands:
// "Cannot read <file>: <reason> — nothing here is saved".
std::string ReadFailureText(const TReadFailure& failure);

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
    // The failure of the last load; empty once a load succeeded.
    virtual const std::optional<TReadFailure>& ReadFailure() const;
    // `listener` hears of every load that fails, once the view shows the failure.
    virtual void SetReadFailureListener(std::function<void(const TReadFailure&)> listener);
};

// The rule every tracker keeps: save, then load; nothing saves until something was loaded, so
// an empty view never overwrites the files of a day it has not read. A load that fails with a
// FileError shows the date asked for empty and read-only, with a line naming the file and the
// reason, and nothing is saved until a later load succeeds: what is shown then is not what the
// files hold, so saving it would lose what could not be read.
class TTrackerBase : public TTracker {
public:
    void ShowDate(TDateTime date) final;
    void SaveData() final;
    bool Loaded() const final { return loaded_; }
    const std::optional<TReadFailure>& ReadFailure() const final { return failure_; }
    void SetReadFailureListener(std::function<void(const TReadFailure&)> listener) final {
        listener_ = std::move(listener);
    }

protected:
    // Loads and shows the files of `date`; throws FileError when one cannot be read.
    virtual void LoadDate(TDateTime date) = 0;
    // Writes what is shown; called only once something was loaded, and never while a read
    // failure stands.
    virtual void Save() = 0;
    // The load of `date` failed: shows that date with nothing in it, takes no changes, and
    // shows ReadFailureText(failure).
    virtual void ShowReadFailure(TDateTime date, const TReadFailure& failure) = 0;
    // A load succeeded after one that failed: takes changes again and drops the line.
    virtual void ReadFailureCleared() = 0;
    // Runs `load` under the rule of ShowDate, without saving first: for a tracker that loads
    // other files of the date shown on its own (another list of the day).
    void LoadUnderRule(TDateTime date, const std::function<void()>& load);

private:
    bool loaded_ = false;
    std::optional<TReadFailure> failure_;
    std::function<void(const TReadFailure&)> listener_;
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
