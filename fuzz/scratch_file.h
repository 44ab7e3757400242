// What the harnesses of readers that take a path share: a scratch folder of the process under
// /tmp, emptied for each input, and the grids compared as the grid file keeps them.
#pragma once

#include "core/shared/file_io.h"
#include "core/shared/grid.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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

// "<root>organizer-fuzz-<name>-<pid>/", empty; made anew for each input, so that what one input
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
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::abort();
}

// The bytes of the file; empty when there is none.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
