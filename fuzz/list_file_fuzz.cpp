// Any bytes load as a list file; what loaded saves and loads back the same.
#include "core/shared/list_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const core::TListViewData list = core::ParseListFile(bytes);
    if (list.Items.size() > static_cast<std::size_t>(core::kMaxListItems))
        std::abort();
    const core::TListViewData again = core::ParseListFile(core::ListFileBytes(list));
    if (!(again == list))
        std::abort();
    return 0;
}
