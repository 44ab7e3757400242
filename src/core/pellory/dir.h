#pragma once

#include "core/shared/dir.h"

namespace pellory {

// Kinds of ShellFileOperation.
enum : int { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };
// With this flag a deletion goes to the trash instead of being final.
inline constexpr int FOF_ALLOWUNDO = 0x40;

// Every data folder of Pellory, each a full path ending in a slash, built on the program folder.
class TDir : public core::TDirBase {
public:
    explicit TDir(const std::string& programFolder, core::Shell* shell = nullptr);

    const std::string DBDir;
    const std::string ConfigDir;
    const std::string BuildDir;
    const std::string HelpDir;
    const std::string FTPDir;
    const std::string LogDir;
    const std::string ReportDir;
    const std::string ReportImagesDir;
    const std::string UserDataDir;
    const std::string ProjectsDir;
    const std::string SummaryDir;
    const std::string JournalDir;
    const std::string DecisionDir;

    // The folders the program saves into, each project's own folder included (where a killed
    // save may have left a temporary file).
    std::vector<std::string> DataFolders() const;

    // The user's documents folder with a trailing slash; throws std::runtime_error
    // "Could not find MyDocuments folder location." when the desktop cannot tell.
    std::string DocumentsFolder() const;
    // Moves, copies, deletes or renames; true on success. Never throws.
    bool ShellFileOperation(const std::string& source, const std::string& destination, int flags,
                            int kind) const;
    // Deletes the files of the folder, then the folder. Sub-folders are not descended into: one
    // stops the deletion with a FileError, as does a file that cannot be deleted.
    void DeleteFolder(const std::string& path) const;
    void DeleteFile(const std::string& path) const;
};

} // namespace pellory
