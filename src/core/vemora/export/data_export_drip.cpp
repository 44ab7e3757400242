// The basal chart and the journal as drip writes its export, so that drip's "Import data" takes
// them: the reverse of what the import reads.
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/vemora/cycle_history/import_file.h"
#include "core/vemora/export/data_export_tables.h"
#include "core/vemora/trackers/basal/basal.h"

#include <map>

namespace vemora {

namespace {

using core::format_text::Trim;

// The fields of drip's mucus columns (feeling, texture, value) for a discharge sign; drip takes
// the value as the larger of what feeling and texture give, so the three agree.
struct TMucus {
    // The numbers are kept as text because they go into the CSV cells unchanged.
    const char* Feeling;
    const char* Texture;
    const char* Value;
};

// Returns nullptr for a sign without a mucus value, "P" among them, which the caller treats as
// bleeding. The entries are static, so the pointer stays valid after the call.
const TMucus* MucusOf(std::string_view sign) {
    static const TMucus wet{"2", "2", "4"};
    static const TMucus sticky{"1", "1", "3"};
    static const TMucus dry{"0", "0", "0"};
    return sign == "W" ? &wet : sign == "S" ? &sticky : sign == "D" ? &dry : nullptr;
}

// A name that is not in kDripColumns falls back to 0, the date's column. The names passed to `set`
// below must therefore match the list exactly, or the value would replace the row's date.
std::size_t Column(std::string_view name) {
    for (std::size_t c = 0; c < kDripColumns.size(); ++c)
        if (name == kDripColumns[c])
            return c;
    return 0;
}

} // namespace

// Collects the basal days and the journal into one map by date, so a day that has both becomes a
// single row. Only what has a counterpart in drip is carried over.
core::TCsvTable DripTable(const TExportSource& source) {
    core::TCsvTable table{"drip.csv", {kDripColumns.begin(), kDripColumns.end()}, {}, true};
    std::map<core::TDateTime, std::vector<std::string>> days;
    // Gives the day's fields, creating them at first use with every column empty and the date
    // filled in. It must be called only for a day that has something to write, since the call
    // alone adds a row.
    const auto day = [&](core::TDateTime date) -> std::vector<std::string>& {
        auto& fields = days[date];
        if (fields.empty()) {
            fields.resize(kDripColumns.size());
            fields[0] = core::IsoDate(date);
        }
        return fields;
    };
    const auto set = [](std::vector<std::string>& fields, std::string_view column,
                        std::string value) { fields[Column(column)] = std::move(value); };

    // drip refuses a file with a day after today that holds more than a note.
    const core::TDateTime lastDay = core::DateOf(source.Today);
    TBasalChart chart(source.Dir.BasalDir, source.Locale);
    core::TYearTables& tables = chart.Tables();
    for (const int year : FileYears(source.Dir.BasalDir, "", "-Basal.txt")) {
        const int dayCount = core::IsLeapYear(year) ? 366 : 365;
        for (int row = 1; row <= dayCount; ++row) {
            const core::TDateTime date = DayOfYear(year, row);
            // The rows run forward through the year, so all that follow are later still and the
            // loop can end. Today itself is kept.
            if (date > lastDay)
                break;
            const int reading = BasalBarRow(tables.Cell(date, kBasalBar));
            const std::string_view discharge = Trim(tables.Cell(date, kBasalDischarge));
            const std::string_view cervix = Trim(tables.Cell(date, kBasalCervix));
            const bool intercourse = Trim(tables.Cell(date, kBasalIntercourse)) == "*";
            const TMucus* mucus = MucusOf(discharge);
            const bool period = discharge == "P";
            const bool firm = cervix == "H";
            const bool soft = cervix == "S";
            // The test looks at the recognised signs, not at the raw cells: a day whose only entry
            // is a sign drip has no field for makes no row.
            if (reading == 0 && mucus == nullptr && !period && !firm && !soft && !intercourse)
                continue;
            std::vector<std::string>& fields = day(date);
            // The English locale fixes the decimal point, so 36.5 is written as "36.50" whatever
            // the user's own separator is.
            if (reading != 0) {
                set(fields, "temperature.value",
                    core::FormatFloat("0.00", CelsiusOfRow(reading), core::Locale::English()));
                set(fields, "temperature.exclude", "false");
            }
            // Bleeding and mucus come from the same discharge cell, so a day gets at most one of
            // the two.
            if (period) {
                set(fields, "bleeding.value", "2");
                set(fields, "bleeding.exclude", "false");
            }
            if (mucus != nullptr) {
                set(fields, "mucus.feeling", mucus->Feeling);
                set(fields, "mucus.texture", mucus->Texture);
                set(fields, "mucus.value", mucus->Value);
                set(fields, "mucus.exclude", "false");
            }
            // Firm is written as "0" and soft as "1". Any other cervix text leaves both columns
            // empty.
            if (firm || soft) {
                set(fields, "cervix.firmness", soft ? "1" : "0");
                set(fields, "cervix.exclude", "false");
            }
            if (intercourse)
                set(fields, "sex.partner", "true");
        }
    }
    // No date limit applies here, because a day after today may hold a note. Such a day gets no
    // basal fields from the loop above, so the note stays its only content.
    for (const auto& [date, file] : KeyedFiles(source.Dir.NotesDir, "", ".txt"))
        if (std::string text = NoteText(file); !text.empty())
            set(day(date), "note.value", std::move(text));
    // The map yields the days in date order. The fields are moved out, so `days` is of no use
    // after this loop.
    for (auto& [date, fields] : days)
        table.Rows.push_back(std::move(fields));
    return table;
}

} // namespace vemora
