#include "core/vemora/config.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/autostart.h"

#include <functional>
#include <vector>

namespace vemora {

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

// One setting of application.ini: where it is stored, its default, and how it is read into
// and written from the settings object. The table is in the order the keys are written.
struct TSettingKey {
    const char* Section;
    const char* Key;
    std::function<void(TConfig&, const core::TIniFile&)> Read;
    std::function<void(const TConfig&, core::TIniFile&)> Write;
};

namespace {

TSettingKey Text(const char* section, const char* key, std::string TConfig::*member,
                 const char* fallback) {
    return {section, key,
            [=](TConfig& config, const core::TIniFile& ini) {
                config.*member = ini.ReadString(section, key, fallback);
            },
            [=](const TConfig& config, core::TIniFile& ini) {
                ini.WriteString(section, key, config.*member);
            }};
}

TSettingKey Number(const char* section, const char* key, int TConfig::*member, int fallback) {
    return {section, key,
            [=](TConfig& config, const core::TIniFile& ini) {
                config.*member = ini.ReadInteger(section, key, fallback);
            },
            [=](const TConfig& config, core::TIniFile& ini) {
                ini.WriteInteger(section, key, config.*member);
            }};
}

TSettingKey Flag(const char* section, const char* key, bool TConfig::*member, bool fallback) {
    return {section, key,
            [=](TConfig& config, const core::TIniFile& ini) {
                config.*member = ini.ReadBool(section, key, fallback);
            },
            [=](const TConfig& config, core::TIniFile& ini) {
                ini.WriteBool(section, key, config.*member);
            }};
}

} // namespace

const std::vector<TSettingKey>& TConfig::Keys() {
    static const std::vector<TSettingKey> keys = {
        Text("Application", "Country", &TConfig::Country, "US"),
        Flag("Application", "AutoStart", &TConfig::AutoStart, true),
        Flag("Application", "AutoSizeGrid", &TConfig::AutoSizeGrid, true),
        Number("Application", "Left", &TConfig::WindowLeft, 2),
        Number("Application", "Top", &TConfig::WindowTop, 2),
        Number("Application", "Heigth", &TConfig::WindowHeight, 600),
        Number("Application", "Width", &TConfig::WindowWidth, 800),
        {"Calendar", "ui_Goal",
         [](TConfig& config, const core::TIniFile& ini) {
             config.cycle_.SetGoalIndex(ini.ReadInteger("Calendar", "ui_Goal", 0));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             ini.WriteInteger("Calendar", "ui_Goal", config.cycle_.GoalIndex());
         }},
        {"Calendar", "ui_LastPeriod",
         [](TConfig& config, const core::TIniFile& ini) {
             core::TDateTime lastPeriod = config.clock_.Today();
             const std::string stored = ini.ReadString("Calendar", "ui_LastPeriod", "");
             if (const auto parsed = ReadStoredDate(stored, config.locale_))
                 lastPeriod = *parsed;
             config.cycle_.SetLastPeriod(lastPeriod);
         },
         [](const TConfig& config, core::TIniFile& ini) {
             ini.WriteString("Calendar", "ui_LastPeriod",
                             core::DateToStr(config.cycle_.LastPeriod(), config.locale_));
         }},
        {"Calendar", "ui_CycleLength",
         [](TConfig& config, const core::TIniFile& ini) {
             config.cycle_.SetCycleLength(ini.ReadInteger("Calendar", "ui_CycleLength", 28));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             ini.WriteInteger("Calendar", "ui_CycleLength", config.cycle_.CycleLength());
         }},
        {"Calendar", "ui_luteal",
         [](TConfig& config, const core::TIniFile& ini) {
             config.cycle_.SetLuteal(ini.ReadInteger("Calendar", "ui_luteal", 14));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             ini.WriteInteger("Calendar", "ui_luteal", config.cycle_.Luteal());
         }},
        Text("Sound", "Bed", &TConfig::BedSound, "Waves"),
        Text("Sound", "WakeUp", &TConfig::WakeUpSound, "Buzz"),
        // Read as "Feed", written as "feed": keys are the same whatever their case.
        Text("Sound", "feed", &TConfig::FeedSound, "DrinkGulp"),
        Text("ToDo", "Categories", &TConfig::ToDoCategories, kDefaultToDoCategories),
        Text("Application", "Temperature_Units", &TConfig::TemperatureUnits, "F"),
        Text("Application", "Measure_Units", &TConfig::MeasureUnits, "I"),
        Number("BMI", "Height", &TConfig::BMIHeight, 72),
    };
    return keys;
}

void TConfig::LoadSettings() {
    loadError_.clear();
    try {
        ini_ = std::make_unique<core::TIniFile>(fileName_);
    } catch (const core::FileError& error) {
        // An unreadable file gives the defaults for this run, and is left as it is.
        loadError_ = error.what();
        ini_ = std::make_unique<core::TIniFile>();
    }
    for (const TSettingKey& key : Keys())
        key.Read(*this, *ini_);
}

void TConfig::SaveSettings() {
    if (!loadError_.empty())
        throw core::FileError(loadError_ +
                              " The settings are not saved while the file cannot be read.");
    if (!ini_)
        ini_ = std::make_unique<core::TIniFile>();
    for (const TSettingKey& key : Keys())
        key.Write(*this, *ini_);
    core::SaveFileDurably(fileName_, ini_->Text());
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
    vemora::EnableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath,
                            AutoStartPlace.Arguments);
}

void TConfig::DisableAutoStart() const {
    vemora::DisableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath);
}

} // namespace vemora
