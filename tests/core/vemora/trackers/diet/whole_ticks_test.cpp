/*
 * Chooses whole-number steps for a chart axis and checks the axis built from them. A span is
 * divided into at most the given number of steps, and the axis from zero applies the same stepping
 * to the highest value plus a tenth.
 */
#include "core/vemora/trackers/diet/whole_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vemora {
namespace {

TEST(WholeTicks, StepIsOneTwoOrFiveTimesAPowerOfTenAndFitsTheSteps) {
    const struct {
        double Span;
        int MaxSteps;
        double Step;
    } cases[] = {
        {7, 10, 1},    {10, 10, 1},    {11, 10, 2},     {30, 10, 5},   {100, 10, 10},
        {365, 10, 50}, {1540, 5, 500}, {0.3, 5, 1},     {2.75, 10, 1}, {0, 5, 1},
        {-40, 5, 1},   {7, 0, 10},     {1e12, 4, 5e11},
    };
    for (const auto& c : cases) {
        // For 11 in 10 steps, a step of 1 would need 11 steps, so 2 is taken; 1540 / 5 = 308 goes
        // up to 500. Small, zero and negative spans give 1, and 0 steps counts as one.
        const double step = WholeTickStep(c.Span, c.MaxSteps);
        EXPECT_EQ(step, c.Step) << c.Span << " in " << c.MaxSteps << " steps";
        EXPECT_EQ(step, std::floor(step));
    }
}

TEST(WholeTicks, AnyValueGivesAWholeStepThatCoversIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double big = std::numeric_limits<double>::max();
    for (const double span : {nan, inf, -inf, big, 1e300, 123456.789})
        EXPECT_GE(WholeTickStep(span, 5), 1) << span;
    EXPECT_GE(WholeTickStep(1e300, 5) * 5, 1e300);
}

TEST(WholeTicks, AxisFromZeroLeavesRoomAboveTheHighestValue) {
    const struct {
        double Highest;
        double Top;
        double Step;
    } cases[] = {
        {1400, 2000, 500}, // 1540 with the tenth to spare
        {2000, 2500, 500}, {1, 2, 1}, {0, 1, 1}, {-5, 1, 1}, {9, 10, 2},
    };
    for (const auto& c : cases) {
        const TWholeAxis axis = WholeAxisFromZero(c.Highest, 5);
        EXPECT_EQ(axis.Top, c.Top) << c.Highest;
        EXPECT_EQ(axis.Step, c.Step) << c.Highest;
        EXPECT_GE(axis.Top, c.Highest * 1.1);
    }
    // Without a usable highest value the axis still runs from 0 to 1.
    EXPECT_EQ(WholeAxisFromZero(std::numeric_limits<double>::quiet_NaN(), 5).Top, 1);
}

} // namespace
} // namespace vemora
