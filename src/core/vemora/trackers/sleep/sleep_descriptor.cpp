/*
 * Describes the sleep tracker as constant data: its view, its export table and its alarm lists.
 * Both function pointers are called on demand, SleepTables with an export source and
 * SleepAlarmFiles with the folders and the config that keeps the chosen sounds.
 */
#include "core/vemora/trackers/sleep/sleep_descriptor.h"

#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/sleep/sleep_alarms.h"

namespace vemora {

namespace {

std::vector<core::TCsvTable> SleepTables(const TExportSource& source) {
    return {SlotTable(source.Dir.SleepDir, "sleep.csv", source.Locale)};
}

} // namespace

// AlarmFiles is set here, while a descriptor that leaves it out keeps the null default, so code
// walking the descriptors has to test the pointer before calling it.
constinit const TTrackerDescriptor kSleepTracker = {
    .View =
        {
            .View = TView::Sleep,
            .Name = "sleep",
            .Icon = {.Slot = 7,
                     .Name = "Sleep_Icon",
                     .Hint = "Sleep Tracker",
                     .Caption = "Sleep",
                     .Picture = "sleep"},
            .Layout = {.PgMain = kSleepPage,
                       .UiPg = kEmptySidePage,
                       .DateBar = TShow::Hidden,
                       .PickerPanel = TShow::Unchanged,
                       .Title = std::nullopt},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlSleep",
        },
    .Export = {.Name = "sleep", .Tables = SleepTables},
    .AlarmFiles = SleepAlarmFiles,
};

} // namespace vemora
