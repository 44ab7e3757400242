/*
 * Describes the blood pressure tracker as constant data: its view, icon and page layout, and the
 * function that builds its export table. The descriptor holds only a pointer to PressureTables, so
 * no table is built until a caller passes it an export source.
 */
#include "core/vemora/trackers/pressure/pressure_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

std::vector<core::TCsvTable> PressureTables(const TExportSource& source) {
    return {PressureTable(source)};
}

} // namespace

// constinit makes the compiler refuse an initialiser that needs run-time work, so start-up code in
// another file cannot see this half built.
constinit const TTrackerDescriptor kPressureTracker = {
    .View =
        {
            .View = TView::Heart,
            .Name = "heart",
            .Icon = {.Slot = 6,
                     .Name = "Heart_Icon",
                     .Hint = "Blood Pressure",
                     .Caption = "Blood Pressure",
                     .Picture = "pressure"},
            .Layout = {.PgMain = kCalendarPage,
                       .UiPg = kHeartPage,
                       .Title = "Blood Pressure Tracker"},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlHeart",
        },
    .Export = {.Name = "blood pressure", .Tables = PressureTables},
};

} // namespace vemora
