#include "gui/shared/alarm_slot_form.h"

namespace gui {

TAlarmSlotForm::TAlarmSlotForm(TDaySlotSetup setup, TDaySlotServices services,
                               std::vector<TAlarmListSetup> lists, TAlarmServices alarms,
                               QWidget* parent)
    : TDaySlotForm(setup, std::move(services), parent) {
    const QString firstPage = setup.Pages.empty() ? QString() : setup.Pages.front().Caption;
    alarms.ShowFirstPage = [this, firstPage] { ShowPage(firstPage); };
    std::vector<QString> captions;
    for (const TAlarmListSetup& list : lists)
        captions.push_back(list.PageCaption);
    alarms_ = new TAlarmPages(std::move(lists), std::move(alarms), this);
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (QWidget* page = Page(captions[i]))
            alarms_->BuildPage(static_cast<int>(i), page);
}

void TAlarmSlotForm::StopAlarm() {
    alarms_->Alarm_StopButtonClick();
}

void TAlarmSlotForm::LoadMore() {
    alarms_->Load();
}

void TAlarmSlotForm::SaveMore() {
    alarms_->Save();
}

} // namespace gui
