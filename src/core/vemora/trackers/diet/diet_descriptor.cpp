/*
 * Defines the constant record that describes the calorie tracker's view: its icon, its pages, its
 * panel, its mark glyph and the tables it exports.
 */
#include "core/vemora/trackers/diet/diet_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

// Reached through the Export entry of the record below; the meals come first, then their totals,
// as two separate tables.
std::vector<core::TCsvTable> DietTables(const TExportSource& source) {
    return {MealsTable(source), MealTotalsTable(source)};
}

} // namespace

constinit const TTrackerDescriptor kDietTracker = {
    .View =
        {
            .View = TView::Eat,
            .Name = "eat",
            .Icon = {.Slot = 2,
                     .Name = "Calories_Icon",
                     .Hint = "Diet Diary",
                     .Caption = "Calories",
                     .Picture = "calories"},
            .Layout = {.PgMain = kCalendarPage, .UiPg = kEatPage, .Title = "Calorie Tracker"},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlEat",
            .MarkGlyph = "berry",
        },
    .Export = {.Name = "meals", .Tables = DietTables},
};

} // namespace vemora
