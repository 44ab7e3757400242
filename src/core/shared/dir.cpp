/*
 * Builds folder paths, makes missing folders and finds shipped files. Requests to open something
 * go to the given Shell, which is not owned, or to the shared g_nullShell, so shell_ is never
 * null.
 */
#include "core/shared/dir.h"

#include "core/shared/file_io.h"

#include <sys/stat.h>

namespace core {

namespace {
NullShell g_nullShell;
}

std::string WithSlash(std::string folder) {
    // Stops at one character so that "/" survives; an empty name also becomes "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

void MakeFolderIfMissing(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return;
    ::mkdir(path.c_str(), 0777);
}

TDirBase::TDirBase(const std::string& programFolder, Shell* shell)
    : BaseDir(WithSlash(programFolder)), shell_(shell != nullptr ? shell : &g_nullShell) {}

bool TDirBase::OpenDocument(const std::string& target) const {
    return shell_->OpenDocument(target);
}

bool TDirBase::OpenFolder(const std::string& path) const {
    return shell_->OpenFolder(path);
}

std::string TDirBase::ShippedFile(const std::string& relative) const {
    const std::string own = BaseDir + relative;
    if (FileExists(own))
        return own;
    const std::string installed = InstallDir() + relative;
    // When neither copy exists the caller gets the BaseDir path, so the file may still be missing.
    return FileExists(installed) ? installed : own;
}

} // namespace core
