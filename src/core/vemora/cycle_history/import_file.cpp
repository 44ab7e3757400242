/*
 * Reads a CSV of cycle data, either drip's export or a list of periods, into days sorted by date
 * and the starts of the periods. ReadImportFile loads the bytes and adds the path to errors, while
 * ReadImportText checks the raw text, splits it into records, recognises the header and hands the
 * rows to ReadDrip or ReadPeriods. The field counts must be checked before that last step, because
 * the row readers index fields by column without a bounds check. The first problem found throws an
 * ImportError, so a caller gets the whole file or nothing.
 */
#include "core/vemora/cycle_history/import_file.h"

#include "core/shared/csv.h"
#include "core/shared/file_io.h"
#include "core/shared/format_text.h"
#include "core/shared/text_codec.h"
#include "core/vemora/cycle_history/cycle_stats.h"
#include "core/vemora/cycle_history/period_log.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace vemora {

namespace {

// The longest note an import takes: many pages of text, and far from what the journal can show.
constexpr std::size_t kLongestNote = 64 * 1024;

// The longest period a CSV of periods may give; anything longer is a typing mistake.
constexpr int kLongestPeriodDays = 15;

// Line is where the record begins, which can differ from its position in the list: quoted fields
// span lines and blank lines are dropped.
struct TRecord {
    int Line = 0;
    std::vector<std::string> Fields;
};

// Being noreturn, it lets callers use a value right after the check, as DateField does, or end
// without a return, as FlagField does.
[[noreturn]] void Refuse(int line, const std::string& what) {
    throw ImportError("Line " + std::to_string(line) + ": " + what, line);
}

// Quotes a value for an error message, cut after 40 bytes and then marked with an ellipsis, so a
// long field cannot swamp the message.
std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, 40));
    if (text.size() > 40)
        shown += "\xE2\x80\xA6";
    return "\"" + shown + "\"";
}

// Comma-separated records, each with the line it begins on. Quoted fields may hold commas,
// doubled quotes and line breaks; a quote left open is an error.
std::vector<TRecord> Records(std::string_view text) {
    std::vector<TRecord> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        TRecord record{line, {}};
        std::string field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (i < text.size() && text[i] == '"') {
                // Line breaks inside the quotes move `line` on, so the opening line is kept to
                // point the error at the quote and not at the end of the text.
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size())
                        Refuse(opened, "a quote is opened and never closed");
                    if (text[i] == '"') {
                        // A doubled quote stands for one quote and does not close the field: "a
                        // ""b""" is read as a "b".
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks within quotes count too, or every later record would report too
                    // low a line.
                    if (text[i] == '\n')
                        ++line;
                    field += text[i++];
                }
            }
            // Reads an unquoted field, and also whatever follows a closing quote. A quote that is
            // not the first character of the field is kept as plain text.
            while (i < text.size() && text[i] != ',' && text[i] != '\n')
                field += text[i++];
            // With CRLF line ends the carriage return is still at the end of the last field here.
            if (!field.empty() && field.back() == '\r')
                field.pop_back();
            record.Fields.push_back(std::move(field));
            field.clear();
            // The last record needs no line feed. After a trailing comma the loop runs once more,
            // so "a," gives two fields, the second one empty.
            if (i >= text.size()) {
                endOfRecord = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                ++i; // the line feed
                ++line;
                endOfRecord = true;
            }
        }
        // An empty line comes out as a single empty field and is skipped. A line of commas only
        // has several fields and is kept.
        const bool blank = record.Fields.size() == 1 && record.Fields[0].empty();
        if (!blank)
            records.push_back(std::move(record));
    }
    return records;
}

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Trimmed(std::string_view text) {
    return std::string(core::format_text::Trim(text));
}

core::TDateTime DateField(const std::string& text, int line) {
    const auto date = ParseIsoDate(Trimmed(text));
    if (!date)
        Refuse(line, Shown(text) + " is no date of the form YYYY-MM-DD");
    return *date;
}

// An empty field gives nullopt, which keeps "nothing recorded" apart from a recorded 0. The whole
// text must be used up: for "2.5" from_chars stops at the point, and the value is refused instead
// of being read as 2.
std::optional<int> WholeField(const std::string& text, const char* column, int lowest, int highest,
                              int line) {
    const std::string value = Trimmed(text);
    if (value.empty())
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < lowest ||
        number > highest)
        Refuse(line, std::string(column) + " " + Shown(value) + " is not a whole number of " +
                         std::to_string(lowest) + " to " + std::to_string(highest));
    return number;
}

std::optional<double> CelsiusField(const std::string& text, int line) {
    const std::string value = Trimmed(text);
    if (value.empty())
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The range is written as a negated "inside" test so that NaN, which from_chars accepts as
    // text, fails it as well.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0 && number < 100))
        Refuse(line, "temperature.value " + Shown(value) + " is no temperature in degrees Celsius");
    return number;
}

// An empty field counts as false, so a flag that was never set needs no text. Case does not
// matter.
bool FlagField(const std::string& text, const char* column, int line) {
    const std::string value = Lower(Trimmed(text));
    if (value.empty() || value == "false")
        return false;
    if (value == "true")
        return true;
    Refuse(line, std::string(column) + " " + Shown(text) + " is neither true nor false");
}

// The fields of one record by column name.
class TRow {
public:
    // Keeps references only, so the column map and the record must outlive the row.
    TRow(const std::map<std::string, std::size_t>& columns, const TRecord& record)
        : columns_(columns), record_(record) {}
    // A column the header lacks reads like an empty field, so an export with fewer columns still
    // imports. The shared empty string is static because a reference to it is returned.
    const std::string& operator[](const char* name) const {
        static const std::string empty;
        const auto at = columns_.find(name);
        return at == columns_.end() ? empty : record_.Fields[at->second];
    }

private:
    const std::map<std::string, std::size_t>& columns_;
    const TRecord& record_;
};

// The comparison is exact, case included, unlike the column names of a list of periods.
bool IsDripColumn(const std::string& name) {
    return std::find(kDripColumns.begin(), kDripColumns.end(), name) != kDripColumns.end();
}

// drip's columns of what is kept there and not here: pain, mood, desire, contraception and
// their notes.
const std::vector<const char*>& OtherDripColumns() {
    // Built once, on the first call. Of the "sex." columns, partner and solo are left out because
    // DripDay turns them into Intercourse.
    static const std::vector<const char*> columns = [] {
        std::vector<const char*> other;
        for (const char* name : kDripColumns) {
            const std::string_view column(name);
            if (column.starts_with("pain.") || column.starts_with("mood.") ||
                column.starts_with("desire.") ||
                (column.starts_with("sex.") && column != "sex.partner" && column != "sex.solo"))
                other.push_back(name);
        }
        return other;
    }();
    return columns;
}

// Tests whether a value is present, not what it is, so a recorded 0 counts. OtherRecords is not
// looked at.
bool HoldsMoreThanANote(const TImportDay& day) {
    return day.Celsius || day.Bleeding || day.Mucus || day.CervixFirmness || day.Intercourse;
}

TImportDay DripDay(const TRow& row, int line) {
    TImportDay day;
    day.Line = line;
    day.Date = DateField(row["date"], line);
    day.Celsius = CelsiusField(row["temperature.value"], line);
    day.TemperatureExcluded = FlagField(row["temperature.exclude"], "temperature.exclude", line);
    day.Bleeding = WholeField(row["bleeding.value"], "bleeding.value", 0, 3, line);
    day.BleedingExcluded = FlagField(row["bleeding.exclude"], "bleeding.exclude", line);
    const auto feeling = WholeField(row["mucus.feeling"], "mucus.feeling", 0, 3, line);
    const auto texture = WholeField(row["mucus.texture"], "mucus.texture", 0, 2, line);
    day.Mucus = WholeField(row["mucus.value"], "mucus.value", 0, 4, line);
    // A given mucus.value wins. Otherwise it is worked out from feeling and texture, a missing one
    // counting as 0: feeling 2 alone gives 2. With neither, the day has no mucus value.
    if (!day.Mucus && (feeling || texture))
        day.Mucus = DripMucusValue(feeling.value_or(0), texture.value_or(0));
    day.MucusExcluded = FlagField(row["mucus.exclude"], "mucus.exclude", line);
    (void)WholeField(row["cervix.opening"], "cervix.opening", 0, 2, line);
    (void)WholeField(row["cervix.position"], "cervix.position", 0, 2, line);
    // Firmness is the one cervix value kept; opening and position are only checked for their
    // range.
    day.CervixFirmness = WholeField(row["cervix.firmness"], "cervix.firmness", 0, 1, line);
    day.CervixExcluded = FlagField(row["cervix.exclude"], "cervix.exclude", line);
    day.Intercourse = FlagField(row["sex.partner"], "sex.partner", line) ||
                      FlagField(row["sex.solo"], "sex.solo", line);
    day.Note = row["note.value"];
    // Turns the CRLF line breaks of a note into plain line feeds, before the length is measured.
    std::erase(day.Note, '\r');
    if (day.Note.size() > kLongestNote)
        Refuse(line, "a note of " + std::to_string(day.Note.size()) + " bytes is longer than a " +
                         "journal note takes here (" + std::to_string(kLongestNote) + ")");
    for (const char* name : OtherDripColumns()) {
        const std::string value = Lower(Trimmed(row[name]));
        // Any text but "false" marks the day, a 0 included.
        if (!value.empty() && value != "false")
            day.OtherRecords = true;
    }
    return day;
}

TImportFile ReadDrip(const std::vector<TRecord>& records,
                     const std::map<std::string, std::size_t>& columns) {
    TImportFile file{TImportKind::Drip, {}, {}};
    std::map<core::TDateTime, int> lines;
    std::vector<core::TDateTime> flow;
    // Record 0 is the header.
    for (std::size_t r = 1; r < records.size(); ++r) {
        TImportDay day = DripDay(TRow(columns, records[r]), records[r].Line);
        // emplace leaves an existing entry alone, so on a duplicate `at` still holds the line that
        // named the date first.
        if (const auto [at, added] = lines.emplace(day.Date, day.Line); !added)
            Refuse(day.Line, core::IsoDate(day.Date) + " is listed twice (also on line " +
                                 std::to_string(at->second) + ")");
        // Only values from 1 up count as flow for finding starts. A 0 or an excluded value still
        // stays in the day itself.
        if (day.Bleeding && *day.Bleeding >= 1 && !day.BleedingExcluded)
            flow.push_back(day.Date);
        file.Days.push_back(std::move(day));
    }
    file.PeriodStarts = RunStarts(flow);
    return file;
}

TImportFile ReadPeriods(const std::vector<TRecord>& records,
                        const std::map<std::string, std::size_t>& columns) {
    TImportFile file{TImportKind::Periods, {}, {}};
    std::map<core::TDateTime, TImportDay> days;
    // Without an end column, or with the field left empty, the period lasts one day.
    const bool hasEnd = columns.count("end") != 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const TRecord& record = records[r];
        const core::TDateTime start = DateField(record.Fields[columns.at("start")], record.Line);
        core::TDateTime end = start;
        if (hasEnd && !Trimmed(record.Fields[columns.at("end")]).empty())
            end = DateField(record.Fields[columns.at("end")], record.Line);
        // Both ends count: the 3rd to the 7th is 5 days. An end before the start gives 0 or less.
        const int length = core::DayNumber(end) - core::DayNumber(start) + 1;
        if (length < 1)
            Refuse(record.Line, "the period ends before it starts");
        if (length > kLongestPeriodDays)
            Refuse(record.Line, "a period of " + std::to_string(length) +
                                    " days is longer than any period (at most " +
                                    std::to_string(kLongestPeriodDays) + ")");
        // Each record names its start outright, so the starts do not go through RunStarts as
        // drip's do.
        file.PeriodStarts.push_back(start);
        for (int d = 0; d < length; ++d) {
            // Overlapping periods share the entry of a day, so no date appears twice in the
            // result. The first record to name a day keeps its line, as 0 marks an entry just
            // created.
            TImportDay& day = days[core::IncDay(start, d)];
            day.Date = core::IncDay(start, d);
            if (day.Line == 0)
                day.Line = record.Line;
            // The list gives no strength of bleeding, so every day gets the same value.
            day.Bleeding = 2;
        }
    }
    std::sort(file.PeriodStarts.begin(), file.PeriodStarts.end());
    file.PeriodStarts.erase(std::unique(file.PeriodStarts.begin(), file.PeriodStarts.end()),
                            file.PeriodStarts.end());
    // The map is ordered by date, so the days come out sorted. They are moved out, and the map is
    // not used again.
    for (auto& [date, day] : days)
        file.Days.push_back(std::move(day));
    return file;
}

} // namespace

// Each answer is mapped to the 0 to 4 scale and the higher one wins: feeling 1 and texture 2 give
// the larger of 1 and 4, so 4. The clamps keep both indexes inside the tables for a caller that
// has not checked its values.
int DripMucusValue(int feeling, int texture) {
    static constexpr int kFeeling[] = {0, 1, 2, 4};
    static constexpr int kTexture[] = {0, 3, 4};
    return std::max(kFeeling[std::clamp(feeling, 0, 3)], kTexture[std::clamp(texture, 0, 2)]);
}

TImportFile ReadImportText(std::string_view bytes, core::TDateTime today) {
    // A byte order mark left in place would become part of the first column's name, and the header
    // would not be recognised.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw ImportError("The file is empty.", 0);
    if (!core::IsValidUtf8(bytes)) {
        int line = 1;
        // Looks for the first bad line to name it. Checking line by line is sound because a line
        // feed byte never occurs inside a multi-byte UTF-8 character. The last line may have no
        // line feed, hence the min with the size.
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
            if (!core::IsValidUtf8(bytes.substr(at, end - at)))
                break;
            at = end + 1;
            ++line;
        }
        Refuse(line, "the text is not UTF-8 (it may be Windows-1252); save the file as UTF-8 "
                     "and import it again");
    }
    // A text file holds no control characters but tabs and line breaks; a note with them would
    // not be taken for text by the journal.
    int line = 1;
    for (const char c : bytes) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            ++line;
        else if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F)
            Refuse(line, "the text holds a control character (byte " + std::to_string(byte) +
                             "): this is no CSV file");
    }
    const std::vector<TRecord> records = Records(bytes);
    std::map<std::string, std::size_t> columns;
    const TRecord& header = records.front();
    bool drip = true;
    for (std::size_t c = 0; c < header.Fields.size(); ++c) {
        const std::string name = Trimmed(header.Fields[c]);
        // A single unknown column is enough for the file not to be taken for drip's.
        drip = drip && IsDripColumn(name);
        if (!columns.emplace(name, c).second)
            Refuse(1, "the column " + Shown(name) + " is named twice");
    }
    // Lets a list of periods write "Start" or "END". ReadDrip gets the exact names instead.
    std::map<std::string, std::size_t> lowerColumns;
    for (const auto& [name, c] : columns)
        lowerColumns.emplace(Lower(name), c);
    const bool isDrip = drip && columns.count("date") != 0;
    const bool isPeriods = !isDrip && lowerColumns.count("start") != 0;
    if (!isDrip && !isPeriods)
        Refuse(1, "the header is neither drip's export (date, temperature.value, ...) nor a list "
                  "of periods (start, end)");
    // From here on each record has a field for every column, which TRow and ReadPeriods rely on.
    for (std::size_t r = 1; r < records.size(); ++r)
        if (records[r].Fields.size() != header.Fields.size())
            Refuse(records[r].Line, std::to_string(records[r].Fields.size()) +
                                        " fields where the header has " +
                                        std::to_string(header.Fields.size()));
    TImportFile file = isDrip ? ReadDrip(records, columns) : ReadPeriods(records, lowerColumns);
    // drip's rows may come in any order, and ReadDrip keeps that order.
    std::sort(file.Days.begin(), file.Days.end(),
              [](const TImportDay& a, const TImportDay& b) { return a.Date < b.Date; });
    const core::TDateTime lastDay = core::DateOf(today);
    // Today itself is allowed, since `lastDay` has no time of day. Later days may hold a note; a
    // period that reaches past today is refused, because each of its days carries bleeding.
    for (const TImportDay& day : file.Days)
        if (day.Date > lastDay && HoldsMoreThanANote(day))
            Refuse(day.Line, core::IsoDate(day.Date) + " lies after today and holds more than "
                                                       "a note");
    return file;
}

TImportFile ReadImportFile(const std::string& path, core::TDateTime today) {
    std::string bytes;
    if (!core::ReadWholeFile(path, bytes, kImportFileLimit))
        throw core::FileError("Cannot import " + path + ": there is no such file.", path,
                              "there is no such file");
    try {
        return ReadImportText(bytes, today);
    } catch (const ImportError& error) {
        // Throws a new error with the path in front of the message and the same line number, so
        // callers can still point to the line.
        throw ImportError("Cannot import " + path + ". " + error.what(), error.Line());
    }
}

} // namespace vemora
