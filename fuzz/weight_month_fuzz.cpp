// Any bytes read as a weight month file give the month's goal, or a FileError after which
// nothing overwrites the file. A goal typed in is saved and read back, and every other value of
// the file stays.
#include "core/shared/ini_file.h"
#include "core/vemora/trackers/weight/weight.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

// Every value of `before` reads the same in `after`, but for the keys the save writes.
bool KeptValues(const core::TIniFile& before, const core::TIniFile& after,
                const std::string& section, const std::string& dayKey) {
    for (const std::string& name : before.ReadSections())
        for (const std::string& key : before.ReadSection(name)) {
            const bool written = core::SameText(name, section) &&
                                 (core::SameText(key, "Goal") || core::SameText(key, dayKey));
            if (!written && before.ReadString(name, key, "") != after.ReadString(name, key, ""))
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("weight-month");
    const int month = 1 + static_cast<int>(size % 12);
    const std::string monthFile = vemora::WeightMonthFileName(folder, kYear, month);
    fuzz::WriteFile(monthFile, bytes);
    const core::Locale& locale = core::Locale::English();
    const core::TDateTime date = core::EncodeDate(kYear, month, 1 + static_cast<int>(size % 28));

    vemora::TWeightLog log(folder, locale);
    try {
        log.Load(date);
    } catch (const core::FileError& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        log.SetGoal(log.Goal() + 1);
        try {
            log.Save();
            std::abort();
        } catch (const core::FileError&) {
        }
        if (fuzz::ReadFile(monthFile) != bytes)
            std::abort();
        return 0;
    }
    const double goal = log.Goal();
    if (!(goal > 0 && goal <= vemora::kMaxWeight))
        std::abort();
    log.Save();
    if (fuzz::ReadFile(monthFile) != bytes)
        std::abort();

    const core::TIniFile before(monthFile);
    const double typed = goal == 140.5 ? 133.25 : 140.5;
    log.SetGoal(typed);
    log.SetDayWeight(61.5);
    try {
        log.Save();
    } catch (const core::FileError&) {
        // A file that would not read back as text is not written: the old one stays.
        if (fuzz::ReadFile(monthFile) != bytes)
            std::abort();
        return 0;
    }
    vemora::TWeightLog again(folder, locale);
    again.Load(date);
    const std::string section = "M" + std::to_string(month);
    const std::string dayKey = "D" + std::to_string(core::DecodeDate(date).day);
    const core::TIniFile after(monthFile);
    if (again.Goal() != typed || after.ReadString(section, dayKey, "") != "61.5" ||
        !KeptValues(before, after, section, dayKey))
        std::abort();
    return 0;
}
