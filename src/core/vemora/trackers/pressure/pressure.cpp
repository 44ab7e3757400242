#include "core/vemora/trackers/pressure/pressure.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/shared/ini_file.h"
#include "core/vemora/config.h"

#include <algorithm>
#include <regex>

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

void AddPoint(std::vector<TPressurePoint>& line, int row, const std::string& cell, TRange range) {
    int value = 0;
    if (core::TryStrToInt(cell, value) && value >= range.Low && value <= range.High)
        line.push_back({row, value});
}

int MonthOfName(const std::string& name, const core::Locale& locale) {
    for (const core::Locale* names : {&locale, &core::Locale::English()})
        for (int m = 0; m < 12; ++m)
            if (core::SameText(name, names->ShortMonthNames[static_cast<std::size_t>(m)]) ||
                core::SameText(name, names->LongMonthNames[static_cast<std::size_t>(m)]))
                return m + 1;
    return 0;
}

} // namespace

std::string PressureFileName(const std::string& heartDir, int year) {
    return heartDir + "Y" + std::to_string(year) + "-pressure.txt";
}

std::optional<core::TDateTime> ReadPressureDate(const std::string& text,
                                                const core::Locale& locale) {
    static const std::regex kWritten(R"(^\s*([^\s\d,.]+)\.?\s+(\d{1,2}),?\s+(\d{4})\s*$)");
    std::smatch match;
    if (std::regex_match(text, match, kWritten)) {
        const int month = MonthOfName(match[1].str(), locale);
        core::TDateTime date = 0;
        if (month > 0 &&
            core::TryEncodeDate(std::stoi(match[3].str()), month, std::stoi(match[2].str()), date))
            return date;
        return std::nullopt;
    }
    return ReadStoredDate(std::string(core::format_text::Trim(text)), locale);
}

TPressureLog::TPressureLog() : table_(kPressureCols, kEmptyReadings + 1) {
    Complete();
    saved_.Remember(table_);
}

void TPressureLog::Complete() {
    table_.SetColCount(std::max(table_.ColCount(), static_cast<int>(kPressureCols)));
    table_.SetRowCount(std::max(table_.RowCount(), 2));
    for (int c = 0; c < kPressureCols; ++c)
        table_.SetCell(c, 0, kHeaders[c]);
}

void TPressureLog::Load(const std::string& fileName) {
    core::TGrid read(kPressureCols, 1);
    if (!core::ReadGridFile(fileName, read)) {
        *this = TPressureLog();
        return;
    }
    table_ = std::move(read);
    Complete();
    saved_.Remember(table_);
}

void TPressureLog::Save(const std::string& fileName) {
    const std::optional<std::string> text = saved_.ChangedText(table_);
    if (!text)
        return;
    core::SaveFileDurably(fileName, *text);
    saved_.Remember(table_);
}

void TPressureLog::SetCell(int col, int row, std::string text) {
    if (row >= 1 && row < table_.RowCount() && col >= 0 && col < table_.ColCount())
        table_.SetCell(col, row, std::move(text));
}

void TPressureLog::AddReading(core::TDateTime date, core::TDateTime now,
                              const core::Locale& locale) {
    core::InsertGridRow(table_, 1);
    table_.SetCell(kBpDate, 1, core::FormatDateTime("mmm d, yyyy", date, locale));
    table_.SetCell(kBpTime, 1, core::FormatDateTime("h:mm ampm", now, locale));
}

void TPressureLog::DeleteReading(int row) {
    if (row < 1 || row >= table_.RowCount())
        return;
    table_.MoveRow(row, table_.RowCount() - 1);
    table_.ClearRow(table_.RowCount() - 1);
}

TPressureGraph TPressureLog::Graph() const {
    TPressureGraph graph;
    for (int row = 1; row < table_.RowCount(); ++row) {
        if (core::IsBlankCell(table_.Cell(kBpSystolic, row)))
            continue;
        AddPoint(graph.Systolic, row, table_.Cell(kBpSystolic, row), kSystolic);
        AddPoint(graph.Diastolic, row, table_.Cell(kBpDiastolic, row), kDiastolic);
        AddPoint(graph.Pulse, row, table_.Cell(kBpPulse, row), kPulse);
    }
    return graph;
}

} // namespace vemora
