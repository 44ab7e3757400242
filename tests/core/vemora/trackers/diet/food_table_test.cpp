/*
 * Checks the food table's small conversions and the two parsers that turn published food data into
 * the same kind of record. The USDA side joins three texts, with nutrients, descriptions and
 * groups in one each, while the IFCT side reads a single CSV table. Helper functions build USDA
 * lines with just the fields a test cares about. Broken input must end in a TFoodFileError, and
 * for the USDA files its message has to say where the trouble is.
 */
#include "core/vemora/trackers/diet/food_table.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(FoodTable, GroupCodesOfAllEntries) {
    // The codes run in steps of 100 up to index 21, then jump to 2500 and 3500, so they can't be
    // worked out from the index. An index outside 0 to 23 gives an empty code.
    const std::vector<std::string> expected = {"0100", "0200", "0300", "0400", "0500", "0600",
                                               "0700", "0800", "0900", "1000", "1100", "1200",
                                               "1300", "1400", "1500", "1600", "1700", "1800",
                                               "1900", "2000", "2100", "2200", "2500", "3500"};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(GroupCode(i), expected[i]) << i;
    EXPECT_EQ(GroupCode(-1), "");
    EXPECT_EQ(GroupCode(24), "");
    EXPECT_EQ(kFoodGroups[23].Entry, "Ethnic Foods");
}

TEST(FoodTable, ScaledValuesRoundHalvesToEven) {
    struct Case {
        const char* value;
        double servings;
        const char* scaled;
    };
    // Halves go to the even neighbour: 247.5 becomes 248, but 4.5 becomes 4 and 2.5 becomes 2.
    // Text that is no number counts as 0, and huge results stop at 10 to the 15th.
    for (const Case& c : std::vector<Case>{{"99", 2.5, "248"},
                                           {"3", 1.5, "4"},
                                           {"5", 0.5, "2"},
                                           {"7.4", 1, "7"},
                                           {"abc", 3, "0"},
                                           {"", 1, "0"},
                                           {"120", 0, "0"},
                                           {"1e300", 10, "1000000000000000"}})
        EXPECT_EQ(ScaledValue(c.value, c.servings), c.scaled) << c.value << " x " << c.servings;
    // One step of the slider is a quarter of a serving.
    EXPECT_EQ(ServingsOfSlider(10), 2.5);
    EXPECT_EQ(ServingsOfSlider(4), 1.0);
    EXPECT_EQ(ServingsOfSlider(0), 0.0);
}

std::string Abbrev(const std::string& number, const std::string& kcal) {
    std::string line =
        "~" + number + "~^~SHORT " + number + "~^69.40^" + kcal + "^3.85^1.92^1.75^23.08";
    // Fills fields 8 to 46, counted from 0, leaving all but the sugar in field 9 empty. The 4
    // added after the loop is then field 47, the cholesterol; changing the loop's bounds would
    // shift it.
    for (int i = 8; i < 47; ++i)
        line += i == 9 ? "^6.2" : "^";
    return line + "^4^130^~.5 cup~^130^~1 serving~^0";
}

const std::string kGroups = "~0100~^~Dairy and Egg Products~\r\n~1600~^~Legumes~\r\n";
std::string Des(const std::string& number, const std::string& group, const std::string& name) {
    return "~" + number + "~^~" + group + "~^~" + name +
           "~^~S~^~~^~~^~Y~^~~^0^~~^6.38^4.27^8.79^3.87";
}

TEST(UsdaFiles, FoodsGetTheLongDescriptionGroupAndAServingOf100Grams) {
    const std::string abbrev = Abbrev("01001", "717") + "\r\n" + Abbrev("16200", "123") + "\r\n";
    const std::string des = Des("01001", "0100", "Butter, salted") + "\r\n" +
                            Des("16200", "1600", "Beans, \xe9t\xe9") + "\r\n";
    const auto foods = ParseUsdaFiles(abbrev, des, kGroups);
    ASSERT_EQ(foods.size(), 2u);
    // The name comes from the description text, not from the "SHORT" one, and the serving is 100 g
    // although the line itself offers .5 cup of 130 g. After the calories come protein,
    // carbohydrate, sugar, fat and cholesterol.
    EXPECT_EQ(foods[0], (TFoodRecord{"01001", "0100", "Butter, salted", "717", "3.85", "23.08",
                                     "6.2", "1.92", "4", "100", "100 g"}));
    EXPECT_EQ(foods[1].Long_Desc, "Beans, \xc3\xa9t\xc3\xa9"); // Windows-1252 read as such
}

TEST(UsdaFiles, BrokenFilesNameTheFileAndTheLine) {
    const std::string des = Des("01001", "0100", "Butter") + "\r\n";
    const std::string good = Abbrev("01001", "717") + "\r\n";
    struct Case {
        const char* what;
        std::string abbrev, des, groups, message;
    };
    const std::string cut = good + Abbrev("01002", "700").substr(0, 60);
    std::string utf16;
    // Puts a zero byte after each character, as UTF-16 stores plain ASCII text with the low byte
    // first.
    for (char c : good) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const Case& c : std::vector<Case>{
             {"cut off", cut, des, kGroups, "ABBREV.txt, line 2: "},
             {"utf-16", utf16, des, kGroups, "ABBREV.txt, line 1: holds a character"},
             {"not a number", Abbrev("01001", "lots") + "\r\n", des, kGroups,
              "ABBREV.txt, line 1: Energ_Kcal \"lots\" is not a number"},
             {"unknown group", good, Des("01001", "9900", "X") + "\r\n", kGroups,
              "FOOD_DES.txt, line 1: the food group \"9900\""},
             {"open text field", good, des, "~0100~^~Dairy\r\n", "FD_GROUP.txt, line 1: "},
             {"empty", "", des, kGroups, "ABBREV.txt holds no foods"}}) {
        try {
            ParseUsdaFiles(c.abbrev, c.des, c.groups);
            // Reached only when nothing was thrown; without it, a parser that accepted the broken
            // text would pass.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TFoodFileError& error) {
            // Only the start of the message is compared, so the wording after it may change.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
                << c.what << ": " << error.what();
        }
    }
}

TEST(IfctTable, EnergyInKcalPer100GramsAndTheNearestGroup) {
    const std::string csv =
        "\"Food Code; code\",\"Food Name; name\",\"Food Group; grup\",\"Energy; enerc\","
        "\"Total Fat; fatce\",\"Cholesterol; cholc\",\"Carbohydrate; choavldf\","
        "\"Protein; protcnt\",\"Free Sugars; fsugar\"\n"
        "A001,\"Amaranth seed, black\",Cereals and Millets,1490,5.74,0,59.98,14.59,0.88\n"
        "O001,\"Goat, \"\"shoulder\"\"\",Animal Meat,500,3,60,0,20,0\n";
    const auto foods = ParseIfctCsv(csv);
    ASSERT_EQ(foods.size(), 2u);
    // The energy is given in kJ: 1490 / 4.184 = 356.1, stored as "356". The table lists fat before
    // carbohydrate and protein, so the values also change places on the way into the record.
    EXPECT_EQ(foods[0], (TFoodRecord{"A001", "2000", "Amaranth seed, black", "356", "14.59",
                                     "59.98", "0.88", "5.74", "0", "100", "100 g"}));
    // A doubled quote inside a quoted field stands for one quote, and the comma there does not end
    // the field.
    EXPECT_EQ(foods[1].Long_Desc, "Goat, \"shoulder\"");
    EXPECT_EQ(foods[1].FdGrp_Cd, "1700");
    // An oil listed with no energy gets the energy of its fat: 100 g x 37 kJ = 884 kcal.
    const auto oil = ParseIfctCsv(csv + "T001,Coconut oil,Edible Oils and Fats,0,100,0,0,0,0\n");
    EXPECT_EQ(oil[2].Energ_Kcal, "884");
    EXPECT_EQ(oil[2].FdGrp_Cd, "0400");
    // A group without a counterpart is an error; the food is not put into some default group.
    EXPECT_THROW(ParseIfctCsv(csv + "X1,Mystery,Space Food,1,1,1,1,1,1\n"), TFoodFileError);
    // The text ends inside an open quote, which must not pass as a short last line.
    EXPECT_THROW(ParseIfctCsv(csv + "X1,\"Cut"), TFoodFileError);
}

} // namespace
} // namespace vemora
