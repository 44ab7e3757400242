/*
 * Writes each text under the last part of its path, trying numbered names until one is free, so
 * texts of the same name from different folders do not replace each other.
 */
#include "core/shared/unsaved_files.h"

#include "core/shared/dir.h"
#include "core/shared/file_io.h"

#include <filesystem>

namespace core {

namespace {

// `name` with " (n)" before its extension, for n from 2.
std::string NumberedName(const std::string& name, int n) {
    if (n < 2)
        return name;
    const std::size_t dot = name.rfind('.');
    // A dot in first place starts no extension: "a.txt" becomes "a (2).txt", but ".rc" becomes
    // ".rc (2)".
    const std::size_t cut = dot == std::string::npos || dot == 0 ? name.size() : dot;
    return name.substr(0, cut) + " (" + std::to_string(n) + ")" + name.substr(cut);
}

} // namespace

void SaveFilesInto(const std::string& folder, const std::vector<TUnsavedFile>& files) {
    const std::string base = WithSlash(folder);
    for (const TUnsavedFile& file : files) {
        const std::string name = std::filesystem::path(file.Path).filename().string();
        std::string target;
        for (int n = 1;; ++n) {
            target = base + NumberedName(name.empty() ? std::string("text.txt") : name, n);
            std::error_code ec;
            // symlink_status does not follow links, so a link whose target is gone still counts as
            // a taken name.
            if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
                break;
        }
        SaveFileDurably(target, file.Content);
    }
}

} // namespace core
