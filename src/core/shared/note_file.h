#pragma once

#include "core/shared/datetime.h"
#include "core/shared/text_codec.h"
#include "core/shared/text_lines.h"

#include <string>
#include <vector>

namespace core {

// "Y2008M3D5" for 5 March 2008: the key of a day's note and of other per-day files.
std::string DateKey(TDateTime date);

// A note as read: its lines in UTF-8, the encoding of the file's bytes (DecodeText) and the
// line break it uses (the first one in the file).
struct TNoteText {
    bool Exists = false;
    std::vector<std::string> Lines;
    TTextEncoding Encoding = TTextEncoding::Utf8;
    TLineBreak LineBreak = TLineBreak::CrLf;
};

// Reads a note; a missing file gives none. Throws FileError when the file cannot be read or is
// beyond what ReadTextFile takes.
TNoteText ReadNote(const std::string& fileName);
// The lines of a note; a missing file gives none.
std::vector<std::string> LoadNote(const std::string& fileName);
// One line per memo line, CR LF line ends, in `encoding` when every character fits, else UTF-8.
// Throws FileError when it cannot be written.
void SaveNote(const std::string& fileName, const std::vector<std::string>& lines,
              TTextEncoding encoding);
// A new note: UTF-8.
void SaveNote(const std::string& fileName, const std::vector<std::string>& lines);
// Deletes the note of a day the user emptied; a missing file is fine. Throws FileError.
void RemoveNote(const std::string& fileName);

// The note shown, as its file held it: a note the user did not change is not written again, a
// changed one keeps its file's encoding and line break (a new one gets CR LF), and a file that
// could not be read is never replaced.
class TSavedNote {
public:
    // ReadNote, remembering the file. Throws FileError; that file is then never replaced.
    std::vector<std::string> Load(const std::string& fileName);
    // SaveNote unless the file exists and holds these lines. For a file whose Load failed, the
    // note shown before (untouched) or an empty one is skipped and any other refused with
    // FileError.
    void Save(const std::string& fileName, const std::vector<std::string>& lines);
    // The bytes Save would write for these lines.
    std::string FileContent(const std::string& fileName,
                            const std::vector<std::string>& lines) const;

private:
    std::string fileName_;
    TNoteText read_;
    std::string refused_;
};

// One day's note at a time, as a memo shows it: <folder>Y<year>M<month>D<day>-note.txt.
class TDayNotes {
public:
    explicit TDayNotes(std::string folder) : folder_(std::move(folder)) {}

    std::string FileOf(TDateTime day) const;
    // The file of the note shown; empty until a note is first shown.
    const std::string& NoteFile() const { return noteFile_; }
    // Writes `shown` to the note shown, then reads the note of `day`. When the write fails
    // nothing switches; when the read fails the day's file is shown empty and never replaced.
    std::vector<std::string> Switch(TDateTime day, const std::vector<std::string>& shown);
    // Writes `shown` to the note shown, when there is one.
    void Save(const std::vector<std::string>& shown);

private:
    std::string folder_;
    std::string noteFile_;
    TSavedNote saved_;
};

} // namespace core
