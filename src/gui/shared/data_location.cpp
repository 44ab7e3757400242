/*
 * Collects the facts by which core::ChooseDataFolder decides where the data goes. For commands it
 * also creates the chosen folder and reports a failure on standard error.
 */
#include "gui/shared/data_location.h"

#include "core/shared/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace gui {

QString DataFolder(const QString& homeOption, const QString& name) {
    core::TDataPlace place;
    place.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    place.ProgramFolderWritable = QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
    // A relative --home is resolved against the current directory; without the option the field
    // keeps its initial value.
    if (!homeOption.isEmpty())
        place.HomeOption = QDir(homeOption).absolutePath().toStdString();
    place.XdgDataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    place.UserHome = qEnvironmentVariable("HOME").toStdString();
    place.Name = name.toStdString();
    return QString::fromStdString(core::ChooseDataFolder(place));
}

QString CommandDataFolder(const char* homeOption, const QString& name, const char* program) {
    const QString folder =
        DataFolder(homeOption != nullptr ? QString::fromLocal8Bit(homeOption) : QString(), name);
    // mkpath makes missing parent folders too and also succeeds when the folder exists already.
    if (QDir().mkpath(folder))
        return folder;
    std::fprintf(stderr, "%s: cannot create the folder %s\n", program, qPrintable(folder));
    return {};
}

} // namespace gui
