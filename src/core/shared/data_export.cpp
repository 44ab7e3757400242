#include "core/shared/data_export.h"

#include "core/shared/dir.h"
#include "core/shared/file_io.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace core {

TExportResult ExportParts(const std::string& folder, const std::vector<TExportPart>& parts,
                          const TExportProgress& progress) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!DirectoryExists(folder))
        throw FileError("Cannot create the folder " + folder + ": " +
                        (error ? error.message() : std::string("it is not a folder")));
    // An export killed part way left the temporary files of its saves here; nothing else sweeps
    // this folder, so each export does before it writes.
    RemoveSaveLeftovers(folder, std::chrono::system_clock::now());
    const std::string target = WithSlash(folder);
    TExportResult result;
    const int total = static_cast<int>(parts.size());
    for (int i = 0; i < total; ++i) {
        const TExportPart& part = parts[static_cast<std::size_t>(i)];
        if (progress && !progress(i, total, part.Name)) {
            result.Stopped = true;
            return result;
        }
        // Every table of the part is made before the first is written, so that a part whose
        // files cannot all be read leaves none behind.
        std::vector<TCsvTable> tables;
        try {
            tables = part.Tables();
        } catch (const std::exception& error) {
            result.Unread.emplace_back(error.what());
            continue;
        }
        try {
            for (const TCsvTable& table : tables) {
                SaveFileDurably(target + table.FileName, table.Text());
                result.Files.push_back(table.FileName);
            }
        } catch (const std::exception& error) {
            throw ExportStopped(error.what(), result.Files);
        }
    }
    if (progress)
        progress(total, total, {});
    return result;
}

} // namespace core
