/*
 * Defines the kids tracker's constant record, joining its view, its export and its alarm list. The
 * export and the alarms are held as functions: the folders, locale and settings they need come in
 * as arguments at the call, so the record itself stays constant.
 */
#include "core/vemora/trackers/kids/kids_descriptor.h"

#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/kids/kids_alarms.h"

namespace vemora {

namespace {

// Wraps SlotTable to fit the export's signature, fixing the folder and the table name.
std::vector<core::TCsvTable> KidsTables(const TExportSource& source) {
    return {SlotTable(source.Dir.BabyDir, "kids.csv", source.Locale)};
}

} // namespace

constinit const TTrackerDescriptor kKidsTracker = {
    .View =
        {
            .View = TView::Kids,
            .Name = "kids",
            .Icon = {.Slot = 8,
                     .Name = "Kids_Icon",
                     .Hint = "ToDo",
                     .Caption = "Baby && Kids",
                     .Picture = "kids"},
            .Layout = {.PgMain = kKidsPage,
                       .UiPg = kEmptySidePage,
                       .PickerPanel = TShow::Unchanged,
                       .Title = "Baby && Kids Tracker"},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlKids",
        },
    .Export = {.Name = "kids", .Tables = KidsTables},
    .AlarmFiles = KidsAlarmFiles,
};

} // namespace vemora
