/*
 * Builds the page for one selected day and refreshes it from a cycle model passed in with each
 * call. The constructor makes every widget once; afterwards FillDay, ShowNextPeriods and
 * ShowMonthChart only swap texts, colours and points. These calls do not trigger one another, so a
 * caller that changes the day has to make each one it needs and set the title separately. The
 * locale given at construction shapes the due date, the predicted starts and the month name.
 * Clicks on the report links leave as signals, and no report is made here.
 */
#include "gui/vemora/host/day_panel.h"

#include "core/shared/format.h"
#include "core/vemora/cycle_history/cycle_stats.h"
#include "core/vemora/report/doctor_report.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vemora {

namespace {

// With the vertical scroll bar switched off, nothing shows that text runs past the bottom edge.
// The height each caller fixes therefore decides how many lines can be seen at once.
QPlainTextEdit* MakeMemo(const QString& name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont face(QStringLiteral("Arial"));
    // Sized in pixels, not points, so the text keeps its proportion to the fixed memo heights
    // whatever the screen's logical DPI.
    face.setPixelSize(12);
    memo->setFont(face);
    return memo;
}

QFont Arial(int pixels, bool bold = false) {
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(pixels);
    face.setBold(bold);
    return face;
}

} // namespace

TDayPanel::TDayPanel(const core::Locale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    setObjectName(QStringLiteral("DayPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 4);
    column->setSpacing(4);

    ui_calendar_day = new QLabel(this);
    ui_calendar_day->setObjectName(QStringLiteral("ui_calendar_day"));
    ui_calendar_day->setFont(Arial(16, true));
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as rich text.
    ui_calendar_day->setTextFormat(Qt::PlainText);

    auto* adviceRow = new QHBoxLayout();
    ui_advise_tile = new TShape(this);
    ui_advise_tile->setObjectName(QStringLiteral("ui_advise_tile"));
    ui_advise_tile->setFixedSize(25, 17);
    ui_advise = MakeMemo(QStringLiteral("ui_advise"), this);
    ui_advise->setFixedHeight(36);
    // The tile stays at the top beside the first line of advice, while the memo's stretch of 1
    // gives it the rest of the width.
    adviceRow->addWidget(ui_advise_tile, 0, Qt::AlignTop);
    adviceRow->addWidget(ui_advise, 1);
    // Set apart by its size and slant only, so that it reads in every theme.
    ui_estimate_note = new QLabel(QString::fromLatin1(kEstimateNote), this);
    ui_estimate_note->setObjectName(QStringLiteral("ui_estimate_note"));
    ui_estimate_note->setTextFormat(Qt::PlainText);
    ui_estimate_note->setWordWrap(true);
    QFont note = Arial(11);
    note.setItalic(true);
    ui_estimate_note->setFont(note);
    ui_baby_birthday = MakeMemo(QStringLiteral("ui_baby_birthday"), this);
    ui_baby_birthday->setFixedHeight(66);
    ui_next_period = new QLabel(this);
    ui_next_period->setObjectName(QStringLiteral("ui_next_period"));
    ui_next_period->setTextFormat(Qt::PlainText);
    ui_next_period->setFont(Arial(12));
    // A hidden widget takes no room in the column, so the chart has that space until
    // ShowNextPeriods finds something to show.
    ui_next_period->hide();
    // Must run before the column is filled, since Chart1 is null until then.
    BuildChart();

    column->addWidget(ui_calendar_day);
    column->addLayout(adviceRow);
    column->addWidget(ui_estimate_note);
    column->addWidget(ui_baby_birthday);
    column->addWidget(ui_next_period);
    // The only item of the column with a stretch factor, so extra window height goes to the chart.
    column->addWidget(Chart1, 1);
    column->addLayout(BuildLinks());
}

void TDayPanel::BuildChart() {
    // The series, the axes and the chart are made without a parent. addSeries and addAxis hand the
    // first two to the chart, and the QChartView takes the chart, so all of them are deleted with
    // the view.
    Series1 = new QLineSeries();
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setColor(Qt::red);
    Series1->setPointLabelsVisible(false);
    chart_ = new QChart();
    chart_->setObjectName(QStringLiteral("Chart1Chart"));
    chart_->addSeries(Series1);
    chart_->legend()->hide();
    chart_->setBackgroundBrush(Qt::white);
    chart_->setTitle(QStringLiteral("Probability of Pregnancy "));
    const QFont titleFont = Arial(11);
    chart_->setTitleFont(titleFont);
    // The chart keeps room for its title, which shows right-aligned; the chart itself only
    // centres titles.
    chart_->setTitleBrush(Qt::transparent);
    // Being a child item of the chart, the visible title is drawn and deleted with it. The text is
    // copied once, so a later setTitle on the chart would not change what is seen.
    auto* shownTitle = new QGraphicsSimpleTextItem(chart_->title(), chart_);
    shownTitle->setFont(titleFont);
    shownTitle->setBrush(QColor(128, 128, 128));
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this, shownTitle] {
        // Keeps a gap of 12 at the right edge: with a chart 400 wide and a text 150 wide, x is 400
        // - 150 - 12 = 238.
        shownTitle->setPos(chart_->size().width() - shownTitle->boundingRect().width() - 12, 6);
    });
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chartDays_ = new QBarCategoryAxis();
    chartDays_->setTitleText(QStringLiteral("Month Day"));
    chartChance_ = new QValueAxis();
    chartChance_->setRange(0, 35);
    // Eight ticks over 0 to 35 make seven steps of 5, so each label is a whole number.
    chartChance_->setTickCount(8);
    chartChance_->setLabelFormat(QStringLiteral("%d%"));
    chartChance_->setTitleText(QStringLiteral("Pregnancy"));
    chartDays_->setLabelsFont(Arial(10));
    chartChance_->setLabelsFont(Arial(10));
    chart_->addAxis(chartDays_, Qt::AlignBottom);
    chart_->addAxis(chartChance_, Qt::AlignLeft);
    // Qt refuses to attach an axis to a series unless both already belong to the same chart, so
    // this follows addSeries and addAxis.
    Series1->attachAxis(chartDays_);
    Series1->attachAxis(chartChance_);
    Chart1 = new QChartView(chart_, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    // Room for the estimate note under the advice at the smallest window height.
    Chart1->setMinimumHeight(180);
}

// The labels are children of the panel, but the layout has no parent until the constructor adds it
// to the column. The leading stretch pushes the links to the right edge.
QLayout* TDayPanel::BuildLinks() {
    auto* links = new QHBoxLayout();
    auto* html = new TLinkLabel(QStringLiteral("<html>"), this);
    html->setObjectName(QStringLiteral("Label9"));
    auto* print = new TLinkLabel(QStringLiteral("print"), this);
    print->setObjectName(QStringLiteral("ui_print_link"));
    auto* savePdf = new TLinkLabel(QStringLiteral("Save as PDF\u2026"), this);
    savePdf->setObjectName(QStringLiteral("ui_save_pdf_link"));
    links->addStretch(1);
    links->addWidget(html);
    links->addSpacing(12);
    links->addWidget(print);
    links->addSpacing(12);
    links->addWidget(savePdf);
    connect(html, &TLinkLabel::Click, this, &TDayPanel::HtmlClicked);
    connect(print, &TLinkLabel::Click, this, &TDayPanel::PrintClicked);
    connect(savePdf, &TLinkLabel::Click, this, &TDayPanel::SavePdfClicked);
    return links;
}

void TDayPanel::SetTitle(const QString& text) {
    ui_calendar_day->setText(text);
}

QString TDayPanel::Title() const {
    return ui_calendar_day->text();
}

void TDayPanel::FillDay(const TCycleModel& model, core::TDateTime date) {
    // The tile is recoloured on every call. The advice memo depends on DayAdvice returning a value
    // and the due date on HasGoal, two separate tests, so one memo can change while the other
    // stays.
    ui_advise_tile->SetBrushColor(ToQColor(model.DayColour(date)));
    if (const auto advice = model.DayAdvice(date))
        ui_advise->setPlainText(QString::fromStdString(*advice));
    if (model.HasGoal()) {
        QString due = QString::fromStdString(model.DueDateText(date, locale_));
        // The line break arrives as newline then carriage return, the reverse of the usual pair.
        // Each pair becomes one newline, so no stray carriage return reaches the memo.
        due.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
        ui_baby_birthday->setPlainText(due);
    }
}

void TDayPanel::ShowNextPeriods(const std::vector<core::TDateTime>& starts) {
    QStringList lines;
    for (const std::string& line : PredictionLines(PredictStarts(starts), locale_))
        lines << QString::fromStdString(line);
    ui_next_period->setText(lines.join(QLatin1Char('\n')));
    // An empty prediction clears the label and also hides it, so an earlier forecast does not
    // linger.
    ui_next_period->setVisible(!lines.isEmpty());
}

void TDayPanel::ShowMonthChart(const TCycleModel& model, core::TDateTime date) {
    const core::YMD ymd = core::DecodeDate(date);
    QStringList days;
    QList<QPointF> points;
    for (const TChancePoint& point : model.PregnancyChanceSeries(ymd.year, ymd.month)) {
        // The size is read before the label is appended, so x is the category index counted from
        // 0, not the day number: the first point gets 0, the second 1, each in line with its own
        // label.
        points.append(QPointF(days.size(), point.Value));
        days << QString::fromStdString(point.Label);
    }
    // The points stand one after another; the axis names their days.
    if (chartDays_->categories() != days)
        chartDays_->setCategories(days);
    // Swaps all points in one step, so the chart is told once and not for each point.
    Series1->replace(points);
    chartDays_->setTitleText(QString::fromStdString(core::FormatDateTime("mmmm", date, locale_)));
    // The scale does not follow the data: it stays at 0 to 35, so equal heights mean equal chances
    // from month to month.
    chartChance_->setRange(0, 35);
}

// The view remains a child of the panel; callers may draw it but must not delete it.
QWidget* TDayPanel::ChartView() const {
    return Chart1;
}

} // namespace vemora
