/*
 * Builds the notice bar for a ringing alarm and turns its two buttons into signals, leaving the
 * stopping and snoozing to whoever is connected. One bar serves every alarm, so ShowAlarm sets
 * text and buttons afresh each time.
 */
#include "gui/shared/alarm_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace gui {

// Both colours are set, so a dark theme cannot put light text on the pale ground; a child widget
// paints its Window colour only with autoFillBackground.
void StyleAsNotice(QFrame* bar) {
    bar->setFrameShape(QFrame::StyledPanel);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QColor(255, 236, 153));
    colours.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(colours);
    bar->setAutoFillBackground(true);
}

TAlarmNotice::TAlarmNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AlarmNotice"));
    StyleAsNotice(this);

    AlarmNoticeText = new QLabel(this);
    AlarmNoticeText->setObjectName(QStringLiteral("AlarmNoticeText"));
    AlarmNoticeText->setWordWrap(true);
    QFont bold = AlarmNoticeText->font();
    bold.setBold(true);
    AlarmNoticeText->setFont(bold);
    AlarmNoticeStop = new QPushButton(QStringLiteral("Stop"), this);
    AlarmNoticeStop->setObjectName(QStringLiteral("AlarmNoticeStop"));
    AlarmNoticeSnooze = new QPushButton(QStringLiteral("Snooze"), this);
    AlarmNoticeSnooze->setObjectName(QStringLiteral("AlarmNoticeSnooze"));
    AlarmNoticeSnooze->setToolTip(QStringLiteral("Snooze 5 Minutes"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(AlarmNoticeText, 1);
    row->addWidget(AlarmNoticeSnooze);
    row->addWidget(AlarmNoticeStop);
    // Hidden before the signal, so that a slot calling ShowAlarm again leaves the bar visible.
    connect(AlarmNoticeStop, &QPushButton::clicked, this, [this] {
        hide();
        emit StopClicked();
    });
    connect(AlarmNoticeSnooze, &QPushButton::clicked, this, [this] {
        hide();
        emit SnoozeClicked();
    });
    // An explicit hide also keeps the bar hidden when its parent is shown.
    hide();
}

void TAlarmNotice::ShowAlarm(const QString& text, bool snoozes) {
    AlarmNoticeText->setText(text);
    AlarmNoticeSnooze->setVisible(snoozes);
    show();
    AlarmNoticeStop->setFocus();
}

} // namespace gui
