#include "core/vemora/navigation.h"

#include <array>

namespace vemora {

std::optional<TViewLayout> ViewLayout(std::string_view view) {
    using enum TShow;
    struct Row {
        std::string_view name;
        TViewLayout layout;
    };
    static const std::array<Row, 12> rows = {{
        {"calendar", {0, 0, true, Shown, Shown, false, "Ovulation Calendar"}},
        {"basal", {1, 1, true, Shown, Shown, true, "Basal Temperature"}},
        {"health", {5, 4, false, Hidden, Hidden, false, "Health Information"}},
        {"heart", {0, 9, false, Shown, Shown, false, "Blood Pressure Tracker"}},
        {"sleep", {3, 7, false, Hidden, Unchanged, false, std::nullopt}},
        {"kids", {6, 7, false, Shown, Unchanged, false, "Baby && Kids Tracker"}},
        {"weight", {0, 5, false, Shown, Shown, false, "Weight Tracker"}},
        {"exercise", {0, 6, false, Shown, Shown, false, "Exercise Tracker"}},
        {"eat", {0, 8, false, Shown, Shown, false, "Calorie Tracker"}},
        {"todo", {0, 2, false, Shown, Shown, false, "Today's ToDo"}},
        {"note", {0, 3, false, Shown, Shown, false, "Journal"}},
        {"forum", {4, -1, false, Unchanged, Hidden, false, ""}},
    }};
    for (const Row& row : rows) {
        if (row.name == view)
            return row.layout;
    }
    return std::nullopt;
}

TDispatchRow DispatchRow(std::string_view view) {
    TDispatchRow row;
    if (view == "calendar") {
        row.MoveCalendar = true;
        row.CalendarPage = true;
    } else if (view == "todo") {
        row.SaveFirst = true;
        row.ShowDate = true;
        row.MoveCalendar = true;
    } else if (view == "weight") {
        row.SaveFirst = true;
        row.ShowDate = true;
    } else if (view == "basal" || view == "eat" || view == "exercise" || view == "sleep" ||
               view == "kids" || view == "heart") {
        row.ShowDate = true;
    }
    return row;
}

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
