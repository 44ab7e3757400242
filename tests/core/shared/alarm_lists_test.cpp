/*
 * Runs TAlarmLists on real files in a temporary folder, with a clock the tests set by hand and a
 * sound channel that records what it is told to play. The fixture describes two lists, bedtimes at
 * index 0 and wake-up times at index 1. A typical test saves a list file, loads it, sets the clock
 * and calls Tick, then looks at what rang, what plays or what is on disk. The lists must be made
 * before the tick, because they listen to the clock only while they exist.
 */
#include "core/shared/alarm_lists.h"

#include "core/shared/file_io.h"
#include "core/shared/list_file.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace core {
namespace {

const Locale& English = Locale::English();

// A path that stat cannot read gives 0.
ino_t Inode(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second);
}

// Two lists as a tracker has them, rung by the program's clock with no page ever built.
class AlarmListsTest : public ::testing::Test {
protected:
    AlarmListsTest() {
        TAlarmListFile bed;
        bed.FileName = folder.File("bedtimes.txt");
        bed.Column = "Go to Bed";
        bed.Sounds = {"Silence", "Rain"};
        // Runs parallel to the sound names: index 1 is "Rain" there and "Rain.wav" here. Silence
        // has an empty file name.
        bed.SoundFiles = {"", "Rain.wav"};
        // A pointer to the fixture's string: ChooseSound writes through it, and a value the test
        // puts there is seen by the next SoundChoice.
        bed.Setting = &bedSound;
        bed.ShowsFirstPage = true;
        TAlarmListFile wake;
        wake.FileName = folder.File("wakeuptimes.txt");
        wake.Column = "Get up";
        wake.Sounds = {"Silence", "Buzz", "Klaxon"};
        wake.SoundFiles = {"", "Buzz.wav", "Klaxon.wav"};
        wake.Setting = &wakeSound;
        files = {bed, wake};
    }

    // The lists work with the fixture's channel and clocks, so they must be destroyed before the
    // fixture. The function passed last turns a bare file name into a path, which is why the tests
    // expect "/sounds/" in front.
    std::unique_ptr<TAlarmLists> Make() {
        auto lists = std::make_unique<TAlarmLists>(
            files,
            TAlarmLists::Services{sound, alarms, clock, English,
                                  [](const std::string& file) { return "/sounds/" + file; }});
        lists->SetRang([this](int index, TDateTime now) { rang.emplace_back(index, now); });
        return lists;
    }

    static TListViewData OneAlarm(const std::string& rule, TDateTime time, bool checked = true) {
        TListViewData list{true, {MakeAlarmEntry(rule, time, English)}};
        // MakeAlarmEntry returns a ticked entry, so an unticked one has to be changed afterwards.
        list.Items[0].Checked = checked;
        return list;
    }

    testfiles::TempFolder folder;
    std::string bedSound = "rain"; // as an older settings file may spell it
    std::string wakeSound = "Klaxon";
    std::vector<TAlarmListFile> files;
    TRecordingSoundChannel sound;
    FixedClock clock{At(2007, 4, 2, 6, 0)};
    TAlarmClock alarms{clock};
    std::vector<std::pair<int, TDateTime>> rang;
};

TEST_F(AlarmListsTest, ListsReadAtStartRingOnTheClockWithTheirChosenSound) {
    // The entry is dated 1 January but rings on 2 April: for a daily rule only the time of day
    // counts.
    SaveListViewToFile(OneAlarm("Daily", At(2007, 1, 1, 6, 45)), files[1].FileName);
    const auto lists = Make();
    EXPECT_TRUE(lists->Load().empty());
    ASSERT_EQ(lists->List(1).Items.size(), 1u);
    EXPECT_TRUE(lists->List(0).Items.empty()); // no file: an empty list, and no file written
    EXPECT_FALSE(FileExists(files[0].FileName));

    clock.Set(At(2007, 4, 2, 6, 44, 30));
    alarms.Tick();
    EXPECT_TRUE(rang.empty());
    clock.Set(At(2007, 4, 2, 6, 45, 10));
    alarms.Tick();
    ASSERT_EQ(rang.size(), 1u);
    EXPECT_EQ(rang[0].first, 1);
    EXPECT_EQ(sound.Playing(), "/sounds/Klaxon.wav");

    // Snooze silences the sound but leaves the bell waiting to ring again; Stop ends that wait as
    // well.
    lists->Snooze();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(lists->Bell().Snoozing());
    lists->Stop();
    EXPECT_FALSE(lists->Bell().Snoozing());
}

TEST_F(AlarmListsTest, SoundChoicesMatchTheSettingWhateverItsCase) {
    const auto lists = Make();
    // The setting "rain" finds "Rain" at index 1, and "Klaxon" stands at index 2 of its own list.
    EXPECT_EQ(lists->SoundChoice(0), 1);
    EXPECT_EQ(lists->SoundChoice(1), 2);
    lists->ChooseSound(1, 1);
    EXPECT_EQ(wakeSound, "Buzz");
    lists->ChooseSound(1, 7); // not a choice: the setting stays
    EXPECT_EQ(wakeSound, "Buzz");
    wakeSound = "Gong"; // a sound this version does not ship
    // A name that is not among the choices counts as index 0, which is silence.
    EXPECT_EQ(lists->SoundChoice(1), 0);
    lists->Play(0);
    EXPECT_EQ(sound.Playing(), "/sounds/Rain.wav");
}

TEST_F(AlarmListsTest, AnUntickedAlarmIsWrittenAtOnceAndRingsNoMore) {
    SaveListViewToFile(OneAlarm("Daily", At(2007, 1, 1, 6, 45)), files[1].FileName);
    {
        // These lists are gone at the end of the block, so the ones made after it can learn of the
        // missing tick only from the file.
        const auto lists = Make();
        lists->Load();
        lists->SetList(1, OneAlarm("Daily", At(2007, 1, 1, 6, 45), false));
    }
    const auto lists = Make();
    lists->Load();
    ASSERT_EQ(lists->List(1).Items.size(), 1u);
    EXPECT_FALSE(lists->List(1).Items[0].Checked);
    clock.Set(At(2007, 4, 2, 6, 45, 10));
    alarms.Tick();
    EXPECT_TRUE(rang.empty());
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AlarmListsTest, AListAsItsFileHoldsItIsNotWrittenAgain) {
    const auto lists = Make();
    lists->Load();
    // Loading without a file gave an empty list, so setting an empty one changes nothing and
    // creates no file.
    lists->SetList(0, TListViewData{true, {}});
    EXPECT_FALSE(FileExists(files[0].FileName)); // empty, as no file is

    SaveListViewToFile(OneAlarm("Daily", At(2007, 1, 1, 22, 0)), files[0].FileName);
    // The file was saved without the lists knowing. Loading again makes its contents the state
    // that SetList compares with.
    lists->Load();
    // Every write puts a new file in place, so the file's identity tells whether it was written.
    const auto Identity = [&] { return Inode(files[0].FileName); };
    const auto before = Identity();
    lists->SetList(0, OneAlarm("Daily", At(2007, 1, 1, 22, 0)));
    EXPECT_EQ(Identity(), before);
    // One hour later than the loaded entry, so this list differs and has to be written.
    lists->SetList(0, OneAlarm("Daily", At(2007, 1, 1, 23, 0)));
    EXPECT_NE(Identity(), before);
}

TEST_F(AlarmListsTest, AListThatCannotBeReadIsNeverWrittenOver) {
    // A folder fails to read as a file even for a user with every right, so the failure does not
    // depend on who runs the test.
    std::filesystem::create_directory(files[1].FileName); // a folder where the file should be
    const auto lists = Make();
    const std::vector<std::string> failures = lists->Load();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("wakeuptimes.txt"), std::string::npos);
    // After the failed load the lists do not know what the path holds, so SetList throws instead
    // of replacing it.
    EXPECT_THROW(lists->SetList(1, OneAlarm("Daily", At(2007, 1, 1, 6, 45))), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(files[1].FileName));
    // The other list works as ever.
    EXPECT_NO_THROW(lists->SetList(0, OneAlarm("Daily", At(2007, 1, 1, 22, 0))));
    EXPECT_TRUE(FileExists(files[0].FileName));
}

TEST_F(AlarmListsTest, ListsGoneStopListeningToTheClock) {
    {
        const auto lists = Make();
        // Both lists share a single listener, so the count is 1 and not 2.
        EXPECT_EQ(alarms.ListenerCount(), 1);
    }
    EXPECT_EQ(alarms.ListenerCount(), 0);
    alarms.Tick(); // nothing left to call
}

} // namespace
} // namespace core
