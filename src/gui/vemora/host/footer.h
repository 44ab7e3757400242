#pragma once

#include "core/shared/clock.h"
#include "core/vemora/config.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;

namespace vemora {

class TShape;

// The footer (`pnlFooter`): the four cycle settings with their captions and the legend of the
// month calendar. Its controls are the cycle settings the settings object reads and writes.
class TFooter : public QWidget, public TCycleControls {
    Q_OBJECT
public:
    TFooter(const core::Clock& clock, const QPixmap& heart, QWidget* parent = nullptr);

    // The legend's tiles and captions.
    void SetLegend();
    QString GoalText() const;

    // TCycleControls
    int GoalIndex() const override;
    void SetGoalIndex(int index) override;
    core::TDateTime LastPeriod() const override;
    void SetLastPeriod(core::TDateTime date) override;
    int CycleLength() const override;
    void SetCycleLength(int days) override;
    int Luteal() const override;
    void SetLuteal(int days) override;

signals:
    void GoalChanged();
    void LastPeriodChanged();
    // The last period was left after typing, or picked in its calendar.
    void LastPeriodSettled();
    void CycleLengthChanged();
    void LutealChanged();

private:
    QLayout* BuildSettings();
    QLayout* BuildLegend(const QPixmap& heart);
    QLabel* Caption(const QString& text, const QString& name = QString());

    const core::Clock& clock_;
    QComboBox* ui_goal = nullptr;
    QDateEdit* ui_LastPeriod = nullptr;
    QSpinBox* ui_cycle = nullptr;
    QSpinBox* ui_luteal = nullptr;
    TShape* ui_tile_green = nullptr;
    QLabel* ui_tile_green_caption = nullptr;
    TShape* ui_tile_green2 = nullptr;
    QLabel* ui_tile_green2_caption = nullptr;
    TShape* ui_tile_red = nullptr;
    QLabel* ui_tile_red_caption = nullptr;
    TShape* ui_tile_blue = nullptr;
    QLabel* ui_tile_blue_caption = nullptr;
    TShape* Shape2 = nullptr;
    QLabel* Label6 = nullptr;
};

} // namespace vemora
