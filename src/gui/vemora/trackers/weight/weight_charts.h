#pragma once

#include "core/vemora/trackers/weight/weight.h"

#include <QPixmap>

#include <vector>

class QChartView;
class QLineSeries;
class QWidget;

namespace vemora {

// The year's weights: a red line with small square markers over dates.
QChartView* MakeWeightGraph(QLineSeries*& line, QWidget* parent);
void ShowWeightPoints(QChartView* graph, QLineSeries* line, const std::vector<TWeightPoint>& points,
                      int year);

// The month's plan: the weights as a pink area under the red "Target" line.
QChartView* MakeTargetGraph(QLineSeries*& target, QLineSeries*& area, QWidget* parent);
void ShowTargetPoints(QChartView* graph, QLineSeries* target, QLineSeries* area,
                      const std::vector<TTargetPoint>& points);

// The BMI chart: weight from 40 to 200 kg across, height from 140 to 340 cm up, each place in
// the colour of its category.
inline constexpr int kBmiChartWidth = 296;
inline constexpr int kBmiChartHeight = 224;
QPixmap BmiChartPicture();
// The marker's tip is its top-left corner.
QPixmap BmiMarkerPicture();

} // namespace vemora
