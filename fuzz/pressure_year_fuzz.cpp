// Any bytes read as a blood pressure year file give the readings table and its graph. A table
// only looked at is not written; a reading added is saved and read back with every other cell.
#include "core/vemora/trackers/pressure/pressure.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kYear = 2024;

// Each point must name a table row below the headings, so row 0 is refused, and its value must lie
// from 10 to 230, both ends included.
void CheckGraph(const vemora::TPressureLog& log) {
    const vemora::TPressureGraph graph = log.Graph();
    for (const auto* line : {&graph.Systolic, &graph.Diastolic, &graph.Pulse})
        for (const vemora::TPressurePoint& point : *line)
            if (point.Row < 1 || point.Row >= log.Table().RowCount() || point.Value < 10 ||
                point.Value > 230)
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("pressure");
    const std::string file = vemora::PressureFileName(folder, kYear);
    fuzz::WriteFile(file, bytes);
    const core::Locale& locale = core::Locale::English();

    vemora::TPressureLog log;
    if (fuzz::Refused([&] { log.Load(file); }))
        return 0;
    const core::TGrid& table = log.Table();
    // Whatever the bytes, the loaded table has its headings in row 0 and at least one row beneath
    // them.
    if (table.RowCount() < 2 || table.ColCount() < vemora::kPressureCols ||
        table.Cell(vemora::kBpSystolic, 0) != "Systolic")
        std::abort();
    CheckGraph(log);
    // Stops after row 63, which bounds the work a long table can cost for one input.
    for (int row = 1; row < table.RowCount() && row < 64; ++row)
        (void)vemora::ReadPressureDate(table.Cell(vemora::kBpDate, row), locale);
    log.Save(file);
    // Compared before the reading is added, since only an unchanged log must leave the file's
    // bytes as they were.
    if (fuzz::ReadFile(file) != bytes)
        std::abort();

    const core::TDateTime date = core::EncodeDate(kYear, 1 + static_cast<int>(size % 12), 9);
    // The time is a fraction of a day: 0.3125 * 24 = 7.5 hours, so the reading is taken at 07:30.
    log.AddReading(date, date + 0.3125, locale);
    // The added reading is expected in row 1, directly under the headings; the date check at the
    // end reads that same row.
    log.SetCell(vemora::kBpSystolic, 1, "128");
    log.SetCell(vemora::kBpDiastolic, 1, "84");
    log.SetCell(vemora::kBpPulse, 1, "71");
    // 128 lies within the graph's range, so at least one systolic point must exist now, even if
    // the input gave none.
    if (log.Graph().Systolic.empty())
        std::abort();
    log.Save(file);
    vemora::TPressureLog again;
    again.Load(file);
    // The date cell must read back as the plain day, without the 07:30; a cell that gives no date
    // also fails the comparison.
    if (!fuzz::SameCells(log.Table(), again.Table()) ||
        vemora::ReadPressureDate(again.Table().Cell(vemora::kBpDate, 1), locale) != date)
        std::abort();
    return 0;
}
