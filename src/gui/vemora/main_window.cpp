/*
 * Builds the main window in code and keeps its views on one selected day. The constructor makes
 * the widgets; a single-shot timer then runs the second half of the start-up, which creates the
 * calendar and the settings and sets ready_. The date picker holds the selected day: the arrows,
 * the calendar and the links set it, then DateDispatch brings the active view's tracker, the
 * calendar and the charts into line. ShowView switches the pages and ends in the same dispatch.
 * Before the timer fires, calendar_ and config_ are null, so slots that can run that early test
 * for it.
 */
#include "gui/vemora/main_window.h"

#include "gui/vemora/about_dialog.h"
#include "gui/vemora/settings_dialog.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "gui/shared/html_report_printer.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/theme.h"
#include "core/vemora/calendar_report.h"
#include "core/vemora/journal.h"
#include "core/vemora/navigation.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#ifdef ORGANIZER_HAVE_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEngineView>
#endif

// Resources must be initialised from the global namespace.
static void InitPictures() {
    // The macro declares the function it calls; inside a namespace that declaration would name a
    // function that does not exist.
    Q_INIT_RESOURCE(pictures);
}

namespace vemora {

namespace {

using gui::FromQDate;
using gui::ToQDate;
constexpr int kClientWidth = 859;
constexpr int kClientHeight = 619;
constexpr int kMinimumHeight = 557;
// The time between the end of the constructor and Timer1Timer. The second half of the start-up
// needs a running event loop, since the timer cannot fire without one.
constexpr int kStartupDelayMs = 500;
constexpr int kIconSize = 44;
// The forum the embedded browser shows; "Open in Browser" follows the branding instead.
constexpr const char* kForumAddress = "https://vemora.quenlow.example/forum/";

// The texts and picture of one icon. A label writes an ampersand as two, which BuildIconBar turns
// back into one.
struct IconRow {
    const char* hint;
    const char* label;
    const char* picture;
};
// Runs parallel to kIconViews and kIconNames: index k means the same icon in all three. An icon
// added or moved here has to change in the other two as well, and the loops over the bar count to
// 13 by number.
constexpr std::array<IconRow, 13> kIconRows = {{
    {"Ovulation Calendar", "Ovulation", "ovulation"},
    {"Basal Temperature", "Basal Temp", "basal"},
    {"Diet Diary", "Calories", "calories"},
    {"Fitness Tracker", "Exercise", "exercise"},
    {"Weight Tracker", "Weight", "weight"},
    {"Health", "Health", "health"},
    {"Blood Pressure", "Blood Pressure", "pressure"},
    {"Sleep Tracker", "Sleep", "sleep"},
    {"ToDo", "Baby && Kids", "kids"},
    {"ToDo", "To Do", "todo"},
    {"Note", "Journal", "journal"},
    {"Note", "Calendar", "calendar"},
    {"Note", "Forum", "forum"},
}};
// The view each icon opens; empty for the planner icon.
constexpr std::array<const char*, 13> kIconViews = {
    "calendar", "basal", "eat",  "exercise", "weight", "health", "heart",
    "sleep",    "kids",  "todo", "note",     "",       "forum"};

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPlainTextEdit* MakeMemo(const QString& name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(12);
    memo->setFont(face);
    return memo;
}

QWidget* MakePanel(const QString& name, QWidget* parent = nullptr) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

// `name` includes the extension. A name that is not in the resources gives a null pixmap and no
// error.
QPixmap Picture(const QString& name) {
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

// A static inside the function is made at its first use, so the hook can be set before a window
// exists. It is shared by all windows of the class.
std::function<void()>& EndProgramHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

// An empty function brings back the normal end of the program.
void TForm1::SetEndProgramHook(std::function<void()> hook) {
    EndProgramHook() = std::move(hook);
}

// A hook takes the place of the exit and does not run in addition to it. Without one the event
// loop is told to end with code 0, which takes effect once control returns to the loop.
void TForm1::EndProgram() {
    if (EndProgramHook())
        EndProgramHook()();
    else
        QCoreApplication::exit(0);
}

// Object names by slot. BuildIconBar cuts them at the first underscore to name the captions:
// "Basal_Icon" gives "Basal_Caption", and "Journal_icon" gives "Journal_Caption".
const std::array<const char*, 13> TForm1::kIconNames = {
    "Ovulation_Icon", "Basal_Icon",    "Calories_Icon", "Exercise_Icon", "Weight_Icon",
    "Health_Icon",    "Heart_Icon",    "Sleep_Icon",    "Kids_Icon",     "ToDo_Icon",
    "Journal_icon",   "Calendar_Icon", "Forum_Icon"};

// The order matters in several places: the window icon is set before BuildTrayIcon copies it, the
// pictures are loaded before BuildFooter scales the heart for the legend, and FormCreate comes
// last because it starts the timer and ticks a theme in a menu that must exist. The calendar and
// the settings are left to Timer1Timer.
TForm1::TForm1(const gui::Environment& environment, QWidget* parent)
    : QMainWindow(parent), env_(environment) {
    InitPictures();
    setObjectName(QStringLiteral("Form1"));
    resize(kClientWidth, kClientHeight);
    setWindowIcon(QIcon(Picture(QStringLiteral("vemora.png"))));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    LoadPictures();
    BuildMenus();
    BuildTrayIcon();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    BuildIconBar(central);
    BuildDateBar(central);
    pgMain = new QStackedWidget(central);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    // ShowView selects these pages by number, so their order is fixed: 0 calendar, 1 basal, 2
    // empty, 3 sleep, 4 forum, 5 health, 6 kids. A page put in between would shift the numbers
    // that ViewLayout hands out.
    pgMain->addWidget(BuildCalendarPage());
    pnlBasal = MakePanel(QStringLiteral("pnlBasal"));
    pgMain->addWidget(pnlBasal);
    pgMain->addWidget(MakePanel(QStringLiteral("pgMainEmpty")));
    pnlSleep = MakePanel(QStringLiteral("pnlSleep"));
    pgMain->addWidget(pnlSleep);
    pgMain->addWidget(BuildForumPage());
    Health_Panel = MakePanel(QStringLiteral("Health_Panel"));
    pgMain->addWidget(Health_Panel);
    pnlKids = MakePanel(QStringLiteral("pnlKids"));
    pgMain->addWidget(pnlKids);
    BuildFooter(central);
    // The bars were built earlier as children of `central`, and here they get their order from top
    // to bottom. The stretch of 1 gives spare height to the pages, while the bars keep their fixed
    // heights.
    column->addWidget(Panel2);
    column->addWidget(Date_Panel);
    column->addWidget(pgMain, 1);
    column->addWidget(pnlFooter);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kStartupDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    FormCreate();
}

TForm1::~TForm1() = default;

// Must run before BuildFooter and CreateCalendar, which both take the heart pictures from these
// members.
void TForm1::LoadPictures() {
    ui_heart = Picture(QStringLiteral("heart.png"));
    ui_heart_ovulation = Picture(QStringLiteral("heart_ovulation.png"));
    berry = Picture(QStringLiteral("berry.png"));
    ui_arrow = Picture(QStringLiteral("arrow.png"));
}

void TForm1::BuildMenus() {
    FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    mmExit = FileMenu->addAction(QStringLiteral("E&xit"), this, &TForm1::mmExitClick);
    mmExit->setObjectName(QStringLiteral("mmExit"));
    mmHide = FileMenu->addAction(QStringLiteral("H&ide"), this, &TForm1::mmHideClick);
    mmHide->setObjectName(QStringLiteral("mmHide"));

    ToolsMenu = menuBar()->addMenu(QStringLiteral("Tools"));
    mCalendar = ToolsMenu->addAction(QStringLiteral("Calendar"), this, &TForm1::mCalendarClick);
    mCalendar->setObjectName(QStringLiteral("mCalendar"));
    TBItem2 = ToolsMenu->addAction(QStringLiteral("Baby Tracker"));
    TBItem2->setObjectName(QStringLiteral("TBItem2"));

    SettingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    SpTBXItem1 =
        SettingsMenu->addAction(QStringLiteral("User Prefrenses"), this, &TForm1::SpTBXItem1Click);
    SpTBXItem1->setObjectName(QStringLiteral("SpTBXItem1"));
    chkAutoStart = SettingsMenu->addAction(QStringLiteral("Start with windows"));
    chkAutoStart->setObjectName(QStringLiteral("chkAutoStart"));
    chkAutoStart->setCheckable(true);
    chkAutoStart->setChecked(true);
    // Connected to triggered, which a click emits and setChecked does not. Timer1Timer can
    // therefore tick the item from the stored setting without the slot writing it back.
    connect(chkAutoStart, &QAction::triggered, this, &TForm1::chkAutoStartClick);

    ThemesMenu = menuBar()->addMenu(QStringLiteral("Themes"));
    ThemesMenu->setObjectName(QStringLiteral("ThemesMenu"));
    // An action group is exclusive by default, so picking one theme unticks the one before. The
    // texts of the actions are the theme names, which FormCreate compares and ThemeClick applies.
    ThemeGroup = new QActionGroup(this);
    for (const QString& name : gui::ThemeNames()) {
        QAction* action = ThemesMenu->addAction(name);
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("Theme_") + name);
        ThemeGroup->addAction(action);
    }
    connect(ThemeGroup, &QActionGroup::triggered, this, &TForm1::ThemeClick);

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    SpTBXItem15 = HelpMenu->addAction(QStringLiteral("Document"), this, &TForm1::SpTBXItem15Click);
    SpTBXItem15->setObjectName(QStringLiteral("SpTBXItem15"));
    SpTBXItem7 =
        HelpMenu->addAction(QStringLiteral("Online Support"), this, &TForm1::SpTBXItem7Click);
    SpTBXItem7->setObjectName(QStringLiteral("SpTBXItem7"));
    HelpMenu->addSeparator();
    SpTBXItem14 =
        HelpMenu->addAction(QStringLiteral("Visit Homepage"), this, &TForm1::SpTBXItem14Click);
    SpTBXItem14->setObjectName(QStringLiteral("SpTBXItem14"));
    HelpMenu->addSeparator();
    SpTBXItem2 = HelpMenu->addAction(QStringLiteral("Open Application Directory"), this,
                                     &TForm1::SpTBXItem2Click);
    SpTBXItem2->setObjectName(QStringLiteral("SpTBXItem2"));
    HelpMenu->addSeparator();
    SpTBXItem13 = HelpMenu->addAction(QStringLiteral("About"), this, &TForm1::SpTBXItem13Click);
    SpTBXItem13->setObjectName(QStringLiteral("SpTBXItem13"));
}

// Takes over windowIcon(), so the window's icon has to be set already. The icon stays hidden until
// FormCreate has found a notification area.
void TForm1::BuildTrayIcon() {
    TrayMenu = new QMenu(this);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    QAction* title = TrayMenu->addAction(QStringLiteral("Calendar"));
    title->setEnabled(false);
    TrayStopAlarm =
        TrayMenu->addAction(QStringLiteral("Stop Alarm"), this, &TForm1::TrayStopAlarmClick);
    TrayMenu->addSeparator();
    QAction* open = TrayMenu->addAction(QStringLiteral("Open"), this, &TForm1::TrayOpenClick);
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    TrayMenu->addAction(QStringLiteral("Exit"), this, &TForm1::mmExitClick);

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcon(windowIcon());
    TrayIcon->setToolTip(QStringLiteral("Vemora"));
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Both a single and a double click open the window; the context menu has its own
                // reason and is left alone.
                if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
                    TrayOpenClick();
            });
}

// Makes the icons and captions at x = 0 and gives them just their heights. LayoutIconBar works out
// the horizontal places later, when the width of the window is known.
void TForm1::BuildIconBar(QWidget* parent) {
    Panel2 = MakePanel(QStringLiteral("Panel2"), parent);
    Panel2->setFixedHeight(75);
    Panel2->setAutoFillBackground(true);
    QPalette palette = Panel2->palette();
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("iconbar.png"))));
    Panel2->setPalette(palette);
    QFont captionFont = font();
    captionFont.setPointSize(8);
    for (int k = 0; k < 13; ++k) {
        const IconRow& row = kIconRows[k];
        auto* icon = new QToolButton(Panel2);
        icon->setObjectName(QString::fromLatin1(kIconNames[k]));
        icon->setToolTip(QString::fromLatin1(row.hint));
        icon->setIcon(QIcon(Picture(QString::fromLatin1(row.picture) + ".png")));
        icon->setIconSize(QSize(kIconSize, kIconSize));
        icon->setAutoRaise(true);
        icon->setFixedSize(kIconSize + 4, kIconSize + 4);
        icon->move(0, 3);
        // The slot number is captured by value; a reference to the loop variable would be dead by
        // the time of the click.
        connect(icon, &QToolButton::clicked, this, [this, k] { IconClick(k); });
        Icons[k] = icon;

        // A doubled ampersand shows as one, as in a designed caption.
        QString caption = QString::fromLatin1(row.label);
        caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
        auto* label = new TLinkLabel(caption, Panel2, false);
        label->setObjectName(QString::fromLatin1(kIconNames[k]).section('_', 0, 0) +
                             QStringLiteral("_Caption"));
        label->setFont(captionFont);
        // LayoutIconBar places a caption by its width, so the label has to have its final size for
        // the font set above.
        label->adjustSize();
        label->move(0, 54);
        connect(label, &TLinkLabel::Click, this, &TForm1::CaptionClick);
        IconLabels[k] = label;
    }
}

// The picker, the title and the browser buttons share the bar without a common layout.
// LayoutDateBar places them by hand, because the picker's place depends on the view.
void TForm1::BuildDateBar(QWidget* parent) {
    Date_Panel = MakePanel(QStringLiteral("Date_Panel"), parent);
    Date_Panel->setFixedHeight(33);
    DatePicker_Panel = MakePanel(QStringLiteral("DatePicker_Panel"), Date_Panel);
    auto* row = new QHBoxLayout(DatePicker_Panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);
    ArrowLeft = new QToolButton(DatePicker_Panel);
    ArrowLeft->setObjectName(QStringLiteral("ArrowLeft"));
    ArrowLeft->setText(QStringLiteral("< "));
    Date_Picker = new QDateEdit(DatePicker_Panel);
    Date_Picker->setObjectName(QStringLiteral("Date_Picker"));
    Date_Picker->setDisplayFormat(QStringLiteral("MMMM d, yyyy"));
    Date_Picker->setCalendarPopup(true);
    Date_Picker->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    // Set before dateChanged is connected, so this first value starts no dispatch.
    Date_Picker->setDate(QDate(2007, 4, 1)); // the designed value
    Date_Picker->setMinimumWidth(170);
    ArrowRight = new QToolButton(DatePicker_Panel);
    ArrowRight->setObjectName(QStringLiteral("ArrowRight"));
    ArrowRight->setText(QStringLiteral(" > "));
    row->addWidget(ArrowLeft);
    row->addWidget(Date_Picker);
    row->addWidget(ArrowRight);
    DatePicker_Panel->adjustSize();
    connect(ArrowLeft, &QToolButton::clicked, this, &TForm1::ArrowLeftClick);
    connect(ArrowRight, &QToolButton::clicked, this, &TForm1::ArrowRightClick);
    connect(Date_Picker, &QDateEdit::dateChanged, this, &TForm1::Date_PickerChange);

    ui_view =
        MakeLabel(QStringLiteral("ui_view"), QStringLiteral("Ovulation Calendar"), Date_Panel);
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPixelSize(24);
    georgia.setBold(true);
    ui_view->setFont(georgia);
    ui_view->setAlignment(Qt::AlignCenter);
    ui_view->setTextFormat(Qt::PlainText);

    nav_panel = MakePanel(QStringLiteral("nav_panel"), Date_Panel);
    auto* nav = new QHBoxLayout(nav_panel);
    nav->setContentsMargins(4, 4, 6, 4);
    back = new QToolButton(nav_panel);
    back->setObjectName(QStringLiteral("back"));
    back->setText(QStringLiteral("< "));
    forward = new QToolButton(nav_panel);
    forward->setObjectName(QStringLiteral("forward"));
    forward->setText(QStringLiteral(" > "));
    Label8 = new TLinkLabel(QStringLiteral("Open in Browser"), nav_panel);
    Label8->setObjectName(QStringLiteral("Label8"));
    nav->addWidget(back);
    nav->addWidget(forward);
    nav->addWidget(Label8);
    nav_panel->adjustSize();
    // Belongs to the forum view; ShowView shows and hides it.
    nav_panel->hide();
    connect(back, &QToolButton::clicked, this, &TForm1::backClick);
    connect(forward, &QToolButton::clicked, this, &TForm1::forwardClick);
    connect(Label8, &TLinkLabel::Click, this, &TForm1::Label8Click);
}

// The left side with the month grid stays in place for all views of this page, while ui_pg on the
// right swaps the content. The grid itself is missing until CreateCalendar puts it into the layout
// of panel1.
QWidget* TForm1::BuildCalendarPage() {
    auto* page = MakePanel(QStringLiteral("CalendarPage"));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* left = MakePanel(QStringLiteral("CalendarSide"), page);
    left->setFixedWidth(345);
    left->setAutoFillBackground(true);
    QPalette palette = left->palette();
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("page.png"))));
    left->setPalette(palette);
    ui_calendarmonth = MakeLabel(QStringLiteral("ui_calendarmonth"), QString(), left);
    QFont month = ui_calendarmonth->font();
    month.setPixelSize(16);
    month.setBold(true);
    ui_calendarmonth->setFont(month);
    QPalette silver = ui_calendarmonth->palette();
    silver.setColor(QPalette::WindowText, QColor(150, 150, 150));
    ui_calendarmonth->setPalette(silver);
    ui_calendarmonth->setAlignment(Qt::AlignCenter);
    ui_calendarmonth->setGeometry(7, 30, 328, 28);
    panel1 = MakePanel(QStringLiteral("panel1"), left);
    panel1->setGeometry(7, 65, 328, 272);
    auto* fill = new QVBoxLayout(panel1);
    fill->setContentsMargins(0, 0, 0, 0);
    OpenCalendar = new TLinkLabel(QStringLiteral("Open"), left);
    OpenCalendar->setObjectName(QStringLiteral("OpenCalendar"));
    OpenCalendar->move(9, 344);
    lblToday = new TLinkLabel(QStringLiteral("today"), left);
    lblToday->setObjectName(QStringLiteral("lblToday"));
    lblToday->adjustSize();
    // Lines the link up with the right edge of the grid panel, which is 7 + 328 = 335. A label 32
    // wide starts at 303.
    lblToday->move(335 - lblToday->width(), 344);
    connect(OpenCalendar, &TLinkLabel::Click, this, &TForm1::OpenCalendarClick);
    connect(lblToday, &TLinkLabel::Click, this, &TForm1::CaptionClick);

    ui_pg = new QStackedWidget(page);
    ui_pg->setObjectName(QStringLiteral("ui_pg"));
    // These pages too are chosen by number, through UiPg: 0 day panel, 1 basal side, 2 to-do, 3
    // journal, 4 health, 5 weight, 6 exercise, 7 a blank one, 8 eat, 9 heart. The blank page has
    // to stay, as it keeps the numbers of the last two.
    ui_pg->addWidget(BuildDayPanel());
    auto* basalSide = MakePanel(QStringLiteral("ui_pg1"));
    ui_calendar_day3 = MakeLabel(QStringLiteral("ui_calendar_day3"), QString(), basalSide);
    ui_calendar_day3->setGeometry(10, 10, 400, 24);
    ui_pg->addWidget(basalSide);
    auto* todoPage = MakePanel(QStringLiteral("ui_pg2"));
    auto* todoColumn = new QVBoxLayout(todoPage);
    ui_todo_day = MakeLabel(QStringLiteral("ui_todo_day"), QString(), todoPage);
    QFont title = ui_todo_day->font();
    title.setPixelSize(16);
    title.setBold(true);
    ui_todo_day->setFont(title);
    pnlToDo = MakePanel(QStringLiteral("pnlToDo"), todoPage);
    todoColumn->addWidget(ui_todo_day);
    todoColumn->addWidget(pnlToDo, 1);
    ui_pg->addWidget(todoPage);
    ui_pg->addWidget(BuildJournalPage());
    pnlHealth = MakePanel(QStringLiteral("pnlHealth"));
    ui_pg->addWidget(pnlHealth);
    pnlWeight = MakePanel(QStringLiteral("pnlWeight"));
    ui_pg->addWidget(pnlWeight);
    pnlExercise = MakePanel(QStringLiteral("pnlExercise"));
    ui_pg->addWidget(pnlExercise);
    ui_pg->addWidget(MakePanel(QStringLiteral("ui_pg7")));
    pnlEat = MakePanel(QStringLiteral("pnlEat"));
    ui_pg->addWidget(pnlEat);
    pnlHeart = MakePanel(QStringLiteral("pnlHeart"));
    ui_pg->addWidget(pnlHeart);

    row->addWidget(left);
    row->addWidget(ui_pg, 1);
    return page;
}

// The day's text and advice above, the month's chart below. FillDayPanel and RebuildChart fill the
// parts made here, so nothing is computed at this point.
QWidget* TForm1::BuildDayPanel() {
    auto* page = MakePanel(QStringLiteral("DayPanel"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 6, 10, 4);
    column->setSpacing(4);

    ui_calendar_day = MakeLabel(QStringLiteral("ui_calendar_day"), QString(), page);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    arial.setBold(true);
    ui_calendar_day->setFont(arial);
    ui_calendar_day->setTextFormat(Qt::PlainText);

    auto* adviceRow = new QHBoxLayout();
    ui_advise_tile = new TShape(page);
    ui_advise_tile->setObjectName(QStringLiteral("ui_advise_tile"));
    ui_advise_tile->setFixedSize(25, 17);
    ui_advise = MakeMemo(QStringLiteral("ui_advise"), page);
    ui_advise->setFixedHeight(36);
    adviceRow->addWidget(ui_advise_tile, 0, Qt::AlignTop);
    adviceRow->addWidget(ui_advise, 1);
    ui_baby_birthday = MakeMemo(QStringLiteral("ui_baby_birthday"), page);
    ui_baby_birthday->setFixedHeight(66);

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
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(11);
    chart_->setTitleFont(titleFont);
    // The chart keeps room for its title, which shows right-aligned; the chart itself only
    // centres titles.
    chart_->setTitleBrush(Qt::transparent);
    auto* shownTitle = new QGraphicsSimpleTextItem(chart_->title(), chart_);
    shownTitle->setFont(titleFont);
    shownTitle->setBrush(QColor(128, 128, 128));
    // The text item is a child of the chart but outside its layout, so it has to be moved whenever
    // the size changes. In a chart 500 wide a title of 130 goes to 500 - 130 - 12 = 358.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this, shownTitle] {
        shownTitle->setPos(chart_->size().width() - shownTitle->boundingRect().width() - 12, 6);
    });
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chartDays_ = new QBarCategoryAxis();
    chartDays_->setTitleText(QStringLiteral("Month Day"));
    chartChance_ = new QValueAxis();
    chartChance_->setRange(0, 35);
    // Eight ticks over 0 to 35 make seven steps of 5, so the labels are whole numbers and fit the
    // "%d%" format.
    chartChance_->setTickCount(8);
    chartChance_->setLabelFormat(QStringLiteral("%d%"));
    chartChance_->setTitleText(QStringLiteral("Pregnancy"));
    QFont axisFont(QStringLiteral("Arial"));
    axisFont.setPixelSize(10);
    chartDays_->setLabelsFont(axisFont);
    chartChance_->setLabelsFont(axisFont);
    chart_->addAxis(chartDays_, Qt::AlignBottom);
    chart_->addAxis(chartChance_, Qt::AlignLeft);
    // A series can be attached only to axes its chart already has, so this follows the addAxis
    // calls.
    Series1->attachAxis(chartDays_);
    Series1->attachAxis(chartChance_);
    Chart1 = new QChartView(chart_, page);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumHeight(200);

    auto* links = new QHBoxLayout();
    Label9 = new TLinkLabel(QStringLiteral("<html>"), page);
    Label9->setObjectName(QStringLiteral("Label9"));
    ui_print_link = new TLinkLabel(QStringLiteral("print"), page);
    ui_print_link->setObjectName(QStringLiteral("ui_print_link"));
    links->addStretch(1);
    links->addWidget(Label9);
    links->addSpacing(12);
    links->addWidget(ui_print_link);
    connect(Label9, &TLinkLabel::Click, this, &TForm1::Label9Click);
    connect(ui_print_link, &TLinkLabel::Click, this, &TForm1::ui_print_linkClick);

    column->addWidget(ui_calendar_day);
    column->addLayout(adviceRow);
    column->addWidget(ui_baby_birthday);
    column->addWidget(Chart1, 1);
    column->addLayout(links);
    return page;
}

// The title and the memo are members because CalendarChange fills them, and SaveJournalNote reads
// the memo back.
QWidget* TForm1::BuildJournalPage() {
    auto* page = MakePanel(QStringLiteral("JournalPage"));
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout();
    ui_calendar_day2 = MakeLabel(QStringLiteral("ui_calendar_day2"), QString(), page);
    QFont title = ui_calendar_day2->font();
    title.setPixelSize(16);
    title.setBold(true);
    ui_calendar_day2->setFont(title);
    imgMaximize = new QToolButton(page);
    imgMaximize->setObjectName(QStringLiteral("imgMaximize"));
    imgMaximize->setToolTip(QStringLiteral("Maximize"));
    imgMaximize->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    imgMaximize->setAutoRaise(true);
    connect(imgMaximize, &QToolButton::clicked, this, &TForm1::imgMaximizeClick);
    top->addWidget(ui_calendar_day2, 1);
    top->addWidget(imgMaximize);
    ui_note = new QPlainTextEdit(page);
    ui_note->setObjectName(QStringLiteral("ui_note"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    ui_note->setFont(arial);
    QPalette yellow = ui_note->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 215));
    ui_note->setPalette(yellow);
    column->addLayout(top);
    column->addWidget(ui_note, 1);
    return page;
}

QWidget* TForm1::BuildForumPage() {
    // With the web engine the page starts as an empty layout, and ShowView adds the browser at the
    // first visit. Without it the page carries the address and a link that opens the forum
    // outside.
    ForumPage = MakePanel(QStringLiteral("Forum"));
    auto* column = new QVBoxLayout(ForumPage);
    column->setContentsMargins(0, 0, 0, 0);
#ifndef ORGANIZER_HAVE_WEBENGINE
    auto* address = MakeLabel(QStringLiteral("ForumAddress"),
                              QStringLiteral("The forum is at %1").arg(kForumAddress), ForumPage);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* open = new TLinkLabel(QStringLiteral("Open in Browser"), ForumPage);
    open->setObjectName(QStringLiteral("ForumOpenInBrowser"));
    connect(open, &TLinkLabel::Click, this, &TForm1::Label8Click);
    column->addStretch(1);
    column->addWidget(address, 0, Qt::AlignHCenter);
    column->addWidget(open, 0, Qt::AlignHCenter);
    column->addStretch(1);
#endif
    return ForumPage;
}

// Builds the controls that hold the cycle settings, and the colour legend. The controls are the
// settings' working copy: LastPeriod, CycleLength, Luteal and GoalIndex read them directly, and
// CycleModel is made from those values at each call.
void TForm1::BuildFooter(QWidget* parent) {
    pnlFooter = MakePanel(QStringLiteral("pnlFooter"), parent);
    pnlFooter->setFixedHeight(55);
    pnlFooter->setAutoFillBackground(true);
    QPalette palette = pnlFooter->palette();
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("footer.png"))));
    pnlFooter->setPalette(palette);
    QFont small = font();
    small.setPointSize(8);

    auto caption = [&](const QString& text, int x, int y) {
        auto* label = new QLabel(text, pnlFooter);
        label->setFont(small);
        label->move(x, y);
        return label;
    };
    caption(QStringLiteral("My Goal:"), 8, 4);
    ui_goal = new QComboBox(pnlFooter);
    ui_goal->setObjectName(QStringLiteral("ui_goal"));
    for (const char* goal : kGoalNames)
        ui_goal->addItem(QString::fromLatin1(goal));
    ui_goal->setGeometry(8, 22, 132, 26);
    caption(QStringLiteral("Last Period"), 148, 4);
    ui_LastPeriod = new QDateEdit(pnlFooter);
    ui_LastPeriod->setObjectName(QStringLiteral("ui_LastPeriod"));
    ui_LastPeriod->setDisplayFormat(QStringLiteral("MMM dd, yyyy"));
    ui_LastPeriod->setCalendarPopup(true);
    ui_LastPeriod->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    ui_LastPeriod->setGeometry(148, 22, 120, 26);
    caption(QStringLiteral("Cycle Length"), 276, 4);
    ui_cycle = new QSpinBox(pnlFooter);
    ui_cycle->setObjectName(QStringLiteral("ui_cycle"));
    ui_cycle->setRange(kMinCycleLength, kMaxCycleLength);
    ui_cycle->setValue(kDefaultCycleLength);
    // The edit field inside the spin box is made read-only so that the number changes by steps.
    // Half-typed numbers would otherwise redraw the calendar for a cycle nobody meant.
    ui_cycle->findChild<QLineEdit*>()->setReadOnly(true);
    ui_cycle->setGeometry(276, 22, 60, 26);
    caption(QStringLiteral("Luteal Phase"), 356, 4);
    ui_luteal = new QSpinBox(pnlFooter);
    ui_luteal->setObjectName(QStringLiteral("ui_luteal"));
    ui_luteal->setRange(kMinLutealPhase, kMaxLutealPhase);
    ui_luteal->setValue(kDefaultLutealPhase);
    ui_luteal->findChild<QLineEdit*>()->setReadOnly(true);
    ui_luteal->setGeometry(356, 22, 60, 26);
    // Connected after the lists, ranges and defaults are set, so building the footer runs none of
    // these slots.
    connect(ui_goal, &QComboBox::currentIndexChanged, this, &TForm1::ui_goalChange);
    connect(ui_LastPeriod, &QDateEdit::dateChanged, this, &TForm1::ui_LastPeriodChange);
    connect(ui_cycle, &QSpinBox::valueChanged, this, &TForm1::ui_cycleChange);
    connect(ui_luteal, &QSpinBox::valueChanged, this, &TForm1::ui_lutealChange);

    // The legend.
    auto tile = [&](const QString& name, int x, int y) {
        auto* shape = new TShape(pnlFooter);
        shape->setObjectName(name);
        shape->setGeometry(x, y, 25, 15);
        return shape;
    };
    // The designed text gives the label a first size and is replaced by SetLegend for the four
    // colour captions, which then adjusts their widths.
    auto legendCaption = [&](const QString& name, const QString& designed, int x, int y) {
        QLabel* label = caption(designed, x, y);
        label->setObjectName(name);
        return label;
    };
    ui_tile_green = tile(QStringLiteral("ui_tile_green"), 432, 8);
    ui_tile_green_caption = legendCaption(QStringLiteral("ui_tile_green_caption"),
                                          QStringLiteral("ui_tile_green_caption"), 461, 8);
    ui_tile_green2 = tile(QStringLiteral("ui_tile_green2"), 432, 30);
    ui_tile_green2_caption = legendCaption(QStringLiteral("ui_tile_green2_caption"),
                                           QStringLiteral("ui_tile_green2_caption"), 461, 30);
    ui_tile_red = tile(QStringLiteral("ui_tile_red"), 562, 8);
    ui_tile_red_caption = legendCaption(QStringLiteral("ui_tile_red_caption"),
                                        QStringLiteral("ui_tile_red_caption"), 591, 8);
    ui_tile_blue = tile(QStringLiteral("ui_tile_blue"), 562, 30);
    ui_tile_blue_caption = legendCaption(QStringLiteral("ui_tile_blue_caption"),
                                         QStringLiteral("ui_tile_blue_caption"), 591, 30);
    Shape2 = tile(QStringLiteral("Shape2"), 700, 8);
    Image6 = new QLabel(Shape2);
    Image6->setObjectName(QStringLiteral("Image6"));
    // Needs LoadPictures to have run. The 13 by 13 heart sits centred across the 25 wide tile: (25
    // - 13) / 2 = 6.
    Image6->setPixmap(ui_heart.scaled(13, 13, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image6->setGeometry(6, 1, 13, 13);
    Label7 = legendCaption(QStringLiteral("Label7"), QStringLiteral("Have intercourse"), 729, 8);
    Shape1 = tile(QStringLiteral("Shape1"), 700, 30);
    Shape1->SetBrushColor(Qt::white);
    // The symbol font's "r" is a small cross; the same cross drawn as text here.
    Label6 = new QLabel(QStringLiteral("x"), Shape1);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont cross(QStringLiteral("Arial"));
    cross.setPixelSize(11);
    cross.setBold(true);
    Label6->setFont(cross);
    QPalette red = Label6->palette();
    red.setColor(QPalette::WindowText, QColor(255, 117, 117));
    Label6->setPalette(red);
    Label6->setGeometry(0, 0, 25, 15);
    Label6->setAlignment(Qt::AlignCenter);
    Label1 = legendCaption(QStringLiteral("Label1"), QStringLiteral("No intercourse"), 729, 30);
}

// The first half of the start-up, run inside the constructor. It sets up what needs neither the
// calendar nor the settings, and leaves the rest to the timer.
void TForm1::FormCreate() {
    try {
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    } catch (const std::exception&) {
        gui::ShowInfo(this, QStringLiteral("Error creating install directories"));
        // Tried once more after the message. A second failure is not caught here and leaves the
        // constructor as an exception, since the later steps cannot do without dir_.
        dir_ = std::make_unique<TDir>(env_.ProgramFolder, env_.Shell);
    }
    gui::LoadTheme();
    for (QAction* action : ThemeGroup->actions())
        action->setChecked(action->text() == gui::CurrentTheme());
    branding_ = ReadBranding(dir_->BrandDir + "brand.ini");
    setMinimumHeight(kMinimumHeight);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon->show();
    Timer1->start();
}

// The calendar is given functions instead of values: when it paints, it asks for the footer's
// current settings and the active view. After a change a call of update() is enough, with nothing
// to copy over.
void TForm1::CreateCalendar() {
    calendar_ = new TMyCalendar(env_.Locale, panel1);
    calendar_->setObjectName(QStringLiteral("MyCalendar"));
    panel1->layout()->addWidget(calendar_);
    calendar_->SetCycleSource([this] {
        return CycleSettings{LastPeriod(), CycleLength(), Luteal(), GoalIndex()};
    });
    calendar_->SetActiveViewSource([this] { return activeView_; });
    calendar_->SetHeartPictures(ui_heart, ui_heart_ovulation);
    const QDate picker = Date_Picker->date();
    // Starts on the first day of the picker's month. No slot listens to Change yet, so this moves
    // the grid and nothing else.
    calendar_->SetCalendarDate(core::EncodeDate(picker.year(), picker.month(), 1));
    calendar_->hide();
}

// The second half of the start-up. The calendar comes first, then the settings, then the
// connections and ready_, and at last the first view. Errors in the middle part are shown, and the
// window still comes up.
void TForm1::Timer1Timer() {
    // ExitRoutine sets this when the window is closed within the start-up delay; the program then
    // ends here before calendar and settings are made.
    if (exitRequested_) {
        EndProgram();
        return;
    }
    Timer1->stop();
    CreateCalendar();
    // ready_ is still false, so footer changes from here until it is set do not fill the day panel
    // or dispatch a date.
    config_ = std::make_unique<TConfig>(dir_->ConfigDir, *this, env_.GetClock(), env_.Locale);
    config_->AutoStartPlace = {env_.ConfigHome, env_.ExecutablePath};
    move(WindowLeft, WindowTop);
    branding_ = ReadBranding(dir_->BrandDir + "brand.ini");
    setWindowTitle(QString::fromStdString(branding_.AppCaption));
    QApplication::processEvents();
    try {
        if (!config_->StartupSaveError().empty())
            gui::ShowError(this, QString::fromStdString(config_->StartupSaveError()));
        for (QLabel* title : {ui_calendar_day, ui_calendar_day2, ui_calendar_day3, ui_todo_day})
            title->clear();
        SetLegend();
        ui_calendarmonth->setText(
            QString::fromStdString(core::FormatDateTime("mmmm", SelectedDate(), env_.Locale)));
        calendar_->show();
        // Trackers dock themselves through RegisterTracker as they are built.
        connect(calendar_, &TMyCalendar::Change, this, &TForm1::CalendarChange);
        connect(calendar_, &TMyCalendar::DblClick, this, &TForm1::LaunchPlanner);
        // Opens the gate for CalendarChange, CycleSettingsChanged and DateDispatch, which return
        // at once before this. It has to follow the creation of calendar_ and config_.
        ready_ = true;
        chkAutoStart->setChecked(config_->AutoStart);
        LayoutIconBar();
    } catch (const std::exception& error) {
        // The window is shown on the calendar view whatever went wrong above.
        ready_ = true;
        gui::ShowError(this, QString::fromUtf8(error.what()));
    }
    show();
    // Set directly because SelectToday dispatches at once, and DateDispatch chooses its row by
    // this name.
    activeView_ = QStringLiteral("calendar");
    SelectToday();
    ShowView(QStringLiteral("calendar"));
    emit StartupFinished();
    // Comes last: it shows the requested view over the finished window and then ends the program.
    if (!screenshotFile_.isEmpty())
        TakeScreenshot();
}

// Takes the colours from the constants of the cycle code, so the legend cannot drift from them.
// The captions are resized afterwards, as the labels still have the width of their designed texts.
void TForm1::SetLegend() {
    ui_tile_green->SetBrushColor(ToQColor(kFertileColour));
    ui_tile_green_caption->setText(QStringLiteral("Fertile Day"));
    ui_tile_green2->SetBrushColor(ToQColor(kOvulationColour));
    ui_tile_green2_caption->setText(QStringLiteral("Ovulation"));
    ui_tile_red->SetBrushColor(ToQColor(kFlowColours[0]));
    ui_tile_red_caption->setText(QStringLiteral("Menstrual Flow"));
    ui_tile_blue->SetBrushColor(ToQColor(kNeutralColour));
    ui_tile_blue_caption->setText(QStringLiteral("Neutral Day"));
    Shape2->SetBrushColor(Qt::white);
    Label6->setText(QStringLiteral("x"));
    for (QLabel* label :
         {ui_tile_green_caption, ui_tile_green2_caption, ui_tile_red_caption, ui_tile_blue_caption})
        label->adjustSize();
}

// IconBarLeft counts slots from 1 while the arrays start at 0. An icon and its caption get
// separate places in one slot because their widths differ; the heights set by BuildIconBar are
// kept.
void TForm1::LayoutIconBar() {
    for (int k = 0; k < 13; ++k) {
        Icons[k]->move(IconBarLeft(k + 1, width(), Icons[k]->width()), Icons[k]->y());
        IconLabels[k]->move(IconBarLeft(k + 1, width(), IconLabels[k]->width()),
                            IconLabels[k]->y());
    }
}

// Needs pickerCentred_ and the visibility of the picker panel to be up to date, so ShowView calls
// it after setting both. It also runs at each resize.
void TForm1::LayoutDateBar() {
    const int height = Date_Panel->height();
    DatePicker_Panel->adjustSize();
    const int left = pickerCentred_ ? CentredPickerLeft(width(), DatePicker_Panel->width()) : 0;
    DatePicker_Panel->move(left, (height - DatePicker_Panel->height()) / 2);
    // The centred picker of the basal view would cover the title; the title then takes the
    // room right of it.
    const int titleLeft = pickerCentred_ && DatePicker_Panel->isVisible()
                              ? std::max(0, DatePicker_Panel->geometry().right() + 8)
                              : 0;
    // A picker at x = 300 and 260 wide has its right() at 559, so the title starts at 567 and
    // takes what is left of the bar.
    ui_view->setGeometry(titleLeft, 0, Date_Panel->width() - titleLeft, height);
    // With the picker at the left the title spans the whole bar; below its siblings it cannot
    // cover the picker or take its clicks.
    ui_view->lower();
    nav_panel->adjustSize();
    nav_panel->move(Date_Panel->width() - nav_panel->width(), (height - nav_panel->height()) / 2);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutDateBar();
    // The icons keep their slots when the window is maximised (the forum view) and restored.
    if (ready_)
        LayoutIconBar();
}

// The picker is where the selected day is kept; there is no second copy in the window. The
// calendar has its own date, which DateDispatch and CalendarChange keep in step.
core::TDateTime TForm1::SelectedDate() const {
    return FromQDate(Date_Picker->date());
}

TCycleModel TForm1::CycleModel() const {
    return TCycleModel({LastPeriod(), CycleLength(), Luteal(), GoalIndex()});
}

// Blocks dateChanged, so setting the day from code does not dispatch it. Callers dispatch
// themselves, once and at the point they choose; without the block CalendarChange would dispatch
// before its titles and note are ready.
void TForm1::SetPickerDate(core::TDateTime date) {
    const QSignalBlocker quiet(Date_Picker);
    Date_Picker->setDate(ToQDate(date));
}

// Moves the picker and no more. The views follow at the next dispatch, such as the one at the end
// of ShowView.
void TForm1::SetSelectedDate(core::TDateTime date) {
    SetPickerDate(date);
}

void TForm1::SelectToday() {
    SetPickerDate(env_.GetClock().Now());
    DateDispatch(SelectedDate());
}

// Runs when the calendar selects another day: it takes the day into the picker, the titles and the
// day panel, changes the journal note, and then dispatches. DateDispatch may set the calendar's
// date again, but it is the same date then, which raises no Change, so the two do not call each
// other endlessly.
void TForm1::CalendarChange() {
    if (!ready_)
        return;
    const core::TDateTime a = calendar_->CalendarDate();
    SetPickerDate(a);
    const QString text = QString::fromStdString(core::FormatDateTime("dddddd", a, env_.Locale));
    for (QLabel* title : {ui_calendar_day, ui_calendar_day2, ui_calendar_day3, ui_todo_day})
        title->setText(text);
    FillDayPanel(a);

    // The journal: keep the note of the day left, then show the note of the new day.
    if (!noteKey_.isEmpty() && !ui_note->toPlainText().isEmpty()) {
        try {
            SaveJournalNote();
        } catch (const core::FileError& error) {
            // The text stays in the memo, under its own day, for the next try.
            gui::ShowError(this, QString::fromUtf8(error.what()));
            // The rest of the window still follows to the new day. noteKey_ keeps the old day, so
            // the next save writes the text to the right file.
            DateDispatch(a);
            return;
        }
    }
    ui_note->clear();
    // Changed only after the old note is saved, since SaveJournalNote takes its file name from
    // this key.
    noteKey_ = QString::fromStdString(DateKey(a));
    QStringList lines;
    for (const std::string& line : LoadNote(NoteFileName(dir_->NotesDir, noteKey_.toStdString())))
        lines << QString::fromStdString(line);
    if (!lines.isEmpty())
        ui_note->setPlainText(lines.join(QLatin1Char('\n')));
    DateDispatch(a);
}

// Writes the memo under noteKey_, which must not be empty; both callers check that. A
// core::FileError goes through to them, as they differ in what they do next.
void TForm1::SaveJournalNote() {
    std::vector<std::string> lines;
    for (const QString& line : ui_note->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    SaveNote(NoteFileName(dir_->NotesDir, noteKey_.toStdString()), lines);
}

// Builds one model from the footer and takes the colour, the advice and the due date from it, so
// the three always belong to the same settings.
void TForm1::FillDayPanel(core::TDateTime date) {
    const TCycleModel model = CycleModel();
    ui_advise_tile->SetBrushColor(ToQColor(model.DayColour(date)));
    // Without a goal the memos keep what they show.
    if (const auto advice = model.DayAdvice(date))
        ui_advise->setPlainText(QString::fromStdString(*advice));
    if (model.HasGoal()) {
        QString due = QString::fromStdString(model.DueDateText(date, env_.Locale));
        // The text arrives with "\n\r" between its lines; one newline for each pair gives the memo
        // one break per line.
        due.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
        ui_baby_birthday->setPlainText(due);
    }
    RebuildChart();
}

// Shows the month of the picker, not of the calendar, so the picker has to be set before this
// runs.
void TForm1::RebuildChart() {
    const QDate month = Date_Picker->date();
    QStringList days;
    QList<QPointF> points;
    for (const TChancePoint& point :
         CycleModel().PregnancyChanceSeries(month.year(), month.month())) {
        // The x value is the number of labels so far: the third point gets x = 2 and its label
        // lands in the third category. The point must therefore be added before its label.
        points.append(QPointF(days.size(), point.Value));
        days << QString::fromStdString(point.Label);
    }
    // The points stand one after another; the axis names their days.
    if (chartDays_->categories() != days)
        chartDays_->setCategories(days);
    // Replaces all points in one step, so the chart never shows a mix of two months.
    Series1->replace(points);
    chartDays_->setTitleText(
        QString::fromStdString(core::FormatDateTime("mmmm", SelectedDate(), env_.Locale)));
    chartChance_->setRange(0, 35);
}

// Brings the active view to `date`. DispatchRow says which steps the view needs: saving what the
// tracker holds, showing the new day, moving the calendar, renewing the month title and chart. The
// picker should already show `date`, because RebuildChart reads the month from there.
void TForm1::DateDispatch(core::TDateTime date) {
    if (!ready_)
        return;
    const std::string view = activeView_.toStdString();
    const TDispatchRow row = DispatchRow(view);
    if (row.CalendarPage)
        ui_calendarmonth->setText(
            QString::fromStdString(core::FormatDateTime("mmmm", date, env_.Locale)));
    if (TTracker* tracker = Tracker(activeView_); tracker != nullptr && row.ShowDate) {
        // Saving must come before ShowDate, which moves the tracker to another day. The Loaded
        // test keeps a tracker that has loaded nothing from saving.
        if (row.SaveFirst && tracker->Loaded())
            tracker->SaveData();
        // The to-do report carries the day's title, taken from the label that CalendarChange
        // fills; it is set before the tracker shows the day.
        if (view == "todo")
            tracker->SetReportTitle(ui_calendar_day->text().toStdString());
        tracker->ShowDate(date);
    }
    if (row.MoveCalendar) {
        // A date new to the calendar raises Change, and CalendarChange then runs to its end, with
        // its own dispatch, before the next line. That inner dispatch finds the date already set
        // and goes no deeper.
        calendar_->SetCalendarDate(date);
        calendar_->update();
    }
    if (row.CalendarPage)
        RebuildChart();
    RepaintTrackerCharts();
}

// Repaints these three views whether or not they are on screen; a view without a tracker is passed
// over.
void TForm1::RepaintTrackerCharts() {
    for (const QString& view :
         {QStringLiteral("basal"), QStringLiteral("sleep"), QStringLiteral("kids")}) {
        if (TTracker* tracker = Tracker(view))
            tracker->RepaintCharts();
    }
}

// Applies the layout of a view to the pages and bars, then dispatches the selected day to it. An
// unknown name returns before activeView_ changes, so the present view stays whole.
void TForm1::ShowView(const QString& view) {
    const auto layout = ViewLayout(view.toStdString());
    if (!layout)
        return;
    activeView_ = view;
    pnlFooter->hide();
    if (view == QLatin1String("forum"))
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    nav_panel->setVisible(view == QLatin1String("forum"));

    pgMain->setCurrentIndex(layout->PgMain);
    // A negative number means the view does not use the right-hand pages; the last one stays
    // selected there.
    if (layout->UiPg >= 0)
        ui_pg->setCurrentIndex(layout->UiPg);
    pnlFooter->setVisible(layout->Footer);
    // Unchanged leaves the bar as the previous view had it, so the result can depend on the order
    // in which views are visited.
    if (layout->DateBar != TShow::Unchanged)
        Date_Panel->setVisible(layout->DateBar == TShow::Shown);
    if (layout->PickerPanel != TShow::Unchanged)
        DatePicker_Panel->setVisible(layout->PickerPanel == TShow::Shown);
    pickerCentred_ = layout->PickerCentred;
    // Follows the visibility and centring changes above, because it reads both to find room for
    // the title.
    LayoutDateBar();
    if (layout->Title) {
        QString title = QString::fromStdString(*layout->Title);
        title.replace(QStringLiteral("&&"), QStringLiteral("&"));
        ui_view->setText(title);
    }
    if (view == QLatin1String("forum")) {
#ifdef ORGANIZER_HAVE_WEBENGINE
        // The browser is made at the first visit and kept, while the address is set at each visit,
        // which takes the reader back to the forum's start page.
        if (wb == nullptr) {
            auto* browser = new QWebEngineView(ForumPage);
            browser->setObjectName(QStringLiteral("wb"));
            ForumPage->layout()->addWidget(browser);
            wb = browser;
        }
        static_cast<QWebEngineView*>(wb)->setUrl(QUrl(QString::fromLatin1(kForumAddress)));
#endif
    }
    // activeView_ already names the new view, so the dispatch reaches its tracker and loads the
    // day it has missed while hidden.
    DateDispatch(SelectedDate());
    if (calendar_ != nullptr)
        calendar_->update();
}

// A second tracker for a view replaces the first one. The pointer is used until it is removed with
// nullptr, so an owner has to do that before the tracker is destroyed.
void TForm1::RegisterTracker(const QString& view, TTracker* tracker) {
    if (tracker == nullptr)
        trackers_.remove(view);
    else
        trackers_.insert(view, tracker);
}

// Puts a tracker's form into the panel of its view and registers the tracker. Without a panel for
// the view it returns false and changes nothing, so the form stays with the caller.
bool TForm1::DockTracker(const QString& view, QWidget* form, TTracker* tracker) {
    QWidget* panel = TrackerPanel(view);
    if (panel == nullptr)
        return false;
    // The fill layout is made for the first form; a panel takes just one layout.
    if (panel->layout() == nullptr) {
        auto* fill = new QVBoxLayout(panel);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    form->setParent(panel);
    form->setWindowFlags(Qt::Widget);
    panel->layout()->addWidget(form);
    form->resize(panel->size());
    // Changing the parent and the window flags hides a widget, so it has to be shown again.
    form->show();
    RegisterTracker(view, tracker);
    return true;
}

QWidget* TForm1::TrackerPanel(const QString& view) const {
    // Maps names to members, not to widgets, so one static map serves any window, and a panel is
    // looked up in `this` at the time of the call. Views without a tracker panel, such as
    // "calendar" and "note", give nullptr.
    static const QMap<QString, QWidget* TForm1::*> panels = {
        {QStringLiteral("todo"), &TForm1::pnlToDo},
        {QStringLiteral("basal"), &TForm1::pnlBasal},
        {QStringLiteral("sleep"), &TForm1::pnlSleep},
        {QStringLiteral("kids"), &TForm1::pnlKids},
        {QStringLiteral("weight"), &TForm1::pnlWeight},
        {QStringLiteral("exercise"), &TForm1::pnlExercise},
        {QStringLiteral("health"), &TForm1::Health_Panel},
        {QStringLiteral("heart"), &TForm1::pnlHeart},
        {QStringLiteral("eat"), &TForm1::pnlEat}};
    const auto it = panels.constFind(view);
    return it == panels.constEnd() ? nullptr : this->*(*it);
}

// Slot 11 has an empty view name and starts the planner; slot 10, "note", opens the journal view.
void TForm1::IconClick(int slot) {
    const QString view = QString::fromLatin1(kIconViews[slot]);
    if (view.isEmpty())
        LaunchPlanner();
    else
        ShowView(view);
}

// Serves the "today" link and the captions below the icons: it returns to the present day within
// the active view.
void TForm1::CaptionClick() {
    SetPickerDate(env_.GetClock().Now());
    DateDispatch(SelectedDate());
}

void TForm1::ArrowLeftClick() {
    // The dispatch reads the day back from the picker, so it uses what the picker took, also at
    // the ends of its date range. IncDay carries over months: left of May 1 is April 30.
    SetPickerDate(core::IncDay(SelectedDate(), -1));
    DateDispatch(SelectedDate());
}

void TForm1::ArrowRightClick() {
    SetPickerDate(core::IncDay(SelectedDate(), 1));
    DateDispatch(SelectedDate());
}

// Changes made in code go through SetPickerDate, which blocks the signal, so this slot answers to
// the user's own edits.
void TForm1::Date_PickerChange() {
    DateDispatch(SelectedDate());
}

void TForm1::backClick() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    if (wb != nullptr)
        static_cast<QWebEngineView*>(wb)->back();
#endif
}

void TForm1::forwardClick() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    if (wb != nullptr)
        static_cast<QWebEngineView*>(wb)->forward();
#endif
}

// Opens the address from the branding file outside the window, so it can differ from the one in
// the embedded browser.
void TForm1::Label8Click() {
    dir_->OpenDocument(branding_.AppUrlForum);
}

void TForm1::OpenCalendarClick() {
    LaunchPlanner();
}

void TForm1::imgMaximizeClick() {
    showMaximized();
}

// Takes pictures of the calendar and the chart as they look now and writes them, then the page,
// into the build folder under fixed names, so a new report replaces the last. Errors go to the
// callers, which both show them.
void TForm1::WriteCalendarReport() {
    const QString build = QString::fromStdString(dir_->BuildDir);
    gui::SaveJpeg(calendar_->grab().toImage(), build + QStringLiteral("calendar.jpg"));
    gui::SaveJpeg(Chart1->grab().toImage(), build + QStringLiteral("chart.jpg"));
    TCalendarReportData data;
    data.GoalText = ui_goal->currentText().toStdString();
    data.SelectedDate = SelectedDate();
    data.LastPeriod = LastPeriod();
    data.CycleLength = CycleLength();
    data.LutealPhase = Luteal();
    data.Today = env_.GetClock().Today();
    core::SaveFileDurably(dir_->BuildDir + "calendar.html", CalendarReportText(data, env_.Locale));
}

void TForm1::Label9Click() {
    try {
        WriteCalendarReport();
    } catch (const std::exception& error) {
        gui::ShowError(this, QString::fromUtf8(error.what()));
        // Stops here so that a page left from an earlier report is not opened as if it were the
        // new one.
        return;
    }
    dir_->OpenDocument(dir_->BuildDir + "calendar.html");
}

void TForm1::ui_print_linkClick() {
    try {
        WriteCalendarReport();
        // Inside the try block as well, so a failure to print is shown in the same way as a
        // failure to write.
        gui::PrintHtmlReport(QString::fromStdString(dir_->BuildDir + "calendar.html"),
                             gui::ReportWait::UntilLoaded, reportPrinter_);
    } catch (const std::exception& error) {
        gui::ShowError(this, QString::fromUtf8(error.what()));
    }
}

// The cycle settings changed: the calendar, the chart and the day panel show the new cycle.
void TForm1::CycleSettingsChanged() {
    // The settings can change the footer while they load, before the start-up is complete.
    if (!ready_)
        return;
    FillDayPanel(calendar_->CalendarDate());
}

void TForm1::ui_goalChange() {
    // A change can arrive before Timer1Timer has made the calendar. The basal tracker is repainted
    // below because this slot does not dispatch, and the dispatch is what repaints the charts
    // elsewhere.
    if (calendar_ != nullptr)
        calendar_->update();
    CycleSettingsChanged();
    if (TTracker* basal = Tracker(QStringLiteral("basal")))
        basal->RepaintCharts();
}

void TForm1::ui_LastPeriodChange() {
    if (calendar_ == nullptr)
        return;
    // Called here as well because CycleSettingsChanged does nothing before ready_, while this slot
    // needs just the calendar.
    RebuildChart();
    calendar_->update();
    CycleSettingsChanged();
    if (TTracker* basal = Tracker(QStringLiteral("basal")))
        basal->RepaintCharts();
}

// The dispatch after the day panel repaints the tracker charts, so this slot needs no call of its
// own for the basal view. The luteal slot works the same way.
void TForm1::ui_cycleChange() {
    CycleSettingsChanged();
    DateDispatch(SelectedDate());
}

void TForm1::ui_lutealChange() {
    CycleSettingsChanged();
    DateDispatch(SelectedDate());
}

int TForm1::GoalIndex() const {
    return ui_goal->currentIndex();
}

void TForm1::SetGoalIndex(int index) {
    // An index that is no goal becomes -1, which clears the box; GoalIndex then returns -1 too.
    ui_goal->setCurrentIndex(IsValidGoal(index) ? index : -1);
}

core::TDateTime TForm1::LastPeriod() const {
    return FromQDate(ui_LastPeriod->date());
}

void TForm1::SetLastPeriod(core::TDateTime date) {
    // The number is checked before the conversion and the date after it; failing either, today is
    // used, so the picker is always given a valid date.
    QDate value = core::IsValidDateTime(date) ? ToQDate(date) : QDate();
    if (!value.isValid())
        value = ToQDate(env_.GetClock().Today());
    ui_LastPeriod->setDate(value);
}

int TForm1::CycleLength() const {
    return ui_cycle->value();
}

void TForm1::SetCycleLength(int days) {
    // Clamped first, so a stored value out of range ends at the nearest limit. The luteal phase is
    // treated alike.
    ui_cycle->setValue(ClampCycleLength(days));
}

int TForm1::Luteal() const {
    return ui_luteal->value();
}

void TForm1::SetLuteal(int days) {
    ui_luteal->setValue(ClampLutealPhase(days));
}

// Stores the request and does nothing else. Timer1Timer looks at it at the end of the start-up, so
// it has to be made before that.
void TForm1::RequestScreenshot(const QString& fileName, const QString& view, const QDate& date) {
    screenshotFile_ = fileName;
    screenshotView_ = view;
    screenshotDate_ = date;
}

void TForm1::TakeScreenshot() {
    // The date is selected as a click in the calendar would, then the view is switched, so
    // that every view shows the day asked for.
    if (screenshotDate_.isValid()) {
        const core::TDateTime date = FromQDate(screenshotDate_);
        SetPickerDate(date);
        calendar_->SetCalendarDate(date);
    }
    ShowView(screenshotView_.isEmpty() ? activeView_ : screenshotView_);
    // Lets the waiting layout and paint events run, since the picture would otherwise show the
    // window before the switch.
    QApplication::processEvents();
    const bool saved = gui::SaveScreenshot(this, screenshotFile_);
    // The exit code tells the calling program whether the file was written: 0 for yes, 1 for no.
    QCoreApplication::exit(saved ? 0 : 1);
}

// Keeps the theme, the open note, the auto-start choice, the window's place and the settings. A
// second call returns at once, so closing twice saves once. A failed note or settings file is
// reported and does not stop the exit.
void TForm1::ExitRoutine() {
    if (exitRoutineDone_)
        return;
    exitRoutineDone_ = true;
    gui::SaveTheme();
    // Set before the early return below: if the start-up timer is still waiting, Timer1Timer sees
    // it and ends the program.
    exitRequested_ = true;
    if (!config_)
        return; // closed before the start-up ran: there are no settings to keep yet
    // The note typed for the day on screen would be lost otherwise.
    if (!noteKey_.isEmpty() && !ui_note->toPlainText().isEmpty()) {
        try {
            SaveJournalNote();
        } catch (const core::FileError& error) {
            gui::ShowError(this, QString::fromUtf8(error.what()));
        }
    }
    if (chkAutoStart->isChecked())
        config_->EnableAutoStart();
    else
        config_->DisableAutoStart();
    // Taken before SaveSettings, so the place and size at the moment of closing are the current
    // values when the settings are written.
    WindowLeft = x();
    WindowTop = y();
    WindowWidth = width();
    WindowHeight = height();
    try {
        config_->SaveSettings();
    } catch (const std::exception& error) {
        gui::ShowError(this, QString::fromUtf8(error.what()));
    }
}

// Closing ends the program and does not leave it in the tray; hiding is a separate menu command.
// The saving is done first, while the widgets it reads still exist.
void TForm1::closeEvent(QCloseEvent* event) {
    ExitRoutine();
    event->accept();
    EndProgram();
}

void TForm1::mmExitClick() {
    close();
}

void TForm1::mmHideClick() {
    hide();
}

void TForm1::TrayOpenClick() {
    // Brings the window back whether it was hidden, minimised or maximised; raising and activating
    // then put it in front with the focus.
    showNormal();
    raise();
    activateWindow();
}

// Asks the two trackers directly, whichever view is on screen, as an alarm can sound while another
// view is open.
void TForm1::TrayStopAlarmClick() {
    for (const QString& view : {QStringLiteral("sleep"), QStringLiteral("kids")}) {
        if (TTracker* tracker = Tracker(view))
            tracker->StopAlarm();
    }
}

// Starts the planner as a separate program and passes the selected day as its one argument. dir_
// exists from the constructor on, so this does not depend on the start-up timer.
void TForm1::LaunchPlanner() {
    const std::string planner = dir_->BaseDir + "Calendar/pellory";
    dir_->GetShell().StartProgram(planner, {PlannerArgument(SelectedDate())});
}

void TForm1::mCalendarClick() {
    LaunchPlanner();
}

void TForm1::SpTBXItem1Click() {
    // The menu can be used during the start-up delay, when there are no settings yet. The dialog
    // gets the live config_, the same object that ExitRoutine saves.
    if (!config_)
        return;
    TForm_Settings dialog(*config_, this);
    dialog.exec();
}

void TForm1::chkAutoStartClick() {
    // Changes the setting in memory; the system's auto-start entry is left to ExitRoutine, which
    // goes by the tick.
    if (config_)
        config_->AutoStart = chkAutoStart->isChecked();
}

void TForm1::ThemeClick(QAction* action) {
    // Takes effect at once, and ExitRoutine stores the choice with SaveTheme.
    gui::ApplyTheme(action->text());
}

void TForm1::SpTBXItem15Click() {
    dir_->OpenDocument(dir_->HelpDir + "index.html");
}

void TForm1::SpTBXItem7Click() {
    dir_->OpenDocument(branding_.AppUrlHelp);
}

void TForm1::SpTBXItem14Click() {
    dir_->OpenDocument(branding_.AppUrl);
}

void TForm1::SpTBXItem2Click() {
    dir_->OpenFolder(dir_->BaseDir);
}

void TForm1::SpTBXItem13Click() {
    TfrmAbout about(*dir_, branding_, this);
    about.exec();
}

} // namespace vemora
