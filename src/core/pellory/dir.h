#pragma once

#include "core/pellory/text_lines.h"
#include "core/shared/dir.h"
#include "core/shared/unsaved_files.h"

#include <string>
#include <vector>

namespace pellory {

// Kinds of ShellFileOperation.
enum : int { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };
// With this flag a deletion goes to the trash instead of being final.
inline constexpr int FOF_ALLOWUNDO = 0x40;

// Every data folder of Pellory, each a full path ending in a slash, built on the program folder.
class TDir : public core::TDirBase {
public:
    explicit TDir(const std::string& programFolder, core::Shell* shell = nullptr);

    std::string DBDir;
    std::string ConfigDir;
    std::string BuildDir;
    std::string HelpDir;
    std::string FTPDir;
    std::string LogDir;
    std::string ReportDir;
    std::string ReportImagesDir;
    std::string UserDataDir;
    std::string ProjectsDir;
    std::string SummaryDir;
    std::string JournalDir;
    std::string DecisionDir;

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

// The user's trash as the desktop's trash rules place it: $XDG_DATA_HOME/Trash, where
// XDG_DATA_HOME defaults to $HOME/.local/share. Empty when neither variable names a folder.
std::string UserTrashFolder();
// Makes the trash folder with its "files" and "info" folders where they are missing (each
// folder made with mode 0700, the data home above it included), so that a move to the trash
// lands there and nowhere else. False when there is no trash folder or it cannot be made.
bool MakeTrashFolders(const std::string& trashFolder);

// A text file shown in a view. It remembers what the file held when last read or written, so
// that a text that has not changed is not written again, and whether the file failed to read.
// A file that failed to read is shown empty and is not written while the text stays empty: an
// emptied view never replaces what the user could not see, and neither does other text while
// that file is there (the text is then offered to be saved elsewhere).
class TShownFile {
public:
    // Loads the file into `text`; false and empty text when it is missing. On a read error the
    // text is emptied, the file counts as unreadable and the core::FileError is thrown on.
    bool Load(const std::string& path, std::string& text);
    // Writes the text, unless the file already holds it or it failed to read and the text is
    // still empty. Throws core::FileError, also for other text over a file that failed to read.
    void Save(const std::string& path, const std::string& text);
    bool Unreadable() const { return unreadable_; }
    void Remember(const std::string& text) {
        saved_.Remember(text);
        unreadable_ = false;
    }
    void Forget() {
        saved_.Forget();
        unreadable_ = false;
    }

private:
    TSavedText saved_;
    bool unreadable_ = false;
};

using core::SaveFilesInto;
using core::TUnsavedFile;

} // namespace pellory
