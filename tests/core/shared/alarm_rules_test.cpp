/*
 * Checks how an alarm is kept as a list entry, when such an entry is due, and how the bell rings
 * for several lists. An entry carries its rule and its time as text, and the due test reads both
 * back, so the same locale must be used in both directions. The times are passed in as fixed
 * values and no test waits. The order of checks matters in the Bell tests, since the bell
 * remembers between calls what has rung, how far its countdown is and whether a snooze is running.
 */
#include "core/shared/alarm_rules.h"

#include "core/shared/format.h"
#include "core/shared/list_file.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace core {
namespace {

const Locale& English = Locale::English();

TDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second);
}

TEST(AlarmEntries, CaptionRuleAndTime) {
    const TDateTime time = At(2007, 4, 1, 6, 45);
    // The seven flags start at Monday, so the first and the fifth give "Mon Fri ". The blank at
    // its end belongs to the rule, yet the caption has just one blank before "at".
    const TListItem weekly =
        MakeAlarmEntry(WeekdayRule({true, false, false, false, true, false, false}), time, English);
    EXPECT_TRUE(weekly.Checked);
    EXPECT_EQ(weekly.Caption, "Mon Fri at 06:45 AM");
    EXPECT_EQ(weekly.SubItems.at(0), "Mon Fri ");
    EXPECT_DOUBLE_EQ(AlarmTime(weekly, English), time);

    EXPECT_EQ(MakeAlarmEntry(kDailyRule, At(2007, 4, 1, 22, 30), English).Caption,
              "Daily at 10:30 PM");
    EXPECT_EQ(DateRule(EncodeDate(2007, 4, 2)), "Monday April, 2, 2007");
    // No day chosen gives an empty rule, which is never due, as the table of cases below shows.
    EXPECT_EQ(WeekdayRule({}), "");

    Locale comma;
    // The time is stored as a decimal number, with 06:45 as the fraction 0.28125 of a day. The
    // separator comes from the locale, so text written with a comma must be read with a comma.
    comma.DecimalSeparator = ',';
    const TListItem stored = MakeAlarmEntry(kDailyRule, time, comma);
    EXPECT_NE(stored.SubItems.at(1).find(','), std::string::npos);
    EXPECT_DOUBLE_EQ(AlarmTime(stored, comma), time);
}

TEST(AlarmEntries, ATimeThatIsNoNumberIsMidnight) {
    // The words do not parse as a number and give 0, the start of the day. The daily entry is
    // therefore due at 00:00:30 rather than never.
    TListItem entry{true, "Daily at ?", {"Daily", "half past six"}};
    EXPECT_EQ(AlarmTime(entry, English), 0);
    EXPECT_TRUE(IsAlarmDue(entry, At(2007, 4, 2, 0, 0, 30), English));
    // Leaves only the rule; a missing time counts as 0 too.
    entry.SubItems.resize(1);
    EXPECT_EQ(AlarmTime(entry, English), 0);
}

// The due test over minutes, weekdays and rules. 2 April 2007 is a Monday.
TEST(AlarmDue, MinutesWeekdaysAndRules) {
    // Dated 1 March while the cases lie in April and later: the date stored with the time plays no
    // part, only the rule decides the day.
    const TDateTime time = At(2007, 3, 1, 6, 45);
    const std::string monFri = "Mon Fri ";
    const std::string date = DateRule(EncodeDate(2007, 4, 2));
    const struct {
        std::string rule;
        TDateTime now;
        bool due;
    } cases[] = {
        {monFri, At(2007, 4, 2, 6, 45), true},      // Monday
        {monFri, At(2007, 4, 2, 6, 45, 59), true},  // any second of the minute
        {monFri, At(2007, 4, 2, 6, 44, 59), false}, // never early
        {monFri, At(2007, 4, 2, 6, 46), false},     {monFri, At(2007, 4, 6, 6, 45), true}, // Friday
        {monFri, At(2007, 4, 3, 6, 45), false},  // Tuesday
        {monFri, At(2007, 4, 8, 6, 45), false},  // Sunday
        {monFri, At(2007, 4, 2, 18, 45), false}, // the evening is another time
        {"Daily", At(2007, 4, 3, 6, 45), true},     {date, At(2007, 4, 2, 6, 45), true},
        {date, At(2007, 4, 9, 6, 45), false}, // the next Monday: a date rule is its date
        {date, At(2008, 4, 2, 6, 45), false},       {"", At(2007, 4, 2, 6, 45), false},
        {"Monday", At(2007, 4, 2, 6, 45), false}, // not a rule this program writes
    };
    for (const auto& c : cases) {
        const TListItem entry = MakeAlarmEntry(c.rule, time, English);
        EXPECT_EQ(IsAlarmDue(entry, c.now, English), c.due)
            << c.rule << " at " << FormatDateTime("yyyy-mm-dd hh:nn:ss", c.now);
    }
    // The rule and the minute both match here, so it is the missing tick alone that keeps the
    // entry from being due.
    TListItem off = MakeAlarmEntry("Daily", time, English);
    off.Checked = false;
    EXPECT_FALSE(IsAlarmDue(off, At(2007, 4, 2, 6, 45), English));
}

TEST(AlarmDue, TheFirstDueEntryFromTheTop) {
    TListViewData list{true, {}};
    list.Items.push_back(MakeAlarmEntry("Daily", At(2007, 1, 1, 7, 0), English));
    list.Items.push_back(MakeAlarmEntry("Daily", At(2007, 1, 1, 6, 45), English));
    list.Items.push_back(MakeAlarmEntry("Mon ", At(2007, 1, 1, 6, 45), English));
    // The entry at index 0 is set for 07:00 and is passed over. Indexes 1 and 2 are both due on
    // this Monday and the upper one wins; without its tick the answer moves on to 2. At 08:00
    // nothing is due, which gives -1.
    EXPECT_EQ(FirstDueAlarm(list, At(2007, 4, 2, 6, 45), English), 1);
    list.Items[1].Checked = false;
    EXPECT_EQ(FirstDueAlarm(list, At(2007, 4, 2, 6, 45), English), 2);
    EXPECT_EQ(FirstDueAlarm(list, At(2007, 4, 2, 8, 0), English), -1);
}

TEST(AlarmLists, RoundTripThroughTheListFile) {
    testfiles::TempFolder folder;
    TListViewData list{true, {}};
    list.Items.push_back(MakeAlarmEntry("Mon Fri ", At(2007, 4, 1, 6, 45), English));
    // This rule has commas inside it, the one above ends in a blank, and 0.25 is 06:00 with no
    // date. All of these, and the missing tick, must survive the file.
    list.Items.push_back(MakeAlarmEntry(DateRule(EncodeDate(2007, 4, 2)), 0.25, English));
    list.Items[1].Checked = false;
    SaveListViewToFile(list, folder.File("wakeuptimes.txt"));
    TListViewData back;
    LoadListViewFromFile(back, folder.File("wakeuptimes.txt"));
    EXPECT_EQ(back, list);
}

class Bell : public ::testing::Test {
protected:
    Bell() {
        wake.Checkboxes = true;
        wake.Items.push_back(MakeAlarmEntry("Daily", At(2007, 1, 1, 6, 45), English));
        bed.Checkboxes = true;
        bed.Items.push_back(MakeAlarmEntry("Daily", At(2007, 1, 1, 22, 0), English));
    }
    // Bedtimes go first, so in the result 0 stands for the bedtime list and 1 for the wake-up
    // list.
    std::vector<int> Check(TDateTime now) {
        return bell.Check(now,
                          {{&bed, [] { return std::string("Rain.wav"); }},
                           {&wake, [] { return std::string("Buzz.wav"); }}},
                          English);
    }
    int Plays() const {
        int plays = 0;
        // Each comparison adds 1 for a play and 0 for another action.
        for (const auto& call : sound.calls)
            plays += call.action == TRecordingSoundChannel::Action::Play;
        return plays;
    }

    TListViewData bed, wake;
    TRecordingSoundChannel sound;
    // Built from the sound channel, which must be declared before it.
    TAlarmBell bell{sound};
};

TEST_F(Bell, RingsOnceInItsMinuteWhenTheMinuteGetsTwoChecks) {
    EXPECT_TRUE(Check(At(2007, 4, 2, 6, 44, 30)).empty());
    EXPECT_EQ(Check(At(2007, 4, 2, 6, 45, 1)), std::vector<int>{1});
    EXPECT_EQ(sound.Playing(), "Buzz.wav");
    // The entry is still due at 06:45:59, but it has already rung in this minute.
    EXPECT_TRUE(Check(At(2007, 4, 2, 6, 45, 59)).empty());
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(Check(At(2007, 4, 3, 6, 45, 0)), std::vector<int>{1}); // the next day again
}

TEST_F(Bell, TheSoundStopsAtThe59thCheckAfterFiring) {
    TDateTime now = At(2007, 4, 2, 6, 45, 10);
    Check(now);
    // Steps of 59 seconds leave the minute of the alarm at once: the first falls at 06:46:09. The
    // countdown stands at 2 after the check that rings, so 58 more bring it to 60, and the next
    // one stops the sound and sets it back to 0.
    for (int check = 1; check <= 58; ++check) {
        now += 59.0 / 86400;
        Check(now);
    }
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(bell.Countdown(), 60);
    Check(now + 59.0 / 86400);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(bell.Countdown(), 0);
}

TEST_F(Bell, SnoozeSilencesAndRingsAgainFiveMinutesLater) {
    Check(At(2007, 4, 2, 6, 45, 10));
    bell.Snooze(At(2007, 4, 2, 6, 45, 30));
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(bell.Snoozing());
    EXPECT_TRUE(Check(At(2007, 4, 2, 6, 49, 50)).empty());
    // Counted in seconds, five minutes from 06:45:30 would end at 06:50:30, yet the bell rings at
    // 06:50:05. The wait goes by the minute: 06:45 plus five is 06:50.
    EXPECT_EQ(Check(At(2007, 4, 2, 6, 50, 5)), std::vector<int>{1});
    EXPECT_EQ(sound.Playing(), "Buzz.wav");
    EXPECT_FALSE(bell.Snoozing());
}

TEST_F(Bell, StopEndsTheSnoozeToo) {
    Check(At(2007, 4, 2, 6, 45, 10));
    bell.Snooze(At(2007, 4, 2, 6, 45, 30));
    bell.Stop();
    EXPECT_TRUE(Check(At(2007, 4, 2, 6, 50, 5)).empty());
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(Bell, AWakeUpInTheSameCheckReplacesTheBedtimeSound) {
    bed.Items[0] = MakeAlarmEntry("Daily", At(2007, 1, 1, 6, 45), English);
    // Both lists are reported in the order they were passed, and the sound of the last one is what
    // goes on playing.
    EXPECT_EQ(Check(At(2007, 4, 2, 6, 45)), (std::vector<int>{0, 1}));
    EXPECT_EQ(sound.Playing(), "Buzz.wav");
}

TEST_F(Bell, ASilentAlarmStillCountsAsRung) {
    // Only one list is passed here, so its index is 0. With no sound file nothing plays, but the
    // countdown starts as for any other alarm.
    const std::vector<int> rang =
        bell.Check(At(2007, 4, 2, 6, 45), {{&wake, [] { return std::string(); }}}, English);
    EXPECT_EQ(rang, std::vector<int>{0});
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(bell.Countdown(), 2);
}

} // namespace
} // namespace core
