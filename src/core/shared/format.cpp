#include "core/shared/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

namespace core {

namespace {

// ---- small text helpers ----

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Upper(text[i]) != Upper(prefix[i])) {
            return false;
        }
    }
    return true;
}

// Copies the quoted text starting at pattern[pos] (the quote) and returns the position after the
// closing quote; an unclosed quote runs to the end.
size_t AppendQuoted(std::string& out, std::string_view pattern, size_t pos) {
    const size_t close = pattern.find(pattern[pos], pos + 1);
    const size_t end = close == std::string_view::npos ? pattern.size() : close;
    out.append(pattern.substr(pos + 1, end - pos - 1));
    return close == std::string_view::npos ? pattern.size() : close + 1;
}

void AppendNumber(std::string& out, long long value, int minDigits) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    if (length < minDigits) {
        out.append(static_cast<size_t>(minDigits - length), '0');
    }
    out.append(buffer.data(), result.ptr);
}

// ---- dates ----

struct DateTimeParts {
    YMD date;
    int dayOfWeek; // 1 = Sunday
    int hour;
    int minute;
    int second;
    int ms;
};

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
            AppendDateTime(out, count == 5 ? loc.ShortDateFormat : loc.LongDateFormat, v, loc,
                           depth + 1);
        }
        break;
    case 'C':
        if (depth < kMaxNesting) {
            AppendDateTime(out, loc.ShortDateFormat, v, loc, depth + 1);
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
    const bool twelveHour = HasAmPmToken(pattern);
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
            const bool isAmPm = AmPmTokenAt(pattern, i) != AmPm::None;
            i = AppendAmPm(out, pattern, i, v, loc);
            if (isAmPm)
                lastToken = 'A';
            continue;
        }
        size_t count = 1;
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
    if (first == 'D') {
        return {'D', 'M', 'Y'};
    }
    if (first == 'Y') {
        return {'Y', 'M', 'D'};
    }
    return {'M', 'D', 'Y'};
}

// ---- numbers ----

// The 15 significant digits of a positive finite value and the decimal exponent of the first one.
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    // text is "d.ddddddddddddddde+XX"
    const size_t e = text.find('e');
    digits.assign(1, text[0]);
    digits.append(text.substr(2, e - 2));
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
}

// A magnitude rounded to a fixed number of decimals, as decimal digit strings.
struct FixedDigits {
    std::string whole;    // no leading zeros; empty when the whole part is zero
    std::string fraction; // exactly the requested number of decimals

    bool IsZero() const {
        return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Rounds half away from zero on the 15-digit decimal form rather than on the binary value, so
// that 2.675 (stored as 2.67499999...) rounds the way it reads.
FixedDigits RoundFixed(double magnitude, int decimals) {
    FixedDigits r;
    const auto wanted = static_cast<size_t>(decimals);
    if (magnitude == 0) {
        r.fraction.assign(wanted, '0');
        return r;
    }
    std::string digits;
    int exponent = 0;
    SignificantDigits(magnitude, digits, exponent);
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) {
        r.fraction.assign(static_cast<size_t>(-wholeCount), '0');
        r.fraction += digits;
    } else if (static_cast<size_t>(wholeCount) >= digits.size()) {
        r.whole = digits;
        r.whole.append(static_cast<size_t>(wholeCount) - digits.size(), '0');
    } else {
        r.whole = digits.substr(0, static_cast<size_t>(wholeCount));
        r.fraction = digits.substr(static_cast<size_t>(wholeCount));
    }
    if (r.fraction.size() > wanted) {
        const bool roundUp = r.fraction[wanted] >= '5';
        r.fraction.resize(wanted);
        if (roundUp) {
            bool carry = true;
            for (auto* part : {&r.fraction, &r.whole}) {
                for (auto it = part->rbegin(); carry && it != part->rend(); ++it) {
                    carry = *it == '9';
                    *it = carry ? '0' : static_cast<char>(*it + 1);
                }
            }
            if (carry) {
                r.whole.insert(r.whole.begin(), '1');
            }
        }
    } else {
        r.fraction.append(wanted - r.fraction.size(), '0');
    }
    const size_t firstNonZero = r.whole.find_first_not_of('0');
    r.whole.erase(0, firstNonZero == std::string::npos ? r.whole.size() : firstNonZero);
    return r;
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (IsQuote(pattern[i])) {
            const size_t close = pattern.find(pattern[i], i + 1);
            if (close == std::string_view::npos) {
                break;
            }
            i = close;
        } else if (pattern[i] == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

struct NumberPattern {
    int wholePlaceholders = 0;
    int firstWholeZero = -1; // index among the whole placeholders
    int fractionPlaceholders = 0;
    int lastFractionZero = -1; // index among the fraction placeholders
    bool grouping = false;
};

NumberPattern AnalysePattern(std::string_view section) {
    NumberPattern p;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (IsQuote(c)) {
            const size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) {
                break;
            }
            i = close;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                if (c == '0') {
                    p.lastFractionZero = p.fractionPlaceholders;
                }
                ++p.fractionPlaceholders;
            } else {
                if (c == '0' && p.firstWholeZero < 0) {
                    p.firstWholeZero = p.wholePlaceholders;
                }
                ++p.wholePlaceholders;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            p.grouping = true;
        }
    }
    return p;
}

std::string RenderNumber(std::string_view section, const NumberPattern& p, FixedDigits digits,
                         bool negative, const Locale& loc) {
    std::string& whole = digits.whole;
    const size_t minWhole =
        p.firstWholeZero < 0 ? 0 : static_cast<size_t>(p.wholePlaceholders - p.firstWholeZero);
    if (whole.size() < minWhole) {
        whole.insert(0, minWhole - whole.size(), '0');
    }
    std::string& fraction = digits.fraction;
    const auto minFraction = static_cast<size_t>(p.lastFractionZero + 1);
    while (fraction.size() > minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    if (negative) {
        out += '-';
    }
    const auto wholeCount = static_cast<long long>(whole.size());
    // Placeholder k shows the digit at offset + k; the first one also shows all digits before.
    const long long offset = wholeCount - p.wholePlaceholders;
    const auto appendWhole = [&](long long from, long long to) {
        for (long long i = std::max(from, 0LL); i < to; ++i) {
            out += whole[static_cast<size_t>(i)];
            const long long rest = wholeCount - 1 - i;
            if (p.grouping && rest > 0 && rest % 3 == 0) {
                out += loc.ThousandSeparator;
            }
        }
    };
    int wholeIndex = 0;
    size_t fractionIndex = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (IsQuote(c)) {
            i = AppendQuoted(out, section, i) - 1;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                if (fractionIndex < fraction.size()) {
                    out += fraction[fractionIndex];
                }
                ++fractionIndex;
            } else {
                const int k = wholeIndex++;
                appendWhole(k == 0 ? 0 : offset + k, offset + k + 1);
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                if (p.wholePlaceholders == 0) {
                    appendWhole(0, wholeCount);
                }
                if (!fraction.empty()) {
                    out += loc.DecimalSeparator;
                }
            }
        } else if (c != ',') {
            out += c;
        }
    }
    return out;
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

std::string FormatFloat(std::string_view pattern, double value, const Locale& loc) {
    if (pattern.empty() || !std::isfinite(value)) {
        return FloatToStr(value, loc);
    }
    const std::vector<std::string_view> sections = SplitSections(pattern);
    std::string_view section = sections[0];
    bool showSign = true;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        showSign = false;
    }
    if (section.empty()) {
        return FloatToStr(value, loc);
    }
    NumberPattern p = AnalysePattern(section);
    FixedDigits digits = RoundFixed(std::fabs(value), p.fractionPlaceholders);
    if (digits.IsZero()) {
        showSign = false;
        if (sections.size() >= 3 && !sections[2].empty()) {
            section = sections[2];
            p = AnalysePattern(section);
            digits = RoundFixed(0, p.fractionPlaceholders);
        }
    }
    return RenderNumber(section, p, std::move(digits), value < 0 && showSign, loc);
}

std::string FormatFixed(double value, int decimals, const Locale& loc) {
    if (!std::isfinite(value)) {
        return FloatToStr(value, loc);
    }
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    const FixedDigits digits = RoundFixed(std::fabs(value), decimals);
    std::string out;
    if (value < 0 && !digits.IsZero()) {
        out += '-';
    }
    out += digits.whole.empty() ? "0" : digits.whole;
    if (decimals > 0) {
        out += loc.DecimalSeparator;
        out += digits.fraction;
    }
    return out;
}

std::string FloatToStr(double value, const Locale& loc) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    if (value == 0) {
        return "0";
    }
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(value), digits, exponent);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out;
    if (value < 0) {
        out += '-';
    }
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += loc.DecimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        AppendNumber(out, exponent, 1);
    } else if (exponent < 0) {
        out += '0';
        out += loc.DecimalSeparator;
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto wholeCount = static_cast<size_t>(exponent + 1);
        if (digits.size() <= wholeCount) {
            out += digits;
            out.append(wholeCount - digits.size(), '0');
        } else {
            out.append(digits, 0, wholeCount);
            out += loc.DecimalSeparator;
            out.append(digits, wholeCount);
        }
    }
    return out;
}

bool TryStrToFloat(std::string_view text, double& out, const Locale& loc) {
    text = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars reads only '.' as the separator and no '+', so rebuild the number in its form.
    std::string normal;
    size_t mantissaDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            normal += text[i];
            ++mantissaDigits;
        } else if (text[i] == loc.DecimalSeparator && !point) {
            point = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') {
                normal += '-';
            }
            ++i;
        }
        size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            normal += text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    if (i != text.size()) {
        return false;
    }
    double value = 0;
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

bool TryStrToInt(std::string_view text, int& out) {
    text = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    constexpr long long kLimit = 2147483648LL; // |INT32_MIN|
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit) {
            return false;
        }
    }
    if (!negative && magnitude == kLimit) {
        return false;
    }
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

std::string DateToStr(TDateTime value, const Locale& loc) {
    return FormatDateTime(loc.ShortDateFormat, value, loc);
}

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
    if (pos < text.size() && !format.empty() &&
        (format.back() == '/' || format.back() == loc.DateSeparator) && isSeparator(text[pos])) {
        ++pos;
    }
    if (pos != text.size()) {
        return false;
    }
    if (yearDigits <= 2) {
        year += year < 50 ? 2000 : 1900;
    }
    return TryEncodeDate(year, month, day, out);
}

} // namespace core
