#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace gui {

// Gives `bar` the look of the notices across the top of the window: a note on paper, the same
// in every theme, so that it stands out.
void StyleAsNotice(QFrame* bar);

// A bar across the top of the window that shows a ringing alarm where it could be missed (no
// sound can be heard, or there is no notification area): the alarm's text, "Stop" and, where the
// alarm can be snoozed, "Snooze". Either button hides the bar.
class TAlarmNotice : public QFrame {
    Q_OBJECT
public:
    explicit TAlarmNotice(QWidget* parent = nullptr);

    void ShowAlarm(const QString& text, bool snoozes);

signals:
    void StopClicked();
    void SnoozeClicked();

private:
    QLabel* AlarmNoticeText = nullptr;
    QPushButton* AlarmNoticeStop = nullptr;
    QPushButton* AlarmNoticeSnooze = nullptr;
};

} // namespace gui
