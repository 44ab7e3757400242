// What the harnesses of readers that take a path share: a scratch folder of the process in memory
// (or under /tmp), emptied for each input, and the grids compared as the grid file keeps them.
#pragma once

#include "core/shared/file_io.h"
#include "core/shared/grid.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace fuzz {

// The models save durably, and a sync on a disk costs milliseconds: the scratch folder lies in
// memory where the machine has a tmpfs at /dev/shm, else under /tmp.
inline std::string ScratchRoot() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm/" : "/tmp/";
}

inline std::string& ScratchFolder() {
    static std::string folder;
    return folder;
}

// Removes what the folder holds and keeps the folder (made when missing). Its entries are read
// into a buffer on the stack: std::filesystem costs some forty allocations an input, and opendir
// a buffer of 32 KiB. Files are unlinked, a subfolder goes whole.
inline void EmptyFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::filesystem::create_directories(folder);
        return;
    }
    alignas(dirent64) char buffer[4096];
    // Entries removed while the folder is read may hide others from the same pass: it is read
    // again until a pass finds nothing.
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(fd, 0, SEEK_SET);
        for (ssize_t size; (size = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const std::string_view name = entry->d_name;
                if (name == "." || name == "..")
                    continue;
                if (::unlinkat(fd, entry->d_name, 0) != 0)
                    std::filesystem::remove_all(folder + entry->d_name);
                removed = true;
            }
        }
    }
    ::close(fd);
}

// "<root>organizer-fuzz-<name>-<pid>/", empty; emptied for each input, so that what one input
// saved is never read by the next. It goes when the run ends (a crash leaves it to look at).
inline const std::string& FreshFolder(std::string_view name) {
    std::string& folder = ScratchFolder();
    if (folder.empty()) {
        folder = ScratchRoot() + "organizer-fuzz-" + std::string(name) + "-" +
                 std::to_string(::getpid()) + "/";
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(ScratchFolder(), error);
        });
    }
    EmptyFolder(folder);
    return folder;
}

// The bytes as the file's whole content, written with write(2) (a file stream allocates a
// buffer of 8 KiB for each file).
inline void WriteFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            std::abort();
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        std::abort();
}

// The bytes of the file; empty when there is none.
inline std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (!core::ReadWholeFile(path, bytes, SIZE_MAX))
        bytes.clear();
    return bytes;
}

// Both grids have the same rows, and each cell holds the same value or is blank in both: what a
// grid file keeps of a table.
inline bool SameCells(const core::TGrid& a, const core::TGrid& b) {
    return core::SameKeptCells(a, b);
}

// Runs the first read of an input; true when the reader refused the bytes with a FileError, its
// answer to text that is no file of its kind (too large, or not text at all).
template <class Read> bool Refused(Read&& read) {
    try {
        read();
        return false;
    } catch (const core::FileError&) {
        return true;
    }
}

} // namespace fuzz
