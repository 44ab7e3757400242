/*
 * Shows and edits the note of one day inside a host panel. The widget owns the visible text and
 * its modified flag, while note_ keeps the date, heading, load error and folder; ShowNoteDate and
 * SaveIfDue hand text and flag over to it. The constructor builds the parts from top to bottom,
 * and ShowNoteDate then refreshes all of them for a date. Clicks on the pictures and focus changes
 * of the text area arrive through eventFilter, which turns them into folder actions and signals.
 */
#include "gui/pellory/day_note.h"

#include "core/pellory/text_lines.h"
#include "gui/pellory/pictures.h"
#include "gui/pellory/plain_text_area.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/unreadable_label.h"
#include "gui/shared/message_box.h"
#include "gui/shared/plain_text.h"
#include "gui/shared/read_failure.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pellory {

namespace {

// ShowNoteDate gives this colour to both the text area and the bottom bar, so that a weekend note
// looks like one surface.
const QColor kWeekendColour(255, 255, 240);

// A QLabel has no clicked signal, so the caller must install an event filter on the result for the
// picture to react. The parent owns the label.
QLabel* FolderPicture(const QString& name, const QString& picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(Picture(picture, 20));
    label->setToolTip(QStringLiteral("Open Data Folder"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// The host panel must not be null and must carry its "Tag" property before this runs: the tag goes
// into note_ and the object name, so tag 3 gives "Edit3". A missing property reads as 0.
TEdit::TEdit(const TDir& dir, const core::Locale& locale, QWidget* hostPanel)
    : QWidget(hostPanel), HostPanel_(hostPanel),
      note_(dir, locale, hostPanel->property("Tag").toInt()) {
    setObjectName(QStringLiteral("Edit%1").arg(note_.Tag()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each builder appends to the same vertical layout, so the order of the calls is the order on
    // screen. The buttons connected below exist only once BuildBottomBar has run.
    BuildTopBar();
    BuildTextArea();
    BuildBottomBar();
    connect(print_button, &QToolButton::clicked, this, &TEdit::print_buttonClick);
    connect(save_pdf_button, &QToolButton::clicked, this, &TEdit::save_pdf_buttonClick);
}

// The heading, on one line in every panel.
void TEdit::BuildTopBar() {
    TopBar = new QWidget(this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    auto* top = new QHBoxLayout(TopBar);
    top->setContentsMargins(4, 4, 4, 4);
    Date_Label = new TDayHeading(TopBar);
    Date_Label->setObjectName(QStringLiteral("Date_Label"));
    // TDayHeading paints its own text with the label's palette and foreground role, so WindowText
    // is the colour that reaches it.
    QPalette red = Date_Label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Date_Label->setPalette(red);
    QFont bold = Date_Label->font();
    bold.setBold(true);
    Date_Label->setFont(bold);
    top->addWidget(Date_Label);
    layout()->addWidget(TopBar);
    // Says why a note is empty when its file could not be read.
    Unreadable_Label = MakeUnreadableLabel(this);
    Unreadable_Label->setContentsMargins(4, 2, 4, 2);
    Unreadable_Label->setText(
        QStringLiteral("This day's note could not be read; it is kept as it is."));
    layout()->addWidget(Unreadable_Label);
}

// The text area is two pixels narrower than the note: a pixel of the panel shows either side.
void TEdit::BuildTextArea() {
    Memo1 = new TPlainTextArea(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    // Focus events go to the text area itself but mouse presses go to its viewport, so eventFilter
    // has to watch both.
    Memo1->installEventFilter(this);
    Memo1->viewport()->installEventFilter(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(1, 0, 1, 0);
    row->addWidget(Memo1);
    // QWidget::layout() returns a plain QLayout, which cannot add a layout with a stretch; the
    // cast holds because the constructor installed a QVBoxLayout. The stretch of 1 gives the text
    // area the spare height.
    static_cast<QVBoxLayout*>(layout())->addLayout(row, 1);
}

void TEdit::BuildBottomBar() {
    BottomBar = new QWidget(this);
    BottomBar->setObjectName(QStringLiteral("BottomBar"));
    // Without this the bar would not paint the Window colour that ShowNoteDate sets.
    BottomBar->setAutoFillBackground(true);
    auto* bottom = new QHBoxLayout(BottomBar);
    bottom->setContentsMargins(2, 2, 2, 2);
    bottom->setSpacing(2);
    print_button = new QToolButton(BottomBar);
    print_button->setObjectName(QStringLiteral("print_button"));
    print_button->setIcon(PictureIcon(QStringLiteral("printer")));
    print_button->setToolTip(QStringLiteral("Print"));
    print_button->setAutoRaise(true);
    save_pdf_button = new QToolButton(BottomBar);
    save_pdf_button->setObjectName(QStringLiteral("save_pdf_button"));
    save_pdf_button->setIcon(PictureIcon(QStringLiteral("pdf")));
    save_pdf_button->setToolTip(QStringLiteral("Save as PDF\u2026"));
    save_pdf_button->setAutoRaise(true);
    sepeartor = FolderPicture(QStringLiteral("sepeartor"), QStringLiteral("separator"), BottomBar);
    FolderOpen =
        FolderPicture(QStringLiteral("FolderOpen"), QStringLiteral("folder-open"), BottomBar);
    FolderCreate =
        FolderPicture(QStringLiteral("FolderCreate"), QStringLiteral("folder-create"), BottomBar);
    bottom->addWidget(print_button);
    bottom->addWidget(save_pdf_button);
    bottom->addWidget(sepeartor);
    bottom->addWidget(FolderOpen);
    bottom->addWidget(FolderCreate);
    bottom->addStretch(1);
    for (QLabel* picture : {sepeartor, FolderOpen, FolderCreate})
        picture->installEventFilter(this);
    layout()->addWidget(BottomBar);
}

// The old text and its modified flag go to note_ first, because the text area is overwritten
// further down. After that call note_ describes the new date, and the colours, heading and error
// label are all taken from it.
void TEdit::ShowNoteDate(core::TDateTime date) {
    const std::string text = note_.ShowNoteDate(date, gui::ShownText(Memo1).toStdString(),
                                                Memo1->document()->isModified());
    const QColor colour = IsWeekendDay(note_.NoteDate) ? kWeekendColour : QColor(Qt::white);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, colour);
    Memo1->setPalette(memo);
    QPalette bar = BottomBar->palette();
    bar.setColor(QPalette::Window, colour);
    BottomBar->setPalette(bar);
    Date_Label->setText(QString::fromStdString(note_.Heading));
    SetAreaText(Memo1, QString::fromStdString(text));
    // Freshly loaded text must not count as typing, or the next save or change of date would take
    // it for an edit.
    Memo1->document()->setModified(false);
    ShowFolderPicture();
    // The tooltip is set on each change of date, so a readable day also clears the error text of
    // the day before.
    Unreadable_Label->setToolTip(QString::fromStdString(note_.LoadError));
    Unreadable_Label->setVisible(!note_.LoadError.empty());
    // A note whose file could not be read takes no typing: nothing could be saved over it.
    Memo1->setReadOnly(!note_.LoadError.empty());
    // Said in a box once a session, however often the week comes back to the day; the label
    // says it every time.
    if (!note_.LoadError.empty())
        gui::TReadFailureNotice::Of(window()).Show({{}, note_.LoadError});
}

// The modified flag is cleared only after note_ returns, so an exception from it leaves the text
// marked as changed.
void TEdit::SaveIfDue() {
    note_.SaveIfDue(gui::ShownText(Memo1).toStdString(), Memo1->document()->isModified());
    Memo1->document()->setModified(false);
}

// Passes the text on whether or not it was modified, and leaves the modified flag as it stands.
void TEdit::SaveNote() {
    note_.Save(gui::ShownText(Memo1).toStdString());
}

std::string TEdit::FileContent() const {
    return TextFileContent(gui::ShownText(Memo1).toStdString());
}

// Exactly one of the two pictures is visible, depending on whether the day's folder exists.
void TEdit::ShowFolderPicture() {
    const bool exists = note_.FolderExists();
    FolderOpen->setVisible(exists);
    FolderCreate->setVisible(!exists);
}

// The filter only watches: the base class returns false, so the text area and the labels still
// handle their events. The first click into the text can emit MemoEnter twice, once for the focus
// and once for the press, so receivers should tolerate a repeat.
bool TEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::FocusOut)
        emit MemoExit();
    else if ((watched == Memo1 && event->type() == QEvent::FocusIn) ||
             (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress))
        emit MemoEnter(this);
    else if ((watched == FolderOpen || watched == FolderCreate || watched == sepeartor) &&
             event->type() == QEvent::MouseButtonRelease)
        FolderOpenClick();
    return QWidget::eventFilter(watched, event);
}

// Prints the text as it stands on screen, unsaved typing included. ShowNoteDate sets heading and
// text together, so the two belong to the same day.
void TEdit::print_buttonClick() {
    PrintLinesWithCount(this, QString::fromStdString(note_.Heading),
                        AreaLines(Memo1->toPlainText()), Memo1->font(), kDayNoteLayout);
}

void TEdit::save_pdf_buttonClick() {
    const QString heading = QString::fromStdString(note_.Heading);
    SaveLinesAsPdf(this, heading, AreaLines(Memo1->toPlainText()), Memo1->font(), kDayNoteLayout,
                   heading);
}

// All three pictures lead here, the separator included. The pictures are then switched directly to
// the open one, without asking note_ again whether the folder exists.
void TEdit::FolderOpenClick() {
    note_.OpenDayFolder();
    FolderOpen->setVisible(true);
    FolderCreate->setVisible(false);
}

} // namespace pellory
