#pragma once

#include "core/shared/text_codec.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// The entries of the blood type list, by the index "info.ini" keeps.
inline constexpr int kBloodTypeCount = 9;
const std::array<std::string, kBloodTypeCount>& BloodTypes();

// The blood type index of "info.ini" (section "Settings", key "BloodType"); a missing file, key
// or an index outside the list gives 0. Throws core::FileError when the file cannot be read.
int ReadBloodType(const std::string& iniFile);
// Writes the index unless the file holds it already (or holds none and the index is the
// default). Throws core::FileError.
void WriteBloodType(const std::string& iniFile, int index);

// One entry of the contacts list: the name and the phone and address.
struct TContact {
    std::string Name;
    std::string Value;
    bool operator==(const TContact&) const = default;
};

inline constexpr int kEmptyContacts = 18;

// "contacts.txt": one line an entry, name "=" value. Kept as it was read, so that an unchanged
// list is not written again and a changed one keeps its file's encoding.
class TContactsFile {
public:
    // The entries of the file, or 18 empty ones when there is none. Throws core::FileError.
    std::vector<TContact> Load(const std::string& fileName);
    // Throws core::FileError.
    void Save(const std::string& fileName, const std::vector<TContact>& contacts);

private:
    std::string savedText_;
    bool exists_ = false;
    core::TTextEncoding encoding_ = core::TTextEncoding::Utf8;
};

// The widths of a grid's columns after a sizing rule such as ",,*": one entry a column, "*"
// stretches the column by an equal share of the free width, a number sets it (1 when it does not
// read as one), an empty entry keeps it. The free width is the client width less the listed
// columns' widths, one pixel a column for column lines, 11 for a row indicator, and 16. No
// column is made narrower than 1 pixel.
std::vector<int> SizeColumns(std::string_view rule, std::vector<int> widths, int clientWidth,
                             bool columnLines, bool rowIndicator);

} // namespace vemora
