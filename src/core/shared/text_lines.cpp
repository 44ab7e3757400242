/*
 * Copies the lines ForEachLine finds into strings of their own, and tells which line break a text
 * uses and how it is spelled.
 */
#include "core/shared/text_lines.h"

namespace core {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TLineBreak FirstLineBreak(std::string_view text, TLineBreak none) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return none;
    if (text[at] == '\n')
        return TLineBreak::Lf;
    // A CR that ends the text has nothing after it and counts as a lone one: "a\r" gives Cr,
    // "a\r\nb" gives CrLf.
    return at + 1 < text.size() && text[at + 1] == '\n' ? TLineBreak::CrLf : TLineBreak::Cr;
}

std::string_view LineBreakText(TLineBreak lineBreak) {
    switch (lineBreak) {
    case TLineBreak::Lf:
        return "\n";
    case TLineBreak::Cr:
        return "\r";
    case TLineBreak::CrLf:
        break;
    }
    return "\r\n";
}

} // namespace core
