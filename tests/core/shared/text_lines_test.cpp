#include "core/shared/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

using Lines = std::vector<std::string>;

// Files written on Windows, on Unix, on an old Mac or by hand all read as the same lines; a file
// that ends with a break has no empty line after it, and any other blank line is kept.
TEST(TextLines, SplitsAtEachKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"no break", "a", {"a"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"last line without break", "a\r\nb", {"a", "b"}},
        {"only a break", "\r\n", {""}},
        {"only a lone CR", "\r", {""}},
        {"blank lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"blank line at the end kept", "a\r\n\r\n", {"a", ""}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"blanks stay", " a \t\r\n  ", {" a \t", "  "}},
        {"NUL is text", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.name;
}

} // namespace
} // namespace core
