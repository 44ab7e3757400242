#pragma once

#include "gui/shared/alarm_slot_form.h"
#include "gui/vemora/trackers/tracker_factory.h"

namespace vemora {

// The sleep log with its bedtime and wake-up alarms, in `Data/Sleep/`.
class TfrmSleep : public gui::TAlarmSlotForm {
    Q_OBJECT
public:
    explicit TfrmSleep(const TTrackerContext& context);
};

TMadeTracker MakeSleepTracker(const TTrackerContext& context);

} // namespace vemora
