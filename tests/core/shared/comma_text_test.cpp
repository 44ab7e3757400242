/*
 * Checks that a list of strings is written as one line of comma text and read back the same. Two
 * tables drive the parameterised tests, one for when the writer quotes and one for where the
 * reader splits. The tests after them cover round trips, appending, the limit on fields, the check
 * for binary content and every byte value at many positions. The reader splits at unquoted blanks
 * and control characters as well as at commas, which is why the writer has to quote them.
 */
#include "core/shared/comma_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using Fields = std::vector<std::string>;

struct WriteCase {
    // Becomes the end of the test's name, so it may hold only letters and digits and must be
    // unique within its table.
    const char* name;
    Fields fields;
    std::string text;
};

class CommaTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(CommaTextWrite, WritesTheLine) {
    EXPECT_EQ(WriteCommaText(GetParam().fields), GetParam().text);
}

// A single empty string is written as a pair of quotes, because an empty line already means no
// strings at all. Among other fields an empty one needs no quotes, since the commas show it: three
// fields with an empty middle give "a,,c". A quote inside a field is doubled and the whole field
// quoted. Bytes above 127 count as plain text.
INSTANTIATE_TEST_SUITE_P(
    CommaText, CommaTextWrite,
    ::testing::Values(WriteCase{"Plain", {"a", "b", "c"}, "a,b,c"}, WriteCase{"NoStrings", {}, ""},
                      WriteCase{"OneEmptyString", {""}, "\"\""},
                      WriteCase{"EmptyAmongOthers", {"a", "", "c"}, "a,,c"},
                      WriteCase{"TwoEmpty", {"", ""}, ","}, WriteCase{"Blank", {"a b"}, "\"a b\""},
                      WriteCase{"OneBlank", {" "}, "\" \""}, WriteCase{"Comma", {"y,z"}, "\"y,z\""},
                      WriteCase{"Quote", {"q\"r"}, "\"q\"\"r\""},
                      WriteCase{"Tab", {"a\tb"}, "\"a\tb\""},
                      WriteCase{
                          "ControlCharacter", {std::string("a\x01")}, std::string("\"a\x01\"")},
                      WriteCase{"HighBytesNeedNoQuotes", {"caf\xc3\xa9"}, "caf\xc3\xa9"},
                      WriteCase{"Semicolon", {"a;b"}, "a;b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    std::string text;
    Fields fields;
};

class CommaTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CommaTextRead, ReadsTheFields) {
    EXPECT_EQ(ReadCommaText(GetParam().text), GetParam().fields);
}

// Blanks separate fields as a comma does, but blanks next to a comma merge with it, so "a  ,  b"
// has two fields and not more. A comma at the very end adds an empty field, while a comma with a
// blank after it does not: "a," gives two fields and "a, " gives one. A quote opens a quoted field
// only at the start of a field; further in, it is ordinary text. A quoted field that is never
// closed runs to the end of the line, commas included.
INSTANTIATE_TEST_SUITE_P(
    CommaText, CommaTextRead,
    ::testing::Values(
        ReadCase{"Plain", "a,b,c", {"a", "b", "c"}}, ReadCase{"EmptyLine", "", {}},
        ReadCase{"OnlyBlanks", "   \t ", {}}, ReadCase{"BlankAfterComma", "a, b", {"a", "b"}},
        ReadCase{"BlankSeparates", "a b", {"a", "b"}},
        ReadCase{"BlanksAroundComma", "a  ,  b", {"a", "b"}},
        ReadCase{"TwoCommas", "a,,b", {"a", "", "b"}}, ReadCase{"TrailingComma", "a,", {"a", ""}},
        ReadCase{"TrailingCommaThenBlank", "a, ", {"a"}}, ReadCase{"LeadingComma", ",a", {"", "a"}},
        ReadCase{"OnlyComma", ",", {"", ""}}, ReadCase{"LeadingBlanksSkipped", "  \x01x", {"x"}},
        ReadCase{"Quoted", "\"a b\",c", {"a b", "c"}},
        ReadCase{"QuotedComma", "x,\"y,z\"", {"x", "y,z"}},
        ReadCase{"DoubledQuote", "\"q\"\"r\"", {"q\"r"}}, ReadCase{"EmptyQuoted", "\"\"", {""}},
        ReadCase{"QuotedBlank", "\" \"", {" "}},
        ReadCase{"UnclosedQuoteTakesTheRest", "\"abc,d", {"abc,d"}},
        ReadCase{"TextAfterClosingQuoteStartsAField", "\"a\"b", {"a", "b"}},
        ReadCase{"QuoteInsideUnquotedField", "a\"b,c", {"a\"b", "c"}},
        // A NUL is text, not a blank: nothing after it is lost.
        ReadCase{"NulIsText",
                 std::string("a,b\0,\0c", 7),
                 {"a", std::string("b\0", 2), std::string("\0c", 2)}},
        ReadCase{"HighBytesAreText", "caf\xc3\xa9,x", {"caf\xc3\xa9", "x"}},
        ReadCase{"ToDoDefault",
                 "Today,Tomorrow,Yesterday,, @Home,@Work",
                 {"Today", "Tomorrow", "Yesterday", "", "@Home", "@Work"}},
        // The commas and blanks a line ends with, as year tables write them.
        ReadCase{"TrailingCommas", "a,,,", {"a", "", "", ""}},
        ReadCase{"TrailingCommasThenBlank", "a,,, ", {"a", "", ""}},
        ReadCase{"TrailingCommasAmongBlanks", "a, , ,", {"a", "", "", ""}},
        ReadCase{"OnlyCommas", ",,,,", {"", "", "", "", ""}},
        ReadCase{"QuotedCommaThenTrailingCommas", "\"a,\",,", {"a,", "", ""}},
        ReadCase{"UnclosedQuoteTakesTrailingCommas", "\"abc,,,", {"abc,,,"}},
        ReadCase{"DoubledQuoteThenTrailingCommas", "\"abc\"\",,", {"abc\",,"}},
        // Fields longer than a machine word, ends at every place in it.
        ReadCase{"LongFields",
                 "abcdefghij,klmnopqrstuvwxyz0123 4567,\"quoted, and long enough\",x",
                 {"abcdefghij", "klmnopqrstuvwxyz0123", "4567", "quoted, and long enough", "x"}},
        ReadCase{"NulInALongField",
                 std::string("abcdefgh\0ijklmnop,x", 19),
                 {std::string("abcdefgh\0ijklmnop", 17), "x"}},
        ReadCase{"TabInALongField", "abcdefghijklm\tnop", {"abcdefghijklm", "nop"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The lists hold what quoting has to protect: blanks, commas, quotes, tabs and line breaks. Three
// empty strings go out as two commas and must come back as three fields.
TEST(CommaText, WrittenListsReadBackUnchanged) {
    const std::vector<Fields> lists = {
        {"a b", "", "c"},
        {"x", "y,z", "q\"r"},
        {" "},
        {""},
        {"\"", "\"\"", ","},
        {"tab\there", "line\r\nbreak", "end"},
        {"", "", ""},
        {"@Home", "@Work"},
    };
    for (const auto& fields : lists) {
        const std::string text = WriteCommaText(fields);
        EXPECT_EQ(ReadCommaText(text), fields) << text;
    }
}

TEST(CommaText, AppendKeepsWhatIsThere) {
    std::string out = "start:";
    AppendCommaText(out, {"a b", "c"});
    EXPECT_EQ(out, "start:\"a b\",c");
    // Adds the text of the field alone, with no comma before it. An empty field has no text, so
    // nothing changes and the caller has to see to the separators.
    AppendCommaField(out, "");
    EXPECT_EQ(out, "start:\"a b\",c");
}

// With a limit of 3 the reader returns four fields from a longer line, so a caller can tell "too
// many" from "exactly three" without the rest being read. The lines put the surplus in plain
// fields, in bare commas, in commas at the end and behind a quoted field.
TEST(CommaText, ReadStopsOneFieldPastTheLimitWhereverTheFieldsAre) {
    for (const std::string line : {"a,b,c,d,e", ",,,,,,", "a,,,,,", "a,b,c,\"d\",,"}) {
        SCOPED_TRACE(line);
        Fields fields;
        ReadCommaText(line, fields, 3);
        EXPECT_EQ(fields.size(), 4u);
    }
    // Exactly as many fields as the limit, the last two empty: all are returned and none is added.
    Fields fields;
    ReadCommaText("a,,", fields, 3);
    EXPECT_EQ(fields, (Fields{"a", "", ""}));
}

// A control character is counted outside quoted fields only, wherever it stands in the text.
TEST(CommaText, ControlsOutsideQuotesMakeBinaryWherePlainTextSurroundsThem) {
    const std::string plain(20, 'x');
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += plain + "\x01";
    // Eight control characters outside quotes. The next text differs only in having its eighth one
    // inside quotes, which leaves seven that count and turns the answer around.
    const std::string outside = seven + plain + "\x01";
    const std::string inside = seven + plain + "\"\x01\"";
    EXPECT_TRUE(CommaTextLooksLikeBinary(outside));
    EXPECT_FALSE(CommaTextLooksLikeBinary(inside));
    // A line break ends a quoted field, so the controls after it count again.
    EXPECT_TRUE(CommaTextLooksLikeBinary("\"" + plain + "\r\n" + outside));
    // The writer leaves DEL unquoted: it does not count.
    EXPECT_FALSE(CommaTextLooksLikeBinary(seven + plain + "\x7F"));
}

TEST(CommaText, ReadReplacesEarlierFields) {
    Fields fields = {"old", "older"};
    // The vector is emptied before it is filled, so a caller may use the same one for line after
    // line.
    ReadCommaText("new", fields);
    EXPECT_EQ(fields, Fields{"new"});
}

// Fields are scanned eight bytes at a time: every byte value, wherever it stands in a word or in
// the bytes after the last whole one, in a field shorter or longer than a word, quotes a written
// field and ends a read one as it does alone.
TEST(CommaText, EveryByteQuotesAndSplitsWhereverItStands) {
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        // Tests the int and not the char, which may be negative for bytes above 127. The two
        // conditions differ for two bytes: a NUL and a quote make the writer quote the field, but
        // neither splits an unquoted one.
        const bool quoted = c == ',' || c == '"' || value <= 32;
        const bool splits = c == ',' || (value >= 1 && value <= 32);
        // The lengths run from less than one word of eight bytes to two words and three bytes. The
        // position leaves at least one x on either side, so a split gives two fields that are not
        // empty.
        for (std::size_t length = 3; length <= 19; ++length)
            for (std::size_t at = 1; at + 1 < length; ++at) {
                std::string field(length, 'x');
                field[at] = c;
                SCOPED_TRACE("byte " + std::to_string(value) + " at " + std::to_string(at) +
                             " of " + std::to_string(length));
                EXPECT_EQ(WriteCommaText({field}).front() == '"', quoted);
                EXPECT_EQ(ReadCommaText(WriteCommaText({field})), Fields{field});
                // The separating byte itself belongs to neither field.
                const Fields split = {field.substr(0, at), field.substr(at + 1)};
                EXPECT_EQ(ReadCommaText(field), splits ? split : Fields{field});
            }
    }
}

} // namespace
} // namespace core
