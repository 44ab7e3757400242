// Any bytes read as an exercise year file give a workout for every day and the totals. A day
// only looked at changes nothing; a workout written is saved and read back, and every other day
// reads as before.
#include "core/vemora/trackers/exercise/exercise.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr int kYear = 2024;

// Every day of the year as the log reads it, into `days` (its room kept from one input to the
// next).
void ReadYear(vemora::TExerciseLog& log, std::vector<vemora::TWorkout>& days) {
    days.clear();
    days.reserve(366);
    const core::TDateTime newYear = core::EncodeDate(kYear, 1, 1);
    for (int n = 0; n < 366; ++n)
        days.push_back(log.Read(core::IncDay(newYear, n)));
}

// The log reads every day as `read` has it, but day `day`, which reads as `typed`.
bool ReadsAs(vemora::TExerciseLog& log, const std::vector<vemora::TWorkout>& read, int day,
             const vemora::TWorkout& typed) {
    const core::TDateTime newYear = core::EncodeDate(kYear, 1, 1);
    for (int n = 0; n < 366; ++n)
        if (log.Read(core::IncDay(newYear, n)) !=
            (n == day ? typed : read[static_cast<std::size_t>(n)]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("exercise");
    vemora::TExerciseLog log(folder);
    const std::string yearFile = log.FileName(kYear);
    fuzz::WriteFile(yearFile, bytes);
    const int day = static_cast<int>(size % 366);
    const core::TDateTime date = core::IncDay(core::EncodeDate(kYear, 1, 1), day);

    static std::vector<vemora::TWorkout> read;
    if (fuzz::Refused([&] { ReadYear(log, read); }))
        return 0;
    (void)log.WeekCalories(date);
    (void)vemora::CaloriesGrid(log, date);
    (void)vemora::CardioGrid(log, date);
    (void)vemora::JoinActivities(read[static_cast<std::size_t>(day)].Activities);
    log.Write(date, read[static_cast<std::size_t>(day)]);
    log.Save();
    if (fuzz::ReadFile(yearFile) != bytes)
        std::abort();

    vemora::TWorkout typed;
    typed.Hours = 1;
    typed.Minutes = read[static_cast<std::size_t>(day)].Minutes == 15 ? 20 : 15;
    typed.Intensity = 4;
    typed.Activities = {"Running", "Boxing, light"};
    typed.Calories = vemora::EstimateCalories(typed.Hours, typed.Minutes, typed.Intensity);
    typed.Workout = "Park loop, \"hills\"";
    typed.Run = 3.5;
    typed.Swim = 200;
    log.Write(date, typed);
    log.Save();
    vemora::TExerciseLog again(folder);
    if (!ReadsAs(again, read, day, typed))
        std::abort();
    return 0;
}
