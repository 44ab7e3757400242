/*
 * Turns an optional command-line day number into a start date, handing back the caller's today for
 * anything absent, unparsable or out of range: 0 is accepted, 2958466 gives today.
 */
#include "core/pellory/start_date.h"

#include "core/shared/format.h"

namespace pellory {

core::TDateTime StartDateFromArgument(const std::optional<std::string>& argument,
                                      core::TDateTime today) {
    if (!argument)
        return today;
    int day = 0;
    if (!core::TryStrToInt(*argument, day))
        return today;
    // Only days of years 1 to 9999 are dates.
    constexpr int kFirstDay = -693593;
    constexpr int kLastDay = 2958465;
    if (day < kFirstDay || day > kLastDay)
        return today;
    return static_cast<core::TDateTime>(day);
}

} // namespace pellory
