/*
 * Builds the version text from major and release alone; the overload without arguments passes in
 * the program's own constants.
 */
#include "core/shared/version_text.h"

#include "version.h"

namespace core {

std::string FileVersionText(int major, int /*minor*/, int release, int /*build*/) {
    return std::to_string(major) + "." + std::to_string(release);
}

std::string FileVersionText() {
    return FileVersionText(kVersionMajor, kVersionMinor, kVersionRelease, kVersionBuild);
}

} // namespace core
