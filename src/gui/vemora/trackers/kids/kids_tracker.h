#pragma once

#include "gui/shared/alarm_slot_form.h"
#include "gui/vemora/trackers/tracker_factory.h"

namespace vemora {

// The baby and kids log: a child's sleep, a journal page a day and the feeding alarms, in
// `Data/Baby/`.
class TfrmKids : public gui::TAlarmSlotForm {
    Q_OBJECT
public:
    explicit TfrmKids(const TTrackerContext& context);
};

TMadeTracker MakeKidsTracker(const TTrackerContext& context);

} // namespace vemora
