#include "core/shared/ini_file.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/text_codec.h"
#include "core/shared/text_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace core {

namespace {

// Blanks around a name or value of the settings file, NULs of a damaged file among them.
std::string_view TrimIniBlanks(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool Quoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

std::string_view Unquote(std::string_view value) {
    return Quoted(value) ? value.substr(1, value.size() - 2) : value;
}

// The value as it is written after "key=": a value that reading would change (blanks at either
// end, or quotes around it, as comma text of quoted names has) goes inside one more pair of
// double quotes, which reading takes off again.
void AppendValue(std::string& out, const std::string& value) {
    if (!value.empty() && (TrimIniBlanks(value).size() != value.size() || Quoted(value)))
        out.append("\"").append(value).append("\"");
    else
        out.append(value);
}

} // namespace

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    std::string text;
    if (!ReadWholeFile(fileName_, text, kSettingsFileLimit))
        return;
    if (LooksLikeBinary(text))
        throw FileError("Cannot read file \"" + fileName_ + "\". " + std::string(kNotTextReason),
                        fileName_, std::string(kNotTextReason));
    SetText(text);
}

void TIniFile::SetText(std::string_view text) {
    preamble_.clear();
    sections_.clear();
    // A byte-order mark written by a text editor is not part of the first section's name.
    byteOrderMark_ = text.substr(0, 3) == "\xEF\xBB\xBF";
    if (byteOrderMark_)
        text.remove_prefix(3);
    ForEachLine(text, [&](std::string_view line) {
        const std::string_view trimmed = TrimIniBlanks(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto close = trimmed.find(']');
            const std::string_view name = TrimIniBlanks(trimmed.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            sections_.push_back(Section{std::string(name), {}});
            return;
        }
        Line entry;
        const auto eq = trimmed.find('=');
        if (!trimmed.empty() && trimmed.front() != ';' && eq != std::string_view::npos && eq > 0) {
            entry.key = std::string(TrimIniBlanks(trimmed.substr(0, eq)));
            entry.value = std::string(Unquote(TrimIniBlanks(trimmed.substr(eq + 1))));
        }
        if (entry.key.empty())
            entry.value = std::string(line);
        if (sections_.empty()) {
            // An entry before any section belongs to no section and cannot be read, but it is
            // kept in the file like a comment.
            preamble_.push_back(std::string(line));
            return;
        }
        sections_.back().lines.push_back(std::move(entry));
    });
}

std::string TIniFile::Text() const {
    std::string out;
    if (byteOrderMark_)
        out.append("\xEF\xBB\xBF");
    for (const auto& line : preamble_)
        out.append(line).append("\r\n");
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const auto& section = sections_[i];
        if (i > 0 && (out.size() < 4 || out.compare(out.size() - 4, 4, "\r\n\r\n") != 0))
            out.append("\r\n");
        out.append("[").append(section.name).append("]\r\n");
        // Blank lines that ended a section are written once, as the separator above.
        std::size_t last = section.lines.size();
        while (last > 0 && section.lines[last - 1].key.empty() &&
               TrimIniBlanks(section.lines[last - 1].value).empty())
            --last;
        for (std::size_t k = 0; k < last; ++k) {
            const auto& line = section.lines[k];
            if (line.key.empty())
                out.append(line.value);
            else
                AppendValue(out.append(line.key).append("="), line.value);
            out.append("\r\n");
        }
    }
    return out;
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const {
    for (const auto& section : sections_)
        if (SameText(section.name, name))
            return &section;
    return nullptr;
}

TIniFile::Section* TIniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(static_cast<const TIniFile*>(this)->FindSection(name));
}

const TIniFile::Line* TIniFile::FindKey(const Section& section, std::string_view key) const {
    for (const auto& line : section.lines)
        if (!line.key.empty() && SameText(line.key, key))
            return &line;
    return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    if (const Section* s = FindSection(section))
        if (const Line* line = FindKey(*s, key))
            return line->value;
    return std::string(defaultValue);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const std::string text = ReadString(section, key, "");
    std::string_view digits = TrimIniBlanks(text);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        unsigned int value = 0;
        const auto hex = digits.substr(2);
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (ec == std::errc() && end == hex.data() + hex.size())
            return static_cast<int>(value);
        return defaultValue;
    }
    int value = 0;
    return TryStrToInt(digits, value) ? value : defaultValue;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view text) {
    // A line break would end the entry and start another line of the file, so it becomes a blank.
    std::string value(text);
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    Section* s = FindSection(section);
    if (s == nullptr) {
        sections_.push_back(Section{std::string(section), {}});
        s = &sections_.back();
    }
    for (auto& line : s->lines) {
        if (!line.key.empty() && SameText(line.key, key)) {
            line.key = std::string(key);
            line.value = std::move(value);
            return;
        }
    }
    // A new key goes after the section's last entry, before any trailing blank lines.
    auto at = s->lines.end();
    while (at != s->lines.begin() && std::prev(at)->key.empty() &&
           TrimIniBlanks(std::prev(at)->value).empty())
        --at;
    s->lines.insert(at, Line{std::string(key), std::move(value)});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    return s != nullptr && FindKey(*s, key) != nullptr;
}

std::vector<std::string> TIniFile::ReadSections() const {
    std::vector<std::string> names;
    for (const auto& section : sections_)
        names.push_back(section.name);
    return names;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section))
        for (const auto& line : s->lines)
            if (!line.key.empty())
                keys.push_back(line.key);
    return keys;
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    if (Section* s = FindSection(section))
        std::erase_if(s->lines, [&](const Line& line) {
            return !line.key.empty() && SameText(line.key, key);
        });
}

void TIniFile::EraseSection(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
}

void TIniFile::UpdateFile() const {
    const std::string text = Text();
    // The file is written again from what was read, and what the rewrite leaves out (text after
    // a section's name, blanks around "=") is text: control characters kept in values can then
    // weigh more in the new file than in the old. Such a file would not be read again, so the
    // old one stays.
    if (LooksLikeBinary(text)) {
        const std::string reason = "what it would hold would not read back as text (its values "
                                   "hold control characters); the file is left as it was.";
        throw FileError("Cannot write file \"" + fileName_ + "\": " + reason, fileName_, reason);
    }
    SaveFileDurably(fileName_, text);
}

} // namespace core
