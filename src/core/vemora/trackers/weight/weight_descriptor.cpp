/*
 * Describes the weight tracker as constant data: its view row for the main window and its export,
 * which yields the weights table followed by the goals table.
 */
#include "core/vemora/trackers/weight/weight_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

std::vector<core::TCsvTable> WeightTables(const TExportSource& source) {
    return {WeightTable(source), WeightGoalsTable(source)};
}

} // namespace

// SaveFirst puts the tracker's save before a date change, which matters because TWeightLog::Load
// discards unsaved values. As constinit data, the row is ready before any dynamic initialisation.
constinit const TTrackerDescriptor kWeightTracker = {
    .View =
        {
            .View = TView::Weight,
            .Name = "weight",
            .Icon = {.Slot = 4,
                     .Name = "Weight_Icon",
                     .Hint = "Weight Tracker",
                     .Caption = "Weight",
                     .Picture = "weight"},
            .Layout = {.PgMain = kCalendarPage, .UiPg = kWeightPage, .Title = "Weight Tracker"},
            .Dispatch = {.SaveFirst = true, .ShowDate = true},
            .Panel = "pnlWeight",
            .MarkGlyph = "arrow",
        },
    .Export = {.Name = "weight", .Tables = WeightTables},
};

} // namespace vemora
