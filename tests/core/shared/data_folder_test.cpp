/*
 * Checks the choice of the folder a program keeps its data in, as a function of plain values: no
 * disk or environment is touched. A given home wins first, then a writable program folder, then an
 * absolute XDG_DATA_HOME, then .local/share under the user's home. With none of these the program
 * folder is taken even though it is read-only. The expected paths end in exactly one slash.
 */
#include "core/shared/data_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

TEST(DataFolder, HomeOptionThenWritableProgramFolderThenTheUsersDataFolder) {
    struct Case {
        const char* what;
        bool writable;
        std::string home, xdg, userHome, expected;
    };
    const std::string program = "/usr/lib/vemora";
    for (const Case& c : {
             Case{"a copied program keeps its data beside it", true, "", "/x/data", "/home/ann",
                  "/usr/lib/vemora/"},
             Case{"a read-only install uses XDG_DATA_HOME", false, "", "/x/data", "/home/ann",
                  "/x/data/vemora/"},
             Case{"XDG_DATA_HOME with a trailing slash", false, "", "/x/data/", "/home/ann",
                  "/x/data/vemora/"},
             Case{"XDG_DATA_HOME unset", false, "", "", "/home/ann",
                  "/home/ann/.local/share/vemora/"},
             Case{"a relative XDG_DATA_HOME is ignored", false, "", "data", "/home/ann",
                  "/home/ann/.local/share/vemora/"},
             Case{"--home wins over a writable folder", true, "/tmp/h", "/x/data", "/home/ann",
                  "/tmp/h/"},
             Case{"--home wins over the user's data folder", false, "/tmp/h/", "/x/data",
                  "/home/ann", "/tmp/h/"},
             Case{"a home with blanks keeps them", false, "", "", "/home/a b",
                  "/home/a b/.local/share/vemora/"},
             Case{"no usable home at all stays in the program folder", false, "", "rel", "",
                  "/usr/lib/vemora/"},
         }) {
        // The fields are filled by position and four neighbours are strings, so a swapped pair
        // would still compile.
        const TDataPlace place{program, c.writable, c.home, c.xdg, c.userHome, "vemora"};
        EXPECT_EQ(ChooseDataFolder(place), c.expected) << c.what;
    }
}

// The subfolder comes from the name in the last field, not from the program's path, which ends in
// Calendar here.
TEST(DataFolder, EachProgramHasItsOwnFolder) {
    TDataPlace place{"/usr/lib/vemora/Calendar", false, "", "/x/data", "/home/ann", "pellory"};
    EXPECT_EQ(ChooseDataFolder(place), "/x/data/pellory/");
}

} // namespace
} // namespace core
