// The tables of the day trackers: sleep and kids, meals, to-do lists, journal.
#include "core/shared/comma_text.h"
#include "core/shared/day_slots.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/year_table.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/diet/meal_diary.h"
#include "core/vemora/trackers/todo/todo_items.h"

#include <map>
#include <set>

namespace vemora {

namespace {

using core::format_text::Trim;

// The clock time at which slot s (1..49) begins: 8 pm, then every half hour.
std::string SlotStart(int slot) {
    // The remainder wraps past midnight: slot 1 gives 1200 minutes, 20:00; slot 9 gives 1440,
    // which wraps to 00:00; slot 49 gives 2640, which wraps to 20:00, the end of the last slot.
    const int minutes = (20 * 60 + (slot - 1) * 30) % (24 * 60);
    return core::IsoTime(core::EncodeTime(minutes / 60, minutes % 60, 0));
}

// The marked slots as time ranges: "22:00-06:30; 13:00-14:00".
std::string SlotRanges(const std::vector<bool>& marked) {
    // `marked` is indexed by slot number, so entry 0 is not used and the last slot is at
    // kDaySlots.
    std::string ranges;
    for (int s = 1; s <= core::kDaySlots; ++s) {
        // A range opens only at a marked slot whose predecessor is unmarked, so the later slots of
        // a run do not open ranges of their own.
        if (!marked[static_cast<std::size_t>(s)] ||
            (s > 1 && marked[static_cast<std::size_t>(s - 1)]))
            continue;
        int last = s;
        while (last < core::kDaySlots && marked[static_cast<std::size_t>(last + 1)])
            ++last;
        // The end is the start of the slot after the last marked one. Slots 5 to 21 marked give
        // "22:00-06:30", since slot 21 begins at 06:00 and lasts half an hour. For a run up to the
        // final slot this asks for slot kDaySlots + 1.
        ranges += (ranges.empty() ? "" : "; ") + SlotStart(s) + "-" + SlotStart(last + 1);
    }
    return ranges;
}

bool Blank(std::string_view text) {
    return Trim(text).empty();
}

} // namespace

// Reads the year tables and the note files of `folder` and joins them by date; `fileName` is only
// the name the CSV gets. Trackers that keep their days in the same slot layout can share it.
core::TCsvTable SlotTable(const std::string& folder, const std::string& fileName,
                          const core::Locale& locale) {
    const std::string suffix = "-Sleep.txt";
    core::TCsvTable table{fileName, {"Date", "Hours", "Asleep", "Note"}, {}};
    core::TYearTables tables(core::SlotYearLayout(folder, suffix, locale));
    struct TDay {
        std::string Hours;
        std::string Asleep;
    };
    std::map<core::TDateTime, TDay> days;
    for (const int year : FileYears(folder, "", suffix)) {
        const core::TGrid& grid = tables.Table(year);
        const int dayCount = core::IsLeapYear(year) ? 366 : 365;
        for (int row = 1; row <= dayCount; ++row) {
            // Sized so that the slot numbers can be used as indexes directly, with one unmarked
            // entry left above the last slot.
            std::vector<bool> marked(core::kDaySlots + 2, false);
            int count = 0;
            for (int s = 1; s <= core::kDaySlots; ++s) {
                // A slot counts only when its cell is exactly one asterisk; the cell is not
                // trimmed first.
                marked[static_cast<std::size_t>(s)] = grid.Cell(core::kSlotMarkCol + s, row) == "*";
                count += marked[static_cast<std::size_t>(s)] ? 1 : 0;
            }
            const std::string& total = grid.Cell(core::kSlotHoursCol, row);
            // A day is skipped only when it has neither marks nor a total, so a total typed
            // without marks is still exported, with an empty Asleep cell.
            if (count == 0 && Blank(total))
                continue;
            // The hours above the day's column are the table's; the marks count when it has
            // none that reads as a number.
            const std::string_view totalText = Trim(total);
            // Each mark is half an hour, so 17 marks give 8.5. The total is tried in the file's
            // locale first and then without one. The last assignment sets the count again, so the
            // result does not depend on what a failed attempt left in `value`.
            double value = 0.5 * count;
            if (!core::TryStrToFloat(totalText, value, locale))
                if (!core::TryStrToFloat(totalText, value))
                    value = 0.5 * count;
            const std::string hours = core::CsvNumber(value, 1);
            days[DayOfYear(year, row)] = {hours, SlotRanges(marked)};
        }
    }
    std::map<core::TDateTime, std::string> notes;
    for (const auto& [day, file] : KeyedFiles(folder, "", "-note.txt"))
        if (std::string note = NoteText(file); !note.empty())
            notes.emplace(day, std::move(note));
    // Dates from both maps, sorted and without repeats, so a day with hours and a note still makes
    // one row.
    std::set<core::TDateTime> dates;
    for (const auto& entry : days)
        dates.insert(entry.first);
    for (const auto& entry : notes)
        dates.insert(entry.first);
    for (const core::TDateTime date : dates) {
        const auto day = days.find(date);
        const auto note = notes.find(date);
        // A day known only by its note gets empty hours, not 0, which would read as a day without
        // sleep.
        table.Rows.push_back({core::IsoDate(date), day != days.end() ? day->second.Hours : "",
                              day != days.end() ? day->second.Asleep : "",
                              note != notes.end() ? note->second : ""});
    }
    return table;
}

// Finds the days from the names of the meal files, then loads each day once and writes one row per
// food, meal by meal.
core::TCsvTable MealsTable(const TExportSource& source) {
    const std::string& folder = source.Dir.FoodDir;
    core::TCsvTable table{
        "meals.csv", {"Date", "Meal", "Food", "Calories", "Carbs g", "Prot g", "Fat g"}, {}};
    // A day can have a file for each meal; the set reduces them to one date, or the day's foods
    // would be written once per file.
    std::set<core::TDateTime> dates;
    for (const std::string_view meal : kMealNames)
        for (const auto& [date, file] : KeyedFiles(folder, "", "-" + std::string(meal) + ".txt"))
            dates.insert(date);
    TMealDay day(source.Locale);
    for (const core::TDateTime date : dates) {
        day.Load(folder, date);
        // The index serves both the day's grids and kMealNames, so the two must keep the same
        // order.
        for (int m = 0; m < kMealCount; ++m) {
            const core::TGrid& grid = day.Meals[static_cast<std::size_t>(m)];
            for (int row = 1; row < grid.RowCount(); ++row) {
                bool empty = true;
                for (int col = 0; col < kMealColumns; ++col)
                    empty = empty && Blank(grid.Cell(col, row));
                if (empty)
                    continue;
                std::vector<std::string> fields = {
                    core::IsoDate(date), std::string(kMealNames[static_cast<std::size_t>(m)]),
                    std::string(Trim(grid.Cell(0, row)))};
                // Column 0 is the food's name and stays text; the others go through NumberOrText
                // with the locale the files were written in.
                for (int col = 1; col < kMealColumns; ++col)
                    fields.push_back(NumberOrText(grid.Cell(col, row), source.Locale));
                table.Rows.push_back(std::move(fields));
            }
        }
    }
    return table;
}

// Takes the totals as the history holds them and does not add up the meals, so the two tables can
// differ.
core::TCsvTable MealTotalsTable(const TExportSource& source) {
    const std::string& folder = source.Dir.FoodDir;
    core::TCsvTable table{
        "meal_totals.csv", {"Date", "Calories", "Carbs g", "Prot g", "Fat g"}, {}};
    TMealDay day(source.Locale);
    for (const int year : FileYears(folder, "", "History.txt")) {
        // Loading any day brings in its year's history, and 1 January stands for the year here.
        // The meals of that day are not used.
        day.Load(folder, core::EncodeDate(year, 1, 1));
        const int dayCount = core::IsLeapYear(year) ? 366 : 365;
        for (int row = 1; row <= dayCount; ++row) {
            // Column 1, the calories, decides whether the day has totals; with it blank the day is
            // left out whatever the other columns hold.
            if (Blank(day.History.Cell(1, row)))
                continue;
            std::vector<std::string> fields = {core::IsoDate(DayOfYear(year, row))};
            for (int col = 1; col < kMealColumns; ++col)
                fields.push_back(NumberOrText(day.History.Cell(col, row), source.Locale));
            table.Rows.push_back(std::move(fields));
        }
    }
    return table;
}

// Undated lists leave the Date column empty; lists of a day carry their date under the name of the
// today category.
core::TCsvTable ToDoTable(const TExportSource& source) {
    const std::string& folder = source.Dir.ToDoDir;
    core::TCsvTable table{"todo.csv", {"List", "Date", "Item", "Done"}, {}};
    // Both kinds of list go through here, so blank items are left out and the done mark is written
    // the same way for each.
    const auto addItems = [&](const std::string& list, const std::string& date,
                              const std::string& fileName) {
        for (const TToDoItem& item : ReadToDoFile(fileName).Items)
            if (!item.Empty())
                table.Rows.push_back({list, date, item.Text, item.Checked() ? "yes" : "no"});
    };
    // The undated lists in the order of the category list, then the lists of the days.
    const TToDoKeys noKeys;
    for (const std::string& name : core::ReadCommaText(source.CurrentSettings().ToDoCategories)) {
        // The day categories are not undated lists, so they are passed over here; the dated files
        // are read below. The name becomes part of a file name, hence the last test.
        if (name == kTodayCategory || name == kYesterdayCategory || name == kTomorrowCategory ||
            !IsSafeCategoryName(name))
            continue;
        addItems(name, "", CategoryFileName(folder, noKeys, name));
    }
    for (const auto& [date, file] : KeyedFiles(folder, "Today", ".txt"))
        addItems(std::string(kTodayCategory), core::IsoDate(date), file);
    return table;
}

// One row per note file with text; a file whose text comes out empty gives no row.
core::TCsvTable JournalTable(const TExportSource& source) {
    core::TCsvTable table{"journal.csv", {"Date", "Text"}, {}};
    for (const auto& [date, file] : KeyedFiles(source.Dir.NotesDir, "", ".txt"))
        if (std::string text = NoteText(file); !text.empty())
            table.Rows.push_back({core::IsoDate(date), std::move(text)});
    return table;
}

} // namespace vemora
