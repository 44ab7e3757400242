#pragma once

#include <string>

namespace core {

// "major.release" of a four-part file version (3.0.12.7 gives "3.12").
std::string FileVersionText(int major, int minor, int release, int build);
// The same for the version both programs were built with.
std::string FileVersionText();

} // namespace core
