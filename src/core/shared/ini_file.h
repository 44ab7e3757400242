#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// An INI file kept in memory, with the behaviour of the classic desktop INI files: sections and
// keys keep the order they were read or added in, names compare without regard to case, blanks
// around names and values are dropped, a value in matching quotes loses them, and lines that
// are not entries (comments, blank lines) are kept where they stand. A missing file reads as
// empty; UpdateFile writes the whole file durably with CR LF line ends, putting a value that
// reading would change (blanks at an end, quotes around it) in one more pair of quotes.
class TIniFile {
public:
    TIniFile() = default;
    // Loads the file. A missing file gives an empty one; an unreadable one, or one that does not
    // hold text (LooksLikeBinary), throws FileError.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Text that is not a whole decimal (or 0x hexadecimal) 32-bit number gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // Stored as an integer: 0 is false, any other number true, anything else the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view section) const;
    void DeleteKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

    std::string Text() const;
    void SetText(std::string_view text);
    void UpdateFile() const;

private:
    struct Line {
        std::string key;   // empty for a line that is not an entry
        std::string value; // an entry's value, or the whole line of a non-entry
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    const Line* FindKey(const Section& section, std::string_view key) const;

    std::string fileName_;
    bool byteOrderMark_ = false;        // the file began with one; it is written back
    std::vector<std::string> preamble_; // lines before the first section
    std::vector<Section> sections_;
};

bool SameText(std::string_view a, std::string_view b);

} // namespace core
