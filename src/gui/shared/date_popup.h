#pragma once

#include <Qt>

class QDateEdit;

namespace gui {

// The date edit's pop-up calendar starts its weeks on `day`. The pop-up is made when it is
// first opened (by the mouse or the keyboard), not before: making it costs the window's start.
void StartPopupWeeksOn(QDateEdit* edit, Qt::DayOfWeek day);

} // namespace gui
