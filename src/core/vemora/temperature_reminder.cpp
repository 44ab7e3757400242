/*
 * Decides on each clock tick whether the daily temperature reminder sounds, and converts its time
 * between the stored text and minutes after midnight. TTemperatureReminder::Check first asks
 * ReminderRings, which uses ReminderDayNumber to find the day a tick belongs to, and only then has
 * the day's reading looked up. The day is remembered once the reminder has rung, which keeps later
 * ticks in the same window silent.
 */
#include "core/vemora/temperature_reminder.h"

#include "core/shared/locale.h"
#include "core/vemora/trackers/basal/basal.h"

#include <cctype>
#include <exception>

namespace vemora {

namespace {

constexpr int kReminderMinutesPerDay = 24 * 60;
constexpr int kReminderSecondsPerDay = kReminderMinutesPerDay * 60;

// The cast matters because isdigit is undefined for negative char values. Empty text counts as no
// digits, which rejects ":05".
bool AllReminderDigits(std::string_view text) {
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
    }
    return !text.empty();
}

} // namespace

std::optional<TReminderTime> ReadReminderTime(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1);
    // Limiting the lengths and characters first means stoi can neither throw nor overflow. "7:05"
    // passes and gives 425, while "7:5" is refused.
    if (hours.size() > 2 || minutes.size() != 2 || !AllReminderDigits(hours) ||
        !AllReminderDigits(minutes))
        return std::nullopt;
    const int hour = std::stoi(std::string(hours));
    const int minute = std::stoi(std::string(minutes));
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

std::string ReminderTimeText(std::optional<TReminderTime> time) {
    if (!time || *time < 0 || *time >= kReminderMinutesPerDay)
        return {};
    const int hour = *time / 60;
    const int minute = *time % 60;
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + hour / 10);
    text[1] = static_cast<char>('0' + hour % 10);
    text[3] = static_cast<char>('0' + minute / 10);
    text[4] = static_cast<char>('0' + minute % 10);
    return text;
}

std::optional<int> ReminderDayNumber(core::TDateTime now, TReminderTime time) {
    if (!core::IsValidDateTime(now) || time < 0 || time >= kReminderMinutesPerDay)
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, ms = 0;
    core::DecodeTime(now, hour, minute, second, ms);
    const int secondOfDay = (hour * 60 + minute) * 60 + second;
    const int set = time * 60;
    int day = core::DayNumber(now);
    int late = secondOfDay - set;
    // For a reminder at 23:59 and a tick at 00:00:20, the difference of -86320 becomes 80 seconds
    // late, counted for the day before.
    if (late < 0) {
        // Before the reminder's time today: the tick may still be late for yesterday's.
        late += kReminderSecondsPerDay;
        --day;
    }
    // The first 60 seconds are the reminder's own minute; the rest is the allowance for a late
    // tick.
    if (late >= 60 + kReminderLateSeconds)
        return std::nullopt;
    return day;
}

bool ReminderRings(core::TDateTime now, std::optional<TReminderTime> time,
                   std::optional<int> lastRangDayNumber, bool dayHasReading) {
    if (!time || dayHasReading)
        return false;
    const std::optional<int> day = ReminderDayNumber(now, *time);
    // An empty `lastRangDayNumber` differs from every day, so a reminder that has not rung yet is
    // free to ring.
    return day && day != lastRangDayNumber;
}

bool TTemperatureReminder::Check(core::TDateTime now, std::optional<TReminderTime> time,
                                 const std::function<bool(core::TDateTime day)>& dayHasReading) {
    // The files are read only when the reminder would ring without a reading.
    if (!ReminderRings(now, time, lastRang_, false))
        return false;
    // ReminderRings has just returned true for the same arguments, so the optional holds a day.
    const int day = *ReminderDayNumber(now, *time);
    // A day with a reading is not remembered as rung, so a further tick in the window asks again.
    // Without a callback the day counts as having no reading.
    if (dayHasReading && dayHasReading(static_cast<core::TDateTime>(day)))
        return false;
    lastRang_ = day;
    return true;
}

bool StoredBasalReading(const std::string& basalDir, core::TDateTime day) {
    try {
        // The chart's own tables read the year file as the basal view does; nothing is saved.
        TBasalChart chart(basalDir, core::Locale::English());
        return BasalBarRow(chart.Tables().Cell(day, kBasalBar)) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vemora
