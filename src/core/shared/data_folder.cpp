/*
 * Picks the folder by the first rule that applies, from the --home option down to the program
 * folder; an empty XDG_DATA_HOME or HOME counts as not absolute and falls through to the next
 * rule.
 */
#include "core/shared/data_folder.h"

#include "core/shared/dir.h"

namespace core {

namespace {

bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace

std::string ChooseDataFolder(const TDataPlace& place) {
    if (!place.HomeOption.empty())
        return WithSlash(place.HomeOption);
    if (place.ProgramFolderWritable)
        return WithSlash(place.ProgramFolder);
    if (IsAbsolute(place.XdgDataHome))
        return WithSlash(place.XdgDataHome) + place.Name + "/";
    if (IsAbsolute(place.UserHome))
        return WithSlash(place.UserHome) + ".local/share/" + place.Name + "/";
    return WithSlash(place.ProgramFolder);
}

} // namespace core
