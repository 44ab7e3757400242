/*
 * Builds the bedtime and wake-up alarm lists afresh on each call, pointing each at its own sound
 * setting inside the caller's config.
 */
#include "core/vemora/trackers/sleep/sleep_alarms.h"

namespace vemora {

std::vector<core::TAlarmListFile> SleepAlarmFiles(const TDir& dir, TConfig& config) {
    core::TAlarmListFile bed;
    bed.FileName = dir.SleepDir + "bedtimes.txt";
    bed.Column = "Go to Bed";
    bed.Sounds = {"Silence", "Wind",         "Rain",           "Thunder",
                  "Music",   "CalmSeaWaves", "HarbourAmbient", "RiverFlowRapids"};
    // SoundFiles runs parallel to Sounds, so both need the same order and length. "Silence" at
    // index 0 has an empty file name; the loop therefore starts at 1, where "Wind" gives
    // "Wind.wav".
    bed.SoundFiles = {""};
    for (std::size_t i = 1; i < bed.Sounds.size(); ++i)
        bed.SoundFiles.push_back(bed.Sounds[i] + ".wav");
    bed.Setting = &config.BedSound;
    bed.ShowsFirstPage = true;

    core::TAlarmListFile wake;
    wake.FileName = dir.SleepDir + "wakeuptimes.txt";
    wake.Column = "Get up";
    wake.Snoozes = true;
    wake.Sounds = {"Silence", "Buzz", "Klaxon", "PulsingBuzz"};
    wake.SoundFiles = {"", "Buzz.wav", "Klaxon.wav", "PulsingBuzz.wav"};
    wake.Setting = &config.WakeUpSound;
    wake.ShowsFirstPage = true;
    return {bed, wake};
}

} // namespace vemora
