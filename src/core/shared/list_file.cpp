/*
 * Turns a checked list into bytes and back. The layout is a flag byte, a 32-bit item count, then
 * for each item a check flag (only when the first flag is set), its caption and its counted
 * sub-items, with the length before each text. ListFileBytes and ParseListFile must keep to the
 * same order, since nothing in the bytes names a field. Parsing reports damage as text, which
 * ReadListFile turns into a FileError before LoadListViewFromFile touches the caller's list.
 */
#include "core/shared/list_file.h"

#include "core/shared/file_io.h"

#include <algorithm>
#include <cstdint>

namespace core {

namespace {

// Writes four bytes, lowest first, whatever the byte order of the machine: 300 becomes 2C 01 00
// 00. The shifts work on the unsigned form, so a negative value keeps its bit pattern.
void PutInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void PutString(std::string& out, const std::string& text) {
    PutInt(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

// Walks the bytes once from front to back. pos_ never passes the end, so the size less pos_ cannot
// wrap below zero, and a read at the end gives a default instead of failing.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Flag() {
        if (pos_ >= bytes_.size())
            return false;
        const char flag = bytes_[pos_++];
        // Another value still counts as set; it is only remembered, so parsing runs on and the
        // caller reports it at the end.
        if (flag != 0 && flag != 1)
            badFlag_ = true;
        return flag != 0;
    }

    std::int32_t Int() {
        if (bytes_.size() - pos_ < 4) {
            // Leftover bytes too few for a number are used up, so they are neither read as
            // something else nor counted as trailing bytes.
            pos_ = bytes_.size();
            return -1;
        }
        std::uint32_t u = 0;
        // Going through unsigned char keeps a byte such as 0xFF from being sign-extended over the
        // higher bits.
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i]))
                 << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }

    std::string String() {
        const std::int32_t length = Int();
        if (length <= 0)
            return {};
        // With a length of 10 and 4 bytes left, those 4 become the text.
        const std::size_t take =
            std::min<std::size_t>(static_cast<std::size_t>(length), bytes_.size() - pos_);
        std::string text(bytes_.substr(pos_, take));
        pos_ += take;
        return text;
    }

    std::size_t Left() const { return bytes_.size() - pos_; }
    // A flag byte was neither 0 nor 1, which no list file holds.
    bool BadFlag() const { return badFlag_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool badFlag_ = false;
};

} // namespace

// A list without checkboxes holding one item "Tea" and no sub-items takes 1 + 4 + (4 + 3) + 4 = 16
// bytes.
std::string ListFileBytes(const TListViewData& list) {
    std::string out;
    out.push_back(list.Checkboxes ? 1 : 0);
    PutInt(out, static_cast<std::int32_t>(list.Items.size()));
    for (const auto& item : list.Items) {
        if (list.Checkboxes)
            out.push_back(item.Checked ? 1 : 0);
        PutString(out, item.Caption);
        PutInt(out, static_cast<std::int32_t>(item.SubItems.size()));
        for (const auto& sub : item.SubItems)
            PutString(out, sub);
    }
    return out;
}

TListViewData ParseListFile(std::string_view bytes) {
    std::string damage;
    return ParseListFile(bytes, damage);
}

TListViewData ParseListFile(std::string_view bytes, std::string& damage) {
    damage.clear();
    Reader reader(bytes);
    TListViewData list;
    list.Checkboxes = reader.Flag();
    // Items and sub-items are read while bytes are left for them, so a few damaged bytes cannot
    // make thousands of items out of nothing; room is set aside only for as many as the bytes
    // left could hold whole (an item takes at least its flag, its caption's length and its
    // sub-item count, a sub-item at least its length).
    const std::size_t itemBytes = (list.Checkboxes ? 1 : 0) + 4 + 4;
    const std::int32_t count = reader.Int();
    const std::size_t items = count <= 0 ? 0
                                         : std::min(static_cast<std::size_t>(count),
                                                    static_cast<std::size_t>(kMaxListItems));
    list.Items.reserve(std::min(items, reader.Left() / itemBytes));
    for (std::size_t i = 0; i < items && reader.Left() > 0; ++i) {
        TListItem item;
        if (list.Checkboxes)
            item.Checked = reader.Flag();
        item.Caption = reader.String();
        const std::int32_t subCount = reader.Int();
        const std::size_t subs = subCount <= 0
                                     ? 0
                                     : std::min(static_cast<std::size_t>(subCount),
                                                static_cast<std::size_t>(kMaxListSubItems));
        item.SubItems.reserve(std::min(subs, reader.Left() / 4));
        for (std::size_t k = 0; k < subs && reader.Left() > 0; ++k)
            item.SubItems.push_back(reader.String());
        list.Items.push_back(std::move(item));
    }
    // The first reason that applies wins. A count of -1 also comes from input too short for the
    // flag and the four count bytes, so only from 5 bytes on does a negative count really stand in
    // the data; empty input thus gives an empty list and no damage.
    if (reader.BadFlag())
        damage = "A check mark is neither set nor clear.";
    else if (count < 0 && bytes.size() >= 5)
        damage = "The count of its entries is below zero.";
    else if (count > kMaxListItems)
        damage = "It counts " + std::to_string(count) + " entries, more than the " +
                 std::to_string(kMaxListItems) + " a list holds.";
    else if (reader.Left() > 0)
        damage = "It goes on for " + std::to_string(reader.Left()) + " bytes after its last entry.";
    return list;
}

TListViewData ReadListFile(const std::string& fileName, std::string_view bytes) {
    std::string damage;
    TListViewData list = ParseListFile(bytes, damage);
    if (!damage.empty()) {
        const std::string reason = "It is no list of alarms, or it is damaged: " + damage;
        throw FileError("Cannot read file \"" + fileName + "\". " + reason, fileName, reason);
    }
    return list;
}

void SaveListViewToFile(const TListViewData& list, const std::string& fileName) {
    SaveFileDurably(fileName, ListFileBytes(list));
}

void LoadListViewFromFile(TListViewData& list, const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes, kDataFileLimit))
        throw FileError("Cannot open file \"" + fileName + "\". No such file or directory");
    list = ReadListFile(fileName, bytes);
}

} // namespace core
