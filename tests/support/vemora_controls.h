#pragma once

// Vemora's controls that tests reach by their place rather than by a name they write out.

#include "core/vemora/views.h"
#include "support/test_support.h"

#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QToolButton>

namespace testsupport {

// The object name of the icon in slot `slot` (0 = "Ovulation_Icon" .. 12 = "Forum_Icon").
inline QString IconName(int slot) {
    if (slot == vemora::kPlannerIcon.Slot)
        return QString::fromLatin1(vemora::kPlannerIcon.Name.data());
    for (const vemora::TViewRow& row : vemora::ViewRows()) {
        if (row.Icon.Slot == slot)
            return QString::fromLatin1(row.Icon.Name.data());
    }
    return {};
}

inline QToolButton* Icon(const QObject* window, int slot) {
    return Find<QToolButton>(window, IconName(slot));
}

// The caption under the icon in `slot`.
inline QLabel* IconCaption(const QObject* window, int slot) {
    return Find<QLabel>(window, IconName(slot).section(QLatin1Char('_'), 0, 0) +
                                    QStringLiteral("_Caption"));
}

// The day panel beside the month calendar. Its control names (Chart1, Label9) are also names
// of controls in the trackers' forms, so tests look for them here.
inline QWidget* DayPanel(const QObject* window) {
    return Find<QWidget>(window, QStringLiteral("DayPanel"));
}

// The line of the day panel's pregnancy chart.
inline QLineSeries* ChanceSeries(const QObject* window) {
    return qobject_cast<QLineSeries*>(
        Find<QChartView>(DayPanel(window), QStringLiteral("Chart1"))->chart()->series().first());
}

} // namespace testsupport
