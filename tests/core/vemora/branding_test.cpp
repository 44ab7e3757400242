/*
 * Tests reading the product's names and links from an ini file over built-in defaults. A
 * default-built TBranding holds those defaults, so the tests compare against it for keys the file
 * leaves out.
 */
#include "core/vemora/branding.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(Branding, MissingFileKeepsTheBuiltInDefaults) {
    testfiles::TempFolder folder("brand");
    const TBranding brand = ReadBranding(folder.File("brand.ini"));
    const TBranding defaults;
    EXPECT_EQ(brand.AppVersion, "3.0");
    EXPECT_EQ(brand.AppName, "Vemora");
    EXPECT_EQ(brand.AppFName, "Calendar");
    EXPECT_EQ(brand.AppUrlTitle, "Created with Vemora");
    EXPECT_EQ(brand.AppMaker, "Quenlow Software");
    EXPECT_EQ(brand.AppCaption, defaults.AppCaption);
    EXPECT_EQ(brand.AppUrl, defaults.AppUrl);

    // A folder in the file's place can't be read as a file, and must give the defaults without an
    // error reaching the caller.
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    EXPECT_EQ(ReadBranding(folder.File("dir.ini")).AppName, "Vemora");
}

TEST(Branding, KeysOfTheFileReplaceTheirDefaults) {
    const std::string file = testfiles::DataFile("brand.ini").string();
    const TBranding brand = ReadBranding(file);
    const TBranding defaults;
    EXPECT_EQ(brand.AppCaption, "Family Calendar - example.org");
    EXPECT_EQ(brand.AppUrl, "https://example.org/"); // key names without regard to case
    EXPECT_EQ(brand.AppEmail, "");                   // present but empty
    // The file doesn't set this key or the two below, so one replaced key must not clear the
    // others.
    EXPECT_EQ(brand.AppName, defaults.AppName);
    EXPECT_EQ(brand.AppUrlForum, defaults.AppUrlForum);
    EXPECT_EQ(brand.AppUrlHelp, defaults.AppUrlHelp);

    // A second reading gives the same values.
    const TBranding again = ReadBranding(file);
    EXPECT_EQ(again.AppCaption, brand.AppCaption);
    EXPECT_EQ(again.AppUrl, brand.AppUrl);
}

TEST(Branding, OtherSectionsAreIgnored) {
    testfiles::TempFolder folder("brand");
    // The same kind of key stands in two sections: the one under [OTHER] must be passed over, and
    // [brand] in small letters must still be found.
    testfiles::WriteBytes(folder.Path() / "brand.ini",
                          "[OTHER]\r\nAPP_NAME=Wrong\r\n[brand]\r\nAPP_MAKER=Maker\r\n");
    const TBranding brand = ReadBranding(folder.File("brand.ini"));
    EXPECT_EQ(brand.AppName, "Vemora");
    EXPECT_EQ(brand.AppMaker, "Maker");
}

} // namespace
} // namespace vemora
