#pragma once

#include "core/shared/datetime.h"

#include <optional>
#include <string>

namespace pellory {

// The week's start from the command line: a whole day number (days since 30 December 1899).
// No argument, or one that is not a whole number of a real date, gives `today`.
core::TDateTime StartDateFromArgument(const std::optional<std::string>& argument,
                                      core::TDateTime today);

} // namespace pellory
