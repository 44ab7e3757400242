/*
 * Moves the user's settings between application.ini and the running program. A static table pairs
 * each key with a function that reads it and one that writes it; loading and saving both walk that
 * table. Most values live in TConfig members, while the four cycle values go straight to and from
 * the caller's TCycleControls. Loading must come before saving: it creates the reader that saving
 * writes through, and a load that failed blocks saving until a later load succeeds.
 */
#include "core/vemora/config.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/autostart.h"

#include <functional>
#include <vector>

namespace vemora {

// The caller's locale has the first say, so a text such as 03/04/2024 that fits several forms
// takes that locale's order of day and month.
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

std::string ReadSetting(const core::TIniFile& ini, const TSettingKey<const char*>& key) {
    return ini.ReadString(key.Section, key.Key, key.Default);
}

int ReadSetting(const core::TIniFile& ini, const TSettingKey<int>& key) {
    return ini.ReadInteger(key.Section, key.Key, key.Default);
}

bool ReadSetting(const core::TIniFile& ini, const TSettingKey<bool>& key) {
    return ini.ReadBool(key.Section, key.Key, key.Default);
}

core::TDateTime ReadLastPeriod(const core::TIniFile& ini, core::TDateTime today,
                               const core::Locale& locale) {
    return ReadStoredDate(ReadSetting(ini, setting::LastPeriod), locale).value_or(today);
}

// The file name is appended as it is, so configDir must end in a slash. The three references are
// kept, so cycle, clock and locale must outlive this object, and cycle must be ready to take
// values because loading sets them at once.
TConfig::TConfig(const std::string& configDir, TCycleControls& cycle, const core::Clock& clock,
                 const core::Locale& locale)
    : fileName_(configDir + kSettingsFileName), cycle_(cycle), clock_(clock), locale_(locale) {
    LoadSettings();
    try {
        // After a failed load this throws as well, so the startup error then tells why the file
        // could not be read.
        SaveSettings();
    } catch (const core::FileError& error) {
        startupSaveError_ = error.what();
    }
}

// One setting of application.ini bound to where its value lives while the program runs.
struct TSettingField {
    // The settings object comes in as an argument instead of being captured, so one table serves
    // every TConfig.
    std::function<void(TConfig&, const core::TIniFile&)> Read;
    std::function<void(const TConfig&, core::TIniFile&)> Write;
};

namespace {

void WriteSetting(core::TIniFile& ini, const TSettingKey<const char*>& key,
                  std::string_view value) {
    ini.WriteString(key.Section, key.Key, value);
}

void WriteSetting(core::TIniFile& ini, const TSettingKey<int>& key, int value) {
    ini.WriteInteger(key.Section, key.Key, value);
}

void WriteSetting(core::TIniFile& ini, const TSettingKey<bool>& key, bool value) {
    ini.WriteBool(key.Section, key.Key, value);
}

// A setting kept in a member of the settings object.
template <typename T, typename Value>
TSettingField Member(const TSettingKey<T>& key, Value TConfig::*member) {
    // The captures are copies, so the functions stay valid after Member returns.
    return {
        [=](TConfig& config, const core::TIniFile& ini) { config.*member = ReadSetting(ini, key); },
        [=](const TConfig& config, core::TIniFile& ini) {
            WriteSetting(ini, key, config.*member);
        }};
}

} // namespace

// A member function, so that its lambdas may use the private cycle_, clock_ and locale_. The table
// is built once, on the first call.
const std::vector<TSettingField>& TConfig::Fields() {
    static const std::vector<TSettingField> fields = {
        Member(setting::Country, &TConfig::Country),
        Member(setting::AutoStart, &TConfig::AutoStart),
        Member(setting::AutoSizeGrid, &TConfig::AutoSizeGrid),
        Member(setting::WindowLeft, &TConfig::WindowLeft),
        Member(setting::WindowTop, &TConfig::WindowTop),
        Member(setting::WindowHeight, &TConfig::WindowHeight),
        Member(setting::WindowWidth, &TConfig::WindowWidth),
        {[](TConfig& config, const core::TIniFile& ini) {
             config.cycle_.SetGoalIndex(ReadSetting(ini, setting::Goal));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             WriteSetting(ini, setting::Goal, config.cycle_.GoalIndex());
         }},
        {[](TConfig& config, const core::TIniFile& ini) {
             const std::string stored = ReadSetting(ini, setting::LastPeriod);
             // The flag comes from the stored text, because the date set next falls back to today
             // and would not show whether anything was stored.
             config.LastPeriodStored = ReadStoredDate(stored, config.locale_).has_value();
             config.cycle_.SetLastPeriod(
                 ReadLastPeriod(ini, config.clock_.Today(), config.locale_));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             WriteSetting(ini, setting::LastPeriod,
                          core::DateToStr(config.cycle_.LastPeriod(), config.locale_));
         }},
        {[](TConfig& config, const core::TIniFile& ini) {
             // No range check is made here: 50 in the file reaches SetCycleLength as 50, and a
             // TCycleModel built from 50 brings it down to 40.
             config.cycle_.SetCycleLength(ReadSetting(ini, setting::CycleLength));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             WriteSetting(ini, setting::CycleLength, config.cycle_.CycleLength());
         }},
        {[](TConfig& config, const core::TIniFile& ini) {
             config.cycle_.SetLuteal(ReadSetting(ini, setting::Luteal));
         },
         [](const TConfig& config, core::TIniFile& ini) {
             WriteSetting(ini, setting::Luteal, config.cycle_.Luteal());
         }},
        Member(setting::BedSound, &TConfig::BedSound),
        Member(setting::WakeUpSound, &TConfig::WakeUpSound),
        Member(setting::FeedSound, &TConfig::FeedSound),
        Member(setting::ToDoCategories, &TConfig::ToDoCategories),
        Member(setting::TemperatureUnits, &TConfig::TemperatureUnits),
        Member(setting::MeasureUnits, &TConfig::MeasureUnits),
        Member(setting::BMIHeight, &TConfig::BMIHeight),
        Member(setting::TemperatureReminder, &TConfig::TemperatureReminder),
    };
    return fields;
}

void TConfig::LoadSettings() {
    loadError_.clear();
    try {
        ini_ = std::make_unique<core::TIniFile>(fileName_);
    } catch (const core::FileError& error) {
        // An unreadable file gives the defaults for this run, and is left as it is.
        loadError_ = error.what();
        // An empty reader keeps ini_ non-null and lets the reads below fall back to the defaults.
        ini_ = std::make_unique<core::TIniFile>();
    }
    for (const TSettingField& field : Fields())
        field.Read(*this, *ini_);
}

void TConfig::SaveSettings() {
    if (!loadError_.empty())
        throw core::FileError(loadError_ +
                              " The settings are not saved while the file cannot be read.");
    // LoadSettings leaves the file's own reader here, or has set loadError_.
    for (const TSettingField& field : Fields())
        field.Write(*this, *ini_);
    // Through the reader's own update: a rewrite that would no longer read as text (a file whose
    // values hold control characters) is refused, and the file stays as it is.
    ini_->UpdateFile();
}

// Only an exact "I" gives the imperial label; any other text, the empty one included, gives the
// metric one.
std::string WeightUnitLabel(const std::string& measureUnits) {
    return measureUnits == "I" ? "lbs" : "kg";
}

std::string LengthUnitLabel(const std::string& measureUnits) {
    return measureUnits == "I" ? "inches" : "cm";
}

// The namespace is spelled out because the member of the same name hides the free function.
std::string TConfig::WeightUnitLabel() const {
    return vemora::WeightUnitLabel(MeasureUnits);
}

std::string TConfig::LengthUnitLabel() const {
    return vemora::LengthUnitLabel(MeasureUnits);
}

// Does not look at the AutoStart setting. AutoStartPlace has to be filled in first, as the
// constructor leaves it empty.
void TConfig::EnableAutoStart() const {
    vemora::EnableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath,
                            AutoStartPlace.Arguments);
}

void TConfig::DisableAutoStart() const {
    vemora::DisableAutoStart(AutoStartPlace.ConfigHome, AutoStartPlace.ExecutablePath);
}

} // namespace vemora
