#pragma once

#include "core/shared/datetime.h"
#include "core/shared/file_io.h"
#include "core/shared/text_codec.h"

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// One line of a to-do list: a flag ("F" open, "T" checked) and the item's text. A file written
// elsewhere may carry another flag; it is kept as it stands.
struct TToDoItem {
    std::string Flag = "F";
    std::string Text;

    bool Checked() const { return Flag == "T"; }
    bool Empty() const { return Text.empty(); }
    bool operator==(const TToDoItem&) const = default;
};

// "F=" + text or "T=" + text; the text is everything after the first "=". A line without "=" is
// an open item holding the whole line, so that none of its text is lost.
TToDoItem ParseToDoLine(std::string_view line);
// The line as the list file keeps it: flag, "=", text.
std::string ToDoLine(const TToDoItem& item);
// The line that moves to another category: "T=" unless the flag is exactly "F".
std::string MovedToDoLine(const TToDoItem& item);
// "F" becomes "T", anything else "F".
std::string ToggledFlag(const std::string& flag);
// False for text that a one-line item cannot hold (a line break).
bool FitsOneLine(std::string_view text);

// The three day keys of a selected date ("Y2024M3D5").
struct TToDoKeys {
    std::string Today;
    std::string Yesterday;
    std::string Tomorrow;
};
TToDoKeys ToDoKeys(core::TDateTime date);

// The names bound to the selected date.
inline constexpr std::string_view kTodayCategory = "Today";
inline constexpr std::string_view kYesterdayCategory = "Yesterday";
inline constexpr std::string_view kTomorrowCategory = "Tomorrow";

// The longest category name that still makes a file name of its own (name + ".txt").
inline constexpr std::size_t kMaxCategoryNameLength = 251;

// False for a name that cannot be a file in the to-do folder: one with a path separator or a
// NUL, or one too long for a file name. The settings file can be edited by hand, so names are
// checked wherever they become paths.
bool IsSafeCategoryName(std::string_view name);

// The file of a category: "Today" + key + ".txt" for the three dated names, name + ".txt" for any
// other (also the empty name). Throws core::FileError for a name that IsSafeCategoryName
// refuses, so that no path ever leaves `toDoDir`.
std::string CategoryFileName(const std::string& toDoDir, const TToDoKeys& keys,
                             const std::string& name);

// A typed category name made fit for a file name: blanks and control characters trimmed at both
// ends; \ / : ? * " < > | ; and control characters inside each replaced by one blank (a line
// break would split the one-line setting that keeps the list); trimmed again.
std::string CleanCategoryName(std::string_view typed);

// True when the two names are equal without regard to letter case (ASCII and Latin-1 letters).
bool SameCategoryName(std::string_view a, std::string_view b);

// A list file as read: its items in order and the encoding of its bytes.
struct TToDoFile {
    bool Exists = false;
    std::vector<TToDoItem> Items;
    core::TTextEncoding Encoding = core::TTextEncoding::Utf8;
};

// The items of a list file's text (in UTF-8), one a line; lines may end in CR LF, LF or CR.
std::vector<TToDoItem> ParseToDoText(std::string_view text);
// The text of a list file: one line an item, CR LF after each.
std::string ToDoText(const std::vector<TToDoItem>& items);

// A to-do list is a table of one row an item, each laid out whole: more items, or a longer item,
// than this is no list a person keeps, and would take long to show.
inline constexpr core::TTextLimits kToDoFileLimits{10'000, std::size_t{16} << 10};

// Reads a list file; a missing file gives none. Throws
// core::FileError when the file cannot be read or is beyond what core::ReadTextFile takes
// within kToDoFileLimits.
TToDoFile ReadToDoFile(const std::string& fileName);
// The whole list, one line an item, CR LF after each, in `encoding` when every character fits
// and in UTF-8 otherwise; returns the encoding written. Throws core::FileError.
core::TTextEncoding WriteToDoFile(const std::string& fileName, const std::vector<TToDoItem>& items,
                                  core::TTextEncoding encoding);
// Adds `line` and CR LF at the end of the file, creating it when missing. The rest of the file
// keeps its bytes (unless the new line does not fit its encoding); the file is replaced whole
// through a durable save, so a failure leaves it as it was. Throws core::FileError.
void AppendToDoLine(const std::string& fileName, const std::string& line);

} // namespace vemora
