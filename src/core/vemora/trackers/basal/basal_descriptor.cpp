/*
 * Defines the constant record that describes the basal temperature view: its icon, its page
 * layout, its panel and the tables it gives to the data export.
 */
#include "core/vemora/trackers/basal/basal_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

// Reached through the Export entry of the record below; the one table goes into a list because a
// tracker may export several.
std::vector<core::TCsvTable> BasalTables(const TExportSource& source) {
    return {BasalTable(source)};
}

} // namespace

constinit const TTrackerDescriptor kBasalTracker = {
    .View =
        {
            .View = TView::Basal,
            .Name = "basal",
            .Icon = {.Slot = 1,
                     .Name = "Basal_Icon",
                     .Hint = "Basal Temperature",
                     .Caption = "Basal Temp",
                     .Picture = "basal"},
            .Layout = {.PgMain = kBasalPage,
                       .UiPg = kBasalSidePage,
                       .Footer = true,
                       .PickerCentred = true,
                       .Title = "Basal Temperature"},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlBasal",
        },
    .Export = {.Name = "basal temperature", .Tables = BasalTables},
};

} // namespace vemora
