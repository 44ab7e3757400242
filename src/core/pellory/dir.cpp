/*
 * Sets up the planner's folder paths and does the file work around them: copying, moving,
 * deleting, moving to the trash, and loading and saving shown text. One table of folders serves
 * both the constructor and DataFolders. Failures come back in two ways: ShellFileOperation and the
 * trash helpers return false, while DeleteFolder, DeleteFile and DocumentsFolder throw. Undoable
 * deletes first make sure the trash folders exist.
 */
#include "core/pellory/dir.h"

#include "core/shared/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pellory {

namespace {

std::string NoSlash(std::string path) {
    // A path ending in a slash has an empty filename(), which would spoil the targets built in
    // ShellFileOperation. The root "/" is kept.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which plain char can hold for non-ASCII bytes.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

using core::TFolderUse;
using TFolder = core::TFolderRow<TDir>;

// Each row holds the member to fill, the member it lies under (null for none), its folder name and
// its use. Parents stand before their children.
const TFolder kFolders[] = {
    {&TDir::ProjectsDir, nullptr, "Projects/", TFolderUse::Saved},
    {&TDir::SummaryDir, &TDir::ProjectsDir, "Summary/", TFolderUse::Saved},
    {&TDir::JournalDir, nullptr, "Journal/", TFolderUse::Saved},
    {&TDir::DecisionDir, nullptr, "Decision/", TFolderUse::Saved},
    {&TDir::LogDir, nullptr, "Log/", TFolderUse::Saved},
    {&TDir::UserDataDir, nullptr, "UserData/", TFolderUse::Saved},
    {&TDir::DBDir, nullptr, "DB/", TFolderUse::Saved},
    {&TDir::ConfigDir, nullptr, "Config/", TFolderUse::Saved},
    {&TDir::BuildDir, nullptr, "Build/", TFolderUse::Saved},
    {&TDir::HelpDir, nullptr, "Help/", TFolderUse::Made},
    {&TDir::FTPDir, nullptr, "FTP/", TFolderUse::Made},
    {&TDir::ReportDir, nullptr, "Report/", TFolderUse::Saved},
    {&TDir::ReportImagesDir, &TDir::ReportDir, "Images/", TFolderUse::Made},
};

} // namespace

TDir::TDir(const std::string& programFolder, core::Shell* shell)
    : core::TDirBase(programFolder, shell) {
    core::SetUpFolders(*this, kFolders);
}

std::string TDir::DocumentsFolder() const {
    const std::string folder = GetShell().DocumentsLocation();
    if (folder.empty())
        throw std::runtime_error("Could not find MyDocuments folder location.");
    return core::WithSlash(folder);
}

bool TDir::ShellFileOperation(const std::string& source, const std::string& destination, int flags,
                              int kind) const {
    const fs::path from = NoSlash(source);
    std::error_code ec;
    switch (kind) {
    case FO_DELETE:
        // symlink_status looks at a link itself, so a link whose target is gone can still be
        // deleted.
        if (!fs::exists(fs::symlink_status(from, ec)))
            return false;
        // The desktop's move to the trash needs the trash to exist: without it, it would make
        // its folders wherever it stands.
        if (flags & FOF_ALLOWUNDO)
            return MakeTrashFolders(UserTrashFolder()) && GetShell().MoveToTrash(from.string());
        fs::remove_all(from, ec);
        return !ec;
    case FO_MOVE:
    case FO_RENAME: {
        fs::path to = NoSlash(destination);
        // A move into an existing folder lands inside it: "a/x" moved to folder "b" becomes "b/x".
        // A rename takes the destination literally and fails if it exists.
        if (kind == FO_MOVE && fs::is_directory(to, ec))
            to /= from.filename();
        // fs::rename would silently replace an existing file.
        if (fs::exists(fs::symlink_status(to, ec)))
            return false;
        fs::rename(from, to, ec);
        if (ec && kind == FO_MOVE) {
            ec.clear();
            // A rename cannot cross file systems, so a failed move is retried as a copy. The
            // source is removed only after the whole copy has succeeded.
            fs::copy(from, to, fs::copy_options::recursive, ec);
            if (ec)
                return false;
            fs::remove_all(from, ec);
        }
        return !ec;
    }
    case FO_COPY: {
        fs::path to = NoSlash(destination);
        // A file goes into the folder, but a folder copied onto an existing folder has its
        // contents merged into it. A file that is already there makes the copy fail.
        if (fs::is_directory(to, ec) && !fs::is_directory(from, ec))
            to /= from.filename();
        fs::copy(from, to, fs::copy_options::recursive, ec);
        return !ec;
    }
    default:
        return false;
    }
}

void TDir::DeleteFolder(const std::string& path) const {
    const fs::path folder = NoSlash(path);
    // The names are collected before anything is deleted, so the listing is not disturbed by the
    // removals.
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec)
        throw core::FileError("Cannot delete folder \"" + path + "\". " + ec.message());
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    // The listing holds no "." or ".." entries; a name that begins with a point is a hidden
    // file here and goes like any other, or the folder could never be removed.
    for (const auto& name : names)
        DeleteFile((folder / name).string());
    // rmdir takes only an empty folder. A subfolder makes DeleteFile throw before this point, with
    // the files sorted ahead of it already gone.
    if (::rmdir(folder.c_str()) != 0)
        throw core::FileError("Cannot delete folder \"" + path + "\". " + std::strerror(errno));
}

void TDir::DeleteFile(const std::string& path) const {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    // A link to a folder is not a folder here, so unlink removes the link and leaves its target.
    if (fs::is_directory(status))
        throw core::FileError("Cannot delete \"" + path + "\". It is a folder.");
    if (::unlink(path.c_str()) != 0)
        throw core::FileError("Cannot delete \"" + path + "\". " + std::strerror(errno));
}

namespace {

// One folder level with mode 0700; true when it exists as a folder afterwards.
bool MakePrivateFolder(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // Another process may create the folder between stat and mkdir; that counts as success if it
    // is a folder.
    return ::mkdir(path.c_str(), 0700) == 0 ||
           (errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

} // namespace

// Relative values are passed over. With neither variable usable the result is empty, which
// MakeTrashFolders refuses, so an undoable delete fails instead of erasing for good.
std::string UserTrashFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return core::WithSlash(dataHome) + "Trash/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return core::WithSlash(home) + ".local/share/Trash/";
    return {};
}

bool MakeTrashFolders(const std::string& trashFolder) {
    if (trashFolder.empty() || trashFolder.front() != '/')
        return false;
    const std::string trash = NoSlash(trashFolder);
    // Creates the levels from the top: "/a/b" gives "/a" at 2 and "/a/b" at 4. Existing levels
    // keep their mode.
    for (std::size_t at = 1; at <= trash.size(); ++at)
        if ((at == trash.size() || trash[at] == '/') && !MakePrivateFolder(trash.substr(0, at)))
            return false;
    return MakePrivateFolder(trash + "/files") && MakePrivateFolder(trash + "/info");
}

bool TShownFile::Load(const std::string& path, std::string& text) {
    try {
        const bool found = saved_.Load(path, text);
        unreadable_ = false;
        return found;
    } catch (const core::FileError&) {
        // After a failed read nothing of an earlier file may remain, and the flag tells Save that
        // the empty text is not the user's.
        text.clear();
        saved_.Forget();
        unreadable_ = true;
        throw;
    }
}

void TShownFile::Save(const std::string& path, const std::string& text) {
    // Keeps the empty view of an unreadable file from overwriting it. Text typed since then is
    // saved and clears the flag.
    if (unreadable_ && text.empty())
        return;
    saved_.Save(path, text);
    unreadable_ = false;
}

std::vector<std::string> TDir::DataFolders() const {
    std::vector<std::string> folders = core::SavedFolders(*this, kFolders);
    std::error_code error;
    for (std::filesystem::directory_iterator it(ProjectsDir, error), end; !error && it != end;
         it.increment(error)) {
        // Goes one level deep and skips links, so folders reached through a link are not listed as
        // data.
        if (it->is_directory(error) && !it->is_symlink(error))
            folders.push_back(it->path().string() + "/");
    }
    return folders;
}

} // namespace pellory
