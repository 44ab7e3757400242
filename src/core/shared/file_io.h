#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// A data file that could not be read, created or written. The message names the file and the
// reason, so that the view can show it as it stands.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // `path` and `reason` are the two parts of `message`, for a view that says them its own way.
    FileError(const std::string& message, std::string path, std::string reason)
        : std::runtime_error(message), path_(std::move(path)), reason_(std::move(reason)) {}

    // Both empty when the error was raised with its message only.
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Writes `content` to `path` so that the target holds either its old content or the whole new
// content, never a part: the bytes go to a temporary file in the same folder, are flushed to
// disk, and the temporary file is then renamed over the target. Throws FileError on failure;
// the target is untouched then. A file the user made read-only (no write permission for its
// owner) is not replaced, and a path holding a NUL character is refused.
void SaveFileDurably(const std::string& path, std::string_view content);

// The temporary files of saves are named kSaveTempPrefix + six letters or digits, whatever the
// target's name, so that a target of the longest name the file system allows can be saved.
inline constexpr std::string_view kSaveTempPrefix = ".~sv";
inline constexpr std::size_t kSaveTempUniqueLength = 6;

// True for a name (no folder) that a save gives its temporary file.
bool IsSaveLeftoverName(std::string_view name);

// Removes from `folder` (not its subfolders) the temporary files that saves killed part way
// left behind: regular files named as IsSaveLeftoverName says and last changed before
// `olderThan`. Pass the time the program started, so that a save running now in another
// instance keeps its file. Links and everything else are left alone; a folder that cannot be
// read removes nothing. Returns the names removed.
std::vector<std::string> RemoveSaveLeftovers(const std::string& folder,
                                             std::chrono::system_clock::time_point olderThan);

// The most a reader takes in, by the kind of file. A file beyond its kind's limit is damaged or
// not ours: reading it would cost memory and time out of all proportion, so it is refused.
// Settings and branding (INI files): a few kilobytes when well kept.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20; // 1 MiB
// Grid files, year tables, ledgers, list files, project and topic lists.
inline constexpr std::size_t kDataFileLimit = std::size_t{16} << 20; // 16 MiB
// Notes the user writes: day notes, journal notes, topic pages, project lists.
inline constexpr std::size_t kNoteFileLimit = std::size_t{16} << 20; // 16 MiB

// Reads the whole file. Returns false when the file does not exist; throws FileError when it
// exists but cannot be read, and when it holds more than `limit` bytes (the message names the
// file and says it is too large).
bool ReadWholeFile(const std::string& path, std::string& content,
                   std::size_t limit = kDataFileLimit);

// A note or a list of lines is shown whole in a text field or a list, whose cost grows with its
// lines and its longest line (a paragraph is laid out at once): at these limits a view opens in
// about a second. Lines are counted as ForEachLine counts them, lengths in bytes.
inline constexpr std::size_t kMaxNoteLines = 100'000;
inline constexpr std::size_t kMaxNoteLineBytes = std::size_t{256} << 10; // 256 KiB

struct TTextLimits {
    std::size_t Lines = kMaxNoteLines;
    std::size_t LineBytes = kMaxNoteLineBytes;
};

// ReadWholeFile for a text shown whole in a view: a note, a list of lines (kNoteFileLimit). Bytes
// that are no text (LooksLikeBinary), and a text of more lines or with a longer line than the
// limits, throw FileError naming the file and saying which.
bool ReadTextFile(const std::string& path, std::string& content, TTextLimits limits = {});

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

} // namespace core
