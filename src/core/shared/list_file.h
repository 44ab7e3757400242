#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// The content of a checked list view: the alarm lists keep theirs in list files.
struct TListItem {
    bool Checked = false;
    std::string Caption;
    std::vector<std::string> SubItems;

    bool operator==(const TListItem&) const = default;
};

struct TListViewData {
    bool Checkboxes = false;
    std::vector<TListItem> Items;

    bool operator==(const TListViewData&) const = default;
};

// A damaged file cannot make the reader build an endless list: counts beyond these are cut.
inline constexpr int kMaxListItems = 10000;
inline constexpr int kMaxListSubItems = 1000;

std::string ListFileBytes(const TListViewData& list);
// Reads as far as the bytes go: a cut-off count or length reads as -1 (nothing), a missing
// flag as false, a length beyond the end takes the bytes that are left. Items and sub-items
// that would start after the last byte are not made up: a count larger than the bytes can hold
// gives the items the bytes have.
TListViewData ParseListFile(std::string_view bytes);
// The same, and in `damage` why the bytes cannot be a list file (empty when they can): a flag byte
// other than 0 and 1, a negative or too large item count, or bytes after the last item. A file
// cut short is not damaged in this sense: its items read as above.
TListViewData ParseListFile(std::string_view bytes, std::string& damage);
// ParseListFile of the bytes of `fileName`; throws FileError naming the file for damage.
TListViewData ReadListFile(const std::string& fileName, std::string_view bytes);

void SaveListViewToFile(const TListViewData& list, const std::string& fileName);
// The file must exist: a missing, unreadable or damaged file throws FileError and leaves `list` as
// it was.
void LoadListViewFromFile(TListViewData& list, const std::string& fileName);

} // namespace core
