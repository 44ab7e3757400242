// The export of what the user keeps besides the day trackers: the food list shelves, the user's
// own foods of the nutrient table and the health records, and what a source that cannot be read
// does to the export.
#include "core/shared/csv.h"
#include "core/shared/file_io.h"
#include "core/vemora/export/data_export.h"
#include "core/vemora/export/data_export_tables.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vemora {
namespace {

using core::EncodeDate;
using testfiles::ReadBytes;
using testfiles::TempFolder;
using testfiles::WriteBytes;
using Rows = std::vector<std::vector<std::string>>;

// Sets the fields by hand, so the tests do not depend on the locales installed on the machine.
// What matters below is the comma in typed numbers and the day-first order of the short date.
core::Locale GermanLike() {
    core::Locale german;
    german.ShortDateFormat = "dd.mm.yyyy";
    german.DateSeparator = '.';
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    return german;
}

// A program folder and an export folder inside one temporary folder. `folder` has to stay the
// first member, because `dir` and `out` are initialised from its path and members are initialised
// in the order of declaration.
struct Home {
    TempFolder folder{"export-kept"};
    TDir dir{folder.Slash() + "home/"};
    std::string out = folder.Slash() + "out/";

    // The inner ExportParts turns the folder and the readers into parts, and core::ExportParts
    // writes those parts to `out`. The date is fixed so that results do not change with the day of
    // the run. Without `databases` the readers stay unset, which suits the tests that work on
    // files alone.
    core::TExportResult Export(const core::Locale& locale, TDatabaseReaders databases = {}) const {
        return core::ExportParts(
            out, ExportParts(dir, locale, EncodeDate(2025, 1, 10), {}, std::move(databases)));
    }
    // Parses the file back into cells, so the tests compare contents and not the way cells are
    // quoted.
    Rows Read(const std::string& file) const { return core::ReadCsv(ReadBytes(out + file)); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(out + file); }
};

// An empty list has no header to step over; begin() + 1 would run past its end.
Rows Body(const Rows& rows) {
    return rows.empty() ? Rows{} : Rows(rows.begin() + 1, rows.end());
}

// ---- The food list.

TEST(FoodListExport, EveryFoodOfEveryShelfInShelfOrder) {
    const Home home;
    // Written as an older installation left them: Windows-1252, quotes and commas in cells, an
    // empty line between foods and a line with a name only.
    WriteBytes(home.dir.FoodDir + "Fridge-Drinks.txt",
               "Drinks foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
               "\"Tea \"\"Earl Grey\"\"\",\"1 cup, 250 ml\",2,0.5,0,0\r\n");
    // Written after the drinks, yet the breakfast foods are expected first, so the order does not
    // come from the order of writing. The first name is split into two literals because the c of
    // "che" is a hex digit and would be read as part of the escape before it.
    WriteBytes(home.dir.FoodDir + "Fridge-Breakfast.txt",
               "Breakfast foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
               "\"Cr\xE8me fra\xEE"
               "che\",\"2 tbsp\",104,0.80,0.6,11\r\n"
               ",,,,,\r\n"
               "\" Porridge \",,\"about 150\",,,\r\n");
    // A shelf with its header only, and one with no file, add nothing.
    WriteBytes(home.dir.FoodDir + "Fridge-Fruit.txt",
               "Fruit foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n");
    const core::TExportResult result = home.Export(core::Locale());
    EXPECT_TRUE(result.Unread.empty());
    // Names are trimmed and converted to UTF-8, 0.80 becomes 0.8, and "about 150" stays as typed
    // because it is no number. The line of bare commas gives no row, while Porridge, which has a
    // name but no amount, keeps its row with empty cells.
    EXPECT_EQ(home.Read("food_list.csv"),
              (Rows{{"Shelf", "Food", "Amount", "Calories", "Carbs g", "Prot g", "Fat g"},
                    {"Breakfast",
                     "Cr\xC3\xA8me fra\xC3\xAE"
                     "che",
                     "2 tbsp", "104", "0.8", "0.6", "11"},
                    {"Breakfast", "Porridge", "", "about 150", "", "", ""},
                    {"Drinks", "Tea \"Earl Grey\"", "1 cup, 250 ml", "2", "0.5", "0", "0"}}));
}

TEST(FoodListExport, NumbersTypedWithTheLocalesCommaComeOutWithADot) {
    const Home home;
    // The decimals are in quotes because the comma also separates cells: without them 15,5 would
    // fill two columns.
    WriteBytes(home.dir.FoodDir + "Fridge-Bread.txt",
               "Bread foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
               "Roggenbrot,\"1 Scheibe\",83,\"15,5\",\"2,7\",\"1,1\"\r\n");
    home.Export(GermanLike());
    // The Shelf cell reads Breads although the file is Fridge-Bread.txt, so the label is not
    // simply the file's name. 15,5 is read with the locale's comma and written as 15.5.
    EXPECT_EQ(Body(home.Read("food_list.csv")),
              (Rows{{"Breads", "Roggenbrot", "1 Scheibe", "83", "15.5", "2.7", "1.1"}}));
}

// A shelf that cannot be read leaves the whole food list out, names the shelf's file, and the
// rest of the export is written.
TEST(FoodListExport, AShelfThatCannotBeReadIsNamedAndTheRestIsWritten) {
    // `damage` is a plain function pointer; the lambdas convert to it because they capture
    // nothing.
    const struct {
        const char* name;
        void (*damage)(const std::string& file);
    } cases[] = {
        {"bytes that are no text",
         [](const std::string& file) { WriteBytes(file, testfiles::RandomBytes(4096)); }},
        {"a folder in its place",
         [](const std::string& file) { std::filesystem::create_directories(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Home home;
        WriteBytes(home.dir.FoodDir + "Fridge-Bread.txt",
                   "Bread foods,Amount,Calories,\"Carbs g\",\"Prot g\",\"Fat g\"\r\n"
                   "Rye,\"1 slice\",83,15,2,1\r\n");
        // The damaged shelf stands beside a readable one. A list with the bread alone would look
        // complete, so the checks below expect no food_list.csv at all.
        c.damage(home.dir.FoodDir + "Fridge-Meat.txt");
        WriteBytes(home.dir.NotesDir + "Y2024M2D3.txt", "kept\r\n");
        const core::TExportResult result = home.Export(core::Locale());
        // Ends the test here if the count is wrong, because the next line reads Unread[0].
        ASSERT_EQ(result.Unread.size(), 1u);
        EXPECT_NE(result.Unread[0].find("Fridge-Meat.txt"), std::string::npos) << result.Unread[0];
        EXPECT_FALSE(home.Exists("food_list.csv"));
        EXPECT_EQ(Body(home.Read("journal.csv")), (Rows{{"2024-02-03", "kept"}}));
        // The damaged shelf is left as it was.
        EXPECT_EQ(std::filesystem::is_directory(home.dir.FoodDir + "Fridge-Meat.txt"),
                  std::string(c.name) == "a folder in its place");
    }
}

// ---- The user's own foods of the nutrient table.

TEST(UserFoodsExport, OnlyTheNumbersTheUserGetsAreTheUsers) {
    // A user's number is a capital F followed by digits without a leading zero, though F0 itself
    // counts. A zero-padded number such as F001 is not the user's, and a letter or a space after
    // the F rules out the whole.
    const struct {
        const char* number;
        bool users;
    } cases[] = {
        {"F0", true},    {"F7", true},     {"F999", true}, {"F1203", true},
        {"F001", false}, {"F020", false},  {"F", false},   {"F12a", false},
        {"f12", false},  {"11090", false}, {"", false},    {"F 12", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUserFoodNumber(c.number), c.users) << c.number;
}

TEST(UserFoodsExport, TheUsersFoodsByNumberWithTheirGroupAndValues) {
    const Home home;
    TDatabaseReaders databases;
    // A shipped food whose number begins with F, and a name in Windows-1252.
    databases.FoodsNumberedF = [] {
        // The fields are number, group code, name, calories, protein, carbs, sugar, fat,
        // cholesterol, grams and serving, as the expected columns show. The records come unsorted
        // and with F001 among them, so filtering and sorting are left to the export.
        return std::vector<TFoodRecord>{
            {"F10", "1900", "Fudge, \"home made\"", "410", "3", "77", "70", "12.50", "15", "100",
             "1 piece"},
            {"F001", "1100", "Potato (shipped)", "77", "2", "17", "1", "0.1", "0", "100", "100 g"},
            {"F9", "", "Soupe \xE0 l'oignon", "95", "4.0", "12", "", "3", "", "250", "1 bowl"},
            {"F11", "7777", "Odd group", "x", "", "", "", "", "", "", ""},
        };
    };
    const core::TExportResult result = home.Export(core::Locale(), databases);
    EXPECT_TRUE(result.Unread.empty());
    // Sorting goes by the number after the F: as text, F10 would come before F9. Group 1900 is
    // written as Sweets, the unknown 7777 stays as its code and an empty group stays empty. 4.0
    // becomes 4 and 12.50 becomes 12.5, while the x is kept.
    EXPECT_EQ(
        home.Read("user_foods.csv"),
        (Rows{{"Number", "Food", "Food Group", "Serving", "Serving g", "Calories", "Prot g",
               "Carbs g", "Sugar g", "Fat g", "Cholesterol mg"},
              {"F9", "Soupe \xC3\xA0 l'oignon", "", "1 bowl", "250", "95", "4", "12", "", "3", ""},
              {"F10", "Fudge, \"home made\"", "Sweets", "1 piece", "100", "410", "3", "77", "70",
               "12.5", "15"},
              {"F11", "Odd group", "7777", "", "", "x", "", "", "", "", ""}}));
}

// ---- The health tracker's files and its database tables.

TEST(HealthExport, TheBloodTypeTheAllergiesAndTheContactsAsTheViewShowsThem) {
    const Home home;
    WriteBytes(home.dir.HealthDir + "info.ini", "[Settings]\r\nBloodType=3\r\n");
    WriteBytes(home.dir.HealthDir + "Alergies.txt",
               "Penicillin, \"strong\"\r\nCaf\xE9 cr\xE8me\r\n\r\n");
    // A line is a name and its details, parted by an equals sign. A line with nothing on either
    // side gives no row, even with spaces in it. Dentist has no sign and so gets an empty second
    // cell, and details without a name are kept.
    WriteBytes(home.dir.HealthDir + "contacts.txt",
               "Dr. M\xFCller=555-1234, Main St\r\n=\r\nDentist\r\n  =  \r\n=only a number\r\n");
    const core::TExportResult result = home.Export(core::Locale());
    EXPECT_TRUE(result.Unread.empty());
    // The stored 3 comes out as B+. The allergies share one cell: their lines are joined by a line
    // feed and the blank last line is dropped.
    EXPECT_EQ(Body(home.Read("health_info.csv")),
              (Rows{{"Blood Type", "B+"},
                    {"Allergies", "Penicillin, \"strong\"\nCaf\xC3\xA9 cr\xC3\xA8me"}}));
    EXPECT_EQ(
        Body(home.Read("health_contacts.csv")),
        (Rows{{"Dr. M\xC3\xBCller", "555-1234, Main St"}, {"Dentist", ""}, {"", "only a number"}}));
}

TEST(HealthExport, AContactsFileThatCannotBeReadLeavesTheHealthFilesOut) {
    const Home home;
    WriteBytes(home.dir.HealthDir + "info.ini", "[Settings]\r\nBloodType=3\r\n");
    WriteBytes(home.dir.HealthDir + "contacts.txt", testfiles::RandomBytes(4096));
    const core::TExportResult result = home.Export(core::Locale());
    ASSERT_EQ(result.Unread.size(), 1u);
    EXPECT_NE(result.Unread[0].find("contacts.txt"), std::string::npos) << result.Unread[0];
    // info.ini can be read, but it shares a part with the contacts, and one unreadable file leaves
    // out the files of the whole part. The journal's file appears even though this home has no
    // notes.
    EXPECT_FALSE(home.Exists("health_info.csv"));
    EXPECT_FALSE(home.Exists("health_contacts.csv"));
    EXPECT_TRUE(home.Exists("journal.csv"));
}

// The rows as the database holds them: "Dr. Müller" in Windows-1252, as an older installation
// wrote it, a blank row and a row cut short.
THealthRecords SomeRecords() {
    THealthRecords records;
    // The default locale reads these dates month first. "next spring" is there to fail as a date.
    records.Appointments = {{"3/5/2024", "Dr. O'Brien, MD", "check \"up\""},
                            {"next spring", "Dr. M\xFCller", ""},
                            {" ", "", ""},
                            {"3/7/2024"}};
    records.Prescriptions = {{"3/1/2024 - 3/14/2024", "Amoxicillin 500 mg", "1 pill\n3x a day"}};
    return records;
}

TEST(HealthExport, OneFileATableWithDatesInIsoAndTextAsTyped) {
    const Home home;
    TDatabaseReaders databases;
    // The function itself serves as the reader, so the test needs no database file.
    databases.HealthRecords = SomeRecords;
    const core::TExportResult result = home.Export(core::Locale(), databases);
    EXPECT_TRUE(result.Unread.empty());
    // 3/5/2024 becomes 2024-03-05, and the text that is no date stays as typed. The short row is
    // filled up to three cells, and the blank row is gone.
    EXPECT_EQ(home.Read("health_appointments.csv"),
              (Rows{{"Date", "Doctor's Name", "Reason for Visit"},
                    {"2024-03-05", "Dr. O'Brien, MD", "check \"up\""},
                    {"next spring", "Dr. M\xC3\xBCller", ""},
                    {"2024-03-07", "", ""}}));
    // An empty table still gives its file, with the header only.
    EXPECT_EQ(home.Read("health_immunizations.csv"), (Rows{{"Vaccine", "Date Received"}}));
    // A range of dates is no date; it stays as typed.
    EXPECT_EQ(home.Read("health_prescriptions.csv"),
              (Rows{{"Date Start / End", "Medication Name", "Notes / Dosage"},
                    {"3/1/2024 - 3/14/2024", "Amoxicillin 500 mg", "1 pill\n3x a day"}}));
}

// Day first in a locale that writes the day first, whatever the separator.
TEST(HealthExport, DatesAreReadInTheLocalesFieldOrder) {
    const Home home;
    TDatabaseReaders databases;
    databases.HealthRecords = [] {
        THealthRecords records;
        // The slash form means different days in the two locales: 3/5/2024 is 5 March in the test
        // above and 3 May here, because the field order comes from the locale and not from the
        // separator.
        records.Immunizations = {{"Tetanus", "05.03.2024"}, {"Flu", "3/5/2024"}};
        return records;
    };
    home.Export(GermanLike(), databases);
    EXPECT_EQ(Body(home.Read("health_immunizations.csv")),
              (Rows{{"Tetanus", "2024-03-05"}, {"Flu", "2024-05-03"}}));
}

TEST(DatabaseExport, ADatabaseThatCannotBeReadIsNamedAndTheRestIsWritten) {
    const Home home;
    WriteBytes(home.dir.NotesDir + "Y2024M2D3.txt", "kept\r\n");
    TDatabaseReaders databases;
    // The return type is written out because the body does nothing but throw; without it the
    // lambda would return void and would not fit the reader.
    databases.HealthRecords = []() -> THealthRecords {
        throw core::FileError("Cannot read the database \"DB/health.db\": file is not a database");
    };
    databases.FoodsNumberedF = [] {
        return std::vector<TFoodRecord>{{"F1", "", "Mine", "1", "", "", "", "", "", "", ""}};
    };
    const core::TExportResult result = home.Export(core::Locale(), databases);
    // The text of the exception arrives unchanged as the entry in Unread.
    EXPECT_EQ(result.Unread,
              std::vector<std::string>{
                  "Cannot read the database \"DB/health.db\": file is not a database"});
    // The three tables come from one reader, so its failure takes out the three files together.
    for (const char* file :
         {"health_appointments.csv", "health_immunizations.csv", "health_prescriptions.csv"})
        EXPECT_FALSE(home.Exists(file)) << file;
    EXPECT_EQ(Body(home.Read("user_foods.csv")).size(), 1u);
    EXPECT_EQ(Body(home.Read("journal.csv")), (Rows{{"2024-02-03", "kept"}}));
    // The user's foods close the list of files, which shows that the failed reader did not end the
    // run early.
    EXPECT_EQ(result.Files.back(), "user_foods.csv");
}

} // namespace
} // namespace vemora
