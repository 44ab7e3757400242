/*
 * Turns recorded period starts into cycle lengths, sets apart the lengths that stand out, and
 * projects the next starts from the rest. Cycles sets the flags that CycleStatistics filters by,
 * so the statistics depend on a list that has passed through Cycles. PredictStarts runs both on
 * plain starts, and PredictionLines words its result. RunStarts stands apart and derives starts
 * from days of flow. No state is shared between calls.
 */
#include "core/vemora/cycle_history/cycle_stats.h"

#include "core/shared/format.h"
#include "core/vemora/cycle.h"
#include "core/vemora/cycle_history/period_log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vemora {

namespace {

constexpr double kShortestOfMedian = 0.6;
constexpr double kLongestOfMedian = 1.6;

// Times are cut off before sorting, so two entries on one day become equal neighbours, the only
// duplicates std::unique removes.
std::vector<core::TDateTime> WholeDays(std::vector<core::TDateTime> days) {
    for (core::TDateTime& day : days)
        day = core::DateOf(day);
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

// Needs at least one value, or the index would wrap around. An even count takes the middle pair:
// 27 and 30 give 28.5, the 2.0 keeping the half.
double Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The first of the cycles the statistics look at.
std::size_t FirstRecent(const std::vector<TCycle>& cycles) {
    // The size is compared first because an unsigned subtraction would wrap with few cycles. With
    // 15 cycles the result is 3, leaving the last 12.
    return cycles.size() > kStatisticsCycles ? cycles.size() - kStatisticsCycles : 0;
}

std::string ShortDay(core::TDateTime day, const core::Locale& locale) {
    return core::FormatDateTime("mmm d", day, locale);
}

} // namespace

std::vector<TCycle> Cycles(std::vector<core::TDateTime> starts) {
    starts = WholeDays(std::move(starts));
    std::vector<TCycle> cycles;
    // The latest start opens no cycle, as its end is not known yet; no start or a single one gives
    // an empty list. Starts are distinct here, so each length is at least 1.
    for (std::size_t i = 1; i < starts.size(); ++i)
        cycles.push_back(
            {starts[i - 1], core::DayNumber(starts[i]) - core::DayNumber(starts[i - 1])});
    const double median = RecentMedian(cycles);
    // Older cycles keep both flags false: they are neither counted nor outliers.
    for (std::size_t i = FirstRecent(cycles); i < cycles.size(); ++i) {
        TCycle& cycle = cycles[i];
        // With a median of 28 the limits are 16.8 and 44.8, so 17 to 44 days count while 16 and 45
        // are outliers.
        cycle.Outlier =
            cycle.Length < kShortestOfMedian * median || cycle.Length > kLongestOfMedian * median;
        cycle.Counted = !cycle.Outlier;
    }
    return cycles;
}

double RecentMedian(const std::vector<TCycle>& cycles) {
    if (cycles.empty())
        return 0;
    std::vector<int> recent;
    for (std::size_t i = FirstRecent(cycles); i < cycles.size(); ++i)
        recent.push_back(cycles[i].Length);
    return Median(recent);
}

TCycleStatistics CycleStatistics(const std::vector<TCycle>& cycles) {
    std::vector<int> lengths;
    for (const TCycle& cycle : cycles)
        if (cycle.Counted)
            lengths.push_back(cycle.Length);
    TCycleStatistics statistics;
    statistics.Count = static_cast<int>(lengths.size());
    // Leaves all values at 0; going on would divide by zero and dereference the end of an empty
    // list.
    if (lengths.empty())
        return statistics;
    const double n = static_cast<double>(lengths.size());
    statistics.Mean = std::accumulate(lengths.begin(), lengths.end(), 0.0) / n;
    statistics.Shortest = *std::min_element(lengths.begin(), lengths.end());
    statistics.Longest = *std::max_element(lengths.begin(), lengths.end());
    if (lengths.size() > 1) {
        double squares = 0;
        for (const int length : lengths)
            squares += (length - statistics.Mean) * (length - statistics.Mean);
        statistics.StandardDeviation = std::sqrt(squares / (n - 1));
    }
    return statistics;
}

TAverageLength AverageCycleLength(double mean) {
    const int rounded = static_cast<int>(std::lround(mean));
    // The rounded mean is what gets compared, so a fraction that rounding removes does not set
    // `Outside`.
    const int days = ClampCycleLength(rounded);
    return {days, days != rounded};
}

std::vector<TPredictedStart> PredictStarts(const std::vector<core::TDateTime>& starts, int count) {
    const std::vector<TCycle> cycles = Cycles(starts);
    const TCycleStatistics statistics = CycleStatistics(cycles);
    std::vector<TPredictedStart> predicted;
    if (statistics.Count < kPredictionCycles)
        return predicted;
    // The starts cannot be empty here, since counted cycles need them, but they may be unsorted.
    const core::TDateTime last = *std::max_element(starts.begin(), starts.end());
    const int spread = static_cast<int>(std::lround(statistics.StandardDeviation));
    for (int k = 1; k <= count; ++k) {
        // Rounding each multiple keeps the error from adding up: a mean of 28.4 gives 28, 57 and
        // 85 days, not 28, 56 and 84.
        const core::TDateTime day =
            core::IncDay(core::DateOf(last), static_cast<int>(std::lround(k * statistics.Mean)));
        predicted.push_back({day, core::IncDay(day, -spread), core::IncDay(day, spread)});
    }
    return predicted;
}

std::vector<std::string> PredictionLines(const std::vector<TPredictedStart>& predicted,
                                         const core::Locale& locale) {
    std::vector<std::string> lines;
    for (const TPredictedStart& start : predicted) {
        std::string line =
            (lines.empty() ? "Next period: " : "Then: ") + ShortDay(start.Day, locale);
        if (start.Earliest != start.Latest)
            line += " (" + ShortDay(start.Earliest, locale) + " \xE2\x80\x93 " +
                    ShortDay(start.Latest, locale) + ")";
        lines.push_back(line);
    }
    return lines;
}

std::vector<core::TDateTime> RunStarts(std::vector<core::TDateTime> flowDays) {
    flowDays = WholeDays(std::move(flowDays));
    std::vector<core::TDateTime> starts;
    // The gap is measured from the previous day of flow, not from the start of the run.
    for (std::size_t i = 0; i < flowDays.size(); ++i)
        if (i == 0 ||
            core::DayNumber(flowDays[i]) - core::DayNumber(flowDays[i - 1]) > kStartGapDays)
            starts.push_back(flowDays[i]);
    return starts;
}

} // namespace vemora
