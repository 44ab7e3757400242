#pragma once

#include "core/shared/data_export.h"
#include "gui/shared/environment.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace gui {

// What a program's main() hands over: its name and how to make its main window.
struct ProgramInfo {
    QString Name;
    QString VersionText;
    std::function<std::unique_ptr<QWidget>(const Environment&, const Options&)> MakeMainWindow;
    // The program's data as CSV tables, for --export; a program without it refuses the option.
    std::function<std::vector<core::TExportPart>(const Environment&)> ExportParts;
};

// Sets up the application (offscreen for --screenshot when no platform is chosen), reads the
// command line, fills the environment from the system and runs the main window.
int RunProgram(int argc, char** argv, const ProgramInfo& info);

} // namespace gui
