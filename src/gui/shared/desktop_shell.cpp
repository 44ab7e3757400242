#include "gui/shared/desktop_shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace gui {

namespace {

QUrl TargetUrl(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url(text);
    // A path is opened as a local file; anything with a scheme of its own as the address it is.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(text);
}

} // namespace

void DesktopShell::OpenDocument(const std::string& target) {
    if (!target.empty())
        QDesktopServices::openUrl(TargetUrl(target));
}

void DesktopShell::OpenFolder(const std::string& path) {
    if (!path.empty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool DesktopShell::MoveToTrash(const std::string& path) {
    return QFile::moveToTrash(QString::fromStdString(path));
}

std::string DesktopShell::DocumentsLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

bool DesktopShell::StartProgram(const std::string& program,
                                const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& argument : arguments)
        args << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

} // namespace gui
