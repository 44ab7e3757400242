#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellory {

// Splits text into lines at CR LF, LF or CR; a line break at the very end makes no extra line.
std::vector<std::string> SplitLines(std::string_view text);
// Every line followed by CR LF.
std::string LinesFileText(const std::vector<std::string>& lines);

// A text area's text (lines joined by '\n') to the file and back.
std::string TextFileContent(std::string_view areaText);
std::string AreaTextOf(std::string_view fileContent);

// Loads a text file into `areaText`; false (and `areaText` empty) when the file is missing.
// Throws core::FileError when it exists but cannot be read.
bool LoadTextFile(const std::string& path, std::string& areaText);
// Writes the text area's lines with CR LF line ends; throws core::FileError.
void SaveTextFile(const std::string& path, std::string_view areaText);

// What a text file held when last read or written, so that a text that has not changed is not
// written again (every save waits for the disk).
class TSavedText {
public:
    // LoadTextFile, remembering what was read.
    bool Load(const std::string& path, std::string& areaText);
    // SaveTextFile, unless the file exists and already holds `areaText`.
    void Save(const std::string& path, const std::string& areaText);
    void Remember(const std::string& areaText) {
        text_ = areaText;
        known_ = true;
    }
    void Forget() { known_ = false; }

private:
    std::string text_;
    bool known_ = false;
};

// Blanks and control characters removed at both ends.
std::string TrimText(std::string_view text);

} // namespace pellory
