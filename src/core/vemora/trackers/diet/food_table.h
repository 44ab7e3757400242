#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// One record of the nutrient table `food`; every value is text.
struct TFoodRecord {
    std::string NDB_No;
    std::string FdGrp_Cd;
    std::string Long_Desc;
    std::string Energ_Kcal;
    std::string Protein;
    std::string Carbohydrt;
    std::string Sugar_Tot;
    std::string Lipid_Tot;
    std::string Cholestrl;
    std::string GMWT_1;
    std::string GMWT_DESC1;

    bool operator==(const TFoodRecord&) const = default;
};

inline constexpr std::array<std::string_view, 11> kFoodColumns = {
    "NDB_No",    "FdGrp_Cd",  "Long_Desc", "Energ_Kcal", "Protein",   "Carbohydrt",
    "Sugar_Tot", "Lipid_Tot", "Cholestrl", "GMWT_1",     "GMWT_DESC1"};
std::vector<std::string> FoodValues(const TFoodRecord& food);

// The food groups of the group lists, in order, with their codes.
struct TFoodGroup {
    std::string_view Entry;
    std::string_view Code;
};
inline constexpr std::array<TFoodGroup, 24> kFoodGroups = {{
    {"Dairy and Egg ", "0100"},
    {"Spices and Herbs", "0200"},
    {"Baby Foods", "0300"},
    {"Fats and Oils", "0400"},
    {"Poultry ", "0500"},
    {"Soups and Sauces", "0600"},
    {"Sausages and Lunch Meats", "0700"},
    {"Breakfast Cereals", "0800"},
    {"Fruits and Fruit Juices", "0900"},
    {"Pork ", "1000"},
    {"Vegetables", "1100"},
    {"Nut and Seed ", "1200"},
    {"Beef ", "1300"},
    {"Beverages", "1400"},
    {"Finfish and Shellfish ", "1500"},
    {"Legumes and Legume ", "1600"},
    {"Lamb, Veal, and Game ", "1700"},
    {"Baked ", "1800"},
    {"Sweets", "1900"},
    {"Cereal Grains and Pasta", "2000"},
    {"Fast Foods", "2100"},
    {"Meals, Entrees, and Sides", "2200"},
    {"Snacks", "2500"},
    {"Ethnic Foods", "3500"},
}};
// The code of entry `index`; empty when nothing is selected (or out of range).
std::string GroupCode(int index);

// A stored value times the servings, rounded to the nearest whole number (a half goes to the
// even neighbour), without decimals. A text that is no number counts 0.
std::string ScaledValue(std::string_view value, double servings);
inline constexpr int kSliderPositions = 40;
inline constexpr double kServingsPerStep = 0.25;
double ServingsOfSlider(int position);

// A text file of the outside world that cannot be read as it should; the message names the file
// and the line.
class TFoodFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The foods of the USDA SR text files (ABBREV.txt with FOOD_DES.txt and FD_GROUP.txt, given as
// their bytes). The values are per 100 g, so each food gets the serving "100 g" of 100 grams.
// Throws TFoodFileError for a cut-off, malformed or wrongly encoded file.
std::vector<TFoodRecord> ParseUsdaFiles(std::string_view abbrev, std::string_view foodDes,
                                        std::string_view fdGroup);

// The foods of the IFCT 2017 composition table (its index.csv): energy from kJ to kcal (worked out
// from fat, protein and carbohydrate where the table gives none), values per 100 g, each food
// group mapped to the nearest code above. Throws TFoodFileError for a
// malformed file or a food group without a mapping.
std::vector<TFoodRecord> ParseIfctCsv(std::string_view csv);
// The code of an IFCT food group; empty for one without a mapping.
std::string IfctGroupCode(std::string_view group);

} // namespace vemora
