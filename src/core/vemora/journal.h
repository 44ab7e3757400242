#pragma once

#include "core/shared/datetime.h"

#include <string>
#include <vector>

namespace vemora {

// "Y2008M3D5" for 5 March 2008: the key of a day's journal note and of other per-day files.
std::string DateKey(core::TDateTime date);

// The note file of a key in the notes folder.
std::string NoteFileName(const std::string& notesDir, const std::string& key);

// The lines of a note; a missing file gives none.
std::vector<std::string> LoadNote(const std::string& fileName);
// One line per memo line, CR LF line ends. Throws core::FileError when it cannot be written.
void SaveNote(const std::string& fileName, const std::vector<std::string>& lines);
// Deletes the note of a day the user emptied; a missing file is fine. Throws core::FileError.
void RemoveNote(const std::string& fileName);

} // namespace vemora
