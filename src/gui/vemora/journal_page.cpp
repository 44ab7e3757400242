/*
 * Shows and edits the note of one day, kept as a file named after the day's key. ShowDay saves the
 * note on screen before it loads the next one, and savedText_ holds the text as last loaded or
 * written, so an unchanged note causes no write.
 */
#include "gui/vemora/journal_page.h"

#include "core/vemora/journal.h"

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

// Does nothing before the first ShowDay, when there is no key. An emptied note has its file
// removed instead of being written as an empty one.
void TJournalPage::SaveNote() {
    const QString text = ui_note->toPlainText();
    if (noteKey_.isEmpty() || text == savedText_)
        return;
    const std::string fileName = NoteFileName(notesDir_, noteKey_.toStdString());
    if (text.isEmpty()) {
        RemoveNote(fileName);
    } else {
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
        // Qualified because the member of the same name hides the free function.
        vemora::SaveNote(fileName, lines);
    }
    // Reached after the write, so if that throws, the text still counts as changed and the next
    // call tries again.
    savedText_ = text;
}

void TJournalPage::ShowDay(core::TDateTime date) {
    // Must run while noteKey_ still names the old day; a throw here leaves that day and its text
    // in place.
    SaveNote();
    ui_note->clear();
    noteKey_ = QString::fromStdString(DateKey(date));
    QStringList lines;
    for (const std::string& line : LoadNote(NoteFileName(notesDir_, noteKey_.toStdString())))
        lines << QString::fromStdString(line);
    // Joined as the memo gives its text back: lines "a" and "b" become "a\nb", which SaveNote then
    // finds unchanged.
    savedText_ = lines.join(QLatin1Char('\n'));
    if (!lines.isEmpty())
        ui_note->setPlainText(savedText_);
}

} // namespace vemora
