#pragma once

#include <string>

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

// The categories as the tracker's "Score" page explains them.
std::string PressureCategoriesText();

} // namespace vemora
