/*
 * Lays out the month side and a stack of side pages, and keeps their headings in step. The
 * constructor puts the numbered side pages into the stack first, so that a page's number is also
 * its index, and then adds a named page for each view that brings its own. ShowSidePage relies on
 * both: it picks a page by index or by object name. The month calendar comes later through
 * CreateCalendar, and from then on its Change signal renews the month's name.
 */
#include "gui/vemora/host/calendar_page.h"

#include "core/shared/format.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/day_panel.h"
#include "gui/vemora/host/journal_page.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vemora {

namespace {

// The designed widths of the two halves; a wider window shares its extra room 2 : 3.
constexpr int kCalendarSideWidth = 345;
constexpr int kSidePagesWidth = 514;

// The page has no parent yet; the stack takes ownership when the page is added. The name matters,
// as ShowSidePage finds a view's own page by it.
QWidget* EmptyPage(const QString& name) {
    return gui::Named(new QWidget(), name);
}

} // namespace

TCalendarPage::TCalendarPage(const core::Locale& locale, const std::string& notesDir,
                             QWidget* parent)
    : QWidget(parent), locale_(locale) {
    setObjectName(QStringLiteral("CalendarPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ui_pg = new QStackedWidget(this);
    ui_pg->setObjectName(QStringLiteral("ui_pg"));
    ui_pg->setMinimumWidth(kSidePagesWidth);
    // These pages have to be added first and without gaps: ShowSidePage hands a view's UiPg
    // straight to setCurrentIndex.
    for (int page = 0; page < kSidePageCount; ++page)
        ui_pg->addWidget(BuildSidePage(TSidePage(page), locale, notesDir));
    // All views with a page of their own share the one value kOwnSidePage, which is no index, so
    // their pages follow the numbered ones and are told apart by panel name.
    for (const TViewRow& view : ViewRows()) {
        if (view.Layout.UiPg == kOwnSidePage)
            ui_pg->addWidget(EmptyPage(gui::Q(view.Panel)));
    }
    row->addWidget(BuildCalendarSide(), 2);
    row->addWidget(ui_pg, 3);
}

QWidget* TCalendarPage::BuildCalendarSide() {
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("CalendarSide"));
    side->setMinimumWidth(kCalendarSideWidth);
    // A child widget paints no background by default; without this the picture set as the Window
    // brush would not show.
    side->setAutoFillBackground(true);
    QPalette palette = side->palette();
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("page.png"))));
    side->setPalette(palette);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(7, 30, 10, 8);
    column->setSpacing(7);

    ui_calendarmonth = new QLabel(side);
    ui_calendarmonth->setObjectName(QStringLiteral("ui_calendarmonth"));
    QFont month = ui_calendarmonth->font();
    month.setPixelSize(16);
    month.setBold(true);
    ui_calendarmonth->setFont(month);
    QPalette silver = ui_calendarmonth->palette();
    silver.setColor(QPalette::WindowText, QColor(150, 150, 150));
    ui_calendarmonth->setPalette(silver);
    ui_calendarmonth->setAlignment(Qt::AlignCenter);
    ui_calendarmonth->setMinimumHeight(28);

    panel1 = new QWidget(side);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setMinimumSize(328, 272);
    // The layout stays empty until CreateCalendar adds the calendar through panel1->layout().
    auto* fill = new QVBoxLayout(panel1);
    fill->setContentsMargins(0, 0, 0, 0);

    auto* links = new QHBoxLayout();
    auto* open = new TLinkLabel(QStringLiteral("Open"), side);
    open->setObjectName(QStringLiteral("OpenCalendar"));
    auto* today = new TLinkLabel(QStringLiteral("today"), side);
    today->setObjectName(QStringLiteral("lblToday"));
    links->addWidget(open);
    links->addStretch(1);
    links->addWidget(today);
    // Both links are joined signal to signal: the page does nothing itself and leaves the reaction
    // to whoever listens.
    connect(open, &TLinkLabel::Click, this, &TCalendarPage::OpenClicked);
    connect(today, &TLinkLabel::Click, this, &TCalendarPage::TodayClicked);

    column->addWidget(ui_calendarmonth);
    column->addWidget(panel1, 1);
    column->addLayout(links);
    return side;
}

QLabel* TCalendarPage::Title(const QString& name, QWidget* parent) {
    auto* title = new QLabel(parent);
    title->setObjectName(name);
    QFont face = title->font();
    face.setPixelSize(16);
    face.setBold(true);
    title->setFont(face);
    // Plain text keeps a heading from being read as markup.
    title->setTextFormat(Qt::PlainText);
    return title;
}

// Makes the page for one number and keeps the pointers that SetDayTitles and the accessors need. A
// second call for the same number would replace those pointers while the first page stayed in the
// stack.
QWidget* TCalendarPage::BuildSidePage(TSidePage page, const core::Locale& locale,
                                      const std::string& notesDir) {
    switch (page) {
    case kDayPanelPage:
        dayPanel_ = new TDayPanel(locale);
        return dayPanel_;
    case kJournalPage:
        journal_ = new TJournalPage(notesDir);
        return journal_;
    case kBasalSidePage: {
        auto* basalSide = new QWidget();
        ui_calendar_day3 = Title(QStringLiteral("ui_calendar_day3"), basalSide);
        auto* column = new QVBoxLayout(basalSide);
        column->addWidget(ui_calendar_day3);
        column->addStretch(1);
        basalSide->setObjectName(QStringLiteral("ui_pg1"));
        return basalSide;
    }
    case kToDoPage: {
        auto* todoPage = new QWidget();
        todoPage->setObjectName(QStringLiteral("ui_pg2"));
        ui_todo_day = Title(QStringLiteral("ui_todo_day"), todoPage);
        auto* pnlToDo = new QWidget(todoPage);
        pnlToDo->setObjectName(QStringLiteral("pnlToDo"));
        auto* column = new QVBoxLayout(todoPage);
        column->addWidget(ui_todo_day);
        column->addWidget(pnlToDo, 1);
        return todoPage;
    }
    case kHealthSidePage:
        return EmptyPage(QStringLiteral("pnlHealth"));
    case kEmptySidePage:
        return EmptyPage(QStringLiteral("ui_pg7"));
    default:
        // The panel a tracker beside the calendar docks into.
        for (const TViewRow& row : ViewRows()) {
            if (row.Layout.PgMain == kCalendarPage && row.Layout.UiPg == page && !row.Panel.empty())
                return EmptyPage(gui::Q(row.Panel));
        }
        // A number without a matching view still gets a blank page; leaving it out would move each
        // later page down by one index.
        return EmptyPage(QString());
    }
}

// Meant to run once: a second call would put another calendar into panel1 beside the first.
TMyCalendar* TCalendarPage::CreateCalendar() {
    calendar_ = new TMyCalendar(locale_, panel1);
    calendar_->setObjectName(QStringLiteral("MyCalendar"));
    panel1->layout()->addWidget(calendar_);
    // The name above the grid is the month the grid shows, whichever view moved it.
    connect(calendar_, &TMyCalendar::Change, this, [this] {
        SetMonthTitle(QString::fromStdString(
            core::FormatDateTime("mmmm", calendar_->CalendarDate(), locale_)));
    });
    return calendar_;
}

// A view with kSideUnchanged matches neither branch, so the page on show stays.
void TCalendarPage::ShowSidePage(const TViewRow& view) {
    if (view.Layout.UiPg == kOwnSidePage)
        ui_pg->setCurrentWidget(ui_pg->findChild<QWidget*>(gui::Q(view.Panel)));
    else if (view.Layout.UiPg != kSideUnchanged)
        ui_pg->setCurrentIndex(view.Layout.UiPg);
}

void TCalendarPage::SetMonthTitle(const QString& text) {
    ui_calendarmonth->setText(text);
}

// The four headings are written without null checks, which holds because the constructor has built
// their pages by then.
void TCalendarPage::SetDayTitles(const QString& text) {
    dayPanel_->SetTitle(text);
    journal_->SetTitle(text);
    ui_calendar_day3->setText(text);
    ui_todo_day->setText(text);
}

} // namespace vemora
