/*
 * Defines the health tracker's constant record. The view has its own main and side pages and hides
 * both the date bar and the picker panel; Dispatch is left at its defaults. The export points
 * straight at HealthInfoTables, with no wrapper of its own here.
 */
#include "core/vemora/trackers/health/health_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

constinit const TTrackerDescriptor kHealthTracker = {
    .View =
        {
            .View = TView::Health,
            .Name = "health",
            .Icon = {.Slot = 5,
                     .Name = "Health_Icon",
                     .Hint = "Health",
                     .Caption = "Health",
                     .Picture = "health"},
            .Layout = {.PgMain = kHealthPage,
                       .UiPg = kHealthSidePage,
                       .DateBar = TShow::Hidden,
                       .PickerPanel = TShow::Hidden,
                       .Title = "Health Information"},
            .Dispatch = {},
            .Panel = "Health_Panel",
        },
    .Export = {.Name = "health information", .Tables = HealthInfoTables},
};

} // namespace vemora
