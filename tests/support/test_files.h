#pragma once

// Small helpers for tests that work on real files: a temporary folder that removes itself, and
// whole-file reads and writes that bypass the code under test.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace testfiles {

class TempFolder {
public:
    explicit TempFolder(const std::string& name = "core") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("organizer-" + name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // Give back write permission that a test may have taken away, so the folder can go.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder with a trailing slash, as the folder objects hand out their members.
    std::string Slash() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `size` bytes that look like no file of any kind, the same for the same `seed`.
inline std::string RandomBytes(std::size_t size, unsigned seed = 12345) {
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A test name for a table case from its `name` member: every character but a letter or a digit
// becomes '_'.
struct CaseName {
    template <class Info> std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

// tests/data of this checkout.
std::filesystem::path DataDir();

inline std::filesystem::path DataFile(const std::string& relative) {
    return DataDir() / relative;
}

// Every entry below `folder`, as relative paths with '/' (folders end in '/').
inline std::set<std::string> Tree(const std::filesystem::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        if (entry.is_directory())
            relative += '/';
        entries.insert(relative);
    }
    return entries;
}

} // namespace testfiles
