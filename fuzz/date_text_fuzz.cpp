// Dates and numbers read from settings and grid cells: any text gives a clean yes or no.
#include "core/shared/format.h"
#include "core/vemora/trackers/pressure/pressure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::TDateTime date = 0;
    if (core::TryStrToDate(text, date)) {
        core::TDateTime back = 0;
        if (!core::TryStrToDate(core::DateToStr(date), back) || back != date)
            std::abort();
    }
    double number = 0;
    if (core::TryStrToFloat(text, number) && !std::isfinite(number))
        std::abort();
    // A blood pressure reading's date, as the tracker writes it or as the user typed over it.
    if (const auto reading = vemora::ReadPressureDate(std::string(text), core::Locale::English()))
        if (!core::IsValidDateTime(*reading))
            std::abort();
    int whole = 0;
    (void)core::TryStrToInt(text, whole);
    (void)core::FormatDateTime(text.substr(0, 64), 39512.75);
    return 0;
}
