#pragma once

#include "core/shared/clock.h"
#include "core/shared/datetime.h"
#include "core/shared/ini_file.h"
#include "core/shared/locale.h"
#include "core/vemora/cycle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

inline constexpr const char* kDefaultToDoCategories =
    "Today,Tomorrow,Yesterday,, @Home,@Work,@Play,@Family,@School,@Other";

// The settings file in the configuration folder.
inline constexpr const char* kSettingsFileName = "application.ini";

// One key of the settings file and the value it has while the file does not hold it.
template <typename T> struct TSettingKey {
    const char* Section;
    const char* Key;
    T Default;
};

// Every key of the settings file, listed in the order the file has them. Whoever reads a
// setting reads it through these.
namespace setting {
inline constexpr TSettingKey<const char*> Country{"Application", "Country", "US"};
inline constexpr TSettingKey<bool> AutoStart{"Application", "AutoStart", true};
inline constexpr TSettingKey<bool> AutoSizeGrid{"Application", "AutoSizeGrid", true};
inline constexpr TSettingKey<int> WindowLeft{"Application", "Left", 2};
inline constexpr TSettingKey<int> WindowTop{"Application", "Top", 2};
inline constexpr TSettingKey<int> WindowHeight{"Application", "Heigth", 600};
inline constexpr TSettingKey<int> WindowWidth{"Application", "Width", 800};
inline constexpr TSettingKey<int> Goal{"Calendar", "ui_Goal", 0};
// In the locale's short date form; a missing or unreadable date is today (ReadLastPeriod).
inline constexpr TSettingKey<const char*> LastPeriod{"Calendar", "ui_LastPeriod", ""};
inline constexpr TSettingKey<int> CycleLength{"Calendar", "ui_CycleLength", kDefaultCycleLength};
inline constexpr TSettingKey<int> Luteal{"Calendar", "ui_luteal", kDefaultLutealPhase};
inline constexpr TSettingKey<const char*> BedSound{"Sound", "Bed", "Waves"};
inline constexpr TSettingKey<const char*> WakeUpSound{"Sound", "WakeUp", "Buzz"};
// Read as "Feed", written as "feed": keys are the same whatever their case.
inline constexpr TSettingKey<const char*> FeedSound{"Sound", "feed", "DrinkGulp"};
inline constexpr TSettingKey<const char*> ToDoCategories{"ToDo", "Categories",
                                                         kDefaultToDoCategories};
inline constexpr TSettingKey<const char*> TemperatureUnits{"Application", "Temperature_Units", "F"};
inline constexpr TSettingKey<const char*> MeasureUnits{"Application", "Measure_Units", "I"};
inline constexpr TSettingKey<int> BMIHeight{"BMI", "Height", 72};
// The daily reminder to take one's temperature: "HH:MM", or empty for off (ReadReminderTime).
inline constexpr TSettingKey<const char*> TemperatureReminder{"Application", "TemperatureReminder",
                                                              ""};
} // namespace setting

// A setting as the file holds it, or its default.
std::string ReadSetting(const core::TIniFile& ini, const TSettingKey<const char*>& key);
int ReadSetting(const core::TIniFile& ini, const TSettingKey<int>& key);
bool ReadSetting(const core::TIniFile& ini, const TSettingKey<bool>& key);
// The stored last period (ReadStoredDate), or `today`.
core::TDateTime ReadLastPeriod(const core::TIniFile& ini, core::TDateTime today,
                               const core::Locale& locale);

// The four cycle settings live in the main window's controls; the settings object reads and
// sets them there directly.
class TCycleControls {
public:
    virtual ~TCycleControls() = default;
    virtual int GoalIndex() const = 0;
    virtual void SetGoalIndex(int index) = 0;
    virtual core::TDateTime LastPeriod() const = 0;
    virtual void SetLastPeriod(core::TDateTime date) = 0;
    virtual int CycleLength() const = 0;
    virtual void SetCycleLength(int days) = 0;
    virtual int Luteal() const = 0;
    virtual void SetLuteal(int days) = 0;
};

// Plain values, for a program without its main window's controls (and for tests).
class TCycleValues : public TCycleControls {
public:
    int GoalIndex() const override { return goal; }
    void SetGoalIndex(int index) override { goal = index; }
    core::TDateTime LastPeriod() const override { return lastPeriod; }
    void SetLastPeriod(core::TDateTime date) override { lastPeriod = date; }
    int CycleLength() const override { return cycleLength; }
    void SetCycleLength(int days) override { cycleLength = days; }
    int Luteal() const override { return luteal; }
    void SetLuteal(int days) override { luteal = days; }

    int goal = setting::Goal.Default;
    core::TDateTime lastPeriod = 0;
    int cycleLength = setting::CycleLength.Default;
    int luteal = setting::Luteal.Default;
};

// Where the log-on start entry lives and what it starts.
struct TAutoStartPlace {
    std::string ConfigHome;             // the user's configuration folder (holds autostart/)
    std::string ExecutablePath;         // the program as it was started
    std::vector<std::string> Arguments; // what it was started with that the next start needs
};

// The user settings of Config/application.ini.
struct TSettingField;

class TConfig {
public:
    // Loads the settings and saves them at once, so the file holds every key after a first start.
    // A failure of that first save is kept in StartupSaveError() for the view to show.
    TConfig(const std::string& configDir, TCycleControls& cycle, const core::Clock& clock,
            const core::Locale& locale);

    void LoadSettings();
    // Throws core::FileError when the file cannot be written, or could not be read (it is then
    // never replaced by the defaults); the values in memory stay.
    void SaveSettings();

    std::string WeightUnitLabel() const;
    std::string LengthUnitLabel() const;

    void EnableAutoStart() const;
    void DisableAutoStart() const;

    const std::string& FileName() const { return fileName_; }
    const std::string& StartupSaveError() const { return startupSaveError_; }

    TAutoStartPlace AutoStartPlace;

private:
    std::unique_ptr<core::TIniFile> ini_;
    std::string fileName_;

public:
    std::string Country;
    bool AutoStart = setting::AutoStart.Default;
    bool AutoSizeGrid = setting::AutoSizeGrid.Default;
    std::string ToDoCategories;
    std::string TemperatureUnits;
    std::string BedSound;
    std::string WakeUpSound;
    std::string FeedSound;
    std::string MeasureUnits;
    int BMIHeight = setting::BMIHeight.Default;
    // As stored: a text that is no time is kept as it is, and means off.
    std::string TemperatureReminder;
    // The file held a last period when it was read: a date of the user's, not the first start's
    // default of today.
    bool LastPeriodStored = false;
    // The main window's geometry, read at start-up and written at exit.
    int WindowLeft = setting::WindowLeft.Default;
    int WindowTop = setting::WindowTop.Default;
    int WindowWidth = setting::WindowWidth.Default;
    int WindowHeight = setting::WindowHeight.Default;

private:
    // Every key of the file bound to its value here, in the order it is written.
    static const std::vector<TSettingField>& Fields();

    TCycleControls& cycle_;
    const core::Clock& clock_;
    const core::Locale& locale_;
    std::string startupSaveError_;
    std::string loadError_;
};

// A stored date in the locale's short date form, or failing that in the English or ISO form.
std::optional<core::TDateTime> ReadStoredDate(const std::string& text, const core::Locale& locale);

// "lbs"/"kg" and "inches"/"cm" for a measure-units setting.
std::string WeightUnitLabel(const std::string& measureUnits);
std::string LengthUnitLabel(const std::string& measureUnits);

} // namespace vemora
