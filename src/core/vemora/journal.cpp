#include "core/vemora/journal.h"

#include "core/shared/file_io.h"

#include <filesystem>

namespace vemora {

std::string DateKey(core::TDateTime date) {
    const core::YMD ymd = core::DecodeDate(date);
    std::string key = "Y";
    key += std::to_string(ymd.year);
    key += 'M';
    key += std::to_string(ymd.month);
    key += 'D';
    key += std::to_string(ymd.day);
    return key;
}

std::string NoteFileName(const std::string& notesDir, const std::string& key) {
    return notesDir + key + ".txt";
}

std::vector<std::string> LoadNote(const std::string& fileName) {
    std::string content;
    std::vector<std::string> lines;
    if (!core::ReadWholeFile(fileName, content))
        return lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void SaveNote(const std::string& fileName, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    core::SaveFileDurably(fileName, content);
}

void RemoveNote(const std::string& fileName) {
    std::error_code error;
    std::filesystem::remove(fileName, error);
    if (error)
        throw core::FileError("Cannot delete file \"" + fileName + "\". " + error.message());
}

} // namespace vemora
