/*
 * Shows one day's note in a memo and keeps it in that day's file. ShowDay saves the note on screen
 * under its old key, then switches the key and loads the new day. Whether SaveNote touches the
 * disk depends on the key, on loadFailed_ and on the document's modified flag, so code that fills
 * the memo has to clear that flag afterwards. savedText_ holds the text last loaded or saved and
 * is what an edit is compared with.
 */
#include "gui/vemora/host/journal_page.h"

#include "core/shared/file_io.h"
#include "core/vemora/journal.h"
#include "gui/shared/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vemora {

TJournalPage::TJournalPage(std::string notesDir, QWidget* parent)
    : QWidget(parent), notesDir_(std::move(notesDir)) {
    setObjectName(QStringLiteral("JournalPage"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    ui_calendar_day2 = new QLabel(this);
    ui_calendar_day2->setObjectName(QStringLiteral("ui_calendar_day2"));
    QFont title = ui_calendar_day2->font();
    title.setPixelSize(16);
    title.setBold(true);
    ui_calendar_day2->setFont(title);
    auto* imgMaximize = new QToolButton(this);
    imgMaximize->setObjectName(QStringLiteral("imgMaximize"));
    imgMaximize->setToolTip(QStringLiteral("Maximize"));
    imgMaximize->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    imgMaximize->setAutoRaise(true);
    connect(imgMaximize, &QToolButton::clicked, this, &TJournalPage::MaximizeClicked);
    top->addWidget(ui_calendar_day2, 1);
    top->addWidget(imgMaximize);

    ui_note = new QPlainTextEdit(this);
    ui_note->setObjectName(QStringLiteral("ui_note"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    ui_note->setFont(arial);
    QPalette yellow = ui_note->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 215));
    ui_note->setPalette(yellow);
    column->addLayout(top);
    column->addWidget(ui_note, 1);
}

void TJournalPage::SetTitle(const QString& text) {
    ui_calendar_day2->setText(text);
}

// The saved text and the modified flag are updated only after the file operation. If that throws,
// both stay as they were and the next call tries again.
void TJournalPage::SaveNote() {
    // Only the user's edits change a note: what was shown untouched is never written again.
    if (noteKey_.isEmpty() || loadFailed_ || !ui_note->document()->isModified())
        return;
    const QString text = gui::ShownText(ui_note);
    // An edit that was taken back, such as "abc" changed to "abcd" and back to "abc", sets the
    // flag but needs no write.
    if (text == savedText_) {
        ui_note->document()->setModified(false);
        return;
    }
    const std::string fileName = NoteFileName(notesDir_, noteKey_.toStdString());
    if (text.isEmpty()) {
        RemoveNote(fileName); // the user emptied the day's note
    } else {
        saved_.Save(fileName, NoteLines());
    }
    savedText_ = text;
    ui_note->document()->setModified(false);
}

// Uses the same file name and lines as SaveNote but writes nothing, so the text can be offered
// elsewhere after a failed save.
core::TUnsavedFile TJournalPage::UnsavedNote(const std::string& error) const {
    const std::string fileName = NoteFileName(notesDir_, noteKey_.toStdString());
    return {fileName, saved_.FileContent(fileName, NoteLines()), error};
}

// With the flag cleared SaveNote returns at once, which lets ShowDay move on to another day after
// a failed save.
void TJournalPage::DropEdit() {
    ui_note->document()->setModified(false);
}

// Splitting an empty string would give one empty line, so empty text is handled apart and gives no
// lines. "a", a blank line and "b" give three.
std::vector<std::string> TJournalPage::NoteLines() const {
    std::vector<std::string> lines;
    const QString text = gui::ShownText(ui_note);
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
    return lines;
}

void TJournalPage::ShowDay(core::TDateTime date) {
    // Has to come first: it still needs the old key and text, and if it throws, nothing of the
    // shown day has changed yet.
    SaveNote();
    ui_note->clear();
    noteKey_ = QString::fromStdString(DateKey(date));
    savedText_.clear();
    // Undoes the read-only state a failed load left behind, so that the new day can be edited.
    if (loadFailed_) {
        loadFailed_ = false;
        ui_note->setReadOnly(false);
        ui_note->setPlaceholderText(QString());
    }
    std::vector<std::string> read;
    try {
        read = saved_.Load(NoteFileName(notesDir_, noteKey_.toStdString()));
    } catch (const core::FileError& error) {
        // The day is shown, its note is not: it stays as it is on the disk, untouched.
        loadFailed_ = true;
        ui_note->setReadOnly(true);
        ui_note->setPlaceholderText(QString::fromUtf8(error.what()));
        throw;
    }
    QStringList lines;
    for (const std::string& line : read)
        lines << QString::fromStdString(line);
    savedText_ = lines.join(QLatin1Char('\n'));
    if (!lines.isEmpty())
        ui_note->setPlainText(savedText_);
    // Text loaded from the file is not an edit by the user and must not be written back.
    ui_note->document()->setModified(false);
}

} // namespace vemora
