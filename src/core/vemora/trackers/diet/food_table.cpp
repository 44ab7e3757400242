/*
 * Turns two public food tables, the USDA SR text files and the IFCT CSV, into the same TFoodRecord
 * form, and scales stored values by servings. Both parsers work on text already in memory: they
 * split it into lines or records, check the shape, and then pick the fields by position (USDA) or
 * by header code (IFCT). The first problem ends the whole parse with a TFoodFileError, so a caller
 * gets a complete list or none. Values stay text in the records; numbers are parsed only to check
 * them, convert energy or scale.
 */
#include "core/vemora/trackers/diet/food_table.h"

#include "core/shared/format.h"
#include "core/shared/text_codec.h"

#include <cfenv>
#include <cmath>
#include <map>

namespace vemora {

namespace {

// Larger values are cut to this, so that a scaled value is always a plain whole number.
constexpr double kLargestValue = 1e15;

// The lines of a text, without their CR LF; a last line without a line break counts.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // After a line without a line break this lands past the end and stops the loop. A text
        // that ends in a line break gives no extra empty line.
        start = end + 1;
    }
    return lines;
}

// Line numbers in messages count from 1, so callers with a 0-based index pass it plus one.
[[noreturn]] void Fail(std::string_view file, size_t line, const std::string& what) {
    throw TFoodFileError(std::string(file) + ", line " + std::to_string(line) + ": " + what);
}

// A line must be text: a NUL or another control character means the file is in another
// encoding (UTF-16, for example) or is no text file at all.
void CheckText(std::string_view file, size_t lineNo, std::string_view line) {
    for (char c : line) {
        // Where char is signed, bytes from 128 up are negative and would pass for control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 && c != '\t')
            Fail(file, lineNo,
                 "holds a character that is not text; the file is damaged or in another "
                 "encoding");
    }
}

// The fields of an SR line: separated by ^, text fields enclosed in ~.
std::vector<std::string> SrFields(std::string_view file, size_t lineNo, std::string_view line,
                                  size_t expected) {
    // The line ~01001~^^5 gives the three fields "01001", "" and "5".
    std::vector<std::string> fields;
    size_t pos = 0;
    while (true) {
        std::string field;
        if (pos < line.size() && line[pos] == '~') {
            const size_t close = line.find('~', pos + 1);
            if (close == std::string_view::npos)
                Fail(file, lineNo,
                     "a text field has no closing ~ (the file may be cut off); " +
                         std::to_string(fields.size() + 1) + " of " + std::to_string(expected) +
                         " fields read");
            // The field runs to the closing ~, so a ^ inside it is part of the text and does not
            // separate.
            field = std::string(line.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        } else {
            // When no ^ follows, find returns npos, the largest size_t, and the minimum becomes
            // the end of the line.
            const size_t end = std::min(line.find('^', pos), line.size());
            field = std::string(line.substr(pos, end - pos));
            pos = end;
        }
        // Decoded only after splitting, so the separators are looked for in the raw bytes.
        fields.push_back(core::DecodeText(field).Text);
        if (pos >= line.size())
            break;
        if (line[pos] != '^')
            Fail(file, lineNo, "a field goes on after its closing ~");
        // After a ^ at the very end, pos equals the line's length and the loop runs once more,
        // which adds the empty last field.
        ++pos;
    }
    if (fields.size() != expected)
        Fail(file, lineNo,
             "has " + std::to_string(fields.size()) + " fields where " + std::to_string(expected) +
                 " belong" + (fields.size() < expected ? " (the file may be cut off)" : ""));
    return fields;
}

void CheckNumber(std::string_view file, size_t lineNo, std::string_view name,
                 const std::string& value) {
    double number = 0;
    // An empty value passes: the table has no figure for that nutrient, and the record keeps the
    // empty text.
    if (!value.empty() && !core::TryStrToFloat(value, number))
        Fail(file, lineNo, std::string(name) + " \"" + value + "\" is not a number");
}

// Hands `each` the 1-based line number and the decoded fields of every line, in file order. The
// field count is already checked, so callbacks may index up to fieldCount - 1 without a test of
// their own.
template <class Each>
void EachSrLine(std::string_view file, std::string_view text, size_t fieldCount, Each each) {
    const std::vector<std::string_view> lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        CheckText(file, i + 1, lines[i]);
        if (lines[i].empty()) {
            // One empty line is accepted at the very end; anywhere else it is an error.
            if (i + 1 == lines.size())
                break;
            Fail(file, i + 1, "is empty");
        }
        each(i + 1, SrFields(file, i + 1, lines[i], fieldCount));
    }
}

// A CSV record reader (RFC 4180: quoted fields, doubled quotes, line breaks inside quotes).
std::vector<std::vector<std::string>> CsvRecords(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    // Tells a record of empty fields from a blank line: a line holding only "" gives one record
    // with one empty field, a blank line gives none.
    bool any = false;
    size_t line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote and is consumed as a pair; a single one
                // ends the quoted part.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside quotes belong to the field but still count, so the error for
                // an unclosed quote names the line reached.
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF is taken as one line break; a lone CR or a lone LF also ends a record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (any || !field.empty()) {
                record.push_back(std::move(field));
                records.push_back(std::move(record));
            }
            // Record and field may have been moved from, so both are cleared before they are
            // filled again.
            record.clear();
            field.clear();
            any = false;
            ++line;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted)
        Fail("index.csv", line, "a quoted field is not closed (the file may be cut off)");
    // The last record may end without a line break and is added here.
    if (any || !field.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

std::string Fixed(double value, int decimals) {
    return core::FormatFixed(value, decimals);
}

} // namespace

// The order must stay that of kFoodColumns, since the values carry no names of their own.
std::vector<std::string> FoodValues(const TFoodRecord& f) {
    return {f.NDB_No,    f.FdGrp_Cd,  f.Long_Desc, f.Energ_Kcal, f.Protein,   f.Carbohydrt,
            f.Sugar_Tot, f.Lipid_Tot, f.Cholestrl, f.GMWT_1,     f.GMWT_DESC1};
}

std::string GroupCode(int index) {
    if (index < 0 || index >= static_cast<int>(kFoodGroups.size()))
        return {};
    return std::string(kFoodGroups[index].Code);
}

std::string ScaledValue(std::string_view value, double servings) {
    double number = 0;
    if (!core::TryStrToFloat(value, number) || !std::isfinite(number))
        number = 0;
    if (!std::isfinite(servings))
        servings = 0;
    double scaled = number * servings;
    // The bound also catches a product that overflowed to infinity, and it keeps the later
    // conversion to long long in range. NaN cannot arrive here because both factors are finite.
    scaled = std::fmax(-kLargestValue, std::fmin(kLargestValue, scaled));
    // nearbyint follows the thread's current rounding mode, so nearest-even is set for this one
    // call and the former mode is put back. "95" times 1.5 is 142.5 and gives "142"; 143.5 would
    // give "144".
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(mode);
    // Going through an integer avoids a decimal part, an exponent and a "-0" for small negative
    // values.
    return std::to_string(static_cast<long long>(rounded));
}

// Position 6 is 1.5 servings, and the last position, 40, is 10.
double ServingsOfSlider(int position) {
    return position * kServingsPerStep;
}

// The files are read in the order of their links: groups first, then descriptions, which must name
// a known group, then the foods, which look up their description by number.
std::vector<TFoodRecord> ParseUsdaFiles(std::string_view abbrev, std::string_view foodDes,
                                        std::string_view fdGroup) {
    std::map<std::string, std::string> groups;
    EachSrLine("FD_GROUP.txt", fdGroup, 2,
               [&](size_t, std::vector<std::string> f) { groups[f[0]] = f[1]; });
    struct Description {
        std::string Group;
        std::string Long;
    };
    std::map<std::string, Description> descriptions;
    EachSrLine("FOOD_DES.txt", foodDes, 14, [&](size_t line, std::vector<std::string> f) {
        if (groups.count(f[1]) == 0)
            Fail("FOOD_DES.txt", line, "the food group \"" + f[1] + "\" is not in FD_GROUP.txt");
        descriptions[f[0]] = {f[1], f[2]};
    });
    std::vector<TFoodRecord> foods;
    EachSrLine("ABBREV.txt", abbrev, 53, [&](size_t line, std::vector<std::string> f) {
        if (f[0].empty())
            Fail("ABBREV.txt", line, "the food has no number");
        TFoodRecord food;
        food.NDB_No = f[0];
        const auto found = descriptions.find(f[0]);
        // A food without a description is kept, with an empty group and the name from its own
        // ABBREV line.
        food.FdGrp_Cd = found != descriptions.end() ? found->second.Group : "";
        food.Long_Desc = found != descriptions.end() ? found->second.Long : f[1];
        food.Energ_Kcal = f[3];
        food.Protein = f[4];
        food.Lipid_Tot = f[5];
        food.Carbohydrt = f[7];
        food.Sugar_Tot = f[9];
        food.Cholestrl = f[47];
        food.GMWT_1 = "100";
        food.GMWT_DESC1 = "100 g";
        static constexpr std::array<std::pair<int, std::string_view>, 6> kNumbers = {
            {{3, "Energ_Kcal"},
             {4, "Protein"},
             {5, "Lipid_Tot"},
             {7, "Carbohydrt"},
             {9, "Sugar_Tot"},
             {47, "Cholestrl"}}};
        // The texts are copied into the record unchanged; this check only makes sure that each is
        // empty or a number before the food joins the list.
        for (const auto& [index, name] : kNumbers)
            CheckNumber("ABBREV.txt", line, name, f[index]);
        foods.push_back(std::move(food));
    });
    if (foods.empty())
        throw TFoodFileError("ABBREV.txt holds no foods");
    return foods;
}

// The name must match exactly, letter case included. Several groups may share one code, so a code
// does not lead back to a single IFCT group.
std::string IfctGroupCode(std::string_view group) {
    static const std::map<std::string_view, std::string_view> kCodes = {
        {"Cereals and Millets", "2000"},
        {"Grain Legumes", "1600"},
        {"Green Leafy Vegetables", "1100"},
        {"Other Vegetables", "1100"},
        {"Roots and Tubers", "1100"},
        {"Mushrooms", "1100"},
        {"Fruits", "0900"},
        {"Condiments and Spices", "0200"},
        {"Nuts and Oil Seeds", "1200"},
        {"Sugars", "1900"},
        {"Miscellaneous Foods", "1400"}, // toddy and coconut water
        {"Milk and Milk Products", "0100"},
        {"Egg and Egg Products", "0100"},
        {"Poultry", "0500"},
        {"Animal Meat", "1700"}, // mostly goat, sheep, calf and game
        {"Marine Fish", "1500"},
        {"Marine Shellfish", "1500"},
        {"Marine Mollusks", "1500"},
        {"Fresh Water Fish and Shellfish", "1500"},
        {"Edible Oils and Fats", "0400"},
    };
    const auto found = kCodes.find(group);
    return found != kCodes.end() ? std::string(found->second) : std::string();
}

std::vector<TFoodRecord> ParseIfctCsv(std::string_view csv) {
    const auto records = CsvRecords(csv);
    if (records.empty())
        throw TFoodFileError("index.csv is empty");
    // Columns are found by the code after "; " in their headers ("Energy; enerc").
    std::map<std::string, size_t> column;
    for (size_t i = 0; i < records[0].size(); ++i) {
        const std::string& header = records[0][i];
        // The last "; " counts, so a header may hold others before it. In "Energy; enerc" it is at
        // 6, and the code starts at 8. If a code occurs twice, emplace keeps the first column.
        const size_t sep = header.rfind("; ");
        if (sep != std::string::npos)
            column.emplace(header.substr(sep + 2), i);
    }
    // Checked up front so that a wrong table fails on its header and not at some food. The sugar
    // column is not among these, as it may be absent.
    static constexpr std::array<std::string_view, 8> kNeeded = {
        "code", "name", "grup", "enerc", "protcnt", "choavldf", "fatce", "cholc"};
    for (std::string_view name : kNeeded) {
        if (column.count(std::string(name)) == 0)
            Fail("index.csv", 1, "has no column \"" + std::string(name) + "\"");
    }
    // Gives an empty text for a column the table does not have, so optional columns need no test
    // at the place of use.
    auto at = [&](const std::vector<std::string>& record, const char* name) -> std::string {
        const auto found = column.find(name);
        if (found == column.end() || found->second >= record.size())
            return {};
        return record[found->second];
    };
    std::vector<TFoodRecord> foods;
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        // A record with more or fewer fields than the header would put values under the wrong
        // columns, so it ends the parse.
        if (record.size() != records[0].size())
            Fail("index.csv", r + 1,
                 "has " + std::to_string(record.size()) + " fields where " +
                     std::to_string(records[0].size()) + " belong");
        TFoodRecord food;
        food.NDB_No = at(record, "code");
        food.Long_Desc = at(record, "name");
        food.FdGrp_Cd = IfctGroupCode(at(record, "grup"));
        // An unmapped group is an error here, unlike in the USDA files, where a food without a
        // description keeps an empty group.
        if (food.FdGrp_Cd.empty())
            Fail("index.csv", r + 1, "the food group \"" + at(record, "grup") + "\" has no code");
        double kj = 0;
        if (!core::TryStrToFloat(at(record, "enerc"), kj))
            Fail("index.csv", r + 1, "the energy \"" + at(record, "enerc") + "\" is not a number");
        food.Protein = at(record, "protcnt");
        food.Carbohydrt = at(record, "choavldf");
        food.Lipid_Tot = at(record, "fatce");
        // The table gives no energy for its oils and fats (0 kJ beside 100 g of fat); it is
        // worked out then from the nutrients with the table's own factors, 37 kJ for a gram of
        // fat and 17 kJ for a gram of protein or carbohydrate.
        if (kj == 0) {
            double fat = 0, protein = 0, carbs = 0;
            core::TryStrToFloat(food.Lipid_Tot, fat);
            core::TryStrToFloat(food.Protein, protein);
            core::TryStrToFloat(food.Carbohydrt, carbs);
            kj = 37 * fat + 17 * protein + 17 * carbs;
        }
        // One kilocalorie is 4.184 kJ. An oil with 100 g of fat and no energy gets 37 × 100 = 3700
        // kJ above, which is 884.3 kcal and is stored as "884".
        food.Energ_Kcal = Fixed(kj / 4.184, 0);
        // Stays empty when the table has no such column.
        food.Sugar_Tot = at(record, "fsugar");
        food.Cholestrl = at(record, "cholc");
        food.GMWT_1 = "100";
        food.GMWT_DESC1 = "100 g";
        foods.push_back(std::move(food));
    }
    return foods;
}

} // namespace vemora
