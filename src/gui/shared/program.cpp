/*
 * Takes a program from its command line to its exit code. The arguments are read twice: a raw scan
 * picks the Qt platform before the application object exists, then ParseOptions gives the real
 * options. Next come the early exits, the data folder and the environment, which is handed either
 * to the export or to the main window that runs under the event loop. In a screenshot run, message
 * and input hooks stand in for the user, and the flag they share with RunProgram decides the exit
 * code.
 */
#include "gui/shared/program.h"

#include "gui/shared/application.h"
#include "gui/shared/data_export_runner.h"
#include "gui/shared/data_location.h"
#include "gui/shared/desktop_shell.h"
#include "gui/shared/message_box.h"
#include "gui/shared/system_locale.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace gui {

namespace {

// With --screenshot nobody is there to answer a box: each message goes to standard error and is
// answered as a user leaving it would answer it (Cancel, else No, else OK), and nothing is typed
// into a prompt. True once a message was given.
bool g_messageGiven = false;

void GiveMessagesOnStandardError(const QString& program) {
    SetMessageHook([program](QMessageBox::Icon, const QString& title, const QString& text,
                             QMessageBox::StandardButtons buttons) {
        g_messageGiven = true;
        if (title.isEmpty() || title == program)
            std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(text));
        else
            std::fprintf(stderr, "%s: %s: %s\n", qPrintable(program), qPrintable(title),
                         qPrintable(text));
        // The first of the three that the box offers wins: Yes, No and Cancel gives Cancel, Yes
        // and No gives No. A box with none of them gets NoButton.
        for (const QMessageBox::StandardButton answer :
             {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (buttons.testFlag(answer))
                return answer;
        return QMessageBox::NoButton;
    });
    SetInputHook([](const QString&, const QString&, const QString&) -> std::optional<QString> {
        return std::nullopt;
    });
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info) {
    for (int i = 1; i < argc; ++i) {
        // The first two compare only a prefix, so a form such as "--screenshot=x.png" counts as
        // well; "--version" has to match whole.
        const bool drawsNothingOnScreen = std::strncmp(argv[i], "--screenshot", 12) == 0 ||
                                          std::strncmp(argv[i], "--export", 8) == 0 ||
                                          std::strcmp(argv[i], "--version") == 0;
        // Qt picks its platform plugin while the application object is built, so this has to be
        // set before `app`. A platform already set in the surroundings is kept.
        if (drawsNothingOnScreen && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication app(argc, argv);
    QCoreApplication::setApplicationName(info.Name);
    QCoreApplication::setApplicationVersion(info.VersionText);

    const Options options = ParseOptions(QCoreApplication::arguments());
    if (!options.Error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(info.Name), qPrintable(options.Error));
        return 2;
    }
    if (options.Version) {
        std::printf("%s %s\n", qPrintable(info.Name), qPrintable(info.VersionText));
        return 0;
    }

    // An install the user cannot write keeps the data in the user's data folder.
    const QString folder = DataFolder(options.Home, info.Name.toLower());
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot create the folder %s\n", qPrintable(info.Name),
                     qPrintable(folder));
        // The box is for a plain interactive start only; with a home, screenshot or export option
        // the line on standard error is all that is said.
        if (options.Home.isEmpty() && options.Screenshot.isEmpty() && options.Export.isEmpty())
            ShowError(nullptr, QStringLiteral("Cannot create the data folder %1.").arg(folder));
        return 2;
    }

    // Static, because the environment holds only a plain pointer to it: the shell has to outlive
    // the window and everything else that was given the environment.
    static DesktopShell shell;
    Environment environment;
    environment.ProgramFolder = QDir(folder).absolutePath().toStdString() + "/";
    environment.ExecutablePath = QCoreApplication::applicationFilePath().toStdString();
    environment.InstallFolder =
        QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    if (!options.Home.isEmpty())
        environment.HomeOption = QDir(options.Home).absolutePath().toStdString();
    environment.ConfigHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    environment.Locale = SystemLocale();
    environment.Shell = &shell;

    if (!options.Export.isEmpty()) {
        if (!info.ExportParts) {
            std::fprintf(stderr, "%s: --export is not available\n", qPrintable(info.Name));
            return 2;
        }
        return RunExportCommand(info.Name, options.Export, info.ExportParts(environment));
    }

    if (!options.Screenshot.isEmpty())
        GiveMessagesOnStandardError(info.Name);
    // Declared after `app`, so the window is destroyed before the application object that widgets
    // need.
    const std::unique_ptr<QWidget> window = info.MakeMainWindow(environment, options);
    const int code = app.exec();
    // A run that ended well but gave a message returns 1, so that a calling script notices it; a
    // code other than 0 is passed on as it is.
    return code == 0 && g_messageGiven ? 1 : code;
}

} // namespace gui
