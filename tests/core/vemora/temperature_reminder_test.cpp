#include "core/vemora/temperature_reminder.h"

#include "core/shared/locale.h"
#include "core/vemora/trackers/basal/basal.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using core::EncodeTime;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::Tree;
using testfiles::WriteBytes;

// ---- The stored setting.

struct TimeCase {
    std::string stored;
    std::optional<TReminderTime> time;
};

class ReminderSetting : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ReminderSetting, ReadsATimeOfDayOrOff) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(ReadReminderTime(c.stored), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReminderSetting,
    ::testing::Values(TimeCase{"07:00", 7 * 60}, TimeCase{"7:05", 7 * 60 + 5}, TimeCase{"00:00", 0},
                      TimeCase{"23:59", 23 * 60 + 59}, TimeCase{" 06:30 ", 6 * 60 + 30},
                      // Off, and everything that is no time of day.
                      TimeCase{"", std::nullopt}, TimeCase{"24:00", std::nullopt},
                      TimeCase{"12:60", std::nullopt}, TimeCase{"7", std::nullopt},
                      TimeCase{"07:0", std::nullopt}, TimeCase{":30", std::nullopt},
                      TimeCase{"07:00:00", std::nullopt}, TimeCase{"7:00 PM", std::nullopt},
                      TimeCase{"-1:00", std::nullopt}, TimeCase{"+7:00", std::nullopt},
                      TimeCase{"007:00", std::nullopt}, TimeCase{"99999999999:00", std::nullopt},
                      TimeCase{"ab:cd", std::nullopt}, TimeCase{"\xFF:\xFE", std::nullopt}));

TEST(ReminderSettingText, IsWhatIsReadBack) {
    EXPECT_EQ(ReminderTimeText(std::nullopt), "");
    EXPECT_EQ(ReminderTimeText(0), "00:00");
    EXPECT_EQ(ReminderTimeText(7 * 60 + 5), "07:05");
    EXPECT_EQ(ReminderTimeText(23 * 60 + 59), "23:59");
    EXPECT_EQ(ReminderTimeText(24 * 60), "");
    for (TReminderTime time = 0; time < 24 * 60; ++time)
        ASSERT_EQ(ReadReminderTime(ReminderTimeText(time)), time);
}

// ---- The rule.

// 5 March 2024.
const int kDay = core::DayNumber(EncodeDate(2024, 3, 5));

core::TDateTime On(int dayNumber, int hour, int minute, int second) {
    return dayNumber + EncodeTime(hour, minute, second);
}

struct RingCase {
    const char* name;
    std::string stored; // the setting as the file holds it
    core::TDateTime now;
    std::optional<int> lastRang;
    bool hasReading;
    bool rings;
};

class ReminderRule : public ::testing::TestWithParam<RingCase> {};

TEST_P(ReminderRule, RingsAtItsMinuteOnceADayWithoutAReading) {
    const RingCase& c = GetParam();
    EXPECT_EQ(ReminderRings(c.now, ReadReminderTime(c.stored), c.lastRang, c.hasReading), c.rings);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, ReminderRule,
    ::testing::Values(
        RingCase{"a second early", "07:00", On(kDay, 6, 59, 59), {}, false, false},
        RingCase{"at the minute", "07:00", On(kDay, 7, 0, 0), {}, false, true},
        RingCase{"late in the minute", "07:00", On(kDay, 7, 0, 59), {}, false, true},
        // The tick after a minute that got none comes at most 59 s after it.
        RingCase{"the next tick, late", "07:00", On(kDay, 7, 1, 58), {}, false, true},
        RingCase{"after the window", "07:00", On(kDay, 7, 1, 59), {}, false, false},
        RingCase{"hours after", "07:00", On(kDay, 19, 0, 0), {}, false, false},
        RingCase{"rang today already", "07:00", On(kDay, 7, 0, 30), kDay, false, false},
        RingCase{"rang yesterday: a new day", "07:00", On(kDay, 7, 0, 30), kDay - 1, false, true},
        RingCase{"the day has a reading", "07:00", On(kDay, 7, 0, 30), {}, true, false},
        RingCase{"off", "", On(kDay, 7, 0, 30), {}, false, false},
        RingCase{"a stored text that is no time", "7h00", On(kDay, 7, 0, 30), {}, false, false},
        RingCase{"midnight", "00:00", On(kDay, 0, 0, 10), {}, false, true},
        // Late for the day before, which has not rung.
        RingCase{"past midnight, late", "23:59", On(kDay, 0, 0, 30), {}, false, true},
        RingCase{"past midnight, rung", "23:59", On(kDay, 0, 0, 30), kDay - 1, false, false},
        RingCase{"no date", "07:00", std::nan(""), {}, false, false}),
    [](const ::testing::TestParamInfo<RingCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ReminderDay, IsTheDayOfTheMinuteItRingsFor) {
    EXPECT_EQ(ReminderDayNumber(On(kDay, 7, 0, 30), 7 * 60), kDay);
    EXPECT_EQ(ReminderDayNumber(On(kDay, 0, 0, 30), 23 * 60 + 59), kDay - 1);
    EXPECT_EQ(ReminderDayNumber(On(kDay, 6, 0, 0), 7 * 60), std::nullopt);
}

// The reminder's memory across ticks: a minute with two ticks, the next day, and the reading
// asked for only when everything else says it rings.
TEST(TemperatureReminder, RingsOnceADayAndReadsOnlyWhenDue) {
    TTemperatureReminder reminder;
    std::vector<core::TDateTime> asked;
    bool reading = false;
    const auto hasReading = [&](core::TDateTime day) {
        asked.push_back(day);
        return reading;
    };
    const std::optional<TReminderTime> seven = 7 * 60;

    EXPECT_FALSE(reminder.Check(On(kDay, 6, 59, 30), seven, hasReading));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(reminder.Check(On(kDay, 7, 0, 1), seven, hasReading));
    EXPECT_EQ(asked, std::vector<core::TDateTime>{EncodeDate(2024, 3, 5)});
    EXPECT_EQ(reminder.LastRangDayNumber(), kDay);
    EXPECT_FALSE(reminder.Check(On(kDay, 7, 0, 59), seven, hasReading));
    EXPECT_FALSE(reminder.Check(On(kDay, 7, 1, 40), seven, hasReading));
    EXPECT_EQ(asked.size(), 1u);

    // The next day has a reading by its minute: no ring, and its second tick asks again.
    reading = true;
    EXPECT_FALSE(reminder.Check(On(kDay + 1, 7, 0, 1), seven, hasReading));
    EXPECT_FALSE(reminder.Check(On(kDay + 1, 7, 0, 59), seven, hasReading));
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.back(), EncodeDate(2024, 3, 6));
    EXPECT_EQ(reminder.LastRangDayNumber(), kDay);

    // A day without one rings again; switched off, nothing rings or is read.
    reading = false;
    EXPECT_TRUE(reminder.Check(On(kDay + 2, 7, 0, 30), seven, hasReading));
    EXPECT_FALSE(reminder.Check(On(kDay + 3, 7, 0, 30), std::nullopt, hasReading));
    EXPECT_EQ(asked.size(), 4u);
}

// A reminder set at 23:59 whose minute got no tick asks about the day before, after midnight.
TEST(TemperatureReminder, ALateTickPastMidnightAsksAboutTheDayBefore) {
    TTemperatureReminder reminder;
    core::TDateTime askedDay = 0;
    EXPECT_TRUE(reminder.Check(On(kDay, 0, 0, 20), 23 * 60 + 59, [&](core::TDateTime day) {
        askedDay = day;
        return false;
    }));
    EXPECT_EQ(askedDay, EncodeDate(2024, 3, 4));
    EXPECT_EQ(reminder.LastRangDayNumber(), kDay - 1);
}

// ---- A day's reading in the basal year file.

class StoredReading : public ::testing::Test {
protected:
    std::string File(int year) const { return folder_.File(std::to_string(year) + "-Basal.txt"); }
    // A reading of row `row` on `day`, written as the basal view writes it.
    void Store(core::TDateTime day, int row) const {
        TBasalChart chart(folder_.Slash(), core::Locale::English());
        chart.Load(day);
        chart.SetReading(chart.ColumnOf(day), row);
        chart.Save();
    }
    // Asks, and checks that asking wrote nothing.
    bool Ask(core::TDateTime day) const {
        const auto before = Snapshot();
        const bool has = StoredBasalReading(folder_.Slash(), day);
        EXPECT_EQ(Snapshot(), before);
        return has;
    }
    // Every entry of the folder with the bytes of the files.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const std::string& entry : Tree(folder_.Path())) {
            const auto path = folder_.Path() / entry;
            entries[entry] = std::filesystem::is_regular_file(path) ? ReadBytes(path) : "";
        }
        return entries;
    }

    TempFolder folder_{"reminder"};
    const core::TDateTime day_ = EncodeDate(2024, 3, 5);
};

TEST_F(StoredReading, IsFoundOnItsDayOnly) {
    EXPECT_FALSE(Ask(day_)); // no file
    Store(day_, 12);
    EXPECT_TRUE(Ask(day_));
    EXPECT_TRUE(Ask(day_ + EncodeTime(7, 0, 0))); // the time of day does not matter
    EXPECT_FALSE(Ask(EncodeDate(2024, 3, 4)));
    EXPECT_FALSE(Ask(EncodeDate(2025, 3, 5))); // another year's file
}

TEST_F(StoredReading, ASignOnlyIsNoReading) {
    TBasalChart chart(folder_.Slash(), core::Locale::English());
    chart.Load(day_);
    chart.ClickIntercourse(chart.ColumnOf(day_));
    chart.ClickDischarge(chart.ColumnOf(day_));
    chart.Save();
    EXPECT_FALSE(Ask(day_));
}

TEST_F(StoredReading, AHandWrittenFileIsReadAndLeftAsItIs) {
    // Cut off after the asked day, without its header or the other days' labels.
    std::string text;
    for (int row = 0; row < core::DayOfYear(day_); ++row)
        text += "\r\n";
    text += "\"March 5\",97.60,36.50,12\r\n";
    WriteBytes(File(2024), text);
    EXPECT_TRUE(Ask(day_));
    EXPECT_FALSE(Ask(EncodeDate(2024, 3, 6)));
}

struct BarCase {
    std::string cell;
    bool reading;
};

class StoredBar : public StoredReading, public ::testing::WithParamInterface<BarCase> {};

TEST_P(StoredBar, IsAReadingWhenItIsATemperatureRow) {
    std::string text;
    for (int row = 0; row < core::DayOfYear(day_); ++row)
        text += "\r\n";
    text += "\"March 5\",,," + GetParam().cell + "\r\n";
    WriteBytes(File(2024), text);
    EXPECT_EQ(Ask(day_), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(Cells, StoredBar,
                         ::testing::Values(BarCase{"1", true}, BarCase{"16", true},
                                           BarCase{"", false}, BarCase{"0", false},
                                           BarCase{"17", false}, BarCase{"-3", false},
                                           BarCase{"12.5", false}, BarCase{"high", false}));

TEST_F(StoredReading, ADamagedOrUnreadableFileHoldsNoneAndStays) {
    // Bytes that are no text.
    WriteBytes(File(2024), testfiles::RandomBytes(4096));
    EXPECT_FALSE(Ask(day_));
    // A folder in the file's place.
    std::filesystem::remove(File(2024));
    std::filesystem::create_directory(File(2024));
    EXPECT_FALSE(Ask(day_));
    // A folder that is not there at all.
    EXPECT_FALSE(StoredBasalReading(folder_.File("missing") + "/", day_));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("missing")));
}

TEST_F(StoredReading, ADayOutsideTheCalendarHoldsNone) {
    EXPECT_FALSE(Ask(std::nan("")));
    EXPECT_FALSE(Ask(core::kMaxDayNumber + 5.0));
}

} // namespace
} // namespace vemora
