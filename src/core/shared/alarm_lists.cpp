/*
 * Keeps a tracker's alarm lists in memory beside a copy of what their files hold, and feeds them
 * to the bell. Each clock tick reaches Check, which builds fresh sources from the current lists
 * and sound choices, lets the bell decide what rings, and then reports each ring to the callback.
 * Edits come in through SetList, which compares them with the saved copy to decide whether to
 * write.
 */
#include "core/shared/alarm_lists.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/ini_file.h"

namespace core {

std::string AlarmRingText(const TAlarmListFile& list, TDateTime time) {
    return (list.RingText.empty() ? list.Column : list.RingText) + ": " + AlarmTimeText(time);
}

TAlarmLists::TAlarmLists(std::vector<TAlarmListFile> lists, Services services)
    : services_(std::move(services)), bell_(services_.Sound) {
    for (TAlarmListFile& file : lists)
        lists_.push_back({std::move(file)});
    // The callback holds `this`, so the destructor has to disconnect it; connecting comes last,
    // when the lists are filled.
    listener_ = services_.Alarms.Connect([this](TDateTime now) { Check(now); });
}

TAlarmLists::~TAlarmLists() {
    services_.Alarms.Disconnect(listener_);
}

std::vector<std::string> TAlarmLists::Load() {
    std::vector<std::string> failures;
    for (Entry& list : lists_) {
        try {
            std::string bytes;
            // A missing file is an empty list; anything else in its place is a failure.
            if (!ReadWholeFile(list.File.FileName, bytes, kDataFileLimit))
                continue;
            list.Data = ReadListFile(list.File.FileName, bytes);
            list.Saved = list.Data;
            list.Unreadable = false;
        } catch (const FileError& error) {
            list.Unreadable = true;
            failures.emplace_back(error.what());
        }
    }
    return failures;
}

void TAlarmLists::SetList(int index, TListViewData data) {
    Entry& list = lists_.at(Index(index));
    // The new list is kept before any write is tried, so alarms follow it even when the write
    // throws. Saved changes only after a successful write, so setting the same list again retries.
    list.Data = std::move(data);
    // A list as its file holds it (or, without a file, an empty one) is not written again.
    if (list.Data == list.Saved)
        return;
    if (list.Unreadable)
        throw FileError("Cannot write file \"" + list.File.FileName +
                        "\". It could not be read, so it is kept as it is.");
    SaveListViewToFile(list.Data, list.File.FileName);
    list.Saved = list.Data;
}

int TAlarmLists::SoundChoice(int index) const {
    const TAlarmListFile& file = lists_.at(Index(index)).File;
    if (file.Setting == nullptr)
        return 0;
    for (std::size_t i = 0; i < file.Sounds.size(); ++i) {
        if (SameText(file.Sounds[i], *file.Setting))
            return static_cast<int>(i);
    }
    return 0;
}

void TAlarmLists::ChooseSound(int index, int choice) {
    const TAlarmListFile& file = lists_.at(Index(index)).File;
    // The sign is tested first because a negative choice would turn into a huge index.
    if (file.Setting != nullptr && choice >= 0 && Index(choice) < file.Sounds.size())
        *file.Setting = file.Sounds[Index(choice)];
}

TAlarmSource TAlarmLists::Source(int index) const {
    const TAlarmListFile& file = lists_.at(Index(index)).File;
    const std::size_t choice = Index(SoundChoice(index));
    const std::string sound = choice < file.SoundFiles.size() ? file.SoundFiles[choice] : "";
    // The pointer stays good because lists_ does not grow after construction. The sound's path is
    // looked up only when the source is played.
    return {&lists_.at(Index(index)).Data,
            [this, sound] { return sound.empty() ? std::string() : services_.SoundPath(sound); }};
}

void TAlarmLists::Check(TDateTime now) {
    std::vector<TAlarmSource> sources;
    for (int i = 0; i < Count(); ++i)
        sources.push_back(Source(i));
    for (int index : bell_.Check(now, sources, services_.Locale)) {
        if (rang_)
            rang_(index, now);
    }
}

void TAlarmLists::Play(int index) {
    bell_.Play(Source(index));
}

} // namespace core
