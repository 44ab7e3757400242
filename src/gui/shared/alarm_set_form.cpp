/*
 * Asks for a new alarm's time and frequency and turns the answer into a list entry. The
 * constructor builds the controls and sets them to the clock's current date and time with "Daily"
 * chosen; the radio buttons then decide whether the weekday boxes can be used. The caller runs the
 * dialog and, once it is accepted, calls Entry, which reads the controls and makes a rule and a
 * time into a core::TListItem. Entry can still refuse, so an accepted dialog does not guarantee an
 * entry.
 */
#include "gui/shared/alarm_set_form.h"

#include "core/shared/alarm_rules.h"
#include "gui/shared/date_popup.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui {

namespace {

// Monday comes first: the position here is the index in Days and in the array Entry passes to
// core::WeekdayRule, so the order must not change on its own. The names are both captions and
// object names.
const std::array<const char*, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

} // namespace

TAlarmSet_Form::TAlarmSet_Form(const core::Clock& clock, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAlarmSet_Form"));
    setWindowTitle(QStringLiteral("Alarm Set"));
    setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);

    Label2 = new QLabel(QStringLiteral("Alarm Time"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Bed_Time = new QDateTimeEdit(this);
    Bed_Time->setObjectName(QStringLiteral("Bed_Time"));
    Bed_Time->setDisplayFormat(QStringLiteral("hh:mm AP"));
    QFont big = Bed_Time->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    Bed_Time->setFont(big);
    layout->addWidget(Label2);
    layout->addWidget(Bed_Time);

    Label1 = new QLabel(QStringLiteral("Frequency"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    Daily = new QRadioButton(QStringLiteral("Daily"), this);
    Daily->setObjectName(QStringLiteral("Daily"));
    Weekly = new QRadioButton(QStringLiteral("Weekly"), this);
    Weekly->setObjectName(QStringLiteral("Weekly"));
    FixedDate = new QRadioButton(QStringLiteral("Fixed Date"), this);
    FixedDate->setObjectName(QStringLiteral("FixedDate"));
    Weekly_Panel = new QWidget(this);
    Weekly_Panel->setObjectName(QStringLiteral("Weekly_Panel"));
    auto* days = new QHBoxLayout(Weekly_Panel);
    for (std::size_t d = 0; d < kDayNames.size(); ++d) {
        Days[d] = new QCheckBox(QString::fromLatin1(kDayNames[d]), Weekly_Panel);
        Days[d]->setObjectName(QString::fromLatin1(kDayNames[d]));
        days->addWidget(Days[d]);
    }
    Date_Picker = new QDateEdit(this);
    Date_Picker->setObjectName(QStringLiteral("Date_Picker"));
    Date_Picker->setDisplayFormat(QStringLiteral("MMMM d, yyyy"));
    Date_Picker->setCalendarPopup(true);
    StartPopupWeeksOn(Date_Picker, Qt::Sunday);
    layout->addWidget(Daily);
    layout->addWidget(Weekly);
    layout->addWidget(Weekly_Panel);
    layout->addWidget(FixedDate);
    layout->addWidget(Date_Picker);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Makes Enter press "OK".
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Weekly, &QRadioButton::clicked, this, &TAlarmSet_Form::WeeklyClick);
    connect(Daily, &QRadioButton::clicked, this, &TAlarmSet_Form::DailyClick);
    // "Fixed Date" shares the handler of "Daily", as both need the weekday boxes disabled.
    connect(FixedDate, &QRadioButton::clicked, this, &TAlarmSet_Form::DailyClick);

    // FormCreate: both pickers at the current date and time, "Daily" chosen.
    const core::TDateTime now = clock.Now();
    int hour = 0, minute = 0, second = 0, ms = 0;
    core::DecodeTime(now, hour, minute, second, ms);
    Bed_Time->setDateTime(QDateTime(ToQDate(now), QTime(hour, minute, second)));
    Date_Picker->setDate(ToQDate(now));
    Daily->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to start with the weekday
    // boxes disabled.
    DailyClick();
    resize(429, 365);
    SetDialogFrame(this);
}

void TAlarmSet_Form::WeeklyClick() {
    Weekly_Panel->setEnabled(Weekly->isChecked());
}

void TAlarmSet_Form::DailyClick() {
    Weekly_Panel->setEnabled(Weekly->isChecked());
}

// Meant to be called after the dialog was accepted; the widgets still hold the user's choices
// then, because closing a dialog with accept does not destroy it.
std::optional<core::TListItem> TAlarmSet_Form::Entry(const core::Locale& locale) {
    const QDateTime picked = Bed_Time->dateTime();
    const QTime time = picked.time();
    // The date comes from Bed_Time, which shows only hours and minutes, so it is the day the
    // dialog was opened on. A day chosen under "Fixed Date" goes into the rule instead: 07:00 for
    // 24 December, entered on 5 March, gives a value on 5 March and a rule made from 24 December.
    const core::TDateTime value = core::ComposeDateTime(
        FromQDate(picked.date()), core::EncodeTime(time.hour(), time.minute(), time.second()));
    std::string rule = core::kDailyRule;
    if (Weekly->isChecked()) {
        std::array<bool, 7> checked{};
        // With "Mon" and "Fri" ticked, entries 0 and 4 are true and the other five false.
        for (std::size_t d = 0; d < Days.size(); ++d)
            checked[d] = Days[d]->isChecked();
        rule = core::WeekdayRule(checked);
        if (rule.empty()) {
            // The message belongs to the parent window, as this dialog is already closed when
            // TAlarmPages::AddClick asks for the entry. The empty result makes AddClick leave the
            // list unchanged.
            ShowMessage(parentWidget(), QMessageBox::Warning, QString(),
                        QStringLiteral("No Days of the Week Selected"));
            return std::nullopt;
        }
    } else if (FixedDate->isChecked()) {
        rule = core::DateRule(FromQDate(Date_Picker->date()));
    }
    return core::MakeAlarmEntry(rule, value, locale);
}

} // namespace gui
