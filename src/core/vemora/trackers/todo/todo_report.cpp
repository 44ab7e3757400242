#include "core/vemora/trackers/todo/todo_report.h"

#include "core/vemora/report/calendar_report.h"

namespace vemora {

namespace {

std::string UpperCase(std::string text) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay whole for Escape to
    // decode.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Typed text as the page shows it: HTML's own characters escaped, and every character beyond
// ASCII as a numeric reference, so that a browser shows it right whatever code page it guesses.
std::string Escape(const std::string& text) {
    // HTML escaping has to come first; done afterwards, it would escape the "&" of the numeric
    // references added below.
    const std::string escaped = HtmlEscape(text);
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size();) {
        const auto lead = static_cast<unsigned char>(escaped[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A stray continuation byte, or a sequence cut off by the end of the text, is copied as it
        // stands, so the loop below never reads past the end.
        if (length == 1 || lead < 0xC0 || i + length > escaped.size()) {
            out += escaped[i++];
            continue;
        }
        // The mask keeps the lead byte's payload bits, and each further byte adds six. For the
        // euro sign, E2 82 AC, the length is 3 and the mask 0x0F: 2, then 0x82, then 0x20AC,
        // written as "&#8364;".
        char32_t code = lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(escaped[i + k]) & 0x3F);
        out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
        i += length;
    }
    return out;
}

// The flag becomes its picture; the text shows as typed, an "F=" inside it included.
std::string ItemHtml(const TToDoItem& item) {
    if (item.Flag == "F")
        return "<img src=checkoff.jpg />&nbsp;&nbsp;" + Escape(item.Text);
    if (item.Flag == "T")
        return "<img src=checkon.jpg />&nbsp;&nbsp;" + Escape(item.Text);
    // Any other flag has no picture, so the whole line is shown, flag included.
    return Escape(ToDoLine(item));
}

} // namespace

std::vector<std::string> ToDoReportLines(const std::string& title,
                                         const std::vector<TToDoReportBlock>& blocks,
                                         const std::string& created) {
    std::vector<std::string> lines = {"<html><head>", "</head><body>", "<center><h2>",
                                      Escape(title) + " To-Do Items</h2>"};
    for (const TToDoReportBlock& block : blocks) {
        std::vector<std::string> rows;
        for (const TToDoItem& item : block.Items) {
            // Empty items, such as the placeholder of a new list, get no row, and a block with no
            // rows gets no table.
            if (!item.Empty())
                rows.push_back("<tr><td>" + ItemHtml(item) + "</td></tr>");
        }
        if (rows.empty())
            continue;
        // Capitals are made before escaping, so that the letters of an HTML entity are not changed
        // with the name.
        lines.push_back("<table width=600 ><th bgcolor=#E0EEF1 >" +
                        Escape(UpperCase(block.Category)) + "</th><tr>");
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.push_back("</table><br>");
    }
    lines.push_back("<div > .: created: " + Escape(created) + "</div><br>");
    lines.push_back("</center></body></html>");
    return lines;
}

std::string ToDoReportText(const std::string& title, const std::vector<TToDoReportBlock>& blocks,
                           const std::string& created) {
    std::string text;
    for (const std::string& line : ToDoReportLines(title, blocks, created))
        text += line + "\r\n";
    return text;
}

} // namespace vemora
