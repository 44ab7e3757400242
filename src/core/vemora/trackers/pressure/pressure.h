#pragma once

#include "core/shared/datetime.h"
#include "core/shared/grid.h"
#include "core/shared/locale.h"
#include "core/shared/stored_grid.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora {

// The columns of the readings table; row 0 holds their headers, row 1 the newest reading.
enum TPressureCol : int { kBpDate, kBpTime, kBpSystolic, kBpDiastolic, kBpPulse, kPressureCols };

// "Y2024-pressure.txt" in the blood pressure folder.
std::string PressureFileName(const std::string& heartDir, int year);

// A reading's date as the table writes it ("mmm d, yyyy" in the user's or the English month
// names), or a short or ISO date typed over it.
std::optional<core::TDateTime> ReadPressureDate(const std::string& text,
                                                const core::Locale& locale);

// A blood pressure or a pulse lies above 0 and at most this; a larger number is a typing slip.
inline constexpr int kMaxPressure = 400;

// A systolic, diastolic or pulse cell as the user typed it: a number with either decimal
// separator, above 0 and at most kMaxPressure, rounded to the whole mmHg or beat; nothing for
// anything else.
std::optional<int> ReadPressureValue(const std::string& cell, const core::Locale& locale);
// Why a typed cell of column `col` is refused, for the user; empty when it is taken. Only the
// pressures and the pulse are numbers: any other column, and a blank cell, are taken as typed.
std::string PressureCellProblem(int col, const std::string& text, const core::Locale& locale);

// One point of the graph: the reading's row and its value.
struct TPressurePoint {
    int Row = 0;
    int Value = 0;
    bool operator==(const TPressurePoint&) const = default;
};

struct TPressureGraph {
    std::vector<TPressurePoint> Systolic;
    std::vector<TPressurePoint> Diastolic;
    std::vector<TPressurePoint> Pulse;
    // The values of the readings that the chart cannot draw.
    int OutOfRange = 0;
    int NoNumber = 0;
};
// What the chart says under itself about the values it left out; empty when it drew them all.
std::string NotDrawnNote(const TPressureGraph& graph);

// A reading of the table: a row with a systolic cell, each value read by ReadPressureValue.
struct TPressureRow {
    int Row = 0;
    std::optional<int> Systolic;
    std::optional<int> Diastolic;
    std::optional<int> Pulse;
};

// The blood pressure readings of one year, newest first, every cell free text.
class TPressureLog {
public:
    TPressureLog();

    // Reads the file; a missing one gives the empty table. Throws core::FileError (the table is
    // then as it was).
    void Load(const std::string& fileName);
    // Writes the table unless the file already holds it. Throws core::FileError.
    void Save(const std::string& fileName);

    const core::TGrid& Table() const { return table_; }
    void SetCell(int col, int row, std::string text);

    // A new row 1 dated `date` and timed `now`, the readings below moved down by one.
    void AddReading(core::TDateTime date, core::TDateTime now,
                    const core::Locale& locale = core::Locale::English());
    // The readings below `row` move up; the last row is emptied; the row count stays.
    void DeleteReading(int row);

    // The readings with a systolic cell, in row order, whatever their values.
    std::vector<TPressureRow> Readings(const core::Locale& locale = core::Locale::English()) const;
    // The points of the readings' chart: a value outside its line's range of the chart, or no
    // number, is left out of its own line only, and counted.
    TPressureGraph Graph(const core::Locale& locale = core::Locale::English()) const;

private:
    void Complete();

    core::TGrid table_;
    core::TStoredGrid saved_; // the table as it was read or last written
};

} // namespace vemora
