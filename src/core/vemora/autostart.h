#pragma once

#include <string>

namespace vemora {

// The name the log-on entry goes by: the executable's file name up to its first point, every
// letter after the first in lower case.
std::string ApplicationTitle(const std::string& executablePath);

// The desktop's log-on start entry: <configHome>/autostart/<title>.desktop.
std::string AutoStartEntryPath(const std::string& configHome, const std::string& executablePath);
std::string AutoStartEntryText(const std::string& executablePath);

// Both are silent when the entry cannot be written or removed.
void EnableAutoStart(const std::string& configHome, const std::string& executablePath);
void DisableAutoStart(const std::string& configHome, const std::string& executablePath);

} // namespace vemora
