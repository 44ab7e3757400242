// Load and save of a full year table, and comma-text reading throughput.
#include "core/shared/comma_text.h"
#include "core/shared/grid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A year table as the trackers keep it: a header row, 366 day rows, 59 columns, with dates,
// numbers, blank cells and the "*" marks of the half-hour slots.
core::TGrid YearTable() {
    // The grid takes its columns before its rows, and SetCell follows the same order: (59, 367)
    // leaves row 0 for the header and rows 1 to 366 for the days.
    core::TGrid grid(59, 367);
    for (int c = 0; c < 59; ++c)
        grid.SetCell(c, 0, "Col " + std::to_string(c));
    for (int r = 1; r < 367; ++r) {
        // These only have the shape of dates: row 1 gives "March 2", row 31 gives "March 1", and
        // the run then repeats.
        grid.SetCell(0, r, "March " + std::to_string(r % 31 + 1));
        grid.SetCell(1, r, std::to_string(6 + r % 4) + ".5");
        grid.SetCell(2, r, " ");
        // Columns 11 to 58 are the 48 half-hour slots, and the remainder test marks a third of
        // them. Row 1 gets "*" in columns 11, 14, 17 and so on, 16 in all, and the next row starts
        // one column earlier in the pattern.
        for (int c = 11; c < 59; ++c)
            grid.SetCell(c, r, (r + c) % 3 == 0 ? "*" : " ");
    }
    return grid;
}

std::string TempFile() {
    return (std::filesystem::temp_directory_path() / "grid_file_bench.txt").string();
}

void BM_YearTableLoadAndSave(benchmark::State& state) {
    const std::string path = TempFile();
    // Saved once before timing so that the first load finds a file. Each pass then writes back
    // what it has just read.
    core::SaveGridToFile(YearTable(), path);
    core::TGrid grid;
    for (auto _ : state) {
        core::LoadGridFromFile(grid, path);
        core::SaveGridToFile(grid, path);
        benchmark::DoNotOptimize(grid.RowCount());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_YearTableLoadAndSave)->Unit(benchmark::kMicrosecond);

// The same without the disk: text to grid and back.
void BM_YearTableParseAndFormat(benchmark::State& state) {
    // The text is made before the loop, so building the table is not measured.
    const std::string text = core::GridFileText(YearTable());
    core::TGrid grid;
    for (auto _ : state) {
        core::ParseGridText(text, grid);
        benchmark::DoNotOptimize(core::GridFileText(grid));
    }
    // Each pass reads the text once and writes it once, so its size counts twice: a text of
    // 100,000 bytes adds 200,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()) * 2);
}
BENCHMARK(BM_YearTableParseAndFormat)->Unit(benchmark::kMicrosecond);

void BM_YearTableParse(benchmark::State& state) {
    const std::string text = core::GridFileText(YearTable());
    core::TGrid grid;
    for (auto _ : state) {
        core::ParseGridText(text, grid);
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_YearTableParse)->Unit(benchmark::kMicrosecond);

void BM_YearTableFormat(benchmark::State& state) {
    const core::TGrid grid = YearTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::GridFileText(grid));
}
BENCHMARK(BM_YearTableFormat)->Unit(benchmark::kMicrosecond);

void BM_CommaTextRead(benchmark::State& state) {
    // The fields mix plain words with ones holding a space, a comma, a quote or nothing, so the
    // reader meets more than the simple case.
    const std::string line = core::WriteCommaText(
        {"March 5", "7.5", " ", "a b", "x,y", "q\"r", "*", "*", "", "150.25", "Running"});
    std::string text;
    // Whole lines are added until the text reaches 1,048,576 bytes, so it may run over by less
    // than one line.
    while (text.size() < (1 << 20))
        text += line + "\r\n";
    std::vector<std::string> fields;
    for (auto _ : state) {
        std::size_t start = 0;
        while (start < text.size()) {
            // This relies on every line ending in "\r\n" and no field holding a "\r". The search
            // then succeeds for each line, and adding 2 lands on the next line or exactly on the
            // end of the text, which stops the loop.
            const std::size_t end = text.find('\r', start);
            core::ReadCommaText(std::string_view(text).substr(start, end - start), fields);
            benchmark::DoNotOptimize(fields.data());
            start = end + 2;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CommaTextRead)->Unit(benchmark::kMillisecond);

} // namespace
