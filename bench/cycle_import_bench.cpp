#include "core/shared/csv.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/cycle_history/period_log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// drip's export of `days` days ending yesterday: a reading every day, a period every 28 days,
// mucus, cervix and a note now and then, as a year of daily charting gives.
std::string DripExport(int days, core::TDateTime today) {
    std::string text;
    for (const char* name : vemora::kDripColumns)
        text += (text.empty() ? "" : ",") + std::string(name);
    text += "\n";
    for (int d = days; d >= 1; --d) {
        const core::TDateTime date = core::IncDay(today, -d);
        const int cycleDay = d % 28;
        std::string row =
            core::IsoDate(date) + "," + std::to_string(36.30 + 0.05 * (d % 15)) + ",false,06:10,";
        row += cycleDay < 5 ? ",2,false" : ",,";
        row += cycleDay >= 10 && cycleDay < 16 ? ",2,2,4,false" : ",,,,";
        row += d % 7 == 0 ? ",1,1,2,false" : ",,,,";
        row += d % 9 == 0 ? ",\"slept badly; woke at 3\"" : ",";
        row += ",,,true";
        while (std::count(row.begin(), row.end(), ',') <
               static_cast<long>(vemora::kDripColumns.size()) - 1)
            row += ",";
        text += row + "\n";
    }
    return text;
}

} // namespace

// The whole import of 400 days into an empty home: read, work out, write every file.
static void BM_ImportDripDays(benchmark::State& state) {
    const core::TDateTime today = core::EncodeDate(2026, 12, 15);
    const std::string text = DripExport(static_cast<int>(state.range(0)), today);
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "organizer-import-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "Basal");
        std::filesystem::create_directories(home / "Notes");
        state.ResumeTiming();
        vemora::TCycleImport import(vemora::ReadImportText(text, today),
                                    {(home / "Basal/").string(), (home / "Notes/").string(),
                                     (home / vemora::kPeriodLogFileName).string()},
                                    core::Locale::English(), today);
        import.Prepare(false);
        import.Write();
        benchmark::DoNotOptimize(import.Counts());
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ImportDripDays)->Arg(400)->Unit(benchmark::kMillisecond);
