#include "core/vemora/cycle_history/cycle_stats.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using core::IncDay;

// Starts that follow `first` with the given cycle lengths.
std::vector<core::TDateTime> StartsWith(core::TDateTime first, const std::vector<int>& lengths) {
    std::vector<core::TDateTime> starts = {first};
    for (const int length : lengths)
        starts.push_back(IncDay(starts.back(), length));
    return starts;
}

const core::TDateTime kFirst = EncodeDate(2025, 1, 6);

// ---- Period starts from bleeding days.

struct RunCase {
    const char* name;
    std::vector<int> flowDays; // days after kFirst
    std::vector<int> starts;
};

class RunStartsTable : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunStartsTable, FirstDayOfEachRunAfterTenDaysWithoutFlow) {
    std::vector<core::TDateTime> flow;
    for (const int day : GetParam().flowDays)
        flow.push_back(IncDay(kFirst, day));
    std::vector<core::TDateTime> expected;
    for (const int day : GetParam().starts)
        expected.push_back(IncDay(kFirst, day));
    EXPECT_EQ(RunStarts(flow), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunStartsTable,
    ::testing::Values(RunCase{"none", {}, {}}, RunCase{"one run", {0, 1, 2, 3}, {0}},
                      RunCase{"two runs a cycle apart", {0, 1, 2, 28, 29}, {0, 28}},
                      // A day or two without flow inside a period does not start another.
                      RunCase{"gap inside a period", {0, 1, 4, 5}, {0}},
                      // Ten clear days between runs: the next run starts a period...
                      RunCase{"ten clear days", {0, 11}, {0, 11}},
                      // ...nine do not.
                      RunCase{"nine clear days", {0, 10}, {0}},
                      RunCase{"unordered and repeated", {29, 0, 28, 1, 0}, {0, 28}}),
    testfiles::CaseName());

// ---- Cycles and their statistics.

struct StatisticsCase {
    const char* name;
    std::vector<int> lengths;
    int count;
    double mean;
    int shortest;
    int longest;
    double deviation;
};

class StatisticsTable : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTable, OfTheLastTwelveCountedCycles) {
    const StatisticsCase& c = GetParam();
    const TCycleStatistics statistics = CycleStatistics(Cycles(StartsWith(kFirst, c.lengths)));
    EXPECT_EQ(statistics.Count, c.count);
    EXPECT_NEAR(statistics.Mean, c.mean, 0.005);
    EXPECT_EQ(statistics.Shortest, c.shortest);
    EXPECT_EQ(statistics.Longest, c.longest);
    EXPECT_NEAR(statistics.StandardDeviation, c.deviation, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, StatisticsTable,
    ::testing::Values(
        StatisticsCase{"no cycle", {}, 0, 0, 0, 0, 0},
        StatisticsCase{"one cycle", {29}, 1, 29, 29, 29, 0},
        StatisticsCase{"two cycles", {27, 31}, 2, 29, 27, 31, 2.83},
        StatisticsCase{"three cycles", {26, 28, 30}, 3, 28, 26, 30, 2},
        // Only the last twelve count: the three 40-day cycles at the start are too old.
        StatisticsCase{"fifteen cycles",
                       {40, 40, 40, 28, 29, 27, 28, 30, 28, 26, 28, 29, 27, 28, 30},
                       12,
                       28.17,
                       26,
                       30,
                       1.19},
        // A start that was not recorded makes a cycle twice as long; it is left out.
        StatisticsCase{"a missed start", {28, 29, 57, 27, 28}, 4, 28, 27, 29, 0.82},
        // A start recorded twice makes a cycle of a few days; it is left out too.
        StatisticsCase{"a start recorded twice", {28, 3, 25, 29, 28}, 4, 27.5, 25, 29, 1.73},
        // Irregular cycles within the median's reach all count.
        StatisticsCase{"irregular", {24, 35, 30, 41, 27}, 5, 31.4, 24, 41, 6.73}),
    testfiles::CaseName());

TEST(CycleList, EachCycleRunsToTheNextStartAndOutliersAreMarked) {
    const std::vector<TCycle> cycles = Cycles(StartsWith(kFirst, {28, 60, 29}));
    ASSERT_EQ(cycles.size(), 3u);
    EXPECT_EQ(cycles[0], (TCycle{kFirst, 28, true, false}));
    EXPECT_EQ(cycles[1], (TCycle{IncDay(kFirst, 28), 60, false, true}));
    EXPECT_EQ(cycles[2], (TCycle{IncDay(kFirst, 88), 29, true, false}));
}

TEST(CycleList, TheMedianOfTheLastTwelveTellsTheSideOfAnOutlier) {
    EXPECT_EQ(RecentMedian({}), 0);
    // Both cycles are outliers: one far shorter, one far longer than their median.
    EXPECT_EQ(RecentMedian(Cycles(StartsWith(kFirst, {10, 50}))), 30);
    // The first two of fourteen cycles are older than the last twelve.
    std::vector<int> lengths = {90, 90};
    lengths.insert(lengths.end(), 12, 28);
    EXPECT_EQ(RecentMedian(Cycles(StartsWith(kFirst, lengths))), 28);
}

struct AverageCase {
    double mean;
    int days;
    bool outside;
};

TEST(AverageLength, IsRoundedAndKeptInTheSettingsRange) {
    for (const AverageCase c :
         {AverageCase{28.4, 28, false}, AverageCase{28.5, 29, false}, AverageCase{19.2, 20, true},
          AverageCase{44.0, 40, true}, AverageCase{40.4, 40, false}}) {
        const TAverageLength average = AverageCycleLength(c.mean);
        EXPECT_EQ(average.Days, c.days) << c.mean;
        EXPECT_EQ(average.Outside, c.outside) << c.mean;
    }
}

// ---- Predictions.

TEST(Predictions, NeedThreeCountedCycles) {
    EXPECT_TRUE(PredictStarts(StartsWith(kFirst, {28, 28})).empty());
    // Three starts recorded, but the third cycle is an outlier: still two counted.
    EXPECT_TRUE(PredictStarts(StartsWith(kFirst, {28, 28, 70})).empty());
    EXPECT_EQ(PredictStarts(StartsWith(kFirst, {28, 28, 28})).size(), 3u);
}

TEST(Predictions, StepByTheMeanFromTheLastStartWithinOneDeviation) {
    // Mean 28, deviation 2: the last start is day 84.
    const std::vector<core::TDateTime> starts = StartsWith(kFirst, {26, 28, 30});
    const std::vector<TPredictedStart> predicted = PredictStarts(starts);
    ASSERT_EQ(predicted.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const core::TDateTime day = IncDay(kFirst, 84 + 28 * k);
        EXPECT_EQ(predicted[static_cast<std::size_t>(k - 1)],
                  (TPredictedStart{day, IncDay(day, -2), IncDay(day, 2)}))
            << k;
    }
}

TEST(Predictions, AFractionalMeanIsAddedBeforeRounding) {
    // Mean 28.33: the third start is 85 days after the last, not 3 x 28 = 84.
    const std::vector<TPredictedStart> predicted = PredictStarts(StartsWith(kFirst, {28, 28, 29}));
    ASSERT_EQ(predicted.size(), 3u);
    EXPECT_EQ(predicted[2].Day, IncDay(kFirst, 85 + 85));
}

TEST(Predictions, AreWrittenAsTheDayPanelShowsThem) {
    const std::vector<TPredictedStart> predicted = {
        {EncodeDate(2027, 1, 9), EncodeDate(2027, 1, 7), EncodeDate(2027, 1, 11)},
        {EncodeDate(2027, 2, 6), EncodeDate(2027, 2, 6), EncodeDate(2027, 2, 6)}};
    EXPECT_EQ(PredictionLines(predicted, core::Locale::English()),
              (std::vector<std::string>{"Next period: Jan 9 (Jan 7 \xE2\x80\x93 Jan 11)",
                                        "Then: Feb 6"}));
}

} // namespace
} // namespace vemora
