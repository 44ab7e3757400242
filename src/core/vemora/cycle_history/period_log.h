#pragma once

#include "core/shared/datetime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

// The file of the period log in the data folder.
inline constexpr const char* kPeriodLogFileName = "period-starts.txt";

// A period that began within this many days after another start belongs to it: the same
// bleeding run, or the same period recorded twice.
inline constexpr int kStartGapDays = 10;

// Every period start the user recorded, one ISO date (YYYY-MM-DD) per line in date order, in
// UTF-8. The file is written durably and only when a start was added or removed. A file that
// cannot be read (a line that is no date, bytes that are no text) is never written over: the
// log is then read-only and says why.
class TPeriodLog {
public:
    explicit TPeriodLog(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    // Reads the file; a missing file is an empty log. Throws core::FileError naming the file
    // and the line; the log is then read-only until a later Load succeeds.
    void Load();
    // The reason the last Load failed; empty when it succeeded.
    const std::string& ReadError() const { return readError_; }
    bool ReadOnly() const { return !readError_.empty(); }

    // The starts in date order, each a whole day.
    const std::vector<core::TDateTime>& Starts() const { return starts_; }
    bool Contains(core::TDateTime day) const;
    // Adds a start; false when it was there already. Throws std::logic_error while read-only.
    bool Add(core::TDateTime day);
    // Removes a start; false when it was not there.
    bool Remove(core::TDateTime day);
    // The start nearest to `day` within `days` days of it, if any.
    std::optional<core::TDateTime> StartNear(core::TDateTime day, int days) const;

    bool Changed() const { return changed_; }
    // Writes the file durably when it changed. Throws core::FileError; the changes then stay.
    void Save();

    // The text the file holds for `starts`.
    static std::string FileText(const std::vector<core::TDateTime>& starts);
    // Reads the text of a period log. Throws core::FileError naming `fileName` and the line.
    static std::vector<core::TDateTime> ParseText(const std::string& fileName,
                                                  const std::string& text);

private:
    void CheckWritable() const;

    std::string fileName_;
    std::vector<core::TDateTime> starts_;
    std::string readError_;
    bool changed_ = false;
};

// A change of the "Last Period" setting from `before` to `after`, as the period log records it:
// a later date is a new period and the earlier start is kept; an earlier date corrects the
// last one, which goes when nothing else (a period mark on the basal chart) stands for it.
// `beforeWasStored` is false while the setting held no date of the user's (the first start).
// A date after `today` is no period that happened, and is not recorded.
void RecordLastPeriodChange(TPeriodLog& log, core::TDateTime before, core::TDateTime after,
                            bool beforeWasStored, bool beforeIsMarked, core::TDateTime today);

// A period mark ("P") set on or taken off `day` of the basal chart, as the period log records
// it: a marked day after at least kStartGapDays days without a mark is a start, and a start
// that now follows a mark within those days is none. `isMarked` tells the marks as they stand
// after the change.
void RecordPeriodMark(TPeriodLog& log, core::TDateTime day,
                      const std::function<bool(core::TDateTime)>& isMarked);

// Parses "YYYY-MM-DD" exactly (a real day of 1900..9999); nothing for anything else.
std::optional<core::TDateTime> ParseIsoDate(std::string_view text);

} // namespace vemora
