#include "gui/shared/data_location.h"

#include "core/shared/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gui {

QString DataFolder(const QString& homeOption, const QString& name) {
    core::TDataPlace place;
    place.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    place.ProgramFolderWritable = QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
    if (!homeOption.isEmpty())
        place.HomeOption = QDir(homeOption).absolutePath().toStdString();
    place.XdgDataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    place.UserHome = qEnvironmentVariable("HOME").toStdString();
    place.Name = name.toStdString();
    return QString::fromStdString(core::ChooseDataFolder(place));
}

} // namespace gui
