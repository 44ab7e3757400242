#pragma once

#include <string>

namespace vemora {

// The maker's strings: the window caption and the addresses behind the Help menu.
struct TBranding {
    std::string AppVersion = "3.0";
    std::string AppName = "Vemora";
    std::string AppFName = "Calendar";
    std::string AppCaption = "Vemora - vemora.quenlow.example";
    std::string AppUrl = "https://vemora.quenlow.example/";
    std::string AppUrlTitle = "Created with Vemora";
    std::string AppUrlForum = "https://vemora.quenlow.example/forum/";
    std::string AppUrlCaption = "vemora.quenlow.example";
    std::string AppMaker = "Quenlow Software";
    std::string AppUrlHelp = "https://vemora.quenlow.example/support/";
    std::string AppEmail = "support@vemora.quenlow.example";
    std::string AppUrlShort = "vemora.quenlow.example";
};

// The built-in defaults overlaid with section "BRAND" of the file; a missing file or key keeps
// the default.
TBranding ReadBranding(const std::string& brandIniPath);

} // namespace vemora
