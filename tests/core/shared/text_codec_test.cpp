#include "core/shared/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace core {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text; // UTF-8
    TTextEncoding encoding;
};

// Valid UTF-8 is UTF-8; anything else is Windows-1252, the whole file.
TEST(TextCodec, DecodesUtf8AsItIsAndEverythingElseAsWindows1252) {
    const DecodeCase cases[] = {
        {"empty", "", "", TTextEncoding::Utf8},
        {"ASCII", "Buy milk\r\n", "Buy milk\r\n", TTextEncoding::Utf8},
        {"UTF-8", "Caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5\xF0\x9F\x98\x80",
         "Caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5\xF0\x9F\x98\x80", TTextEncoding::Utf8},
        {"byte-order mark", "\xEF\xBB\xBFM\xC3\xBCller", "M\xC3\xBCller",
         TTextEncoding::Utf8WithBom},
        {"byte-order mark only", "\xEF\xBB\xBF", "", TTextEncoding::Utf8WithBom},
        {"CP1252", "Caf\xE9 M\xFCller \x80 \x93quoted\x94",
         "Caf\xC3\xA9 M\xC3\xBCller \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D",
         TTextEncoding::Windows1252},
        {"unassigned CP1252 bytes", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", TTextEncoding::Windows1252},
        // One stray byte makes the whole file Windows-1252, its UTF-8 pairs included.
        {"mixed", "\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9", TTextEncoding::Windows1252},
        {"cut sequence", "abc\xE2\x82", "abc\xC3\xA2\xE2\x80\x9A", TTextEncoding::Windows1252},
        {"overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF", TTextEncoding::Windows1252},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", TTextEncoding::Windows1252},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC",
         TTextEncoding::Windows1252},
        {"NUL", std::string("a\0b", 3), std::string("a\0b", 3), TTextEncoding::Utf8},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(decoded.Text, c.text);
        EXPECT_EQ(decoded.Encoding, c.encoding);
        EXPECT_TRUE(IsValidUtf8(decoded.Text));
        // Nothing changed: the same bytes come back.
        EXPECT_EQ(EncodeText(decoded.Text, decoded.Encoding), c.bytes);
    }
}

// Every byte value survives a Windows-1252 round trip.
TEST(TextCodec, EveryWindows1252ByteRoundTrips) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    const TDecodedText decoded = DecodeText(bytes);
    ASSERT_EQ(decoded.Encoding, TTextEncoding::Windows1252);
    EXPECT_TRUE(FitsWindows1252(decoded.Text));
    EXPECT_EQ(EncodeText(decoded.Text, decoded.Encoding), bytes);
}

// Text other than ASCII at every place of an eight-byte word, in a text longer than one.
TEST(TextCodec, CharactersBeyondAsciiAnywhereInALongText) {
    for (std::size_t at = 0; at <= 17; ++at) {
        SCOPED_TRACE(at);
        const std::string before(at, 'a');
        const std::string after(20, 'b');
        const TDecodedText latin = DecodeText(before + "\xE9" + after);
        EXPECT_EQ(latin.Encoding, TTextEncoding::Windows1252);
        EXPECT_EQ(latin.Text, before + "\xC3\xA9" + after);
        EXPECT_EQ(EncodeText(latin.Text, latin.Encoding), before + "\xE9" + after);
        EXPECT_TRUE(IsValidUtf8(before + "\xE6\x97\xA5" + after));
        EXPECT_FALSE(IsValidUtf8(before + "\xC3" + after));
        EXPECT_FALSE(IsValidUtf8(before + "\xC3"));
        EXPECT_FALSE(FitsWindows1252(before + "\xE6\x97\xA5" + after));
        EXPECT_EQ(EncodeText(before + "\xE6\x97\xA5" + after, TTextEncoding::Windows1252),
                  before + "\xE6\x97\xA5" + after);
    }
}

struct EncodeCase {
    const char* name;
    std::string text; // UTF-8, as edited
    TTextEncoding readIn;
    std::string bytes;
};

// A changed text keeps its file's encoding when every character fits, else it becomes UTF-8.
TEST(TextCodec, AChangedTextKeepsItsEncodingWhenEveryCharacterFits) {
    const EncodeCase cases[] = {
        {"euro and accent fit CP1252", "5 \xE2\x82\xAC caf\xC3\xA9", TTextEncoding::Windows1252,
         "5 \x80 caf\xE9"},
        {"Japanese does not fit CP1252", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
         TTextEncoding::Windows1252, "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
        {"a C1 control CP1252 has no byte for", "\xC2\x80", TTextEncoding::Windows1252, "\xC2\x80"},
        // "M\xC3\x83\xC2\xA4" in CP1252 is M C3 A4, which would read back as UTF-8 "M\xC3\xA4".
        {"CP1252 bytes that would read as UTF-8", "M\xC3\x83\xC2\xA4", TTextEncoding::Windows1252,
         "M\xC3\x83\xC2\xA4"},
        {"UTF-8 stays UTF-8", "caf\xC3\xA9", TTextEncoding::Utf8, "caf\xC3\xA9"},
        {"byte-order mark kept", "caf\xC3\xA9", TTextEncoding::Utf8WithBom,
         "\xEF\xBB\xBF"
         "caf\xC3\xA9"},
        {"empty text with byte-order mark", "", TTextEncoding::Utf8WithBom, "\xEF\xBB\xBF"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeText(c.text, c.readIn), c.bytes);
        // What was written reads back as the same text.
        EXPECT_EQ(DecodeText(c.bytes).Text, c.text);
    }
    EXPECT_EQ(EncodingToWrite("\xE6\x97\xA5", TTextEncoding::Windows1252), TTextEncoding::Utf8);
    EXPECT_EQ(EncodingToWrite("\xC5\x93", TTextEncoding::Windows1252), TTextEncoding::Windows1252);
}

// Whether bytes are text does not hang on their line breaks: a note written again with other
// line breaks, or fewer of them, is judged as it was when read.
TEST(TextCodec, LineBreaksDoNotDecideWhetherBytesAreText) {
    const std::string controls(8, '\x01');
    for (const std::size_t letters : {100, 200, 400}) {
        SCOPED_TRACE(letters);
        const std::string body = controls + std::string(letters, 'a');
        const bool verdict = LooksLikeBinary(body);
        for (const std::string breaks : {"\n", "\r\n", "\r"}) {
            std::string withBreaks = body;
            for (int i = 0; i < 300; ++i)
                withBreaks += breaks;
            EXPECT_EQ(LooksLikeBinary(withBreaks), verdict) << breaks.size();
        }
    }
    EXPECT_TRUE(LooksLikeBinary(controls + std::string(100, 'a')));
    EXPECT_FALSE(LooksLikeBinary(controls + std::string(400, 'a')));
}

// The controls are counted eight bytes at a time: every byte value, at every place of a word and
// in the bytes after the last whole word, next to the neighbours that carry or borrow in word
// arithmetic (NUL, 0x7F, 0x80, 0xFF), counts as it does alone.
TEST(TextCodec, CountsControlsOfEveryByteWhereverItStands) {
    const auto reference = [](std::string_view text) {
        TControlCount count;
        for (const char c : text) {
            if (c == '\r' || c == '\n')
                ++count.Breaks;
            else if (IsBinaryControl(c))
                ++count.Controls;
        }
        return count;
    };
    for (const char neighbour : {'a', '\0', '\x7F', '\x80', '\xFF'}) {
        for (int value = 0; value < 256; ++value) {
            for (std::size_t at = 0; at < 19; ++at) {
                std::string text(19, neighbour);
                text[at] = static_cast<char>(value);
                const TControlCount count = CountControls(text);
                const TControlCount expected = reference(text);
                ASSERT_EQ(count.Controls, expected.Controls)
                    << "byte " << value << " at " << at << " among " << int(neighbour);
                ASSERT_EQ(count.Breaks, expected.Breaks)
                    << "byte " << value << " at " << at << " among " << int(neighbour);
            }
        }
    }
}

} // namespace
} // namespace core
