/*
 * Shows and edits a window of days as three grids: dates on top, temperature bars below, body
 * signs at the bottom. The data lives in chart_; the grid items hold only text copied from it, and
 * the paint methods turn that text into bars, hearts and labels. A click changes chart_ first,
 * then the items, then saves. A changed reading also marks the report as due, and a single-shot
 * timer writes it once the clicks pause. The report's picture is a grab of Basal_Panel, so
 * whatever is placed in that panel appears in the report.
 */
#include "gui/vemora/trackers/basal/basal_form.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/report_pdf.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/painted_cells.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora {

namespace {

// Width of the label column in the two lower grids. The date grid has no such column and is
// indented by the same amount, which keeps its dates above their days.
constexpr int kLabelColWidth = 60;
constexpr int kDayColWidth = 18;
constexpr int kBasalRowHeight = 14;
constexpr int kSexRowHeight = 15;
constexpr int kDateRowHeight = 13;
// Row of the signs grid that is painted as a heart instead of text. It must match the position of
// "Intercourse" in the sign labels.
constexpr int kIntercourseRow = 3;
constexpr int kReportDelayMs = 1000;

const QColor kStripe(247, 247, 247);
const QColor kCoverLine(255, 128, 255);

// Makes a read-only text block that shows all its lines at once. It has neither scroll bars nor
// wrapping, so its height is computed from the line count: four lines of 15 pixels give 4 * 15 +
// 10 = 70.
QPlainTextEdit* Memo(const QString& name, const QStringList& lines, QWidget* parent) {
    auto* memo = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    const int lineHeight = memo->fontMetrics().lineSpacing();
    memo->setFixedHeight(lineHeight * static_cast<int>(lines.size()) + 10);
    return memo;
}

using gui::Label;
using gui::Q;

} // namespace

// The directory, configuration and locale are kept as references, so they must outlive the form.
// The callbacks are copied.
TfrmBasal::TfrmBasal(const TTrackerContext& context, QWidget* parent)
    : QWidget(parent), dir_(context.Dir), config_(context.Config), locale_(context.Env.Locale),
      setSelectedDate_(context.SetSelectedDate), cycleModel_(context.CycleModel),
      periodMarkChanged_(context.PeriodMarkChanged),
      chart_(context.Dir.BasalDir, context.Env.Locale),
      heart_(Picture(QStringLiteral("heart.png"))) {
    setObjectName(QStringLiteral("frmBasal"));
    setAutoFillBackground(true);
    // The chart is white paper with black writing in every theme: it is also the report's picture.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::ButtonText, Qt::black);
    setPalette(white);

    // The grids and legends go into a panel of their own, because WriteReport() grabs that panel
    // and not the whole form.
    Basal_Panel = new QWidget(this);
    Basal_Panel->setObjectName(QStringLiteral("Basal_Panel"));
    Basal_Panel->setAutoFillBackground(true);
    Basal_Panel->setPalette(white);
    auto* row = new QHBoxLayout(Basal_Panel);
    row->setContentsMargins(8, 4, 8, 4);
    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    left->addWidget(BuildTitle());
    left->addWidget(BuildCharts());
    left->addStretch(1);
    row->addLayout(left);
    row->addWidget(BuildLegends());
    row->addStretch(1);

    reportTimer_ = new QTimer(this);
    reportTimer_->setObjectName(QStringLiteral("ReportTimer"));
    // Single shot with a fixed interval: each start() begins the second anew, so a run of quick
    // clicks leads to one report, written 1000 ms after the last.
    reportTimer_->setSingleShot(true);
    reportTimer_->setInterval(kReportDelayMs);
    connect(reportTimer_, &QTimer::timeout, this, &TfrmBasal::ReportTimerTimer);

    // The line is no part of the panel, which is also the report's picture.
    failureLine_ = new gui::TReadFailureLine(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(failureLine_);
    fill->addWidget(Basal_Panel);
}

QWidget* TfrmBasal::BuildTitle() {
    auto* title = new QWidget(Basal_Panel);
    auto* line = new QHBoxLayout(title);
    line->setContentsMargins(0, 0, 0, 0);
    Label1 = Label(QStringLiteral("Label1"), QStringLiteral("Basal Body"), title);
    ui_title = Label(QStringLiteral("ui_title"), QStringLiteral("Temperature "), title);
    QFont big = Label1->font();
    big.setPixelSize(18);
    big.setBold(true);
    Label1->setFont(big);
    ui_title->setFont(big);
    ui_title->setStyleSheet(QStringLiteral("color: rgb(255, 128, 255);"));
    SpeedButton7 = new QToolButton(title);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setText(QStringLiteral("<html>"));
    SpeedButton7->setAutoRaise(true);
    SpeedButton5 = new QToolButton(title);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("Print"));
    SpeedButton5->setToolTip(QStringLiteral("Print"));
    SpeedButton5->setAutoRaise(true);
    SavePdf1 = new QToolButton(title);
    SavePdf1->setObjectName(QStringLiteral("SavePdf1"));
    SavePdf1->setText(QStringLiteral("Save as PDF\u2026"));
    SavePdf1->setAutoRaise(true);
    connect(SpeedButton7, &QToolButton::clicked, this, &TfrmBasal::SpeedButton7Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TfrmBasal::SpeedButton5Click);
    connect(SavePdf1, &QToolButton::clicked, this, &TfrmBasal::SavePdf1Click);
    line->addWidget(Label1);
    line->addWidget(ui_title);
    line->addStretch(1);
    line->addWidget(SpeedButton7);
    line->addWidget(SpeedButton5);
    line->addWidget(SavePdf1);
    return title;
}

QWidget* TfrmBasal::BuildCharts() {
    auto* charts = new QWidget(Basal_Panel);
    auto* column = new QVBoxLayout(charts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Here columns count from 0 and there is no label column, so column c shows day c + 1 of the
    // chart. In the other two grids column k is day k.
    Date_Chart = MakeFixedGrid(QStringLiteral("Date_Chart"), kBasalDays, 3, kDayColWidth,
                               kDayColWidth, kDateRowHeight, charts);
    // Disabled, so the header takes no clicks; days are chosen in the grids below.
    Date_Chart->setEnabled(false);
    QFont narrow = Date_Chart->font();
    narrow.setPixelSize(9);
    narrow.setStretch(QFont::Condensed);
    Date_Chart->setFont(narrow);
    Date_Chart->setItemDelegate(
        new TPaintedCells(Date_Chart, [this](QPainter* p, const QRect& r, int row, int col) {
            PaintDateCell(p, r, row, col);
        }));
    auto* dateRow = new QHBoxLayout();
    dateRow->setContentsMargins(0, 0, 0, 0);
    // Moves the first date to x = 60, where the first day column of the grids below begins after
    // their label column.
    dateRow->addSpacing(kLabelColWidth);
    dateRow->addWidget(Date_Chart);
    dateRow->addStretch(1);
    column->addLayout(dateRow);

    // One more column for the labels and one more row for the cycle days, which leaves row and
    // column numbers from 1 usable directly as temperature row and day.
    Basal_Chart = MakeFixedGrid(QStringLiteral("Basal_Chart"), kBasalDays + 1, kBasalRows + 1,
                                kLabelColWidth, kDayColWidth, kBasalRowHeight, charts);
    QFont small = Basal_Chart->font();
    small.setPixelSize(10);
    Basal_Chart->setFont(small);
    Basal_Chart->setItemDelegate(
        new TPaintedCells(Basal_Chart, [this](QPainter* p, const QRect& r, int row, int col) {
            PaintBasalCell(p, r, row, col);
        }));
    connect(Basal_Chart, &QTableWidget::cellClicked, this, &TfrmBasal::Basal_ChartClick);
    column->addWidget(Basal_Chart);
    column->addSpacing(4);

    Sex_Chart = MakeFixedGrid(QStringLiteral("Sex_Chart"), kBasalDays + 1, 4, kLabelColWidth,
                              kDayColWidth, kSexRowHeight, charts);
    Sex_Chart->setFont(small);
    // Without mouse tracking cellEntered would come only while a button is held, and the hover
    // hints would not follow the pointer.
    Sex_Chart->setMouseTracking(true);
    Sex_Chart->setItemDelegate(
        new TPaintedCells(Sex_Chart, [this](QPainter* p, const QRect& r, int row, int col) {
            PaintSexCell(p, r, row, col);
        }));
    // The press selects the day and the completed click changes the sign, so the day is already
    // selected when Sex_ChartMouseUp() runs.
    connect(Sex_Chart, &QTableWidget::cellPressed, this, &TfrmBasal::Sex_ChartSelectCell);
    connect(Sex_Chart, &QTableWidget::cellClicked, this, &TfrmBasal::Sex_ChartMouseUp);
    connect(Sex_Chart, &QTableWidget::cellEntered, this, &TfrmBasal::Sex_ChartMouseMove);
    column->addWidget(Sex_Chart);
    // The order fixes the row numbers used by the click, hover and paint methods: 1 discharge, 2
    // cervix, 3 intercourse.
    const char* signs[] = {"Cycle Day", "Discharge", "Cervix", "Intercourse"};
    for (int r = 0; r < 4; ++r)
        Sex_Chart->item(r, 0)->setText(QString::fromLatin1(signs[r]));
    return charts;
}

QWidget* TfrmBasal::BuildLegends() {
    auto* legends = new QWidget(Basal_Panel);
    auto* column = new QVBoxLayout(legends);
    column->setContentsMargins(0, 30, 0, 0);
    Memo1 = Memo(QStringLiteral("Memo1"),
                 {QStringLiteral("P  -  Period"), QStringLiteral("W -  Wet Mucus"),
                  QStringLiteral("S  -  Sticky Mucus"), QStringLiteral("D  -  Dry. No discharge")},
                 legends);
    Memo3 = Memo(QStringLiteral("Memo3"), {QStringLiteral("S - Soft"), QStringLiteral("H - Hard")},
                 legends);
    auto* cover = new QHBoxLayout();
    Label2 = Label(QStringLiteral("Label2"), QStringLiteral("___"), legends);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 128, 255);"));
    Label3 = Label(QStringLiteral("Label3"), QStringLiteral("Cover Line"), legends);
    cover->addWidget(Label2);
    cover->addWidget(Label3);
    cover->addStretch(1);
    Memo2 = Memo(
        QStringLiteral("Memo2"),
        {QStringLiteral("The day that the "), QStringLiteral("temperature jumps above "),
         QStringLiteral("the cover line, and "), QStringLiteral("continues to  increase "),
         QStringLiteral("after is likely to be the "), QStringLiteral("ovulation day. The next "),
         QStringLiteral("three days are when you "), QStringLiteral("are the most fertile. ")},
        legends);
    QPalette grey = Memo2->palette();
    grey.setColor(QPalette::Text, QColor(128, 128, 128));
    Memo2->setPalette(grey);
    // The blocks cannot scroll sideways, so each is made at least as wide as its longest line plus
    // the document margin on both sides; a narrower one would cut the text off.
    for (QPlainTextEdit* memo : {Memo1, Memo3, Memo2}) {
        int widest = 0;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
        memo->setMinimumWidth(widest + 2 * memo->document()->documentMargin() + 4);
    }
    column->addWidget(Memo1);
    column->addWidget(Memo3);
    column->addLayout(cover);
    column->addWidget(Memo2);
    column->addStretch(1);
    return legends;
}

// Selects the day without its time, loads the window for it and refills the grids. selected_ must
// be set before ShowChart(), since the date cells compare their day with it when painted.
void TfrmBasal::LoadDate(core::TDateTime date) {
    selected_ = core::DateOf(date);
    chart_.Load(selected_);
    ShowChart();
}

// Puts an empty chart in place of the unreadable data, so that no values of an earlier date stay
// on screen, and then shows the failure above it. Changes are turned away by RefuseChange() while
// the failure lasts.
void TfrmBasal::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    selected_ = core::DateOf(date);
    chart_.ShowEmpty(selected_);
    ShowChart();
    failureLine_->Show(failure);
}

void TfrmBasal::ReadFailureCleared() {
    failureLine_->Show(std::nullopt);
}

bool TfrmBasal::RefuseChange() {
    // This check can open a message box, so callers put it last in their conditions: a click on a
    // label or outside the days is dropped silently.
    if (!ReadFailure())
        return false;
    gui::ShowError(this, Q(core::ReadFailureText(*ReadFailure())));
    return true;
}

// Copies the whole window from chart_ into the grid items. A filled cell is marked by a text of
// exactly one space, which PaintBasalCell() and PaintSexCell() compare against; any other text
// would leave the bar or heart undrawn.
void TfrmBasal::ShowChart() {
    for (int c = 0; c < kBasalDays; ++c) {
        const core::TDateTime day = chart_.DayOf(c + 1);
        Date_Chart->item(0, c)->setText(Q(core::FormatDateTime("ddd", day, locale_)));
        Date_Chart->item(1, c)->setText(Q(core::FormatDateTime("mmm", day, locale_)));
        Date_Chart->item(2, c)->setText(Q(core::FormatDateTime("d", day, locale_)));
    }
    Basal_Chart->item(0, 0)->setText(QStringLiteral("Cycle Day"));
    // The labels depend on the configured temperature unit, so they are rewritten on every load
    // instead of being set once when the grid is built.
    for (int r = 1; r <= kBasalRows; ++r)
        Basal_Chart->item(r, 0)->setText(Q(TemperatureLabel(r, config_.TemperatureUnits, locale_)));
    for (int k = 1; k <= kBasalDays; ++k) {
        ShowReading(k);
        Sex_Chart->item(1, k)->setText(Q(chart_.Discharge(k)));
        Sex_Chart->item(2, k)->setText(Q(chart_.Cervix(k)));
        Sex_Chart->item(kIntercourseRow, k)
            ->setText(chart_.Intercourse(k) ? QStringLiteral(" ") : QString());
    }
    ShowCycleDays();
    Date_Chart->viewport()->update();
    Basal_Chart->viewport()->update();
    Sex_Chart->viewport()->update();
}

// A reading r fills rows r..16 of its column.
void TfrmBasal::ShowReading(int k) {
    const int reading = chart_.Reading(k);
    // Every row is written, which also clears a previous bar. With reading 14, rows 14, 15 and 16
    // get the space and rows 1 to 13 become empty; a reading below 1 leaves the column empty.
    for (int r = 1; r <= kBasalRows; ++r)
        Basal_Chart->item(r, k)->setText(reading >= 1 && r >= reading ? QStringLiteral(" ")
                                                                      : QString());
}

// The numbers follow the last period and the cycle length as they stand now.
void TfrmBasal::ShowCycleDays() {
    // The settings are fetched on each call, not kept, because the last period and the cycle
    // length can change while the form is open. Both lower grids show the same numbers in row 0.
    const CycleSettings settings = cycleModel_().Settings();
    for (int k = 1; k <= kBasalDays; ++k) {
        const QString number = QString::number(
            CycleDayNumber(chart_.DayOf(k), settings.LastPeriod, settings.CycleLength));
        Basal_Chart->item(0, k)->setText(number);
        Sex_Chart->item(0, k)->setText(number);
    }
}

void TfrmBasal::RepaintCharts() {
    // Before the first load there is no window of days to number.
    if (!Loaded())
        return;
    ShowCycleDays();
    Date_Chart->viewport()->update();
    Basal_Chart->viewport()->update();
    Sex_Chart->viewport()->update();
}

// The readings are written at once. The report follows once the clicks pause: its picture
// costs many times the save of the year, and the buttons that show the report write it afresh.
void TfrmBasal::Save() {
    SaveYear();
    // Only a changed reading sets reportDue_, so a save without one does not start the timer.
    if (reportDue_)
        reportTimer_->start();
}

void TfrmBasal::ReportTimerTimer() {
    // The timer has no caller to catch an exception, so a failed write is shown here as a message.
    gui::TryOrShowError(this, [this] { WriteReport(); });
}

void TfrmBasal::SaveYear() {
    gui::TryOrShowError(this, [this] { chart_.Save(); });
}

void TfrmBasal::WriteReport() {
    // Stops a pending timer first: a report written now by a button would otherwise be written
    // once more when the timer fires.
    reportTimer_->stop();
    gui::SaveJpeg(Basal_Panel->grab().toImage(), Q(dir_.BuildDir + "basal.jpg"));
    core::SaveFileDurably(dir_.BuildDir + "Basal.html", BasalReportHtml());
    // Reached only when both files were written. If either write throws, the report stays due and
    // the next Save() starts the timer again.
    reportDue_ = false;
}

// Makes the day of a column the selected one, tells the main window if it gave a callback, and
// repaints the dates so that the red edges move. Columns count from 1 here.
void TfrmBasal::SelectColumn(int col) {
    selected_ = chart_.DayOf(col);
    if (setSelectedDate_)
        setSelectedDate_(selected_);
    Date_Chart->viewport()->update();
}

void TfrmBasal::Basal_ChartClick(int row, int col) {
    // Row 0 and column 0 hold labels, so only cells from 1 on are readings.
    if (!Loaded() || row < 1 || row > kBasalRows || col < 1 || col > kBasalDays || RefuseChange())
        return;
    if (!gui::TryOrShowError(this, [&] { chart_.SetReading(col, row); }))
        return;
    reportDue_ = true;
    // The bar is drawn from the value chart_ now holds, not from the clicked row, so the screen
    // agrees with what will be saved.
    ShowReading(col);
    SelectColumn(col);
    Basal_Chart->viewport()->update();
    SaveData();
}

void TfrmBasal::Sex_ChartSelectCell(int row, int col) {
    (void)row;
    // The row is not checked: a press on any row, the cycle day included, selects the day. Nothing
    // is changed, so this works during a read failure too.
    if (!Loaded() || col < 1 || col > kBasalDays)
        return;
    SelectColumn(col);
}

void TfrmBasal::Sex_ChartMouseUp(int row, int col) {
    if (!Loaded() || col < 1 || col > kBasalDays || row < 1 || RefuseChange())
        return;
    QString hint;
    bool periodMarked = false;
    // The sign is changed inside the guard, so an exception ends in a message and a false result;
    // the method then returns before saving or notifying anyone.
    const bool changed = gui::TryOrShowError(this, [&] {
        if (row == 1) {
            // Read before the click replaces it. The period mark counts as changed both when "P"
            // appears and when it goes away: from "P" to another sign wasPeriod is true, from
            // another sign to "P" the second test is.
            const bool wasPeriod = chart_.Discharge(col) == "P";
            const std::string sign = chart_.ClickDischarge(col);
            periodMarked = wasPeriod || sign == "P";
            Sex_Chart->item(row, col)->setText(Q(sign));
            hint = Q(DischargeClickHint(sign));
        } else if (row == 2) {
            const std::string sign = chart_.ClickCervix(col);
            Sex_Chart->item(row, col)->setText(Q(sign));
            hint = Q(CervixClickHint(sign));
        } else {
            const bool marked = chart_.ClickIntercourse(col);
            Sex_Chart->item(row, col)->setText(marked ? QStringLiteral(" ") : QString());
        }
    });
    if (!changed)
        return;
    // The intercourse row sets no hint, and the empty text then clears the tooltip left by another
    // cell.
    Sex_Chart->setToolTip(hint);
    if (!hint.isEmpty())
        QToolTip::showText(QCursor::pos(), hint, Sex_Chart);
    Sex_Chart->viewport()->update();
    // Signs are saved directly, without starting the report timer; the report buttons write the
    // report themselves before using it.
    SaveYear();
    // Notified after the save. The callback receives the changed day and a test that tells whether
    // a given day carries "P" in this form's tables, ignoring spaces around the sign; the test
    // uses this form and must not be called after it is gone.
    if (periodMarked && periodMarkChanged_)
        periodMarkChanged_(chart_.DayOf(col), [this](core::TDateTime day) {
            return core::format_text::Trim(chart_.Tables().Cell(day, kBasalDischarge)) == "P";
        });
}

void TfrmBasal::Sex_ChartMouseMove(int row, int col) {
    if (col < 1 || col > kBasalDays)
        return;
    QString hint;
    if (row == 1)
        hint = Q(DischargeHoverHint(chart_.Discharge(col)));
    else if (row == 2)
        hint = Q(CervixHoverHint(chart_.Cervix(col)));
    // Set for every day cell entered, also with an empty hint, so that a tooltip does not linger
    // on rows without one.
    Sex_Chart->setToolTip(hint);
}

void TfrmBasal::SpeedButton7Click() {
    // The document is opened only if the write succeeded; otherwise an older page could be shown
    // as if it were current.
    if (gui::TryOrShowError(this, [this] { WriteReport(); }))
        dir_.OpenDocument(dir_.BuildDir + "Basal.html");
}

// The page is written afresh, so that it shows the month on screen.
void TfrmBasal::SpeedButton5Click() {
    gui::TryOrShowError(this, [this] {
        WriteReport();
        gui::PrintHtmlReport(Q(dir_.BuildDir + "Basal.html"), gui::ReportWait::FixedDelay,
                             reportPrinter_);
    });
}

// The page is written afresh as for print; the PDF shows the panel drawn as vectors.
void TfrmBasal::SavePdf1Click() {
    // The selected day goes into the suggested name in ISO form, for example "Basal temperature
    // report 2024-03-05".
    const QString name =
        QStringLiteral("Basal temperature report ") + gui::ToQDate(selected_).toString(Qt::ISODate);
    gui::SaveAsPdf(this, name, [this](const QString& pdf) {
        WriteReport();
        // Written after WriteReport(), which makes the page and its JPEG; the pair passed below
        // names the JPEG and the SVG that stands in for it in the PDF.
        gui::SaveSvg(Basal_Panel, Q(dir_.BuildDir + "basal.svg"));
        gui::WriteHtmlReportPdf(Q(dir_.BuildDir + "Basal.html"), pdf,
                                {{QStringLiteral("basal.jpg"), QStringLiteral("basal.svg")}});
    });
}

QColor TfrmBasal::ColumnStripe(int col) const {
    // Odd columns are light grey and even ones white, counted from the first day column.
    return col % 2 == 1 ? kStripe : QColor(Qt::white);
}

void TfrmBasal::PaintDateCell(QPainter* painter, const QRect& rect, int row, int col) const {
    const core::TDateTime day = chart_.DayOf(col + 1);
    const QColor background = ToQColor(cycleModel_().DayColour(day));
    painter->fillRect(rect, background);
    painter->setPen(Qt::black);
    painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      Date_Chart->item(row, col)->text());
    // Compares whole day numbers, so a time of day in either value does not matter. The selected
    // day gets a red edge of two pixels on each side: in a cell spanning x = 0 to 17 these are 0
    // and 1, and 16 and 17.
    if (core::DayNumber(day) == core::DayNumber(selected_)) {
        painter->fillRect(QRect(rect.left(), rect.top(), 2, rect.height()), Qt::red);
        painter->fillRect(QRect(rect.right() - 1, rect.top(), 2, rect.height()), Qt::red);
    }
}

void TfrmBasal::PaintBasalCell(QPainter* painter, const QRect& rect, int row, int col) const {
    const QString text = Basal_Chart->item(row, col)->text();
    if (row == 0 || col == 0) {
        painter->fillRect(rect, Qt::white);
        painter->setPen(Qt::black);
        painter->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        return;
    }
    const bool focused = Basal_Chart->currentRow() == row && Basal_Chart->currentColumn() == col;
    QColor background = ColumnStripe(col);
    // The current cell takes the bar colour even without a reading, which makes the last clicked
    // cell visible above or below the bar.
    if (text == QLatin1String(" ") || focused)
        background = ToQColor(BarColour(chart_.Readings(), col));
    painter->fillRect(rect, background);
    // Painted last, over the bar, so the cover line stays visible across all day columns. It fills
    // the bottom four pixels: in a cell with y from 0 to 13 these are 10 to 13.
    if (row == kCoverRow)
        painter->fillRect(QRect(rect.left(), rect.bottom() - 3, rect.width(), 4), kCoverLine);
}

void TfrmBasal::PaintSexCell(QPainter* painter, const QRect& rect, int row, int col) const {
    const QString text = Sex_Chart->item(row, col)->text();
    painter->fillRect(rect, row == 0 || col == 0 ? QColor(Qt::white) : ColumnStripe(col));
    if (row == kIntercourseRow && col >= 1) {
        if (text == QLatin1String(" ") && !heart_.isNull()) {
            // Fits the picture inside the cell with a pixel to spare on each side and keeps its
            // proportions: an 18 by 15 cell leaves 16 by 13, so a square picture is drawn at 13 by
            // 13, centred.
            const QSize size = heart_.size().scaled(rect.size() - QSize(2, 2), Qt::KeepAspectRatio);
            const QRect at(rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
            painter->drawPixmap(at, heart_);
        }
        return;
    }
    painter->setPen(Qt::black);
    const Qt::Alignment align = col == 0 ? Qt::AlignVCenter | Qt::AlignLeft : Qt::AlignCenter;
    painter->drawText(rect.adjusted(2, 0, 0, 0), align, text);
}

TMadeTracker MakeBasalTracker(const TTrackerContext& context) {
    auto* form = new TfrmBasal(context, context.Owner);
    // The same object serves as the widget and as the tracker contract. It has no start-up call,
    // so Start stays empty and must be tested before it is called.
    return {TView::Basal, form, form, {}};
}

} // namespace vemora
