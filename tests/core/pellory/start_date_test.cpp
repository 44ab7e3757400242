/*
 * A table of arguments checks which day StartDateFromArgument picks: a whole day number within the
 * calendar's range names that day, and the rest, a missing argument included, fall back to the
 * date passed as today.
 */
#include "core/pellory/start_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pellory {
namespace {

TEST(StartDate, FromTheCommandLineArgument) {
    // No row with a valid number expects this date, so a fallback cannot pass for a parsed number.
    const core::TDateTime today = core::EncodeDate(2024, 12, 29);
    struct Case {
        const char* name;
        std::optional<std::string> argument;
        core::TDateTime expected;
    };
    // Day 0 is 30 December 1899, so 45356 is 5 March 2024. The numbers -693593 and 2958465 are the
    // outermost days accepted.
    for (const Case& c :
         {Case{"missing", std::nullopt, today},
          Case{"day number", "45356", core::EncodeDate(2024, 3, 5)},
          Case{"day zero", "0", core::EncodeDate(1899, 12, 30)},
          Case{"before day zero", "-1", core::EncodeDate(1899, 12, 29)},
          Case{"blanks around", " 45356 ", core::EncodeDate(2024, 3, 5)},
          Case{"first day", "-693593", core::EncodeDate(1, 1, 1)},
          Case{"last day", "2958465", core::EncodeDate(9999, 12, 31)}, Case{"empty", "", today},
          Case{"text", "abc", today}, Case{"fraction", "12.5", today},
          Case{"date text", "2024-03-05", today}, Case{"trailing text", "45356x", today},
          Case{"before the first day", "-693594", today},
          Case{"after the last day", "2958466", today},
          Case{"beyond 32 bits", "99999999999", today}}) {
        EXPECT_EQ(StartDateFromArgument(c.argument, today), c.expected) << c.name;
    }
}

} // namespace
} // namespace pellory
