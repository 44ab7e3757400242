#include "core/vemora/cycle.h"

#include <benchmark/benchmark.h>

// What the month calendar and the day panel ask of the cycle model for one date change:
// the colour and mark of the 42 cells, the advice, the due-date text and the chart's points.
static void BM_CycleMonthForOneDateChange(benchmark::State& state) {
    const vemora::TCycleModel model({core::EncodeDate(2008, 3, 1), 28, 14, 0});
    const core::TDateTime first = core::EncodeDate(2008, 3, 1);
    const core::Locale& locale = core::Locale::English();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int cell = 0; cell < 42; ++cell) {
            const core::TDateTime date = core::IncDay(first, cell - 6);
            sum += model.DayColour(date) + static_cast<unsigned>(model.IntercourseMark(date));
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(model.DayAdvice(core::EncodeDate(2008, 3, 15)));
        benchmark::DoNotOptimize(model.DueDateText(core::EncodeDate(2008, 3, 15), locale));
        benchmark::DoNotOptimize(model.PregnancyChanceSeries(2008, 3));
    }
}
BENCHMARK(BM_CycleMonthForOneDateChange);
