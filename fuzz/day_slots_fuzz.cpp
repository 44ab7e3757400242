// Any bytes read as a day-slot year file (sleep, time) give a window of marked half hours and
// its figures. A window only looked at has nothing to save; a slot toggled is saved and the
// window read again shows the same marks and totals.
#include "core/shared/day_slots.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

// Compares the text of each day's total first, then its marks slot by slot. Days and slots both
// count from 1, so the loops include their upper limits.
bool SameWindow(const core::TDaySlots& a, const core::TDaySlots& b) {
    for (int k = 1; k <= core::kWindowDays; ++k) {
        if (a.TotalText(k) != b.TotalText(k))
            return false;
        for (int slot = 1; slot <= core::kDaySlots; ++slot)
            if (a.Marked(k, slot) != b.Marked(k, slot))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("day-slots");
    const core::Locale& locale = core::Locale::English();
    // An odd size takes the "-time.txt" layout with sums, an even size the "-Sleep.txt" layout
    // with averages. Size 7, for example, gives sums, and the date below becomes 10 August (1 + 7
    // % 12 = 8).
    const bool sums = size % 2 == 1;
    const core::TSlotTrackerLayout layout{folder, sums ? "-time.txt" : "-Sleep.txt",
                                          sums ? core::TSlotFigures::Sums
                                               : core::TSlotFigures::Averages};
    const std::string yearFile = core::YearFileName(folder, kYear, layout.Suffix);
    fuzz::WriteFile(yearFile, bytes);
    const core::TDateTime date = core::EncodeDate(kYear, 1 + static_cast<int>(size % 12), 10);

    core::TDaySlots slots(layout, locale);
    if (fuzz::Refused([&] { slots.ShowDate(date); }))
        return 0;
    // Must come before the toggle: showing a date, whatever the bytes, may not count as a change.
    if (slots.HasChanges())
        std::abort();
    for (int k = 1; k <= core::kWindowDays; ++k) {
        const double hours = slots.DayHours(k);
        if (hours < 0 || hours > 24)
            std::abort();
    }
    (void)slots.Figures();
    for (int weekday = 1; weekday <= 7; ++weekday)
        (void)slots.WeekdayAverage(date, weekday);
    slots.Save();
    // The save above ran with nothing changed, so the year file must still hold the input byte for
    // byte, not a tidied form of it.
    if (fuzz::ReadFile(yearFile) != bytes)
        std::abort();

    // The remainder plus 1 keeps the day within 1 to kWindowDays, and the slot below within 1 to
    // kDaySlots.
    const int k = 1 + static_cast<int>(size % core::kWindowDays);
    const int slot = 1 + static_cast<int>(size % core::kDaySlots);
    // The input may already have marked this slot, so the check is that the mark flipped, not that
    // it is now set.
    const bool marked = slots.Marked(k, slot);
    slots.Toggle(k, slot);
    if (slots.Marked(k, slot) == marked || !slots.HasChanges())
        std::abort();
    slots.Save();
    // A second object reads the year from disk, so the comparison covers what was saved rather
    // than what the first one holds in memory.
    core::TDaySlots again(layout, locale);
    again.ShowDate(date);
    if (!SameWindow(slots, again) ||
        !fuzz::SameCells(slots.Tables().Table(kYear), again.Tables().Table(kYear)))
        std::abort();
    return 0;
}
