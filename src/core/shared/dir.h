#pragma once

#include "core/shared/shell.h"

#include <string>
#include <vector>

namespace core {

// `folder` with exactly one trailing slash.
std::string WithSlash(std::string folder);

// Creates one folder level when it is missing; a failure is not reported (the first write into
// the folder meets it).
void MakeFolderIfMissing(const std::string& path);

// What both programs' folder objects share: the program folder and the two "open" requests.
class TDirBase {
public:
    TDirBase(const std::string& programFolder, Shell* shell);
    virtual ~TDirBase() = default;

    const std::string BaseDir;

    // Where the program is installed; the program folder itself unless a home was given.
    void SetInstallFolder(const std::string& folder) { installDir_ = WithSlash(folder); }
    const std::string& InstallDir() const { return installDir_.empty() ? BaseDir : installDir_; }
    // A file shipped with the program (`relative` to the program folder): the home's own copy,
    // or else the installed one when the home has none.
    std::string ShippedFile(const std::string& relative) const;

    // False when no program could be started to open it.
    bool OpenDocument(const std::string& target) const;
    bool OpenFolder(const std::string& path) const;
    Shell& GetShell() const { return *shell_; }

private:
    Shell* shell_;
    std::string installDir_;
};

// What a program does with one of its folders.
enum class TFolderUse {
    Shipped, // holds files shipped with the program; never made
    Made,    // made at start when missing
    Saved,   // made at start when missing, and the program saves into it
};

// One folder of a program's folder object `Dir`: the member that holds its path, the folder it
// is in and its name. In a table of them each folder comes after the folder it is in.
template <typename Dir> struct TFolderRow {
    std::string Dir::*Path;
    std::string Dir::*Parent; // nullptr: the program folder
    const char* Name;         // ending in a slash
    TFolderUse Use;
};

// Sets each folder's path and makes the program folder and each folder to be made, one level
// at a time, parents first: the program folder itself may be new (--home).
template <typename Dir, typename Rows> void SetUpFolders(Dir& dir, const Rows& rows) {
    MakeFolderIfMissing(dir.BaseDir);
    for (const TFolderRow<Dir>& row : rows) {
        dir.*row.Path = (row.Parent != nullptr ? dir.*row.Parent : dir.BaseDir) + row.Name;
        if (row.Use != TFolderUse::Shipped)
            MakeFolderIfMissing(dir.*row.Path);
    }
}

// The paths of the folders the program saves into.
template <typename Dir, typename Rows>
std::vector<std::string> SavedFolders(const Dir& dir, const Rows& rows) {
    std::vector<std::string> folders;
    for (const TFolderRow<Dir>& row : rows)
        if (row.Use == TFolderUse::Saved)
            folders.push_back(dir.*row.Path);
    return folders;
}

} // namespace core
