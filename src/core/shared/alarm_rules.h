#pragma once

#include "core/shared/datetime.h"
#include "core/shared/list_file.h"
#include "core/shared/locale.h"
#include "core/shared/sound_channel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace core {

// An alarm is one item of a checked list: caption "<rule> at <hh:mm AM>", sub-item 0 the rule
// text, sub-item 1 the alarm's date-time as a number. The rule words are always English.
inline constexpr const char* kDailyRule = "Daily";

// "Mon Wed Fri " for the checked days, Monday first; empty when no day is checked.
std::string WeekdayRule(const std::array<bool, 7>& mondayToSunday);
// "Monday April, 2, 2007".
std::string DateRule(TDateTime date);
// "06:45 AM".
std::string AlarmTimeText(TDateTime time);
// A new, checked entry. The time is stored with up to 15 significant digits in `locale`.
TListItem MakeAlarmEntry(const std::string& rule, TDateTime time, const Locale& locale);

// The entry's time (sub-item 1); 0, midnight, when it is not a number.
TDateTime AlarmTime(const TListItem& entry, const Locale& locale);
// Whether the rule holds on the day of `now`: "Daily" every day, a weekday rule on its days,
// a date rule on its date only.
bool RuleHolds(const std::string& rule, TDateTime now);
// Checked, its minute is the minute of `now` and its rule holds today.
bool IsAlarmDue(const TListItem& entry, TDateTime now, const Locale& locale);
// The first due entry from the top; -1 when none is.
int FirstDueAlarm(const TListViewData& list, TDateTime now, const Locale& locale);

// One alarm list as the bell checks it: its entries and the sound it rings with.
struct TAlarmSource {
    const TListViewData* List = nullptr;
    // The WAV file to play; empty for silence (the alarm still counts as rung).
    std::function<std::string()> SoundFile;
};

// The clock's side of the alarms of one tracker: which list fires at a check, how long a fired
// alarm sounds, and the snooze. An alarm rings once in its minute, also when that minute gets
// two checks. A fired alarm sounds until Stop, Snooze, or the 59th check after the one that
// fired it. A snoozed alarm rings again five minutes after Snooze.
class TAlarmBell {
public:
    static constexpr int kCountdownLimit = 60;
    static constexpr int kSnoozeMinutes = 5;

    explicit TAlarmBell(TSoundChannel& sound) : sound_(sound) {}

    // One check of the lists at `now`: returns the indexes of the sources that rang, in order
    // (a later one's sound replaces an earlier one's).
    std::vector<int> Check(TDateTime now, const std::vector<TAlarmSource>& sources,
                           const Locale& locale);
    // Plays a source's sound now, in place of whatever plays.
    void Play(const TAlarmSource& source);
    // Silences the sound and switches the snooze off.
    void Stop();
    // Silences the sound; the alarm that rang last rings again five minutes after `now`.
    void Snooze(TDateTime now);

    int Countdown() const { return countdown_; }
    bool Snoozing() const { return snoozeSource_ >= 0; }

private:
    TSoundChannel& sound_;
    int countdown_ = 0;
    int lastSource_ = -1;
    int snoozeSource_ = -1;
    long long snoozeMinute_ = 0;
    std::vector<long long> firedMinute_;
};

} // namespace core
