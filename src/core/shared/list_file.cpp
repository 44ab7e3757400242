#include "core/shared/list_file.h"

#include "core/shared/file_io.h"

#include <algorithm>
#include <cstdint>

namespace core {

namespace {

void PutInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void PutString(std::string& out, const std::string& text) {
    PutInt(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Flag() {
        if (pos_ >= bytes_.size())
            return false;
        return bytes_[pos_++] != 0;
    }

    std::int32_t Int() {
        if (bytes_.size() - pos_ < 4) {
            pos_ = bytes_.size();
            return -1;
        }
        std::uint32_t u = 0;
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
        const std::size_t take =
            std::min<std::size_t>(static_cast<std::size_t>(length), bytes_.size() - pos_);
        std::string text(bytes_.substr(pos_, take));
        pos_ += take;
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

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
    Reader reader(bytes);
    TListViewData list;
    list.Checkboxes = reader.Flag();
    const int count = std::min<std::int32_t>(reader.Int(), kMaxListItems);
    for (int i = 0; i < count; ++i) {
        TListItem item;
        if (list.Checkboxes)
            item.Checked = reader.Flag();
        item.Caption = reader.String();
        const int subCount = std::min<std::int32_t>(reader.Int(), kMaxListSubItems);
        for (int k = 0; k < subCount; ++k)
            item.SubItems.push_back(reader.String());
        list.Items.push_back(std::move(item));
    }
    return list;
}

void SaveListViewToFile(const TListViewData& list, const std::string& fileName) {
    SaveFileDurably(fileName, ListFileBytes(list));
}

void LoadListViewFromFile(TListViewData& list, const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw FileError("Cannot open file \"" + fileName + "\". No such file or directory");
    list = ParseListFile(bytes);
}

} // namespace core
