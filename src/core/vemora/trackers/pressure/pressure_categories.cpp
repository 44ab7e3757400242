/*
 * Sorts a reading into a blood pressure category and supplies the names and texts that explain the
 * categories. The limits stand twice, as comparisons in PressureCategory and as words in
 * PressureCategoryRows, so a changed limit must be changed in both.
 */
#include "core/vemora/trackers/pressure/pressure_categories.h"

namespace vemora {

TPressureCategory PressureCategory(int systolic, int diastolic) {
    // Tested from the worst category down, so the first match is the higher of the two: 118/92 is
    // stage 2 through its diastolic value. Exactly 180/120 is still stage 2.
    if (systolic > 180 || diastolic > 120)
        return TPressureCategory::Crisis;
    if (systolic >= 140 || diastolic >= 90)
        return TPressureCategory::HighStage2;
    if (systolic >= kHighSystolic || diastolic >= kHighDiastolic)
        return TPressureCategory::HighStage1;
    // Diastolic is below 80 by now, so systolic alone decides.
    if (systolic >= 120)
        return TPressureCategory::Elevated;
    return TPressureCategory::Normal;
}

bool IsHighPressure(int systolic, int diastolic) {
    // Relies on the enum listing the categories from mildest to worst.
    return PressureCategory(systolic, diastolic) >= TPressureCategory::HighStage1;
}

std::string PressureCategoryName(TPressureCategory category) {
    switch (category) {
    case TPressureCategory::Normal:
        return "Normal";
    case TPressureCategory::Elevated:
        return "Elevated";
    case TPressureCategory::HighStage1:
        return "High, stage 1";
    case TPressureCategory::HighStage2:
        return "High, stage 2";
    case TPressureCategory::Crisis:
        // Leaves the switch for the final return, which also gives values outside the enum a name.
        break;
    }
    return "Hypertensive crisis";
}

std::vector<TPressureCategoryRow> PressureCategoryRows() {
    return {{TPressureCategory::Normal, "below 120", "and", "below 80"},
            {TPressureCategory::Elevated, "120 - 129", "and", "below 80"},
            {TPressureCategory::HighStage1, "130 - 139", "or", "80 - 89"},
            {TPressureCategory::HighStage2, "140 or higher", "or", "90 or higher"},
            {TPressureCategory::Crisis, "higher than 180", "and/or", "higher than 120"}};
}

std::string PressureCategoriesText() {
    std::string text = "Blood pressure categories (systolic / diastolic):\n\n";
    for (const TPressureCategoryRow& row : PressureCategoryRows())
        text += PressureCategoryName(row.Category) + ": " + row.Systolic + " " + row.Join + " " +
                row.Diastolic + "\n";
    return text + "\n" + kPressureCrisisAdvice;
}

} // namespace vemora
