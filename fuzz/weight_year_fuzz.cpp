// Any bytes read as a weight year file give the day's weight and the year's graph. A day only
// looked at has nothing to save; a weight typed in is saved and read back, and every other day
// keeps its weight.
#include "core/vemora/trackers/weight/weight.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

std::vector<vemora::TWeightPoint> Without(std::vector<vemora::TWeightPoint> points,
                                          core::TDateTime date) {
    std::erase_if(points, [&](const vemora::TWeightPoint& point) { return point.Date == date; });
    return points;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("weight-year");
    const std::string yearFile = folder + std::to_string(kYear) + ".txt";
    fuzz::WriteFile(yearFile, bytes);
    const core::Locale& locale = core::Locale::English();
    const core::TDateTime date =
        core::EncodeDate(kYear, 1 + static_cast<int>(size % 12), 1 + static_cast<int>(size % 28));

    vemora::TWeightLog log(folder, locale);
    if (fuzz::Refused([&] { log.Load(date); }))
        return 0;
    const double weight = log.DayWeight();
    if (weight < 0 || weight > vemora::kMaxWeight || log.HasWeight(date) != (weight > 0))
        std::abort();
    const std::vector<vemora::TWeightPoint> points = log.WeightPoints();
    for (const vemora::TWeightPoint& point : points)
        if (!(point.Value > 0 && point.Value <= vemora::kMaxWeight))
            std::abort();
    (void)log.TargetPoints(date);
    log.Save();
    if (fuzz::ReadFile(yearFile) != bytes)
        std::abort();

    const double typed = weight == 72.5 ? 80.25 : 72.5;
    log.SetDayWeight(typed);
    log.Save();
    vemora::TWeightLog again(folder, locale);
    again.Load(date);
    if (again.DayWeight() != typed || Without(again.WeightPoints(), date) != Without(points, date))
        std::abort();
    return 0;
}
