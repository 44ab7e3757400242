#include "core/shared/text_codec.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters of Windows-1252 bytes 0x80..0x9F; the unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharOf1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The Windows-1252 byte of a character, or -1 when it has none.
int ByteOf1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Reads the character at `pos` of valid UTF-8 and moves past it.
char32_t NextChar(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    ++pos;
    for (; extra > 0 && pos < utf8.size(); --extra, ++pos)
        c = (c << 6) | (static_cast<unsigned char>(utf8[pos]) & 0x3F);
    return c;
}

// The length of the run of ASCII bytes that `bytes` starts with.
std::size_t AsciiRun(std::string_view bytes) {
    std::size_t i = 0;
    while (i + bytewords::kSize <= bytes.size() &&
           !bytewords::HasHighByte(bytewords::Load(bytes.data() + i)))
        i += bytewords::kSize;
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            p += AsciiRun(std::string_view(reinterpret_cast<const char*>(p),
                                           static_cast<std::size_t>(end - p)));
            continue;
        }
        int extra = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= extra; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += extra + 1;
    }
    return true;
}

std::string_view Utf8TextOf(std::string_view bytes, TTextEncoding& encoding, std::string& storage) {
    if (IsValidUtf8(bytes)) {
        encoding = TTextEncoding::Utf8;
        if (bytes.starts_with(kByteOrderMark)) {
            bytes.remove_prefix(kByteOrderMark.size());
            encoding = TTextEncoding::Utf8WithBom;
        }
        return bytes;
    }
    encoding = TTextEncoding::Windows1252;
    storage.clear();
    storage.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t ascii = AsciiRun(bytes.substr(pos));
        storage.append(bytes.substr(pos, ascii));
        pos += ascii;
        if (pos < bytes.size())
            AppendUtf8(storage, CharOf1252(static_cast<unsigned char>(bytes[pos++])));
    }
    return storage;
}

TDecodedText DecodeText(std::string_view bytes) {
    TDecodedText decoded;
    std::string storage;
    const std::string_view text = Utf8TextOf(bytes, decoded.Encoding, storage);
    if (decoded.Encoding == TTextEncoding::Windows1252)
        decoded.Text = std::move(storage);
    else
        decoded.Text.assign(text);
    return decoded;
}

namespace {

// The Windows-1252 bytes of the UTF-8 text into `out`, in one pass; false (and `out` partly
// written) when a character has no byte there. `wide` tells whether any byte is beyond ASCII.
bool Encode1252(std::string_view utf8, std::string& out, bool& wide) {
    out.clear();
    out.reserve(utf8.size());
    wide = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t ascii = AsciiRun(utf8.substr(pos));
        out.append(utf8.substr(pos, ascii));
        pos += ascii;
        if (pos == utf8.size())
            break;
        const int byte = ByteOf1252(NextChar(utf8, pos));
        if (byte < 0)
            return false;
        wide = wide || byte >= 0x80;
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

// The Windows-1252 bytes of the text when it is to be written in them (see EncodingToWrite).
std::optional<std::string> BytesIn1252(std::string_view utf8) {
    std::string bytes;
    bool wide = false;
    if (!Encode1252(utf8, bytes, wide))
        return std::nullopt;
    // Bytes beyond ASCII that are valid UTF-8 would read back as other characters than were
    // written.
    if (wide && IsValidUtf8(bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

bool FitsWindows1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        pos += AsciiRun(utf8.substr(pos));
        if (pos < utf8.size() && ByteOf1252(NextChar(utf8, pos)) < 0)
            return false;
    }
    return true;
}

TTextEncoding EncodingToWrite(std::string_view utf8, TTextEncoding readIn) {
    if (readIn == TTextEncoding::Windows1252 && !BytesIn1252(utf8))
        return TTextEncoding::Utf8;
    return readIn;
}

std::string EncodeText(std::string_view utf8, TTextEncoding readIn) {
    // Text that is not valid UTF-8 cannot come from DecodeText; its bytes are written as they
    // stand.
    if (readIn == TTextEncoding::Windows1252 && IsValidUtf8(utf8))
        if (std::optional<std::string> bytes = BytesIn1252(utf8))
            return std::move(*bytes);
    std::string out;
    const TTextEncoding encoding =
        readIn == TTextEncoding::Windows1252 ? TTextEncoding::Utf8 : readIn;
    if (encoding == TTextEncoding::Utf8WithBom) {
        out.reserve(kByteOrderMark.size() + utf8.size());
        out.append(kByteOrderMark);
    }
    out.append(utf8);
    return out;
}

bool IsBinaryControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r') ||
           byte == 0x7F;
}

bool TooManyControls(std::size_t controls, std::size_t size) {
    return controls >= 8 && controls > size / 32;
}

TControlCount CountControls(std::string_view text) {
    using namespace bytewords;
    // Eight bytes at a time, without a branch: the C0 controls, less the tab, the form feed and
    // the line breaks, plus DEL.
    TControlCount count;
    std::size_t i = 0;
    for (; i + kSize <= text.size(); i += kSize) {
        const std::uint64_t word = Load(text.data() + i);
        const auto breaks = static_cast<std::size_t>(std::popcount(ExactByteMask(word, '\r')) +
                                                     std::popcount(ExactByteMask(word, '\n')));
        count.Breaks += breaks;
        count.Controls += static_cast<std::size_t>(std::popcount(ExactBelowMask(word, 0x20)) +
                                                   std::popcount(ExactByteMask(word, 0x7F)) -
                                                   std::popcount(ExactByteMask(word, '\t')) -
                                                   std::popcount(ExactByteMask(word, '\f'))) -
                          breaks;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n')
            ++count.Breaks;
        else if (IsBinaryControl(c))
            ++count.Controls;
    }
    return count;
}

bool LooksLikeBinary(std::string_view bytes) {
    // Line breaks are left out of the count: a note written again with other line breaks (or
    // fewer of them) must not change the verdict.
    const TControlCount count = CountControls(bytes);
    return TooManyControls(count.Controls, bytes.size() - count.Breaks);
}

} // namespace core
