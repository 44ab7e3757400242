/*
 * Turns text, numbers and dates into the cells of comma-separated files, and parses such text back
 * into rows. A table's text is built from the bottom up: each cell is converted and quoted, cells
 * are joined into a row, and the rows follow the heading. Reading makes one pass over the
 * characters, with a flag telling whether it is inside quotes.
 */
#include "core/shared/csv.h"

#include "core/shared/text_codec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace core {

std::string CsvField(std::string_view text) {
    const std::string utf8 = IsValidUtf8(text) ? std::string(text) : DecodeText(text).Text;
    if (utf8.find_first_of(",\"\r\n") == std::string::npos)
        return utf8;
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += CsvField(fields[i]);
    }
    row += "\r\n";
    return row;
}

std::string CsvNumber(double value, int decimals) {
    if (!std::isfinite(value))
        return {};
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string text(buffer.data(), end);
    // Zeros are dropped only after a decimal point, so 70 written with no decimals stays "70";
    // with two, "70.00" shrinks to "70." and then loses the point.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative value can round to nothing: -0.001 with two decimals arrives here as "-0".
    if (text == "-0")
        text = "0";
    return text;
}

std::string IsoDate(TDateTime date) {
    const YMD ymd = DecodeDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
    return text;
}

std::string IsoTime(TDateTime time) {
    int hour = 0, minute = 0, second = 0, ms = 0;
    DecodeTime(time, hour, minute, second, ms);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool rowStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        rowStarted = true;
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            // A quote opens a quoted stretch even in the middle of a field: ab"c,d" reads as
            // abc,d.
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
        } else {
            field += c;
        }
    }
    // Set by any character since the last line break, so a final line break adds no empty row,
    // while text ending in a comma still gets its last, empty field.
    if (rowStarted) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string TCsvTable::Text() const {
    std::string text;
    const auto add = [&](const std::vector<std::string>& fields) {
        text += CsvRow(fields);
        // CsvRow ends every row with CR LF, even one without fields, so the second byte from the
        // end is the CR.
        if (LineFeedOnly)
            text.erase(text.size() - 2, 1); // the CR of the row's end
    };
    add(Header);
    for (const auto& row : Rows)
        add(row);
    return text;
}

} // namespace core
