#pragma once

#include "core/vemora/trackers/todo/todo_items.h"

#include <string>
#include <vector>

namespace vemora {

// One category of the to-do report, with the items its file holds.
struct TToDoReportBlock {
    std::string Category;
    std::vector<TToDoItem> Items;
};

// The lines of Build/todo.html: the heading with `title`, one table for each block that holds an
// item with text (the check pictures "checkon.jpg" and "checkoff.jpg" beside the report stand
// for the flags), and the line with `created` (the date it was made). Every text the user typed
// is escaped, so that it shows as typed.
std::vector<std::string> ToDoReportLines(const std::string& title,
                                         const std::vector<TToDoReportBlock>& blocks,
                                         const std::string& created);
// The lines joined, each ended by CR LF.
std::string ToDoReportText(const std::string& title, const std::vector<TToDoReportBlock>& blocks,
                           const std::string& created);

} // namespace vemora
