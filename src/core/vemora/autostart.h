#pragma once

#include <string>
#include <vector>

namespace vemora {

// The name the log-on entry goes by: the executable's file name up to its first point, every
// letter after the first in lower case.
std::string ApplicationTitle(const std::string& executablePath);

// The desktop's log-on start entry: <configHome>/autostart/<title>.desktop.
std::string AutoStartEntryPath(const std::string& configHome, const std::string& executablePath);
// The entry starts the program with `arguments` (a program folder given on its command line).
std::string AutoStartEntryText(const std::string& executablePath,
                               const std::vector<std::string>& arguments = {});

// Both are silent when the entry cannot be written or removed.
void EnableAutoStart(const std::string& configHome, const std::string& executablePath,
                     const std::vector<std::string>& arguments = {});
void DisableAutoStart(const std::string& configHome, const std::string& executablePath);

} // namespace vemora
