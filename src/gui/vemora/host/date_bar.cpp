/*
 * Shows a date picker, a title and browser buttons on one bar, and reports the day the user picks.
 * A date set from outside through SetDate stays silent, while the arrows and the picker itself
 * emit DateChanged, so a listener may call SetDate without starting a loop. ApplyLayout adapts the
 * bar to a view and then calls LayOut, which places the three parts by hand, as it also does after
 * each resize.
 */
#include "gui/vemora/host/date_bar.h"

#include "core/vemora/navigation.h"
#include "gui/shared/date_popup.h"
#include "gui/shared/qt_dates.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vemora {

namespace {

constexpr int kDateBarHeight = 33;

QToolButton* MakeArrow(const QString& name, const QString& text, QWidget* parent) {
    auto* arrow = new QToolButton(parent);
    arrow->setObjectName(name);
    arrow->setText(text);
    return arrow;
}

} // namespace

// LayOut uses the picker, the title and the browser buttons without null checks, so all three are
// made here, before a resize can reach it.
TDateBar::TDateBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Date_Panel"));
    setFixedHeight(kDateBarHeight);
    BuildPicker();

    ui_view = new QLabel(QStringLiteral("Ovulation Calendar"), this);
    ui_view->setObjectName(QStringLiteral("ui_view"));
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPixelSize(24);
    georgia.setBold(true);
    ui_view->setFont(georgia);
    ui_view->setAlignment(Qt::AlignCenter);
    ui_view->setTextFormat(Qt::PlainText);

    BuildBrowserButtons();
}

void TDateBar::BuildPicker() {
    DatePicker_Panel = new QWidget(this);
    DatePicker_Panel->setObjectName(QStringLiteral("DatePicker_Panel"));
    auto* row = new QHBoxLayout(DatePicker_Panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);
    ArrowLeft = MakeArrow(QStringLiteral("ArrowLeft"), QStringLiteral("< "), DatePicker_Panel);
    Date_Picker = new QDateEdit(DatePicker_Panel);
    Date_Picker->setObjectName(QStringLiteral("Date_Picker"));
    Date_Picker->setDisplayFormat(QStringLiteral("MMMM d, yyyy"));
    Date_Picker->setCalendarPopup(true);
    // The pop-up's weeks start on Sunday, as the month calendar's do.
    gui::StartPopupWeeksOn(Date_Picker, Qt::Sunday);
    Date_Picker->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    // Set before dateChanged is connected, so that building the bar emits no DateChanged.
    Date_Picker->setDate(QDate(2007, 4, 1)); // the designed value
    Date_Picker->setMinimumWidth(170);
    ArrowRight = MakeArrow(QStringLiteral("ArrowRight"), QStringLiteral(" > "), DatePicker_Panel);
    row->addWidget(ArrowLeft);
    row->addWidget(Date_Picker);
    row->addWidget(ArrowRight);
    DatePicker_Panel->adjustSize();
    connect(ArrowLeft, &QToolButton::clicked, this, &TDateBar::ArrowLeftClick);
    connect(ArrowRight, &QToolButton::clicked, this, &TDateBar::ArrowRightClick);
    connect(Date_Picker, &QDateEdit::dateChanged, this, &TDateBar::Date_PickerChange);
}

void TDateBar::BuildBrowserButtons() {
    nav_panel = new QWidget(this);
    nav_panel->setObjectName(QStringLiteral("nav_panel"));
    auto* nav = new QHBoxLayout(nav_panel);
    nav->setContentsMargins(4, 4, 6, 4);
    auto* back = MakeArrow(QStringLiteral("back"), QStringLiteral("< "), nav_panel);
    auto* forward = MakeArrow(QStringLiteral("forward"), QStringLiteral(" > "), nav_panel);
    auto* openInBrowser = new TLinkLabel(QStringLiteral("Open in Browser"), nav_panel);
    openInBrowser->setObjectName(QStringLiteral("Label8"));
    nav->addWidget(back);
    nav->addWidget(forward);
    nav->addWidget(openInBrowser);
    nav_panel->adjustSize();
    // Hidden until ApplyLayout is called for a view with a browser.
    nav_panel->hide();
    connect(back, &QToolButton::clicked, this, &TDateBar::BackClicked);
    connect(forward, &QToolButton::clicked, this, &TDateBar::ForwardClicked);
    connect(openInBrowser, &TLinkLabel::Click, this, &TDateBar::OpenInBrowserClicked);
}

core::TDateTime TDateBar::Date() const {
    return gui::FromQDate(Date_Picker->date());
}

void TDateBar::SetDate(core::TDateTime date) {
    // Holds back dateChanged until the function ends; otherwise each arrow click would emit
    // DateChanged twice.
    const QSignalBlocker quiet(Date_Picker);
    Date_Picker->setDate(gui::ToQDate(date));
}

// Unchanged keeps the bar or the picker as the previous view left it, and a missing title keeps
// the old text. The browser buttons and the centring are set every time. LayOut has to come last,
// because it measures by what is visible and by the new title.
void TDateBar::ApplyLayout(const TViewLayout& layout, bool browser) {
    nav_panel->setVisible(browser);
    if (layout.DateBar != TShow::Unchanged)
        setVisible(layout.DateBar == TShow::Shown);
    if (layout.PickerPanel != TShow::Unchanged)
        DatePicker_Panel->setVisible(layout.PickerPanel == TShow::Shown);
    pickerCentred_ = layout.PickerCentred;
    if (layout.Title) {
        QString title = QString::fromUtf8(layout.Title->data(), qsizetype(layout.Title->size()));
        // Titles come with a doubled ampersand, and the label shows text as it is: "A && B" has to
        // become "A & B" first.
        title.replace(QStringLiteral("&&"), QStringLiteral("&"));
        ui_view->setText(title);
    }
    LayOut();
}

void TDateBar::LayOut() {
    const int height = this->height();
    // The picker is sized before it is placed, since both its left edge and the title's start
    // depend on its width.
    DatePicker_Panel->adjustSize();
    const int left = pickerCentred_ ? CentredPickerLeft(width(), DatePicker_Panel->width()) : 0;
    DatePicker_Panel->move(left, (height - DatePicker_Panel->height()) / 2);
    // The title takes the room right of the picker and left of the browser's buttons, so that
    // neither covers it.
    const int titleLeft =
        DatePicker_Panel->isVisible() ? std::max(0, DatePicker_Panel->geometry().right() + 8) : 0;
    nav_panel->adjustSize();
    nav_panel->move(width() - nav_panel->width(), (height - nav_panel->height()) / 2);
    const int titleRight = nav_panel->isVisible() ? nav_panel->x() - 8 : width();
    // The title stays centred on the bar where the room allows it.
    const int half = std::min(width() / 2 - titleLeft, titleRight - width() / 2);
    // `half` is the distance from the bar's middle to the nearer obstacle. On a bar 800 wide with
    // the title's room from 260 to 800 it is min(140, 400) = 140, so a title up to 280 wide is
    // centred on the bar. A wider one is centred in the whole room from 260 to 800 instead.
    if (half > 0 && ui_view->sizeHint().width() <= 2 * half)
        ui_view->setGeometry(width() / 2 - half, 0, 2 * half, height);
    else
        ui_view->setGeometry(titleLeft, 0, std::max(0, titleRight - titleLeft), height);
    // Keeps the title beneath the picker and the buttons, so they stay on top and clickable if the
    // parts meet on a narrow bar.
    ui_view->lower();
}

void TDateBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void TDateBar::ArrowLeftClick() {
    // SetDate is silent, so the signal is sent by hand, with the date read back from the picker.
    SetDate(core::IncDay(Date(), -1));
    emit DateChanged(Date());
}

void TDateBar::ArrowRightClick() {
    SetDate(core::IncDay(Date(), 1));
    emit DateChanged(Date());
}

// Reached only by changes made in the picker itself, as SetDate blocks its signals.
void TDateBar::Date_PickerChange() {
    emit DateChanged(Date());
}

} // namespace vemora
