// The tables of what the user keeps besides the day trackers: the food list, the user's own
// foods of the nutrient table and the health records.
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/diet/food_list.h"
#include "core/vemora/trackers/health/health.h"

#include <algorithm>
#include <utility>

namespace vemora {

namespace {

using core::format_text::Trim;

// True also for a row without any cells.
bool AllBlank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return Trim(cell).empty(); });
}

// The code is compared as it stands, without trimming. One that no group has is exported itself,
// so the food still shows where it belonged.
std::string GroupName(std::string_view code) {
    for (const TFoodGroup& group : kFoodGroups)
        if (group.Code == code)
            return std::string(Trim(group.Entry));
    return std::string(Trim(code));
}

// Text that is no date in this locale is kept, trimmed, so remarks typed into a date cell survive.
std::string DateOrText(std::string_view cell, const core::Locale& locale) {
    const std::string_view text = Trim(cell);
    core::TDateTime date = 0;
    if (core::TryStrToDate(text, date, locale))
        return core::IsoDate(date);
    return std::string(text);
}

// The rows of one health table with `columns` cells each; the cells at `dates` are dates when
// they read as one.
core::TCsvTable HealthTable(std::string fileName, std::vector<std::string> header,
                            const std::vector<std::vector<std::string>>& records,
                            const std::vector<std::size_t>& dates, const core::Locale& locale) {
    core::TCsvTable table{std::move(fileName), std::move(header), {}};
    // Each record is copied because its cells are changed below, while the caller's records stay
    // as they were.
    for (std::vector<std::string> row : records) {
        // Short records are padded and long ones cut to the header's width. This keeps the columns
        // aligned and makes the indexes in `dates` valid, provided they are below the number of
        // header columns.
        row.resize(table.Header.size());
        if (AllBlank(row))
            continue;
        for (std::string& cell : row)
            cell = std::string(Trim(cell));
        for (const std::size_t at : dates)
            row[at] = DateOrText(row[at], locale);
        table.Rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

// Writes the shelves one after another into a single table, with the shelf's caption in the first
// column to tell them apart.
core::TCsvTable FoodListTable(const TExportSource& source) {
    core::TCsvTable table{
        "food_list.csv", {"Shelf", "Food", "Amount", "Calories", "Carbs g", "Prot g", "Fat g"}, {}};
    TFoodList list;
    list.Load(source.Dir.FoodDir);
    // The same index picks the grid and its caption in kShelves, so both must list the shelves in
    // the same order.
    for (std::size_t s = 0; s < list.Shelves.size(); ++s) {
        const core::TGrid& shelf = list.Shelves[s];
        for (int row = 1; row < shelf.RowCount(); ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < kShelfColumns; ++col)
                cells.push_back(shelf.Cell(col, row));
            if (AllBlank(cells))
                continue;
            // The first two cells, food and amount, are text. An amount may hold words and so does
            // not go through NumberOrText like the rest.
            std::vector<std::string> fields = {std::string(kShelves[s].Caption),
                                               std::string(Trim(cells[0])),
                                               std::string(Trim(cells[1]))};
            for (int col = 2; col < kShelfColumns; ++col)
                fields.push_back(NumberOrText(cells[static_cast<std::size_t>(col)], source.Locale));
            table.Rows.push_back(std::move(fields));
        }
    }
    return table;
}

// Accepts a capital F followed by digits without a leading zero: "F0" and "F12" pass, while "F",
// "F012" and "F1a" do not. UserFoodsTable uses it to pick the user's foods out of all those whose
// number begins with F.
bool IsUserFoodNumber(std::string_view number) {
    if (number.size() < 2 || number[0] != 'F' || (number[1] == '0' && number.size() > 2))
        return false;
    return std::all_of(number.begin() + 1, number.end(), core::format_text::IsDigit);
}

core::TCsvTable UserFoodsTable(const std::vector<TFoodRecord>& foods) {
    core::TCsvTable table{"user_foods.csv",
                          {"Number", "Food", "Food Group", "Serving", "Serving g", "Calories",
                           "Prot g", "Carbs g", "Sugar g", "Fat g", "Cholesterol mg"},
                          {}};
    // Pointers into `foods` spare copying the records for the sort; they hold because the list is
    // not changed while they are in use.
    std::vector<const TFoodRecord*> own;
    for (const TFoodRecord& food : foods)
        if (IsUserFoodNumber(food.NDB_No))
            own.push_back(&food);
    // F9 before F10: by the number's length first, then its digits.
    std::sort(own.begin(), own.end(), [](const TFoodRecord* a, const TFoodRecord* b) {
        // As plain text "F10" would come before "F9". Comparing the pairs (3, "F10") and (2, "F9")
        // puts F9 first, and since the accepted numbers have no leading zeros, this is the order
        // of their values.
        return std::pair(a->NDB_No.size(), a->NDB_No) < std::pair(b->NDB_No.size(), b->NDB_No);
    });
    // The nutrient values are read with the English decimal point and not with the source's
    // locale, which applies to the tracker files.
    const core::Locale english = core::Locale::English();
    for (const TFoodRecord* food : own)
        table.Rows.push_back(
            {food->NDB_No, std::string(Trim(food->Long_Desc)), GroupName(food->FdGrp_Cd),
             std::string(Trim(food->GMWT_DESC1)), NumberOrText(food->GMWT_1, english),
             NumberOrText(food->Energ_Kcal, english), NumberOrText(food->Protein, english),
             NumberOrText(food->Carbohydrt, english), NumberOrText(food->Sugar_Tot, english),
             NumberOrText(food->Lipid_Tot, english), NumberOrText(food->Cholestrl, english)});
    return table;
}

// Returns two tables, the settings and the contacts. The file names are appended directly to the
// folder, so HealthDir has to end with a separator.
std::vector<core::TCsvTable> HealthInfoTables(const TExportSource& source) {
    const std::string& folder = source.Dir.HealthDir;
    const int bloodType = ReadBloodType(folder + "info.ini");
    core::TCsvTable info{"health_info.csv", {"Setting", "Value"}, {}};
    // Both rows are written even when nothing is known. A blood type of 0 or below means none is
    // chosen and leaves the value empty. The spelling of "Alergies.txt" is the name looked for on
    // disk, so correcting it here alone would lose the text.
    info.Rows = {{"Blood Type", bloodType > 0 ? std::string(Trim(BloodTypes()[bloodType])) : ""},
                 {"Allergies", NoteText(folder + "Alergies.txt")}};
    core::TCsvTable contacts{"health_contacts.csv", {"Name", "Phone and Address"}, {}};
    for (const TContact& contact : TContactsFile().Load(folder + "contacts.txt")) {
        std::vector<std::string> row = {std::string(Trim(contact.Name)),
                                        std::string(Trim(contact.Value))};
        // A contact with only a name or only an address is kept; one with neither is dropped.
        if (!AllBlank(row))
            contacts.Rows.push_back(std::move(row));
    }
    return {info, contacts};
}

// The number lists name the columns to turn into ISO dates: the first for appointments, the second
// for immunizations. Prescriptions have none because their first column holds start and end
// together, so it is exported as text.
std::vector<core::TCsvTable> HealthRecordTables(const THealthRecords& records,
                                                const core::Locale& locale) {
    return {HealthTable("health_appointments.csv", {"Date", "Doctor's Name", "Reason for Visit"},
                        records.Appointments, {0}, locale),
            HealthTable("health_immunizations.csv", {"Vaccine", "Date Received"},
                        records.Immunizations, {1}, locale),
            HealthTable("health_prescriptions.csv",
                        {"Date Start / End", "Medication Name", "Notes / Dosage"},
                        records.Prescriptions, {}, locale)};
}

} // namespace vemora
