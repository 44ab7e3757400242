/*
 * Replaces files so that an interrupted save leaves the old content in place, and reads whole
 * files up to a limit. A save fills a temporary file beside the target, syncs it and renames it
 * over the target; RemoveSaveLeftovers deletes temporaries that were left behind. ReadTextFile
 * adds checks for text on top of ReadWholeFile. Both readers return false for a missing file,
 * throw FileError for one they cannot or will not read, and set the caller's string only on
 * success.
 */
#include "core/shared/file_io.h"

#include "core/shared/file_write.h"
#include "core/shared/text_codec.h"
#include "core/shared/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

std::string Reason(int err) {
    return std::strerror(err);
}

// "a.txt" gives ".", "/a.txt" gives "/" and "data/a.txt" gives "data".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A rename is sure to survive a crash only once the folder itself is synced. Failure is not
// reported, as the new file is already in place by then.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A std::string may hold a NUL, but the system calls end the path there: another file's name.
void RefuseNul(const std::string& path, const char* what) {
    if (path.find('\0') != std::string::npos) {
        std::string shown = path;
        std::replace(shown.begin(), shown.end(), '\0', '?');
        throw FileError(std::string(what) + " file \"" + shown +
                        "\". The file name holds a NUL character.");
    }
}

// Read-only by the owner's write permission, not by access(2): root may write anything, but a
// file its owner protected is not replaced behind their back.
bool ReadOnlyFile(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & S_IWUSR) == 0;
}

// These are the characters mkstemp puts in place of the X's. The ranges are spelled out so that
// the result does not depend on the C locale.
bool IsUniqueChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// One write may take only part of the data, so the loop goes on from where it stopped and repeats
// a call cut short by a signal. On false, errno still holds the reason for the caller.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const long n = WriteBytes(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void SaveFileDurably(const std::string& requestedPath, std::string_view content) {
    RefuseNul(requestedPath, "Cannot write");
    // A data file that is a link to a file elsewhere is written where the link points, so the
    // link stays a link.
    std::string path = requestedPath;
    struct stat link {};
    if (::lstat(requestedPath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(requestedPath.c_str(), nullptr)) {
            path = resolved;
            std::free(resolved);
        }
    }
    // Taken from the resolved path: a rename works only within one file system, so the temporary
    // file must sit beside the real target.
    const std::string folder = FolderOf(path);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // A rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && ReadOnlyFile(old))
        throw FileError("Cannot write file \"" + path + "\". The file is read-only.");

    // The temporary name does not grow with the target's, so the longest legal name saves too.
    std::string temp = (folder == "/" ? std::string() : folder) + "/" +
                       std::string(kSaveTempPrefix) + std::string(kSaveTempUniqueLength, 'X');
    // mkstemp writes the name it chose into temp, which the later unlink and rename calls use.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw FileError("Cannot create file \"" + path + "\". " + Reason(errno));

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    else {
        // The mask can be read only by setting it, so the old value is put back at once. With a
        // mask of 022 a new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
        // Saved first because close and unlink may overwrite errno.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError("Cannot write file \"" + path + "\". " + Reason(err));
    }
    // Some file systems report a failed write only at close. The descriptor is not closed a second
    // time, since its number may already be in use again.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError("Cannot write file \"" + path + "\". " + Reason(err));
    }
    // The rename swaps the file in one step: another program opening the path finds the old file
    // or the new one, never a half-written one.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError("Cannot write file \"" + path + "\". " + Reason(err));
    }
    SyncFolder(folder);
}

bool IsSaveLeftoverName(std::string_view name) {
    // The exact length is tested first, which keeps the offset past the prefix within the name and
    // leaves alone longer names that merely start the same way.
    if (name.size() != kSaveTempPrefix.size() + kSaveTempUniqueLength ||
        !name.starts_with(kSaveTempPrefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kSaveTempPrefix.size()),
                       name.end(), IsUniqueChar);
}

// The age limit is what spares the temporary file of a save still running elsewhere. Whatever
// cannot be examined or deleted is skipped, so the result lists only files really removed.
std::vector<std::string> RemoveSaveLeftovers(const std::string& folder,
                                             std::chrono::system_clock::time_point olderThan) {
    std::vector<std::string> removed;
    if (folder.find('\0') != std::string::npos)
        return removed;
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return removed;
    // On success the stream takes over dirFd and closedir closes it; only the failure branch
    // closes it by hand.
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return removed;
    }
    const auto limit =
        std::chrono::duration_cast<std::chrono::nanoseconds>(olderThan.time_since_epoch()).count();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsSaveLeftoverName(name))
            continue;
        // Links are not followed, so a link with a matching name is skipped as not being a regular
        // file.
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        const long long changed =
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
        // A file changed exactly at the limit is kept.
        if (changed >= limit)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            removed.emplace_back(name);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting makes the result repeatable.
    std::sort(removed.begin(), removed.end());
    return removed;
}

bool ReadWholeFile(const std::string& path, std::string& content, std::size_t limit) {
    RefuseNul(path, "Cannot open");
    // Without O_NONBLOCK the open of a named pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Always throws, so nothing after a call to it runs. The descriptor, if open, has to be closed
    // before the call.
    const auto refuse = [&](const char* what, const std::string& reason) {
        throw FileError(std::string(what) + " file \"" + path + "\". " + reason, path, reason);
    };
    if (fd < 0) {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        refuse("Cannot open", Reason(errno));
    }
    // Starts zeroed, so if fstat fails the type test below refuses the file.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        refuse("Cannot open", "It is a folder.");
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        refuse("Cannot open", "It is not a regular file.");
    }
    const auto tooLarge = [&] {
        ::close(fd);
        refuse("Cannot open", "The file is too large: more than " + std::to_string(limit) +
                                  " bytes, the most read for a file of its kind.");
    };
    if (info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > limit)
        tooLarge();
    // Read straight into the text: the size the file has now, and more room as long as it grows.
    std::string result;
    std::size_t used = 0;
    // The spare byte leaves room for the read that finds the end: a 100-byte file gets 101 bytes,
    // the first read fills 100 and the second returns 0 without the buffer growing. Some files
    // report size 0 yet have content, so those start with 4096.
    result.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    for (;;) {
        // A full buffer must grow before reading, because a read of 0 bytes returns 0 and would
        // pass for the end of the file.
        if (used == result.size())
            result.resize(result.size() * 2);
        const ssize_t n = ::read(fd, result.data() + used, result.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            refuse("Cannot read", Reason(err));
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
        // A file that grows while read, or a device that never ends, stops at the limit too.
        if (used > limit)
            tooLarge();
    }
    // Drops the unused room, which would otherwise remain as NUL characters at the end of the
    // text.
    result.resize(used);
    ::close(fd);
    content = std::move(result);
    return true;
}

bool ReadTextFile(const std::string& path, std::string& content, TTextLimits limits) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kNoteFileLimit))
        return false;
    std::size_t lines = 0;
    std::size_t longest = 0;
    ForEachLine(bytes, [&](std::string_view line) {
        ++lines;
        longest = std::max(longest, line.size());
    });
    const auto refuse = [&](const std::string& reason) {
        throw FileError("Cannot open file \"" + path + "\". " + reason, path, reason);
    };
    // Tested before the line limits, so a binary file is refused as such and not for an overlong
    // line.
    if (LooksLikeBinary(bytes))
        refuse(std::string(kNotTextReason));
    if (lines > limits.Lines)
        refuse("It has " + std::to_string(lines) + " lines, more than the " +
               std::to_string(limits.Lines) + " a text of its kind is opened with.");
    if (longest > limits.LineBytes)
        refuse("It has a line of " + std::to_string(longest) + " bytes, longer than the " +
               std::to_string(limits.LineBytes) + " a text of its kind is opened with.");
    content = std::move(bytes);
    return true;
}

// stat follows links, so a link whose target is gone counts as missing. Anything but a folder
// counts as a file, pipes and devices included.
bool FileExists(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace core
