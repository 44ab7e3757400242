#pragma once

#include "core/shared/alarm_clock.h"
#include "core/shared/datetime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vemora {

// The daily reminder to take one's temperature: a time of day kept in the settings, rung by the
// program's alarm clock on a day that has no basal reading yet.

// Minutes after midnight, 0..1439.
using TReminderTime = int;

// The stored setting: "HH:MM" on the 24-hour clock ("7:05" is read too) is the reminder's time;
// an empty text is off, and so is anything that is no such time.
std::optional<TReminderTime> ReadReminderTime(std::string_view text);
// The stored form of a time, "07:05"; empty for off.
std::string ReminderTimeText(std::optional<TReminderTime> time);

// How long after its minute a tick still rings the reminder: one tick of the alarm clock, so that
// a minute the clock's ticks missed (a timer run late) is rung by the tick after it.
inline constexpr int kReminderLateSeconds = core::kAlarmTickMs / 1000;

// The day whose reminder rings at `now`: `now` lies in the reminder's minute or up to
// kReminderLateSeconds after it (a reminder set at 23:59 can thus ring a little after midnight,
// for the day before). Nothing when `now` lies outside that window or is no date.
std::optional<int> ReminderDayNumber(core::TDateTime now, TReminderTime time);

// Whether the reminder rings at `now`: it is set, `now` lies in its window, it has not rung on
// that day, and the day has no basal reading.
bool ReminderRings(core::TDateTime now, std::optional<TReminderTime> time,
                   std::optional<int> lastRangDayNumber, bool dayHasReading);

// The reminder's memory of the day it last rang, so that it rings once a day, also when its
// minute gets two ticks.
class TTemperatureReminder {
public:
    // True when the reminder rings at `now` (it then counts as rung for that day).
    // `dayHasReading` is asked only when everything else says it rings.
    bool Check(core::TDateTime now, std::optional<TReminderTime> time,
               const std::function<bool(core::TDateTime day)>& dayHasReading);
    std::optional<int> LastRangDayNumber() const { return lastRang_; }

private:
    std::optional<int> lastRang_;
};

// Whether the basal year file of `day`'s year in `basalDir` holds a temperature reading on
// `day`. Only reads: a missing, unreadable or damaged file holds none, and is left as it is.
bool StoredBasalReading(const std::string& basalDir, core::TDateTime day);

} // namespace vemora
