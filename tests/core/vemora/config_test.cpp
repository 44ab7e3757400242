/*
 * Tests the settings object, whose constructor reads application.ini, fills its own fields and the
 * cycle values handed to it, and then saves at once. A failure of that first save is kept as text
 * in StartupSaveError, while a later SaveSettings throws. The tests therefore prepare the file
 * first, build the object, and check both the values and the file it leaves behind. Clock and
 * locale are passed in, so today's date and the date format are fixed by the test.
 */
#include "core/vemora/config.h"

#include "core/shared/comma_text.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/text_codec.h"
#include "core/vemora/autostart.h"
#include "core/vemora/export/data_export.h"
#include "support/failing_writes.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace vemora {
namespace {

using testfiles::DataFile;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

// Holds what the settings object is built from. A test may build several objects over the same
// folder to play one program start after another.
class Config : public ::testing::Test {
protected:
    // The switch for failing writes outlives a test, so it is reset here even when a test stops
    // early.
    void TearDown() override { core::testing::FailWritesAfter(-1); }

    std::string ConfigDir() const { return home_.Slash(); }
    std::string IniPath() const { return home_.File("application.ini"); }
    // Works on a copy, because the constructor's save would otherwise rewrite the shared fixture
    // file.
    void StoreFixture(const char* name) const {
        WriteBytes(IniPath(), ReadBytes(DataFile(std::string("config/") + name)));
    }

    TempFolder home_{"config"};
    // The settings object reads into this and saves from it: tests change it after construction
    // and find the change in the file. It must therefore outlive the object.
    TCycleValues cycle_;
    // 5 March 2024, 13:30.
    core::FixedClock clock_{core::EncodeDate(2024, 3, 5) + 0.5625};
    core::Locale locale_;
};

TEST_F(Config, FirstStartWritesEveryKeyWithItsDefault) {
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(config.StartupSaveError(), "");
    EXPECT_EQ(config.FileName(), IniPath());
    // No save is called here, so the file comes from the constructor alone.
    EXPECT_EQ(ReadBytes(IniPath()), ReadBytes(DataFile("config/first_start.ini")));

    EXPECT_EQ(config.Country, "US");
    EXPECT_TRUE(config.AutoStart);
    EXPECT_TRUE(config.AutoSizeGrid);
    EXPECT_EQ(config.TemperatureUnits, "F");
    EXPECT_EQ(config.MeasureUnits, "I");
    EXPECT_EQ(config.BedSound, "Waves");
    EXPECT_EQ(config.WakeUpSound, "Buzz");
    EXPECT_EQ(config.FeedSound, "DrinkGulp");
    EXPECT_EQ(config.ToDoCategories,
              "Today,Tomorrow,Yesterday,, @Home,@Work,@Play,@Family,@School,@Other");
    EXPECT_EQ(config.BMIHeight, 72);
    EXPECT_EQ(config.WindowLeft, 2);
    EXPECT_EQ(config.WindowTop, 2);
    EXPECT_EQ(config.WindowWidth, 800);
    EXPECT_EQ(config.WindowHeight, 600);
    EXPECT_EQ(cycle_.goal, 0);
    EXPECT_EQ(cycle_.lastPeriod, core::EncodeDate(2024, 3, 5)); // today, without the time
    EXPECT_EQ(cycle_.cycleLength, 28);
    EXPECT_EQ(cycle_.luteal, 14);
}

TEST_F(Config, StoredValuesAreReadAndWrittenBack) {
    StoreFixture("stored.ini");
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(config.Country, "CA");
    EXPECT_FALSE(config.AutoStart);
    EXPECT_FALSE(config.AutoSizeGrid);
    EXPECT_EQ(config.TemperatureUnits, "C");
    EXPECT_EQ(config.MeasureUnits, "M");
    EXPECT_EQ(config.BedSound, "Rain");
    EXPECT_EQ(config.WakeUpSound, "Bells");
    EXPECT_EQ(config.FeedSound, "Chime"); // stored as "Feed", read as "Feed"
    EXPECT_EQ(config.ToDoCategories, "Home,Work");
    EXPECT_EQ(config.BMIHeight, 65);
    EXPECT_EQ(config.WindowLeft, 150);
    // A negative position is a valid value and must not be taken for a bad one.
    EXPECT_EQ(config.WindowTop, -20);
    EXPECT_EQ(config.WindowWidth, 1024);
    EXPECT_EQ(config.WindowHeight, 700);
    EXPECT_EQ(cycle_.goal, 2);
    EXPECT_EQ(cycle_.lastPeriod, core::EncodeDate(2023, 12, 28));
    EXPECT_EQ(cycle_.cycleLength, 31);
    EXPECT_EQ(cycle_.luteal, 12);
    // The constructor's save keeps everything; the feeding sound is now under "feed".
    EXPECT_EQ(ReadBytes(IniPath()), ReadBytes(DataFile("config/stored.saved.ini")));
}

TEST_F(Config, BadValuesGiveTheDefaults) {
    StoreFixture("bad_values.ini");
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_TRUE(config.AutoStart);
    EXPECT_TRUE(config.AutoSizeGrid);
    EXPECT_EQ(config.WindowLeft, 2);
    EXPECT_EQ(config.WindowTop, 2);
    EXPECT_EQ(config.WindowHeight, 600);
    EXPECT_EQ(config.WindowWidth, 800);
    EXPECT_EQ(cycle_.goal, 0);
    EXPECT_EQ(cycle_.lastPeriod, core::EncodeDate(2024, 3, 5));
    EXPECT_EQ(cycle_.cycleLength, 28);
    EXPECT_EQ(cycle_.luteal, 14);
    EXPECT_EQ(config.BMIHeight, 72);

    const core::TIniFile saved(IniPath());
    // The constructor's save has already replaced the unusable text in the file by the default.
    EXPECT_EQ(saved.ReadString("Application", "Left", ""), "2");
    EXPECT_EQ(saved.ReadString("Calendar", "ui_LastPeriod", ""), "3/5/2024");
}

TEST_F(Config, ChangedValuesSurviveASaveAndALoad) {
    {
        // The constructor saves before the assignments below, so they reach the file only through
        // SaveSettings.
        TConfig config(ConfigDir(), cycle_, clock_, locale_);
        config.FeedSound = "Lullaby";
        config.BedSound = "Ocean Waves";
        config.MeasureUnits = "M";
        config.TemperatureUnits = "C";
        config.AutoStart = false;
        config.BMIHeight = 180;
        // The blanks at both ends are part of the value and must survive the ini file.
        config.Country = " NZ ";
        config.WindowLeft = 300;
        config.WindowHeight = 640;
        cycle_.goal = 3;
        cycle_.cycleLength = 35;
        cycle_.luteal = 10;
        cycle_.lastPeriod = core::EncodeDate(2019, 11, 30);
        config.SaveSettings();
    }
    // The feeding sound must be stored once, under the lower-case key, with no second spelling
    // next to it.
    EXPECT_EQ(core::TIniFile(IniPath()).ReadSection("Sound"),
              (std::vector<std::string>{"Bed", "WakeUp", "feed"}));

    // A new set of cycle values, so that what is checked below can only have come from the file.
    TCycleValues cycle;
    const TConfig config(ConfigDir(), cycle, clock_, locale_);
    EXPECT_EQ(config.FeedSound, "Lullaby");
    EXPECT_EQ(config.BedSound, "Ocean Waves");
    EXPECT_EQ(config.MeasureUnits, "M");
    EXPECT_EQ(config.TemperatureUnits, "C");
    EXPECT_FALSE(config.AutoStart);
    EXPECT_EQ(config.BMIHeight, 180);
    EXPECT_EQ(config.Country, " NZ ");
    EXPECT_EQ(config.WindowLeft, 300);
    EXPECT_EQ(config.WindowHeight, 640);
    EXPECT_EQ(cycle.goal, 3);
    EXPECT_EQ(cycle.cycleLength, 35);
    EXPECT_EQ(cycle.luteal, 10);
    EXPECT_EQ(cycle.lastPeriod, core::EncodeDate(2019, 11, 30));
}

// The categories are comma text: names with blanks are stored in quotes and must come back.
TEST_F(Config, ToDoCategoriesWithBlanksSurvive) {
    const std::vector<std::string> categories = {"@At Home", "Work", "@At School"};
    {
        TConfig config(ConfigDir(), cycle_, clock_, locale_);
        config.ToDoCategories = core::WriteCommaText(categories);
        config.SaveSettings();
    }
    {
        TConfig config(ConfigDir(), cycle_, clock_, locale_);
        EXPECT_EQ(core::ReadCommaText(config.ToDoCategories), categories);
        // The stored value starts and ends with quotes that belong to different names. A reader
        // that stripped them as a pair would leave @At Home","@At Work and lose both names.
        config.ToDoCategories =
            core::WriteCommaText({"@At Home", "@At Work"}); // quoted at both ends
        config.SaveSettings();
    }
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(core::ReadCommaText(config.ToDoCategories),
              (std::vector<std::string>{"@At Home", "@At Work"}));
}

TEST_F(Config, LastPeriodGoesThroughTheLocalesShortDate) {
    struct Case {
        const char* name;
        std::string format;
        char separator;
        std::string stored;
    };
    for (const Case& c : {Case{"US", "M/d/yyyy", '/', "11/30/2019"},
                          Case{"German", "dd.MM.yyyy", '.', "30.11.2019"},
                          Case{"ISO", "yyyy-MM-dd", '-', "2019-11-30"},
                          Case{"UK", "dd/MM/yyyy", '/', "30/11/2019"}}) {
        SCOPED_TRACE(c.name);
        // Set before the object is built, because the same locale is used for writing the date and
        // for reading it back.
        locale_.ShortDateFormat = c.format;
        locale_.DateSeparator = c.separator;
        // Without this, the first object would start from the date the previous case wrote in
        // another format.
        std::filesystem::remove(IniPath());
        {
            TConfig config(ConfigDir(), cycle_, clock_, locale_);
            cycle_.lastPeriod =
                core::EncodeDate(2019, 11, 30) + 0.75; // the time of day is not kept
            config.SaveSettings();
        }
        EXPECT_EQ(core::TIniFile(IniPath()).ReadString("Calendar", "ui_LastPeriod", ""), c.stored);
        TCycleValues cycle;
        const TConfig config(ConfigDir(), cycle, clock_, locale_);
        // The comparison is exact, so the 0.75 (18:00) added above would show if it had been
        // stored.
        EXPECT_EQ(cycle.lastPeriod, core::EncodeDate(2019, 11, 30));
    }
}

TEST_F(Config, DateInAnotherLocalesFormatGivesToday) {
    // 30 can't be a month, so the text gives no date in year-month-day order and today is used
    // instead.
    WriteBytes(IniPath(), "[Calendar]\r\nui_LastPeriod=2019-30-11\r\n");
    TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(cycle_.lastPeriod, core::EncodeDate(2024, 3, 5));
}

// A date written under another locale is still read, so the start-up save cannot replace it.
TEST_F(Config, DateWrittenUnderAnotherLocaleIsKept) {
    locale_.ShortDateFormat = "dd.mm.yyyy";
    locale_.DateSeparator = '.';
    // Three spellings of the same day, of which only the last fits the locale set above.
    for (const char* stored : {"11/30/2019", "2019-11-30", "30.11.2019"}) {
        SCOPED_TRACE(stored);
        WriteBytes(IniPath(), std::string("[Calendar]\r\nui_LastPeriod=") + stored + "\r\n");
        TConfig config(ConfigDir(), cycle_, clock_, locale_);
        EXPECT_EQ(cycle_.lastPeriod, core::EncodeDate(2019, 11, 30));
        // The start-up save rewrites the date in the current locale's format, so a date misread at
        // this point would be lost for good.
        EXPECT_EQ(core::TIniFile(IniPath()).ReadString("Calendar", "ui_LastPeriod", ""),
                  "30.11.2019");
    }
}

// The export reads the settings file without the settings object and must see what the program
// sees: the same keys, the same defaults and the same date rule.
TEST_F(Config, TheExportReadsWhatTheProgramReads) {
    for (const char* fixture : {"", "stored.ini", "bad_values.ini"}) {
        SCOPED_TRACE(fixture);
        std::filesystem::remove(IniPath());
        // An empty name stands for no settings file at all.
        if (*fixture != '\0')
            StoreFixture(fixture);
        // Must run before the settings object is built. The constructor rewrites the file, so for
        // bad_values.ini the export would otherwise read defaults already put in place of the bad
        // values.
        const TExportSettings exported = ReadExportSettings(ConfigDir(), clock_.Today(), locale_);
        // New for each round, so values of the previous fixture can't make a comparison pass.
        TCycleValues cycle;
        const TConfig config(ConfigDir(), cycle, clock_, locale_);
        EXPECT_EQ(exported.Cycle.Goal, cycle.goal);
        EXPECT_EQ(exported.Cycle.LastPeriod, cycle.lastPeriod);
        EXPECT_EQ(exported.Cycle.CycleLength, cycle.cycleLength);
        EXPECT_EQ(exported.Cycle.LutealPhase, cycle.luteal);
        EXPECT_EQ(exported.TemperatureUnits, config.TemperatureUnits);
        EXPECT_EQ(exported.MeasureUnits, config.MeasureUnits);
        EXPECT_EQ(exported.BMIHeight, config.BMIHeight);
        EXPECT_EQ(exported.ToDoCategories, config.ToDoCategories);
    }
}

TEST_F(Config, MeasureUnitLabels) {
    struct Case {
        std::string units, weight, length;
    };
    TConfig config(ConfigDir(), cycle_, clock_, locale_);
    // Only exactly "I" gives inches and pounds. A small "i", a blank after it, or an empty text
    // falls to the metric labels.
    for (const Case& c : {Case{"I", "lbs", "inches"}, Case{"M", "kg", "cm"}, Case{"i", "kg", "cm"},
                          Case{"", "kg", "cm"}, Case{"X", "kg", "cm"}, Case{"I ", "kg", "cm"}}) {
        config.MeasureUnits = c.units;
        EXPECT_EQ(config.WeightUnitLabel(), c.weight) << '"' << c.units << '"';
        EXPECT_EQ(config.LengthUnitLabel(), c.length) << '"' << c.units << '"';
        // The free functions work from the unit text without a settings object and must agree with
        // the members.
        EXPECT_EQ(WeightUnitLabel(c.units), c.weight);
        EXPECT_EQ(LengthUnitLabel(c.units), c.length);
    }
}

TEST_F(Config, UnwritableConfigFolderIsReportedAndKeepsTheValues) {
    // The folder is not created for the save, so the start-up save has to fail.
    const std::string missing = home_.Slash() + "no-such-folder/";
    TConfig config(missing, cycle_, clock_, locale_);
    EXPECT_NE(config.StartupSaveError(), "");
    EXPECT_NE(config.StartupSaveError().find("application.ini"), std::string::npos)
        << config.StartupSaveError();
    EXPECT_EQ(config.FeedSound, "DrinkGulp");
    EXPECT_EQ(cycle_.cycleLength, 28);

    config.FeedSound = "Chime";
    // The same failure that was only recorded at start-up is thrown here, and the value just set
    // stays in memory.
    EXPECT_THROW(config.SaveSettings(), core::FileError);
    EXPECT_EQ(config.FeedSound, "Chime");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(Config, FailedFirstSaveKeepsTheStoredFileAndValues) {
    StoreFixture("stored.ini");
    // Turned on after the fixture is in place and off right after the constructor, so that the
    // start-up save is what fails. Reading still works, so the values below are the stored ones.
    core::testing::FailWritesAfter(5);
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    core::testing::FailWritesAfter(-1);
    EXPECT_NE(config.StartupSaveError(), "");
    EXPECT_EQ(config.FeedSound, "Chime");
    EXPECT_EQ(cycle_.cycleLength, 31);
    // The failed save must leave the stored file whole, not cut off.
    EXPECT_EQ(ReadBytes(IniPath()), ReadBytes(DataFile("config/stored.ini")));
}

TEST_F(Config, UnreadableFileGivesTheDefaults) {
    std::filesystem::create_directory(IniPath()); // cannot be read as a file
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(config.FeedSound, "DrinkGulp");
    // The folder in the file's place blocks the save as well, so the error is reported while the
    // program still gets usable values.
    EXPECT_NE(config.StartupSaveError(), "");
}

TEST_F(Config, AFileThatCannotBeReadIsNeverReplacedByTheDefaults) {
    // Far larger than any settings file: refused by the reader, and kept as it is.
    const std::string damaged = "[Calendar]\r\nui_Goal=2\r\n" + std::string(2 << 20, '\n');
    // The settings lines at its start are well formed, so it is the two million line ends after
    // them that make the file unreadable.
    WriteBytes(IniPath(), damaged);
    TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_EQ(config.BMIHeight, 72); // the defaults for this run
    EXPECT_NE(config.StartupSaveError(), "");
    // The refusal lasts for the whole run: a save now would put defaults over settings that were
    // not read.
    EXPECT_THROW(config.SaveSettings(), core::FileError);
    EXPECT_EQ(ReadBytes(IniPath()), damaged);
}

TEST_F(Config, AFileWhoseRewriteWouldNotReadBackIsKept) {
    // Text by a hair: its control characters are one in 33 bytes. The rewrite drops the text
    // after the section's name and adds short keys, and would tip the file into "not text",
    // which the next start could not read.
    const std::string stored =
        "[Calendar] " + std::string(2'700, 'x') + "\nui_Notes=" + std::string(85, '\x01') + "\n";
    // 85 control characters in 2,807 bytes just pass as text. If they didn't, the reader would
    // refuse the file and the check on the rewrite would not be reached.
    ASSERT_FALSE(core::LooksLikeBinary(stored));
    WriteBytes(IniPath(), stored);
    const TConfig config(ConfigDir(), cycle_, clock_, locale_);
    EXPECT_NE(config.StartupSaveError().find("would not read back as text"), std::string::npos)
        << config.StartupSaveError();
    // The rewrite would drop the 2,700 bytes of filler but keep the 85 control characters, so it
    // is refused and the file stays as it was.
    EXPECT_EQ(ReadBytes(IniPath()), stored);
}

TEST_F(Config, AutoStartFollowsTheSetting) {
    TempFolder configHome("xdg");
    TConfig config(ConfigDir(), cycle_, clock_, locale_);
    // Points both calls below at a temporary config home, so the test doesn't touch the entries of
    // the user who runs it.
    config.AutoStartPlace = {configHome.Path().string(), "/opt/vemora/vemora", {}};
    const std::string entry = AutoStartEntryPath(configHome.Path().string(), "/opt/vemora/vemora");
    config.EnableAutoStart();
    EXPECT_EQ(ReadBytes(entry), AutoStartEntryText("/opt/vemora/vemora"));
    config.DisableAutoStart();
    EXPECT_FALSE(std::filesystem::exists(entry));
}

} // namespace
} // namespace vemora
