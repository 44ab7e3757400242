/*
 * Draws a line chart as the text of one SVG element. LineChartSvg finds the span of the points and
 * the reference line, lets NiceTicks widen it to round values, and sets up one TScale per axis to
 * turn data values into drawing coordinates. The parts are then appended from back to front,
 * because SVG paints later elements over earlier ones. Coordinates go through Num and caller's
 * texts through HtmlEscape, which keeps the markup well formed.
 */
#include "core/vemora/report/svg_chart.h"

#include "core/shared/format.h"
#include "core/vemora/report/calendar_report.h"

#include <algorithm>
#include <cmath>

namespace vemora {

namespace {

// Margins around the plot, which hold the tick labels, titles and X labels. In a drawing of 680 by
// 240 they leave a plot of 612 by 178.
constexpr double kLeft = 56;
constexpr double kRight = 12;
constexpr double kTop = 28;
constexpr double kBottom = 34;

std::string Num(double value) {
    // Coordinates always with a point, whatever the user's locale.
    return core::FormatFixed(value, 1);
}

// Maps From..To linearly onto Length units from Start; a negative Length turns the direction
// round. When From equals To, every value lands in the middle, which avoids a division by zero.
// Values outside From..To are not clipped.
struct TScale {
    double From;
    double To;
    double Start;
    double Length;
    double operator()(double v) const {
        if (To == From)
            return Start + Length / 2;
        return Start + (v - From) / (To - From) * Length;
    }
};

} // namespace

// Picks the smallest step of 1, 2, 2.5, 5 or 10 times a power of ten that is not below the even
// division. For 61..84 and a count of 5 the even division is 4.6, the step becomes 5, and the
// ticks run from 60 to 85.
std::vector<double> NiceTicks(double lo, double hi, int count) {
    // Equal ends would give a step of zero and a logarithm of zero. A single value of 70 is spread
    // to 69..71.
    if (!(hi > lo)) {
        lo -= 1;
        hi += 1;
    }
    const double raw = (hi - lo) / std::max(1, count);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // Stands in case rounding in the logarithm leaves every factor below `raw`.
    double step = magnitude * 10;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (magnitude * factor >= raw) {
            step = magnitude * factor;
            break;
        }
    std::vector<double> ticks;
    const double first = std::floor(lo / step) * step;
    const double last = std::ceil(hi / step) * step;
    // Each tick is computed from its index, so rounding errors do not add up. The small allowance
    // keeps the last tick when its value comes out a trace above `last`.
    for (int i = 0; first + i * step <= last + step / 1000; ++i)
        ticks.push_back(first + i * step);
    return ticks;
}

std::string LineChartSvg(const TSvgChart& chart, const core::Locale& locale) {
    const double width = kSvgChartWidth;
    const double height = kSvgChartHeight;
    double lo = 0;
    double hi = 0;
    bool any = false;
    // The first value sets both ends. Starting from 0 instead would pull zero into the span and
    // flatten a curve that runs around 37.
    auto widen = [&](double y) {
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    };
    for (const TSvgPoint& p : chart.Points)
        widen(p.Y);
    if (chart.ReferenceY)
        widen(*chart.ReferenceY);
    const std::vector<double> ticks = NiceTicks(lo, hi, 5);
    // Ticks a quarter apart need their decimals whatever the chart asks for.
    int decimals = chart.YDecimals;
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
    // Adds decimals until the step is a whole number at that precision: a step of 2.5 needs one,
    // 0.25 needs two. The tolerance absorbs binary rounding, and three decimals are the limit.
    while (decimals < 3 && std::abs(step * std::pow(10.0, decimals) -
                                    std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    const TScale x{chart.XMin, chart.XMax, kLeft, width - kLeft - kRight};
    // SVG counts Y downward, hence the negative length: the lowest tick lies at 206 and the
    // highest at 28. Scaling by the outer ticks rather than by the data keeps all points and the
    // reference line inside the frame.
    const TScale y{ticks.front(), ticks.back(), height - kBottom, -(height - kTop - kBottom)};

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " +
                      Num(width) + " " + Num(height) + "\" width=\"" + Num(width) + "\" height=\"" +
                      Num(height) + "\" role=\"img\" aria-label=\"" + HtmlEscape(chart.Title) +
                      "\" font-family=\"Arial, Helvetica, sans-serif\" font-size=\"11\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
           "\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Num(kLeft) + "\" y=\"16\" font-size=\"13\" font-weight=\"bold\">" +
           HtmlEscape(chart.Title) + "</text>\n";
    svg += "<text x=\"12\" y=\"" + Num((kTop + height - kBottom) / 2) +
           "\" text-anchor=\"middle\" transform=\"rotate(-90 12 " +
           Num((kTop + height - kBottom) / 2) + ")\">" + HtmlEscape(chart.YTitle) + "</text>\n";
    for (double t : ticks) {
        svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(y(t)) + "\" x2=\"" +
               Num(width - kRight) + "\" y2=\"" + Num(y(t)) +
               "\" stroke=\"#bbbbbb\" stroke-width=\"0.5\"/>\n";
        svg += "<text x=\"" + Num(kLeft - 4) + "\" y=\"" + Num(y(t) + 4) +
               "\" text-anchor=\"end\">" + HtmlEscape(core::FormatFixed(t, decimals, locale)) +
               "</text>\n";
    }
    svg += "<rect x=\"" + Num(kLeft) + "\" y=\"" + Num(kTop) + "\" width=\"" +
           Num(width - kLeft - kRight) + "\" height=\"" + Num(height - kTop - kBottom) +
           "\" fill=\"none\" stroke=\"black\" stroke-width=\"1\"/>\n";
    for (const auto& [at, label] : chart.XLabels) {
        svg += "<line x1=\"" + Num(x(at)) + "\" y1=\"" + Num(height - kBottom) + "\" x2=\"" +
               Num(x(at)) + "\" y2=\"" + Num(height - kBottom + 4) + "\" stroke=\"black\"/>\n";
        svg += "<text x=\"" + Num(x(at)) + "\" y=\"" + Num(height - kBottom + 16) +
               "\" text-anchor=\"middle\">" + HtmlEscape(label) + "</text>\n";
    }
    if (chart.ReferenceY) {
        const double ry = y(*chart.ReferenceY);
        svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(ry) + "\" x2=\"" +
               Num(width - kRight) + "\" y2=\"" + Num(ry) +
               "\" stroke=\"black\" stroke-width=\"1\" stroke-dasharray=\"6 3\"/>\n";
        svg += "<text x=\"" + Num(width - kRight - 4) + "\" y=\"" + Num(ry - 4) +
               "\" text-anchor=\"end\">" + HtmlEscape(chart.ReferenceLabel) + "</text>\n";
    }
    for (const TSvgMark& mark : chart.Marks) {
        svg += "<line class=\"mark\" x1=\"" + Num(x(mark.X)) + "\" y1=\"" + Num(kTop) + "\" x2=\"" +
               Num(x(mark.X)) + "\" y2=\"" + Num(height - kBottom) +
               "\" stroke=\"black\" stroke-width=\"1\" stroke-dasharray=\"2 2\"/>\n";
        svg += "<text x=\"" + Num(x(mark.X) + 3) + "\" y=\"" + Num(kTop + 12) + "\">" +
               HtmlEscape(mark.Label) + "</text>\n";
    }
    std::string path;
    const TSvgPoint* previous = nullptr;
    for (const TSvgPoint& p : chart.Points) {
        // With a MaxGap of 1, points at X 3, 4 and 7 give move, line, move, so the curve breaks
        // before 7. This relies on X order, since a step backwards gives a negative distance and
        // would always be joined.
        const bool join = previous && (chart.MaxGap <= 0 || p.X - previous->X <= chart.MaxGap);
        path += (join ? " L" : " M") + Num(x(p.X)) + " " + Num(y(p.Y));
        previous = &p;
    }
    // Every piece begins with a space, and substr drops the first one.
    if (!path.empty())
        svg += "<path d=\"" + path.substr(1) +
               "\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    // A point with no joined neighbour leaves no visible line in the path, so the dots are what
    // shows it.
    for (const TSvgPoint& p : chart.Points)
        svg += "<circle cx=\"" + Num(x(p.X)) + "\" cy=\"" + Num(y(p.Y)) +
               "\" r=\"2.5\" fill=\"black\"/>\n";
    svg += "</svg>";
    return svg;
}

} // namespace vemora
