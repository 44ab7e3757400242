/*
 * Adds alarm lists to a day-slot form. The base constructor makes the alarm pages empty; this one
 * finds each by its caption and has alarms_ fill it, then loads the lists. Later loads and saves
 * arrive through the LoadMore and SaveMore hooks.
 */
#include "gui/shared/alarm_slot_form.h"

namespace gui {

TAlarmSlotForm::TAlarmSlotForm(TDaySlotSetup setup, TDaySlotServices services,
                               std::vector<TAlarmListSetup> pages, core::TAlarmLists& lists,
                               QWidget* parent)
    : TDaySlotForm(setup, services, parent), lists_(lists) {
    firstPage_ = setup.Pages.empty() ? QString() : setup.Pages.front().Caption;
    // Captions are copied here because the pages are moved into alarms_ below.
    std::vector<QString> captions;
    for (const TAlarmListSetup& page : pages)
        captions.push_back(page.PageCaption);
    alarms_ = new TAlarmPages(std::move(pages), lists, services.Clock, services.Locale, this);
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (QWidget* page = Page(captions[i]))
            alarms_->BuildPage(static_cast<int>(i), page);
    alarms_->Load();
}

void TAlarmSlotForm::StopAlarm() {
    lists_.Stop();
}

void TAlarmSlotForm::AlarmRang(int index) {
    if (index >= 0 && index < lists_.Count() && lists_.File(index).ShowsFirstPage)
        ShowPage(firstPage_);
}

void TAlarmSlotForm::LoadMore() {
    alarms_->Load();
}

void TAlarmSlotForm::SaveMore() {
    alarms_->Save();
}

} // namespace gui
