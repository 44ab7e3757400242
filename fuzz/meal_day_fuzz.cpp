// Any bytes read as one of a day's meal files or its "Treat" file give the day's tables and
// figures. A day only looked at writes nothing; a food put into a meal is saved, and the day read
// again holds the same meals, sources and history.
#include "core/vemora/trackers/diet/meal_diary.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

bool SameDay(const vemora::TMealDay& a, const vemora::TMealDay& b) {
    for (int m = 0; m < vemora::kMealCount; ++m)
        if (!fuzz::SameCells(a.Meals[m], b.Meals[m]))
            return false;
    return fuzz::SameCells(a.Sums, b.Sums) && fuzz::SameCells(a.History, b.History);
}

std::size_t FileCount(const std::string& folder) {
    const std::filesystem::directory_iterator files(folder);
    return static_cast<std::size_t>(std::distance(begin(files), end(files)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("meal-day");
    const core::TDateTime date = core::EncodeDate(2024, 1 + static_cast<int>(size % 12), 7);
    // The bytes are one of the four meals or the "Treat" file, as the input's size picks.
    const int slot = static_cast<int>(size % (vemora::kMealCount + 1));
    const int meal = slot % vemora::kMealCount;
    const std::string file = slot < vemora::kMealCount ? vemora::MealFileName(folder, date, slot)
                                                       : vemora::TreatFileName(folder, date);
    fuzz::WriteFile(file, bytes);

    vemora::TMealDay day;
    if (fuzz::Refused([&] { day.Load(folder, date); }))
        return 0;
    day.Save(folder);
    if (fuzz::ReadFile(file) != bytes || FileCount(folder) != 1)
        std::abort();
    const vemora::TDayFigures figures = day.Recalculate(false);
    for (const long long share : figures.MealShares)
        if (share < 0 || share > 100)
            std::abort();

    vemora::InsertFoodAtTop(day.Meals[meal], {"Oatmeal, \"steel cut\"", "150", "27", "5", "2.5"});
    (void)day.Recalculate(true);
    day.Save(folder);
    vemora::TMealDay again;
    again.Load(folder, date);
    if (!SameDay(day, again) || !again.HasEntry(date))
        std::abort();
    return 0;
}
