#pragma once

#include "core/shared/alarm_clock.h"
#include "core/shared/alarm_rules.h"
#include "core/shared/locale.h"
#include "core/shared/sound_channel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace gui {

// One alarm list of a tracker and its page: the names and texts of its controls, its file and
// its sounds.
struct TAlarmListSetup {
    QString PageCaption;
    QString HeadingName, HeadingText; // "Label16", "Bed Times"
    QString ListName, Column;         // "List_BedTimes", "Go to Bed"
    std::string FileName;             // the list file, full path
    QString AddName, DeleteName;      // "Button3", "Button4"
    QString SoundLabelName, SoundLabelText;
    QString ChooserName;            // "Bed_Sound"
    QStringList Sounds;             // the chooser's items
    QStringList SoundFiles;         // the file of each item, by position; empty: silence
    QString PlayName;               // "Bed_Play"
    QString StopName;               // "btnStop1", "Alarm_StopButton"
    QString SnoozeName;             // "Alarm_SnoozeButton"; empty: none
    std::string* Setting = nullptr; // the chosen sound's text
    bool ShowsFirstPage = false;    // a firing alarm turns the tracker to its first page
    bool CycleChart = false;        // the sleep-cycle chart of the selected bedtime
    QString CycleBackground;        // the picture behind that chart
};

// What the alarms of a tracker use of the program.
struct TAlarmServices {
    core::TSoundChannel& Sound;
    core::TAlarmClock& Alarms;
    const core::Clock& Clock;
    const core::Locale& Locale;
    // The full path of a shipped sound file; empty when there is none.
    std::function<std::string(const std::string& file)> SoundPath;
    std::function<void()> ShowFirstPage;
    // Tells the user that an alarm rang, also where no sound can be heard.
    std::function<void(const QString& text)> Notify;
};

// The alarm lists of a tracker on their pages, the check on every tick of the program's alarm
// clock, and the stop and snooze of the sound.
class TAlarmPages : public QObject {
    Q_OBJECT
public:
    TAlarmPages(std::vector<TAlarmListSetup> lists, TAlarmServices services, QObject* parent);
    ~TAlarmPages() override;

    // Builds the page of list `index` into `page`.
    void BuildPage(int index, QWidget* page);
    // Loads each list whose file exists and selects the stored sounds.
    void Load();
    void Save();
    void SaveList(int index);
    // One check of the lists at `now` (the clock's tick).
    void ClockTimer(core::TDateTime now);
    void Alarm_StopButtonClick();
    void Alarm_SnoozeButtonClick();
    void AddClick(int index);
    void DeleteClick(int index);
    void PlayClick(int index);
    void SoundChange(int index);
    void ListClick(int index);

    const core::TAlarmBell& Bell() const { return bell_; }

private:
    struct List {
        TAlarmListSetup Setup;
        QTreeWidget* View = nullptr;
        QComboBox* Chooser = nullptr;
        QChartView* Cycle = nullptr;
        core::TListViewData Saved{true, {}}; // as the file holds it
    };
    core::TAlarmSource Source(int index, core::TListViewData& data) const;

    std::vector<List> lists_;
    TAlarmServices services_;
    core::TAlarmBell bell_;
    std::shared_ptr<TAlarmPages*> alive_ = std::make_shared<TAlarmPages*>(this);
};

} // namespace gui
