#include "core/vemora/trackers/pressure/pressure_categories.h"

namespace vemora {

TPressureCategory PressureCategory(int systolic, int diastolic) {
    if (systolic > 180 || diastolic > 120)
        return TPressureCategory::Crisis;
    if (systolic >= 140 || diastolic >= 90)
        return TPressureCategory::HighStage2;
    if (systolic >= kHighSystolic || diastolic >= kHighDiastolic)
        return TPressureCategory::HighStage1;
    if (systolic >= 120)
        return TPressureCategory::Elevated;
    return TPressureCategory::Normal;
}

bool IsHighPressure(int systolic, int diastolic) {
    return PressureCategory(systolic, diastolic) >= TPressureCategory::HighStage1;
}

std::string PressureCategoriesText() {
    return "Blood pressure categories (systolic / diastolic):\n\n"
           "Normal: below 120 and below 80\n"
           "Elevated: 120 - 129 and below 80\n"
           "High, stage 1: 130 - 139 or 80 - 89\n"
           "High, stage 2: 140 or higher or 90 or higher\n"
           "Crisis, see a doctor at once: higher than 180 and/or higher than 120";
}

} // namespace vemora
