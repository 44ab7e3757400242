#pragma once

#include "core/shared/datetime.h"
#include "core/shared/text_codec.h"

#include <string>
#include <vector>

namespace vemora {

// "Y2008M3D5" for 5 March 2008: the key of a day's journal note and of other per-day files.
std::string DateKey(core::TDateTime date);

// The note file of a key in the notes folder.
std::string NoteFileName(const std::string& notesDir, const std::string& key);

// A note as read: its lines in UTF-8 and the encoding of the file's bytes (core::DecodeText).
struct TNoteText {
    bool Exists = false;
    std::vector<std::string> Lines;
    core::TTextEncoding Encoding = core::TTextEncoding::Utf8;
};

// Reads a note; a missing file gives none. Throws core::FileError when the file cannot be read
// or is larger than core::kNoteFileLimit.
TNoteText ReadNote(const std::string& fileName);
// The lines of a note; a missing file gives none.
std::vector<std::string> LoadNote(const std::string& fileName);
// One line per memo line, CR LF line ends, in `encoding` when every character fits, else UTF-8.
// Throws core::FileError when it cannot be written.
void SaveNote(const std::string& fileName, const std::vector<std::string>& lines,
              core::TTextEncoding encoding);
// A new note: UTF-8.
void SaveNote(const std::string& fileName, const std::vector<std::string>& lines);
// Deletes the note of a day the user emptied; a missing file is fine. Throws core::FileError.
void RemoveNote(const std::string& fileName);

// The note shown, as its file held it: a note the user did not change is not written again, a
// changed one keeps its file's encoding, and a file that could not be read is never replaced.
class TSavedNote {
public:
    // ReadNote, remembering the file. Throws core::FileError; that file is then never replaced.
    std::vector<std::string> Load(const std::string& fileName);
    // SaveNote unless the file exists and holds these lines. For a file whose Load failed, the
    // note shown before (untouched) or an empty one is skipped and any other refused with
    // core::FileError.
    void Save(const std::string& fileName, const std::vector<std::string>& lines);

private:
    std::string fileName_;
    TNoteText read_;
    std::string refused_;
};

} // namespace vemora
