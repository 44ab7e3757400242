/*
 * Answers small layout questions: view names are looked up in the table of views, positions are
 * plain integer arithmetic.
 */
#include "core/vemora/navigation.h"

namespace vemora {

std::optional<TViewLayout> ViewLayout(std::string_view view) {
    if (const TViewRow* row = FindView(view))
        return row->Layout;
    return std::nullopt;
}

TDispatchRow DispatchRow(std::string_view view) {
    if (const TViewRow* row = FindView(view))
        return row->Dispatch;
    return {};
}

// With 13 slots, a 1300-wide window and a 40-wide item, slot 3 starts at 200 and the item at 230.
int IconBarLeft(int slot, int windowWidth, int itemWidth) {
    const int w = windowWidth / kIconBarSlots;
    return (slot - 1) * w + (w - itemWidth) / 2;
}

int CentredPickerLeft(int windowWidth, int panelWidth) {
    return (windowWidth - panelWidth) / 2 - 200;
}

std::string PlannerArgument(core::TDateTime date) {
    return std::to_string(core::DayNumber(date));
}

} // namespace vemora
