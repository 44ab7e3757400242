// Any bytes read as a basal year file give a chart window. A window only looked at has nothing
// to save, and the year saved and read again shows the same readings, signs and table.
#include "core/vemora/trackers/basal/basal.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

bool SameWindow(const vemora::TBasalChart& a, const vemora::TBasalChart& b) {
    for (int k = 1; k <= vemora::kBasalDays; ++k)
        if (a.Reading(k) != b.Reading(k) || a.Discharge(k) != b.Discharge(k) ||
            a.Cervix(k) != b.Cervix(k) || a.Intercourse(k) != b.Intercourse(k))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("basal");
    fuzz::WriteFile(folder + std::to_string(kYear) + "-Basal.txt", bytes);
    const core::Locale& locale = core::Locale::English();
    // The month moves with the input, so that every part of the year is read.
    const core::TDateTime date = core::EncodeDate(kYear, 1 + static_cast<int>(size % 12), 15);

    vemora::TBasalChart chart(folder, locale);
    if (fuzz::Refused([&] { chart.Load(date); }))
        return 0;
    if (chart.Changed())
        std::abort();
    for (int k = 1; k <= vemora::kBasalDays; ++k) {
        const int row = chart.Reading(k);
        if (row < 0 || row > vemora::kBasalRows)
            std::abort();
        (void)vemora::BarColour(chart.Readings(), k);
        (void)vemora::DischargeHoverHint(chart.Discharge(k));
        (void)vemora::CervixHoverHint(chart.Cervix(k));
    }

    chart.Tables().EditTable(kYear);
    chart.Save();
    vemora::TBasalChart again(folder, locale);
    again.Load(date);
    if (!SameWindow(chart, again) ||
        !fuzz::SameCells(chart.Tables().Table(kYear), again.Tables().Table(kYear)))
        std::abort();
    return 0;
}
