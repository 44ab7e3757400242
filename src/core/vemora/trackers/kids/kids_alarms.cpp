#include "core/vemora/trackers/kids/kids_alarms.h"

namespace vemora {

std::vector<core::TAlarmListFile> KidsAlarmFiles(const TDir& dir, TConfig& config) {
    core::TAlarmListFile feed;
    feed.FileName = dir.BabyDir + "wakeuptimes.txt";
    feed.Column = "Get up";
    feed.RingText = "Time to feed the baby";
    feed.Snoozes = true;
    feed.Sounds = {"Silence", "DrinkGulp", "BabyCrying", "Kisses", "Chirps", "Buzz", "Klaxon"};
    // "Silence" too is a file: a Silence.wav in the sound folder is played.
    for (const std::string& sound : feed.Sounds)
        feed.SoundFiles.push_back(sound + ".wav");
    feed.Setting = &config.FeedSound;
    return {feed};
}

} // namespace vemora
