/*
 * Describes the program's folders in one table and hands it to the shared folder code. The
 * constructor uses the table to set up the path members, and DataFolders uses the same table to
 * list the folders that are saved into, so a row added or changed affects both.
 */
#include "core/vemora/dir.h"

namespace vemora {

namespace {

using core::TFolderUse;
using TFolder = core::TFolderRow<TDir>;

// Each row gives the member to fill, the member its path is built on (nullptr for the program
// folder), the folder name with its closing slash, and its use. DataDir stands ahead of the rows
// built on it.
const TFolder kFolders[] = {
    {&TDir::DataDir, nullptr, "Data/", TFolderUse::Saved},
    {&TDir::LogDir, nullptr, "Log/", TFolderUse::Saved},
    {&TDir::DBDir, nullptr, "DB/", TFolderUse::Saved},
    {&TDir::ConfigDir, nullptr, "Config/", TFolderUse::Saved},
    {&TDir::BuildDir, nullptr, "Build/", TFolderUse::Saved},
    {&TDir::HelpDir, nullptr, "Help/", TFolderUse::Made},
    {&TDir::FTPDir, nullptr, "FTP/", TFolderUse::Made},
    {&TDir::BrandDir, nullptr, "Brand/", TFolderUse::Shipped},
    {&TDir::SoundDir, nullptr, "Sound/", TFolderUse::Shipped},
    {&TDir::NotesDir, &TDir::DataDir, "Notes/", TFolderUse::Saved},
    {&TDir::ToDoDir, &TDir::DataDir, "ToDo/", TFolderUse::Saved},
    {&TDir::BasalDir, &TDir::DataDir, "Basal/", TFolderUse::Saved},
    {&TDir::WeightDir, &TDir::DataDir, "Weight/", TFolderUse::Saved},
    {&TDir::ExerciseDir, &TDir::DataDir, "Exercise/", TFolderUse::Saved},
    {&TDir::HealthDir, &TDir::DataDir, "Health/", TFolderUse::Saved},
    {&TDir::FoodDir, &TDir::DataDir, "Food/", TFolderUse::Saved},
    {&TDir::SleepDir, &TDir::DataDir, "Sleep/", TFolderUse::Saved},
    {&TDir::BabyDir, &TDir::DataDir, "Baby/", TFolderUse::Saved},
    {&TDir::HeartDir, &TDir::DataDir, "Heart/", TFolderUse::Saved},
};

} // namespace

TDir::TDir(const std::string& programFolder, core::Shell* shell)
    : core::TDirBase(programFolder, shell) {
    core::SetUpFolders(*this, kFolders);
}

std::vector<std::string> TDir::DataFolders() const {
    return core::SavedFolders(*this, kFolders);
}

} // namespace vemora
