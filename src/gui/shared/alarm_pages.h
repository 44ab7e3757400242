#pragma once

#include "core/shared/alarm_lists.h"
#include "core/shared/locale.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace gui {

// The page of one alarm list of a tracker: the names and texts of its controls. The list itself,
// its file and its sounds are the model's (core::TAlarmListFile).
struct TAlarmListSetup {
    QString PageCaption;
    QString HeadingName, HeadingText; // "Label16", "Bed Times"
    QString ListName, Column;         // "List_BedTimes", "Go to Bed"
    QString AddName, DeleteName;      // "Button3", "Button4"
    QString SoundLabelName, SoundLabelText;
    QString ChooserName;          // "Bed_Sound"
    QString PlayName;             // "Bed_Play"
    QString StopName;             // "btnStop1", "Alarm_StopButton"
    QString SnoozeName = {};      // "Alarm_SnoozeButton"; empty: none
    bool CycleChart = false;      // the sleep-cycle chart of the selected bedtime
    QString CycleBackground = {}; // the picture behind that chart
};

// The alarm lists of a tracker on their pages: a view of the program's core::TAlarmLists, which
// keeps the lists, checks them on every tick of the alarm clock and rings them. Every change on
// a page (a tick, an added or deleted alarm, a sound) goes to the lists at once.
class TAlarmPages : public QObject {
    Q_OBJECT
public:
    // `lists` outlives the pages; `setups` has one page per list, in the lists' order.
    TAlarmPages(std::vector<TAlarmListSetup> setups, core::TAlarmLists& lists,
                const core::Clock& clock, const core::Locale& locale, QObject* parent);
    ~TAlarmPages() override;

    // Builds the page of list `index` into `page`.
    void BuildPage(int index, QWidget* page);
    // Shows the lists and the chosen sounds as the model holds them.
    void Load();
    // Hands every list shown to the model, which writes those that changed; throws
    // core::FileError.
    void Save();
    void SaveList(int index);
    void Alarm_StopButtonClick();
    void Alarm_SnoozeButtonClick();
    void AddClick(int index);
    void DeleteClick(int index);
    void PlayClick(int index);
    void SoundChange(int index);
    void ListClick(int index);
    void ListChange(int index);

    const core::TAlarmBell& Bell() const { return lists_.Bell(); }

private:
    struct Page {
        TAlarmListSetup Setup;
        QTreeWidget* View = nullptr;
        QComboBox* Chooser = nullptr;
        QChartView* Cycle = nullptr;
    };
    void Show(int index);

    std::vector<Page> pages_;
    core::TAlarmLists& lists_;
    const core::Clock& clock_;
    const core::Locale& locale_;
};

} // namespace gui
