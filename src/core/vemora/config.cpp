#include "core/vemora/config.h"

#include "core/vemora/autostart.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"

namespace vemora {

int WindowLeft = 2;
int WindowTop = 2;
int WindowWidth = 800;
int WindowHeight = 600;

std::optional<core::TDateTime> ReadStoredDate(const std::string& text, const core::Locale& locale) {
    core::TDateTime date = 0;
    if (core::TryStrToDate(text, date, locale))
        return date;
    // Written under another locale (the user changed it, or the program ran without one): the
    // English and the ISO forms are tried before the date is given up.
    core::Locale other = core::Locale::English();
    if (core::TryStrToDate(text, date, other))
        return date;
    other.ShortDateFormat = "yyyy-mm-dd";
    other.DateSeparator = '-';
    if (core::TryStrToDate(text, date, other))
        return date;
    return std::nullopt;
}

TConfig::TConfig(const std::string& configDir, TCycleControls& cycle, const core::Clock& clock,
                 const core::Locale& locale)
    : fileName_(configDir + "application.ini"), cycle_(cycle), clock_(clock), locale_(locale) {
    LoadSettings();
    try {
        SaveSettings();
    } catch (const core::FileError& error) {
        startupSaveError_ = error.what();
    }
}

void TConfig::LoadSettings() {
    try {
        ini_ = std::make_unique<core::TIniFile>(fileName_);
    } catch (const core::FileError&) {
        // An unreadable file gives the defaults; the next save replaces it.
        ini_ = std::make_unique<core::TIniFile>();
    }
    core::TIniFile& ini = *ini_;
    Country = ini.ReadString("Application", "Country", "US");
    AutoStart = ini.ReadBool("Application", "AutoStart", true);
    AutoSizeGrid = ini.ReadBool("Application", "AutoSizeGrid", true);
    WindowLeft = ini.ReadInteger("Application", "Left", 2);
    WindowTop = ini.ReadInteger("Application", "Top", 2);
    WindowHeight = ini.ReadInteger("Application", "Heigth", 600);
    WindowWidth = ini.ReadInteger("Application", "Width", 800);
    TemperatureUnits = ini.ReadString("Application", "Temperature_Units", "F");
    MeasureUnits = ini.ReadString("Application", "Measure_Units", "I");

    cycle_.SetGoalIndex(ini.ReadInteger("Calendar", "ui_Goal", 0));
    core::TDateTime lastPeriod = clock_.Today();
    const std::string storedDate = ini.ReadString("Calendar", "ui_LastPeriod", "");
    if (const auto parsed = ReadStoredDate(storedDate, locale_))
        lastPeriod = *parsed;
    cycle_.SetLastPeriod(lastPeriod);
    cycle_.SetCycleLength(ini.ReadInteger("Calendar", "ui_CycleLength", 28));
    cycle_.SetLuteal(ini.ReadInteger("Calendar", "ui_luteal", 14));

    BedSound = ini.ReadString("Sound", "Bed", "Waves");
    WakeUpSound = ini.ReadString("Sound", "WakeUp", "Buzz");
    FeedSound = ini.ReadString("Sound", "Feed", "DrinkGulp");
    ToDoCategories = ini.ReadString("ToDo", "Categories", kDefaultToDoCategories);
    BMIHeight = ini.ReadInteger("BMI", "Height", 72);
}

void TConfig::SaveSettings() {
    if (!ini_)
        ini_ = std::make_unique<core::TIniFile>();
    core::TIniFile& ini = *ini_;
    ini.WriteString("Application", "Country", Country);
    ini.WriteBool("Application", "AutoStart", AutoStart);
    ini.WriteBool("Application", "AutoSizeGrid", AutoSizeGrid);
    ini.WriteInteger("Application", "Left", WindowLeft);
    ini.WriteInteger("Application", "Top", WindowTop);
    ini.WriteInteger("Application", "Heigth", WindowHeight);
    ini.WriteInteger("Application", "Width", WindowWidth);
    ini.WriteInteger("Calendar", "ui_Goal", cycle_.GoalIndex());
    ini.WriteString("Calendar", "ui_LastPeriod", core::DateToStr(cycle_.LastPeriod(), locale_));
    ini.WriteInteger("Calendar", "ui_CycleLength", cycle_.CycleLength());
    ini.WriteInteger("Calendar", "ui_luteal", cycle_.Luteal());
    ini.WriteString("Sound", "Bed", BedSound);
    ini.WriteString("Sound", "WakeUp", WakeUpSound);
    ini.WriteString("Sound", "feed", FeedSound);
    ini.WriteString("ToDo", "Categories", ToDoCategories);
    ini.WriteString("Application", "Temperature_Units", TemperatureUnits);
    ini.WriteString("Application", "Measure_Units", MeasureUnits);
    ini.WriteInteger("BMI", "Height", BMIHeight);
    core::SaveFileDurably(fileName_, ini.Text());
}

std::string WeightUnitLabel(const std::string& measureUnits) {
    return measureUnits == "I" ? "lbs" : "kg";
}

std::string LengthUnitLabel(const std::string& measureUnits) {
    return measureUnits == "I" ? "inches" : "cm";
}

std::string TConfig::WeightUnitLabel() const {
    return vemora::WeightUnitLabel(MeasureUnits);
}

std::string TConfig::LengthUnitLabel() const {
    return vemora::LengthUnitLabel(MeasureUnits);
}

void TConfig::EnableAutoStart() const {
    vemora::EnableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath);
}

void TConfig::DisableAutoStart() const {
    vemora::DisableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath);
}

} // namespace vemora
