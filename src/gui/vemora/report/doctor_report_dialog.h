#pragma once

#include "core/shared/locale.h"
#include "core/vemora/dir.h"
#include "core/vemora/report/doctor_report.h"

#include <QDialog>
#include <QString>

#include <functional>

class QDateEdit;
class QPrinter;
class QPushButton;

namespace vemora {

// Tools > "Doctor's Report…": the days to report on, and the report opened in the browser,
// printed, or saved as a PDF. The page is Build/doctor.html, read from the trackers' files and
// the health tables each time.
class TfrmDoctorReport : public QDialog {
    Q_OBJECT
public:
    // `base` carries what the report shows besides the files: the title, today, the cycle
    // settings, the units and the height. `printer` replaces the default printer (tests).
    TfrmDoctorReport(const TDir& dir, TDoctorReportData base, const core::Locale& locale,
                     QPrinter* printer, QWidget* parent = nullptr);

    // Writes Build/doctor.html for the chosen days; throws on a file that cannot be read or
    // written. Returns its path.
    QString WriteReport();

private slots:
    void btnOpenClick();
    void btnPrintClick();
    void btnSavePdfClick();

private:
    bool RangeIsValid();
    void ReadHealthTables(TDoctorReportData& data) const;

    const TDir& dir_;
    TDoctorReportData base_;
    core::Locale locale_;
    QPrinter* printer_;
    QDateEdit* dtFrom = nullptr;
    QDateEdit* dtTo = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSavePdf = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vemora
