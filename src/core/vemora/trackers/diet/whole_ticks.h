#pragma once

namespace vemora {

// The step between the ticks of an axis that counts whole things (days, calories): 1, 2 or 5
// times a power of ten, the smallest with which at most `maxSteps` steps cover `span`. Every
// tick then falls on a whole number, so a label printed as one names its own tick.
double WholeTickStep(double span, int maxSteps);

// An axis from 0 that shows `highest` with a tenth to spare: its top is a whole number of steps,
// at least one.
struct TWholeAxis {
    double Top = 1;
    double Step = 1;
};
TWholeAxis WholeAxisFromZero(double highest, int maxSteps);

} // namespace vemora
