/*
 * Lets the user edit four cycle settings and shows the colour legend beside them. The controls
 * themselves hold the values: getters read them directly, and setters correct unusable input
 * before writing to them. Nothing blocks the controls' signals, so a value changed by code is
 * announced just like one changed by the user. The legend is built with stand-by captions and
 * uncoloured tiles, and SetLegend has to run before it can be read.
 */
#include "gui/vemora/host/footer.h"

#include "core/vemora/cycle.h"
#include "gui/shared/date_popup.h"
#include "gui/shared/qt_dates.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vemora {

namespace {

constexpr int kFooterHeight = 55;

// BuildLegend places the heart and the cross by coordinates worked out for this 25 by 15 size, so
// a change here has to be carried over there.
TShape* Tile(const QString& name, QWidget* parent) {
    auto* shape = new TShape(parent);
    shape->setObjectName(name);
    shape->setFixedSize(25, 15);
    return shape;
}

QSpinBox* Spin(const QString& name, int low, int high, int value, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range goes first because setValue clamps to the range in force, and a new QSpinBox
    // allows only 0 to 99.
    spin->setRange(low, high);
    spin->setValue(value);
    // The arrows keep the value in range; typing is not offered.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    spin->setMinimumWidth(60);
    return spin;
}

} // namespace

TFooter::TFooter(const core::Clock& clock, const QPixmap& heart, QWidget* parent)
    : QWidget(parent), clock_(clock) {
    setObjectName(QStringLiteral("pnlFooter"));
    setFixedHeight(kFooterHeight);
    // Needed for the picture to appear: a plain child widget does not fill itself with its
    // palette's window brush unless this is on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // A picture used as a brush is tiled, so it repeats when the footer is wider than the image.
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("footer.png"))));
    setPalette(palette);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(16);
    row->addLayout(BuildSettings());
    // The stretch takes the spare width, keeping the settings at the left and the legend at the
    // right.
    row->addStretch(1);
    row->addLayout(BuildLegend(heart));
}

// The name is optional: the captions over the settings go without one, while those of the legend
// get one. The font starts from the footer's own, so only its size differs.
QLabel* TFooter::Caption(const QString& text, const QString& name) {
    auto* label = new QLabel(text, this);
    QFont small = font();
    small.setPointSize(8);
    label->setFont(small);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLayout* TFooter::BuildSettings() {
    ui_goal = new QComboBox(this);
    ui_goal->setObjectName(QStringLiteral("ui_goal"));
    // An item's position is the goal index that GoalIndex returns and SetGoalIndex takes, so the
    // order of kGoalNames matters. Adding the first item also selects it, so the box starts at
    // index 0.
    for (const char* goal : kGoalNames)
        ui_goal->addItem(QString::fromLatin1(goal));
    ui_LastPeriod = new QDateEdit(this);
    ui_LastPeriod->setObjectName(QStringLiteral("ui_LastPeriod"));
    ui_LastPeriod->setDisplayFormat(QStringLiteral("MMM dd, yyyy"));
    // Must be on before calendarWidget() is called below, which returns null for a date field
    // without a popup.
    ui_LastPeriod->setCalendarPopup(true);
    gui::StartPopupWeeksOn(ui_LastPeriod, Qt::Sunday);
    ui_LastPeriod->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    ui_cycle = Spin(QStringLiteral("ui_cycle"), kMinCycleLength, kMaxCycleLength,
                    kDefaultCycleLength, this);
    ui_luteal = Spin(QStringLiteral("ui_luteal"), kMinLutealPhase, kMaxLutealPhase,
                     kDefaultLutealPhase, this);
    // Connected after the starting values are set, so building the footer raises none of these
    // signals. Later calls of the setters do raise them, but only when the value really changes.
    connect(ui_goal, &QComboBox::currentIndexChanged, this, &TFooter::GoalChanged);
    // This fires for each change of the date, including the steps in between while the user is
    // still typing.
    connect(ui_LastPeriod, &QDateEdit::dateChanged, this, &TFooter::LastPeriodChanged);
    // editingFinished comes on Enter or when the field loses focus, even if the date is unchanged.
    // A pick in the popup is reported by the calendar's clicked signal, so both lead to
    // LastPeriodSettled.
    connect(ui_LastPeriod, &QDateEdit::editingFinished, this, &TFooter::LastPeriodSettled);
    connect(ui_LastPeriod->calendarWidget(), &QCalendarWidget::clicked, this,
            &TFooter::LastPeriodSettled);
    connect(ui_cycle, &QSpinBox::valueChanged, this, &TFooter::CycleLengthChanged);
    connect(ui_luteal, &QSpinBox::valueChanged, this, &TFooter::LutealChanged);

    auto* settings = new QHBoxLayout();
    settings->setSpacing(8);
    // The order here is the order on screen from left to right; each caption is stacked above its
    // control.
    const std::pair<const char*, QWidget*> fields[] = {{"My Goal:", ui_goal},
                                                       {"Last Period", ui_LastPeriod},
                                                       {"Cycle Length", ui_cycle},
                                                       {"Luteal Phase", ui_luteal}};
    for (const auto& [caption, control] : fields) {
        auto* column = new QVBoxLayout();
        column->setSpacing(1);
        column->addWidget(Caption(QString::fromLatin1(caption)));
        column->addWidget(control);
        settings->addLayout(column);
    }
    return settings;
}

QLayout* TFooter::BuildLegend(const QPixmap& heart) {
    auto* legend = new QGridLayout();
    legend->setHorizontalSpacing(4);
    legend->setVerticalSpacing(4);
    // The tile and caption pointers are passed by reference, so the call fills the members that
    // SetLegend uses later. Each legend column takes two grid columns: column 1 puts its tile in 2
    // and its caption in 3, which leaves 4 and 5 for the heart and the cross.
    auto add = [&](TShape*& tile, QLabel*& caption, const QString& name, int row, int column) {
        tile = Tile(name, this);
        caption = Caption(name + QStringLiteral("_caption"), name + QStringLiteral("_caption"));
        legend->addWidget(tile, row, column * 2);
        legend->addWidget(caption, row, column * 2 + 1);
    };
    add(ui_tile_green, ui_tile_green_caption, QStringLiteral("ui_tile_green"), 0, 0);
    add(ui_tile_green2, ui_tile_green2_caption, QStringLiteral("ui_tile_green2"), 1, 0);
    add(ui_tile_red, ui_tile_red_caption, QStringLiteral("ui_tile_red"), 0, 1);
    add(ui_tile_blue, ui_tile_blue_caption, QStringLiteral("ui_tile_blue"), 1, 1);

    Shape2 = Tile(QStringLiteral("Shape2"), this);
    auto* Image6 = new QLabel(Shape2);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPixmap(heart.scaled(13, 13, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Centres the 13 by 13 heart in the tile: (25 - 13) / 2 = 6 and (15 - 13) / 2 = 1.
    Image6->setGeometry(6, 1, 13, 13);
    auto* Shape1 = Tile(QStringLiteral("Shape1"), this);
    // Coloured here because this tile is not kept in a member, so SetLegend cannot reach it.
    Shape1->SetBrushColor(Qt::white);
    // The symbol font's "r" is a small cross; the same cross drawn as text here.
    Label6 = new QLabel(QStringLiteral("x"), Shape1);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont cross(QStringLiteral("Arial"));
    // The size starts at 11 and drops by one until the font's height fits into 15. If the height
    // is 17 at size 11 and 15 at size 10, it stops at 10; at 6 it stops whatever the height.
    cross.setPixelSize(11);
    cross.setBold(true);
    // Whatever face stands in for Arial, the cross keeps inside its tile.
    while (cross.pixelSize() > 6 && QFontMetrics(cross).height() > 15)
        cross.setPixelSize(cross.pixelSize() - 1);
    Label6->setFont(cross);
    // Red on the white tile whatever the theme's text colour.
    Label6->setStyleSheet(QStringLiteral("color: rgb(255, 117, 117);"));
    Label6->setGeometry(0, 0, 25, 15);
    Label6->setAlignment(Qt::AlignCenter);
    legend->addWidget(Shape2, 0, 4);
    legend->addWidget(Caption(QStringLiteral("Have intercourse"), QStringLiteral("Label7")), 0, 5);
    legend->addWidget(Shape1, 1, 4);
    legend->addWidget(Caption(QStringLiteral("No intercourse"), QStringLiteral("Label1")), 1, 5);
    return legend;
}

// Writes fixed values only, so it can be called again at any time with the same result. The
// pointers it uses are set by BuildLegend in the constructor.
void TFooter::SetLegend() {
    ui_tile_green->SetBrushColor(ToQColor(kFertileColour));
    ui_tile_green_caption->setText(QStringLiteral("Fertile Day"));
    ui_tile_green2->SetBrushColor(ToQColor(kOvulationColour));
    ui_tile_green2_caption->setText(QStringLiteral("Ovulation"));
    // One tile has to stand for the flow, so only the first entry of kFlowColours appears in the
    // legend.
    ui_tile_red->SetBrushColor(ToQColor(kFlowColours[0]));
    ui_tile_red_caption->setText(QStringLiteral("Menstrual Flow"));
    ui_tile_blue->SetBrushColor(ToQColor(kNeutralColour));
    ui_tile_blue_caption->setText(QStringLiteral("Neutral Day"));
    Shape2->SetBrushColor(Qt::white);
    Label6->setText(QStringLiteral("x"));
}

QString TFooter::GoalText() const {
    return ui_goal->currentText();
}

int TFooter::GoalIndex() const {
    return ui_goal->currentIndex();
}

void TFooter::SetGoalIndex(int index) {
    // An index that is not a goal clears the selection; GoalIndex then returns -1 and GoalText an
    // empty string.
    ui_goal->setCurrentIndex(IsValidGoal(index) ? index : -1);
}

core::TDateTime TFooter::LastPeriod() const {
    return gui::FromQDate(ui_LastPeriod->date());
}

void TFooter::SetLastPeriod(core::TDateTime date) {
    // Two tests in a row: a value that is no valid date is not converted at all, and a conversion
    // that gives no valid QDate is caught next. Either way today's date from the clock is used. A
    // date before 1900 that passes both is still raised to 1 January 1900 by the field's range.
    QDate value = core::IsValidDateTime(date) ? gui::ToQDate(date) : QDate();
    if (!value.isValid())
        value = gui::ToQDate(clock_.Today());
    ui_LastPeriod->setDate(value);
}

int TFooter::CycleLength() const {
    return ui_cycle->value();
}

void TFooter::SetCycleLength(int days) {
    // Out-of-range input is pulled to a usable length and not rejected, so CycleLength may
    // afterwards differ from the number passed in.
    ui_cycle->setValue(ClampCycleLength(days));
}

int TFooter::Luteal() const {
    return ui_luteal->value();
}

void TFooter::SetLuteal(int days) {
    ui_luteal->setValue(ClampLutealPhase(days));
}

} // namespace vemora
