/*
 * Runs the date and number formatters and parsers against tables of inputs and expected results,
 * in English and in locales built here. Most tests loop over such a table and print the input on
 * failure, so a failing row can be found without a debugger. Round-trip tests feed formatter
 * output to the matching parser under the same locale. The tests share no variables, but one
 * changes the numeric locale of the whole process and must restore it before it ends.
 */
#include "core/shared/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace core {
namespace {

// Date and time go through ComposeDateTime instead of a plain sum because before day zero the
// fraction still counts forward from midnight: -1.25 is 06:00 on the day before day zero. The
// defaults give midnight.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int ms = 0) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, ms));
}

// A locale that differs from English where formatters tend to assume: day before month, decimal
// and thousand separators swapped, and names with multi-byte letters. "Mai", "Juni", "Juli" and
// "März" have no dot, so a dot added by code instead of taken from the table would show.
Locale German() {
    Locale loc;
    loc.ShortMonthNames = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                           "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    loc.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // Day names start with Sunday, so a Wednesday takes index 3, "Mi.".
    loc.ShortDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
    loc.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                        "Donnerstag", "Freitag", "Samstag"};
    loc.ShortDateFormat = "dd.MM.yyyy";
    loc.LongDateFormat = "dddd, d. mmmm yyyy";
    loc.ShortTimeFormat = "hh:nn";
    loc.LongTimeFormat = "hh:nn:ss";
    loc.DateSeparator = '.';
    loc.TimeSeparator = ':';
    // With empty marker texts, an ampm token still selects the 12-hour clock but prints nothing:
    // 19:05 under "h:nn ampm" gives "7:05 " with the blank kept.
    loc.TimeAMString = "";
    loc.TimePMString = "";
    loc.DecimalSeparator = ',';
    loc.ThousandSeparator = '.';
    return loc;
}

// Sets just the date order and separator; the other fields keep the defaults of Locale. The
// capital MM is read as the month, like mm.
Locale Iso() {
    Locale loc;
    loc.ShortDateFormat = "yyyy-MM-dd";
    loc.DateSeparator = '-';
    return loc;
}

struct PatternCase {
    const char* pattern;
    const char* expected;
};

// ---- FormatDateTime ----

TEST(FormatDateTime, PatternsOnAnEvening) {
    // The single-digit fields show whether a token pads, hour 19 separates the two clocks, and 42
    // ms tells z ("42") from zzz ("042").
    const TDateTime evening = At(2008, 3, 5, 19, 5, 9, 42);
    // Two rules depend on neighbouring tokens. One or two m directly after an hour token mean
    // minutes, and quoted text between them does not break the link. An AM/PM token changes hours
    // that stand before it, so the pattern must be scanned ahead: "h ampm" gives 7, not 19. The
    // am/pm and a/p forms copy their letter case from the pattern, whereas ampm takes its text
    // from the locale.
    const PatternCase cases[] = {
        {"dddddd", "Wednesday, March 5, 2008"},
        {"ddddd", "3/5/2008"},
        {"mmmm d", "March 5"},
        {"mmm d", "Mar 5"},
        {"mmm d, yyyy", "Mar 5, 2008"},
        {"mmm dd, yyyy", "Mar 05, 2008"},
        {"mmmm d, yyyy", "March 5, 2008"},
        {"dddd mmmm, d, yyyy", "Wednesday March, 5, 2008"},
        {"dddd mmm dd", "Wednesday Mar 05"},
        {"mmm-dd-yyy", "Mar-05-2008"},
        {"ddd", "Wed"},
        {"mmm", "Mar"},
        {"mmmm", "March"},
        {"d", "5"},
        {"hh:mm ampm", "07:05 PM"},
        {"h:mm ampm", "7:05 PM"},
        {"h ampm", "7 PM"},
        {"c", "3/5/2008 7:05:09 PM"},
        {"hh:nn", "19:05"},
        {"h:n:s.z", "19:5:9.42"},
        {"hh:nn:ss.zzz", "19:05:09.042"},
        {"yy", "08"},
        {"y", "08"},
        {"dd/mm/yyyy", "05/03/2008"},
        {"DD/MM/YYYY", "05/03/2008"},
        {"MMMM D", "March 5"},
        {"mm", "03"},
        {"h:m", "19:5"},
        {"hh mmm", "19 Mar"}, // three m after h stay a month name
        {"hh 'h' mm", "19 h 05"},
        {"hh d mm", "19 5 03"}, // a day token in between: month again
        {"h am/pm", "7 pm"},
        {"h AM/PM", "7 PM"},
        {"h Am/pM", "7 pM"},
        {"h a/p", "7 p"},
        {"h A/P", "7 P"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDateTime(c.pattern, evening), c.expected) << c.pattern;
    }
}

TEST(FormatDateTime, PatternsOnAMorning) {
    // A Sunday in December reaches the first day name and the last month name, where an index that
    // is off by one would leave the table.
    const TDateTime morning = At(2024, 12, 29, 9, 4, 3, 7);
    const PatternCase cases[] = {
        {"dddddd", "Sunday, December 29, 2024"},
        {"ddddd", "12/29/2024"},
        {"dddd mmm dd", "Sunday Dec 29"},
        {"mmm-dd-yyy", "Dec-29-2024"},
        {"hh:mm ampm", "09:04 AM"},
        {"h:mm ampm", "9:04 AM"},
        {"h ampm", "9 AM"},
        {"h a/p", "9 a"},
        {"hh:nn:ss.zzz", "09:04:03.007"},
        {"c", "12/29/2024 9:04:03 AM"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDateTime(c.pattern, morning), c.expected) << c.pattern;
    }
}

TEST(FormatDateTime, TwelveHourClockEdges) {
    // Hours 0 and 12 both print as 12, with AM and PM telling them apart. Hour 22 becomes 10, so a
    // single h must still print two digits when it needs them.
    const struct {
        int hour;
        int minute;
        const char* twelve;
        const char* twentyFour;
    } cases[] = {
        {0, 30, "12:30 AM", "00:30"},  {11, 59, "11:59 AM", "11:59"}, {12, 0, "12:00 PM", "12:00"},
        {12, 30, "12:30 PM", "12:30"}, {13, 0, "1:00 PM", "13:00"},   {22, 0, "10:00 PM", "22:00"},
        {23, 59, "11:59 PM", "23:59"},
    };
    for (const auto& c : cases) {
        const TDateTime value = At(2024, 3, 5, c.hour, c.minute);
        EXPECT_EQ(FormatDateTime("h:mm ampm", value), c.twelve);
        EXPECT_EQ(FormatDateTime("hh:nn", value), c.twentyFour);
    }
    EXPECT_EQ(FormatDateTime("h ampm", At(2024, 3, 5, 22)), "10 PM");
}

TEST(FormatDateTime, QuotedAndOtherLiterals) {
    const TDateTime value = At(2008, 3, 5, 19, 5, 9);
    // Either quote character encloses literal text, and the other kind inside it is plain text. A
    // doubled quote is not an escape: 'it''s' is two quoted runs side by side, giving "its". A
    // quote left open runs to the end of the pattern, and characters that are no token are copied.
    const PatternCase cases[] = {
        {"'Today is' dddd", "Today is Wednesday"},
        {"\"d\" d", "d 5"},
        {"'it''s' d", "its 5"},
        {"\"ddd/mm\" mm", "ddd/mm 03"},
        {"d 'unclosed", "5 unclosed"},
        {"d [x] #", "5 [x] #"},
        {"Week of d", "Week of 5"}, // W, e, k, o, f are not tokens
        {"", ""},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDateTime(c.pattern, value), c.expected) << c.pattern;
    }
}

TEST(FormatDateTime, CWithoutTimeShowsTheDateOnly) {
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2008, 3, 5)), "3/5/2008");
    // One millisecond is enough to bring the time back although the shown seconds are zero, so the
    // choice depends on the whole time part and not on the printed fields.
    EXPECT_EQ(FormatDateTime("c", At(2008, 3, 5, 0, 0, 0, 1)), "3/5/2008 12:00:00 AM");
}

TEST(FormatDateTime, YearsAreZeroPadded) {
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd", EncodeDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(FormatDateTime("yy", EncodeDate(2005, 1, 1)), "05");
    EXPECT_EQ(FormatDateTime("dddddd", EncodeDate(9999, 12, 31)), "Friday, December 31, 9999");
    // Day -1 is 12/29/1899 and the fraction .25 adds six hours to it. Rounding down to -2 and
    // adding .75 would give 18:00 a day earlier.
    EXPECT_EQ(FormatDateTime("ddddd hh:nn", -1.25), "12/29/1899 06:00");
}

TEST(FormatDateTime, UsesTheLocale) {
    const Locale de = German();
    const TDateTime value = At(2008, 3, 5, 19, 5, 9);
    // In "d/m/yy" the slash stands for the locale's date separator and comes out as a dot, while
    // the dot in "ddd d. mmm" is literal. The ddddd, dddddd and c tokens expand to the locale's
    // own patterns.
    const PatternCase cases[] = {
        {"ddddd", "05.03.2008"},       {"dddddd", "Mittwoch, 5. März 2008"},
        {"ddd d. mmm", "Mi. 5. März"}, {"d/m/yy", "5.3.08"},
        {"c", "05.03.2008 19:05:09"},  {"h:nn ampm", "7:05 "}, // the locale has no AM/PM text
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDateTime(c.pattern, value, de), c.expected) << c.pattern;
    }

    // Changing the separators alone shows that slash and colon are placeholders even in a pattern
    // given by the caller.
    Locale dots;
    dots.TimeSeparator = '.';
    dots.DateSeparator = '-';
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", value, dots), "2008-03-05 19.05");
}

TEST(FormatDateTime, SelfReferringLocaleFormatsStop) {
    // Each of these formats leads back to itself: ddddd expands to a pattern holding ddddd, and c
    // reaches the long time format, which is c again. Without a limit on nesting the calls would
    // recurse until the stack ran out.
    Locale loc;
    loc.ShortDateFormat = "ddddd|d";
    loc.LongDateFormat = "dddddd|c";
    loc.LongTimeFormat = "c";
    // The hour must not be zero, because c leaves out the time at midnight and the loop through
    // LongTimeFormat would then not be entered.
    const TDateTime value = At(2008, 3, 5, 19);
    // The text after the nested token must still be formatted, hence the search for "|5". How deep
    // the expansion goes is left open, so the other two checks just ask for some text.
    EXPECT_NE(FormatDateTime("ddddd", value, loc).find("|5"), std::string::npos);
    EXPECT_FALSE(FormatDateTime("dddddd", value, loc).empty());
    EXPECT_FALSE(FormatDateTime("c", value, loc).empty());
}

TEST(FormatDateTime, InvalidValueGivesEmptyText) {
    // Values that are no date give empty text instead of an exception or a wrapped date, and one
    // day past kMaxDayNumber already counts as such.
    EXPECT_EQ(FormatDateTime("dddddd", std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(FormatDateTime("d", kMaxDayNumber + 1.0), "");
    EXPECT_EQ(DateToStr(std::numeric_limits<double>::infinity()), "");
}

TEST(FormatDateTime, LongMonthDayIsTheMonthDayPattern) {
    // The list includes out-of-range and NaN values because LongMonthDay has to agree with the
    // general formatter on those as well.
    std::vector<TDateTime> values = {EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31), -1.25,
                                     kMaxDayNumber + 1.0, std::numeric_limits<double>::quiet_NaN()};
    // 2024 is a leap year, so 366 steps cover February 29 too. The added 0.75 is 18:00, which must
    // not affect the label.
    for (int n = 0; n < 366; ++n)
        values.push_back(EncodeDate(2024, 1, 1) + n + 0.75);
    for (const Locale& loc : {Locale::English(), German()})
        for (const TDateTime value : values)
            ASSERT_EQ(LongMonthDay(value, loc), FormatDateTime("mmmm d", value, loc)) << value;
    // The order is fixed as month, then day, even where the locale's own long date puts the day
    // first.
    EXPECT_EQ(LongMonthDay(EncodeDate(2024, 3, 5), German()), "März 5");
}

// The shared labels of a year are its days' LongMonthDay, whichever year of its length and
// whichever locale came before: a table made for other month names is not handed out.
TEST(FormatDateTime, YearLabelsAreTheLongMonthDayOfEachDay) {
    // 2024 and 2000 have 366 days and the other four years 365; 1900 is a century year without a
    // leap day. Repeats of a length let a table built for one year serve another.
    for (const int year : {2024, 2023, 1900, 2000, 9999, 1})
        for (const Locale& loc : {Locale::English(), German(), Locale::English()}) {
            SCOPED_TRACE(std::to_string(year) + " " + loc.LongMonthNames[2]);
            const auto labels = LongMonthDayLabels(year, loc);
            // The size is asserted before the loop because the loop bound comes from the table
            // itself: a table that is too short would otherwise pass unnoticed.
            ASSERT_EQ(labels->size(), IsLeapYear(year) ? 366U : 365U);
            const TDateTime newYear = EncodeDate(year, 1, 1);
            // Index n means n days after January 1. Index 59 is therefore February 29 in a leap
            // year and March 1 in any other, which is why tables cannot be shared between the two
            // lengths.
            for (std::size_t n = 0; n < labels->size(); ++n)
                ASSERT_EQ((*labels)[n], LongMonthDay(IncDay(newYear, static_cast<int>(n)), loc))
                    << n;
        }
}

// ---- FormatFloat / FormatFixed ----

struct NumberCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Halves round away from zero, judged by the decimal number as written and not by its binary
// value: 2.675 gives 2.68 though the stored double lies slightly below the half. A carry may add a
// digit or a group, as 999.999 becomes 1,000.00. A result that rounds to zero loses its minus
// sign.
TEST(FormatFloat, PatternsAndRounding) {
    // A 0 forces a digit and a # drops one that is not needed, so "#.##" prints 0.5 as ".5" and 2
    // without a point. Sections split by semicolons serve positive, negative and zero values. The
    // section is picked after rounding: -0.01 under "0.0;(0.0);zero" prints "zero". An empty
    // negative section falls back to the first one with a minus sign, and a quoted semicolon does
    // not split.
    const NumberCase cases[] = {
        {"0.00", 2.675, "2.68"}, // stored as 2.67499999...
        {"0.00", 1.005, "1.01"},
        {"0.0", 0.05, "0.1"},
        {"0.0", -0.05, "-0.1"},
        {"0.0", 0.25, "0.3"},
        {"0.0", -0.04, "0.0"},
        {"0", -0.4, "0"},
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.0", 9.96, "10.0"},
        {"0.0", 150, "150.0"},
        {"0.0", 0, "0.0"},
        {"0.00", 1e-20, "0.00"},
        {"0", 1234567, "1234567"},
        {"0", 1e20, "100000000000000000000"},
        {"0.0", 123456789.987654321, "123456790.0"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", -1234567.891, "-1,234,567.89"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"#,##0.00", 100, "100.00"},
        {"#,##0.00", 0, "0.00"},
        {"#,##0.00", -0.001, "0.00"},
        {"#,##0", 1234, "1,234"},
        {"#,##0", 123456, "123,456"},
        {"0,000", 12, "0,012"},
        {"00.0", 5.25, "05.3"},
        {"#.##", 0.5, ".5"},
        {"#.##", 2, "2"},
        {"0.##", 2.1, "2.1"},
        {"0.0#", 2.125, "2.13"},
        {"0.0#", 2.1, "2.1"},
        {".00", 12.5, "12.50"},
        {"#", 0, ""},
        {"'$'#,##0.00", 12.5, "$12.50"},
        {"0.0 h", 3.25, "3.3 h"},
        {"0.0 'h;0'", 3.25, "3.3 h;0"},
        {"0.0;(0.0)", 2.5, "2.5"},
        {"0.0;(0.0)", -2.5, "(2.5)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"0.0;(0.0);zero", -0.01, "zero"},
        {"0.0;;zero", -2.5, "-2.5"},
        {"", 150.5, "150.5"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << '"' << c.pattern << "\" " << c.value;
    }
}

TEST(FormatFloat, UsesTheLocaleSeparators) {
    const Locale de = German();
    // Comma and dot in the pattern are symbols for grouping and decimals, so callers write the
    // same pattern for every locale and the output swaps them.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, de), "1.234.567,89");
    EXPECT_EQ(FormatFloat("0.0", -0.05, de), "-0,1");
    EXPECT_EQ(FormatFloat("0", 2.5, de), "3");
}

TEST(FormatFloat, NonFiniteValues) {
    // The pattern is ignored for these values; FloatToStr gives the same three texts.
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatFixed, DecimalsAndRounding) {
    // A negative count of decimals acts as zero, so 3.7 with -1 gives "4". Thousands are not
    // grouped here, and the rounding and sign rules match those of FormatFloat.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.675, 2, "2.68"},   {0.05, 1, "0.1"}, {-0.04, 1, "0.0"},           {150, 1, "150.0"},
        {3.14159, 0, "3"},    {-1.5, 0, "-2"},  {1e-5, 3, "0.000"},          {99.95, 1, "100.0"},
        {-7.25, 3, "-7.250"}, {3.7, -1, "4"},   {1234567.5, 1, "1234567.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    }
    EXPECT_EQ(FormatFixed(2.5, 1, German()), "2,5");
    // The 2 counts the digit "1" and the separator; the 1000 requested decimals are cut to
    // kMaxFixedDecimals.
    EXPECT_EQ(FormatFixed(1, 1000).size(), 2u + kMaxFixedDecimals);
}

// ---- FloatToStr / TryStrToFloat / TryStrToInt ----

TEST(NumberFloatToStr, ShortestText) {
    // Text carries at most 15 significant digits without trailing zeros, which hides binary noise:
    // 0.1 + 0.2 prints "0.3". Plain notation ends at 15 integer digits, so 1e15 switches to an
    // exponent, and on the small side 0.0001 is still plain while 0.00001 is not. Negative zero
    // prints without a sign.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {150, "150"},
        {150.5, "150.5"},
        {0.1 + 0.2, "0.3"},
        {-2.50, "-2.5"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456.789, "123456.789"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-5"},
        {1.5e-5, "1.5E-5"},
        {-1.5e-7, "-1.5E-7"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-2.5e20, "-2.5E20"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(FloatToStr(150.5, German()), "150,5");
    EXPECT_EQ(FloatToStr(1.5e-5, German()), "1,5E-5");
}

TEST(NumberParse, TryStrToFloat) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"1.5", 1.5},    {" 42 ", 42},     {"\t7\t", 7},     {"-0.25", -0.25},
        {"+3", 3},       {".5", 0.5},      {"5.", 5},        {"1e3", 1000},
        {"1E-3", 0.001}, {"2.5e+2", 250},  {"-2.5E2", -250}, {"00012", 12},
        {"0", 0},        {"1e308", 1e308}, {"0.1", 0.1},     {"123456.789", 123456.789},
    };
    for (const auto& c : accepted) {
        double out = -1;
        EXPECT_TRUE(TryStrToFloat(c.text, out)) << '"' << c.text << '"';
        // Exact comparison is intended: parsing must yield the same double as the compiler does
        // for the literal.
        EXPECT_EQ(out, c.value) << '"' << c.text << '"';
    }
    // Hex, "nan" and "inf" are refused although the C library's strtod takes them. So are values
    // out of range: 1e400 must not become infinity, nor 1e-400 zero. Grouping commas and digits
    // outside ASCII fail as well.
    const char* rejected[] = {"",    "   ", "-",   "+",     ".",      "1,5",    "1,000", "1.2.3",
                              "1e",  "1e+", "e5",  "0x10",  "nan",    "inf",    "1.5x",  "1 5",
                              "- 1", "--1", "+-1", "1e400", "-1e400", "1e-400", "1e5.5", "١"};
    for (const char* text : rejected) {
        double out = -1;
        EXPECT_FALSE(TryStrToFloat(text, out)) << '"' << text << '"';
    }
}

TEST(NumberParse, TryStrToFloatWithDecimalComma) {
    const Locale de = German();
    double out = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", out, de));
    EXPECT_EQ(out, 1.5);
    EXPECT_TRUE(TryStrToFloat("-,25e1", out, de));
    EXPECT_EQ(out, -2.5);
    // The dot is refused outright under a decimal comma. Skipping it as a grouping mark would turn
    // 1.5 into 15.
    EXPECT_FALSE(TryStrToFloat("1.5", out, de));
    EXPECT_FALSE(TryStrToFloat("1.000,5", out, de));
}

// A typed number reads the same with either separator in either locale; only a separator that
// may group thousands in the user's locale and stands where a grouping would is refused.
TEST(TypedNumber, EitherSeparatorUnderEitherLocale) {
    // A text is ambiguous when one to three digits, not starting with zero, precede the locale's
    // thousand separator and exactly three follow. "0,500", "1234,567" and "1,5000" each break one
    // of these conditions and read as decimals. Exponents, which TryStrToFloat accepts, are
    // refused here.
    const struct {
        const char* text;
        TTypedKind english;
        TTypedKind german;
        double value; // when both read a number
    } cases[] = {
        {"2,5", TTypedKind::Number, TTypedKind::Number, 2.5},
        {"2.5", TTypedKind::Number, TTypedKind::Number, 2.5},
        {" -72,25 ", TTypedKind::Number, TTypedKind::Number, -72.25},
        {"+3", TTypedKind::Number, TTypedKind::Number, 3},
        {",5", TTypedKind::Number, TTypedKind::Number, 0.5},
        {"5.", TTypedKind::Number, TTypedKind::Number, 5},
        {"0,500", TTypedKind::Number, TTypedKind::Number, 0.5},
        {"1500", TTypedKind::Number, TTypedKind::Number, 1500},
        {"1234,567", TTypedKind::Number, TTypedKind::Number, 1234.567},
        {"1,5000", TTypedKind::Number, TTypedKind::Number, 1.5},
        {"99999", TTypedKind::Number, TTypedKind::Number, 99999},
        {"1,500", TTypedKind::Ambiguous, TTypedKind::Number, 0},
        {"-12,345", TTypedKind::Ambiguous, TTypedKind::Number, 0},
        {"1.500", TTypedKind::Number, TTypedKind::Ambiguous, 0},
        {"", TTypedKind::Empty, TTypedKind::Empty, 0},
        {"  ", TTypedKind::Empty, TTypedKind::Empty, 0},
        {"1,500.5", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"1.000,5", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"1 500", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"1e3", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"2,5 mi", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {",", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"-", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
        {"abc", TTypedKind::NotANumber, TTypedKind::NotANumber, 0},
    };
    for (const auto& c : cases) {
        const TTypedNumber english = ReadTypedNumber(c.text, Locale::English());
        const TTypedNumber german = ReadTypedNumber(c.text, German());
        EXPECT_EQ(english.Kind, c.english) << '"' << c.text << '"';
        EXPECT_EQ(german.Kind, c.german) << '"' << c.text << '"';
        // Rows where just one locale reads a number carry 0 as a filler value, so they are left
        // out here; the two checks after the loop cover "1,500" and "1.500".
        if (english.Kind == TTypedKind::Number && german.Kind == TTypedKind::Number) {
            EXPECT_EQ(english.Value, c.value) << '"' << c.text << '"';
            EXPECT_EQ(german.Value, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(ReadTypedNumber("1,500", German()).Value, 1.5);
    EXPECT_EQ(ReadTypedNumber("1.500").Value, 1.5);
}

TEST(TypedNumber, TheProblemNamesTheTextAndWhatItCouldMean) {
    EXPECT_EQ(TypedNumberProblem("1,500", ReadTypedNumber("1,500")),
              "\"1,500\" could be 1500 or 1.5. Type 1500 or 1.5.");
    // The locale goes to both calls: the first decides which separator is doubtful, the second
    // writes the suggestion with it, so the decimal reading appears as 1,5.
    EXPECT_EQ(TypedNumberProblem("1.500", ReadTypedNumber("1.500", German()), German()),
              "\"1.500\" could be 1500 or 1,5. Type 1500 or 1,5.");
    EXPECT_EQ(TypedNumberProblem(" 2x ", ReadTypedNumber(" 2x ")), "\"2x\" is not a number.");
    EXPECT_EQ(TypedNumberProblem("", ReadTypedNumber("")), "Nothing was typed: type a number.");
    // Empty text means there is nothing to report.
    EXPECT_EQ(TypedNumberProblem("2,5", ReadTypedNumber("2,5")), "");
}

TEST(NumberParse, RoundTripsFloatToStr) {
    // These values need no more than 15 significant digits. A value such as 1.0 / 3 would lose its
    // last digits in the text.
    for (const double value : {150.5, -2.5, 0.1, 1.5e-5, -2.5e20, 123456.789}) {
        for (const Locale& loc : {Locale::English(), German()}) {
            double back = 0;
            ASSERT_TRUE(TryStrToFloat(FloatToStr(value, loc), back, loc)) << value;
            EXPECT_DOUBLE_EQ(back, value);
        }
    }
}

// The process locale (Qt programs set it from the environment) must not change the separator.
TEST(NumberParse, IgnoresTheProcessLocale) {
    // The name must be copied, because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Locale names differ between systems, so two spellings are tried. A failed call leaves the
    // locale unchanged, which is why the skip needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    double out = 0;
    const bool parsed = TryStrToFloat("1.5", out);
    const std::string fixed = FormatFixed(1.5, 1);
    const std::string shortest = FloatToStr(1.5);
    // The results are gathered first and checked after this restore, so neither the checks nor
    // later tests in the process run under the German locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(parsed);
    EXPECT_EQ(out, 1.5);
    EXPECT_EQ(fixed, "1.5");
    EXPECT_EQ(shortest, "1.5");
}

TEST(NumberParse, TryStrToInt) {
    // Leading zeros do not count towards overflow, so a limit on text length would be wrong. The
    // smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
    // minus is applied.
    const struct {
        const char* text;
        int value;
    } accepted[] = {{"42", 42},
                    {" -17 ", -17},
                    {"+5", 5},
                    {"0", 0},
                    {"-0", 0},
                    {"007", 7},
                    {"2147483647", 2147483647},
                    {"-2147483648", -2147483647 - 1},
                    {"000000000000000000001", 1}};
    for (const auto& c : accepted) {
        int out = -1;
        EXPECT_TRUE(TryStrToInt(c.text, out)) << '"' << c.text << '"';
        EXPECT_EQ(out, c.value) << '"' << c.text << '"';
    }
    const char* rejected[] = {"",    "  ",  "-",    "+",   "2147483648", "-2147483649",
                              "1.0", "12a", "0x1F", "1 2", "--1",        "99999999999999999999",
                              "1e3", "１"};
    for (const char* text : rejected) {
        int out = 99;
        EXPECT_FALSE(TryStrToInt(text, out)) << '"' << text << '"';
        // A refused text must leave the caller's variable as it was.
        EXPECT_EQ(out, 99);
    }
}

// ---- DateToStr / TryStrToDate ----

TEST(DateToStr, UsesTheShortDateFormat) {
    const TDateTime value = At(2024, 3, 5, 19, 5);
    EXPECT_EQ(DateToStr(value), "3/5/2024");
    EXPECT_EQ(DateToStr(value, German()), "05.03.2024");
    EXPECT_EQ(DateToStr(value, Iso()), "2024-03-05");
}

struct DateTextCase {
    const char* text;
    int year;
    int month;
    int day;
};

// A failed ASSERT returns from this helper alone, so the caller's loop goes on with the next row.
// The comparison with EncodeDate also proves that no time part is added.
void ExpectParsed(const DateTextCase& c, const Locale& loc) {
    TDateTime out = 0;
    ASSERT_TRUE(TryStrToDate(c.text, out, loc)) << '"' << c.text << '"';
    EXPECT_EQ(out, EncodeDate(c.year, c.month, c.day)) << '"' << c.text << '"';
}

TEST(DateParse, EnglishMonthDayYear) {
    // One- and two-digit years fall in 1950 to 2049: 49 gives 2049 and 50 gives 1950. Three digits
    // are taken as they are, so 776 stays 776. Slash, dash and dot are interchangeable, with
    // blanks allowed around them.
    const DateTextCase accepted[] = {
        {"3/5/2024", 2024, 3, 5},   {"03/05/2024", 2024, 3, 5},   {" 3/5/2024 ", 2024, 3, 5},
        {"3-5-2024", 2024, 3, 5},   {"3.5.2024", 2024, 3, 5},     {"3 / 5 / 2024", 2024, 3, 5},
        {"12/31/99", 1999, 12, 31}, {"1/1/49", 2049, 1, 1},       {"1/1/50", 1950, 1, 1},
        {"1/1/00", 2000, 1, 1},     {"1/1/7", 2007, 1, 1},        {"2/29/2024", 2024, 2, 29},
        {"1/1/0001", 1, 1, 1},      {"12/31/9999", 9999, 12, 31}, {"7/4/776", 776, 7, 4},
    };
    for (const DateTextCase& c : accepted) {
        ExpectParsed(c, Locale::English());
    }
    // The whole text has to be a date, so a trailing time or an extra separator fails. Days are
    // checked against the calendar, as 2/29/2023 shows, and a year-first text is not recognised by
    // its shape: the field order comes from the locale.
    const char* rejected[] = {
        "",          "   ",       "2/30/2024",      "2/29/2023",  "13/1/2024", "0/1/2024",
        "1/0/2024",  "3/5/2024x", "3/5/2024 10:00", "3/5",        "3//5/2024", "3/5/",
        "/3/5/2024", "3/5/2024/", "3/5/02024",      "123/5/2024", "3/5/0000",  "a/b/c",
        "-3/5/2024", "3 5 2024",  "2024-03-05",     "3/5/2024.5", "3,5,2024",  "Mar 5, 2024",
    };
    for (const char* text : rejected) {
        TDateTime out = 0;
        EXPECT_FALSE(TryStrToDate(text, out)) << '"' << text << '"';
    }
}

TEST(DateParse, OtherFieldOrders) {
    const Locale de = German();
    const DateTextCase german[] = {
        {"05.03.2024", 2024, 3, 5},
        {"5.3.24", 2024, 3, 5},
        {"05/03/2024", 2024, 3, 5},
        {"31.12.1999", 1999, 12, 31},
    };
    for (const DateTextCase& c : german) {
        ExpectParsed(c, de);
    }
    TDateTime out = 0;
    EXPECT_FALSE(TryStrToDate("31.04.2024", out, de));
    // A month of 31 is an error; day and month are not swapped to rescue the input.
    EXPECT_FALSE(TryStrToDate("12.31.2024", out, de));

    const DateTextCase iso[] = {
        {"2024-03-05", 2024, 3, 5}, {"24-3-5", 2024, 3, 5}, {"2024/12/31", 2024, 12, 31}};
    for (const DateTextCase& c : iso) {
        ExpectParsed(c, Iso());
    }
    EXPECT_FALSE(TryStrToDate("3/5/2024", out, Iso()));

    // This format ends with a separator, so one closing dot is accepted but not required, and a
    // second one is refused.
    Locale hungarian;
    hungarian.ShortDateFormat = "yyyy. MM. dd.";
    hungarian.DateSeparator = '.';
    ExpectParsed({"2024. 03. 05.", 2024, 3, 5}, hungarian);
    ExpectParsed({"2024.03.05", 2024, 3, 5}, hungarian);
    EXPECT_FALSE(TryStrToDate("2024. 03. 05.. ", out, hungarian));

    // Blanks alone separate fields here because the locale's separator is a blank; under English
    // "3 5 2024" fails.
    Locale blanks;
    blanks.ShortDateFormat = "dd MM yyyy";
    blanks.DateSeparator = ' ';
    ExpectParsed({"05 03 2024", 2024, 3, 5}, blanks);
    EXPECT_FALSE(TryStrToDate("05 03", out, blanks));

    Locale quoted;
    // If the quoted letter counted as a field, the order would start with the year and 5/3/2024
    // could not read as 5 March.
    quoted.ShortDateFormat = "'Y:'d/M/yyyy"; // the quoted Y is not the year
    ExpectParsed({"5/3/2024", 2024, 3, 5}, quoted);
}

TEST(DateParse, RoundTripsDateToStr) {
    Locale twoDigitYear;
    twoDigitYear.ShortDateFormat = "d/M/yy";
    const Locale locales[] = {Locale::English(), German(), Iso(), twoDigitYear};
    for (const Locale& loc : locales) {
        // The range is exactly the century that two-digit years map to. One day later, 2050 would
        // be written as 50 and come back as 1950. Steps of 37 days vary both day and month without
        // trying all 36525 dates.
        for (int n = EncodeDate(1950, 1, 1); n <= EncodeDate(2049, 12, 31); n += 37) {
            TDateTime back = 0;
            ASSERT_TRUE(TryStrToDate(DateToStr(n, loc), back, loc))
                << loc.ShortDateFormat << " " << DateToStr(n, loc);
            ASSERT_EQ(back, n) << loc.ShortDateFormat << " " << DateToStr(n, loc);
        }
    }
}

} // namespace
} // namespace core
