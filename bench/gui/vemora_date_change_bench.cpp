// A date change in the calendar view, as the right arrow makes it: the dispatcher, the move
// of the month calendar, the day panel with the chart rebuild, the journal and the repaint.

#include "gui/vemora/main_window.h"
#include "gui/vemora/my_calendar.h"

#include <QApplication>
#include <QChartView>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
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
    QTemporaryDir home;
    core::FixedClock clock(core::EncodeDate(2008, 3, 5) + 0.5);
    core::NullShell shell;
    gui::Environment environment;
    environment.ProgramFolder = home.path().toStdString() + "/";
    environment.ExecutablePath = environment.ProgramFolder + "vemora";
    environment.ConfigHome = home.path().toStdString() + "/config";
    environment.Shell = &shell;
    environment.Clock = &clock;
    environment.EndProgram = [] {};
    vemora::TForm1 window(environment);
    QEventLoop startup;
    QObject::connect(&window, &vemora::TForm1::StartupFinished, &startup, &QEventLoop::quit);
    QTimer::singleShot(10000, &startup, &QEventLoop::quit);
    startup.exec();
    if (!window.Ready())
        return 1;
    g_window = &window;
    g_arrowRight = window.findChild<QToolButton*>(QStringLiteral("ArrowRight"));
    g_chart = window.findChild<QChartView*>(QStringLiteral("Chart1"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
