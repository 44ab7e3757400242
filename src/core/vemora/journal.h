#pragma once

#include "core/shared/note_file.h"

#include <string>

namespace vemora {

using core::DateKey;
using core::LoadNote;
using core::ReadNote;
using core::RemoveNote;
using core::SaveNote;
using core::TNoteText;
using core::TSavedNote;

// The note file of a key in the journal's notes folder.
std::string NoteFileName(const std::string& notesDir, const std::string& key);

} // namespace vemora
