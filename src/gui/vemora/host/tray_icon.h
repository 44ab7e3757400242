#pragma once

#include <QObject>
#include <QString>

class QAction;
class QIcon;
class QMenu;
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
    bool Shown() const;
    // A balloon from the icon, where the icon is shown. A click on it says `tag`, so that whoever
    // showed it knows the click is theirs.
    void Notify(const QString& title, const QString& text, const QString& tag = QString());

signals:
    void OpenClicked();
    void StopAlarmClicked();
    void ExitClicked();
    // The last balloon shown was clicked.
    void MessageClicked(const QString& tag);

private:
    QMenu* TrayMenu = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
    QString messageTag_;
};

} // namespace vemora
