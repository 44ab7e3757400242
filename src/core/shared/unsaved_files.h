#pragma once

#include <string>
#include <vector>

namespace core {

// A text that could not be written where it belongs: the file, the bytes it should hold and
// the reason.
struct TUnsavedFile {
    std::string Path;
    std::string Content;
    std::string Error;
};

// Writes each text into `folder` under its own file name (a name already there gets " (2)",
// " (3)", ... before its extension). Throws FileError at the first that fails.
void SaveFilesInto(const std::string& folder, const std::vector<TUnsavedFile>& files);

} // namespace core
