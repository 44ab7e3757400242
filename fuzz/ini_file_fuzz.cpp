// Any bytes load as an INI file; written and read again, every section and value stays.
#include "core/shared/ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::TIniFile ini;
    ini.SetText(text);
    core::TIniFile again;
    // The second file is built from the first one's text before "Fuzz" is written below, so both
    // hold only what came from the input.
    again.SetText(ini.Text());
    const auto sections = ini.ReadSections();
    for (const auto& section : sections) {
        for (const auto& key : ini.ReadSection(section)) {
            if (ini.ReadString(section, key, "") != again.ReadString(section, key, ""))
                std::abort();
        }
        (void)ini.ReadInteger(section, "x", 0);
    }
    ini.WriteString("Fuzz", "Key", "Value");
    // Section and key are asked for in another case than they were written, so lookups must ignore
    // case, and the new value must win over one from the input.
    if (ini.ReadString("fuzz", "KEY", "") != "Value")
        std::abort();
    return 0;
}
