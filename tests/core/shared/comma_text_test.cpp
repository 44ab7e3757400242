#include "core/shared/comma_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using Fields = std::vector<std::string>;

struct WriteCase {
    const char* name;
    Fields fields;
    std::string text;
};

class CommaTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(CommaTextWrite, WritesTheLine) {
    EXPECT_EQ(WriteCommaText(GetParam().fields), GetParam().text);
}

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
                 {"Today", "Tomorrow", "Yesterday", "", "@Home", "@Work"}}),
    [](const auto& info) { return std::string(info.param.name); });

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
    AppendCommaField(out, "");
    EXPECT_EQ(out, "start:\"a b\",c");
}

TEST(CommaText, ReadReplacesEarlierFields) {
    Fields fields = {"old", "older"};
    ReadCommaText("new", fields);
    EXPECT_EQ(fields, Fields{"new"});
}

} // namespace
} // namespace core
