// Tools > "Doctor's Report…": the main window hands the dialog what only it knows.
#include "gui/shared/message_box.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/report/doctor_report_dialog.h"

namespace vemora {

void TForm1::mDoctorReportClick() {
    if (!dir_)
        return;
    // The report reads the files, so what the trackers show goes into them first.
    for (int view = 0; view < kViewCount; ++view)
        if (core::TTracker* tracker = trackers_.Tracker(static_cast<TView>(view)))
            gui::TryOrShowError(this, [tracker] { tracker->SaveData(); });
    TDoctorReportData base;
    base.Title = branding_.AppName;
    base.Created = env_.GetClock().Today();
    base.Cycle = CycleModel().Settings();
    if (config_) {
        base.TemperatureUnits = config_->TemperatureUnits;
        base.MeasureUnits = config_->MeasureUnits;
        base.Height = config_->BMIHeight;
    }
    TfrmDoctorReport dialog(*dir_, base, env_.Locale, reportPrinter_, this);
    dialog.exec();
}

} // namespace vemora
