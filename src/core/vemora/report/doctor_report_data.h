#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/report/doctor_report.h"
#include "core/vemora/trackers/pressure/pressure.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora {

// The folders the report reads from (each ending in a separator).
struct TDoctorReportFolders {
    std::string BasalDir;
    std::string WeightDir;
    std::string HeartDir;
    std::string HealthDir;
};

// Marks the days on which the temperature shifted above the cover line, by the rule of the basal
// chart with the ten days before each day in view. `days` is in date order.
void MarkShiftDays(std::vector<TBasalDay>& days);

// The basal readings of from..to, shift days marked (the ten days before `from` are read too).
// Throws core::FileError for a year file that exists but cannot be read.
std::vector<TBasalDay> ReadBasalDays(const std::string& basalDir, core::TDateTime from,
                                     core::TDateTime to);
// The weights of from..to. Throws core::FileError.
std::vector<TWeighing> ReadWeighings(const std::string& weightDir, core::TDateTime from,
                                     core::TDateTime to, const core::Locale& locale);

// The readings of every year file of the blood pressure folder that fall in from..to, whatever
// their values, oldest first. A row whose date, systolic or diastolic value cannot be read
// (ReadPressureValue) is left out; `unread`, when given, counts those of them whose date lies in
// the range or cannot be read. Throws core::FileError.
std::vector<TPressureReading> ReadPressureReadings(const std::string& heartDir,
                                                   core::TDateTime from, core::TDateTime to,
                                                   const core::Locale& locale,
                                                   int* unread = nullptr);

// Fills the tracker data of `data` for its From..To from the files: basal, weight, blood
// pressure, allergies, blood type and contacts. Throws core::FileError.
void ReadTrackerData(TDoctorReportData& data, const TDoctorReportFolders& folders,
                     const core::Locale& locale);

} // namespace vemora
