/*
 * Turns starting at login on and off by writing or removing a desktop entry in the autostart
 * folder under configHome. The entry's file name comes from the executable's name through
 * ApplicationTitle, so enabling and disabling find the same file only when given the same
 * configHome and executable name. AutoStartEntryText builds the content, with each part of the
 * command quoted on its own.
 */
#include "core/vemora/autostart.h"

#include "core/shared/dir.h"
#include "core/shared/file_io.h"

#include <cctype>
#include <unistd.h>

namespace vemora {

namespace {

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An argument of a desktop entry's Exec line, quoted by the entry format's rules.
std::string QuoteExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    // The quoting rule escapes these with a backslash, and the file's string rule then doubles
    // every backslash.
    for (const char c : argument) {
        // One backslash becomes two by quoting and four by the string rule; a dollar sign gets one
        // backslash, then two, so a$b is written as "a\\$b".
        if (c == '\\')
            quoted.append(4, '\\');
        else if (c == '"' || c == '`' || c == '$')
            quoted.append(2, '\\').push_back(c);
        else if (c == '%') // a field code otherwise
            quoted.append("%%");
        else
            quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

} // namespace

std::string ApplicationTitle(const std::string& executablePath) {
    std::string title = FileNameOf(executablePath);
    // Cuts at the first dot, not the last: "/opt/Tool.1.bin" gives "Tool".
    if (const auto dot = title.find('.'); dot != std::string::npos)
        title.erase(dot);
    // Starts at 1 so the first letter keeps its case: "MyTool" gives "Mytool". The cast is needed
    // because tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

std::string AutoStartEntryPath(const std::string& configHome, const std::string& executablePath) {
    return core::WithSlash(configHome) + "autostart/" + ApplicationTitle(executablePath) +
           ".desktop";
}

std::string AutoStartEntryText(const std::string& executablePath,
                               const std::vector<std::string>& arguments) {
    std::string command = QuoteExecArgument(executablePath);
    for (const std::string& argument : arguments)
        command += ' ' + QuoteExecArgument(argument);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           ApplicationTitle(executablePath) +
           "\n"
           "Exec=" +
           command +
           "\n"
           "X-GNOME-Autostart-enabled=true\n";
}

void EnableAutoStart(const std::string& configHome, const std::string& executablePath,
                     const std::vector<std::string>& arguments) {
    // configHome itself must already exist; only the autostart folder inside it is made.
    if (configHome.empty() || executablePath.empty() || !core::DirectoryExists(configHome))
        return;
    core::MakeFolderIfMissing(core::WithSlash(configHome) + "autostart");
    const std::string entry = AutoStartEntryPath(configHome, executablePath);
    ::unlink(entry.c_str());
    // The previous entry is unlinked before the new one is written. A FileError ends here, so the
    // caller carries on and is not told that the entry was not written.
    try {
        core::SaveFileDurably(entry, AutoStartEntryText(executablePath, arguments));
    } catch (const core::FileError&) {
    }
}

void DisableAutoStart(const std::string& configHome, const std::string& executablePath) {
    if (configHome.empty() || executablePath.empty())
        return;
    ::unlink(AutoStartEntryPath(configHome, executablePath).c_str());
}

} // namespace vemora
