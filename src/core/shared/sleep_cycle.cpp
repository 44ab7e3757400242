/*
 * Turns a bedtime into a fixed curve of points and a wake-up time by adding fractions of a day.
 */
#include "core/shared/sleep_cycle.h"

#include <array>

namespace core {

namespace {

constexpr std::array<double, 36> kLevels = {
    1,  -1, -2, -3, -4, -3, -1, -3, -4, -4, -3,   -1,   -1,   -2,   -3,   -3,   -2,   -1,
    -1, -1, -2, -2, -2, -1, -2, -1, -2, -2, -0.5, -0.5, -0.5, -0.5, -0.5, -0.5, -0.5, 0.5};
// A quarter of an hour in days. The last of the 36 points lies 35 steps, or 8.75 hours, after b,
// beyond the wake-up time.
constexpr double kStep = 15.0 / (24 * 60);

} // namespace

std::vector<std::pair<TDateTime, double>> SleepCycleLevels(TDateTime b) {
    std::vector<std::pair<TDateTime, double>> points;
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        points.emplace_back(b + static_cast<double>(i) * kStep, kLevels[i]);
    return points;
}

TDateTime SleepCycleWakeUp(TDateTime b) {
    return b + 7.5 / 24;
}

} // namespace core
