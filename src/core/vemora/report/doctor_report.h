#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/cycle.h"
#include "core/vemora/trackers/health/health.h"
#include "core/vemora/trackers/pressure/pressure_categories.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

// One day of the basal chart: its temperature row (1 = 98.7 F, 16 = 97.2 F) and whether the
// temperature shifted above the cover line on it.
struct TBasalDay {
    core::TDateTime Date = 0;
    int Row = 0;
    bool ShiftDay = false;
};

struct TWeighing {
    core::TDateTime Date = 0;
    double Weight = 0; // in the user's unit
};

// A blood pressure reading whose date and pressures could be read; the pulse may be missing.
struct TPressureReading {
    core::TDateTime Date = 0;
    std::string Time; // as typed
    int Systolic = 0;
    int Diastolic = 0;
    std::optional<int> Pulse;
};

// The rows of the three health tables, each cell as typed.
struct TPrescription {
    std::string DateStartEnd;
    std::string Medication;
    std::string Notes;
};
struct TImmunization {
    std::string Vaccine;
    std::string DateReceived;
};
struct TAppointment {
    std::string Date;
    std::string Doctor;
    std::string Reason;
};

struct TDoctorReportData {
    std::string Title = "Vemora";
    core::TDateTime From = 0; // first and last day, both included
    core::TDateTime To = 0;
    core::TDateTime Created = 0;

    CycleSettings Cycle;
    std::string TemperatureUnits = "F"; // "F" or "C"
    std::string MeasureUnits;           // "I": pounds and inches, else kilograms and cm
    int Height = 0;                     // for the body mass index; 0: none

    std::vector<TBasalDay> Basal; // in date order
    std::vector<TWeighing> Weights;
    std::vector<TPressureReading> Pressure;
    int PressureUnread = 0; // readings of the log that could not be read (see the reader)

    std::vector<TPrescription> Prescriptions;
    std::vector<TImmunization> Immunizations;
    std::vector<TAppointment> Appointments;
    std::vector<std::string> Allergies; // the lines of the allergies memo
    std::string BloodType;              // as listed, "Unkown" when not chosen
    std::vector<TContact> Contacts;
};

// The body mass index of a weight, unrounded; nothing without a weight or a height.
std::optional<double> BmiValue(double weight, int height, bool imperial);

// Averages and the share of high readings over the readings of the range.
struct TPressureSummary {
    int Count = 0;
    double Systolic = 0;
    double Diastolic = 0;
    int PulseCount = 0;
    double Pulse = 0;
    int High = 0; // at or above the tracker's high range (stage 1)
    double HighPercent = 0;
    std::array<int, static_cast<std::size_t>(TPressureCategory::Crisis) + 1> Categories{};
};
TPressureSummary SummarizePressure(const std::vector<TPressureReading>& readings,
                                   core::TDateTime from, core::TDateTime to);

// The sentence that goes with every figure of the calendar.
inline constexpr const char* kEstimateNote =
    "Estimates from your cycle length, not a method of contraception.";

// The report for the days From..To, a whole HTML page in UTF-8. Readings outside the range are
// left out; every text the user typed is escaped.
std::string DoctorReportHtml(const TDoctorReportData& data, const core::Locale& locale);

} // namespace vemora
