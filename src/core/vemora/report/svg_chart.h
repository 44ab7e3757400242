#pragma once

#include "core/shared/locale.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vemora {

struct TSvgPoint {
    double X = 0;
    double Y = 0;
};

// A vertical line across the plot at X, named at its top.
struct TSvgMark {
    double X = 0;
    std::string Label;
};

// A plain line chart for paper: black lines and text on white, real text, a fixed width that
// scales down with the page.
struct TSvgChart {
    std::string Title; // above the plot
    std::string YTitle;
    double XMin = 0;
    double XMax = 1;
    std::vector<std::pair<double, std::string>> XLabels;
    std::vector<TSvgPoint> Points; // in X order
    // Points further apart than this are not joined (0 joins every point).
    double MaxGap = 0;
    int YDecimals = 0;
    std::optional<double> ReferenceY; // a dashed horizontal line
    std::string ReferenceLabel;
    std::vector<TSvgMark> Marks;
};

inline constexpr int kSvgChartWidth = 680;
inline constexpr int kSvgChartHeight = 240;

// An <svg> element; every text in it is escaped.
std::string LineChartSvg(const TSvgChart& chart, const core::Locale& locale);

// Round tick values that cover lo..hi with about `count` steps.
std::vector<double> NiceTicks(double lo, double hi, int count);

} // namespace vemora
