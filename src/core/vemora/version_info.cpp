/*
 * Turns a platform and version pair into a small code by comparing fixed cases, with 0 for
 * whatever no case catches.
 */
#include "core/vemora/version_info.h"

namespace vemora {

int WindowsVersionCode(WinPlatform platform, int major, int minor) {
    if (platform == WinPlatform::Consumer && major == 4) {
        switch (minor) {
        case 0:
            return 1;
        case 10:
            return 2;
        case 90:
            return 4;
        default:
            return 0;
        }
    }
    if (platform == WinPlatform::NT) {
        if (major == 4 && minor == 0)
            return 5;
        if (major == 5 && minor == 0)
            return 6;
        if (major == 5 && minor == 1)
            return 7;
        // The minor number is ignored, so 6.0 and 6.3 share a code, while 10.0 falls through to 0.
        if (major == 6)
            return 8;
    }
    return 0;
}

} // namespace vemora
