// Comma text read back and written again must give the same fields.
#include "core/shared/comma_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto fields = core::ReadCommaText(line);
    const std::string written = core::WriteCommaText(fields);
    const auto again = core::ReadCommaText(written);
    // Fields read from text hold no NUL, so writing them must read back the same, except that
    // a single empty field is written as "" and a list of none as an empty line.
    if (again != fields)
        std::abort();
    return 0;
}
