// ShowDate of the exercise, blood pressure and health trackers as the date dispatcher calls it,
// with a year of workouts and a year of readings on disk, and the tracker's view shown.

#include "core/shared/grid.h"
#include "gui/vemora/host/main_window.h"
#include "vemora_bench_window.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Borrowed from the TBenchWindow in main, which outlives the benchmark run.
vemora::TForm1* g_window = nullptr;

void WriteData(const std::string& home) {
    QDir().mkpath(QString::fromStdString(home + "Data/Exercise"));
    QDir().mkpath(QString::fromStdString(home + "Data/Heart"));
    // Row 0 stays blank where a header would be, and rows 1 to 366 each get a workout.
    core::TGrid year(11, 367);
    for (int row = 1; row < 367; ++row) {
        year.SetCell(0, row, "day " + std::to_string(row));
        year.SetCell(1, row, "1");
        year.SetCell(4, row, "Aerobics,Yoga");
        year.SetCell(5, row, std::to_string(100 + row));
        year.SetCell(6, row, "Aerobics and Yoga");
        year.SetCell(7, row, "2.5");
    }
    core::SaveGridToFile(year, home + "Data/Exercise/2008.txt");
    // The same table serves both years, so the run across the year end finds a full file on either
    // side.
    core::SaveGridToFile(year, home + "Data/Exercise/2007.txt");
    // 799 readings, all on one date. The value in column 2 runs from 100 to 159 and starts again
    // at 100 in row 60.
    core::TGrid readings(5, 800);
    for (int row = 1; row < 800; ++row) {
        readings.SetCell(0, row, "Mar 5, 2008");
        readings.SetCell(2, row, std::to_string(100 + row % 60));
        readings.SetCell(3, row, "80");
        readings.SetCell(4, row, "70");
    }
    core::SaveGridToFile(readings, home + "Data/Heart/Y2008-pressure.txt");
}

// Alternates between two days a week apart, so that every call saves and loads a day.
void ShowDates(benchmark::State& state, const char* view, core::TDateTime first) {
    // The view is opened before the loop, so the timing holds the date changes and not the switch
    // of view.
    g_window->ShowView(QString::fromLatin1(view));
    core::TTracker* tracker = g_window->Tracker(QString::fromLatin1(view));
    // Its parity picks the day: starting from March 5, the calls show March 5, March 12, March 5
    // and so on.
    int i = 0;
    for (auto _ : state)
        tracker->ShowDate(first + 7 * (i++ % 2));
}

void BM_ExerciseShowDate(benchmark::State& state) {
    ShowDates(state, "exercise", core::EncodeDate(2008, 3, 5));
}
void BM_ExerciseShowDateAcrossTheYearEnd(benchmark::State& state) {
    // Seven days after December 30, 2007 is January 6, 2008, so each call after the first moves to
    // the other year.
    ShowDates(state, "exercise", core::EncodeDate(2007, 12, 30));
}
void BM_HeartShowDate(benchmark::State& state) {
    ShowDates(state, "heart", core::EncodeDate(2008, 3, 5));
}
void BM_HealthShowDate(benchmark::State& state) {
    ShowDates(state, "health", core::EncodeDate(2008, 3, 5));
}
BENCHMARK(BM_ExerciseShowDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExerciseShowDateAcrossTheYearEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeartShowDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HealthShowDate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // WriteData runs inside this constructor before the main window is made, so the files are in
    // place when the window starts. Declared after app, bench is also destroyed before it, as
    // widgets must not outlive the QApplication.
    TBenchWindow bench(WriteData);
    // The constructor stops waiting for start-up after ten seconds, so the window may not be ready
    // here. The program then ends with 1 and measures nothing.
    if (!bench.Ready())
        return 1;
    g_window = bench.window.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
