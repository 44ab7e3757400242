#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"
#include "core/vemora/cycle_history/cycle_stats.h"
#include "core/vemora/cycle_history/import_file.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

class TBasalChart;
class TPeriodLog;

// Where an import writes.
struct TImportFolders {
    std::string BasalDir;
    std::string NotesDir;
    std::string PeriodLogFile;
};

class TDir;

// The import's files in Vemora's data folders.
TImportFolders ImportFoldersOf(const TDir& dir);

// What an import would do, for the preview, and what it did.
struct TImportCounts {
    int Days = 0;              // days in the file
    int Temperatures = 0;      // readings written
    int Signs = 0;             // period, mucus, cervix and intercourse marks written
    int Notes = 0;             // journal notes added to
    int PeriodStarts = 0;      // starts new to the period log
    int StartsKnown = 0;       // starts the log holds already (within ten days)
    int OffScale = 0;          // readings outside the chart's 36.30 to 37.05 degrees Celsius
    int Excluded = 0;          // readings and signs the file marks as excluded
    int MucusOnPeriodDays = 0; // the chart holds one discharge sign a day: the period's
    int OtherRecords = 0;      // days with pain, mood, desire or contraception, not kept here
    int NotesThere = 0;        // notes the journal holds already
    int Conflicts = 0;         // days where a different value is already recorded

    bool operator==(const TImportCounts&) const = default;
};

// The counts as the preview lists them (`written` false: "to add") and as the end of an import
// reports them ("added"): what goes in, then what does not and why, then the days where a
// different value is recorded already.
std::vector<std::string> ImportCountLines(const TImportCounts& counts, bool written);

// The temperature row of a reading in degrees Celsius: the nearest of the chart's rows, 0 when
// it lies more than half a row beyond the scale.
int BasalRowOfCelsius(double celsius);
// The discharge sign of drip's mucus value: 0-1 dry "D", 2-3 sticky "S", 4 wet "W".
std::string DischargeOfMucus(int value);

// An import into the basal chart, the journal and the period log, worked out in memory first
// and then written in one go.
class TCycleImport {
public:
    TCycleImport(TImportFile file, TImportFolders folders, const core::Locale& locale,
                 core::TDateTime lastPeriod);
    ~TCycleImport();
    TCycleImport(const TCycleImport&) = delete;
    TCycleImport& operator=(const TCycleImport&) = delete;

    const TImportFile& File() const { return file_; }

    // Reads what is recorded now and works out every change. Where a different value is
    // recorded already it is kept, unless `replace`. Throws core::FileError naming a file that
    // cannot be read; nothing is written then, nor by Write.
    void Prepare(bool replace);
    const TImportCounts& Counts() const { return counts_; }
    // The latest imported start, when it is later than the last period, or the last period is
    // not a recorded start (a setting never changed since the first start).
    std::optional<core::TDateTime> NewLastPeriod() const { return newLastPeriod_; }
    // The cycles of the period log as it will be.
    std::vector<TCycle> CyclesAfter() const;
    // The files Write would write, in order.
    std::vector<std::string> FilesToWrite() const;

    // Checks that every file can be written, then writes each durably: a file holds its old
    // content or the whole new one. Throws core::FileError naming the file; when the check
    // fails nothing is written.
    void Write();

private:
    TImportFile file_;
    TImportFolders folders_;
    core::Locale locale_;
    core::TDateTime lastPeriod_;
    std::unique_ptr<TBasalChart> chart_;
    std::unique_ptr<TPeriodLog> log_;
    std::map<std::string, std::string> notes_; // file -> new content
    TImportCounts counts_;
    std::optional<core::TDateTime> newLastPeriod_;
    bool prepared_ = false;
};

} // namespace vemora
