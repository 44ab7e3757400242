#pragma once

#include "core/shared/dir.h"

namespace vemora {

// Every data folder of Vemora, each a full path ending in a slash, built on the program folder.
// The constructor creates the folders that must exist, one level at a time, in a fixed order.
class TDir : public core::TDirBase {
public:
    explicit TDir(const std::string& programFolder, core::Shell* shell = nullptr);

    const std::string DBDir;
    const std::string ConfigDir;
    const std::string BuildDir;
    const std::string HelpDir;
    const std::string BrandDir;
    const std::string NotesDir;
    const std::string BasalDir;
    const std::string WeightDir;
    const std::string ExerciseDir;
    const std::string HealthDir;
    const std::string SleepDir;
    const std::string BabyDir;
    const std::string HeartDir;
    const std::string SoundDir;
    const std::string DataDir;
    const std::string FTPDir;
    const std::string LogDir;
    const std::string ToDoDir;
    const std::string FoodDir;

    // The folders the program saves into (where a killed save may have left a temporary file).
    std::vector<std::string> DataFolders() const;
};

} // namespace vemora
