/*
 * Checks how version numbers become text and how a Windows platform with its major and minor
 * version becomes a small integer code. Combinations without a code of their own are expected to
 * give 0.
 */
#include "core/vemora/version_info.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(VersionInfo, FileVersionTextIsMajorPointRelease) {
    // The part after the point is the third argument, not the second: (3, 0, 12, 7) gives "3.12".
    EXPECT_EQ(FileVersionText(3, 0, 12, 7), "3.12");
    EXPECT_EQ(FileVersionText(1, 9, 0, 0), "1.0");
    EXPECT_EQ(FileVersionText(10, 2, 305, 1), "10.305");
}

TEST(VersionInfo, ThisBuildHasAVersion) {
    const std::string text = FileVersionText();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find('.'), std::string::npos);
}

TEST(VersionInfo, WindowsVersionCode) {
    using enum WinPlatform;
    struct Case {
        WinPlatform platform;
        int major, minor, code;
    };
    // The platform counts as much as the numbers: 4.0 is 1 for Consumer but 5 for NT.
    for (const Case& c :
         {Case{Consumer, 4, 0, 1}, Case{Consumer, 4, 10, 2}, Case{Consumer, 4, 90, 4},
          Case{Consumer, 4, 20, 0}, Case{Consumer, 5, 0, 0}, Case{Consumer, 6, 0, 0},
          Case{NT, 4, 0, 5}, Case{NT, 4, 10, 0}, Case{NT, 5, 0, 6}, Case{NT, 5, 1, 7},
          Case{NT, 5, 2, 0}, Case{NT, 6, 0, 8}, Case{NT, 6, 1, 8}, Case{NT, 6, 3, 8},
          Case{NT, 10, 0, 0}, Case{NT, 3, 51, 0}})
        EXPECT_EQ(WindowsVersionCode(c.platform, c.major, c.minor), c.code)
            << (c.platform == NT ? "NT " : "consumer ") << c.major << '.' << c.minor;
}

} // namespace
} // namespace vemora
