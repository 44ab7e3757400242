#pragma once

// Small text helpers that the date and the number formats share. Internal to the model.

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace core::format_text {

inline char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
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
inline size_t AppendQuoted(std::string& out, std::string_view pattern, size_t pos) {
    const size_t close = pattern.find(pattern[pos], pos + 1);
    const size_t end = close == std::string_view::npos ? pattern.size() : close;
    out.append(pattern.substr(pos + 1, end - pos - 1));
    return close == std::string_view::npos ? pattern.size() : close + 1;
}

inline void AppendNumber(std::string& out, long long value, int minDigits) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    if (length < minDigits) {
        out.append(static_cast<size_t>(minDigits - length), '0');
    }
    out.append(buffer.data(), result.ptr);
}

} // namespace core::format_text
