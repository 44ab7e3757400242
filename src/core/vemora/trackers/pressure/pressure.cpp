/*
 * Keeps blood pressure readings as a grid of free text and turns cells into numbers only when
 * asked. TPressureLog completes a loaded grid and remembers it, so that Save writes only a changed
 * table. Readings and Graph walk the same rows, skipping those with a blank systolic cell, but
 * Readings takes what ReadPressureValue accepts, while Graph applies each chart line's narrower
 * range and counts what it drops.
 */
#include "core/vemora/trackers/pressure/pressure.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/ini_file.h"
#include "core/vemora/config.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

namespace vemora {

namespace {

constexpr int kEmptyReadings = 364;
const char* const kHeaders[kPressureCols] = {"Date", "Time Taken", "Systolic", "Diastolic",
                                             "Pulse"};

struct TRange {
    int Low;
    int High;
};
constexpr TRange kSystolic{50, 230};
constexpr TRange kDiastolic{10, 140};
constexpr TRange kPulse{50, 230};

// The chart's ranges of its lines: its scale is fixed, so a point outside could not be seen.
void AddPoint(TPressureGraph& graph, std::vector<TPressurePoint>& line, int row,
              const std::string& cell, TRange range, const core::Locale& locale) {
    if (core::IsBlankCell(cell))
        return;
    const core::TTypedNumber read = core::ReadTypedNumber(cell, locale);
    if (read.Kind != core::TTypedKind::Number) {
        ++graph.NoNumber;
        return;
    }
    // Rounded before the range test, so a systolic 49.6 is drawn as 50.
    const double value = std::round(read.Value);
    if (value >= range.Low && value <= range.High)
        line.push_back({row, static_cast<int>(value)});
    else
        ++graph.OutOfRange;
}

std::string Values(int count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

int MonthOfName(const std::string& name, const core::Locale& locale) {
    // The user's month names go first, so a name found in both languages means the user's month. 0
    // stands for no match.
    for (const core::Locale* names : {&locale, &core::Locale::English()})
        for (int m = 0; m < 12; ++m)
            if (core::SameText(name, names->ShortMonthNames[static_cast<std::size_t>(m)]) ||
                core::SameText(name, names->LongMonthNames[static_cast<std::size_t>(m)]))
                return m + 1;
    return 0;
}

} // namespace

std::optional<int> ReadPressureValue(const std::string& cell, const core::Locale& locale) {
    const core::TTypedNumber read = core::ReadTypedNumber(cell, locale);
    if (read.Kind != core::TTypedKind::Number)
        return std::nullopt;
    const double value = std::round(read.Value);
    // Tested on the double, before the cast, since converting a number too large for int is
    // undefined. Rounding comes first: 0.4 becomes 0 and is refused, 400.4 becomes 400 and is
    // taken.
    if (!(value > 0) || value > kMaxPressure)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string PressureCellProblem(int col, const std::string& text, const core::Locale& locale) {
    if ((col != kBpSystolic && col != kBpDiastolic && col != kBpPulse) || core::IsBlankCell(text))
        return {};
    const core::TTypedNumber read = core::ReadTypedNumber(text, locale);
    if (read.Kind != core::TTypedKind::Number)
        return core::TypedNumberProblem(text, read, locale);
    // The text is known to be a number by now, so only the limits can have refused it.
    if (!ReadPressureValue(text, locale))
        return "A blood pressure or a pulse lies above 0 and at most " +
               std::to_string(kMaxPressure) + ": \"" + std::string(core::format_text::Trim(text)) +
               "\" is not taken.";
    return {};
}

std::string NotDrawnNote(const TPressureGraph& graph) {
    std::string note;
    if (graph.OutOfRange > 0)
        note = Values(graph.OutOfRange) + " outside the chart's range";
    if (graph.NoNumber > 0)
        note += (note.empty() ? "" : " and ") + Values(graph.NoNumber) +
                (graph.NoNumber == 1 ? " that is no number" : " that are no number");
    // Two values out of range and one unreadable give "Not drawn: 2 values outside the chart's
    // range and 1 value that is no number."
    return note.empty() ? note : "Not drawn: " + note + ".";
}

std::string PressureFileName(const std::string& heartDir, int year) {
    return heartDir + "Y" + std::to_string(year) + "-pressure.txt";
}

std::optional<core::TDateTime> ReadPressureDate(const std::string& text,
                                                const core::Locale& locale) {
    // Takes "Mar 5, 2024" as well as "Mar. 5 2024". The digit counts are bounded, so std::stoi
    // below cannot overflow.
    static const std::regex kWritten(R"(^\s*([^\s\d,.]+)\.?\s+(\d{1,2}),?\s+(\d{4})\s*$)");
    std::smatch match;
    if (std::regex_match(text, match, kWritten)) {
        const int month = MonthOfName(match[1].str(), locale);
        core::TDateTime date = 0;
        if (month > 0 &&
            core::TryEncodeDate(std::stoi(match[3].str()), month, std::stoi(match[2].str()), date))
            return date;
        // A text of this shape with an unknown month or an impossible day ends here and is not
        // tried as a stored date.
        return std::nullopt;
    }
    return ReadStoredDate(std::string(core::format_text::Trim(text)), locale);
}

TPressureLog::TPressureLog() : table_(kPressureCols, kEmptyReadings + 1) {
    Complete();
    // Remembered at once, so saving an untouched new table writes nothing.
    saved_.Remember(table_);
}

// Only ever enlarges the grid, so extra columns of a file survive. The header texts are
// overwritten whatever the file held, and row 1 exists afterwards even if the file had only
// headers.
void TPressureLog::Complete() {
    table_.SetColCount(std::max(table_.ColCount(), static_cast<int>(kPressureCols)));
    table_.SetRowCount(std::max(table_.RowCount(), 2));
    for (int c = 0; c < kPressureCols; ++c)
        table_.SetCell(c, 0, kHeaders[c]);
}

void TPressureLog::Load(const std::string& fileName) {
    // Read into a local grid, so that an exception leaves the current table as it was.
    core::TGrid read(kPressureCols, 1);
    if (!core::ReadGridFile(fileName, read)) {
        *this = TPressureLog();
        return;
    }
    table_ = std::move(read);
    Complete();
    // Comes after Complete, so that added headers or rows do not count as a change.
    saved_.Remember(table_);
}

void TPressureLog::Save(const std::string& fileName) {
    std::optional<std::string> text = saved_.ChangedText(table_);
    if (!text)
        return;
    core::SaveFileDurably(fileName, *text);
    // Reached only when the write succeeded; after an exception the table still counts as changed
    // and the next Save tries again.
    saved_.RememberWritten(std::move(*text));
}

void TPressureLog::SetCell(int col, int row, std::string text) {
    // The header row and positions outside the table are ignored without an error.
    if (row >= 1 && row < table_.RowCount() && col >= 0 && col < table_.ColCount())
        table_.SetCell(col, row, std::move(text));
}

void TPressureLog::AddReading(core::TDateTime date, core::TDateTime now,
                              const core::Locale& locale) {
    core::InsertGridRow(table_, 1);
    // This form, with the same locale's month names, is what ReadPressureDate matches first.
    table_.SetCell(kBpDate, 1, core::FormatDateTime("mmm d, yyyy", date, locale));
    table_.SetCell(kBpTime, 1, core::FormatDateTime("h:mm ampm", now, locale));
}

void TPressureLog::DeleteReading(int row) {
    if (row < 1 || row >= table_.RowCount())
        return;
    // With 5 rows, deleting row 2 moves rows 3 and 4 up to 2 and 3, and the deleted reading lands
    // in row 4, where it is cleared.
    table_.MoveRow(row, table_.RowCount() - 1);
    table_.ClearRow(table_.RowCount() - 1);
}

std::vector<TPressureRow> TPressureLog::Readings(const core::Locale& locale) const {
    std::vector<TPressureRow> rows;
    for (int row = 1; row < table_.RowCount(); ++row) {
        if (core::IsBlankCell(table_.Cell(kBpSystolic, row)))
            continue;
        // The table row is kept because skipped rows make it differ from the position in the
        // result. A systolic text that is no number still gives an entry, with that value empty.
        rows.push_back({row, ReadPressureValue(table_.Cell(kBpSystolic, row), locale),
                        ReadPressureValue(table_.Cell(kBpDiastolic, row), locale),
                        ReadPressureValue(table_.Cell(kBpPulse, row), locale)});
    }
    return rows;
}

TPressureGraph TPressureLog::Graph(const core::Locale& locale) const {
    TPressureGraph graph;
    for (int row = 1; row < table_.RowCount(); ++row) {
        if (core::IsBlankCell(table_.Cell(kBpSystolic, row)))
            continue;
        AddPoint(graph, graph.Systolic, row, table_.Cell(kBpSystolic, row), kSystolic, locale);
        AddPoint(graph, graph.Diastolic, row, table_.Cell(kBpDiastolic, row), kDiastolic, locale);
        AddPoint(graph, graph.Pulse, row, table_.Cell(kBpPulse, row), kPulse, locale);
    }
    return graph;
}

} // namespace vemora
