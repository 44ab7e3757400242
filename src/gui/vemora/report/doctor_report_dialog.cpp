/*
 * Turns a chosen span of days into an HTML page of tracker and health data, then opens, prints or
 * exports it. Each of the three actions takes the same path: RangeIsValid checks the two date
 * fields, WriteReport fills a copy of the base data and writes doctor.html, and the returned path
 * goes on to the browser, printer or PDF writer. The data is read anew at every click, so the page
 * follows the dates and files of that moment. WriteReport does not check the range itself, so a
 * caller does that first.
 */
#include "gui/vemora/report/doctor_report_dialog.h"

#include "core/shared/file_io.h"
#include "core/vemora/report/doctor_report_data.h"
#include "gui/shared/database.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/report_pdf.h"
#include "gui/shared/widget_builders.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace vemora {

namespace {

// The rows of a health table, its columns in order; nothing when the table is missing. Rows the
// user added and left empty are skipped.
std::vector<std::vector<std::string>> TableRows(gui::TDatabase& db, const QString& table,
                                                const QStringList& columns) {
    std::vector<std::vector<std::string>> rows;
    if (!db.HasTable(table))
        return rows;
    // Names cannot be bound as SQL parameters, so they go into the statement text, each passed
    // through db.Name first.
    QStringList names;
    for (const QString& column : columns)
        names << db.Name(column);
    QSqlQuery query = db.Exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(names.join(QStringLiteral(", ")), db.Name(table)));
    while (query.next()) {
        std::vector<std::string> row;
        bool any = false;
        for (int c = 0; c < columns.size(); ++c) {
            row.push_back(query.value(c).toString().toStdString());
            // A row of "", "  ", "" is dropped, while "", "Flu", "" is kept whole with its texts
            // untrimmed, so a kept row has one entry per column.
            any = any || !query.value(c).toString().trimmed().isEmpty();
        }
        if (any)
            rows.push_back(std::move(row));
    }
    return rows;
}

QDateEdit* MakeDateEdit(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    return edit;
}

} // namespace

// Keeps a reference to `dir` and the bare `printer` pointer, so both must outlive the dialog; the
// base data and the locale are its own copies.
TfrmDoctorReport::TfrmDoctorReport(const TDir& dir, TDoctorReportData base,
                                   const core::Locale& locale, QPrinter* printer, QWidget* parent)
    : QDialog(parent), dir_(dir), base_(std::move(base)), locale_(locale), printer_(printer) {
    setObjectName(QStringLiteral("frmDoctorReport"));
    setWindowTitle(QStringLiteral("Doctor's Report"));

    // Reads base_, because `base` has already been moved from.
    const QDate today = gui::ToQDate(base_.Created);
    dtFrom = MakeDateEdit("dtFrom", this);
    // addMonths falls back to the last day of a shorter month: from May 31, 2023 the range starts
    // on Feb 28, 2023.
    dtFrom->setDate(today.addMonths(-3));
    dtTo = MakeDateEdit("dtTo", this);
    dtTo->setDate(today);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("From:"), dtFrom);
    form->addRow(QStringLiteral("To:"), dtTo);

    btnOpen = gui::Button(QStringLiteral("btnOpen"), QStringLiteral("Open in Browser"), this);
    btnPrint = gui::Button(QStringLiteral("btnPrint"), QStringLiteral("Print"), this);
    btnSavePdf =
        gui::Button(QStringLiteral("btnSavePdf"), QStringLiteral("Save as PDF\u2026"), this);
    btnClose = gui::Button(QStringLiteral("btnClose"), QStringLiteral("Close"), this);
    // Buttons in a QDialog are auto-default, so Enter in a date field could otherwise press one of
    // them.
    for (QPushButton* button : {btnOpen, btnPrint, btnSavePdf, btnClose})
        button->setAutoDefault(false);
    connect(btnOpen, &QPushButton::clicked, this, &TfrmDoctorReport::btnOpenClick);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmDoctorReport::btnPrintClick);
    connect(btnSavePdf, &QPushButton::clicked, this, &TfrmDoctorReport::btnSavePdfClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnSavePdf);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
}

bool TfrmDoctorReport::RangeIsValid() {
    // Equal dates pass, giving a report on a single day; May 2 to May 1 gets the warning and
    // false.
    if (dtFrom->date() <= dtTo->date())
        return true;
    gui::ShowMessage(this, QMessageBox::Warning, windowTitle(),
                     QStringLiteral("The first day lies after the last day."));
    return false;
}

// Appends to the lists in `data`, so it needs a fresh copy each time. The From and To days are not
// applied here: rows of any date are passed on.
void TfrmDoctorReport::ReadHealthTables(TDoctorReportData& data) const {
    const QString file = QString::fromStdString(dir_.DBDir + "health.db");
    // A program that never opened its health tables has none to report; none is made here.
    if (!QFileInfo(file).isFile())
        return;
    // Opening a missing SQLite file would create it, so the check above has to stay ahead of this
    // line.
    gui::TDatabase db(file);
    // The row indexes follow the order of the column list, so the two must change together.
    for (const auto& row :
         TableRows(db, QStringLiteral("Health_Prescription"),
                   {QStringLiteral("Date_Start_End"), QStringLiteral("Medication_Dosage"),
                    QStringLiteral("Special_Notes")}))
        data.Prescriptions.push_back({row[0], row[1], row[2]});
    for (const auto& row : TableRows(db, QStringLiteral("Health_Immunization"),
                                     {QStringLiteral("Vaccines"), QStringLiteral("Date_Received")}))
        data.Immunizations.push_back({row[0], row[1]});
    // A missing table yields no rows, so a database with only some of the tables still reports the
    // others.
    for (const auto& row : TableRows(
             db, QStringLiteral("Health_Appointments"),
             {QStringLiteral("StartTime"), QStringLiteral("Doctor"), QStringLiteral("Reason")}))
        data.Appointments.push_back({row[0], row[1], row[2]});
}

QString TfrmDoctorReport::WriteReport() {
    // Working on a copy leaves base_ untouched; otherwise a second click would list each
    // prescription twice.
    TDoctorReportData data = base_;
    data.From = gui::FromQDate(dtFrom->date());
    data.To = gui::FromQDate(dtTo->date());
    ReadTrackerData(data, {dir_.BasalDir, dir_.WeightDir, dir_.HeartDir, dir_.HealthDir}, locale_);
    ReadHealthTables(data);
    const std::string path = dir_.BuildDir + "doctor.html";
    core::SaveFileDurably(path, DoctorReportHtml(data, locale_));
    return QString::fromStdString(path);
}

void TfrmDoctorReport::btnOpenClick() {
    if (!RangeIsValid())
        return;
    QString page;
    // `page` is filled inside the guarded call and used only when that call succeeded.
    if (gui::TryOrShowError(this, [&] { page = WriteReport(); }))
        dir_.OpenDocument(page.toStdString());
}

void TfrmDoctorReport::btnPrintClick() {
    if (!RangeIsValid())
        return;
    gui::TryOrShowError(this, [this] {
        gui::PrintHtmlReport(WriteReport(), gui::ReportWait::UntilLoaded, printer_);
    });
}

void TfrmDoctorReport::btnSavePdfClick() {
    if (!RangeIsValid())
        return;
    // ISO dates keep slashes out of the suggested name, as in "Doctor's report 2024-01-05 to
    // 2024-04-05".
    const QString name =
        QStringLiteral("Doctor's report %1 to %2")
            .arg(dtFrom->date().toString(Qt::ISODate), dtTo->date().toString(Qt::ISODate));
    // The report is written inside the callback, so doctor.html is touched only once there is a
    // PDF path to write to.
    gui::SaveAsPdf(this, name, [this](const QString& pdfPath) {
        gui::WriteHtmlReportPdf(WriteReport(), pdfPath);
    });
}

} // namespace vemora
