#pragma once

#include "core/shared/datetime.h"
#include "core/shared/unsaved_files.h"
#include "core/vemora/journal.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace vemora {

// The journal beside the month calendar (`JournalPage`): the day's title, the maximise button
// and the memo with the note of the selected day, kept in one file a day.
class TJournalPage : public QWidget {
    Q_OBJECT
public:
    TJournalPage(std::string notesDir, QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    // Writes the note shown (when the user changed it) and shows the note of `date`. Throws
    // core::FileError when the note shown cannot be written (it then stays shown, under its own
    // day) or when the note of `date` cannot be read (the day is then shown with an empty,
    // read-only memo that says why, and its file is never written).
    void ShowDay(core::TDateTime date);
    // Writes the note shown when the user changed it, or deletes the day's note when the user
    // emptied it; throws core::FileError. A note the user did not touch is never written.
    void SaveNote();
    // The note shown as its file would hold it, for a note that could not be written.
    core::TUnsavedFile UnsavedNote(const std::string& error) const;
    // The edit shown is kept elsewhere or given up: it stays shown and is not written here.
    void DropEdit();
    // The key of the day whose note is shown; empty before the first day.
    const QString& NoteKey() const { return noteKey_; }

signals:
    void MaximizeClicked();

private:
    std::vector<std::string> NoteLines() const;

    std::string notesDir_;
    QString noteKey_;
    QString savedText_; // the note as its file holds it
    TSavedNote saved_;
    bool loadFailed_ = false;
    QLabel* ui_calendar_day2 = nullptr;
    QPlainTextEdit* ui_note = nullptr;
};

} // namespace vemora
