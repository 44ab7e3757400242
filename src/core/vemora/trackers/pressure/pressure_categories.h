#pragma once

#include <string>
#include <vector>

namespace vemora {

// The blood pressure categories of the American College of Cardiology and the American Heart
// Association (2017 guideline), by systolic and diastolic pressure in mmHg.
enum class TPressureCategory { Normal, Elevated, HighStage1, HighStage2, Crisis };

// A reading is high from these values on (stage 1): systolic or diastolic.
inline constexpr int kHighSystolic = 130;
inline constexpr int kHighDiastolic = 80;

// The higher of the categories the two values fall in.
TPressureCategory PressureCategory(int systolic, int diastolic);
// Stage 1, stage 2 or crisis.
bool IsHighPressure(int systolic, int diastolic);

// The name of a category, as the "Score" page and the doctor's report give it.
std::string PressureCategoryName(TPressureCategory category);

// One category with the values that put a reading in it: "130 - 139" "or" "80 - 89".
struct TPressureCategoryRow {
    TPressureCategory Category;
    std::string Systolic;
    std::string Join;
    std::string Diastolic;
};
// Every category, from normal to crisis, as the tracker's "Score" page lists them.
std::vector<TPressureCategoryRow> PressureCategoryRows();
// What to do in a crisis, said under the categories.
inline constexpr const char* kPressureCrisisAdvice =
    "In a hypertensive crisis, see a doctor at once.";
// The categories as plain text, one a line.
std::string PressureCategoriesText();

} // namespace vemora
