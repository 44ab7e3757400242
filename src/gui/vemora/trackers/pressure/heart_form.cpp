/*
 * Shows a year's blood pressure readings as an editable table, a page of categories and a graph,
 * all fed from one log object. LoadReadings chooses the file, LoadDate reads it once, and
 * ShowTable copies the log into the cells. An edit goes the other way: the cell text is checked,
 * stored in the log and saved. The graph is redrawn from the log when its tab is opened, not after
 * each edit. Until a file has been read, Save writes nothing, so a failed read cannot replace the
 * file with an empty log.
 */
#include "gui/vemora/trackers/pressure/heart_form.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/trackers/pressure/pressure_categories.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace vemora {

namespace {

// The least width of each column in pixels; ShowTable widens a column whose heading needs more.
const int kColumnWidths[kPressureCols] = {110, 79, 79, 79, 50};

// The readings table's cells: the header row money green, the selected cell sky blue, odd rows
// pale blue, the text trimmed and drawn 1 pixel in from the corner.
class TReadingCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The table is white paper with black text, whatever the theme's page colour.
        QColor background = Qt::white;
        // The order of the tests decides the colour: the heading comes first, then selection, then
        // striping. Row 3 is pale blue until it is selected, while row 2 stays white.
        if (index.row() == 0)
            background = QColor(192, 220, 192);
        else if (option.state & QStyle::State_Selected)
            background = QColor(166, 202, 240);
        else if (index.row() % 2 == 1)
            background = QColor(244, 248, 253);
        painter->fillRect(option.rect, background);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString().trimmed());
    }
};

// The step between the reading axis's ticks: a whole number of readings, about ten ticks at most.
int ReadingTickStep(int span) {
    // Takes the first step that covers the span in ten intervals. A span of 31 passes over 1, 2
    // and 5 only as far as 50 >= 31, giving step 5 and ticks from 0 to 30.
    for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500})
        if (span <= step * 10)
            return step;
    // Reached only by spans above 5000.
    return 1000;
}

QLineSeries* Line(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries();
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(3);
    series->setPen(pen);
    return series;
}

void Fill(QLineSeries* series, const std::vector<TPressurePoint>& points) {
    QList<QPointF> list;
    for (const TPressurePoint& point : points)
        list << QPointF(point.Row, point.Value);
    // The new points take the place of all the old ones, so an empty list clears the line.
    series->replace(list);
}

} // namespace

TfrmHeart::TfrmHeart(std::string heartDir, const core::Locale& locale, const core::Clock& clock,
                     QWidget* parent)
    : QWidget(parent), heartDir_(std::move(heartDir)), locale_(locale), clock_(clock) {
    setObjectName(QStringLiteral("frmHeart"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* column = new QVBoxLayout(this);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    QFont title = lblDate->font();
    title.setPixelSize(16);
    title.setBold(true);
    lblDate->setFont(title);
    auto* buttons = new QHBoxLayout();
    auto* Label1 = new QLabel(QStringLiteral("Reading:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Add new Reading"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Delete Selected Row"));
    SpeedButton2->setText(QStringLiteral("\u2212"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmHeart::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmHeart::SpeedButton2Click);
    buttons->addWidget(Label1);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch(1);

    PG = new QTabWidget(this);
    PG->setObjectName(QStringLiteral("PG"));
    Pressure_Chart = new QTableWidget(0, kPressureCols, this);
    Pressure_Chart->setObjectName(QStringLiteral("Pressure_Chart"));
    Pressure_Chart->horizontalHeader()->hide();
    Pressure_Chart->verticalHeader()->hide();
    Pressure_Chart->setSelectionMode(QAbstractItemView::SingleSelection);
    Pressure_Chart->setItemDelegate(new TReadingCell(Pressure_Chart));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    Pressure_Chart->setFont(arial);
    for (int c = 0; c < kPressureCols; ++c)
        Pressure_Chart->setColumnWidth(c, kColumnWidths[c]);
    // The filter lets the form save when the table loses the focus.
    Pressure_Chart->installEventFilter(this);
    // This signal also fires when code changes a cell, so every setText on the table's items has
    // to run with the table's signals blocked.
    connect(Pressure_Chart, &QTableWidget::itemChanged, this,
            &TfrmHeart::Pressure_ChartSetEditText);
    PG->addTab(Pressure_Chart, QStringLiteral("Blood Pressure"));
    PG->addTab(BuildScorePage(), QStringLiteral("Score"));
    PG->addTab(BuildGraph(), QStringLiteral("Graph"));
    // Connected after the tabs are in, because adding the first tab changes the current page and
    // would run PGChange on a half-built form.
    connect(PG, &QTabWidget::currentChanged, this, &TfrmHeart::PGChange);

    failureLine_ = new gui::TReadFailureLine(this);
    column->addWidget(lblDate);
    column->addWidget(failureLine_);
    column->addLayout(buttons);
    column->addWidget(PG, 1);
    ShowTable();
}

// The categories as a table on the page, with the values that put a reading in each.
QWidget* TfrmHeart::BuildScorePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Score"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(16);
    const auto bold = [page](const QString& text) {
        auto* label = new QLabel(text, page);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    grid->addWidget(bold(QStringLiteral("Blood pressure categories (mmHg)")), 0, 0, 1, 4);
    grid->addWidget(bold(QStringLiteral("Category")), 1, 0);
    grid->addWidget(bold(QStringLiteral("Systolic")), 1, 1);
    grid->addWidget(bold(QStringLiteral("Diastolic")), 1, 3);
    // Rows 0 and 1 hold the heading and the column titles. Column 2 is for the joining word, which
    // is why the "Diastolic" title stands in column 3.
    int row = 2;
    for (const TPressureCategoryRow& category : PressureCategoryRows()) {
        grid->addWidget(
            new QLabel(QString::fromStdString(PressureCategoryName(category.Category)), page), row,
            0);
        grid->addWidget(new QLabel(QString::fromStdString(category.Systolic), page), row, 1);
        grid->addWidget(new QLabel(QString::fromStdString(category.Join), page), row, 2);
        grid->addWidget(new QLabel(QString::fromStdString(category.Diastolic), page), row, 3);
        ++row;
    }
    // After the loop, row is one past the last category. With four categories it is 6: row 6
    // becomes the gap, the advice goes in row 7, and row 8 takes the spare height so that the text
    // stays at the top.
    grid->addWidget(new QLabel(QString::fromLatin1(kPressureCrisisAdvice), page), row + 1, 0, 1, 4);
    grid->setRowMinimumHeight(row, 8);
    grid->setRowStretch(row + 2, 1);
    grid->setColumnStretch(4, 1);
    return page;
}

QWidget* TfrmHeart::BuildGraph() {
    graphPage_ = new QWidget(this);
    auto* column = new QVBoxLayout(graphPage_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* chart = new QChart();
    chart->setTitle(QStringLiteral("Blood Pressure"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    systolic_ = Line(QStringLiteral("Systolic BP"), Qt::red);
    diastolic_ = Line(QStringLiteral("Diastolic BP"), QColor(241, 158, 248));
    pulse_ = Line(QStringLiteral("Heart Rate"), Qt::green);
    readingAxis_ = new QValueAxis();
    readingAxis_->setTitleText(QStringLiteral("Reading"));
    readingAxis_->setLabelFormat(QStringLiteral("%d"));
    // With dynamic ticks the positions come from the anchor and interval that DrawGraph sets, not
    // from a tick count.
    readingAxis_->setTickType(QValueAxis::TicksDynamic);
    pressureAxis_ = new QLogValueAxis();
    pressureAxis_->setBase(10);
    pressureAxis_->setLabelFormat(QStringLiteral("%.0f"));
    // Eight minor ticks divide a decade at its whole multiples: 20, 30 and so on to 90 between 10
    // and 100.
    pressureAxis_->setMinorTickCount(8);
    // Every value drawn lies in 10..230, so the scale is fixed.
    pressureAxis_->setRange(10, 250);
    // The axes must belong to the chart before a series can be attached to them, and so must the
    // series itself.
    chart->addAxis(readingAxis_, Qt::AlignBottom);
    chart->addAxis(pressureAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {systolic_, diastolic_, pulse_}) {
        chart->addSeries(series);
        series->attachAxis(readingAxis_);
        series->attachAxis(pressureAxis_);
    }
    Pressure_Graph = new QChartView(chart, graphPage_);
    Pressure_Graph->setObjectName(QStringLiteral("Pressure_Graph"));
    Pressure_Graph->setRenderHint(QPainter::Antialiasing);
    lblNotDrawn = new QLabel(graphPage_);
    lblNotDrawn->setObjectName(QStringLiteral("lblNotDrawn"));
    lblNotDrawn->setTextFormat(Qt::PlainText);
    lblNotDrawn->setWordWrap(true);
    lblNotDrawn->hide();
    column->addWidget(Pressure_Graph, 1);
    column->addWidget(lblNotDrawn);
    return graphPage_;
}

// Only the file is chosen here; clearing the flag makes the next LoadDate read it, even if another
// file was read before.
void TfrmHeart::LoadReadings(core::TDateTime date) {
    fileName_ = PressureFileName(heartDir_, core::DecodeDate(date).year);
    readingsRead_ = false;
    ShowDate(date);
}

void TfrmHeart::LoadDate(core::TDateTime date) {
    // The file is read once, and later dates change only the title and the date given to new
    // readings. If Load throws, the flag stays false, so the next call tries again.
    if (!readingsRead_ && !fileName_.empty()) {
        log_.Load(fileName_);
        readingsRead_ = true;
        ShowTable();
    }
    date_ = date;
    ShowDateTitle();
}

void TfrmHeart::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    date_ = date;
    ShowDateTitle();
    // An empty log replaces whatever was there, so the table and graph do not go on showing
    // readings beside the failure message.
    log_ = TPressureLog();
    ShowTable();
    DrawGraph();
    SetEditable(false);
    failureLine_->Show(failure);
}

void TfrmHeart::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
    // If another tab is open, the drawing can wait, since PGChange draws the graph when its page
    // is opened.
    if (PG->currentWidget() == graphPage_)
        DrawGraph();
}

void TfrmHeart::ShowDateTitle() {
    lblDate->setText(QString::fromStdString(core::FormatDateTime("dddddd", date_, locale_)));
}

void TfrmHeart::SetEditable(bool editable) {
    // The casts give the list one element type, without which the loop would not compile. The tabs
    // themselves stay enabled.
    for (QWidget* edit : {static_cast<QWidget*>(Pressure_Chart),
                          static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
        edit->setEnabled(editable);
}

void TfrmHeart::Save() {
    // The flag is false before the first read and after a failed one, when the log does not
    // reflect what is on disk.
    if (!readingsRead_ || fileName_.empty())
        return;
    gui::TryOrShowError(this, [this] { log_.Save(fileName_); });
}

void TfrmHeart::ShowTable() {
    // Without the blocker, each setText would be taken for a typed edit and would store and save
    // the cell again.
    const QSignalBlocker blocker(Pressure_Chart);
    const core::TGrid& table = log_.Table();
    Pressure_Chart->setRowCount(table.RowCount());
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < kPressureCols; ++c) {
            // Existing items are reused and only missing ones are made. The table widget takes row
            // then column, the log's grid column then row.
            QTableWidgetItem* item = Pressure_Chart->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem();
                Pressure_Chart->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(table.Cell(c, r)));
            if (r == 0)
                item->setFlags(Qt::ItemIsEnabled);
        }
    }
    // A heading is never cut: its column grows to hold it.
    const QFontMetrics metrics(Pressure_Chart->font());
    // The row count is tested because an empty grid has no heading to measure. A heading 75 pixels
    // wide in a 79 pixel column widens it to 81; one of 60 leaves it at 79.
    for (int c = 0; c < kPressureCols && table.RowCount() > 0; ++c)
        Pressure_Chart->setColumnWidth(
            c, std::max(kColumnWidths[c],
                        metrics.horizontalAdvance(QString::fromStdString(table.Cell(c, 0))) + 6));
}

void TfrmHeart::SpeedButton1Click() {
    // The new reading takes the selected date and the clock's current time. The editor below opens
    // on row 1, so this relies on the log placing a new reading directly under the heading.
    log_.AddReading(date_, clock_.Now(), locale_);
    ShowTable();
    SaveData();
    Pressure_Chart->setFocus();
    Pressure_Chart->setCurrentCell(1, 1);
    Pressure_Chart->editItem(Pressure_Chart->item(1, 1));
}

void TfrmHeart::SpeedButton2Click() {
    const int row = Pressure_Chart->currentRow();
    // currentRow is -1 when no cell is current and 0 on the heading; neither is a reading to
    // delete.
    if (row < 1)
        return;
    log_.DeleteReading(row);
    ShowTable();
    SaveData();
}

void TfrmHeart::Pressure_ChartSetEditText(QTableWidgetItem* item) {
    const std::string typed = item->text().toStdString();
    // The text is checked before it reaches the log, so after a refusal the log still has the old
    // value to put back in the cell.
    const std::string problem = PressureCellProblem(item->column(), typed, locale_);
    if (!problem.empty()) {
        {
            // Putting the old text back would otherwise raise itemChanged and enter this slot
            // again.
            const QSignalBlocker blocker(Pressure_Chart);
            item->setText(QString::fromStdString(log_.Table().Cell(item->column(), item->row())));
        }
        // Said once the cell editor has closed: a modal box while it commits would commit it again.
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(problem)] {
            gui::ShowMessage(this, QMessageBox::Warning, QApplication::applicationDisplayName(),
                             text);
        });
        return;
    }
    log_.SetCell(item->column(), item->row(), typed);
    SaveData();
}

bool TfrmHeart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Pressure_Chart && event->type() == QEvent::FocusOut)
        SaveData();
    // The event is passed on after the save, so the table still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void TfrmHeart::PGChange(int index) {
    // Saving comes first on every tab change, whichever page is opened.
    SaveData();
    if (PG->widget(index) == graphPage_)
        DrawGraph();
}

void TfrmHeart::DrawGraph() {
    const TPressureGraph graph = log_.Graph(locale_);
    Fill(systolic_, graph.Systolic);
    Fill(diastolic_, graph.Diastolic);
    Fill(pulse_, graph.Pulse);
    // Starting at 1 gives an empty log an axis from 0 to 2 rather than one without length.
    int last = 1;
    for (const auto* line : {&graph.Systolic, &graph.Diastolic, &graph.Pulse})
        if (!line->empty())
            last = std::max(last, line->back().Row);
    // Ticks on whole readings only, so that each label names the reading under it.
    readingAxis_->setRange(0, last + 1);
    readingAxis_->setTickAnchor(0);
    readingAxis_->setTickInterval(ReadingTickStep(last + 1));
    const QString note = QString::fromStdString(NotDrawnNote(graph));
    lblNotDrawn->setText(note);
    lblNotDrawn->setVisible(!note.isEmpty());
}

TMadeTracker MakeHeartTracker(const TTrackerContext& context) {
    auto* form = new TfrmHeart(context.Dir.HeartDir, context.Env.Locale, context.Env.GetClock(),
                               context.Owner);
    // The readings belong to the year the program starts in. The calendar's date handed to the
    // trackers at start-up is not today yet, so the clock says which year that is.
    const core::Clock& clock = context.Env.GetClock();
    // The date passed in is ignored. The clock is captured by reference and asked at each call, so
    // both it and the form must outlive the callback.
    return {TView::Heart, form, form,
            [form, &clock](core::TDateTime) { form->LoadReadings(clock.Today()); }};
}

} // namespace vemora
