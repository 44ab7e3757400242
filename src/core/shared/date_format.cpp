// Dates as text: the date-time patterns ("dddddd", "mmmm d", "hh:mm ampm", ...) and the short
// date read back in the locale's field order.
#include "core/shared/format.h"
#include "core/shared/format_text.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

using namespace format_text;

// One moment split into its fields. FormatDateTime fills it once and the nested formats share it.
// The month and the day of the week count from 1, so the name lookups subtract 1.
struct DateTimeParts {
    YMD date;
    int dayOfWeek; // 1 = Sunday
    int hour;
    int minute;
    int second;
    int ms;
};

// How the half of the day is spelled: Locale takes the locale's own strings, while Full and Letter
// copy their text out of the pattern and so keep its upper or lower case.
enum class AmPm { None, Locale, Full, Letter };

AmPm AmPmTokenAt(std::string_view pattern, size_t pos) {
    const std::string_view rest = pattern.substr(pos);
    if (StartsWithNoCase(rest, "am/pm")) {
        return AmPm::Full;
    }
    if (StartsWithNoCase(rest, "a/p")) {
        return AmPm::Letter;
    }
    if (StartsWithNoCase(rest, "ampm")) {
        return AmPm::Locale;
    }
    return AmPm::None;
}

// Looks through the whole pattern beforehand because the marker mostly stands after the hour it
// affects: in "h:mm ampm" the hour is written first. Quoted text is skipped, and a quote left open
// hides the rest of the pattern.
bool HasAmPmToken(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size();) {
        if (IsQuote(pattern[i])) {
            const size_t close = pattern.find(pattern[i], i + 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
        } else if (AmPmTokenAt(pattern, i) != AmPm::None) {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

// Nested formats (ddddd, dddddd, c) are expanded this many levels deep, so a locale format that
// names itself cannot recurse for ever.
constexpr int kMaxNesting = 2;

void AppendDateTime(std::string& out, std::string_view pattern, const DateTimeParts& v,
                    const Locale& loc, int depth);

// An AM/PM token at `i` ("am/pm", "a/p" or "ampm"): appends its text and returns the index after
// it; the letter as it stands when it starts no such token.
size_t AppendAmPm(std::string& out, std::string_view pattern, size_t i, const DateTimeParts& v,
                  const Locale& loc) {
    const bool am = v.hour < 12;
    switch (AmPmTokenAt(pattern, i)) {
    case AmPm::Full:
        // In "am/pm" the morning text starts at offset 0 and the afternoon text at 3, so "AM/PM"
        // at 15:00 gives "PM". The return value skips all five characters, whichever half was
        // used.
        out.append(pattern.substr(am ? i : i + 3, 2));
        return i + 5;
    case AmPm::Letter:
        out += pattern[am ? i : i + 2];
        return i + 3;
    case AmPm::Locale:
        out += am ? loc.TimeAMString : loc.TimePMString;
        return i + 4;
    case AmPm::None:
        break;
    }
    out += pattern[i];
    return i + 1;
}

void AppendDateToken(std::string& out, char token, size_t count, const DateTimeParts& v,
                     const Locale& loc, int depth) {
    switch (token) {
    case 'Y':
        if (count <= 2)
            AppendNumber(out, v.date.year % 100, 2);
        else
            AppendNumber(out, v.date.year, 4);
        break;
    case 'M':
        // One or two letters give the number, three the short name, four or more the long name.
        if (count <= 2) {
            AppendNumber(out, v.date.month, static_cast<int>(count));
        } else {
            const auto& names = count == 3 ? loc.ShortMonthNames : loc.LongMonthNames;
            out += names[static_cast<size_t>(v.date.month - 1)];
        }
        break;
    case 'D':
        if (count <= 2) {
            AppendNumber(out, v.date.day, static_cast<int>(count));
        } else if (count <= 4) {
            const auto& names = count == 3 ? loc.ShortDayNames : loc.LongDayNames;
            out += names[static_cast<size_t>(v.dayOfWeek - 1)];
        } else if (depth < kMaxNesting) {
            // Five letters stand for the locale's short date and six or more for its long one. At
            // the depth limit nothing is written: a format that names itself is expanded at depths
            // 1 and 2, and the token found at depth 2 is dropped.
            AppendDateTime(out, count == 5 ? loc.ShortDateFormat : loc.LongDateFormat, v, loc,
                           depth + 1);
        }
        break;
    case 'C':
        if (depth < kMaxNesting) {
            AppendDateTime(out, loc.ShortDateFormat, v, loc, depth + 1);
            // The time is left out at exactly midnight, so a value that is only a date shows no
            // time.
            if (v.hour != 0 || v.minute != 0 || v.second != 0 || v.ms != 0) {
                out += ' ';
                AppendDateTime(out, loc.LongTimeFormat, v, loc, depth + 1);
            }
        }
        break;
    }
}

void AppendTimeToken(std::string& out, char token, size_t count, const DateTimeParts& v,
                     bool twelveHour) {
    switch (token) {
    case 'H': {
        int hour = v.hour;
        if (twelveHour) {
            // Hours 0 and 12 both become 12, and 13 becomes 1.
            hour %= 12;
            if (hour == 0)
                hour = 12;
        }
        AppendNumber(out, hour, count == 1 ? 1 : 2);
        break;
    }
    case 'N':
        AppendNumber(out, v.minute, count == 1 ? 1 : 2);
        break;
    case 'S':
        AppendNumber(out, v.second, count == 1 ? 1 : 2);
        break;
    case 'Z':
        AppendNumber(out, v.ms, count == 1 ? 1 : 3);
        break;
    }
}

void AppendDateTime(std::string& out, std::string_view pattern, const DateTimeParts& v,
                    const Locale& loc, int depth) {
    // Decided for this pattern alone: a nested time format with its own AM/PM token uses the
    // twelve-hour clock without changing the pattern that named it, and the other way round.
    const bool twelveHour = HasAmPmToken(pattern);
    // The last date, time or AM/PM token written. Separators, quoted text and unknown letters
    // leave it as it is, which is how the "mm" of "hh:mm" still sees the hour before the colon. In
    // "hh:mm dd/mm" the second "mm" follows a day and stays the month.
    char lastToken = 0;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsQuote(c)) {
            i = AppendQuoted(out, pattern, i);
            continue;
        }
        if (!IsLetter(c)) {
            out += c == '/' ? loc.DateSeparator : c == ':' ? loc.TimeSeparator : c;
            ++i;
            continue;
        }
        char token = Upper(c);
        if (token == 'A') {
            // Must be known before AppendAmPm moves `i`. A plain "a" is copied as text and does
            // not count as a token.
            const bool isAmPm = AmPmTokenAt(pattern, i) != AmPm::None;
            i = AppendAmPm(out, pattern, i, v, loc);
            if (isAmPm)
                lastToken = 'A';
            continue;
        }
        size_t count = 1;
        // A run is counted without regard to case, so "Mm" is the same token as "mm".
        while (i + count < pattern.size() && Upper(pattern[i + count]) == token)
            ++count;
        // "m" right after an hour is the minute.
        if (token == 'M' && lastToken == 'H' && count <= 2)
            token = 'N';
        if (std::string_view("YMDC").find(token) != std::string_view::npos) {
            AppendDateToken(out, token, count, v, loc, depth);
            lastToken = token;
        } else if (std::string_view("HNSZ").find(token) != std::string_view::npos) {
            AppendTimeToken(out, token, count, v, twelveHour);
            lastToken = token;
        } else {
            out.append(pattern.substr(i, count));
        }
        i += count;
    }
}

// The field order of a short date format as the letters 'D', 'M' and 'Y'.
std::array<char, 3> DateOrder(std::string_view format) {
    // Where each field letter first occurs outside quotes, in the order of kFields; npos while it
    // has not been seen. For "yyyy-mm-dd" this ends as 8, 5, 0, and sorting by position gives Y,
    // M, D.
    std::array<size_t, 3> position = {std::string_view::npos, std::string_view::npos,
                                      std::string_view::npos};
    static constexpr std::array<char, 3> kFields = {'D', 'M', 'Y'};
    char first = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (IsQuote(format[i])) {
            const size_t close = format.find(format[i], i + 1);
            if (close == std::string_view::npos) {
                break;
            }
            // The loop's own increment then steps past the closing quote.
            i = close;
            continue;
        }
        for (size_t f = 0; f < kFields.size(); ++f) {
            if (Upper(format[i]) == kFields[f] && position[f] == std::string_view::npos) {
                position[f] = i;
                if (first == 0) {
                    first = kFields[f];
                }
            }
        }
    }
    if (std::find(position.begin(), position.end(), std::string_view::npos) == position.end()) {
        std::array<char, 3> order = kFields;
        std::sort(order.begin(), order.end(), [&](char a, char b) {
            const auto index = [](char field) { return field == 'D' ? 0 : field == 'M' ? 1 : 2; };
            return position[static_cast<size_t>(index(a))] <
                   position[static_cast<size_t>(index(b))];
        });
        return order;
    }
    // With a field missing, the order is guessed from the first letter found; a format that starts
    // with the month, or has no field at all, reads as month, day, year.
    if (first == 'D') {
        return {'D', 'M', 'Y'};
    }
    if (first == 'Y') {
        return {'Y', 'M', 'D'};
    }
    return {'M', 'D', 'Y'};
}

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value, const Locale& loc) {
    if (!IsValidDateTime(value)) {
        return {};
    }
    DateTimeParts parts{};
    parts.date = DecodeDate(value);
    parts.dayOfWeek = DayOfWeek(value);
    DecodeTime(value, parts.hour, parts.minute, parts.second, parts.ms);
    std::string out;
    AppendDateTime(out, pattern, parts, loc, 0);
    return out;
}

std::string LongMonthDay(TDateTime day, const Locale& loc) {
    if (!IsValidDateTime(day)) {
        return {};
    }
    const YMD date = DecodeDate(day);
    const std::string& month = loc.LongMonthNames[static_cast<size_t>(date.month - 1)];
    // Every year table labels its days with this: the day of the month (1..31) is written
    // directly.
    std::string out;
    // Room for the blank and at most two digits.
    out.reserve(month.size() + 3);
    out.append(month);
    out.push_back(' ');
    if (date.day >= 10)
        out.push_back(static_cast<char>('0' + date.day / 10));
    out.push_back(static_cast<char>('0' + date.day % 10));
    return out;
}

// Entry n labels the day n days after 1 January, so index 59 is 29 February in the leap table and
// 1 March in the other. The tables are kept per thread and need no lock; a caller still holding a
// replaced table keeps it alive through its shared pointer.
std::shared_ptr<const std::vector<std::string>> LongMonthDayLabels(int year, const Locale& loc) {
    struct Made {
        std::array<std::string, 12> Months;
        std::shared_ptr<const std::vector<std::string>> Labels;
    };
    // One table for common years and one for leap years, made again for other month names.
    thread_local std::array<Made, 2> made;
    const bool leap = IsLeapYear(year);
    Made& entry = made[leap ? 1 : 0];
    // The month names are compared by content, so changing the locale back and forth rebuilds the
    // table each time, while another locale with the same names reuses it.
    if (!entry.Labels || entry.Months != loc.LongMonthNames) {
        auto labels = std::make_shared<std::vector<std::string>>();
        // The labels carry no year, so 2000 and 2001 can stand for every leap and every common
        // year.
        const TDateTime newYear = EncodeDate(leap ? 2000 : 2001, 1, 1);
        const int days = leap ? 366 : 365;
        labels->reserve(static_cast<std::size_t>(days));
        for (int n = 0; n < days; ++n)
            labels->push_back(LongMonthDay(IncDay(newYear, n), loc));
        entry.Months = loc.LongMonthNames;
        entry.Labels = std::move(labels);
    }
    return entry.Labels;
}

std::string DateToStr(TDateTime value, const Locale& loc) {
    return FormatDateTime(loc.ShortDateFormat, value, loc);
}

// Reads three numbers in the order DateOrder finds, with a separator between them, and succeeds
// only if the whole trimmed text is used up. Month names are not understood, even when the short
// date format contains them.
bool TryStrToDate(std::string_view text, TDateTime& out, const Locale& loc) {
    text = Trim(text);
    const auto isSeparator = [&](char c) {
        return c == loc.DateSeparator || c == '/' || c == '-' || c == '.';
    };
    // Accepts the separator, blanks around it, or only blanks when the locale separates by a blank.
    const auto skipSeparator = [&](size_t& pos) {
        const size_t start = pos;
        while (pos < text.size() && IsBlank(text[pos])) {
            ++pos;
        }
        if (pos < text.size() && !IsDigit(text[pos]) && isSeparator(text[pos])) {
            ++pos;
            while (pos < text.size() && IsBlank(text[pos])) {
                ++pos;
            }
            return true;
        }
        // Blanks alone separate fields only where the locale's separator is itself a blank: "3 4
        // 2024" is refused when it is a slash, though "3 / 4 / 2024" is accepted.
        return pos > start && IsBlank(loc.DateSeparator);
    };

    const std::array<char, 3> order = DateOrder(loc.ShortDateFormat);
    int day = 0;
    int month = 0;
    int year = 0;
    size_t yearDigits = 0;
    size_t pos = 0;
    for (size_t field = 0; field < order.size(); ++field) {
        if (field > 0 && !skipSeparator(pos)) {
            return false;
        }
        // One digit more than the limit refuses the text instead of starting the next field, so
        // "05032024" without separators fails at its third digit when the day or month comes
        // first.
        const size_t maxDigits = order[field] == 'Y' ? 4 : 2;
        const size_t start = pos;
        int number = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            if (pos - start == maxDigits) {
                return false;
            }
            number = number * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos == start) {
            return false;
        }
        if (order[field] == 'D') {
            day = number;
        } else if (order[field] == 'M') {
            month = number;
        } else {
            year = number;
            yearDigits = pos - start;
        }
    }
    // Formats such as "yyyy. MM. dd." end in a separator.
    const std::string_view format = Trim(loc.ShortDateFormat);
    // One closing separator is accepted, and only when the format ends in one too; text without it
    // is still read.
    if (pos < text.size() && !format.empty() &&
        (format.back() == '/' || format.back() == loc.DateSeparator) && isSeparator(text[pos])) {
        ++pos;
    }
    if (pos != text.size()) {
        return false;
    }
    // Goes by the digits typed, not the value: "49" means 2049 and "50" means 1950, while "0049"
    // stays the year 49.
    if (yearDigits <= 2) {
        year += year < 50 ? 2000 : 1900;
    }
    // The loop limits only the number of digits, so a month of 13 gets this far and the result
    // rests on TryEncodeDate.
    return TryEncodeDate(year, month, day, out);
}

} // namespace core
