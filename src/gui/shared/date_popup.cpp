/*
 * Sets the first weekday of a date edit's pop-up calendar with an event filter that waits for the
 * first mouse or key press, because asking for the calendar widget creates it. The filter then
 * removes itself and lets the event through.
 */
#include "gui/shared/date_popup.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>

namespace gui {

namespace {

class TPopupSetup : public QObject {
public:
    TPopupSetup(QDateEdit* edit, Qt::DayOfWeek day) : QObject(edit), edit_(edit), day_(day) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            edit_->calendarWidget()->setFirstDayOfWeek(day_);
            edit_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QDateEdit* edit_;
    Qt::DayOfWeek day_;
};

} // namespace

void StartPopupWeeksOn(QDateEdit* edit, Qt::DayOfWeek day) {
    edit->installEventFilter(new TPopupSetup(edit, day));
}

} // namespace gui
