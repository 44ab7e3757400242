#pragma once

#include "core/shared/version_text.h"

namespace vemora {

using core::FileVersionText;

enum class WinPlatform { Consumer, NT };
// 1 = 4.0 consumer, 2 = 4.10 consumer, 4 = 4.90 consumer, 5 = 4.0 NT, 6 = 5.0 NT, 7 = 5.1 NT,
// 8 = any 6.x NT, 0 = anything else.
int WindowsVersionCode(WinPlatform platform, int major, int minor);

} // namespace vemora
