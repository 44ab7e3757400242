/*
 * Reads and writes the health view's blood type and contacts, and works out grid column widths.
 * Both kinds of data are compared with what is stored before a write, so an unchanged value leaves
 * its file alone. For contacts this needs Load before Save on the same TContactsFile, since Load
 * sets the text, the encoding and the existence flag that Save goes by.
 */
#include "core/vemora/trackers/health/health.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/ini_file.h"
#include "core/shared/text_lines.h"

#include <algorithm>

namespace vemora {

namespace {

const char* const kSettings = "Settings";
const char* const kBloodType = "BloodType";

std::string ContactsText(const std::vector<TContact>& contacts) {
    std::string text;
    for (const TContact& contact : contacts)
        text += contact.Name + "=" + contact.Value + "\r\n";
    return text;
}

} // namespace

const std::array<std::string, kBloodTypeCount>& BloodTypes() {
    static const std::array<std::string, kBloodTypeCount> types = {
        "Unkown", "O+", "A+   ", "B+   ", "AB+   ", "O-   ", "A-   ", "B-   ", "AB- "};
    return types;
}

int ReadBloodType(const std::string& iniFile) {
    const core::TIniFile ini(iniFile);
    const int index = ini.ReadInteger(kSettings, kBloodType, 0);
    // An index outside the list becomes 0, so the result can index BloodTypes directly.
    return index >= 0 && index < kBloodTypeCount ? index : 0;
}

void WriteBloodType(const std::string& iniFile, int index) {
    core::TIniFile ini(iniFile);
    const bool stored = ini.ValueExists(kSettings, kBloodType);
    // The raw stored number is compared here, not ReadBloodType's corrected one: a stored 12 reads
    // as 0 there, yet writing 0 still replaces it.
    if ((stored && ini.ReadInteger(kSettings, kBloodType, -1) == index) || (!stored && index == 0))
        return;
    ini.WriteInteger(kSettings, kBloodType, index);
    ini.UpdateFile();
}

std::vector<TContact> TContactsFile::Load(const std::string& fileName) {
    std::string bytes;
    exists_ = core::ReadTextFile(fileName, bytes);
    if (!exists_) {
        savedText_.clear();
        encoding_ = core::TTextEncoding::Utf8;
        return std::vector<TContact>(kEmptyContacts);
    }
    core::TDecodedText decoded = core::DecodeText(bytes);
    encoding_ = decoded.Encoding;
    std::vector<TContact> contacts;
    for (const std::string& line : core::SplitLines(decoded.Text)) {
        // Only the first "=" splits the line, so a value may hold more of them; a name holding one
        // would come back split differently.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            contacts.push_back({line, ""});
        else
            contacts.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    // Rebuilt from the entries, not taken from the file's text, so a line without "=" does not
    // count as a change by itself.
    savedText_ = ContactsText(contacts);
    return contacts;
}

void TContactsFile::Save(const std::string& fileName, const std::vector<TContact>& contacts) {
    const std::string text = ContactsText(contacts);
    if (exists_ && text == savedText_)
        return;
    if (!exists_ && contacts == std::vector<TContact>(kEmptyContacts))
        return; // nothing typed yet
    core::SaveFileDurably(fileName, core::EncodeText(text, encoding_));
    savedText_ = text;
    exists_ = true;
}

std::vector<int> SizeColumns(std::string_view rule, std::vector<int> widths, int clientWidth,
                             bool columnLines, bool rowIndicator) {
    std::vector<std::string> entries;
    std::string entry;
    for (const char c : rule) {
        if (c == ',') {
            entries.push_back(entry);
            entry.clear();
        } else {
            entry += c;
        }
    }
    // The last entry has no comma after it; an empty rule thus gives one empty entry.
    entries.push_back(entry);
    const int listed = std::min(static_cast<int>(entries.size()), static_cast<int>(widths.size()));

    int sum = rowIndicator ? 11 : 0;
    int stretching = 0;
    for (int i = 0; i < listed; ++i) {
        sum += widths[static_cast<std::size_t>(i)] + (columnLines ? 1 : 0);
        if (entries[static_cast<std::size_t>(i)] == "*")
            ++stretching;
    }
    // Widths 50, 60 and 40 under ",,*" with lines, an indicator and a client width of 300: the sum
    // is 11 + 51 + 61 + 41 = 164, free is 120 and the last column becomes 160.
    const int free = clientWidth - sum - 16;
    for (int i = 0; i < listed; ++i) {
        const std::string& what = entries[static_cast<std::size_t>(i)];
        int& width = widths[static_cast<std::size_t>(i)];
        if (what == "*") {
            // No division by zero: reaching this branch means the first loop counted at least one
            // "*". A negative free width shrinks the column, down to the limit of 1 below.
            width += free / stretching;
        } else if (!what.empty()) {
            int number = 0;
            width = core::TryStrToInt(what, number) ? number : 1;
        }
        width = std::max(width, 1);
    }
    return widths;
}

} // namespace vemora
