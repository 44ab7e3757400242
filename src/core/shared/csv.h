#pragma once

#include "core/shared/datetime.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Comma-separated values as spreadsheets read them: fields holding a comma, a quote or a line
// break are quoted, quotes inside doubled, rows ended with CR LF. Text that is not valid UTF-8
// (bytes from an older installation) is taken as Windows-1252 and written as UTF-8.
std::string CsvField(std::string_view text);
std::string CsvRow(const std::vector<std::string>& fields);

// A number with a dot for the decimal separator whatever the locale, at most `decimals` places,
// trailing zeros dropped ("36.5", "70", "-0.25").
std::string CsvNumber(double value, int decimals = 2);

// YYYY-MM-DD, and HH:MM for a time of day.
std::string IsoDate(TDateTime date);
std::string IsoTime(TDateTime time);

// Reads comma-separated values back: quoted fields may hold commas, doubled quotes and line
// breaks; rows end with CR LF, LF or the end of the text. A quote left open runs to the end.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text);

// One file of an export: its name (no folder), its heading row and its rows.
struct TCsvTable {
    std::string FileName;
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
    // Rows end with a line feed alone, for readers that write their own files so.
    bool LineFeedOnly = false;

    // The whole file in UTF-8 without a byte-order mark: the heading row, then the rows, each
    // ended with CR LF (or LF).
    std::string Text() const;
};

} // namespace core
