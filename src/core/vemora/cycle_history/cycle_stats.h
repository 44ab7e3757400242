#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora {

// The statistics look at the last cycles only: the body changes over the years.
inline constexpr int kStatisticsCycles = 12;
// Predictions need this many counted cycles; fewer say too little about the next one.
inline constexpr int kPredictionCycles = 3;
inline constexpr int kPredictedStarts = 3;

// A cycle runs from one start to the day before the next.
struct TCycle {
    core::TDateTime Start = 0;
    int Length = 0;
    // Among the last kStatisticsCycles and not an outlier: most often a start that was not
    // recorded (a cycle far longer than usual) or one recorded twice (far shorter).
    bool Counted = false;
    bool Outlier = false;

    bool operator==(const TCycle&) const = default;
};

// The cycles between consecutive starts (given in any order, duplicates once). Among the last
// kStatisticsCycles, a cycle shorter than 60 % or longer than 160 % of their median is an
// outlier; the others are counted.
std::vector<TCycle> Cycles(std::vector<core::TDateTime> starts);
// The median length of the last kStatisticsCycles of `cycles` (as Cycles gives them), which tells
// an outlier far longer from one far shorter; 0 without a cycle.
double RecentMedian(const std::vector<TCycle>& cycles);

struct TCycleStatistics {
    int Count = 0; // counted cycles
    double Mean = 0;
    int Shortest = 0;
    int Longest = 0;
    double StandardDeviation = 0; // of the counted cycles (n - 1); 0 for a single cycle

    bool operator==(const TCycleStatistics&) const = default;
};

TCycleStatistics CycleStatistics(const std::vector<TCycle>& cycles);

// The "Cycle Length" setting for a mean: rounded and kept within its range; `Outside` tells
// that the mean fell outside it.
struct TAverageLength {
    int Days = 0;
    bool Outside = false;
};
TAverageLength AverageCycleLength(double mean);

struct TPredictedStart {
    core::TDateTime Day = 0;
    core::TDateTime Earliest = 0; // one standard deviation before and after
    core::TDateTime Latest = 0;

    bool operator==(const TPredictedStart&) const = default;
};

// The next starts after the last one: last start + k x mean for k = 1..count, each within
// one standard deviation; none while fewer than kPredictionCycles cycles are counted.
std::vector<TPredictedStart> PredictStarts(const std::vector<core::TDateTime>& starts,
                                           int count = kPredictedStarts);

// "Next period: Jan 9 (Jan 7 – Jan 11)", then "Then: Feb 6 (Feb 4 – Feb 8)" for each further
// start; the range is left out when it is a single day.
std::vector<std::string> PredictionLines(const std::vector<TPredictedStart>& predicted,
                                         const core::Locale& locale);

// The first day of each bleeding run: a day of flow after at least kStartGapDays days without
// flow. `flowDays` in any order; spotting and excluded days are not flow and are left out by
// the caller.
std::vector<core::TDateTime> RunStarts(std::vector<core::TDateTime> flowDays);

} // namespace vemora
