/*
 * Builds the weight and target charts and paints the pictures for the BMI chart. Each chart has a
 * function that makes it once, with no points, and hands its line series back through reference
 * parameters. The matching show function then replaces the points in those series and refits the
 * axes. The caller keeps the view and its series together and passes the same set each time. The
 * BMI pictures depend on no user data.
 */
#include "gui/vemora/trackers/weight/weight_charts.h"

#include "gui/shared/qt_dates.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vemora {

namespace {

// Gives a date's place on the time axis in milliseconds. Noon keeps the point well inside its day,
// away from clock changes around midnight.
qreal Msecs(core::TDateTime date) {
    return qreal(QDateTime(gui::ToQDate(date), QTime(12, 0)).toMSecsSinceEpoch());
}

// The series must be in the chart before this call, because the loop attaches only those it finds.
// The returned view owns the chart.
QChartView* MakeChartView(QChart* chart, QWidget* parent) {
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    auto* dates = new QDateTimeAxis(chart);
    dates->setFormat(QStringLiteral("MMM d"));
    dates->setLabelsAngle(-90);
    auto* values = new QValueAxis(chart);
    values->setLabelFormat(QStringLiteral("%d"));
    values->setGridLineColor(QColor(192, 192, 192));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        // A series follows an axis range only once it is attached to that axis.
        series->attachAxis(dates);
        series->attachAxis(values);
    }
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The axes' ranges around what is drawn, with a day and a few units to spare, so that one
// point or a flat line still shows.
void FitAxes(QChart* chart, qreal firstDate, qreal lastDate, double low, double high) {
    constexpr qreal kDay = 24.0 * 3600 * 1000;
    // Both lookups rely on the two axes that MakeChartView added.
    auto* dates = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    dates->setRange(QDateTime::fromMSecsSinceEpoch(qint64(firstDate - kDay)),
                    QDateTime::fromMSecsSinceEpoch(qint64(lastDate + kDay)));
    // The values go out to a multiple of 5 and then 5 more: 151 to 163 gives 145 to 170, and a
    // flat line at 150 gives 145 to 155.
    values->setRange(std::floor(low / 5) * 5 - 5, std::ceil(high / 5) * 5 + 5);
}

} // namespace

// A small red square with a grey outline, drawn at every point of the line; one picture for
// all of them is far cheaper than a marker item a point.
QImage SquareMarker() {
    QImage square(5, 5, QImage::Format_ARGB32);
    square.fill(Qt::red);
    QPainter painter(&square);
    painter.setPen(Qt::gray);
    // An outline of width 4 covers 5 pixels, since the pen also paints the far edge.
    painter.drawRect(0, 0, 4, 4);
    return square;
}

QChartView* MakeWeightGraph(QLineSeries*& line, QWidget* parent) {
    auto* chart = new QChart();
    line = new QLineSeries(chart);
    line->setPen(QPen(Qt::red, 2));
    // The marker size equals the picture's 5 pixels, so the square is not scaled.
    line->setMarkerSize(5);
    line->setLightMarker(SquareMarker());
    chart->addSeries(line);
    return MakeChartView(chart, parent);
}

void ShowWeightPoints(QChartView* graph, QLineSeries* line, const std::vector<TWeightPoint>& points,
                      int year) {
    QList<QPointF> xy;
    xy.reserve(qsizetype(points.size()));
    double low = 0, high = 0;
    for (const TWeightPoint& point : points) {
        xy.append(QPointF(Msecs(point.Date), point.Value));
        // The first point sets the low value; starting from 0 would stretch the axis down to zero.
        low = xy.size() == 1 ? point.Value : std::min(low, point.Value);
        high = std::max(high, point.Value);
    }
    line->replace(xy);
    // An empty year has no first or last point to read, so it gets the whole year and values from
    // 95 to 205 after FitAxes adds its margin.
    if (points.empty()) {
        FitAxes(graph->chart(), Msecs(core::EncodeDate(year, 1, 1)),
                Msecs(core::EncodeDate(year, 12, 31)), 100, 200);
        return;
    }
    // The first and last points give the date range, so the points must come in date order.
    FitAxes(graph->chart(), xy.front().x(), xy.back().x(), low, high);
}

QChartView* MakeTargetGraph(QLineSeries*& target, QLineSeries*& area, QWidget* parent) {
    auto* chart = new QChart();
    area = new QLineSeries(chart);
    // The area's upper edge is the weight line, which is not added to the chart by itself. Later
    // changes to that line reshape the area.
    auto* fill = new QAreaSeries(area);
    fill->setBrush(QColor(255, 225, 255));
    fill->setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    target = new QLineSeries(chart);
    target->setName(QStringLiteral("Target"));
    target->setPen(QPen(Qt::red, 2));
    // The fill goes in first so that the target line is drawn over it.
    chart->addSeries(fill);
    chart->addSeries(target);
    return MakeChartView(chart, parent);
}

void ShowTargetPoints(QChartView* graph, QLineSeries* target, QLineSeries* area,
                      const std::vector<TTargetPoint>& points) {
    QList<QPointF> line, weights;
    double low = 0, high = 0;
    for (const TTargetPoint& point : points) {
        line.append(QPointF(Msecs(point.Date), point.Target));
        weights.append(QPointF(Msecs(point.Date), point.Weight));
        // The lower of the two values counts: a target of 70 beside a weight of 74 gives 70, so
        // both lines fit.
        const double least = std::min(point.Target, point.Weight);
        low = line.size() == 1 ? least : std::min(low, least);
        high = std::max({high, point.Target, point.Weight});
    }
    target->replace(line);
    area->replace(weights);
    // Without points both lines are emptied, but the axes keep their former range.
    if (!points.empty())
        FitAxes(graph->chart(), line.front().x(), line.back().x(), low, high);
}

QPixmap BmiChartPicture() {
    QImage image(kBmiChartWidth, kBmiChartHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBmiChartHeight; ++y) {
        // Rows count from the top, so the height falls as y grows. At x 148 and y 112 this gives
        // 2.4 m and 120 kg, an index of 20.83, cut to 20.
        const double metres = ((kBmiChartHeight - y) * 200.0 / kBmiChartHeight + 140) / 100;
        for (int x = 0; x < kBmiChartWidth; ++x) {
            const double kg = x * 160.0 / kBmiChartWidth + 40;
            const std::string category =
                BmiCategory(static_cast<int>(std::trunc(kg / (metres * metres))));
            // Red stands for each category not named below.
            QColor colour = Qt::red;
            if (category == "Starving" || category == "Anorexic")
                colour = Qt::white;
            else if (category == "Ideal weight")
                colour = Qt::yellow;
            else if (category == "Over weight")
                colour = Qt::magenta;
            image.setPixel(x, y, colour.rgb());
        }
    }
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return QPixmap::fromImage(image);
}

QPixmap BmiMarkerPicture() {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(40, 40, 200));
    // The tip is the vertex at (0, 0), so moving the label to a point puts the tip on it without
    // an offset.
    painter.drawPolygon(QPolygonF({{0, 0}, {12, 5}, {7, 7}, {5, 12}}));
    return picture;
}

} // namespace vemora
