// Any bytes read as the USDA SR files or the IFCT table either give foods or a TFoodFileError
// that names the file; nothing else escapes.
#include "core/vemora/trackers/diet/food_table.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kGroups = "~0100~^~Dairy and Egg Products~\r\n";

template <class Read> void Expect(Read read) {
    try {
        for (const vemora::TFoodRecord& food : read())
            if (food.GMWT_DESC1 != "100 g")
                std::abort();
    } catch (const vemora::TFoodFileError& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Expect([&] { return vemora::ParseUsdaFiles(text, "", kGroups); });
    Expect([&] { return vemora::ParseUsdaFiles("", text, kGroups); });
    Expect([&] { return vemora::ParseUsdaFiles("", "", text); });
    Expect([&] { return vemora::ParseIfctCsv(text); });
    return 0;
}
