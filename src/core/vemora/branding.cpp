/*
 * Fills in the maker's strings from one section of an ini file, starting from the defaults
 * TBranding is created with.
 */
#include "core/vemora/branding.h"

#include "core/shared/file_io.h"
#include "core/shared/ini_file.h"

namespace vemora {

TBranding ReadBranding(const std::string& brandIniPath) {
    TBranding brand;
    core::TIniFile ini;
    try {
        ini = core::TIniFile(brandIniPath);
    } catch (const core::FileError&) {
        // A file error gives back the defaults untouched, so the caller needs no error path of its
        // own.
        return brand;
    }
    const struct {
        const char* key;
        std::string TBranding::*field;
    } keys[] = {
        {"APP_VERSION", &TBranding::AppVersion},
        {"APP_NAME", &TBranding::AppName},
        {"APP_FNAME", &TBranding::AppFName},
        {"APP_CAPTION", &TBranding::AppCaption},
        {"APP_URL", &TBranding::AppUrl},
        {"APP_URL_TITLE", &TBranding::AppUrlTitle},
        {"APP_URL_FORUM", &TBranding::AppUrlForum},
        {"APP_URL_CAPTION", &TBranding::AppUrlCaption},
        {"APP_MAKER", &TBranding::AppMaker},
        {"APP_URL_HELP", &TBranding::AppUrlHelp},
        {"APP_EMAIL", &TBranding::AppEmail},
        {"APP_URL_SHORT", &TBranding::AppUrlShort},
    };
    // The field's current text is passed as the fallback, so a key missing from the section leaves
    // that field alone.
    for (const auto& entry : keys)
        brand.*entry.field = ini.ReadString("BRAND", entry.key, brand.*entry.field);
    return brand;
}

} // namespace vemora
