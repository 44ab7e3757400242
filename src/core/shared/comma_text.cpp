#include "core/shared/comma_text.h"

#include "core/shared/text_codec.h"

#include <algorithm>

namespace core {

namespace {

inline bool IsBlankOrControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

bool NeedsQuotes(std::string_view field) {
    for (const char c : field) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ',' || c == '"' || u <= 32)
            return true;
    }
    return false;
}

} // namespace

void AppendCommaField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void AppendCommaText(std::string& out, const std::vector<std::string>& fields) {
    if (fields.size() == 1 && fields.front().empty()) {
        out.append("\"\"");
        return;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        AppendCommaField(out, fields[i]);
    }
}

std::string WriteCommaText(const std::vector<std::string>& fields) {
    std::string out;
    AppendCommaText(out, fields);
    return out;
}

void ReadCommaText(std::string_view line, std::vector<std::string>& fields, std::size_t maxFields) {
    fields.clear();
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n && IsBlankOrControl(line[i]))
        ++i;
    if (i >= n)
        return;
    const auto commas = static_cast<std::size_t>(
        std::count(line.begin() + static_cast<std::ptrdiff_t>(i), line.end(), ','));
    fields.reserve(std::min(commas, maxFields) + 1);
    for (;;) {
        std::string field;
        if (line[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) {
                    field.append(line.substr(i));
                    i = n;
                    break;
                }
                field.append(line.substr(i, quote - i));
                i = quote + 1;
                if (i < n && line[i] == '"') {
                    field.push_back('"');
                    ++i;
                    continue;
                }
                break;
            }
        } else {
            const std::size_t start = i;
            while (i < n && line[i] != ',' && !IsBlankOrControl(line[i]))
                ++i;
            field.assign(line.substr(start, i - start));
        }
        fields.push_back(std::move(field));
        if (fields.size() > maxFields)
            return;
        while (i < n && IsBlankOrControl(line[i]))
            ++i;
        if (i >= n)
            return;
        if (line[i] == ',') {
            ++i;
            if (i >= n) {
                fields.emplace_back();
                return;
            }
            while (i < n && IsBlankOrControl(line[i]))
                ++i;
            if (i >= n)
                return;
        }
    }
}

std::vector<std::string> ReadCommaText(std::string_view line) {
    std::vector<std::string> fields;
    ReadCommaText(line, fields);
    return fields;
}

bool CommaTextLooksLikeBinary(std::string_view bytes) {
    std::size_t controls = 0;
    bool quoted = false;
    for (const char c : bytes) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\r' || c == '\n')
            quoted = false;                                    // a line ends every field
        else if (!quoted && IsBinaryControl(c) && c != '\x7F') // the writer leaves DEL bare
            ++controls;
    }
    return TooManyControls(controls, bytes.size());
}

} // namespace core
