// Any bytes read as the settings file give every setting a value: the file's where it reads as
// one, the default otherwise. The first start writes every key, and a second start reads back
// the same values; a file that cannot be read is left as it is.
#include "core/shared/clock.h"
#include "core/vemora/config.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool SameSettings(const vemora::TConfig& a, const vemora::TConfig& b) {
    return a.Country == b.Country && a.AutoStart == b.AutoStart &&
           a.AutoSizeGrid == b.AutoSizeGrid && a.ToDoCategories == b.ToDoCategories &&
           a.TemperatureUnits == b.TemperatureUnits && a.BedSound == b.BedSound &&
           a.WakeUpSound == b.WakeUpSound && a.FeedSound == b.FeedSound &&
           a.MeasureUnits == b.MeasureUnits && a.BMIHeight == b.BMIHeight &&
           a.WindowLeft == b.WindowLeft && a.WindowTop == b.WindowTop &&
           a.WindowWidth == b.WindowWidth && a.WindowHeight == b.WindowHeight;
}

bool SameCycle(const vemora::TCycleValues& a, const vemora::TCycleValues& b) {
    return a.goal == b.goal && a.lastPeriod == b.lastPeriod && a.cycleLength == b.cycleLength &&
           a.luteal == b.luteal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("settings");
    const std::string file = folder + vemora::kSettingsFileName;
    fuzz::WriteFile(file, bytes);
    const core::FixedClock clock(core::EncodeDate(2024, 6, 12) + 0.5);
    const core::Locale& locale = core::Locale::English();

    vemora::TCycleValues cycle;
    const vemora::TConfig config(folder, cycle, clock, locale);
    if (!core::IsValidDateTime(cycle.lastPeriod))
        std::abort();
    if (!config.StartupSaveError().empty()) {
        if (fuzz::ReadFile(file) != bytes)
            std::abort();
        return 0;
    }
    (void)config.WeightUnitLabel();
    (void)config.LengthUnitLabel();

    vemora::TCycleValues cycleAgain;
    const vemora::TConfig again(folder, cycleAgain, clock, locale);
    if (!again.StartupSaveError().empty() || !SameSettings(config, again) ||
        !SameCycle(cycle, cycleAgain))
        std::abort();
    return 0;
}
