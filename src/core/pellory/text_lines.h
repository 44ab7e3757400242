#pragma once

#include "core/shared/file_io.h"
#include "core/shared/text_codec.h"
#include "core/shared/text_lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace pellory {

// Every line followed by `lineBreak` (core::SplitLines reads it back).
std::string LinesFileText(const std::vector<std::string>& lines,
                          core::TLineBreak lineBreak = core::TLineBreak::CrLf);

// A list file (the project list, a topic list) as UTF-8 lines and the encoding its bytes were in
// (core::DecodeText); false, the lines untouched and `encoding` UTF-8 when the file is missing.
// Throws core::FileError when it cannot be read or is beyond what core::ReadTextFile takes.
bool LoadLinesFile(const std::string& path, std::vector<std::string>& lines,
                   core::TTextEncoding& encoding);
// LinesFileText in `encoding` when every character fits, else UTF-8; throws core::FileError.
void SaveLinesFile(const std::string& path, const std::vector<std::string>& lines,
                   core::TTextEncoding encoding);

// A list of names (projects, topics), each also the name of a folder or file, so never longer
// than a file name can be by much: a longer line, or more lines than anyone keeps, is no list of
// ours, and a list view would take long to show it.
inline constexpr core::TTextLimits kNameListLimits{10'000, 1'024};

// A list file as last read or written, so that a list nobody changed is not written again, and
// a changed one keeps the file's line break. Its entries name files and folders, so their bytes
// are kept as they are, in whatever encoding the file has. A file that was missing is not made
// for the list shown in its place until that list changes.
class TSavedLines {
public:
    // The file's lines, remembering what was read; for a missing file, the lines left in
    // `lines`. Throws core::FileError (and remembers nothing) when the file cannot be read or is
    // beyond kNameListLimits.
    bool Load(const std::string& path, std::vector<std::string>& lines);
    // Writes the lines unless they are those last loaded or saved. Throws core::FileError.
    void Save(const std::string& path, const std::vector<std::string>& lines);
    std::string FileText(const std::vector<std::string>& lines) const {
        return LinesFileText(lines, lineBreak_);
    }

private:
    std::vector<std::string> lines_;
    bool known_ = false;
    bool missing_ = false; // the file did not exist when loaded
    core::TLineBreak lineBreak_ = core::TLineBreak::CrLf;
};

// A text area's text (lines joined by '\n') to the file, each line ended by `lineBreak`, and
// back.
std::string TextFileContent(std::string_view areaText,
                            core::TLineBreak lineBreak = core::TLineBreak::CrLf);
std::string AreaTextOf(std::string_view fileContent);

// Loads a text file into `areaText` as UTF-8, whichever encoding its bytes were in (see
// core::DecodeText); false (and `areaText` empty, `encoding` UTF-8) when the file is missing.
// Throws core::FileError when it exists but cannot be read or is beyond what core::ReadTextFile
// takes.
// `lineBreak` is the file's first line break (CR LF for a file without one).
bool LoadTextFile(const std::string& path, std::string& areaText, core::TTextEncoding& encoding,
                  core::TLineBreak& lineBreak);
bool LoadTextFile(const std::string& path, std::string& areaText, core::TTextEncoding& encoding);
bool LoadTextFile(const std::string& path, std::string& areaText);
// Writes the text area's lines with CR LF line ends, in the encoding the file was read in when
// every character fits, else UTF-8 (core::EncodeText); throws core::FileError.
void SaveTextFile(const std::string& path, std::string_view areaText, core::TTextEncoding encoding);
// A new file, or one whose encoding is not known: UTF-8.
void SaveTextFile(const std::string& path, std::string_view areaText);

// What a text file held when last read or written, so that a text that has not changed is not
// written again (every save waits for the disk), and the encoding and line break to write it
// back in. A file that was missing is not made for a text that is still empty.
class TSavedText {
public:
    // LoadTextFile, remembering what was read and how. When the file cannot be read (a damaged
    // or far too large file), FileError goes to the caller and that file is never replaced:
    // Save skips the text shown before (unchanged) and refuses any other.
    bool Load(const std::string& path, std::string& areaText);
    // SaveTextFile in the encoding and with the line break the file was read in, unless the
    // file exists and already holds `areaText`, or was missing and `areaText` is empty. Throws
    // core::FileError, also for a file whose Load failed.
    void Save(const std::string& path, const std::string& areaText);
    void Remember(const std::string& areaText) {
        text_ = areaText;
        known_ = true;
    }
    void Forget() { known_ = false; }
    // The encoding of the file last loaded (UTF-8 for a missing file).
    core::TTextEncoding Encoding() const { return encoding_; }

private:
    std::string text_;
    bool known_ = false;
    std::string path_; // the file last loaded
    core::TTextEncoding encoding_ = core::TTextEncoding::Utf8;
    core::TLineBreak lineBreak_ = core::TLineBreak::CrLf;
    std::string refused_; // a file whose Load failed
};

// Blanks and control characters removed at both ends.
std::string TrimText(std::string_view text);

} // namespace pellory
