/*
 * Keeps period starts as a sorted list of distinct whole days, read from a text file and written
 * back only after a change. Load fills the list through ParseText, which puts each line that is
 * not blank through ParseIsoDate; a failed load stores a reason that makes the log read-only until
 * a later load succeeds. Add and Remove throw in that state, so the two Record functions test for
 * it first and return. Lookups are binary searches and rely on the order that ParseText, Add and
 * Remove keep.
 */
#include "core/vemora/cycle_history/period_log.h"

#include "core/shared/csv.h"
#include "core/shared/file_io.h"
#include "core/shared/format_text.h"
#include "core/shared/text_codec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vemora {

namespace {

// The caller makes sure that from + count lies within the text. The flag is only ever cleared
// here, so one flag can serve several calls, and the value counts only while it is still true.
int DigitsValue(std::string_view text, std::size_t from, std::size_t count, bool& ok) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            ok = false;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<core::TDateTime> ParseIsoDate(std::string_view text) {
    // The length test comes first, since the fixed positions after it are read without further
    // bounds checks.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    bool ok = true;
    const int year = DigitsValue(text, 0, 4, ok);
    const int month = DigitsValue(text, 5, 2, ok);
    const int day = DigitsValue(text, 8, 2, ok);
    core::TDateTime date = 0;
    if (!ok || year < 1900 || !core::TryEncodeDate(year, month, day, date))
        return std::nullopt;
    return date;
}

TPeriodLog::TPeriodLog(std::string fileName) : fileName_(std::move(fileName)) {}

std::vector<core::TDateTime> TPeriodLog::ParseText(const std::string& fileName,
                                                   const std::string& text) {
    if (!core::IsValidUtf8(text))
        throw core::FileError(fileName + " is not a list of dates: it holds bytes that are no "
                                         "UTF-8 text",
                              fileName, "it holds bytes that are no UTF-8 text");
    std::string_view rest(text);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    std::vector<core::TDateTime> starts;
    int lineNumber = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = core::format_text::Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        if (line.empty())
            continue;
        const auto date = ParseIsoDate(line);
        if (!date) {
            const std::string shown(line.substr(0, 40));
            const std::string reason = "line " + std::to_string(lineNumber) + " (\"" + shown +
                                       "\") is no date of the form YYYY-MM-DD";
            throw core::FileError("Cannot read " + fileName + ": " + reason, fileName, reason);
        }
        starts.push_back(*date);
    }
    // The lines may stand in any order and repeat a date, while Contains, Add and Remove need the
    // list sorted and distinct.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

std::string TPeriodLog::FileText(const std::vector<core::TDateTime>& starts) {
    std::string text;
    text.reserve(starts.size() * 11);
    for (const core::TDateTime start : starts)
        text += core::IsoDate(start) + "\n";
    return text;
}

void TPeriodLog::Load() {
    std::string text;
    try {
        const bool exists = core::ReadWholeFile(fileName_, text);
        starts_ = exists ? ParseText(fileName_, text) : std::vector<core::TDateTime>{};
    } catch (const core::FileError& error) {
        // The old starts and any unsaved change are dropped, so nothing of an earlier load passes
        // for this file's content. The stored reason is what turns ReadOnly on.
        starts_.clear();
        readError_ = error.what();
        changed_ = false;
        throw;
    }
    readError_.clear();
    changed_ = false;
}

bool TPeriodLog::Contains(core::TDateTime day) const {
    return std::binary_search(starts_.begin(), starts_.end(), core::DateOf(day));
}

void TPeriodLog::CheckWritable() const {
    if (ReadOnly())
        throw std::logic_error("The period log could not be read and takes no changes: " +
                               readError_);
}

bool TPeriodLog::Add(core::TDateTime day) {
    CheckWritable();
    day = core::DateOf(day);
    const auto at = std::lower_bound(starts_.begin(), starts_.end(), day);
    if (at != starts_.end() && *at == day)
        return false;
    starts_.insert(at, day);
    changed_ = true;
    return true;
}

bool TPeriodLog::Remove(core::TDateTime day) {
    CheckWritable();
    day = core::DateOf(day);
    const auto at = std::lower_bound(starts_.begin(), starts_.end(), day);
    if (at == starts_.end() || *at != day)
        return false;
    starts_.erase(at);
    changed_ = true;
    return true;
}

std::optional<core::TDateTime> TPeriodLog::StartNear(core::TDateTime day, int days) const {
    std::optional<core::TDateTime> nearest;
    // Starting one above the limit lets the strict comparison accept a distance of exactly `days`.
    // On a tie the earlier start wins: with starts on the 8th and the 12th, the 10th gives the
    // 8th.
    int best = days + 1;
    for (const core::TDateTime start : starts_) {
        const int distance = std::abs(core::DayNumber(start) - core::DayNumber(day));
        if (distance < best) {
            best = distance;
            nearest = start;
        }
    }
    return nearest;
}

void TPeriodLog::Save() {
    if (!changed_ || ReadOnly())
        return;
    core::SaveFileDurably(fileName_, FileText(starts_));
    // Reached only when the write did not throw; after a failure the flag stays set and the next
    // Save tries again.
    changed_ = false;
}

// Moving 1 May to 29 May keeps both as starts, if the first was stored. Moving 29 May back to 27
// May removes the 29th, unless it is marked, and adds the 27th.
void RecordLastPeriodChange(TPeriodLog& log, core::TDateTime before, core::TDateTime after,
                            bool beforeWasStored, bool beforeIsMarked, core::TDateTime today) {
    if (log.ReadOnly())
        return;
    before = core::DateOf(before);
    after = core::DateOf(after);
    today = core::DateOf(today);
    if (before == after)
        return;
    if (after > before) {
        if (beforeWasStored && before <= today)
            log.Add(before);
    } else if (!beforeIsMarked) {
        log.Remove(before);
    }
    if (after <= today)
        log.Add(after);
}

void RecordPeriodMark(TPeriodLog& log, core::TDateTime day,
                      const std::function<bool(core::TDateTime)>& isMarked) {
    if (log.ReadOnly())
        return;
    day = core::DateOf(day);
    const auto followsAMark = [&](core::TDateTime x) {
        for (int back = 1; back <= kStartGapDays; ++back)
            if (isMarked(core::IncDay(x, -back)))
                return true;
        return false;
    };
    if (isMarked(day)) {
        if (!followsAMark(day))
            log.Add(day);
        // With the 5th already a start, a new mark on the 1st takes the 5th out of the log, as it
        // now follows a mark within the gap.
        for (int ahead = 1; ahead <= kStartGapDays; ++ahead) {
            const core::TDateTime next = core::IncDay(day, ahead);
            if (isMarked(next))
                log.Remove(next);
        }
        return;
    }
    log.Remove(day);
    // Taking the mark off the 1st can make the 5th a start, if no other mark lies in the ten days
    // before it. Only the nearest mark ahead is tested, because a later one in this window follows
    // that one within the gap.
    for (int ahead = 1; ahead <= kStartGapDays; ++ahead) {
        const core::TDateTime next = core::IncDay(day, ahead);
        if (isMarked(next)) {
            if (!followsAMark(next))
                log.Add(next);
            break;
        }
    }
}

} // namespace vemora
