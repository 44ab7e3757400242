#pragma once

#include "core/shared/shell.h"

#include <string>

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

    void OpenDocument(const std::string& target) const;
    void OpenFolder(const std::string& path) const;
    Shell& GetShell() const { return *shell_; }

private:
    Shell* shell_;
    std::string installDir_;
};

} // namespace core
