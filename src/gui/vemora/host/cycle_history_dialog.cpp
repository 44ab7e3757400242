/*
 * Shows a period log as a table, statistics and a bar chart, and lets the user change it. The log
 * is the single source: each part of Fill works its figures out anew from log_.Starts(), so
 * nothing kept in the widgets can go stale after a change. Adding and deleting both end in
 * ChangeLog, which edits the log, runs the owner's callback and calls Fill again. "Use My Average"
 * stands apart, as it changes the cycle setting and leaves the log alone. A read-only log is still
 * shown, with adding and deleting switched off.
 */
#include "gui/vemora/host/cycle_history_dialog.h"

#include "core/shared/format.h"
#include "core/vemora/cycle.h"
#include "core/vemora/cycle_history/cycle_stats.h"
#include "core/vemora/cycle_history/period_log.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/widget_builders.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <map>
#include <optional>

namespace vemora {

namespace {

// The order matches the header labels set in the constructor, and the table is made with three
// columns; a new column has to be added in all these places.
enum StartColumn { kStartColumn, kLengthColumn, kNoteColumn };

// The oldest day a period log can hold.
const QDate kOldestStart(1900, 1, 1);

// Only 1 takes the singular, so 0 reads "0 days".
QString Days(int days) {
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

// Expects a cycle already marked as an outlier and only tells the direction: with a median of 28,
// a length of 60 reads as longer and one of 14 as shorter. A length equal to the median would fall
// to "shorter".
QString OutlierNote(const TCycle& cycle, double median) {
    return cycle.Length > median ? QStringLiteral("not counted: far longer than usual")
                                 : QStringLiteral("not counted: far shorter than usual");
}

// The flags leave out ItemIsEditable, so a cell can be selected but not typed into. The table owns
// the item once setItem has taken it.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Asks for the day a period began; nothing when the user cancels.
std::optional<QDate> AskStart(QWidget* parent, const QDate& offered) {
    // The dialog lives on the stack and takes its child widgets with it, so the date has to be
    // read before this function returns.
    QDialog picker(parent);
    picker.setObjectName(QStringLiteral("frmAddStart"));
    picker.setWindowTitle(QStringLiteral("Add Start"));
    gui::SetDialogFrame(&picker);
    auto* caption = gui::Label(QStringLiteral("lblStartDay"),
                               QStringLiteral("The first day of the period:"), &picker);
    auto* day = new QDateEdit(offered, &picker);
    day->setObjectName(QStringLiteral("dtStart"));
    day->setCalendarPopup(true);
    day->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    // Only the lower end is limited here; btnAddStartClick turns down a day after today with a
    // message of its own.
    day->setMinimumDate(kOldestStart);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    buttons->setObjectName(QStringLiteral("btnsAddStart"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    auto* column = new QVBoxLayout(&picker);
    column->addWidget(caption);
    column->addWidget(day);
    column->addWidget(buttons);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return day->date();
}

} // namespace

// The log, the cycle controls and the clock are held by reference and must outlive the dialog,
// while the locale is copied. The widgets have to exist before the connections are made and before
// Fill runs, since Fill writes to nearly all of them.
TCycleHistoryDialog::TCycleHistoryDialog(TPeriodLog& log, TCycleControls& cycle,
                                         const core::Clock& clock, const core::Locale& locale,
                                         std::function<void()> logChanged, QWidget* parent)
    : QDialog(parent), log_(log), cycle_(cycle), clock_(clock), locale_(locale),
      logChanged_(std::move(logChanged)) {
    setObjectName(QStringLiteral("frmCycleHistory"));
    setWindowTitle(QStringLiteral("Cycle History"));
    gui::SetDialogFrame(this);

    lblReadError = gui::Label(QStringLiteral("lblReadError"), QString(), this);
    // The error text comes from outside the dialog, so it is shown as it is and not read as
    // markup.
    lblReadError->setTextFormat(Qt::PlainText);

    grdStarts = new QTableWidget(0, 3, this);
    grdStarts->setObjectName(QStringLiteral("grdStarts"));
    grdStarts->setHorizontalHeaderLabels(
        {QStringLiteral("Start"), QStringLiteral("Cycle"), QStringLiteral("Note")});
    grdStarts->verticalHeader()->hide();
    grdStarts->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStarts->setSelectionMode(QAbstractItemView::SingleSelection);
    grdStarts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStarts->setWordWrap(false);
    grdStarts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdStarts->horizontalHeader()->setStretchLastSection(true);
    grdStarts->setAlternatingRowColors(true);
    grdStarts->verticalHeader()->setDefaultSectionSize(grdStarts->fontMetrics().height() + 8);
    // Half a year of starts without scrolling.
    grdStarts->setMinimumSize(380, grdStarts->horizontalHeader()->sizeHint().height() +
                                       7 * grdStarts->verticalHeader()->defaultSectionSize());
    // Delete Start follows the selection, so each change of it has to reach the handler.
    connect(grdStarts, &QTableWidget::itemSelectionChanged, this,
            &TCycleHistoryDialog::grdStartsSelectionChange);

    auto* top = new QHBoxLayout();
    auto* startsColumn = new QVBoxLayout();
    startsColumn->addWidget(grdStarts, 1);
    auto* startButtons = new QHBoxLayout();
    btnAddStart =
        gui::Button(QStringLiteral("btnAddStart"), QStringLiteral("Add Start\u2026"), this);
    btnDeleteStart =
        gui::Button(QStringLiteral("btnDeleteStart"), QStringLiteral("Delete Start"), this);
    startButtons->addWidget(btnAddStart);
    startButtons->addWidget(btnDeleteStart);
    startButtons->addStretch(1);
    startsColumn->addLayout(startButtons);
    top->addLayout(startsColumn, 3);
    top->addSpacing(12);
    top->addLayout(BuildStatistics(), 2);

    BuildChart();
    lblChartNote = gui::Label(QStringLiteral("lblChartNote"), QString(), this);
    lblChartNote->setTextFormat(Qt::PlainText);
    lblChartNote->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    // The frame's minimum width for the title would otherwise stand in for the layout's.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addWidget(lblReadError);
    column->addLayout(top, 1);
    column->addWidget(chtLengths, 1);
    column->addWidget(lblChartNote);
    column->addLayout(BuildButtons());

    // These connections come after BuildStatistics, BuildChart and BuildButtons because
    // btnUseAverage and btnClose are null until then.
    connect(btnAddStart, &QPushButton::clicked, this, &TCycleHistoryDialog::btnAddStartClick);
    connect(btnDeleteStart, &QPushButton::clicked, this, &TCycleHistoryDialog::btnDeleteStartClick);
    connect(btnUseAverage, &QPushButton::clicked, this, &TCycleHistoryDialog::btnUseAverageClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // Buttons in a QDialog are auto-default, so Enter pressed in the table could set one of them
    // off.
    for (QPushButton* button : {btnAddStart, btnDeleteStart, btnUseAverage, btnClose})
        button->setAutoDefault(false);

    if (log_.ReadOnly()) {
        // The file on a line of its own, then why: lines of their own give the label its whole
        // height in the layout, which a wrapped text does not get on a small screen.
        QString error = QString::fromStdString(log_.ReadError());
        // Breaks only at the first colon that a space follows: "log.txt: bad line" becomes two
        // lines, while the colon in a path such as "C:\data" is passed over. Without such a colon
        // the text stays whole.
        if (const qsizetype at = error.indexOf(QStringLiteral(": ")); at > 0)
            error.replace(at, 2, QStringLiteral(":\n"));
        lblReadError->setText(error + QStringLiteral(".\nStarts cannot be added or deleted until "
                                                     "the file is mended."));
    }
    lblReadError->setVisible(log_.ReadOnly());
    // Delete Start is not set here, as Fill ends with the selection handler that decides it. Use
    // My Average stays open for a read-only log because it only reads the starts.
    btnAddStart->setEnabled(!log_.ReadOnly());
    Fill();
}

// Creates the value labels empty and returns a layout without a parent; the constructor adds it to
// the top row, which takes ownership. FillStatistics later fills the labels and decides which of
// them show.
QLayout* TCycleHistoryDialog::BuildStatistics() {
    auto* column = new QVBoxLayout();
    auto* title =
        gui::Label(QStringLiteral("lblStatisticsTitle"),
                   QStringLiteral("Up to the last %1 cycles").arg(kStatisticsCycles), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    pnlStatistics = gui::Named(new QWidget(this), QStringLiteral("pnlStatistics"));
    auto* grid = new QGridLayout(pnlStatistics);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto addRow = [&](const char* name, const QString& caption) {
        // The row number is taken once, before the caption goes in, because adding the caption
        // already raises rowCount and would push the value one row lower.
        const int row = grid->rowCount();
        const QString captionName = QString::fromLatin1(name) + QStringLiteral("Caption");
        grid->addWidget(gui::Label(captionName, caption, pnlStatistics), row, 0);
        QLabel* value = gui::Label(QString::fromLatin1(name), QString(), pnlStatistics);
        grid->addWidget(value, row, 1);
        return value;
    };
    lblCount = addRow("lblCount", QStringLiteral("Cycles counted:"));
    lblMean = addRow("lblMean", QStringLiteral("Average:"));
    lblShortest = addRow("lblShortest", QStringLiteral("Shortest:"));
    lblLongest = addRow("lblLongest", QStringLiteral("Longest:"));
    lblDeviation = addRow("lblDeviation", QStringLiteral("Standard deviation:"));
    grid->setColumnStretch(1, 1);
    column->addWidget(pnlStatistics);

    // This label and pnlStatistics take turns: FillStatistics shows exactly one of them.
    lblNoCycles =
        gui::Label(QStringLiteral("lblNoCycles"),
                   QStringLiteral("Record at least two starts to see your cycles."), this);
    lblNoCycles->setWordWrap(true);
    column->addWidget(lblNoCycles);

    btnUseAverage =
        gui::Button(QStringLiteral("btnUseAverage"), QStringLiteral("Use My Average"), this);
    column->addSpacing(6);
    column->addWidget(btnUseAverage, 0, Qt::AlignLeft);
    lblAverageNote = gui::Label(QStringLiteral("lblAverageNote"), QString(), this);
    lblAverageNote->setTextFormat(Qt::PlainText);
    lblAverageNote->setWordWrap(true);
    column->addWidget(lblAverageNote);
    column->addStretch(1);
    return column;
}

// Ownership runs down a chain: the view owns the chart, the chart owns the series and the axes,
// and the series owns the bar set. The member pointers only give FillChart access and must not be
// deleted.
void TCycleHistoryDialog::BuildChart() {
    lengths_ = new QBarSet(QStringLiteral("Cycle length"));
    lengths_->setObjectName(QStringLiteral("setLengths"));
    lengths_->setColor(QColor(200, 60, 90));
    lengths_->setLabelColor(Qt::black);
    auto* series = new QBarSeries();
    series->setObjectName(QStringLiteral("serLengths"));
    series->append(lengths_);
    series->setLabelsVisible(true);
    // Qt replaces "@value" with the bar's own value, here the length in days.
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart_ = new QChart();
    chart_->addSeries(series);
    chart_->legend()->hide();
    chart_->setBackgroundBrush(Qt::white);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chartStarts_ = new QBarCategoryAxis();
    chartStarts_->setTitleText(QStringLiteral("Cycle starting"));
    chartDays_ = new QValueAxis();
    chartDays_->setTitleText(QStringLiteral("Days"));
    chartDays_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks are counted from the anchor, giving 0, 5, 10 and so on whatever the range.
    // FillChart ends the range on a multiple of 5 to fit; change the interval and that sum
    // together.
    chartDays_->setTickType(QValueAxis::TicksDynamic);
    chartDays_->setTickAnchor(0);
    chartDays_->setTickInterval(5);
    // Twelve dates side by side.
    QFont labels = chartStarts_->labelsFont();
    labels.setPixelSize(11);
    chartStarts_->setLabelsFont(labels);
    chartDays_->setLabelsFont(labels);
    // An axis must belong to the chart before a series can be attached to it, so addAxis comes
    // before attachAxis.
    chart_->addAxis(chartStarts_, Qt::AlignBottom);
    chart_->addAxis(chartDays_, Qt::AlignLeft);
    series->attachAxis(chartStarts_);
    series->attachAxis(chartDays_);
    chtLengths = new QChartView(chart_, this);
    chtLengths->setObjectName(QStringLiteral("chtLengths"));
    chtLengths->setRenderHint(QPainter::Antialiasing);
    chtLengths->setMinimumSize(560, 220);
}

QLayout* TCycleHistoryDialog::BuildButtons() {
    btnClose = gui::Button(QStringLiteral("btnClose"), QStringLiteral("Close"), this);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(btnClose);
    return row;
}

QString TCycleHistoryDialog::DayText(core::TDateTime day) const {
    return QString::fromStdString(core::FormatDateTime("mmm d, yyyy", day, locale_));
}

// The selection handler runs last because FillStarts empties the table and with it the selection;
// Delete Start has to be judged on the new rows.
void TCycleHistoryDialog::Fill() {
    FillStarts();
    FillStatistics();
    FillChart();
    grdStartsSelectionChange();
}

// Lists the starts from the back of the log to the front. A start that opens a finished cycle
// shows that cycle's length; one without a cycle shows how far it has run.
void TCycleHistoryDialog::FillStarts() {
    const std::vector<core::TDateTime>& starts = log_.Starts();
    const std::vector<TCycle> cycles = Cycles(starts);
    const double median = RecentMedian(cycles);
    // Keyed by start, so that each row can look up its cycle. The start without an entry is told
    // apart by that alone.
    std::map<core::TDateTime, TCycle> cycleOf;
    for (const TCycle& cycle : cycles)
        cycleOf[cycle.Start] = cycle;
    const int today = core::DayNumber(clock_.Today());

    // Going through zero drops the old items and their selection; setting the new count alone
    // would keep the rows that still fit.
    grdStarts->setRowCount(0);
    grdStarts->setRowCount(static_cast<int>(starts.size()));
    int row = 0;
    for (auto start = starts.rbegin(); start != starts.rend(); ++start, ++row) {
        QString length;
        QString note;
        if (const auto found = cycleOf.find(*start); found != cycleOf.end()) {
            length = Days(found->second.Length);
            if (found->second.Outlier)
                note = OutlierNote(found->second, median);
        } else if (const int day = today - core::DayNumber(*start) + 1; day >= 1) {
            // The first day counts as day 1: a start four days before today reads "day 5". A start
            // after today gives 0 or less, misses this branch and leaves both cells blank.
            length = QStringLiteral("day %1").arg(day);
            note = QStringLiteral("running");
        }
        QTableWidgetItem* startItem = Cell(DayText(*start));
        // The date itself is kept beside its text, so btnDeleteStartClick gets the exact value
        // back without parsing a localized string.
        startItem->setData(Qt::UserRole, *start);
        grdStarts->setItem(row, kStartColumn, startItem);
        grdStarts->setItem(row, kLengthColumn, Cell(length));
        grdStarts->setItem(row, kNoteColumn, Cell(note));
    }
}

// With no counted cycle the function stops after switching the widgets over; the value labels keep
// their old text, which does no harm as their panel is hidden.
void TCycleHistoryDialog::FillStatistics() {
    const TCycleStatistics statistics = CycleStatistics(Cycles(log_.Starts()));
    const bool any = statistics.Count > 0;
    pnlStatistics->setVisible(any);
    lblNoCycles->setVisible(!any);
    btnUseAverage->setEnabled(any);
    if (!any)
        return;
    // The mean and the deviation are fractions and get one decimal; the shortest and longest are
    // whole days and go through Days.
    const auto oneDecimal = [this](double days) {
        return QString::fromStdString(core::FormatFixed(days, 1, locale_)) +
               QStringLiteral(" days");
    };
    lblCount->setText(QString::number(statistics.Count));
    lblMean->setText(oneDecimal(statistics.Mean));
    lblShortest->setText(Days(statistics.Shortest));
    lblLongest->setText(Days(statistics.Longest));
    lblDeviation->setText(oneDecimal(statistics.StandardDeviation));
}

void TCycleHistoryDialog::FillChart() {
    const std::vector<TCycle> cycles = Cycles(log_.Starts());
    // Sorts the cycles into bars and footnote. A cycle that is neither counted nor an outlier goes
    // into neither, so the note speaks only of outliers.
    std::vector<TCycle> counted;
    QStringList leftOut;
    for (const TCycle& cycle : cycles) {
        if (cycle.Counted)
            counted.push_back(cycle);
        else if (cycle.Outlier)
            leftOut << QStringLiteral("%1 (%2)").arg(DayText(cycle.Start), Days(cycle.Length));
    }
    // A year of cycles can begin twice on the same day of the month: the year then tells them
    // apart.
    QStringList labels;
    // The first pass tries short labels and stops if they all differ; otherwise the second adds
    // the year. If "Jan 3" occurs twice, all labels get a year, not just those two. The category
    // axis drops a repeated name, which would shift the later dates against their bars.
    bool withYear = false;
    for (const bool year : {false, true}) {
        labels.clear();
        for (const TCycle& cycle : counted)
            labels << QString::fromStdString(
                core::FormatDateTime(year ? "mmm d ''yy" : "mmm d", cycle.Start, locale_));
        withYear = year;
        // A set holds equal labels once, so a smaller size than the list means a duplicate.
        if (QSet<QString>(labels.begin(), labels.end()).size() == labels.size())
            break;
    }
    // The longer labels stand slanted to keep clear of each other.
    chartStarts_->setLabelsAngle(withYear ? -45 : 0);
    QList<qreal> values;
    // The axis ends at the next multiple of 5 strictly above this value by whole-number division:
    // 29 gives (5 + 1) * 5 = 30, and 30 gives 35, so a bar never touches the top. With no cycles
    // it is 5.
    int longest = 0;
    for (const TCycle& cycle : counted) {
        values << cycle.Length;
        longest = std::max(longest, cycle.Length);
    }
    // The values are swapped inside the same bar set, which keeps its colours and its place in the
    // series. Bars and categories are matched by position, so both have to be filled from
    // `counted` in the same order.
    lengths_->remove(0, lengths_->count());
    lengths_->append(values);
    chartStarts_->setCategories(labels);
    // Room above the longest bar for its label, on a whole tick.
    chartDays_->setRange(0, (longest / 5 + 1) * 5);
    // An empty chart is hidden, but the note below may still show when outliers are all there is.
    chtLengths->setVisible(!counted.empty());
    lblChartNote->setText(leftOut.isEmpty()
                              ? QString()
                              : QStringLiteral("Not in the chart, as they are not counted: ") +
                                    leftOut.join(QStringLiteral(", ")) + QLatin1Char('.'));
    lblChartNote->setVisible(!leftOut.isEmpty());
}

// Runs on each change of selection and at the end of Fill, and asks the log too, so a selected row
// in a read-only log does not enable the button.
void TCycleHistoryDialog::grdStartsSelectionChange() {
    btnDeleteStart->setEnabled(!log_.ReadOnly() && !grdStarts->selectedItems().isEmpty());
}

// If the change fails, or reports that it altered nothing, the callback and the redraw are both
// skipped. The callback comes before Fill.
void TCycleHistoryDialog::ChangeLog(const std::function<bool()>& change) {
    bool changed = false;
    if (!gui::TryOrShowError(this, [&] { changed = change(); }) || !changed)
        return;
    // An empty std::function throws when called, so a dialog made without a callback has to be
    // allowed for.
    if (logChanged_)
        logChanged_();
    Fill();
}

// Turns down a day after today and a day already in the log, each with its own message, before the
// log is touched. Today itself is accepted.
void TCycleHistoryDialog::btnAddStartClick() {
    if (log_.ReadOnly())
        return;
    const std::optional<QDate> picked = AskStart(this, gui::ToQDate(clock_.Today()));
    if (!picked)
        return;
    const core::TDateTime day = gui::FromQDate(*picked);
    if (day > clock_.Today()) {
        gui::ShowMessage(this, QMessageBox::Warning, windowTitle(),
                         DayText(day) + QStringLiteral(" lies after today: a start can be "
                                                       "recorded once the period has begun."));
        return;
    }
    // Asked beforehand so that the user gets a reason; ChangeLog stays silent when the change
    // returns false.
    if (log_.Contains(day)) {
        gui::ShowMessage(this, QMessageBox::Information, windowTitle(),
                         DayText(day) + QStringLiteral(" is recorded already."));
        return;
    }
    // Capturing by reference is sound because ChangeLog runs the function before it returns.
    ChangeLog([&] { return log_.Add(day); });
}

// The guard on the log and the selection repeats what the button's state already ensures, and it
// also keeps first() from being called on an empty list.
void TCycleHistoryDialog::btnDeleteStartClick() {
    const QList<QTableWidgetItem*> selected = grdStarts->selectedItems();
    if (log_.ReadOnly() || selected.isEmpty())
        return;
    // Selecting a row selects its cells in all columns, so the first item only supplies the row;
    // the date is stored in the start column alone.
    const core::TDateTime day =
        grdStarts->item(selected.first()->row(), kStartColumn)->data(Qt::UserRole).toDouble();
    const QMessageBox::StandardButton answer =
        gui::ShowMessage(this, QMessageBox::Question, windowTitle(),
                         QStringLiteral("Delete the period start of %1?").arg(DayText(day)),
                         QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    ChangeLog([&] { return log_.Remove(day); });
}

// Takes the mean from the log and not from lblMean, whose text is rounded to one decimal. With no
// counted cycle there is no average, and the setting stays as it is.
void TCycleHistoryDialog::btnUseAverageClick() {
    const TCycleStatistics statistics = CycleStatistics(Cycles(log_.Starts()));
    if (statistics.Count == 0)
        return;
    const TAverageLength average = AverageCycleLength(statistics.Mean);
    // The setting gets the whole number of days from AverageCycleLength, not the mean itself.
    // Outside only decides how the result is told: a message box and a note, or the note alone.
    cycle_.SetCycleLength(average.Days);
    if (average.Outside) {
        const QString text =
            QStringLiteral("Your average of %1 days lies outside %2 to %3 days; Cycle Length is "
                           "set to %4.")
                .arg(QString::fromStdString(core::FormatFixed(statistics.Mean, 1, locale_)))
                .arg(kMinCycleLength)
                .arg(kMaxCycleLength)
                .arg(average.Days);
        lblAverageNote->setText(text);
        gui::ShowMessage(this, QMessageBox::Information, windowTitle(), text);
    } else {
        lblAverageNote->setText(QStringLiteral("Cycle Length is set to %1.").arg(average.Days));
    }
}

} // namespace vemora
