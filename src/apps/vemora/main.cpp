/*
 * Gives two import commands the first look at the arguments and starts the windowed program when
 * neither takes them. For that it hands gui::RunProgram a name, a version, a window builder and an
 * export callback.
 */
#include "core/vemora/dir.h"
#include "core/vemora/version_info.h"
#include "gui/shared/program.h"
#include "gui/vemora/export/database_export.h"
#include "gui/vemora/host/import_command.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/trackers/diet/usda_command.h"

int main(int argc, char** argv) {
    // Zero or more means the command has run and is the exit code, so success ends here too; a
    // negative code passes control on.
    if (const int code = vemora::RunCycleImportCommand(argc, argv); code >= 0)
        return code;
    if (const int code = vemora::RunUsdaImportCommand(argc, argv); code >= 0)
        return code;
    gui::ProgramInfo info;
    info.Name = QStringLiteral("Vemora");
    info.VersionText = QString::fromStdString(vemora::FileVersionText());
    info.MakeMainWindow = [](const gui::Environment& environment, const gui::Options& options) {
        auto window = std::make_unique<vemora::TForm1>(environment);
        if (!options.Screenshot.isEmpty())
            window->RequestScreenshot(options.Screenshot, options.View, options.Date);
        return std::unique_ptr<QWidget>(std::move(window));
    };
    info.ExportParts = [](const gui::Environment& environment) {
        const vemora::TDir dir(environment.ProgramFolder, environment.Shell);
        // The date is taken from the environment's clock when the export is asked for, not at
        // start-up.
        return vemora::ExportPartsWithDatabases(dir, environment.Locale,
                                                environment.GetClock().Today());
    };
    return gui::RunProgram(argc, argv, info);
}
