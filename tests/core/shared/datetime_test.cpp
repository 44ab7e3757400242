/*
 * Pins down a date type that holds a day number with the time of day as its fraction, counted from
 * 30 December 1899 as day 0. Small helpers compose a value or take it apart, and the tests feed
 * them tables of dates on both sides of day 0. Calendar rules come first, then times, then
 * arithmetic, and last the values outside the years 1 to 9999. Encoding bad parts throws or
 * returns false, while arithmetic that leaves the range gives NaN.
 */
#include "core/shared/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {
namespace {

// Composing is more than a sum. 29 December 1899 06:00 is -1 and 0.25, which must become -1.25;
// the plain sum -0.75 would read as 30 December 18:00.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int ms = 0) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, ms));
}

void ExpectDate(TDateTime value, int year, int month, int day) {
    const YMD d = DecodeDate(value);
    EXPECT_EQ(d.year, year);
    EXPECT_EQ(d.month, month);
    EXPECT_EQ(d.day, day);
}

void ExpectTime(TDateTime value, int hour, int minute, int second, int ms) {
    // No valid part is -1, and invalid values are expected to decode to zeros. Starting from 0
    // would hide a DecodeTime that leaves its outputs unwritten.
    int h = -1;
    int m = -1;
    int s = -1;
    int z = -1;
    DecodeTime(value, h, m, s, z);
    EXPECT_EQ(h, hour);
    EXPECT_EQ(m, minute);
    EXPECT_EQ(s, second);
    EXPECT_EQ(z, ms);
}

struct DayCase {
    int year;
    int month;
    int day;
    int number;
};

// Dates with their day numbers, negative before day 0. The last row ties the two limit constants
// to 1 January of year 1 and 31 December 9999.
const DayCase kKnownDays[] = {
    {1899, 12, 30, 0},        {1899, 12, 31, 1},
    {1900, 1, 1, 2},          {1900, 2, 28, 60},
    {1900, 3, 1, 61}, // 1900 has no 29 February
    {2000, 2, 29, 36585},     {2008, 3, 5, 39512},
    {2024, 3, 5, 45356},      {2024, 12, 29, 45655},
    {1899, 12, 29, -1},       {1800, 1, 1, -36522},
    {1600, 2, 29, -109512},   {1600, 3, 1, -109511},
    {1, 1, 1, kMinDayNumber}, {9999, 12, 31, kMaxDayNumber},
};

TEST(DateCalendar, KnownDayNumbersBothWays) {
    for (const DayCase& c : kKnownDays) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        TDateTime encoded = 0;
        ASSERT_TRUE(TryEncodeDate(c.year, c.month, c.day, encoded));
        EXPECT_EQ(encoded, c.number);
        EXPECT_EQ(DayNumber(encoded), c.number);
        ExpectDate(c.number, c.year, c.month, c.day);
    }
}

// Walks the whole range: each day number must decode to the calendar successor of the one before
// and encode back to itself.
TEST(DateCalendar, EveryDayFollowsThePreviousOne) {
    // The loop covers about 3.65 million days, so its checks are ASSERTs: the first wrong day ends
    // the test instead of flooding the output.
    YMD previous = DecodeDate(kMinDayNumber);
    ASSERT_EQ(previous.year, 1);
    for (int n = kMinDayNumber + 1; n <= kMaxDayNumber; ++n) {
        const YMD d = DecodeDate(n);
        // This has no upper bound on the day, so 28 followed by 29 February 2023 would pass here.
        // The encode further down catches it, because TryEncodeDate refuses a day the month does
        // not have.
        const bool nextDay =
            d.year == previous.year && d.month == previous.month && d.day == previous.day + 1;
        // A new month may start only after the full length of the old one: 1 March 2024 must
        // follow 29 February, as DaysInMonth gives 29.
        const bool nextMonth = d.year == previous.year && d.month == previous.month + 1 &&
                               d.day == 1 &&
                               previous.day == DaysInMonth(previous.year, previous.month);
        const bool nextYear = d.year == previous.year + 1 && d.month == 1 && d.day == 1 &&
                              previous.month == 12 && previous.day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << "day number " << n;
        TDateTime encoded = 0;
        ASSERT_TRUE(TryEncodeDate(d.year, d.month, d.day, encoded)) << "day number " << n;
        ASSERT_EQ(encoded, n);
        previous = d;
    }
    EXPECT_EQ(previous.year, 9999);
}

TEST(DateCalendar, LeapYearsAndMonthLengths) {
    // 1900 and 2100 divide by 100 but not by 400 and are common years; 1600 and 2000 divide by 400
    // and are leap years.
    const struct {
        int year;
        bool leap;
    } leapCases[] = {{1900, false}, {2000, true}, {2024, true}, {2023, false},
                     {2100, false}, {1600, true}, {4, true},    {1, false}};
    for (const auto& c : leapCases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    }

    // A month outside 1 to 12 has 0 days, with no exception, so callers can use the length as a
    // range check.
    const struct {
        int year;
        int month;
        int days;
    } lengthCases[] = {{2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29}, {2024, 1, 31},
                       {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}, {2024, -1, 0}};
    for (const auto& c : lengthCases) {
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << '-' << c.month;
    }
}

TEST(DateCalendar, RejectsInvalidDates) {
    const struct {
        int year;
        int month;
        int day;
    } cases[] = {{2023, 2, 29}, {2024, 2, 30}, {1900, 2, 29}, {2024, 4, 31},
                 {2024, 0, 1},  {2024, 13, 1}, {2024, 1, 0},  {2024, 1, -1},
                 {0, 1, 1},     {-5, 1, 1},    {10000, 1, 1}, {2024, 1, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        // A refused date must leave the output as it was; 123 is there to show an overwrite.
        TDateTime out = 123;
        EXPECT_FALSE(TryEncodeDate(c.year, c.month, c.day, out));
        EXPECT_EQ(out, 123);
        EXPECT_THROW(EncodeDate(c.year, c.month, c.day), std::invalid_argument);
    }
}

TEST(DateCalendar, DayOfYear) {
    const struct {
        int year;
        int month;
        int day;
        int dayOfYear;
    } cases[] = {{2024, 1, 1, 1},     {2024, 2, 29, 60},   {2024, 3, 1, 61},    {2023, 3, 1, 60},
                 {2024, 12, 31, 366}, {2023, 12, 31, 365}, {1899, 12, 29, 363}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        // The 18:00 must not shift the day. For 29 December 1899 the value is -1.75, which has to
        // be cut towards zero to -1, day 363; rounding down would give -2, day 362.
        EXPECT_EQ(DayOfYear(At(c.year, c.month, c.day, 18)), c.dayOfYear)
            << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST(DateCalendar, BothWeekdayConventions) {
    // Both numberings run from 1 to 7, one starting on Sunday and the other on Monday, so Sunday
    // is 1 in the first and 7 in the second. The rows before day 0 matter because the C++
    // remainder of a negative number is not positive.
    const struct {
        int year;
        int month;
        int day;
        int sundayFirst;
        int iso;
    } cases[] = {
        {2024, 1, 1, 2, 1},   // Monday
        {2024, 1, 6, 7, 6},   // Saturday
        {2024, 1, 7, 1, 7},   // Sunday
        {2008, 3, 5, 4, 3},   // Wednesday
        {1899, 12, 30, 7, 6}, // Saturday, day 0
        {1899, 12, 29, 6, 5}, // Friday, before day 0
        {1800, 1, 1, 4, 3},   // Wednesday
        {1, 1, 1, 2, 1},      // Monday
        {9999, 12, 31, 6, 5}, // Friday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        // 21:30 is past the middle of the day, so rounding to the nearest day number would give
        // the next weekday.
        const TDateTime evening = At(c.year, c.month, c.day, 21, 30);
        EXPECT_EQ(DayOfWeek(evening), c.sundayFirst);
        EXPECT_EQ(DayOfTheWeek(evening), c.iso);
    }
}

TEST(DateTimeOfDay, EncodesAndDecodesTimes) {
    // A quarter and a half of a day are exact in binary, so plain equality is fine here.
    EXPECT_EQ(EncodeTime(6, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(12, 0, 0), 0.5);
    // Most clock times have no exact binary fraction. A decode that cut off instead of rounding to
    // the millisecond could give 19:05:08.999 here.
    ExpectTime(At(2008, 3, 5, 19, 5, 9), 19, 5, 9, 0);
    ExpectTime(At(2008, 3, 5, 23, 59, 59, 999), 23, 59, 59, 999);
    ExpectTime(At(2008, 3, 5, 0, 0, 0, 1), 0, 0, 0, 1);
    // One millisecond before midnight is still the same day; only a smaller remainder rolls over.
    ExpectDate(At(2008, 3, 5, 23, 59, 59, 999), 2008, 3, 5);
}

TEST(DateTimeOfDay, RejectsInvalidTimes) {
    // Each row puts a single field just outside its range and leaves the others at 0, so one
    // missing bound shows up alone.
    const int cases[][4] = {{24, 0, 0, 0}, {-1, 0, 0, 0},   {0, 60, 0, 0},
                            {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, 0, 0, -1}};
    for (const auto& c : cases) {
        TDateTime out = 0;
        EXPECT_FALSE(TryEncodeTime(c[0], c[1], c[2], c[3], out));
        EXPECT_THROW(EncodeTime(c[0], c[1], c[2], c[3]), std::invalid_argument);
    }
}

// Before day 0 the whole part is the day and the size of the fraction is the time, so -1.25 is day
// -1 at 06:00. Within such a day a later time is a smaller number: 18:00 is -1.75. Comparing two
// raw values there does not give their order in time.
TEST(DateTimeOfDay, BeforeDayZeroTheFractionIsTheTime) {
    ExpectDate(-1.25, 1899, 12, 29);
    ExpectTime(-1.25, 6, 0, 0, 0);
    EXPECT_EQ(At(1899, 12, 29, 6), -1.25);
    EXPECT_EQ(At(1800, 1, 1, 18), -36522.75);
    ExpectTime(-36522.75, 18, 0, 0, 0);
    // -0.25 is 30 December 06:00, the same as 0.25.
    ExpectDate(-0.25, 1899, 12, 30);
    ExpectTime(-0.25, 6, 0, 0, 0);
}

TEST(DateTimeOfDay, ATimeThatRoundsToMidnightIsTheNextDay) {
    // This is under a microsecond before midnight. Rounded to milliseconds the time is 24:00, so
    // the date must move on as well, and the date, DateOf and the weekday must all agree on 29
    // February.
    const TDateTime almost = EncodeDate(2024, 2, 28) + 0.99999999999;
    ExpectDate(almost, 2024, 2, 29);
    ExpectTime(almost, 0, 0, 0, 0);
    EXPECT_EQ(DateOf(almost), EncodeDate(2024, 2, 29));
    EXPECT_EQ(DayOfWeek(almost), DayOfWeek(EncodeDate(2024, 2, 29)));

    // The value is about -2, yet it belongs to day -1 just before midnight. Its carry must go up
    // to day 0, 30 December, and not down to day -2.
    const TDateTime almostBefore = EncodeDate(1899, 12, 29) - 0.99999999999;
    ExpectDate(almostBefore, 1899, 12, 30);

    // The last representable day cannot roll over.
    const TDateTime last = kMaxDayNumber + 0.999999995; // 0.4 ms before midnight
    // Rounding would give midnight of a day in the year 10000, which has no valid value, so the
    // time stays at the last millisecond.
    ExpectDate(last, 9999, 12, 31);
    ExpectTime(last, 23, 59, 59, 999);
}

TEST(DateArithmetic, DateOfDropsTheTime) {
    EXPECT_EQ(DateOf(At(2008, 3, 5, 19, 5, 9)), 39512);
    // Towards zero, not down: rounding down would give -2, which is 28 December.
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(DateOf(39512), 39512);
}

// Adding days to the raw number fails across day 0. 29 December 06:00 is -1.25, and two days later
// is 1.25; the plain sum 0.75 would be 30 December 18:00. The day and the time have to be split,
// the day moved, and both composed again.
TEST(DateArithmetic, IncDayKeepsTheTimeAcrossDayZero) {
    const struct {
        TDateTime from;
        int days;
        TDateTime expected;
    } cases[] = {
        {At(2024, 2, 28, 10), 1, At(2024, 2, 29, 10)},
        {At(2024, 3, 1, 10), -1, At(2024, 2, 29, 10)},
        {At(1899, 12, 29, 6), 1, At(1899, 12, 30, 6)},
        {At(1899, 12, 29, 6), 2, At(1899, 12, 31, 6)},
        {At(1899, 12, 31, 6), -3, At(1899, 12, 28, 6)},
        {-0.25, 1, At(1899, 12, 31, 6)},
        {At(2024, 1, 1), 366, At(2025, 1, 1)},
    };
    for (const auto& c : cases) {
        // Splitting off the time and putting it back may change the last bits, so a few units of
        // rounding are allowed.
        EXPECT_DOUBLE_EQ(IncDay(c.from, c.days), c.expected) << c.from << " + " << c.days;
    }
}

// The day is cut to the length of the month arrived at: 31 January 2024 plus 1 gives 29 February.
// Months carry into years both ways: March 2024 minus 25 is February 2022.
TEST(DateArithmetic, IncMonthClampsTheDay) {
    const struct {
        YMD from;
        int months;
        YMD expected;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 5, 31}, 1, {2024, 6, 30}},
        {{2024, 12, 15}, 1, {2025, 1, 15}}, {{2024, 1, 15}, -1, {2023, 12, 15}},
        {{2024, 2, 29}, 12, {2025, 2, 28}}, {{2024, 2, 29}, 48, {2028, 2, 29}},
        {{2024, 3, 5}, -25, {2022, 2, 5}},  {{2024, 3, 5}, 0, {2024, 3, 5}},
        {{1899, 12, 29}, 1, {1900, 1, 29}}, {{1900, 1, 31}, -1, {1899, 12, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.year << '-' << c.from.month << '-' << c.from.day
                                        << " + " << c.months);
        // The time must survive the move, also from 29 December 1899 into 1900, where the fraction
        // changes from counting down to counting up.
        const TDateTime result =
            IncMonth(At(c.from.year, c.from.month, c.from.day, 7, 30), c.months);
        ExpectDate(result, c.expected.year, c.expected.month, c.expected.day);
        ExpectTime(result, 7, 30, 0, 0);
    }
}

TEST(DateArithmetic, StartOfMonth) {
    EXPECT_EQ(StartOfMonth(At(2024, 3, 5, 19, 5)), EncodeDate(2024, 3, 1));
    EXPECT_EQ(StartOfMonth(At(2024, 3, 1)), EncodeDate(2024, 3, 1));
    EXPECT_EQ(StartOfMonth(At(1899, 12, 29, 6)), EncodeDate(1899, 12, 1));
}

// Leaving the range is reported by NaN and not by an exception, so a caller has to test the
// result. The extreme int arguments would overflow if they were added to a month or day count in
// int.
TEST(DateArithmetic, ResultsOutsideTheRangeAreNaN) {
    EXPECT_TRUE(std::isnan(IncMonth(EncodeDate(9999, 12, 1), 1)));
    EXPECT_TRUE(std::isnan(IncMonth(EncodeDate(1, 1, 31), -1)));
    EXPECT_TRUE(std::isnan(IncMonth(EncodeDate(2024, 1, 1), std::numeric_limits<int>::max())));
    EXPECT_TRUE(std::isnan(IncMonth(EncodeDate(2024, 1, 1), std::numeric_limits<int>::min())));
    EXPECT_TRUE(std::isnan(IncDay(EncodeDate(9999, 12, 31), 1)));
    EXPECT_TRUE(std::isnan(IncDay(EncodeDate(1, 1, 1), -1)));
    EXPECT_TRUE(std::isnan(IncDay(EncodeDate(2024, 1, 1), std::numeric_limits<int>::min())));
    // The last month itself can still be reached, so the limit is not one month too early.
    ExpectDate(IncMonth(EncodeDate(9999, 11, 30), 1), 9999, 12, 30);
}

// No function here throws on an invalid value. A DayNumber of 0 is also 30 December 1899, so only
// IsValidDateTime tells the two apart.
TEST(DateInvalidValue, QueriesGiveZerosAndResultsNaN) {
    // Besides NaN and the infinities these are the first whole numbers beyond both ends, and
    // 1e300, which no int can hold: the range must be checked before any conversion to int.
    const TDateTime cases[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               kMaxDayNumber + 1.0,
                               kMinDayNumber - 1.0,
                               1e300};
    for (const TDateTime value : cases) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(IsValidDateTime(value));
        ExpectDate(value, 0, 0, 0);
        ExpectTime(value, 0, 0, 0, 0);
        EXPECT_EQ(DayNumber(value), 0);
        EXPECT_EQ(DayOfYear(value), 0);
        EXPECT_EQ(DayOfWeek(value), 0);
        EXPECT_EQ(DayOfTheWeek(value), 0);
        EXPECT_TRUE(std::isnan(DateOf(value)));
        EXPECT_TRUE(std::isnan(IncDay(value, 1)));
        EXPECT_TRUE(std::isnan(IncMonth(value, 1)));
        EXPECT_TRUE(std::isnan(StartOfMonth(value)));
    }
    // The range includes the times of its first and last day. The first day lies before day 0, so
    // its noon is half a day below kMinDayNumber.
    EXPECT_TRUE(IsValidDateTime(kMinDayNumber - 0.5));
    EXPECT_TRUE(IsValidDateTime(kMaxDayNumber + 0.5));
}

} // namespace
} // namespace core
