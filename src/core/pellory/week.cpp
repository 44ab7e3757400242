/*
 * Maps the panels of a week to dates and keeps each panel's note in step with its day's file.
 * Moving a note first writes the text of the day it leaves, then derives heading, file and folder
 * from the new date, and then loads that file.
 */
#include "core/pellory/week.h"

#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"

#include <cmath>

namespace pellory {

std::string DayStem(core::TDateTime date, const core::Locale& locale) {
    return core::FormatDateTime("mmm-dd-yyy", date, locale);
}

std::string DayHeading(core::TDateTime date, const core::Locale& locale) {
    return core::FormatDateTime("dddd mmm dd", date, locale);
}

bool IsWeekendDay(core::TDateTime date) {
    const int day = core::DayOfWeek(date);
    return day == 1 || day == 7;
}

core::TDateTime TWeek::DateOfTag(core::TDateTime today, int tag) const {
    // With DayOffset -2, tag 3 gives -2 + 3 - 1 = 0, which is today.
    return core::IncDay(core::DateOf(today), DayOffset + tag - 1);
}

void TWeek::SetWeekStart(core::TDateTime picked, core::TDateTime today) {
    DayOffset = core::DayNumber(picked) - core::DayNumber(today);
}

TDayNote::TDayNote(const TDir& dir, const core::Locale& locale, int tag)
    : dir_(dir), locale_(locale), tag_(tag) {}

std::string TDayNote::ShowNoteDate(core::TDateTime date, const std::string& shownText,
                                   bool modified) {
    // Must run while NoteFile still names the old day; a throw here leaves the date, heading and
    // paths as they were.
    SaveIfDue(shownText, modified);
    NoteDate = core::DateOf(date);
    Heading = DayHeading(NoteDate, locale_);
    const std::string stem = DayStem(NoteDate, locale_);
    NoteFile = dir_.DBDir + stem + ".txt";
    DayFolder = dir_.UserDataDir + stem;
    shown_ = true;
    LoadError.clear();
    std::string text;
    try {
        if (saved_.Load(NoteFile, text))
            NoteLoaded = true;
    } catch (const core::FileError& error) {
        LoadError = error.what();
    }
    return text;
}

void TDayNote::SaveIfDue(const std::string& shownText, bool modified) {
    if (shown_ && (NoteLoaded || modified))
        Save(shownText);
}

void TDayNote::Save(const std::string& text) {
    // Before the first ShowNoteDate there is no file name and so nothing to write.
    if (NoteFile.empty())
        return;
    saved_.Save(NoteFile, text);
}

bool TDayNote::FolderExists() const {
    return core::DirectoryExists(DayFolder);
}

void TDayNote::MakeDayFolder() const {
    core::MakeFolderIfMissing(DayFolder);
}

void TDayNote::OpenDayFolder() const {
    MakeDayFolder();
    // MakeDayFolder returns no result, so the folder itself is looked for.
    if (FolderExists())
        dir_.OpenFolder(DayFolder);
}

} // namespace pellory
