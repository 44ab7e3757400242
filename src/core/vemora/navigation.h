#pragma once

#include "core/shared/datetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemora {

// What a view switch does to the main window's pages and bars.
enum class TShow { Shown, Hidden, Unchanged };

struct TViewLayout {
    int PgMain = 0;
    int UiPg = -1; // -1: the side pages stay as they are
    bool Footer = false;
    TShow DateBar = TShow::Shown;
    TShow PickerPanel = TShow::Shown;
    bool PickerCentred = false;       // the basal view centres the picker panel left of the middle
    std::optional<std::string> Title; // nothing: the title stays
};

// The layout of a view name; nothing for a name that is not a view.
std::optional<TViewLayout> ViewLayout(std::string_view view);

// What the date dispatcher does in a view, besides the tracker's own ShowDate.
struct TDispatchRow {
    bool SaveFirst = false;    // the tracker's SaveData before its ShowDate
    bool ShowDate = false;     // the tracker of the view gets the date
    bool MoveCalendar = false; // the month calendar follows the date
    bool CalendarPage = false; // month label and pregnancy chart follow the date
};

TDispatchRow DispatchRow(std::string_view view);

// Left edge of a picture centred in the k-th (1-based) of 13 equal slots of the icon bar.
int IconBarLeft(int slot, int windowWidth, int itemWidth);
inline constexpr int kIconBarSlots = 13;

// Left edge of the date picker panel in the basal view.
int CentredPickerLeft(int windowWidth, int panelWidth);

// The planner's only argument: whole days since 1899-12-30, time of day dropped.
std::string PlannerArgument(core::TDateTime date);

} // namespace vemora
