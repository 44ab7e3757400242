#pragma once

#include "core/pellory/week.h"
#include "gui/pellory/day_heading.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace pellory {

// One day's note, embedded in a day panel of the week page: the heading, the text area and a
// bottom bar with the print button and the day-folder pictures.
class TEdit : public QWidget {
    Q_OBJECT
public:
    TEdit(const TDir& dir, const core::Locale& locale, QWidget* hostPanel);

    QWidget* HostPanel() const { return HostPanel_; }
    // The note's text area, for the Edit menu.
    QPlainTextEdit* TextArea() const { return Memo1; }
    int Tag() const { return note_.Tag(); }
    const TDayNote& Note() const { return note_; }
    core::TDateTime NoteDate() const { return note_.NoteDate; }
    bool NoteLoaded() const { return note_.NoteLoaded; }

    // Writes the text shown so far where that is due, then shows `date` (see TDayNote).
    void ShowNoteDate(core::TDateTime date);
    // Writes the text shown where a move would write it; afterwards the text counts as saved.
    void SaveIfDue();
    // Writes the text area to the note file (also when empty, unless the file could not be
    // read). Throws core::FileError.
    void SaveNote();
    // The note file and what it should hold, for a note that cannot be written.
    std::string FileContent() const;

signals:
    // The text area lost the focus.
    void MemoExit();
    // The text area was clicked or got the focus.
    void MemoEnter(TEdit* note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void print_buttonClick();
    void save_pdf_buttonClick();
    void FolderOpenClick();

private:
    void BuildTopBar();
    void BuildTextArea();
    void BuildBottomBar();
    void ShowFolderPicture();

    QWidget* HostPanel_;
    QWidget* TopBar = nullptr;
    TDayHeading* Date_Label = nullptr;
    QLabel* Unreadable_Label = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* BottomBar = nullptr;
    QToolButton* print_button = nullptr;
    QToolButton* save_pdf_button = nullptr;
    QLabel* FolderOpen = nullptr;
    QLabel* FolderCreate = nullptr;
    QLabel* sepeartor = nullptr;
    TDayNote note_;
};

} // namespace pellory
