// The to-do list files and the category names typed or read from the settings: items survive a
// save and a load, a cleaned name holds none of the characters a file name cannot, no name that
// is accepted as a file can leave the to-do folder, and the report shows no markup of the text.
#include "core/shared/text_codec.h"
#include "core/vemora/trackers/todo/todo_items.h"
#include "core/vemora/trackers/todo/todo_report.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = core::DecodeText(bytes).Text;
    const std::vector<vemora::TToDoItem> items = vemora::ParseToDoText(text);
    if (vemora::ParseToDoText(vemora::ToDoText(items)) != items)
        std::abort();

    const vemora::TToDoKeys keys{"Y2024M12D31", "Y2024M12D30", "Y2025M1D1"};
    for (const vemora::TToDoItem& item : items) {
        const std::string& name = item.Text;
        const std::string clean = vemora::CleanCategoryName(name);
        if (clean.find_first_of("\\/:?*\"<>|;") != std::string::npos)
            std::abort();
        if (vemora::IsSafeCategoryName(name)) {
            const std::string path = vemora::CategoryFileName("/d/", keys, name);
            if (path.rfind("/d/", 0) != 0 || path.find('/', 3) != std::string::npos)
                std::abort();
        }
    }
    // Typed text in the report never makes markup of its own.
    for (const std::string& line :
         vemora::ToDoReportLines(text.substr(0, 64), {{"c", items}}, "now")) {
        if (line.rfind("<tr><td>", 0) != 0)
            continue;
        std::string_view shown(line);
        shown.remove_prefix(8);
        for (std::string_view picture : {"<img src=checkoff.jpg />", "<img src=checkon.jpg />"})
            if (shown.substr(0, picture.size()) == picture)
                shown.remove_prefix(picture.size());
        if (shown.size() < 10 || shown.substr(shown.size() - 10) != "</td></tr>")
            std::abort();
        shown.remove_suffix(10);
        if (shown.find_first_of("<>\"") != std::string_view::npos)
            std::abort();
    }
    return 0;
}
