/*
 * Brings the days of a parsed cycle file into the program's own records: the temperature chart,
 * the journal notes and the period log. Prepare loads the current records, merges the file into
 * them in memory and counts what would change, so that the counts, the resulting cycles and the
 * list of files can be shown first. Write then checks those files and saves them. It needs a
 * Prepare before it, and a successful Write uses that one up. The parsed days are not altered, so
 * Prepare can run again with another choice about replacing values.
 */
#include "core/vemora/cycle_history/cycle_import.h"

#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/shared/format_text.h"
#include "core/vemora/cycle_history/period_log.h"
#include "core/vemora/dir.h"
#include "core/vemora/journal.h"
#include "core/vemora/trackers/basal/basal.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vemora {

namespace {

// A final line break leaves an empty last line, which the trimming drops: "a\nb\n" gives a and b,
// and an empty note gives no lines at all.
std::vector<std::string> NoteLines(const std::string& note) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = note.find('\n', from);
        lines.push_back(note.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    while (!lines.empty() && core::format_text::Trim(lines.back()).empty())
        lines.pop_back();
    return lines;
}

// Looks for part as one unbroken run of whole lines: the note a, b, c holds b, c but not a, c.
bool HoldsLines(const std::vector<std::string>& note, const std::vector<std::string>& part) {
    if (part.empty())
        return true;
    for (std::size_t at = 0; at + part.size() <= note.size(); ++at)
        if (std::equal(part.begin(), part.end(), note.begin() + static_cast<long>(at)))
            return true;
    return false;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// A save of `path` would fail: a target that is no regular file or is read-only, or a folder
// that takes no new files.
void CheckCanWrite(const std::string& path) {
    const auto refuse = [&](const std::string& reason) {
        throw core::FileError("Cannot write " + path + ": " + reason, path, reason);
    };
    struct stat info {};
    // A file that does not exist yet passes this step, and then only its folder decides.
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            refuse("it is not a regular file");
        if ((info.st_mode & S_IWUSR) == 0)
            refuse("the file is read-only");
    } else if (errno != ENOENT) {
        refuse(std::strerror(errno));
    }
    if (::access(FolderOf(path).c_str(), W_OK | X_OK) != 0)
        refuse(std::string("its folder cannot be written (") + std::strerror(errno) + ")");
}

} // namespace

TImportFolders ImportFoldersOf(const TDir& dir) {
    return {dir.BasalDir, dir.NotesDir, dir.DataDir + kPeriodLogFileName};
}

std::vector<std::string> ImportCountLines(const TImportCounts& c, bool written) {
    const std::string verb = written ? " added" : " to add";
    std::vector<std::string> lines = {
        "Days in the file: " + std::to_string(c.Days),
        "Temperatures" + verb + ": " + std::to_string(c.Temperatures),
        "Signs" + verb + " (period, mucus, cervix, intercourse): " + std::to_string(c.Signs),
        "Journal notes" + verb + ": " + std::to_string(c.Notes),
        "Period starts" + verb + ": " + std::to_string(c.PeriodStarts) +
            (c.StartsKnown > 0 ? " (" + std::to_string(c.StartsKnown) + " recorded already)" : "")};
    std::vector<std::string> skipped;
    const auto skip = [&](int count, const std::string& what) {
        if (count > 0)
            skipped.push_back("    " + std::to_string(count) + " " + what);
    };
    // The literal is split because the C after \xB0 would otherwise be read as another hex digit
    // of the escape.
    skip(c.OffScale, "readings off the chart's scale (36.30 to 37.05 \xC2\xB0"
                     "C)");
    skip(c.Excluded, "readings or signs the file marks as excluded");
    skip(c.MucusOnPeriodDays, "mucus signs on period days (the chart keeps the period)");
    skip(c.OtherRecords, "days of pain, mood, desire or contraception (not kept here)");
    skip(c.NotesThere, "notes the journal holds already");
    if (!skipped.empty()) {
        lines.push_back("Not imported:");
        lines.insert(lines.end(), skipped.begin(), skipped.end());
    }
    if (c.Conflicts > 0)
        lines.push_back("Days where a different value is recorded already: " +
                        std::to_string(c.Conflicts));
    return lines;
}

int BasalRowOfCelsius(double celsius) {
    // The distance from row 1, counted in rows: 3.4 rounds to 3 and gives row 4.
    const double steps = (CelsiusOfRow(1) - celsius) / (CelsiusOfRow(1) - CelsiusOfRow(2));
    constexpr double kSlack = 1e-9;
    // Half a row beyond either end still counts, with slack for rounding errors. The test is
    // written as a negation so that NaN gives 0 too.
    if (!(steps >= -0.5 - kSlack && steps <= kBasalRows - 0.5 + kSlack))
        return 0;
    // At the very edge lround moves away from zero, -0.5 to -1, which would give row 0; the clamp
    // brings that back to row 1.
    return std::clamp(1 + static_cast<int>(std::lround(steps)), 1, kBasalRows);
}

std::string DischargeOfMucus(int value) {
    return value >= 4 ? "W" : value >= 2 ? "S" : "D";
}

TCycleImport::TCycleImport(TImportFile file, TImportFolders folders, const core::Locale& locale,
                           core::TDateTime lastPeriod)
    : file_(std::move(file)), folders_(std::move(folders)), locale_(locale),
      lastPeriod_(core::DateOf(lastPeriod)) {}

TCycleImport::~TCycleImport() = default;

void TCycleImport::Prepare(bool replace) {
    // Set again only at the end, so a Prepare that throws leaves Write refusing to run.
    prepared_ = false;
    counts_ = {};
    notes_.clear();
    newLastPeriod_.reset();
    chart_ = std::make_unique<TBasalChart>(folders_.BasalDir, locale_);
    log_ = std::make_unique<TPeriodLog>(folders_.PeriodLogFile);
    log_->Load();
    core::TYearTables& tables = chart_->Tables();
    counts_.Days = static_cast<int>(file_.Days.size());

    for (const TImportDay& day : file_.Days) {
        // One flag for the whole day, so a day with three differing cells counts as one conflict,
        // whether or not they are replaced.
        bool conflict = false;
        // Sets a cell to what the file says; a different value recorded already stays unless
        // replaced. True when the cell changes.
        const auto put = [&](int column, const std::string& value) {
            const std::string now(core::format_text::Trim(tables.Cell(day.Date, column)));
            if (now == value)
                return false;
            if (!now.empty()) {
                conflict = true;
                if (!replace)
                    return false;
            }
            tables.SetCell(day.Date, column, value);
            return true;
        };
        if (day.Celsius) {
            const int row = day.TemperatureExcluded ? 0 : BasalRowOfCelsius(*day.Celsius);
            if (day.TemperatureExcluded)
                ++counts_.Excluded;
            else if (row == 0)
                ++counts_.OffScale;
            else if (put(kBasalBar, std::to_string(row))) {
                // Both texts come from the row, not from the file's reading, so the bar and the
                // two numbers agree. They are left alone when put did not change the bar.
                tables.SetCell(day.Date, kBasalFahrenheit,
                               core::FormatFloat("0.00", FahrenheitOfRow(row), locale_));
                tables.SetCell(day.Date, kBasalCelsius,
                               core::FormatFloat("0.00", CelsiusOfRow(row), locale_));
                ++counts_.Temperatures;
            }
        }
        // Period and mucus share one chart column, and the period wins. Bleeding marked as
        // excluded leaves the text empty, so a mucus sign can still take the cell.
        std::string discharge;
        if (day.Bleeding && day.BleedingExcluded)
            ++counts_.Excluded;
        else if (day.Bleeding)
            discharge = "P";
        if (day.Mucus && day.MucusExcluded)
            ++counts_.Excluded;
        else if (day.Mucus && discharge.empty())
            discharge = DischargeOfMucus(*day.Mucus);
        else if (day.Mucus)
            ++counts_.MucusOnPeriodDays;
        if (!discharge.empty() && put(kBasalDischarge, discharge))
            ++counts_.Signs;
        if (day.CervixFirmness && day.CervixExcluded)
            ++counts_.Excluded;
        else if (day.CervixFirmness && put(kBasalCervix, *day.CervixFirmness == 1 ? "S" : "H"))
            ++counts_.Signs;
        if (day.Intercourse && put(kBasalIntercourse, "*"))
            ++counts_.Signs;
        if (day.OtherRecords)
            ++counts_.OtherRecords;
        if (conflict)
            ++counts_.Conflicts;

        // Notes are appended to, whatever the replace argument says.
        if (const std::vector<std::string> added = NoteLines(day.Note); !added.empty()) {
            const std::string fileName = NoteFileName(folders_.NotesDir, DateKey(day.Date));
            TSavedNote saved;
            std::vector<std::string> lines = saved.Load(fileName);
            while (!lines.empty() && core::format_text::Trim(lines.back()).empty())
                lines.pop_back();
            // With this check, importing the same file a second time does not repeat its text in
            // an unchanged note.
            if (HoldsLines(lines, added)) {
                ++counts_.NotesThere;
                // Leaves the rest of this day's pass, so steps that every day needs belong above
                // the note.
                continue;
            }
            lines.insert(lines.end(), added.begin(), added.end());
            if (lines.size() > core::kMaxNoteLines)
                throw core::FileError("Cannot add to " + fileName +
                                          ": the note would be longer than a note can be",
                                      fileName, "the note would be longer than a note can be");
            notes_[fileName] = saved.FileContent(fileName, lines);
            ++counts_.Notes;
        }
    }

    // Asked before the starts below are added, so the log answers for what it held already. The
    // chart has this import's signs by now, so a period sign just put on that day counts as well.
    const bool lastPeriodRecorded =
        log_->Contains(lastPeriod_) ||
        core::format_text::Trim(tables.Cell(lastPeriod_, kBasalDischarge)) == "P";
    for (const core::TDateTime start : file_.PeriodStarts) {
        if (log_->StartNear(start, kStartGapDays)) {
            ++counts_.StartsKnown;
            continue;
        }
        log_->Add(start);
        ++counts_.PeriodStarts;
    }
    if (!file_.PeriodStarts.empty()) {
        // The last element is taken as the latest, so PeriodStarts must be in ascending order.
        const core::TDateTime latest = file_.PeriodStarts.back();
        // A later start always moves the last period forward. An earlier one replaces it only when
        // the present date is recorded in neither the log nor the chart: with 10 March set but
        // unrecorded and 2 March in the file, 2 March is taken.
        if (latest > lastPeriod_ || (!lastPeriodRecorded && latest != lastPeriod_))
            newLastPeriod_ = latest;
    }
    prepared_ = true;
}

// Tests log_ and not prepared_, so the cycles remain available after Write.
std::vector<TCycle> TCycleImport::CyclesAfter() const {
    return log_ ? Cycles(log_->Starts()) : std::vector<TCycle>{};
}

std::vector<std::string> TCycleImport::FilesToWrite() const {
    std::vector<std::string> files;
    if (!prepared_)
        return files;
    for (const int year : chart_->Tables().ChangedYears())
        files.push_back(chart_->Tables().FileName(year));
    for (const auto& [fileName, content] : notes_)
        files.push_back(fileName);
    if (log_->Changed())
        files.push_back(log_->FileName());
    return files;
}

void TCycleImport::Write() {
    if (!prepared_)
        throw std::logic_error("The import was not prepared");
    // All targets are checked before the first save, so a read-only file stops the import while
    // nothing has been changed yet.
    for (const std::string& file : FilesToWrite())
        CheckCanWrite(file);
    chart_->Tables().Save();
    for (const auto& [fileName, content] : notes_)
        core::SaveFileDurably(fileName, content);
    log_->Save();
    prepared_ = false;
}

} // namespace vemora
