#pragma once

#include "core/shared/dir.h"

namespace vemora {

// Every data folder of Vemora, each a full path ending in a slash, built on the program folder.
// The constructor creates the folders that must exist, one level at a time, in a fixed order.
class TDir : public core::TDirBase {
public:
    explicit TDir(const std::string& programFolder, core::Shell* shell = nullptr);

    std::string DBDir;
    std::string ConfigDir;
    std::string BuildDir;
    std::string HelpDir;
    std::string BrandDir;
    std::string NotesDir;
    std::string BasalDir;
    std::string WeightDir;
    std::string ExerciseDir;
    std::string HealthDir;
    std::string SleepDir;
    std::string BabyDir;
    std::string HeartDir;
    std::string SoundDir;
    std::string DataDir;
    std::string FTPDir;
    std::string LogDir;
    std::string ToDoDir;
    std::string FoodDir;

    // The folders the program saves into (where a killed save may have left a temporary file).
    std::vector<std::string> DataFolders() const;
};

} // namespace vemora
