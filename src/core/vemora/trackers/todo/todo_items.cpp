/*
 * Turns to-do list files into items and back, and turns category names into file paths. Reading
 * goes from bytes through decoding to lines and then items; writing goes the other way and ends in
 * a durable save. The functions keep no state: the caller holds the items, the day keys and the
 * encoding found on reading, and passes them back when it writes.
 */
#include "core/vemora/trackers/todo/todo_items.h"

#include "core/shared/file_io.h"
#include "core/shared/text_lines.h"
#include "core/vemora/journal.h"

namespace vemora {

namespace {

bool IsBlankOrControl(char c) {
    // Where char is signed, the bytes of a UTF-8 letter are negative; without the cast they would
    // count as blanks and be trimmed away.
    return static_cast<unsigned char>(c) <= 32;
}

bool IsForbiddenInName(char c) {
    switch (c) {
    case '\\':
    case '/':
    case ':':
    case '?':
    case '*':
    case '"':
    case '<':
    case '>':
    case '|':
    case ';':
        return true;
    default:
        return static_cast<unsigned char>(c) < 32;
    }
}

std::string Trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

// The code points of a UTF-8 text with ASCII and Latin-1 capitals made small; bytes that are
// not UTF-8 stand for themselves.
std::vector<char32_t> FoldedCase(std::string_view text) {
    std::vector<char32_t> folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        // Lead byte 0xC3 with one continuation byte covers U+00C0 to U+00FF. For a capital E
        // acute, C3 89, this gives 0xC0 + 0x09 = 0xC9, which folds below to 0xE9, the same value
        // the small letter C3 A9 decodes to.
        if (byte == 0xC3 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            c = 0xC0 + (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            ++i;
        }
        // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals but has no small
        // form.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 0x20;
        folded.push_back(c);
    }
    return folded;
}

} // namespace

TToDoItem ParseToDoLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {"F", std::string(line)};
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

std::string ToDoLine(const TToDoItem& item) {
    return item.Flag + "=" + item.Text;
}

std::string MovedToDoLine(const TToDoItem& item) {
    return (item.Flag == "F" ? "F=" : "T=") + item.Text;
}

std::string ToggledFlag(const std::string& flag) {
    return flag == "F" ? "T" : "F";
}

bool FitsOneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

TToDoKeys ToDoKeys(core::TDateTime date) {
    return {DateKey(date), DateKey(core::IncDay(date, -1)), DateKey(core::IncDay(date, 1))};
}

bool IsSafeCategoryName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the search set; a view made from the bare literal
    // would end before it. The size counts bytes, not letters: 251 and ".txt" make 255.
    return name.size() <= kMaxCategoryNameLength &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string CategoryFileName(const std::string& toDoDir, const TToDoKeys& keys,
                             const std::string& name) {
    // The dated names are matched exactly, before the safety check. One file serves all three in
    // turn: the list shown as "Tomorrow" is found under "Today" once the selected date moves on by
    // a day.
    if (name == kTodayCategory)
        return toDoDir + "Today" + keys.Today + ".txt";
    if (name == kYesterdayCategory)
        return toDoDir + "Today" + keys.Yesterday + ".txt";
    if (name == kTomorrowCategory)
        return toDoDir + "Today" + keys.Tomorrow + ".txt";
    if (!IsSafeCategoryName(name))
        throw core::FileError("The category \"" + name.substr(0, 80) +
                              "\" cannot be kept in a file: its name holds a slash or a "
                              "backslash, or it is too long. Delete it and add it again.");
    return toDoDir + name + ".txt";
}

std::string CleanCategoryName(std::string_view typed) {
    std::string name = Trimmed(typed);
    for (char& c : name) {
        if (IsForbiddenInName(c))
            c = ' ';
    }
    // A forbidden character at an end has become a blank by now, so "/work" would otherwise keep a
    // leading blank.
    return Trimmed(name);
}

bool SameCategoryName(std::string_view a, std::string_view b) {
    return FoldedCase(a) == FoldedCase(b);
}

std::vector<TToDoItem> ParseToDoText(std::string_view text) {
    std::vector<TToDoItem> items;
    core::ForEachLine(text, [&](std::string_view line) { items.push_back(ParseToDoLine(line)); });
    return items;
}

std::string ToDoText(const std::vector<TToDoItem>& items) {
    std::string text;
    for (const TToDoItem& item : items)
        text += ToDoLine(item) + "\r\n";
    return text;
}

TToDoFile ReadToDoFile(const std::string& fileName) {
    TToDoFile file;
    std::string bytes;
    // Exists stays false here, which lets the caller tell a missing file from one that holds no
    // lines.
    if (!core::ReadTextFile(fileName, bytes, kToDoFileLimits))
        return file;
    file.Exists = true;
    const core::TDecodedText decoded = core::DecodeText(bytes);
    file.Encoding = decoded.Encoding;
    file.Items = ParseToDoText(decoded.Text);
    return file;
}

core::TTextEncoding WriteToDoFile(const std::string& fileName, const std::vector<TToDoItem>& items,
                                  core::TTextEncoding encoding) {
    const std::string text = ToDoText(items);
    // The save comes before the return, so when it throws the caller's remembered encoding is not
    // replaced. The returned encoding tells the caller of a change to UTF-8.
    core::SaveFileDurably(fileName, core::EncodeText(text, encoding));
    return core::EncodingToWrite(text, encoding);
}

void AppendToDoLine(const std::string& fileName, const std::string& line) {
    std::string bytes;
    core::TDecodedText decoded;
    // When there is nothing to read, `decoded` keeps its empty text and the file starts with the
    // new line.
    if (core::ReadWholeFile(fileName, bytes, core::kNoteFileLimit))
        decoded = core::DecodeText(bytes);
    std::string& text = decoded.Text;
    // A last line without an ending would swallow the new one: "F=a" and "F=b" would become the
    // single item "F=aF=b".
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        text += "\r\n";
    text += line + "\r\n";
    core::SaveFileDurably(fileName, core::EncodeText(text, decoded.Encoding));
}

} // namespace vemora
