/*
 * Converts the system time to a local date-time with milliseconds, and hands out one shared clock
 * created on first use.
 */
#include "core/shared/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace core {

TDateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0; its seconds can reach 60, hence the cap.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                      static_cast<int>(ms));
}

const Clock& AppClock() {
    static const SystemClock system;
    return system;
}

} // namespace core
