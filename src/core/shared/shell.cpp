/*
 * Records a trash request, then by default really deletes the path with all its contents.
 */
#include "core/shared/shell.h"

#include <filesystem>

namespace core {

bool RecordingShell::MoveToTrash(const std::string& path) {
    calls.push_back({"MoveToTrash", path, {}});
    if (!removeOnTrash)
        return true;
    std::error_code ec;
    // On error remove_all returns the largest count, so ec is checked too; a missing path gives 0
    // and thus false.
    return std::filesystem::remove_all(path, ec) > 0 && !ec;
}

} // namespace core
