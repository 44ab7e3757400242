#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/text_lines.h"
#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <string>

namespace pellory {

inline constexpr int kDaysShown = 7;

// Day names built from a date: the file stem "mmm-dd-yyy" (Mar-05-2024), the heading
// "dddd mmm dd" (Tuesday Mar 05).
std::string DayStem(core::TDateTime date, const core::Locale& locale);
std::string DayHeading(core::TDateTime date, const core::Locale& locale);
// Saturday and Sunday get the pale yellow note colour.
bool IsWeekendDay(core::TDateTime date);

// Where the week starts: today plus a whole number of days.
class TWeek {
public:
    int DayOffset = 0;

    // The date shown by the panel with tag 1..7.
    core::TDateTime DateOfTag(core::TDateTime today, int tag) const;
    core::TDateTime FirstDay(core::TDateTime today) const { return DateOfTag(today, 1); }
    // The offset from today to the picked date, in whole days whatever the times of day.
    void SetWeekStart(core::TDateTime picked, core::TDateTime today);
};

// One day note: the date it shows, its file and folder, and whether a file was loaded.
class TDayNote {
public:
    TDayNote(const TDir& dir, const core::Locale& locale, int tag);

    int Tag() const { return tag_; }
    core::TDateTime NoteDate = 0;
    std::string NoteFile;
    std::string DayFolder;
    std::string Heading;
    bool NoteLoaded = false;
    // Why the note's file could not be read ("" when it was read or is missing). Such a note is
    // shown empty and is not written until the user types into it.
    std::string LoadError;

    // Moves the note to `date`. The text shown so far is written to the old date's file first
    // when a file had been loaded or the user changed the text (`modified`), so typed text is
    // never lost; when that write fails, the note stays on its date and the error is thrown.
    // Returns the new date's text (empty when it has no file or it cannot be read, see
    // LoadError).
    std::string ShowNoteDate(core::TDateTime date, const std::string& shownText, bool modified);
    // Writes the text shown when ShowNoteDate would (a file was loaded, or the text changed).
    // The week writes every note this way before any note changes its date, so that a day
    // that moves from one panel to the next is read after its newest text was written.
    void SaveIfDue(const std::string& shownText, bool modified);
    // Makes NoteFile hold the text (also when empty). A file that already holds exactly this
    // text is left alone, so leaving a note does not flush seven files to disk each time, and
    // a file that could not be read is not emptied. Throws core::FileError.
    void Save(const std::string& text);
    bool FolderExists() const;
    // Creates the day folder (one level); a failure is not reported.
    void MakeDayFolder() const;
    // Makes the day folder when missing and hands it to the desktop; nothing when it cannot be
    // made.
    void OpenDayFolder() const;

private:
    const TDir& dir_;
    const core::Locale& locale_;
    int tag_;
    bool shown_ = false;
    TShownFile saved_; // NoteFile
};

} // namespace pellory
