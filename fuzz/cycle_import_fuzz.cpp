// Any bytes read as a file to import (drip's export or a CSV of periods) are refused with a
// line, or give days in order with values in their ranges. What is taken imports into an empty
// home, and the same file imported again changes nothing.
#include "core/shared/file_io.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/cycle_history/import_file.h"
#include "core/vemora/cycle_history/period_log.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const core::TDateTime today = core::EncodeDate(2026, 12, 15);
    vemora::TImportFile file;
    try {
        file = vemora::ReadImportText(bytes, today);
    } catch (const vemora::ImportError& error) {
        if (error.Line() < 0 || std::string_view(error.what()).empty())
            std::abort();
        return 0;
    }
    for (std::size_t i = 0; i < file.Days.size(); ++i) {
        const vemora::TImportDay& day = file.Days[i];
        if ((i > 0 && !(file.Days[i - 1].Date < day.Date)) || day.Line < 2 ||
            (day.Bleeding && (*day.Bleeding < 0 || *day.Bleeding > 3)) ||
            (day.Mucus && (*day.Mucus < 0 || *day.Mucus > 4)) ||
            (day.CervixFirmness && (*day.CervixFirmness < 0 || *day.CervixFirmness > 1)))
            std::abort();
    }
    for (std::size_t i = 1; i < file.PeriodStarts.size(); ++i)
        if (!(file.PeriodStarts[i - 1] < file.PeriodStarts[i]))
            std::abort();

    const std::string& home = fuzz::FreshFolder("cycle-import");
    std::filesystem::create_directories(home + "Basal");
    std::filesystem::create_directories(home + "Notes");
    const vemora::TImportFolders folders{home + "Basal/", home + "Notes/",
                                         home + vemora::kPeriodLogFileName};
    const core::Locale& locale = core::Locale::English();
    vemora::TCycleImport first(file, folders, locale, today);
    first.Prepare(false);
    if (first.Counts().Conflicts != 0)
        std::abort();
    first.Write();
    vemora::TCycleImport again(file, folders, locale, today);
    again.Prepare(false);
    if (!again.FilesToWrite().empty() || again.Counts().Conflicts != 0)
        std::abort();
    return 0;
}
