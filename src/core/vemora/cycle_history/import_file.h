#pragma once

#include "core/shared/datetime.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

// The most an import reads: ten years of drip's export take well under a megabyte.
inline constexpr std::size_t kImportFileLimit = std::size_t{8} << 20;

// drip's export columns, in the order its "Export data" writes them.
inline constexpr std::array<const char*, 49> kDripColumns = {"date",
                                                             "temperature.value",
                                                             "temperature.exclude",
                                                             "temperature.time",
                                                             "temperature.note",
                                                             "bleeding.value",
                                                             "bleeding.exclude",
                                                             "mucus.feeling",
                                                             "mucus.texture",
                                                             "mucus.value",
                                                             "mucus.exclude",
                                                             "cervix.opening",
                                                             "cervix.firmness",
                                                             "cervix.position",
                                                             "cervix.exclude",
                                                             "note.value",
                                                             "desire.value",
                                                             "sex.solo",
                                                             "sex.partner",
                                                             "sex.condom",
                                                             "sex.pill",
                                                             "sex.iud",
                                                             "sex.patch",
                                                             "sex.ring",
                                                             "sex.implant",
                                                             "sex.diaphragm",
                                                             "sex.none",
                                                             "sex.other",
                                                             "sex.note",
                                                             "pain.cramps",
                                                             "pain.ovulationPain",
                                                             "pain.headache",
                                                             "pain.backache",
                                                             "pain.nausea",
                                                             "pain.tenderBreasts",
                                                             "pain.migraine",
                                                             "pain.other",
                                                             "pain.note",
                                                             "mood.happy",
                                                             "mood.sad",
                                                             "mood.stressed",
                                                             "mood.balanced",
                                                             "mood.fine",
                                                             "mood.anxious",
                                                             "mood.energetic",
                                                             "mood.fatigue",
                                                             "mood.angry",
                                                             "mood.other",
                                                             "mood.note"};

// A file that cannot be imported; the message names the line where there is one.
class ImportError : public std::runtime_error {
public:
    ImportError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

enum class TImportKind { Drip, Periods };

// One day of an import, in drip's terms.
struct TImportDay {
    core::TDateTime Date = 0;
    int Line = 0;
    std::optional<double> Celsius;
    bool TemperatureExcluded = false;
    std::optional<int> Bleeding; // 0 spotting, 1 light, 2 medium, 3 heavy
    bool BleedingExcluded = false;
    std::optional<int> Mucus; // drip's value: 0 t, 1 Ø, 2 f, 3 S, 4 S+
    bool MucusExcluded = false;
    std::optional<int> CervixFirmness; // 0 hard, 1 soft
    bool CervixExcluded = false;
    bool Intercourse = false;
    std::string Note;
    // Pain, mood, desire, contraception and their notes: kept by drip, not here.
    bool OtherRecords = false;
};

struct TImportFile {
    TImportKind Kind = TImportKind::Drip;
    std::vector<TImportDay> Days; // by date, one per date
    // The first days of the periods: the listed starts, or for drip the first day of each
    // bleeding run after at least ten days without one.
    std::vector<core::TDateTime> PeriodStarts;
};

// drip's mucus value from its feeling (0..3) and texture (0..2), as drip computes it.
int DripMucusValue(int feeling, int texture);

// Reads drip's CSV export, or a CSV of periods with a "start" and optionally an "end" column
// (ISO dates, in any order of columns). Refuses, naming the line: an empty file, text that is
// not UTF-8, a header of neither kind, a line with the wrong number of fields, a value that
// cannot be read, a date listed twice, and a day after `today` with more than a note.
TImportFile ReadImportText(std::string_view bytes, core::TDateTime today);
// ReadImportText of a file: one that is missing, no regular file or larger than
// kImportFileLimit is refused with core::FileError naming it.
TImportFile ReadImportFile(const std::string& path, core::TDateTime today);

} // namespace vemora
