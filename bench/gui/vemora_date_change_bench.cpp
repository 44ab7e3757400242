// A date change in the calendar view, as the right arrow makes it: the dispatcher, the move
// of the month calendar, the day panel with the chart rebuild, the journal and the repaint.

#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "vemora_bench_window.h"

#include <QApplication>
#include <QChartView>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

vemora::TForm1* g_window = nullptr;
QToolButton* g_arrowRight = nullptr;
QChartView* g_chart = nullptr;

void BM_CalendarViewDateChange(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        g_arrowRight->click();
        if (paint) {
            g_window->Calendar()->repaint();
            g_chart->repaint();
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_CalendarViewDateChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchWindow bench;
    if (!bench.Ready())
        return 1;
    vemora::TForm1& window = *bench.window;
    g_window = &window;
    g_arrowRight = window.findChild<QToolButton*>(QStringLiteral("ArrowRight"));
    // The day panel's chart: tracker forms have a Chart1 of their own.
    g_chart = window.findChild<QWidget*>(QStringLiteral("DayPanel"))
                  ->findChild<QChartView*>(QStringLiteral("Chart1"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
