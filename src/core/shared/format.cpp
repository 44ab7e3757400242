/*
 * Turns doubles into text and typed text into numbers, working on decimal digit strings rather
 * than on binary arithmetic. Both fixed and pattern output go through RoundFixed, which takes its
 * 15 digits from SignificantDigits; FloatToStr uses those digits directly. A pattern is cut into
 * sections, one section is analysed, the value is rounded to the decimals that section asks for,
 * and only then is it rendered, so the order of these steps matters. The readers work the other
 * way: they check the characters themselves and leave their output argument untouched when they
 * return false. No state is kept between calls.
 */
#include "core/shared/format.h"
#include "core/shared/format_text.h"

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

using namespace format_text;

// ---- numbers ----

// The 15 significant digits of a positive finite value and the decimal exponent of the first one.
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
    // The longest text is 21 characters (one digit, the point, 14 digits and an exponent such as
    // e+308), so the buffer cannot run out and the result needs no error check.
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    // text is "d.ddddddddddddddde+XX"
    const size_t e = text.find('e');
    digits.assign(1, text[0]);
    digits.append(text.substr(2, e - 2));
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus sign, so "+02" has to become "02" or the
    // exponent would stay 0.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
}

// A magnitude rounded to a fixed number of decimals, as decimal digit strings.
struct FixedDigits {
    // An empty string stands for a zero whole part, so each user decides for itself whether to
    // show a "0": FormatFixed adds one, while RenderNumber pads only as far as the pattern asks.
    std::string whole;    // no leading zeros; empty when the whole part is zero
    std::string fraction; // exactly the requested number of decimals

    bool IsZero() const {
        return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Rounds half away from zero on the 15-digit decimal form rather than on the binary value, so
// that 2.675 (stored as 2.67499999...) rounds the way it reads.
FixedDigits RoundFixed(double magnitude, int decimals) {
    // `decimals` must not be negative, since it is cast to an unsigned size: FormatFixed clamps it
    // first and FormatFloat passes a count of placeholders.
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
    // Below 1 the digits start after the point, behind -wholeCount zeros: 0.05 has exponent -2 and
    // wholeCount -1, which gives the fraction "0" followed by "500000000000000".
    if (wholeCount <= 0) {
        r.fraction.assign(static_cast<size_t>(-wholeCount), '0');
        r.fraction += digits;
    } else if (static_cast<size_t>(wholeCount) >= digits.size()) {
        // The value has no digits after the point among its 15; the places beyond them are filled
        // with zeros.
        r.whole = digits;
        r.whole.append(static_cast<size_t>(wholeCount) - digits.size(), '0');
    } else {
        r.whole = digits.substr(0, static_cast<size_t>(wholeCount));
        r.fraction = digits.substr(static_cast<size_t>(wholeCount));
    }
    if (r.fraction.size() > wanted) {
        // The first dropped digit alone decides. 2.675 with two decimals has the fraction
        // "67500000000000", whose third digit is 5, so "67" becomes "68".
        const bool roundUp = r.fraction[wanted] >= '5';
        r.fraction.resize(wanted);
        if (roundUp) {
            bool carry = true;
            // The carry runs from the last kept decimal leftwards and on into the whole part. With
            // two decimals, 9.995 turns "99" into "00" and "9" into "0", and the carry still left
            // puts a 1 in front: "10" and "00". With no decimals kept, it starts in the whole part
            // at once.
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

// Cuts the pattern at semicolons outside quotes; an unclosed quote hides all that follow it. There
// is at least one section, even for an empty pattern, so the caller may read sections[0]
// unchecked. The sections are views into `pattern` and must not outlive it.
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

// What one section asks for. "#,##0.0#" gives four whole placeholders with the first zero at index
// 3, two fraction placeholders with the last zero at index 0, and grouping. An index of -1 means
// that there is no 0 on that side.
struct NumberPattern {
    int wholePlaceholders = 0;
    int firstWholeZero = -1; // index among the whole placeholders
    int fractionPlaceholders = 0;
    int lastFractionZero = -1; // index among the fraction placeholders
    bool grouping = false;
};

// Walks the section by the same rules as RenderNumber: quoted text is skipped and placeholders
// after the first point belong to the fraction. The two must stay in step, because RenderNumber
// places digits by the counts made here.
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
                // The index is taken before the count goes up, so it is zero-based, and a later 0
                // replaces an earlier one.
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

// Fits the digits to the section's least and greatest lengths, then copies the section, putting
// digits in place of the placeholders. `p` must come from this same section and `digits` must be
// rounded to its fraction placeholders. A minus sign goes before everything, literal text
// included.
std::string RenderNumber(std::string_view section, const NumberPattern& p, FixedDigits digits,
                         bool negative, const Locale& loc) {
    std::string& whole = digits.whole;
    // Every place from the first 0 to the point must show a digit: "0##" asks for three, so 5
    // becomes "005", while "###" asks for none.
    const size_t minWhole =
        p.firstWholeZero < 0 ? 0 : static_cast<size_t>(p.wholePlaceholders - p.firstWholeZero);
    if (whole.size() < minWhole) {
        whole.insert(0, minWhole - whole.size(), '0');
    }
    std::string& fraction = digits.fraction;
    const auto minFraction = static_cast<size_t>(p.lastFractionZero + 1);
    // Only zeros that stand under a trailing # go: with "0.0#", 2.50 keeps one decimal and shows
    // "2.5".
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
            // A separator follows a digit when a multiple of three digits remains after it, so
            // grouping depends on the number and not on where the comma stands in the pattern.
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
            // AppendQuoted returns the position after the closing quote; the loop's own increment
            // makes up for the 1 taken off.
            i = AppendQuoted(out, section, i) - 1;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                if (fractionIndex < fraction.size()) {
                    out += fraction[fractionIndex];
                }
                ++fractionIndex;
            } else {
                const int k = wholeIndex++;
                // With "#,##0", 1234567 has offset 3: the first placeholder writes "1,234," and
                // the other three write 5, 6 and 7. For 5 the offset is -3, so the first three
                // placeholders have empty ranges and the last one writes the digit.
                appendWhole(k == 0 ? 0 : offset + k, offset + k + 1);
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // A section such as ".00" has no placeholder to carry the whole digits, so they
                // are written before the point: 12.5 gives "12.50" and 0.5 gives ".50".
                if (p.wholePlaceholders == 0) {
                    appendWhole(0, wholeCount);
                }
                // When every decimal was optional and zero, the separator goes too: 3 with "0.##"
                // is "3".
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

// Picks the section by the sign first and by the rounded result second. An empty second or third
// section counts as not given.
std::string FormatFloat(std::string_view pattern, double value, const Locale& loc) {
    if (pattern.empty() || !std::isfinite(value)) {
        return FloatToStr(value, loc);
    }
    const std::vector<std::string_view> sections = SplitSections(pattern);
    std::string_view section = sections[0];
    bool showSign = true;
    // A negative section brings its own marking, such as brackets, so no minus sign is added to
    // it.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        showSign = false;
    }
    if (section.empty()) {
        return FloatToStr(value, loc);
    }
    NumberPattern p = AnalysePattern(section);
    FixedDigits digits = RoundFixed(std::fabs(value), p.fractionPlaceholders);
    // Zero is judged after rounding: -0.001 with "0.00;(0.00);none" shows "none". The third
    // section may have other placeholders, so both the analysis and the digits are made anew for
    // it.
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
    // The sign depends on the rounded digits, so -0.04 with one decimal gives "0.0".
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
    // Negative zero compares equal to 0 as well and so loses its sign here. SignificantDigits
    // needs a positive value.
    if (value == 0) {
        return "0";
    }
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(value), digits, exponent);
    // The first digit is not zero, so at least one digit is left; 150 keeps "15" with exponent 2.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out;
    if (value < 0) {
        out += '-';
    }
    // The exponent is that of the rounded digits, so a value just under 1E15 that rounds up to it
    // is written as "1E15".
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
        // 0.00015 has exponent -4: three zeros follow the separator, then "15".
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
    return TryStrToFloat(text, out, loc.DecimalSeparator);
}

// Only digits, one separator and an exponent reach from_chars, so the words "inf" and "nan", which
// it would read, are refused. A second separator ends the mantissa and fails the check that the
// whole text was used.
bool TryStrToFloat(std::string_view text, double& out, char decimalSeparator) {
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
        } else if (text[i] == decimalSeparator && !point) {
            point = true;
            normal += '.';
        } else {
            break;
        }
    }
    // Refuses a lone sign or separator, while ".5" and "5." each have a digit and go on.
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
    // Values beyond the double range, such as 1e400, come back with an error code.
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

TTypedNumber ReadTypedNumber(std::string_view text, const Locale& loc) {
    text = Trim(text);
    if (text.empty())
        return {};
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);
    size_t separator = std::string_view::npos;
    size_t digits = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (IsDigit(body[i])) {
            ++digits;
        } else if ((body[i] == '.' || body[i] == ',') && separator == std::string_view::npos) {
            separator = i;
        } else {
            return {TTypedKind::NotANumber, 0};
        }
    }
    if (digits == 0)
        return {TTypedKind::NotANumber, 0};
    // Only a separator other than the locale's can be ambiguous. In English "1,500" is, but
    // "0,500" is 0.5, "1,50" is 1.5 and "1234,567" is 1234.567, since none of these fits thousands
    // grouping.
    if (separator != std::string_view::npos && body[separator] != loc.DecimalSeparator) {
        const size_t before = separator;
        const size_t after = body.size() - separator - 1;
        if (before >= 1 && before <= 3 && body.front() != '0' && after == 3)
            return {TTypedKind::Ambiguous, 0};
    }
    double value = 0;
    const char decimal = separator == std::string_view::npos ? '.' : body[separator];
    // The parser gets the separator that was found, whatever the locale, and `text` with its sign
    // still on. A run of digits too long for a double ends up as NotANumber.
    if (!TryStrToFloat(text, value, decimal) || !std::isfinite(value))
        return {TTypedKind::NotANumber, 0};
    return {TTypedKind::Number, value};
}

// `read` must be the result for this same `text` and locale; only its Kind is used.
std::string TypedNumberProblem(std::string_view text, const TTypedNumber& read, const Locale& loc) {
    const std::string typed(Trim(text));
    switch (read.Kind) {
    case TTypedKind::Number:
        return {};
    case TTypedKind::Empty:
        return "Nothing was typed: type a number.";
    case TTypedKind::Ambiguous: {
        // Builds both readings: "1,500" in English gives "1500" without the separator and "1.5"
        // with it as the decimal point. The second is written with the locale's separator, so
        // typing it back is not ambiguous.
        std::string whole = typed;
        std::erase_if(whole, [](char c) { return c == '.' || c == ','; });
        const char separator = typed.find(',') != std::string::npos ? ',' : '.';
        double decimal = 0;
        TryStrToFloat(typed, decimal, separator);
        const std::string decimalText = FloatToStr(decimal, loc);
        return "\"" + typed + "\" could be " + whole + " or " + decimalText + ". Type " + whole +
               " or " + decimalText + ".";
    }
    case TTypedKind::NotANumber:
        break;
    }
    return "\"" + typed + "\" is not a number.";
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
        // Checking after each digit keeps `magnitude` far inside long long, however long the text
        // is.
        if (magnitude > kLimit) {
            return false;
        }
    }
    // The limit itself fits only with a minus sign: "-2147483648" is read and "2147483648" is
    // refused.
    if (!negative && magnitude == kLimit) {
        return false;
    }
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace core
