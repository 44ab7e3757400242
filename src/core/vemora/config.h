#pragma once

#include "core/shared/clock.h"
#include "core/shared/datetime.h"
#include "core/shared/ini_file.h"
#include "core/shared/locale.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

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

    int goal = 0;
    core::TDateTime lastPeriod = 0;
    int cycleLength = 28;
    int luteal = 14;
};

inline constexpr const char* kDefaultToDoCategories =
    "Today,Tomorrow,Yesterday,, @Home,@Work,@Play,@Family,@School,@Other";

// Where the log-on start entry lives and what it starts.
struct TAutoStartPlace {
    std::string ConfigHome;             // the user's configuration folder (holds autostart/)
    std::string ExecutablePath;         // the program as it was started
    std::vector<std::string> Arguments; // what it was started with that the next start needs
};

// The user settings of Config/application.ini.
struct TSettingKey;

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
    bool AutoStart = true;
    bool AutoSizeGrid = true;
    std::string ToDoCategories;
    std::string TemperatureUnits;
    std::string BedSound;
    std::string WakeUpSound;
    std::string FeedSound;
    std::string MeasureUnits;
    int BMIHeight = 72;
    // The main window's geometry, read at start-up and written at exit.
    int WindowLeft = 2;
    int WindowTop = 2;
    int WindowWidth = 800;
    int WindowHeight = 600;

private:
    // Every key of the file, in the order it is written.
    static const std::vector<TSettingKey>& Keys();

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
