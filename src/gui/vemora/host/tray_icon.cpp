/*
 * Puts an icon with a menu into the notification area and turns clicks on it into signals, leaving
 * the actions to whoever listens. Notify remembers the tag of the balloon it shows, and a click on
 * the balloon sends that tag back.
 */
#include "gui/vemora/host/tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace vemora {

TTrayIcon::TTrayIcon(const QIcon& icon, QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("Tray"));
    TrayMenu = new QMenu(window);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    QAction* title = TrayMenu->addAction(QStringLiteral("Calendar"));
    title->setEnabled(false);
    QAction* stop =
        TrayMenu->addAction(QStringLiteral("Stop Alarm"), this, &TTrayIcon::StopAlarmClicked);
    stop->setObjectName(QStringLiteral("TrayStopAlarm"));
    TrayMenu->addSeparator();
    QAction* open = TrayMenu->addAction(QStringLiteral("Open"), this, &TTrayIcon::OpenClicked);
    open->setObjectName(QStringLiteral("TrayOpen"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    QAction* exit = TrayMenu->addAction(QStringLiteral("Exit"), this, &TTrayIcon::ExitClicked);
    exit->setObjectName(QStringLiteral("TrayExit"));

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcon(icon);
    TrayIcon->setToolTip(QStringLiteral("Vemora"));
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Trigger is a plain click, so one click is enough to open. The right click brings
                // up the context menu and is not passed on.
                if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
                    emit OpenClicked();
            });
    connect(TrayIcon, &QSystemTrayIcon::messageClicked, this,
            [this] { emit MessageClicked(messageTag_); });
}

// False tells the caller that hiding the window would leave no icon to bring it back.
bool TTrayIcon::Show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    TrayIcon->show();
    return true;
}

bool TTrayIcon::Shown() const {
    return TrayIcon->isVisible();
}

void TTrayIcon::Notify(const QString& title, const QString& text, const QString& tag) {
    if (!TrayIcon->isVisible())
        return;
    // Set before the balloon appears, as a click reports whatever tag is stored then; a second
    // balloon replaces the tag of the first.
    messageTag_ = tag;
    TrayIcon->showMessage(title, text);
}

} // namespace vemora
