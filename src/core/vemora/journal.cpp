/*
 * The folder must already end in a separator; none is added.
 */
#include "core/vemora/journal.h"

namespace vemora {

std::string NoteFileName(const std::string& notesDir, const std::string& key) {
    return notesDir + key + ".txt";
}

} // namespace vemora
