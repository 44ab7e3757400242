#pragma once

#include "core/shared/csv.h"
#include "core/shared/file_io.h"

#include <functional>
#include <string>
#include <vector>

namespace core {

// One part of a program's data as it goes out: a name to show while it is written and the
// tables it makes, read from the data folders when asked.
struct TExportPart {
    std::string Name;
    std::function<std::vector<TCsvTable>()> Tables;
};

// Told before each part is written (`done` parts of `total` are finished); returns false to stop.
using TExportProgress = std::function<bool(int done, int total, const std::string& name)>;

// What an export did: the files written, in order, the parts left out because what they read
// could not be read (one message each, naming the file and the reason), and whether it was
// stopped before the end.
struct TExportResult {
    std::vector<std::string> Files;
    std::vector<std::string> Unread;
    bool Stopped = false;
};

// Why an export stopped part way: a file that could not be written. `Written` names the files
// written before it.
class ExportStopped : public FileError {
public:
    ExportStopped(const std::string& message, std::vector<std::string> written)
        : FileError(message), Written(std::move(written)) {}
    std::vector<std::string> Written;
};

// Writes every part's tables into `folder` (created when missing), each file whole or not at all,
// after removing the temporary files an export killed part way left there.
// A part that cannot be read writes none of its files and is named in the result; the export goes
// on with the next. A folder that cannot be made throws FileError. A file that cannot be written
// stops the export with ExportStopped; the files written before it stay, complete.
TExportResult ExportParts(const std::string& folder, const std::vector<TExportPart>& parts,
                          const TExportProgress& progress = {});

} // namespace core
