// The period log of the main window: read at start, told of every start the user records (the
// footer's last period, a period mark on the basal chart), saved at once after a change.
#include "core/shared/file_io.h"
#include "core/vemora/cycle_history/period_log.h"
#include "gui/shared/message_box.h"
#include "gui/vemora/host/footer.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"

namespace vemora {

void TForm1::LoadPeriodLog() {
    periodLog_ = std::make_unique<TPeriodLog>(dir_->DataDir + kPeriodLogFileName);
    try {
        periodLog_->Load();
    } catch (const core::FileError&) {
        // Said once the window shows (SayIfPeriodLogUnread); nothing is recorded into it.
    }
    recordedLastPeriod_ = core::DateOf(footer_->LastPeriod());
    lastPeriodStored_ = config_ && config_->LastPeriodStored;
}

void TForm1::SayIfPeriodLogUnread() {
    if (periodLog_ && periodLog_->ReadOnly())
        gui::ShowError(this, QString::fromStdString(periodLog_->ReadError()) +
                                 QStringLiteral("\n\nThe file is left as it is, and no period "
                                                "start is recorded into it until it is mended."));
}

void TForm1::RecordLastPeriod() {
    if (!periodLog_ || periodLog_->ReadOnly())
        return;
    const core::TDateTime now = core::DateOf(footer_->LastPeriod());
    if (now == recordedLastPeriod_)
        return;
    RecordLastPeriodChange(*periodLog_, recordedLastPeriod_, now,
                           lastPeriodStored_ || periodLog_->Contains(recordedLastPeriod_), false,
                           env_.GetClock().Today());
    recordedLastPeriod_ = now;
    lastPeriodStored_ = true;
    PeriodLogChanged();
}

void TForm1::PeriodMarkChanged(core::TDateTime day,
                               const std::function<bool(core::TDateTime)>& isMarked) {
    if (!periodLog_ || periodLog_->ReadOnly())
        return;
    if (gui::TryOrShowError(this, [&] { RecordPeriodMark(*periodLog_, day, isMarked); }))
        PeriodLogChanged();
}

void TForm1::PeriodLogChanged() {
    if (periodLog_ && periodLog_->Changed())
        gui::TryOrShowError(this, [this] { periodLog_->Save(); });
    if (ready_ && Calendar() != nullptr)
        FillDayPanel(Calendar()->CalendarDate());
}

} // namespace vemora
