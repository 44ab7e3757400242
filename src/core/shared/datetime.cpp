/*
 * Turns calendar dates and times of day into day-count doubles and back, and moves such values by
 * days and months. A value is cut into day and time in one of two ways: Split rounds to the
 * millisecond and may carry into the next day, while SplitRaw keeps the exact fraction for IncDay
 * and IncMonth. Calendar arithmetic rests on DayNumberFromCivil and CivilFromDayNumber, which undo
 * each other. Nothing is shared between calls, so they may come in any order.
 */
#include "core/shared/datetime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {

namespace {

constexpr long long kMsPerDay = 86400000;
constexpr int kUnixEpochDay = 25569; // 1970-01-01

// NaN fails IsValidDateTime, so an invalid result handed to another function here stays invalid.
constexpr TDateTime kInvalid = std::numeric_limits<double>::quiet_NaN();

// Proleptic Gregorian calendar in 400-year eras (146097 days each), counted from 1 March so the
// leap day falls at the end of a year.
int DayNumberFromCivil(int year, int month, int day) {
    // January and February count as the last months of the year before.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May.
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the first two terms give 4 * 146097 + 135080 = 719468, so the result is
    // exactly kUnixEpochDay.
    return era * 146097 + dayOfEra - 719468 + kUnixEpochDay;
}

YMD CivilFromDayNumber(int dayNumber) {
    const int z = dayNumber - kUnixEpochDay + 719468;
    // Division truncates toward zero, so a negative z is shifted first to round down to its era.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. Day 1460 of an era is a 29 February: (1460 -
    // 1) / 365 = 3 keeps it at the end of year 3, where a plain division would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula, 0 being March and 11 February: day 31 gives 157 / 153 = 1, April,
    // and the next line makes it the 1st.
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsValidDay(long long day) {
    return day >= kMinDayNumber && day <= kMaxDayNumber;
}

// The whole part (as a day number) and the time of day as a non-negative fraction.
void SplitRaw(TDateTime value, int& day, double& time) {
    // The cast to int needs a value in range, so callers test IsValidDateTime first.
    const double whole = std::trunc(value);
    day = static_cast<int>(whole);
    time = std::fabs(value - whole);
}

TDateTime Compose(long long day, double time) {
    // Before day 0 the time counts away from zero: day -1 with 0.25 is -1.25, not -0.75.
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// Day number and milliseconds of the day, rounded; false for an invalid value.
bool Split(TDateTime value, int& day, int& ms) {
    if (!IsValidDateTime(value)) {
        day = 0;
        ms = 0;
        return false;
    }
    double time = 0;
    SplitRaw(value, day, time);
    long long msOfDay = std::llround(time * static_cast<double>(kMsPerDay));
    // Rounding can reach a full 86400000 ms, which becomes midnight of the next day. The last
    // supported day has no next one, so it stops at 23:59:59.999.
    if (msOfDay >= kMsPerDay) {
        if (day < kMaxDayNumber) {
            ++day;
            msOfDay = 0;
        } else {
            msOfDay = kMsPerDay - 1;
        }
    }
    ms = static_cast<int>(msOfDay);
    return true;
}

// The % operator keeps the sign of the dividend, which matters before day 0: for day -1, DayOfWeek
// has -2 % 7 = -2, made 5, and returns 6, a Friday.
int PositiveMod(int value, int divisor) {
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    // A bad month needs no test of its own: DaysInMonth gives 0 for it, and no day from 1 up
    // passes that.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    out = DayNumberFromCivil(year, month, day);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result)) {
        throw std::invalid_argument("invalid date");
    }
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int ms, TDateTime& out) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 ||
        ms > 999) {
        return false;
    }
    // 07:30 gives 27000000 ms, which is 0.3125 of a day.
    const long long total = ((hour * 60LL + minute) * 60 + second) * 1000 + ms;
    out = static_cast<double>(total) / static_cast<double>(kMsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int ms) {
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, ms, result)) {
        throw std::invalid_argument("invalid time");
    }
    return result;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    if (!std::isfinite(date) || !std::isfinite(time)) {
        return kInvalid;
    }
    const double whole = std::trunc(date);
    const double fraction = std::fabs(time - std::trunc(time));
    return whole >= 0 ? whole + fraction : whole - fraction;
}

// The bounds lie one day outside the range and are excluded, so the first and last days keep their
// whole time of day: 2958465.75 is valid, 2958466 is not.
bool IsValidDateTime(TDateTime value) {
    // NaN fails both comparisons.
    return value > kMinDayNumber - 1.0 && value < kMaxDayNumber + 1.0;
}

YMD DecodeDate(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return {0, 0, 0};
    }
    return CivilFromDayNumber(day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms) {
    int day = 0;
    int msOfDay = 0;
    // The result can be ignored because Split sets msOfDay to 0 for an invalid value.
    Split(value, day, msOfDay);
    hour = msOfDay / 3600000;
    minute = msOfDay / 60000 % 60;
    second = msOfDay / 1000 % 60;
    ms = msOfDay % 1000;
}

int DayNumber(TDateTime value) {
    int day = 0;
    int ms = 0;
    Split(value, day, ms);
    return day;
}

int DayOfYear(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return 0;
    }
    return day - DayNumberFromCivil(CivilFromDayNumber(day).year, 1, 1) + 1;
}

int DayOfWeek(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return 0;
    }
    return PositiveMod(day - 1, 7) + 1; // day 1 (31 Dec 1899) was a Sunday
}

int DayOfTheWeek(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return 0;
    }
    return PositiveMod(day - 2, 7) + 1; // day 2 (1 Jan 1900) was a Monday
}

TDateTime DateOf(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return kInvalid;
    }
    return day;
}

TDateTime IncDay(TDateTime value, int days) {
    if (!IsValidDateTime(value)) {
        return kInvalid;
    }
    // Splitting keeps the time right across day 0: -1.25 plus 2 days is 1.25, where plain addition
    // gives 0.75. The sum is made in long long so that a large step cannot overflow before the
    // range test.
    int day = 0;
    double time = 0;
    SplitRaw(value, day, time);
    const long long target = static_cast<long long>(day) + days;
    return IsValidDay(target) ? Compose(target, time) : kInvalid;
}

TDateTime IncMonth(TDateTime value, int months) {
    if (!IsValidDateTime(value)) {
        return kInvalid;
    }
    int day = 0;
    double time = 0;
    SplitRaw(value, day, time);
    const YMD date = CivilFromDayNumber(day);
    // Months are numbered through from year 0, so year 1 starts at 12. 31 January 2023 plus 1
    // gives 24277, which is year 2023, month 2, and the day is cut to 28.
    const long long monthIndex = date.year * 12LL + (date.month - 1) + months;
    if (monthIndex < 12 || monthIndex >= 10000 * 12LL) {
        return kInvalid;
    }
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const int dayOfMonth = std::min(date.day, DaysInMonth(year, month));
    return Compose(DayNumberFromCivil(year, month, dayOfMonth), time);
}

TDateTime StartOfMonth(TDateTime value) {
    int day = 0;
    int ms = 0;
    if (!Split(value, day, ms)) {
        return kInvalid;
    }
    const YMD date = CivilFromDayNumber(day);
    return DayNumberFromCivil(date.year, date.month, 1);
}

} // namespace core
