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

    void OpenDocument(const std::string& target) const;
    void OpenFolder(const std::string& path) const;
    Shell& GetShell() const { return *shell_; }

private:
    Shell* shell_;
};

} // namespace core
