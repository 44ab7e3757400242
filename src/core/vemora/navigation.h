#pragma once

#include "core/shared/datetime.h"
#include "core/vemora/views.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemora {

// The layout of a view name; nothing for a name that is not a view.
std::optional<TViewLayout> ViewLayout(std::string_view view);

// The dispatcher's row of a view name; nothing to do for a name that is not a view.
TDispatchRow DispatchRow(std::string_view view);

// Left edge of a picture centred in the k-th (1-based) of 13 equal slots of the icon bar.
int IconBarLeft(int slot, int windowWidth, int itemWidth);

// Left edge of the date picker panel in the basal view.
int CentredPickerLeft(int windowWidth, int panelWidth);

// The planner's only argument: whole days since 1899-12-30, time of day dropped.
std::string PlannerArgument(core::TDateTime date);

} // namespace vemora
