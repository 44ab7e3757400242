#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace core {

// How a text file's bytes were written. Valid UTF-8 is UTF-8 (with or without the byte-order
// mark some editors put first); anything else is Windows-1252, the code page of files brought
// from an older Windows installation. Plain ASCII reads as UTF-8: its bytes are the same in both.
enum class TTextEncoding { Utf8, Utf8WithBom, Windows1252 };

// A file's text in UTF-8, and the encoding its bytes were in.
struct TDecodedText {
    std::string Text;
    TTextEncoding Encoding = TTextEncoding::Utf8;

    bool operator==(const TDecodedText&) const = default;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes of a text file as UTF-8. A UTF-8 byte-order mark is taken off the text and noted in
// the encoding. Windows-1252 maps every byte, its five unassigned ones (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) to the control characters of the same number, as Windows does, so any bytes decode and
// encode back unchanged.
TDecodedText DecodeText(std::string_view bytes);

// DecodeText without a copy where the bytes already are UTF-8: the text is a view of `bytes`
// (less a byte-order mark), or of `storage`, which holds the decoded Windows-1252 text.
std::string_view Utf8TextOf(std::string_view bytes, TTextEncoding& encoding, std::string& storage);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool FitsWindows1252(std::string_view utf8);

// The encoding a changed text is written in: the one it was read in when every character fits,
// otherwise UTF-8 (keeping a byte-order mark the file had). A Windows-1252 text whose bytes would
// read as UTF-8 (once the text that made them no UTF-8 is gone) is written in UTF-8 too.
TTextEncoding EncodingToWrite(std::string_view utf8, TTextEncoding readIn);

// The bytes of a UTF-8 text in the encoding EncodingToWrite picks: a text that decoded from
// `bytes` with DecodeText encodes back to exactly `bytes`.
std::string EncodeText(std::string_view utf8, TTextEncoding readIn);

// True when the bytes cannot be a text file: more than one in 32 of them (and at least 8), line
// breaks not counted, are control characters that no text holds (C0 controls other than tab,
// line feed, form feed and carriage return, and DEL). A stray NUL in a text stays text; random
// bytes, a picture or a UTF-16 file are not.
bool LooksLikeBinary(std::string_view bytes);
// The control characters LooksLikeBinary counts, and its rule for `controls` of them in `size`
// bytes.
bool IsBinaryControl(char c);
bool TooManyControls(std::size_t controls, std::size_t size);
// Scanning text eight bytes at a time: the readers and writers skip whole words of plain
// characters instead of testing each byte.
namespace bytewords {

inline constexpr std::size_t kSize = sizeof(std::uint64_t);
inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

inline std::uint64_t Load(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, kSize);
    return word;
}
// Not zero when some byte of the word is below `limit` (at most 128). Masks of several tests
// are joined with `|` and tested once: one branch a word instead of one a test.
inline std::uint64_t BelowMask(std::uint64_t word, unsigned limit) {
    return (word - kOnes * limit) & ~word & kHighs;
}
// Not zero when some byte of the word is `byte`.
inline std::uint64_t ByteMask(std::uint64_t word, unsigned char byte) {
    return BelowMask(word ^ (kOnes * byte), 1);
}
inline bool HasByteBelow(std::uint64_t word, unsigned limit) {
    return BelowMask(word, limit) != 0;
}
inline bool HasByte(std::uint64_t word, unsigned char byte) {
    return ByteMask(word, byte) != 0;
}
inline bool HasHighByte(std::uint64_t word) {
    return (word & kHighs) != 0;
}
// The high bit of each byte of the word that is `byte`, and of no other (no carry crosses a
// byte): its popcount counts them.
inline std::uint64_t ExactByteMask(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kLows = ~kHighs;
    const std::uint64_t x = word ^ (kOnes * byte);
    return ~(((x & kLows) + kLows) | x) & kHighs;
}
// The high bit of each byte of the word below `limit` (1..128), and of no other.
inline std::uint64_t ExactBelowMask(std::uint64_t word, unsigned limit) {
    constexpr std::uint64_t kLows = ~kHighs;
    return ~(((word & kLows) + kOnes * (0x80 - limit)) | word) & kHighs;
}
// How many bytes of `text` are `byte`.
inline std::size_t CountByte(std::string_view text, char byte) {
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + kSize <= text.size(); i += kSize) {
        count += static_cast<std::size_t>(
            std::popcount(ExactByteMask(Load(text.data() + i), static_cast<unsigned char>(byte))));
    }
    for (; i < text.size(); ++i)
        count += text[i] == byte ? 1 : 0;
    return count;
}

} // namespace bytewords

// How many bytes of `text` are the control characters IsBinaryControl counts, and how many are
// CR or LF.
struct TControlCount {
    std::size_t Controls = 0;
    std::size_t Breaks = 0;
};
TControlCount CountControls(std::string_view text);

// What a reader says of such bytes.
inline constexpr std::string_view kNotTextReason =
    "It does not hold text: the file is damaged or of another kind.";

} // namespace core
