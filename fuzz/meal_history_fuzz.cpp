// Any bytes read as the meal diary's History year file give the year's averages and graph. A
// day only looked at writes nothing; a day's meals counted into the history are saved, and the
// history read again is the same.
#include "core/vemora/trackers/diet/meal_diary.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("meal-history");
    const std::string file = vemora::HistoryFileName(folder, kYear);
    fuzz::WriteFile(file, bytes);
    const core::Locale& locale = core::Locale::English();
    const int dayOfYear = 1 + static_cast<int>(size % 366);
    const core::TDateTime date = core::IncDay(core::EncodeDate(kYear, 1, 1), dayOfYear - 1);

    vemora::TMealDay day(locale);
    if (fuzz::Refused([&] { day.Load(folder, date); }))
        return 0;
    if (day.History.RowCount() != 367)
        std::abort();
    if (vemora::YearAverage(day.History, locale) < 0)
        std::abort();
    // The graph walks one day more than it is asked for.
    for (const vemora::THistoryPoint& point :
         vemora::HistoryPoints(day.History, dayOfYear, 31, locale))
        if (point.DaysAgo < 1 || point.DaysAgo > 32)
            std::abort();
    (void)day.Recalculate(false);
    day.Save(folder);
    if (fuzz::ReadFile(file) != bytes)
        std::abort();

    vemora::InsertFoodAtTop(day.Meals[2], {"Lentil soup", "230", "40", "18", "0.8"});
    (void)day.Recalculate(true);
    day.Save(folder);
    vemora::TMealDay again(locale);
    again.Load(folder, date);
    if (!fuzz::SameCells(day.History, again.History) || !again.HasEntry(date) ||
        again.History.Cell(1, dayOfYear) != "230")
        std::abort();
    return 0;
}
