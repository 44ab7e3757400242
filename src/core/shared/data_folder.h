#pragma once

#include <string>

namespace core {

// What decides where a program keeps its data.
struct TDataPlace {
    std::string ProgramFolder;          // the executable's own folder
    bool ProgramFolderWritable = false; // false for an install under /usr
    std::string HomeOption;             // the folder given with --home; empty when none was
    std::string XdgDataHome;            // $XDG_DATA_HOME as found; empty when unset
    std::string UserHome;               // $HOME
    std::string Name;                   // the program's folder in the user's data folder
};

// The folder a program keeps its data in, ending with a slash: the --home folder when one was
// given; else the program folder while it can be written (a copied or portable program); else
// `Name` in the user's data folder, $XDG_DATA_HOME or ~/.local/share (a relative
// $XDG_DATA_HOME is ignored, as the XDG base directory rules ask). With nowhere else to go the
// program folder stays, and its writes fail with their own messages.
std::string ChooseDataFolder(const TDataPlace& place);

} // namespace core
