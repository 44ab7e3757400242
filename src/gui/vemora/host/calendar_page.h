#pragma once

#include "core/shared/locale.h"
#include "core/vemora/views.h"

#include <QWidget>

#include <array>

class QLabel;
class QStackedWidget;

namespace vemora {

class TDayPanel;
class TJournalPage;
class TMyCalendar;

// The calendar page (`CalendarPage`): on the left the month's name over the month calendar with
// the links "Open" and "today" under it; on the right the side pages (`ui_pg`): the day panel,
// the journal, the to-do page and the panels the side trackers dock into.
class TCalendarPage : public QWidget {
    Q_OBJECT
public:
    TCalendarPage(const core::Locale& locale, const std::string& notesDir,
                  QWidget* parent = nullptr);

    // The month calendar is made in the deferred start-up; nullptr before.
    TMyCalendar* CreateCalendar();
    TMyCalendar* Calendar() const { return calendar_; }
    TDayPanel* DayPanel() const { return dayPanel_; }
    TJournalPage* Journal() const { return journal_; }

    // The side page of `view`: one of those above, one of its own or, for some, the one shown.
    void ShowSidePage(const TViewRow& view);
    void SetMonthTitle(const QString& text);
    // The long date over the day panel, the journal, the basal side and the to-do page.
    void SetDayTitles(const QString& text);

signals:
    void OpenClicked();
    void TodayClicked();

private:
    QWidget* BuildCalendarSide();
    QWidget* BuildSidePage(TSidePage page, const core::Locale& locale, const std::string& notesDir);
    QLabel* Title(const QString& name, QWidget* parent);

    QLabel* ui_calendarmonth = nullptr;
    QWidget* panel1 = nullptr;
    QStackedWidget* ui_pg = nullptr;
    QLabel* ui_calendar_day3 = nullptr;
    QLabel* ui_todo_day = nullptr;
    TDayPanel* dayPanel_ = nullptr;
    TJournalPage* journal_ = nullptr;
    TMyCalendar* calendar_ = nullptr;
    core::Locale locale_;
};

} // namespace vemora
