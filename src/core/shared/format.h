#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Formats with the classic desktop date-time pattern language (letters in any case):
//   d dd ddd dddd   day, day with two digits, short and long day name
//   ddddd dddddd    the locale's short and long date format
//   m mm mmm mmmm   month, two digits, short and long name; m and mm after an h token are minutes
//   y yy / yyy yyyy two-digit / four-digit year
//   h hh n nn s ss  hour, minute, second (hour on a 12-hour clock when an am/pm token is present)
//   z zzz           milliseconds
//   ampm am/pm a/p  the locale's AM/PM string; "am"/"pm" or "a"/"p" in the pattern's letter case
//   c               short date, then the long time unless the time is 00:00:00.000
//   / :             the locale's date and time separators
//   "..." '...'     literal text; any other character is copied as it is
// An invalid value (see IsValidDateTime) gives an empty text.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const Locale& loc = Locale::English());
// FormatDateTime("mmmm d", day, loc) ("January 5") without reading a pattern: year tables
// label every row of a year with it.
std::string LongMonthDay(TDateTime day, const Locale& loc = Locale::English());
// LongMonthDay of every day of `year`, 1 January first. The labels of a year hang only on its
// length and the locale's month names: they are made once for each and shared, for the tables
// that label a whole year at every load.
std::shared_ptr<const std::vector<std::string>>
LongMonthDayLabels(int year, const Locale& loc = Locale::English());

// Formats with the classic number pattern language: 0 (digit always shown), # (optional digit),
// . (decimal separator), , before the decimal point (thousands grouping), quoted literal text and
// up to three sections positive;negative;zero. Rounds half away from zero on the value's
// 15-significant-digit decimal form, so 2.675 gives 2.68 with "0.00"; a value that rounds to zero
// never shows a sign. An empty pattern, NaN or an infinity gives the FloatToStr text.
std::string FormatFloat(std::string_view pattern, double value,
                        const Locale& loc = Locale::English());

// The value with exactly `decimals` decimals (clamped to 0..kMaxFixedDecimals), rounded like
// FormatFloat; "%0.1f" is FormatFixed(v, 1).
inline constexpr int kMaxFixedDecimals = 350;
std::string FormatFixed(double value, int decimals, const Locale& loc = Locale::English());

// The shortest text of the value with at most 15 significant digits: "150", "150.5", "-2.5";
// magnitudes from 1E15 up and below 1E-4 use an exponent ("1E20", "1.5E-5"). NaN gives "NAN",
// infinities "INF" and "-INF".
std::string FloatToStr(double value, const Locale& loc = Locale::English());

// Accepts blanks around, an optional sign, digits with at most one locale decimal separator and
// an optional exponent (e or E, optional sign, digits). Anything else, the empty text and values
// out of the double range (overflow and underflow) give false.
bool TryStrToFloat(std::string_view text, double& out, const Locale& loc = Locale::English());
// The same with `decimalSeparator` in place of the locale's, for a number that may have been
// written under another locale.
bool TryStrToFloat(std::string_view text, double& out, char decimalSeparator);

// What a number the user typed turned out to be.
enum class TTypedKind {
    Number,    // Value holds it
    Empty,     // nothing but blanks
    Ambiguous, // "1,500": a decimal or a thousands separator, nothing tells which
    NotANumber
};
struct TTypedNumber {
    TTypedKind Kind = TTypedKind::Empty;
    double Value = 0;
};
// Reads a number as people type it, whatever their locale: blanks around, an optional sign, digits
// and at most one separator, a point or a comma, which is the decimal separator ("2,5" and "2.5"
// are both 2.5; ".5" and "5." read too). Thousands separators are never guessed: a separator
// other than the locale's decimal one that stands after one to three digits (not led by 0) and
// before exactly three ("1,500" in English, "1.500" in German) could be either, and is Ambiguous.
// Two separators, an exponent, blanks inside and any other character are NotANumber.
TTypedNumber ReadTypedNumber(std::string_view text, const Locale& loc = Locale::English());
// The sentence that tells the user why `text` is refused: it names the text and, for Ambiguous,
// how to type either number it could mean. Empty for a Number.
std::string TypedNumberProblem(std::string_view text, const TTypedNumber& read,
                               const Locale& loc = Locale::English());

// 32-bit signed decimal, optional sign, blanks around allowed; overflow gives false.
bool TryStrToInt(std::string_view text, int& out);

// The value in the locale's ShortDateFormat.
std::string DateToStr(TDateTime value, const Locale& loc = Locale::English());

// Reads a date in the field order of the locale's ShortDateFormat, e.g. "3/5/2024" for M/d/yyyy
// or "05.03.2024" for dd.MM.yyyy. The fields are separated by the locale's date separator or any
// of / - . (blanks around them allowed); a one- or two-digit year means 1950..2049. Invalid dates,
// a time part and any other text give false.
bool TryStrToDate(std::string_view text, TDateTime& out, const Locale& loc = Locale::English());

} // namespace core
