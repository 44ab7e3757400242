#pragma once

#include "core/shared/alarm_clock.h"
#include "core/shared/alarm_rules.h"
#include "core/shared/list_file.h"
#include "core/shared/locale.h"
#include "core/shared/sound_channel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

// One alarm list of a tracker as the program keeps it, whether or not its page was ever built.
struct TAlarmListFile {
    std::string FileName;                // the list file, full path
    std::string Column;                  // the list's heading
    std::string RingText;                // what a ringing alarm says; empty: the heading
    bool Snoozes = false;                // a ringing alarm can be snoozed
    std::vector<std::string> Sounds;     // the names the user chooses from
    std::vector<std::string> SoundFiles; // the file of each name, by position; empty: silence
    std::string* Setting = nullptr;      // the chosen name, kept with the settings
    bool ShowsFirstPage = false;         // a ringing alarm turns its tracker to its first page
};

// What an alarm of `list` that rang at `time` says: "Get up: 06:45 AM".
std::string AlarmRingText(const TAlarmListFile& list, TDateTime time);

// The alarm lists of one tracker: loaded at start, checked on every tick of the program's alarm
// clock, rung through the bell. The tracker's pages show and edit the same lists when they are
// built; until then the lists ring all the same.
class TAlarmLists {
public:
    // What the lists use of the program; `clock`, `sound` and `locale` outlive the lists.
    struct Services {
        TSoundChannel& Sound;
        TAlarmClock& Alarms;
        const core::Clock& Clock;
        const core::Locale& Locale;
        // The full path of a shipped sound file; empty when there is none.
        std::function<std::string(const std::string& file)> SoundPath;
    };
    // Told after the bell rang for list `index` at `now`.
    using Rang = std::function<void(int index, TDateTime now)>;

    TAlarmLists(std::vector<TAlarmListFile> lists, Services services);
    TAlarmLists(const TAlarmLists&) = delete;
    TAlarmLists& operator=(const TAlarmLists&) = delete;
    ~TAlarmLists();

    // Reads each list whose file exists; a list whose file cannot be read stays empty and is
    // never written over in this run. Returns the messages of the files that failed.
    std::vector<std::string> Load();

    int Count() const { return static_cast<int>(lists_.size()); }
    const TAlarmListFile& File(int index) const { return lists_.at(Index(index)).File; }
    const TListViewData& List(int index) const { return lists_.at(Index(index)).Data; }
    // The user changed list `index`: it is written when it differs from what the file holds.
    // Throws FileError when it cannot be written (the list in memory stays as changed).
    void SetList(int index, TListViewData data);
    // The position of the chosen sound among the list's names (0 when the choice is unknown).
    int SoundChoice(int index) const;
    void ChooseSound(int index, int choice);

    void SetRang(Rang rang) { rang_ = std::move(rang); }
    // One check of every list at `now`; the clock's tick calls it.
    void Check(TDateTime now);
    // Plays list `index`'s chosen sound now, in place of whatever plays.
    void Play(int index);
    void Stop() { bell_.Stop(); }
    void Snooze() { bell_.Snooze(services_.Clock.Now()); }
    const TAlarmBell& Bell() const { return bell_; }

private:
    struct Entry {
        TAlarmListFile File;
        TListViewData Data{true, {}};
        TListViewData Saved{true, {}}; // as the file holds it
        bool Unreadable = false;
    };
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
    TAlarmSource Source(int index) const;

    std::vector<Entry> lists_;
    Services services_;
    TAlarmBell bell_;
    Rang rang_;
    TAlarmClock::ListenerId listener_ = 0;
};

} // namespace core
