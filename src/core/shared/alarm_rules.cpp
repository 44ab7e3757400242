/*
 * Writes alarm rules and times as text, tests them against a moment, and runs the bell that turns
 * due alarms into sound. A check compares each list with the current minute, falls back to a
 * pending snooze when no list rings, plays what rang and then advances the countdown that ends the
 * sound. The bell remembers the last minute each source fired in by its position, so callers must
 * pass the sources in the same order at every check.
 */
#include "core/shared/alarm_rules.h"

#include "core/shared/format.h"
#include "core/shared/format_text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace core {

namespace {

constexpr std::array<const char*, 7> kRuleDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Numbers minutes across days, so adding to one may pass midnight: 23:58 on day 100 is 145438, and
// five more give 145443, which is 00:03 on day 101.
long long MinuteOf(TDateTime now) {
    int hour = 0, minute = 0, second = 0, ms = 0;
    DecodeTime(now, hour, minute, second, ms);
    return static_cast<long long>(DayNumber(now)) * 1440 + hour * 60 + minute;
}

bool IsWeekdayRule(const std::string& rule) {
    std::istringstream words(rule);
    std::string word;
    bool any = false;
    while (words >> word) {
        // The whole word must match, so "Monday" in a date rule fails here. A rule without words
        // is no weekday rule either.
        if (std::find(kRuleDays.begin(), kRuleDays.end(), word) == kRuleDays.end())
            return false;
        any = true;
    }
    return any;
}

} // namespace

std::string WeekdayRule(const std::array<bool, 7>& mondayToSunday) {
    std::string rule;
    for (std::size_t d = 0; d < kRuleDays.size(); ++d)
        if (mondayToSunday[d])
            rule += std::string(kRuleDays[d]) + " ";
    return rule;
}

std::string DateRule(TDateTime date) {
    return FormatDateTime("dddd mmmm, d, yyyy", date, Locale::English());
}

std::string AlarmTimeText(TDateTime time) {
    return FormatDateTime("hh:mm ampm", time, Locale::English());
}

TListItem MakeAlarmEntry(const std::string& rule, TDateTime time, const Locale& locale) {
    TListItem entry;
    entry.Checked = true;
    // A weekday rule ends in a space, which is trimmed for the caption only; the sub-item keeps
    // the rule as given.
    entry.Caption = std::string(format_text::Trim(rule)) + " at " + AlarmTimeText(time);
    entry.SubItems = {rule, FloatToStr(time, locale)};
    return entry;
}

TDateTime AlarmTime(const TListItem& entry, const Locale& locale) {
    double value = 0;
    if (entry.SubItems.size() < 2 || !TryStrToFloat(entry.SubItems[1], value, locale) ||
        !IsValidDateTime(value))
        return 0;
    return value;
}

bool RuleHolds(const std::string& rule, TDateTime now) {
    if (rule.find(kDailyRule) != std::string::npos)
        return true;
    // A date rule begins with the long weekday name, which holds the short one: it is read by
    // its date alone, so that it does not ring on that weekday of every other week.
    if (IsWeekdayRule(rule)) {
        std::istringstream words(rule);
        std::string word;
        const std::string today = kRuleDays[static_cast<std::size_t>(DayOfTheWeek(now) - 1)];
        while (words >> word)
            if (word == today)
                return true;
        return false;
    }
    return rule.find(DateRule(now)) != std::string::npos;
}

bool IsAlarmDue(const TListItem& entry, TDateTime now, const Locale& locale) {
    if (!entry.Checked || entry.SubItems.empty())
        return false;
    // Comparing the formatted texts ignores the date and the seconds: 06:45:00 and 06:45:59 both
    // give "06:45 AM".
    return AlarmTimeText(AlarmTime(entry, locale)) == AlarmTimeText(now) &&
           RuleHolds(entry.SubItems[0], now);
}

int FirstDueAlarm(const TListViewData& list, TDateTime now, const Locale& locale) {
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (IsAlarmDue(list.Items[i], now, locale))
            return static_cast<int>(i);
    return -1;
}

std::vector<int> TAlarmBell::Check(TDateTime now, const std::vector<TAlarmSource>& sources,
                                   const Locale& locale) {
    std::vector<int> rang;
    if (!IsValidDateTime(now))
        return rang;
    const long long minute = MinuteOf(now);
    // Sources seen for the first time start at -1; the minutes of the others are kept.
    firedMinute_.resize(sources.size(), -1);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const TAlarmSource& source = sources[i];
        if (source.List == nullptr || firedMinute_[i] == minute)
            continue;
        if (FirstDueAlarm(*source.List, now, locale) < 0)
            continue;
        firedMinute_[i] = minute;
        rang.push_back(static_cast<int>(i));
    }
    // A snooze rings only when no list does, and at the first check at or after its minute, so a
    // late tick does not lose it. Any ring, from a list or from the snooze, then clears it.
    if (rang.empty() && snoozeSource_ >= 0 && minute >= snoozeMinute_ &&
        snoozeSource_ < static_cast<int>(sources.size()))
        rang.push_back(snoozeSource_);
    if (!rang.empty())
        snoozeSource_ = -1;
    for (int index : rang) {
        Play(sources[static_cast<std::size_t>(index)]);
        // When several ring together, the last one is what Snooze will repeat.
        lastSource_ = index;
        countdown_ = 1;
    }
    // The firing check itself already raises the count from 1 to 2, so the 59th check after it
    // reaches 61 and stops the sound.
    if (countdown_ > 0 && ++countdown_ > kCountdownLimit) {
        sound_.Stop();
        countdown_ = 0;
    }
    return rang;
}

void TAlarmBell::Play(const TAlarmSource& source) {
    // Stopping first means that a source without a sound file still silences what was playing.
    sound_.Stop();
    const std::string file = source.SoundFile ? source.SoundFile() : std::string();
    if (!file.empty())
        sound_.PlayLooping(file);
}

void TAlarmBell::Stop() {
    sound_.Stop();
    // lastSource_ and the fired minutes stay, so a stopped alarm does not ring again within its
    // minute.
    snoozeSource_ = -1;
    countdown_ = 0;
}

void TAlarmBell::Snooze(TDateTime now) {
    sound_.Stop();
    countdown_ = 0;
    if (lastSource_ >= 0 && IsValidDateTime(now)) {
        snoozeSource_ = lastSource_;
        // Seconds are dropped: a snooze at 06:45:50 is due from 06:50:00.
        snoozeMinute_ = MinuteOf(now) + kSnoozeMinutes;
    }
}

} // namespace core
