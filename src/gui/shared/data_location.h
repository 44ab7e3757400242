#pragma once

#include <QString>

namespace gui {

// The folder this program keeps its data in (see core::ChooseDataFolder), from the machine's
// facts: the executable's folder and whether it can be written, $XDG_DATA_HOME and $HOME.
// `homeOption` is the folder given with --home (empty when none was); `name` is the program's
// folder in the user's data folder. Ends with a slash.
QString DataFolder(const QString& homeOption, const QString& name);

// DataFolder for a command run without a window, from the --home value (nullptr when none was
// given), made when missing; empty when it cannot be made, after saying so on standard error in
// the name of `program`.
QString CommandDataFolder(const char* homeOption, const QString& name, const char* program);

} // namespace gui
