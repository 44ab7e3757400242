#include "core/vemora/dir.h"

namespace vemora {

TDir::TDir(const std::string& programFolder, core::Shell* shell)
    : core::TDirBase(programFolder, shell), DBDir(BaseDir + "DB/"), ConfigDir(BaseDir + "Config/"),
      BuildDir(BaseDir + "Build/"), HelpDir(BaseDir + "Help/"), BrandDir(BaseDir + "Brand/"),
      NotesDir(BaseDir + "Data/Notes/"), BasalDir(BaseDir + "Data/Basal/"),
      WeightDir(BaseDir + "Data/Weight/"), ExerciseDir(BaseDir + "Data/Exercise/"),
      HealthDir(BaseDir + "Data/Health/"), SleepDir(BaseDir + "Data/Sleep/"),
      BabyDir(BaseDir + "Data/Baby/"), HeartDir(BaseDir + "Data/Heart/"),
      SoundDir(BaseDir + "Sound/"), DataDir(BaseDir + "Data/"), FTPDir(BaseDir + "FTP/"),
      LogDir(BaseDir + "Log/"), ToDoDir(BaseDir + "Data/ToDo/"), FoodDir(BaseDir + "Data/Food/") {
    // One level at a time, parents first: the program folder itself may be new (--home).
    for (const std::string* folder :
         {&BaseDir, &DataDir, &LogDir, &DBDir, &ConfigDir, &BuildDir, &HelpDir, &FTPDir, &NotesDir,
          &ToDoDir, &BasalDir, &WeightDir, &ExerciseDir, &HealthDir, &FoodDir, &SleepDir, &BabyDir,
          &HeartDir})
        core::MakeFolderIfMissing(*folder);
}

std::vector<std::string> TDir::DataFolders() const {
    return {DBDir,    ConfigDir, BuildDir, NotesDir, BasalDir, WeightDir, ExerciseDir, HealthDir,
            SleepDir, BabyDir,   HeartDir, DataDir,  LogDir,   ToDoDir,   FoodDir};
}

} // namespace vemora
