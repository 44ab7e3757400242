#pragma once

#include "core/shared/clock.h"
#include "core/shared/locale.h"
#include "core/shared/shell.h"
#include "core/shared/sound_channel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>

class QWidget;

namespace gui {

// What a program's windows need from outside: where the program lives, the locale, the desktop
// and the clock. The program fills it from the real system; tests fill it with their own.
struct Environment {
    std::string ProgramFolder;  // ends with a slash
    std::string ExecutablePath; // the program as it was started
    std::string InstallFolder;  // the executable's folder, ends with a slash (shipped files)
    std::string HomeOption;     // the folder given with --home; empty when none was
    std::string ConfigHome;     // the user's configuration folder (the log-on entry goes there)
    core::Locale Locale = core::Locale::English();
    core::Shell* Shell = nullptr;
    const core::Clock* Clock = nullptr;
    // The program's one sound channel; the machine's own when empty (tests record instead).
    core::TSoundChannel* Sound = nullptr;
    // When the program started: temporary files of saves older than that are leftovers.
    std::chrono::system_clock::time_point Started = std::chrono::system_clock::now();
    // How the program ends; the application's exit when empty (tests put their own in place).
    std::function<void()> EndProgram;

    const core::Clock& GetClock() const { return Clock != nullptr ? *Clock : core::AppClock(); }
};

// The command line both programs accept.
struct Options {
    QString Home; // --home DIR: the program folder to use instead of the executable's
    bool Version = false;
    QString Export;     // --export DIR: write every tracker's data to DIR as CSV and quit
    QString Screenshot; // --screenshot FILE
    QString View;       // --view NAME
    QDate Date;         // --date YYYY-MM-DD
    QStringList Positional;
    QString Error; // a malformed command line
};

Options ParseOptions(const QStringList& arguments);

// Draws the window into a PNG file; false when the file cannot be written.
bool SaveScreenshot(QWidget* window, const QString& fileName);

} // namespace gui
