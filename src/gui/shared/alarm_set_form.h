#pragma once

#include "core/shared/clock.h"
#include "core/shared/list_file.h"
#include "core/shared/locale.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui {

// The schedule dialog: the time of an alarm and how it repeats (every day, some weekdays, or
// one date).
class TAlarmSet_Form : public QDialog {
    Q_OBJECT
public:
    TAlarmSet_Form(const core::Clock& clock, QWidget* parent = nullptr);

    // The entry the dialog describes; nothing, after saying why, for a weekly rule without a
    // day. `locale` formats the stored time.
    std::optional<core::TListItem> Entry(const core::Locale& locale);

private slots:
    void WeeklyClick();
    void DailyClick();

private:
    QLabel* Label2 = nullptr;
    QDateTimeEdit* Bed_Time = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Daily = nullptr;
    QRadioButton* Weekly = nullptr;
    QWidget* Weekly_Panel = nullptr;
    std::array<QCheckBox*, 7> Days{};
    QRadioButton* FixedDate = nullptr;
    QDateEdit* Date_Picker = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

} // namespace gui
