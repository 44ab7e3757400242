#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Calls `fn` with each line of `text` (a std::string_view into it, without its line break).
// CR LF, LF and a lone CR each end a line; a break at the very end adds no empty line after
// it, and an empty text has no lines.
template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n')
            ++end;
        fn(text.substr(start, end - start));
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

// The lines of ForEachLine as strings.
std::vector<std::string> SplitLines(std::string_view text);

// The line break a text file is written with. A changed file keeps the one it was read with, so
// that a note brought from another system does not change its line ends when it is edited.
enum class TLineBreak { CrLf, Lf, Cr };
// The first line break of `text`; `none` when it has none.
TLineBreak FirstLineBreak(std::string_view text, TLineBreak none = TLineBreak::CrLf);
// "\r\n", "\n" or "\r".
std::string_view LineBreakText(TLineBreak lineBreak);

} // namespace core
