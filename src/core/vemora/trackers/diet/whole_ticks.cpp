/*
 * Chooses whole-number tick steps and builds a zero-based axis, with WholeAxisFromZero passing its
 * padded range to WholeTickStep.
 */
#include "core/vemora/trackers/diet/whole_ticks.h"

#include <algorithm>
#include <cmath>

namespace vemora {

double WholeTickStep(double span, int maxSteps) {
    const double steps = std::max(1, maxSteps);
    if (!(span > steps) || !std::isfinite(span))
        return 1;
    // For 2300 in 5 steps, 460 gives power 100; factor 5 fits first (2500), so the step is 500.
    const double power = std::pow(10.0, std::floor(std::log10(span / steps)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (span <= factor * power * steps)
            return factor * power;
    return 10 * power;
}

TWholeAxis WholeAxisFromZero(double highest, int maxSteps) {
    const double room = std::isfinite(highest) ? std::max(highest, 0.0) * 1.1 : 0;
    const double step = WholeTickStep(room, maxSteps);
    return {std::max(1.0, std::ceil(room / step)) * step, step};
}

} // namespace vemora
