/*
 * Checks the health tracker's column sizing and its two small files, the blood type setting and
 * the contacts. Reading falls back to defaults when a file is missing or holds an unusable value,
 * and the contacts are written back just when they differ from what was loaded.
 */
#include "core/shared/file_io.h"
#include "core/vemora/trackers/health/health.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

// A star column takes the free space, an empty entry keeps its width, a number sets it, and other
// text such as "x" leaves 1 pixel. The indicator takes 11 pixels from the star column, 315 down to
// 304. In the last case the unlisted 60 is not deducted: 200 - 16 = 184.
TEST(HealthColumns, SizingRules) {
    struct Case {
        const char* rule;
        std::vector<int> widths;
        int client;
        bool lines, indicator;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // 600 − (110 + 156 + 111 + 3) − 16 = 204 for the third column.
        {",,*", {110, 156, 111}, 600, true, false, {110, 156, 315}},
        {",,*", {110, 156, 111}, 600, true, true, {110, 156, 304}},
        {"*,", {177, 133}, 500, true, false, {349, 133}},
        {"*,*", {100, 100}, 317, false, false, {150, 150}}, // 101 free: 50 each
        {"40,x,", {10, 20, 30}, 300, false, false, {40, 1, 30}},
        {",,*", {110, 156, 111}, 100, true, false, {110, 156, 1}}, // never below 1 pixel
        {"*", {50, 60}, 200, false, false, {184, 60}},             // unlisted columns stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SizeColumns(c.rule, c.widths, c.client, c.lines, c.indicator), c.expected);
    }
}

TEST(HealthFiles, BloodType) {
    testfiles::TempFolder folder("health");
    const std::string ini = folder.File("info.ini");
    EXPECT_EQ(ReadBloodType(ini), 0);
    EXPECT_EQ(BloodTypes()[0], "Unkown");
    EXPECT_EQ(BloodTypes()[4], "AB+   ");
    EXPECT_EQ(BloodTypes()[8], "AB- ");
    WriteBloodType(ini, 4);
    EXPECT_EQ(testfiles::ReadBytes(ini), "[Settings]\r\nBloodType=4\r\n");
    EXPECT_EQ(ReadBloodType(ini), 4);
    // The valid numbers run from 0 to 8, so 9, -1 and text all fall back to 0, the unknown type.
    for (const char* stored : {"9", "-1", "x"}) {
        testfiles::WriteBytes(ini, std::string("[Settings]\r\nBloodType=") + stored + "\r\n");
        EXPECT_EQ(ReadBloodType(ini), 0) << stored;
    }
}

TEST(HealthFiles, ContactsKeepTheirLinesAndEncoding) {
    testfiles::TempFolder folder("health");
    const std::string file = folder.File("contacts.txt");
    // The same object must do both Load and Save, because it compares the lines with the ones it
    // loaded.
    TContactsFile contacts;
    std::vector<TContact> none = contacts.Load(file);
    EXPECT_EQ(none.size(), 18u);
    contacts.Save(file, none);
    EXPECT_FALSE(core::FileExists(file)); // nothing typed

    testfiles::WriteBytes(file, "Dr Who=555 1234, Tardis\r\nDr M\xfcller=a=b\r\nno value");
    const std::vector<TContact> three = contacts.Load(file);
    // A line is split at its first "=", so the value "a=b" stays whole, and a line without one
    // becomes a name with an empty value.
    EXPECT_EQ(three,
              (std::vector<TContact>{
                  {"Dr Who", "555 1234, Tardis"}, {"Dr M\xc3\xbcller", "a=b"}, {"no value", ""}}));
    testfiles::WriteBytes(file, "changed behind our back");
    contacts.Save(file, three); // unchanged: not written
    EXPECT_EQ(testfiles::ReadBytes(file), "changed behind our back");
    std::vector<TContact> edited = three;
    edited[2].Value = "555";
    contacts.Save(file, edited);
    // One changed value rewrites all the lines, still in the file's Windows code page and now with
    // a line end after the last.
    EXPECT_EQ(testfiles::ReadBytes(file),
              "Dr Who=555 1234, Tardis\r\nDr M\xfcller=a=b\r\nno value=555\r\n");
}

} // namespace
} // namespace vemora
