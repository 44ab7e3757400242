#pragma once

#include <QObject>

class QAction;
class QIcon;
class QMenu;
class QString;
class QSystemTrayIcon;
class QWidget;

namespace vemora {

// The icon in the notification area with its menu: "Stop Alarm", "Open" and "Exit".
class TTrayIcon : public QObject {
    Q_OBJECT
public:
    // The menu belongs to `window`, which also owns the icon.
    TTrayIcon(const QIcon& icon, QWidget* window);

    // Shows the icon where the desktop has a notification area; false where it has none.
    bool Show();
    // A balloon from the icon, where the icon is shown.
    void Notify(const QString& title, const QString& text);

signals:
    void OpenClicked();
    void StopAlarmClicked();
    void ExitClicked();

private:
    QMenu* TrayMenu = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
};

} // namespace vemora
