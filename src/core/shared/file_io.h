#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A data file that could not be read, created or written. The message names the file and the
// reason, so that the view can show it as it stands.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `content` to `path` so that the target holds either its old content or the whole new
// content, never a part: the bytes go to a temporary file in the same folder, are flushed to
// disk, and the temporary file is then renamed over the target. Throws FileError on failure;
// the target is untouched then.
void SaveFileDurably(const std::string& path, std::string_view content);

// Reads the whole file. Returns false when the file does not exist; throws FileError when it
// exists but cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

} // namespace core
