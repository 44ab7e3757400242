/*
 * Describes the to-do tracker as constant data: its view, its icon and layout, and the function
 * that builds its export table from the export source.
 */
#include "core/vemora/trackers/todo/todo_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

std::vector<core::TCsvTable> ToDoTables(const TExportSource& source) {
    return {ToDoTable(source)};
}

} // namespace

// A const object at namespace scope is local to its file by default; the extern declaration in the
// included header lets other files link to it.
constinit const TTrackerDescriptor kToDoTracker = {
    .View =
        {
            .View = TView::ToDo,
            .Name = "todo",
            .Icon = {.Slot = 9,
                     .Name = "ToDo_Icon",
                     .Hint = "ToDo",
                     .Caption = "To Do",
                     .Picture = "todo"},
            .Layout = {.PgMain = kCalendarPage, .UiPg = kToDoPage, .Title = "Today's ToDo"},
            .Dispatch = {.SaveFirst = true, .ShowDate = true, .MoveCalendar = true},
            .Panel = "pnlToDo",
        },
    .Export = {.Name = "to-do lists", .Tables = ToDoTables},
};

} // namespace vemora
