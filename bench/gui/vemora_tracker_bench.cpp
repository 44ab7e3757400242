// The basal and weight trackers in the main window: a ShowDate as the date dispatcher makes it
// (the save of the day left, then the load and the drawing of the new one), and a click on the
// basal chart with the save it runs (the year file and the report with its picture).

#include "gui/vemora/host/main_window.h"
#include "vemora_bench_window.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

vemora::TForm1* g_window = nullptr;

// Two days in different months, shown in turn, so that every call loads a month of its own;
// with a range of 2 the second day lies in the year before, which has its own file.
const core::TDateTime kDays[] = {core::EncodeDate(2008, 3, 5), core::EncodeDate(2008, 4, 17)};
const core::TDateTime kOtherYear = core::EncodeDate(2007, 11, 20);

void ShowDates(benchmark::State& state, const char* view) {
    g_window->ShowView(QString::fromLatin1(view));
    core::TTracker* tracker = g_window->Tracker(QString::fromLatin1(view));
    QWidget* panel = g_window->TrackerPanel(QString::fromLatin1(view));
    const bool paint = state.range(0) == 1;
    const core::TDateTime days[] = {kDays[0], state.range(0) == 2 ? kOtherYear : kDays[1]};
    int n = 0;
    for (auto _ : state) {
        tracker->ShowDate(days[n++ % 2]);
        if (paint)
            panel->repaint();
    }
}

void BM_BasalShowDate(benchmark::State& state) {
    ShowDates(state, "basal");
}
BENCHMARK(BM_BasalShowDate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WeightShowDate(benchmark::State& state) {
    ShowDates(state, "weight");
}
BENCHMARK(BM_WeightShowDate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each click moves the day's reading between two rows, so each one changes and saves the year.
void BM_BasalClickAndSave(benchmark::State& state) {
    g_window->ShowView(QStringLiteral("basal"));
    g_window->Tracker(QStringLiteral("basal"))->ShowDate(kDays[0]);
    auto* chart = g_window->findChild<QTableWidget*>(QStringLiteral("Basal_Chart"));
    int n = 0;
    for (auto _ : state) {
        const QRect cell = chart->visualRect(chart->model()->index(n++ % 2 == 0 ? 12 : 13, 10));
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, cell.center());
    }
}
BENCHMARK(BM_BasalClickAndSave)->Unit(benchmark::kMillisecond);

// A year of readings and of weights, as a year of use leaves them.
void WriteYear(const std::string& home, int year) {
    QDir().mkpath(QString::fromStdString(home + "Data/Basal"));
    QDir().mkpath(QString::fromStdString(home + "Data/Weight"));
    const std::string name = std::to_string(year);
    std::ofstream basal(home + "Data/Basal/" + name + "-Basal.txt", std::ios::binary);
    std::ofstream weight(home + "Data/Weight/" + name + ".txt", std::ios::binary);
    basal << "Date,Farenheit,Celsius,BarHeight,Cycle Day,,\r\n";
    weight << "Weight,Hours,Minutes,,,,,,,\r\n";
    for (int day = 1; day <= 366; ++day) {
        basal << "\"Day " << day << "\",97.60,36.50," << (day % 16 + 1) << ",P,*,S\r\n";
        weight << "\"Day " << day << "\"," << 150 + day % 7 << ".5,,,,,,,,\r\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchWindow bench([](const std::string& home) {
        WriteYear(home, 2007);
        WriteYear(home, 2008);
    });
    if (!bench.Ready())
        return 1;
    g_window = bench.window.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
