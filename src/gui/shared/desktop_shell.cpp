/*
 * Passes requests to open, trash or start something on to the desktop through Qt, turning UTF-8
 * std::string values into QString on the way. Those calls show nothing themselves and return a
 * bool, which a caller can hand to SayIfNotOpened with the same target to tell the user of a
 * failed open.
 */
#include "gui/shared/desktop_shell.h"

#include "gui/shared/message_box.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace gui {

namespace {

QUrl TargetUrl(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // A drive path such as "C:/a.txt" parses with the one-letter scheme "c", so one letter must
    // not count as a scheme; "mailto:x" has six and stays an address.
    const QUrl url(text);
    // A path is opened as a local file; anything with a scheme of its own as the address it is.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(text);
}

} // namespace

bool DesktopShell::OpenDocument(const std::string& target) {
    return !target.empty() && QDesktopServices::openUrl(TargetUrl(target));
}

// Skips TargetUrl, so a folder name with a colon, such as "ab:c", is still taken as a path.
bool DesktopShell::OpenFolder(const std::string& path) {
    return !path.empty() &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void SayIfNotOpened(QWidget* parent, bool opened, const std::string& target, bool folder) {
    if (opened)
        return;
    const QString name = QString::fromStdString(target);
    ShowInfo(parent, folder
                         ? QStringLiteral("No file manager could be started to show the "
                                          "folder \"%1\".")
                               .arg(name)
                         : QStringLiteral("No program could be started to open \"%1\".").arg(name));
}

bool DesktopShell::MoveToTrash(const std::string& path) {
    return QFile::moveToTrash(QString::fromStdString(path));
}

std::string DesktopShell::DocumentsLocation() {
    // Empty when Qt cannot determine the location; the folder returned may not exist yet.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

bool DesktopShell::StartProgram(const std::string& program,
                                const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& argument : arguments)
        args << QString::fromStdString(argument);
    // Detached, the program outlives this one; true means it started, not that it succeeded. Each
    // argument stays separate, so spaces need no quoting.
    return QProcess::startDetached(QString::fromStdString(program), args);
}

} // namespace gui
