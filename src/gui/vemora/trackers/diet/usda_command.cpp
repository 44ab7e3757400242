/*
 * Imports USDA food files from the command line, with no window. The arguments are scanned first,
 * and a command line without `--import-usda` goes back to the caller as -1 before anything is
 * created. Otherwise the data folder is found, the food database opened and the files imported;
 * the result is 0 on success, 1 when an exception stops the import and 2 when a folder is missing.
 */
#include "gui/vemora/trackers/diet/usda_command.h"

#include "core/vemora/dir.h"
#include "gui/shared/data_location.h"
#include "gui/vemora/trackers/diet/food_database.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace vemora {

int RunUsdaImportCommand(int argc, char** argv) {
    const char* folder = nullptr;
    const char* home = nullptr;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const bool takesValue =
            std::strcmp(argv[i], "--import-usda") == 0 || std::strcmp(argv[i], "--home") == 0;
        if (std::strcmp(argv[i], "--import-usda") == 0)
            asked = true;
        // Stops before `++i` below would step past the last argument. A trailing `--home` without
        // an import request is left to the caller.
        if (takesValue && i + 1 >= argc) {
            if (asked) {
                std::fprintf(stderr, "Vemora: %s needs a folder\n", argv[i]);
                return 2;
            }
            return -1;
        }
        if (std::strcmp(argv[i], "--import-usda") == 0)
            folder = argv[++i];
        else if (std::strcmp(argv[i], "--home") == 0)
            home = argv[++i];
    }
    if (!asked)
        return -1;
    // applicationDirPath() needs an application object, so this comes first.
    QCoreApplication app(argc, argv);
    const QString install = QCoreApplication::applicationDirPath();
    const QString programFolder = gui::CommandDataFolder(home, QStringLiteral("vemora"), "Vemora");
    if (programFolder.isEmpty())
        return 2;
    try {
        TDir dir(programFolder.toStdString());
        dir.SetInstallFolder(install.toStdString());
        CopyShippedFoodDatabase(dir);
        gui::TDatabase db(FoodDatabaseFile(dir));
        const int count = ImportUsdaFolder(db, QString::fromLocal8Bit(folder));
        std::printf("Vemora: %d foods imported into %s\n", count, qPrintable(db.FileName()));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Vemora: the import failed, nothing was imported. %s\n", error.what());
        return 1;
    }
}

} // namespace vemora
