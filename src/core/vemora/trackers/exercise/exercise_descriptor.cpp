/*
 * Defines the exercise tracker's constant record: how its view is named, placed and shown, and
 * what it exports. The export is held as a function, so no table is built until that function is
 * called with a source.
 */
#include "core/vemora/trackers/exercise/exercise_descriptor.h"

#include "core/vemora/export/data_export_tables.h"

namespace vemora {

namespace {

std::vector<core::TCsvTable> ExerciseTables(const TExportSource& source) {
    return {ExerciseTable(source)};
}

} // namespace

// constinit sets the record up before any dynamic initialisation, so static initialisers elsewhere
// can read it.
constinit const TTrackerDescriptor kExerciseTracker = {
    .View =
        {
            .View = TView::Exercise,
            .Name = "exercise",
            .Icon = {.Slot = 3,
                     .Name = "Exercise_Icon",
                     .Hint = "Fitness Tracker",
                     .Caption = "Exercise",
                     .Picture = "exercise"},
            .Layout = {.PgMain = kCalendarPage, .UiPg = kExercisePage, .Title = "Exercise Tracker"},
            .Dispatch = {.ShowDate = true},
            .Panel = "pnlExercise",
            .MarkGlyph = "arrow",
        },
    .Export = {.Name = "exercise", .Tables = ExerciseTables},
};

} // namespace vemora
