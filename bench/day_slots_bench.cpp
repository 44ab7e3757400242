// The day-slot tracker's two costs a user waits for: a slot click, which rewrites the year file
// durably, and showing the window of another month, which reads it.
#include "core/shared/day_slots.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// A folder of its own holding a year whose every day has marks.
class Folder {
public:
    Folder() {
        path_ = std::filesystem::temp_directory_path() / "day_slots_bench";
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        core::TDaySlots slots(Layout(), core::Locale::English());
        for (int month = 1; month <= 12; ++month) {
            slots.ShowDate(core::EncodeDate(2007, month, 1));
            for (int k = 1; k <= 31; ++k)
                for (int s = 9; s <= 22; s += 2)
                    slots.Toggle(k, s);
        }
        slots.Save();
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    core::TSlotTrackerLayout Layout() const {
        return {path_.string() + "/", "-Sleep.txt", core::TSlotFigures::Averages};
    }

private:
    std::filesystem::path path_;
};

void BM_SlotClickWithDurableSave(benchmark::State& state) {
    Folder folder;
    core::TDaySlots slots(folder.Layout(), core::Locale::English());
    slots.ShowDate(core::EncodeDate(2007, 4, 2));
    for (auto _ : state) {
        slots.Toggle(3, 30);
        slots.Save();
        benchmark::DoNotOptimize(slots.Figures());
    }
}
BENCHMARK(BM_SlotClickWithDurableSave)->Unit(benchmark::kMillisecond);

void BM_ShowDateOfANewMonth(benchmark::State& state) {
    Folder folder;
    core::TDaySlots slots(folder.Layout(), core::Locale::English());
    int month = 0;
    for (auto _ : state) {
        // Each month is read from the file again, as after a date change.
        slots.ShowDate(core::EncodeDate(2007, month % 12 + 1, 15));
        benchmark::DoNotOptimize(slots.DayHours(3));
        ++month;
    }
}
BENCHMARK(BM_ShowDateOfANewMonth)->Unit(benchmark::kMillisecond);

} // namespace
