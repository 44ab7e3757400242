// The calendar report of the main window: the page with its two pictures, opened, printed or
// saved as PDF.
#include "core/shared/file_io.h"
#include "core/vemora/report/calendar_report.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/report_pdf.h"
#include "gui/vemora/host/calendar_page.h"
#include "gui/vemora/host/day_panel.h"
#include "gui/vemora/host/footer.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"

#include <QFile>

namespace vemora {

// Needs dir_, calendarPage_ and footer_ to be set. The page is written last, so an exception on
// the way leaves the previous calendar.html in place.
void TForm1::WriteCalendarReport() {
    const QString build = QString::fromStdString(dir_->BuildDir);
    // The page shows the shipped legend from beside itself.
    const std::string legend = dir_->BuildDir + "legend.jpg";
    // Copied only when absent; a legend already in the folder is kept as it is.
    if (!core::FileExists(legend))
        QFile::copy(QString::fromStdString(dir_->ShippedFile("Build/legend.jpg")),
                    QString::fromStdString(legend));
    // grab() renders the widget as it stands, so the picture has its present size, month and
    // colours.
    gui::SaveJpeg(Calendar()->grab().toImage(), build + QStringLiteral("calendar.jpg"));
    gui::SaveJpeg(calendarPage_->DayPanel()->ChartView()->grab().toImage(),
                  build + QStringLiteral("chart.jpg"));
    TCalendarReportData data;
    data.GoalText = footer_->GoalText().toStdString();
    data.SelectedDate = SelectedDate();
    data.LastPeriod = footer_->LastPeriod();
    data.CycleLength = footer_->CycleLength();
    data.LutealPhase = footer_->Luteal();
    // Today comes from the environment's clock and is separate from the selected date, which may
    // be any day.
    data.Today = env_.GetClock().Today();
    core::SaveFileDurably(dir_->BuildDir + "calendar.html", CalendarReportText(data, env_.Locale));
}

// Draws the same two widgets as the JPEGs, under the same base names. The names must match the
// pairs listed in ui_save_pdf_linkClick.
void TForm1::WriteCalendarDrawings() {
    const QString build = QString::fromStdString(dir_->BuildDir);
    gui::SaveSvg(Calendar(), build + QStringLiteral("calendar.svg"));
    gui::SaveSvg(calendarPage_->DayPanel()->ChartView(), build + QStringLiteral("chart.svg"));
}

void TForm1::Label9Click() {
    if (gui::TryOrShowError(this, [this] { WriteCalendarReport(); }))
        dir_->OpenDocument(dir_->BuildDir + "calendar.html");
}

void TForm1::ui_print_linkClick() {
    // Writing and printing share one guarded call, so a failed write skips the printing instead of
    // sending an older page.
    gui::TryOrShowError(this, [this] {
        WriteCalendarReport();
        gui::PrintHtmlReport(QString::fromStdString(dir_->BuildDir + "calendar.html"),
                             gui::ReportWait::UntilLoaded, reportPrinter_);
    });
}

// The PDF shows the page as printed, with the calendar and the chart drawn as vectors.
void TForm1::ui_save_pdf_linkClick() {
    const QString name =
        QStringLiteral("Calendar report ") + gui::ToQDate(SelectedDate()).toString(Qt::ISODate);
    // Both writers must run before the PDF is made, since it is built from their files on disk.
    // The pairs name the SVG that stands in for each JPEG; calendar.html itself is not changed, as
    // opening and printing use it too.
    gui::SaveAsPdf(this, name, [this](const QString& pdf) {
        WriteCalendarReport();
        WriteCalendarDrawings();
        gui::WriteHtmlReportPdf(QString::fromStdString(dir_->BuildDir + "calendar.html"), pdf,
                                {{QStringLiteral("calendar.jpg"), QStringLiteral("calendar.svg")},
                                 {QStringLiteral("chart.jpg"), QStringLiteral("chart.svg")}});
    });
}

} // namespace vemora
