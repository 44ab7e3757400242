/*
 * Tests the desktop entry that starts the program at login. The program's path gives a title, the
 * title names the entry file, and the path and its arguments make up the Exec line. The file tests
 * work in a temporary folder as the config home and compare the written text, while the quoting
 * tests look at the entry's text alone.
 */
#include "core/vemora/autostart.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace vemora {
namespace {

using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;

TEST(Autostart, ApplicationTitle) {
    struct Case {
        std::string path, title;
    };
    // The title is the file name up to its first dot, with the first letter kept as it is and the
    // rest in lower case: "MyOrganizer.x.y" gives "Myorganizer".
    for (const Case& c :
         {Case{"/opt/vemora/vemora", "vemora"}, Case{"/opt/Vemora/VEMORA.bin", "Vemora"},
          Case{"/a/b/MyOrganizer.x.y", "Myorganizer"}, Case{"Vemora", "Vemora"},
          Case{"/opt/my dir/Ve Mora", "Ve mora"}})
        EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

TEST(Autostart, EntryIsWrittenAndRemovedUnderTheConfigHome) {
    TempFolder home("xdg");
    const std::string exe = "/opt/My Organizer/Vemora";
    const std::string entry = home.Slash() + "autostart/Vemora.desktop";
    EXPECT_EQ(AutoStartEntryPath(home.Path().string(), exe), entry);

    EnableAutoStart(home.Path().string(), exe); // makes autostart/ when missing
    EXPECT_EQ(ReadBytes(entry), "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Vemora\n"
                                "Exec=\"/opt/My Organizer/Vemora\"\n"
                                "X-GNOME-Autostart-enabled=true\n");

    // Enabling again replaces the entry with the current path.
    EnableAutoStart(home.Path().string(), "/usr/local/bin/vemora");
    // The entry is named by the title alone, so this path writes to the same Vemora.desktop as the
    // first call despite its other folder.
    EnableAutoStart(home.Path().string(), "/home/ann/Vemora");
    EXPECT_NE(ReadBytes(entry).find("Exec=\"/home/ann/Vemora\"\n"), std::string::npos);

    WriteBytes(home.Path() / "autostart" / "other.desktop", "[Desktop Entry]\n");
    // Removal finds the entry by title too, so a copy of the program in another folder can still
    // remove it.
    DisableAutoStart(home.Path().string(), "/somewhere/else/Vemora");
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "autostart" / "other.desktop"));
    DisableAutoStart(home.Path().string(), exe); // nothing there: silent
}

TEST(Autostart, MissingConfigHomeIsSilentlySkipped) {
    TempFolder parent("xdg");
    // Only autostart/ is made when needed; a missing config home is not created.
    EnableAutoStart(parent.File("missing"), "/opt/vemora/vemora");
    EXPECT_FALSE(std::filesystem::exists(parent.Path() / "missing"));
    EnableAutoStart("", "/opt/vemora/vemora");
    DisableAutoStart("", "/opt/vemora/vemora");
    // Without a program path nothing is written, even though this config home exists.
    EnableAutoStart(parent.Path().string(), "");
    EXPECT_TRUE(testfiles::Tree(parent.Path()).empty());
}

// The Exec line follows the desktop entry rules: the path in double quotes, with ", `, $ and a
// backslash escaped, every backslash then doubled, and a literal % written as %%.
TEST(Autostart, ExecLineQuotesAwkwardPaths) {
    struct Case {
        std::string path, exec;
    };
    // Escaping comes before doubling: $ becomes \$ and then \\$, while a backslash becomes two and
    // then four. The C++ literals double each of these once more.
    for (const Case& c : {Case{"/opt/a b/vemora", "Exec=\"/opt/a b/vemora\""},
                          Case{"/opt/$HOME/vemora", "Exec=\"/opt/\\\\$HOME/vemora\""},
                          Case{"/opt/q\"t/vemora", "Exec=\"/opt/q\\\\\"t/vemora\""},
                          Case{"/opt/b`t/vemora", "Exec=\"/opt/b\\\\`t/vemora\""},
                          Case{"/opt/back\\slash/vemora", "Exec=\"/opt/back\\\\\\\\slash/vemora\""},
                          Case{"/opt/100%/vemora", "Exec=\"/opt/100%%/vemora\""},
                          Case{"/opt/%u/vemora", "Exec=\"/opt/%%u/vemora\""}}) {
        const std::string text = AutoStartEntryText(c.path);
        EXPECT_NE(text.find(c.exec + "\n"), std::string::npos) << c.path << "\n" << text;
    }
}

TEST(Autostart, ArgumentsFollowTheProgramQuoted) {
    // Each argument gets its own quotes, so the blank in the folder's name doesn't split it in
    // two.
    const std::string text =
        AutoStartEntryText("/opt/vemora/vemora", {"--home", "/home/ann/My Data/$x"});
    EXPECT_NE(text.find("Exec=\"/opt/vemora/vemora\" \"--home\" \"/home/ann/My Data/\\\\$x\"\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace vemora
