/*
 * Shows a window of days as columns of time slots, with note and weekday graph pages where the
 * setup has them. The constructor builds the pages; LoadDate moves model_ to a date and refills
 * the grid from it. A click in the grid toggles a slot in the model, saves, and refreshes the
 * totals and the note. Widgets of the note and graph pages and the shelf may be null and are
 * tested before use; those of the track page are mostly used untested, so the setup needs such a
 * page before a date is loaded.
 */
#include "gui/shared/day_slot_form.h"

#include "core/shared/format.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/slot_chart.h"
#include "gui/shared/widget_builders.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace gui {

namespace {

// Sizes in pixels. An hour row of Time_Chart spans two slot rows, 2 * 7 = 14, which keeps the hour
// labels level with their slots.
constexpr int kColWidth = 18;
constexpr int kNarrowestCol = 8;
constexpr int kSlotHeight = 7;
constexpr int kHeaderHeight = 17;
constexpr int kHourLabelWidth = 80;
// The chart keeps a white paper in every theme, as the striped grids do: its stripes, marks and
// lines are drawn for that paper.
const QColor kPaper(Qt::white);
const QColor kStripe(247, 247, 247);
const QColor kInk(Qt::black);
const QColor kMarked(145, 200, 255);
const QColor kMidnight(0, 64, 128);

// A column runs from 8 pm to 8 pm the next day, so a night's sleep stays in one column. Label r -
// 1 belongs to hour row r, and slot rows 1 and 2 lie beside 8 pm.
const QStringList kHourLabels = {" 8 pm", " 9 pm", "10 pm", "11 pm", "12 am", " 1 am",
                                 " 2 am", " 3 am", " 4 am", " 5 am", " 6 am", " 7 am",
                                 " 8 am", " 9 am", "10 am", "11 am", "12 pm", " 1 pm",
                                 " 2 pm", " 3 pm", " 4 pm", " 5 pm", " 6 pm", " 7 pm"};
const QStringList kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

} // namespace

TDaySlotForm::TDaySlotForm(TDaySlotSetup setup, TDaySlotServices services, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), services_(std::move(services)),
      model_({services_.Folder, setup_.Suffix, setup_.Figures}, services_.Locale) {
    setObjectName(setup_.FormName);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
    // Without a folder notes_ stays null, and the note methods then do nothing.
    if (!services_.Folder.empty())
        notes_ = std::make_unique<core::TDayNotes>(services_.Folder);
    auto* layout = new QHBoxLayout(this);
    BuildTitleAndShelf();
    BuildPages();
    failureLine_ = new TReadFailureLine(this);
    auto* pages = new QVBoxLayout;
    // The failure line sits above the stack and not inside a page, so it shows whichever page is
    // current.
    pages->addWidget(failureLine_);
    pages->addWidget(pgSleep, 1);
    layout->addLayout(pages, 1);
}

TDaySlotForm::~TDaySlotForm() = default;

void TDaySlotForm::BuildTitleAndShelf() {
    auto* side = new QVBoxLayout;
    Label7 = Label(QStringLiteral("Label7"), setup_.Title, this);
    QFont titleFont(setup_.TitleFont, 14);
    titleFont.setBold(true);
    Label7->setFont(titleFont);
    side->addWidget(Label7);
    if (!setup_.ShelfItems.isEmpty()) {
        Shelf = new QListWidget(this);
        Shelf->setObjectName(QStringLiteral("Shelf"));
        Shelf->addItems(setup_.ShelfItems);
        Shelf->setFixedWidth(150);
        side->addWidget(Shelf, 1);
        // Connected to clicks and not to a change of the current item, so choosing an item from
        // code does not turn the page.
        connect(Shelf, &QListWidget::itemClicked, this, &TDaySlotForm::ShelfClick);
    } else {
        // Without a shelf the stretch keeps the title at the top.
        side->addStretch(1);
    }
    // The cast relies on the constructor having installed its QHBoxLayout before this call.
    static_cast<QHBoxLayout*>(layout())->addLayout(side);
}

void TDaySlotForm::BuildPages() {
    pgSleep = new QStackedWidget(this);
    pgSleep->setObjectName(QStringLiteral("pgSleep"));
    for (const TSlotPage& page : setup_.Pages) {
        QWidget* widget = nullptr;
        switch (page.Kind) {
        case TSlotPageKind::Track:
            widget = BuildTrackPage();
            break;
        case TSlotPageKind::Note:
            widget = BuildNotePage();
            break;
        case TSlotPageKind::Graph:
            widget = BuildGraphPage();
            break;
        // An alarm page is left empty for a derived form to fill after this constructor;
        // TAlarmSlotForm finds it by its caption.
        case TSlotPageKind::Unused:
        case TSlotPageKind::Alarm:
            widget = new QWidget(pgSleep);
            break;
        }
        // The caption is the key by which Page and ShowPage find the page, and CurrentPage reads
        // it back.
        widget->setProperty("caption", page.Caption);
        pgSleep->addWidget(widget);
    }
}

QWidget* TDaySlotForm::BuildTrackPage() {
    // The chart keeps its pixel size; a host too small for it scrolls it.
    auto* scroll = new QScrollArea(pgSleep);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(0);

    Date_Chart = new QTableWidget(page);
    Date_Chart->setObjectName(QStringLiteral("Date_Chart"));
    MakePlainGrid(Date_Chart, core::kWindowDays, 3);
    // Disabled, so it takes no clicks; PaintDate picks its own colours, so the dates do not turn
    // grey.
    Date_Chart->setEnabled(false);
    Date_Chart->setFont(QFont(QStringLiteral("Arial Narrow"), 7));
    Date_Chart->setItemDelegate(
        new TCellPainter([this](QPainter* p, const QRect& r, int col, int,
                                const QString& text) { PaintDate(p, r, col, text); },
                         Date_Chart));

    Time_Chart = new QTableWidget(page);
    Time_Chart->setObjectName(QStringLiteral("Time_Chart"));
    MakePlainGrid(Time_Chart, 1, 25);
    Time_Chart->setFocusPolicy(Qt::NoFocus);

    // One column and one row more than the model needs, so that column k and row s match the
    // model's numbering from 1. Row 0 holds the day totals, and column 0 gets the width 0 below.
    // Date_Chart has no such extra column: its column c stands above column c + 1 here.
    Sleep_Chart = new TSlotChart(core::kWindowDays + 1, core::kDaySlots + 1, page);
    Sleep_Chart->setObjectName(QStringLiteral("Sleep_Chart"));
    Sleep_Chart->setItemDelegate(
        new TCellPainter([this](QPainter* p, const QRect& r, int col, int row,
                                const QString& text) { PaintSlot(p, r, col, row, text); },
                         Sleep_Chart));
    // Mouse and tooltip events of a scrolling view go to its viewport, so that is what eventFilter
    // has to watch.
    Sleep_Chart->viewport()->installEventFilter(this);
    QPalette paper = Sleep_Chart->palette();
    paper.setColor(QPalette::Base, kPaper);
    paper.setColor(QPalette::Text, kInk);
    Sleep_Chart->setPalette(paper);
    QFont small = Sleep_Chart->font();
    small.setPixelSize(9);
    Sleep_Chart->setFont(small);

    Sleep_Chart->setColumnWidth(0, 0);
    Sleep_Chart->setRowHeight(0, kHeaderHeight);
    for (int s = 1; s <= core::kDaySlots; ++s)
        Sleep_Chart->setRowHeight(s, kSlotHeight);
    for (int r = 0; r < 3; ++r)
        Date_Chart->setRowHeight(r, 14);
    Time_Chart->setColumnWidth(0, kHourLabelWidth);
    Time_Chart->setRowHeight(0, kHeaderHeight);
    for (int r = 1; r <= 24; ++r)
        Time_Chart->setRowHeight(r, 2 * kSlotHeight);
    Time_Chart->setFixedSize(kHourLabelWidth, kHeaderHeight + core::kDaySlots * kSlotHeight);

    TotalLabel = Label(setup_.TotalLabelName, setup_.TotalLabelText, page);
    Sleep_Label = Label(QStringLiteral("Sleep_Label"), QString(), page);
    Sleep_7 = Label(QStringLiteral("Sleep_7"), QString(), page);
    auto* totals = new QHBoxLayout;
    // "Today you slept" and "7.5 hours" read as one sentence.
    totals->setSpacing(TotalLabel->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    totals->addWidget(TotalLabel);
    totals->addWidget(Sleep_Label);
    totals->addStretch(1);

    Sleep_7->setWordWrap(true);
    // Called after Sleep_7 exists, since it limits that label's width along with the grids.
    SetDayColumnWidth(kColWidth);
    scroll->viewport()->installEventFilter(this);
    trackScroll_ = scroll;

    grid->addWidget(Date_Chart, 0, 1);
    grid->addWidget(Time_Chart, 1, 0);
    grid->addWidget(Sleep_Chart, 1, 1);
    grid->addLayout(totals, 2, 1);
    grid->addWidget(Sleep_7, 3, 1);
    // Column 2 and row 4 are empty and take the spare room, which keeps the charts together in the
    // upper left corner.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    connect(Sleep_Chart, &TSlotChart::SelectCell, this, &TDaySlotForm::Sleep_ChartSelectCell);
    return scroll;
}

QWidget* TDaySlotForm::BuildNotePage() {
    auto* page = new QWidget(pgSleep);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QHBoxLayout;
    Label9 = Label(QStringLiteral("Label9"), setup_.NoteHeading, page);
    Date_Label = Label(QStringLiteral("Date_Label"), QString(), page);
    heading->addWidget(Label9);
    heading->addWidget(Date_Label);
    heading->addStretch(1);
    layout->addLayout(heading);
    Note = new QPlainTextEdit(page);
    Note->setObjectName(QStringLiteral("Note"));
    // Zero or less leaves the memo in the form's own font.
    if (setup_.NoteFontPixels > 0) {
        QFont big(QStringLiteral("Arial"));
        big.setPixelSize(setup_.NoteFontPixels);
        Note->setFont(big);
    }
    Note->setFrameShape(setup_.NoteFramed ? QFrame::Box : QFrame::NoFrame);
    // eventFilter saves the note when the memo loses the focus.
    Note->installEventFilter(this);
    layout->addWidget(Note, 1);
    return page;
}

QWidget* TDaySlotForm::BuildGraphPage() {
    auto* page = new QWidget(pgSleep);
    auto* layout = new QVBoxLayout(page);
    // The label's parent also serves to recognise this page: ShelfClick and ReadFailureCleared
    // compare it with the current page.
    Label10 = Label(QStringLiteral("Label10"), setup_.GraphHeading, page);
    Label13 = Label(QStringLiteral("Label13"), QStringLiteral("30 Day Averrage"), page);
    Label_Range = Label(QStringLiteral("Label_Range"), QString(), page);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Label10);
    heading->addStretch(1);
    heading->addWidget(Label13);
    heading->addWidget(Label_Range);
    layout->addLayout(heading);
    auto* chart = new QChart;
    chart->legend()->hide();
    Week_chart = new QChartView(chart, page);
    Week_chart->setObjectName(QStringLiteral("Week_chart"));
    Week_chart->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(Week_chart, 1);
    return page;
}

// The first page with the caption wins, so captions in a setup need to differ; an unknown one
// gives nullptr.
QWidget* TDaySlotForm::Page(const QString& caption) const {
    for (int i = 0; i < pgSleep->count(); ++i)
        if (pgSleep->widget(i)->property("caption").toString() == caption)
            return pgSleep->widget(i);
    return nullptr;
}

// Turns to the page and lets the shelf follow. A page without a shelf item is still shown, and the
// shelf then keeps its item. False means that the caption is empty or unknown and nothing changed.
bool TDaySlotForm::ShowPage(const QString& caption) {
    QWidget* page = caption.isEmpty() ? nullptr : Page(caption);
    if (page == nullptr)
        return false;
    pgSleep->setCurrentWidget(page);
    if (Shelf != nullptr) {
        const QList<QListWidgetItem*> items = Shelf->findItems(caption, Qt::MatchExactly);
        if (!items.isEmpty() && Shelf->currentItem() != items.front()) {
            // Signals are held back because the page has already been turned.
            const QSignalBlocker quiet(Shelf);
            Shelf->setCurrentItem(items.front());
        }
    }
    return true;
}

QString TDaySlotForm::CurrentPage() const {
    return pgSleep->currentWidget() != nullptr
               ? pgSleep->currentWidget()->property("caption").toString()
               : QString();
}

// Also called by LoadDate, to bring the current page up to date after a change of date. An item
// that names no page leaves the form as it is.
void TDaySlotForm::ShelfClick() {
    if (Shelf == nullptr || Shelf->currentItem() == nullptr)
        return;
    const QString caption = Shelf->currentItem()->text();
    if (!ShowPage(caption))
        return;
    // The weekday chart is drawn when its page is shown, not on each click in the grid, as it asks
    // the model for seven averages.
    if (Label10 != nullptr && pgSleep->currentWidget() == Label10->parentWidget())
        ShowWeekdayChart(SelectedDate());
}

void TDaySlotForm::ViewShown() {
    ShowPage(setup_.ViewShownPage);
}

void TDaySlotForm::ShowDataPage() {
    for (const TSlotPage& page : setup_.Pages)
        if (page.Kind == TSlotPageKind::Track)
            ShowPage(page.Caption);
}

void TDaySlotForm::LoadDate(core::TDateTime date) {
    // The note goes first: a read error leaves this method from here, before the model and the
    // grid have moved to the new date.
    ShowNoteOf(core::DateOf(date));
    model_.ShowDate(date);
    FillWindow();
    if (Date_Label != nullptr)
        Date_Label->setText(Q(core::FormatDateTime("mmmm d, yyyy", date, services_.Locale)));
    if (Shelf != nullptr) {
        // On the first load no item is chosen yet, so the first one is taken. Later loads keep the
        // page the user is on.
        if (Shelf->currentItem() == nullptr && Shelf->count() > 0) {
            const QSignalBlocker quiet(Shelf);
            Shelf->setCurrentRow(0);
        }
        ShelfClick();
    }
    LoadMore();
}

void TDaySlotForm::Save() {
    model_.Save();
    SaveMore();
}

void TDaySlotForm::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    // The note of the day shown before is kept in its own file; then the notes start afresh, so
    // that no later switch writes the emptied memo over the note it showed.
    if (notes_ != nullptr) {
        // NoteExit reads the memo's text, so it has to run before the memo is cleared below.
        NoteExit();
        notes_ = std::make_unique<core::TDayNotes>(model_.Layout().Folder);
    }
    if (Note != nullptr) {
        Note->clear();
        // Nothing can be typed for a day that could not be read; ReadFailureCleared lifts this.
        Note->setReadOnly(true);
    }
    // Moves the window to the date without its marks, so the grid does not go on showing another
    // day's data under a failure message.
    model_.ShowEmpty(date);
    FillWindow();
    TotalLabel->setText(setup_.TotalLabelText);
    Sleep_Label->clear();
    Sleep_7->clear();
    if (Date_Label != nullptr)
        Date_Label->setText(Q(core::FormatDateTime("mmmm d, yyyy", date, services_.Locale)));
    ClearWeekdayChart();
    failureLine_->Show(failure);
    // The alarm lists are no files of the date: they still show.
    LoadMore();
}

void TDaySlotForm::ReadFailureCleared() {
    if (Note != nullptr)
        Note->setReadOnly(false);
    failureLine_->Show(std::nullopt);
    // ShowReadFailure emptied the chart. Drawing it again works only once ReadFailure() no longer
    // holds, as ShowWeekdayChart clears the chart while it does.
    if (Label10 != nullptr && pgSleep->currentWidget() == Label10->parentWidget())
        ShowWeekdayChart(SelectedDate());
}

void TDaySlotForm::OpenFolder(const std::string& folder, core::TDateTime date) {
    // Saved while the model still has the folder the data came from; after SetFolder it would go
    // to the new one.
    SaveData();
    model_.SetFolder(folder);
    if (notes_ != nullptr)
        notes_ = std::make_unique<core::TDayNotes>(folder);
    // The figures of the day clicked last belong to the folder left.
    TotalLabel->setText(setup_.TotalLabelText);
    Sleep_Label->clear();
    Sleep_7->clear();
    ShowDate(date);
}

// Writes the texts of all three grids from the model. Column c of Date_Chart is the window's first
// day plus c, with weekday, month and day of the month in its three rows.
void TDaySlotForm::FillWindow() {
    SetCellText(Time_Chart, 0, 0, setup_.CornerText);
    for (int r = 1; r <= 24; ++r)
        SetCellText(Time_Chart, 0, r, kHourLabels[r - 1]);
    for (int c = 0; c < core::kWindowDays; ++c) {
        const core::TDateTime day = core::IncDay(model_.FirstDay(), c);
        SetCellText(Date_Chart, c, 0, Q(core::FormatDateTime("ddd", day, services_.Locale)));
        SetCellText(Date_Chart, c, 1, Q(core::FormatDateTime("mmm", day, services_.Locale)));
        SetCellText(Date_Chart, c, 2, Q(core::FormatDateTime("d", day, services_.Locale)));
    }
    for (int k = 1; k <= core::kWindowDays; ++k)
        FillColumn(k);
    RepaintCharts();
}

void TDaySlotForm::FillColumn(int k) {
    SetCellText(Sleep_Chart, k, 0, Q(model_.TotalText(k)));
    // A single space stands for a marked slot and an empty text for a free one. PaintSlot tests
    // for exactly that space, so the two must change together.
    for (int s = 1; s <= core::kDaySlots; ++s)
        SetCellText(Sleep_Chart, k, s, model_.Marked(k, s) ? QStringLiteral(" ") : QString());
}

void TDaySlotForm::RepaintCharts() {
    // Both grids depend on more than their cell texts: PaintDate marks the selected day, which can
    // change without a cell changing, so a repaint has to be asked for.
    Sleep_Chart->viewport()->update();
    Date_Chart->viewport()->update();
}

// Handles a click on a slot: the model toggles it, then the column, the totals, the file and the
// note follow.
void TDaySlotForm::Sleep_ChartSelectCell(int col, int row) {
    // Clicks are ignored until a date is loaded, while a read failure is shown, and on the total
    // row or the hidden column.
    if (!Loaded() || ReadFailure() || !model_.HasWindow() || col < 1 || col > core::kWindowDays ||
        row < 1 || row > core::kDaySlots)
        return;
    try {
        model_.Toggle(col, row);
    } catch (const std::exception& error) {
        ShowError(this, QString::fromUtf8(error.what()));
        // The grid has not been refilled yet, so a toggle that failed leaves the display
        // unchanged.
        return;
    }
    const core::TDateTime day = model_.SelectedDate();
    FillColumn(col);
    // The callback is optional; it tells the host which day is now selected.
    if (services_.SetSelectedDate)
        services_.SetSelectedDate(day);
    const QString hours = Q(model_.TotalText(col));
    // With an empty pattern the clicked day is named in the total's own label; otherwise it goes
    // into Date_Label in that pattern, if the form has one.
    if (setup_.ClickDatePattern.isEmpty())
        TotalLabel->setText(
            Q(core::FormatDateTime("mmm d, yyyy", day, services_.Locale) + " Time Total: "));
    ShowFigures();
    // Each click is saved at once. A failed save is reported, and the rest of the click still goes
    // through.
    TryOrShowError(this, [this] { SaveData(); });
    if (Date_Label != nullptr && !setup_.ClickDatePattern.isEmpty())
        Date_Label->setText(
            Q(core::FormatDateTime(setup_.ClickDatePattern.toStdString(), day, services_.Locale)));
    Sleep_Label->setText(hours + QStringLiteral(" hours"));
    // The tooltip describes the slot clicked last; before the first click it is empty, and
    // eventFilter then stops the tooltip event.
    Sleep_Chart->setToolTip(Q(core::SlotHint(row)));
    SwitchNote(day);
    RepaintCharts();
}

void TDaySlotForm::ShowFigures() {
    core::TSlotFigureValues values;
    // If the figures cannot be read, the error is shown and the label keeps its former text.
    if (!TryOrShowError(this, [&] { values = model_.Figures(); }))
        return;
    const auto text = [this](double value) {
        return core::FormatFloat("0.0", value, services_.Locale);
    };
    if (setup_.Figures == core::TSlotFigures::Sums)
        Sleep_7->setText(Q("Last 7 days: " + text(values.Week) + " hours" +
                           "   30 days : " + text(values.Month) + " hours"));
    else
        Sleep_7->setText(Q("7 day average : " + text(values.Week) + " hours/day" +
                           "   30 day average : " + text(values.Month) + " hours/day"));
}

std::vector<std::string> TDaySlotForm::NoteLines() const {
    std::vector<std::string> lines;
    const QString text = Note->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is returned as no lines
    // at all. The text a, line break, b gives two lines, and ShowNoteOf joins lines with the same
    // character.
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

// Saves the shown note, then switches to the note of another day. An error while saving is shown
// here; one while reading leaves to the caller, which LoadDate passes on and SwitchNote handles.
void TDaySlotForm::ShowNoteOf(core::TDateTime day) {
    if (notes_ == nullptr || Note == nullptr)
        return;
    // A note that could not be written stays shown under its own day for the next try.
    if (!TryOrShowError(this, [this] { notes_->Save(NoteLines()); }))
        return;
    QStringList text;
    for (const std::string& line : notes_->Switch(day, NoteLines()))
        text << Q(line);
    Note->setPlainText(text.join(QLatin1Char('\n')));
}

// The click's way to the note: a read error is shown in a box here, because the slot has been
// toggled already and the rest of the click must still run.
void TDaySlotForm::SwitchNote(core::TDateTime day) {
    try {
        ShowNoteOf(day);
    } catch (const core::FileError& error) {
        // A note that could not be read is shown empty and is never written.
        Note->clear();
        ShowError(this, QString::fromUtf8(error.what()));
    }
}

void TDaySlotForm::NoteExit() {
    if (notes_ == nullptr)
        return;
    TryOrShowError(this, [this] { notes_->Save(NoteLines()); });
}

// Gives both grids the same column width, so that each date stays above its slots, and fixes their
// sizes to fit without scroll bars. The height 3 * 14 repeats the three date rows set in
// BuildTrackPage.
void TDaySlotForm::SetDayColumnWidth(int width) {
    for (int k = 1; k <= core::kWindowDays; ++k)
        Sleep_Chart->setColumnWidth(k, width);
    for (int c = 0; c < core::kWindowDays; ++c)
        Date_Chart->setColumnWidth(c, width);
    const int chartWidth = core::kWindowDays * width;
    Sleep_Chart->setFixedSize(chartWidth, kHeaderHeight + core::kDaySlots * kSlotHeight);
    Date_Chart->setFixedSize(chartWidth, 3 * 14);
    Sleep_7->setMaximumWidth(chartWidth);
}

bool TDaySlotForm::eventFilter(QObject* watched, QEvent* event) {
    // A host narrower than the chart gets narrower day columns.
    if (trackScroll_ != nullptr && watched == trackScroll_->viewport() &&
        event->type() == QEvent::Resize) {
        // Integer division rounds down, so the columns fit the room. If the window held 30 days, a
        // viewport 584 wide would give (584 - 80 - 24) / 30 = 16.
        const int room =
            (trackScroll_->viewport()->width() - kHourLabelWidth - 24) / core::kWindowDays;
        // Below the narrowest width the columns stop shrinking and the scroll area scrolls
        // instead.
        const int width = std::clamp(room, kNarrowestCol, kColWidth);
        // Most resize steps do not change the column width; leaving early then spares a new layout
        // of both grids.
        if (width != Sleep_Chart->columnWidth(1))
            SetDayColumnWidth(width);
    }
    if (watched == Note && event->type() == QEvent::FocusOut)
        NoteExit();
    // Returning true ends the event here, so no tooltip is looked up before a slot has been
    // clicked.
    if (watched == Sleep_Chart->viewport() && event->type() == QEvent::ToolTip &&
        Sleep_Chart->toolTip().isEmpty())
        return true;
    return QWidget::eventFilter(watched, event);
}

void TDaySlotForm::ClearWeekdayChart() {
    if (Week_chart == nullptr)
        return;
    Label_Range->clear();
    // Axes stay in a chart when its series go, so they are removed as well; otherwise each redraw
    // would add another pair.
    Week_chart->chart()->removeAllSeries();
    for (QAbstractAxis* axis : Week_chart->chart()->axes())
        Week_chart->chart()->removeAxis(axis);
}

// Draws the average of each weekday as of day x. The range label reaches 30 days back: for March
// 31 it reads Mar 1 - Mar 31.
void TDaySlotForm::ShowWeekdayChart(core::TDateTime x) {
    if (Week_chart == nullptr)
        return;
    if (ReadFailure()) {
        ClearWeekdayChart();
        return;
    }
    Label_Range->setText(Q(core::FormatDateTime("mmm d", core::IncDay(x, -30), services_.Locale) +
                           " - " + core::FormatDateTime("mmm d", x, services_.Locale)));
    QChart* chart = Week_chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    // One set a weekday, each holding only its own bar, so that every bar has its own colour.
    auto* series = new QStackedBarSeries;
    for (int w = 1; w <= 7; ++w) {
        double value = 0;
        // If an average cannot be worked out, the error is shown and that bar stays at 0.
        TryOrShowError(this, [&] { value = model_.WeekdayAverage(x, w); });
        auto* set = new QBarSet(kWeekdays[w - 1]);
        // For w = 3 the set holds 0, 0, value, 0, 0, 0, 0. Stacking the seven sets adds only zeros
        // to each bar, so every bar stands at its full height in the middle of its category.
        for (int i = 1; i <= 7; ++i)
            *set << (i == w ? value : 0.0);
        series->append(set);
    }
    // The series must be in the chart before an axis can be attached to it.
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(kWeekdays);
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* hours = new QValueAxis;
    hours->setTitleText(QStringLiteral("Hours of Sleep"));
    // Bars start at zero, so their heights can be compared; the upper end is left to the data.
    hours->setMin(0);
    chart->addAxis(hours, Qt::AlignLeft);
    series->attachAxis(hours);
}

// Paints one cell in layers: the paper, the mark, then the lines, so that a mark does not hide a
// line of its own cell.
void TDaySlotForm::PaintSlot(QPainter* painter, const QRect& rect, int col, int row,
                             const QString& text) {
    if (col < 1)
        return;
    // Odd columns are striped from row 1 down; the row of totals stays plain.
    painter->fillRect(rect, row >= 1 && col % 2 == 1 ? kStripe : kPaper);
    if (row == 0) {
        painter->setPen(kInk);
        painter->drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    if (text == QLatin1String(" "))
        painter->fillRect(rect.adjusted(0, -1, 0, 1), kMarked);
    const core::TDateTime day = model_.ColumnDate(col);
    // A grey line at the left edge sets off today's column and the days whose weekday number is 1.
    if (core::DateOf(day) == services_.Clock.Today() || core::DayOfTheWeek(day) == 1) {
        painter->setPen(QColor(Qt::lightGray));
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
    }
    // Two slots make an hour, so row 8 ends four hours after 8 pm, at midnight. The line runs a
    // pixel past both edges to join with the neighbouring columns.
    if (row == 8) {
        painter->setPen(kMidnight);
        painter->drawLine(rect.left() - 1, rect.bottom(), rect.right() + 1, rect.bottom());
    }
}

void TDaySlotForm::PaintDate(QPainter* painter, const QRect& rect, int col, const QString& text) {
    const core::TDateTime day = core::IncDay(model_.FirstDay(), col);
    // DayColour is optional; without it the date cells are white.
    const QColor fill = services_.DayColour ? services_.DayColour(day) : QColor(Qt::white);
    painter->fillRect(rect.adjusted(-1, -1, 1, 1), fill);
    painter->setPen(Qt::black);
    // Where the narrow font is missing, its stand-in may be too wide for the cell ("Wed" would
    // show as "We"): the text is made to fit.
    const QRect room = rect.adjusted(2, 2, 0, 0);
    // The next cell's fill covers the last pixels of this one.
    const int fits = room.width() - 2;
    const int wide = painter->fontMetrics().boundingRect(text).width();
    if (wide > fits && wide > 0) {
        QFont narrower = painter->font();
        // In a cell 18 wide the room is 16 and fits is 14, so a text 20 wide is set to 100 * 14 /
        // 20 = 70 percent. The floor of 50 keeps narrow columns from squeezing the text beyond
        // reading.
        narrower.setStretch(std::max(50, 100 * fits / wide));
        painter->setFont(narrower);
    }
    painter->drawText(room, Qt::AlignLeft | Qt::AlignTop, text);
    // Two red lines frame the selected day, but not before a date has been loaded.
    if (Loaded() && core::DateOf(day) == model_.SelectedDate()) {
        QPen red(Qt::red);
        red.setWidth(2);
        painter->setPen(red);
        painter->drawLine(rect.left() + 1, rect.top(), rect.left() + 1, rect.bottom());
        painter->drawLine(rect.right() - 2, rect.top(), rect.right() - 2, rect.bottom());
    }
}

} // namespace gui
