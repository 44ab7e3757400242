/*
 * Fills in the program's name, version and two callbacks, one that builds the main window and one
 * that lists the export parts, and hands them to gui::RunProgram, whose result is the exit code.
 */
#include "core/pellory/data_export.h"
#include "core/shared/version_text.h"
#include "gui/pellory/main_window.h"
#include "gui/shared/program.h"

int main(int argc, char** argv) {
    gui::ProgramInfo info;
    info.Name = QStringLiteral("Pellory");
    info.VersionText = QString::fromStdString(core::FileVersionText());
    info.MakeMainWindow = [](const gui::Environment& environment, const gui::Options& options) {
        // Stays empty without a positional argument; further ones are ignored.
        std::optional<std::string> day;
        if (!options.Positional.isEmpty())
            day = options.Positional.front().toStdString();
        auto window = std::make_unique<pellory::TForm1>(environment, day);
        if (!options.Screenshot.isEmpty())
            window->RequestScreenshot(options.Screenshot, options.View, options.Date);
        return std::unique_ptr<QWidget>(std::move(window));
    };
    info.ExportParts = [](const gui::Environment& environment) {
        // This local may go away before the parts are written, since ExportParts keeps its own
        // copy.
        const pellory::TDir dir(environment.ProgramFolder, environment.Shell);
        return pellory::ExportParts(dir, environment.Locale);
    };
    return gui::RunProgram(argc, argv, info);
}
