#pragma once

namespace core {

// Whole part: days since 30 December 1899 (day 0). Fraction: time of day.
// Before day 0 the whole part is the negative day and the fraction's absolute value is the time
// of day, so -1.25 is 29 December 1899 06:00.
using TDateTime = double;

struct YMD {
    int year;
    int month;
    int day;
};

// Day numbers of 0001-01-01 and 9999-12-31, the range every function here works in.
inline constexpr int kMinDayNumber = -693593;
inline constexpr int kMaxDayNumber = 2958465;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month); // 0 for a month outside 1..12

// False for anything but a real date in the years 1..9999.
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
// Throws std::invalid_argument where TryEncodeDate gives false.
TDateTime EncodeDate(int year, int month, int day);

// False unless 0 <= hour < 24, 0 <= minute < 60, 0 <= second < 60, 0 <= ms < 1000.
bool TryEncodeTime(int hour, int minute, int second, int ms, TDateTime& out);
// The fraction of a day; throws std::invalid_argument where TryEncodeTime gives false.
TDateTime EncodeTime(int hour, int minute, int second, int ms = 0);

// Joins a date (its whole part is used) and a time of day (its fraction is used), also for
// dates before day 0 where plain addition would give the wrong time.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// True for a finite value whose date lies in 0001-01-01..9999-12-31.
bool IsValidDateTime(TDateTime value);

// The functions below read a value as a date and a time rounded to the millisecond (a time that
// rounds up to 24:00 is midnight of the next day). For a value that fails IsValidDateTime the
// queries give zeros (YMD{0,0,0}, 0:00:00.000, day number 0, day of year/week 0) and the functions
// returning a TDateTime give NaN, as they also do when the result would leave the range.
YMD DecodeDate(TDateTime value);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms);
int DayNumber(TDateTime value);    // whole days since 1899-12-30
int DayOfYear(TDateTime value);    // 1 = 1 January
int DayOfWeek(TDateTime value);    // 1 = Sunday .. 7 = Saturday
int DayOfTheWeek(TDateTime value); // 1 = Monday .. 7 = Sunday (ISO)

TDateTime DateOf(TDateTime value); // time of day dropped
TDateTime IncDay(TDateTime value, int days);
TDateTime IncMonth(TDateTime value, int months); // day clamped to the target month's length
TDateTime StartOfMonth(TDateTime value);         // first day of the month, 00:00

} // namespace core
