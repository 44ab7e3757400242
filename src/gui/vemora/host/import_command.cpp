/*
 * Runs a cycle import without a window. The arguments are read before a Qt object exists, so a
 * start that asks for no import gets -1 and goes on as if this had not been called. Otherwise the
 * data folder is found, the settings are loaded and the import is read, prepared and written, in
 * that order. The settings are changed and saved only after the history is written, so a failed
 * write cannot leave a last period that has no history behind it.
 */
#include "gui/vemora/host/import_command.h"

#include "core/shared/clock.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/config.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "core/vemora/dir.h"
#include "gui/shared/data_location.h"
#include "gui/shared/system_locale.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace vemora {

namespace {

void Print(std::FILE* to, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        std::fprintf(to, "%s\n", line.c_str());
}

} // namespace

int RunCycleImportCommand(int argc, char** argv) {
    const char* file = nullptr;
    const char* home = nullptr;
    bool asked = false;
    bool replace = false;
    bool useAverage = false;
    for (int i = 1; i < argc; ++i) {
        const bool isImport = std::strcmp(argv[i], "--import") == 0;
        const bool takesValue = isImport || std::strcmp(argv[i], "--home") == 0;
        asked = asked || isImport;
        // A missing value counts as an error only once --import has been seen. A lone "--home" at
        // the end returns -1, while a lone "--import" has set asked just above and ends with exit
        // code 2.
        if (takesValue && i + 1 >= argc) {
            if (!asked)
                return -1;
            std::fprintf(stderr, "Vemora: %s needs a %s\n", argv[i], isImport ? "file" : "folder");
            return 2;
        }
        // The value is consumed here, so it is not read as an option in the next round. When an
        // option is repeated, the last value wins.
        if (isImport)
            file = argv[++i];
        else if (takesValue)
            home = argv[++i];
        else if (std::strcmp(argv[i], "--replace") == 0)
            replace = true;
        else if (std::strcmp(argv[i], "--use-average") == 0)
            useAverage = true;
    }
    if (!asked)
        return -1;
    // Made only after the -1 returns: a process may hold one application object, and a normal
    // start needs to make its own.
    QCoreApplication app(argc, argv);
    const QString programFolder = gui::CommandDataFolder(home, QStringLiteral("vemora"), "Vemora");
    if (programFolder.isEmpty())
        return 2;
    try {
        const TDir dir(programFolder.toStdString());
        const core::SystemClock clock;
        const core::Locale locale = gui::SystemLocale();
        // Declared before config, which is built on it, so it is destroyed after it.
        TCycleValues cycle;
        auto config = std::make_unique<TConfig>(dir.ConfigDir, cycle, clock, locale);
        if (!config->StartupSaveError().empty())
            throw core::FileError(config->StartupSaveError());
        TCycleImport import(ReadImportFile(file, clock.Today()), ImportFoldersOf(dir), locale,
                            cycle.LastPeriod());
        import.Prepare(replace);
        const TImportCounts counts = import.Counts();
        // Has its own handler because "Nothing was imported" can be untrue once writing has begun.
        try {
            import.Write();
        } catch (const std::exception& error) {
            std::fprintf(stderr,
                         "Vemora: the import stopped: %s\nEvery file holds either what it held "
                         "before or the whole import.\n",
                         error.what());
            return 1;
        }
        std::printf("Vemora: imported %s\n", file);
        Print(stdout, ImportCountLines(counts, true));
        if (counts.Conflicts > 0 && !replace)
            std::printf("What was recorded already was kept; --replace replaces it.\n");
        bool settingsChanged = false;
        if (const auto lastPeriod = import.NewLastPeriod()) {
            cycle.SetLastPeriod(*lastPeriod);
            std::printf("Last Period: %s\n",
                        core::FormatDateTime("mmm d, yyyy", *lastPeriod, locale).c_str());
            settingsChanged = true;
        }
        const TCycleStatistics statistics = CycleStatistics(import.CyclesAfter());
        // With no cycle to average there is no line to print, and --use-average then changes
        // nothing.
        if (statistics.Count > 0) {
            const TAverageLength average = AverageCycleLength(statistics.Mean);
            std::printf("Your average cycle: %s days%s\n",
                        core::FormatFloat("0.0", statistics.Mean, locale).c_str(),
                        useAverage ? "" : " (--use-average sets Cycle Length to it)");
            if (useAverage) {
                cycle.SetCycleLength(average.Days);
                std::printf("Cycle Length: %d days\n", average.Days);
                settingsChanged = true;
            }
        }
        // One save covers both values, and a run that changed neither leaves the settings file
        // alone.
        if (settingsChanged)
            config->SaveSettings();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Vemora: %s\nNothing was imported.\n", error.what());
        return 1;
    }
}

} // namespace vemora
