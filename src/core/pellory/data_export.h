#pragma once

#include "core/pellory/dir.h"
#include "core/shared/data_export.h"
#include "core/shared/locale.h"

#include <string>
#include <vector>

namespace pellory {

// The planner's data as CSV tables, read from the files when each part is written:
//   day_notes.csv  Date, Note                       one row per day whose note holds text
//   projects.csv   Project, Category, List, Item    one row per line of a project's lists
//   ledger.csv     Project, Item, Date, Debit, Credit             one row per ledger entry
//   time_log.csv   Project, Date, Start, End, Hours  one row per run of marked half-hours
//   lists.csv      Topic, List                       one row per topic of "My Lists" with text
//   decisions.csv  Topic, Reasons For, Reasons Against, Final Decision, Done, Next Step,
//                  Links, Other                      one row per decision topic with text
// `locale` is the one the files were written in: it names the day-note files and reads the
// ledger's dates and amounts. Nothing is written into the data folders. A file that exists but
// cannot be read stops the part with core::FileError.
std::vector<core::TExportPart> ExportParts(const TDir& dir, const core::Locale& locale);

// The projects an export covers, in the order of the project list: every entry that is not a
// separator (trimmed, each name once), then the folders of projects taken off the list that
// still hold data, and first of all the lists of no project when they hold any.
struct TExportedProject {
    std::string Name;
    std::string Category; // the headings the project stands under, joined by "; "
};
std::vector<TExportedProject> ExportedProjects(const TDir& dir);

// A ledger date "mmm d, yyyy" (as new entries get it) or a date in the locale's short format
// as YYYY-MM-DD; any other text as it stands.
std::string LedgerDateText(const std::string& cell, const core::Locale& locale);
// A ledger amount that reads as a number, with a dot; any other text as it stands.
std::string LedgerAmountText(const std::string& cell, const core::Locale& locale);

} // namespace pellory
