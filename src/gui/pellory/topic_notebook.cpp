/*
 * Shows a list of topics beside the text fields of the one that is open, and builds two such pages
 * on it, one with a single field and one with seven. The model holds the topic names, the open
 * topic and its text; the widgets hold what is being typed. Text is therefore pulled from the
 * widgets before the model saves, switches or deletes, and pushed back afterwards. A change of row
 * in the list is what opens a topic, so refills of the list block its signals. A subclass builds
 * its fields first and then registers them in the model's field order.
 */
#include "gui/pellory/topic_notebook.h"

#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "gui/pellory/add_topic.h"
#include "gui/pellory/line_number_edit.h"
#include "gui/pellory/plain_text_area.h"
#include "gui/pellory/unreadable_label.h"
#include "gui/shared/elided_label.h"
#include "gui/shared/message_box.h"
#include "gui/shared/plain_text.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pellory {

namespace {

using gui::Q;

QToolButton* TopicButton(const QString& name, const QString& text, const QString& hint,
                         QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setMinimumSize(30, 26);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

const QString kChooseATopic = QStringLiteral("Choose a topic from the list to write here.");

// The size is relative to the label's own font, so headings follow the application font: from 9
// points, `larger` 8 gives 17 and `larger` 2 gives 11.
QLabel* Heading(const QString& text, int larger, QWidget* parent) {
    auto* label = new gui::TElidedLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + larger);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The frame is built here without any text fields. The body of a subclass constructor runs
// afterwards, when the field area exists to take its widgets. The list starts with no row chosen,
// and DockNotebook loads the topics later.
TTopicNotebookForm::TTopicNotebookForm(TTopicNotebook model, const QString& name, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    outer->addWidget(MainPanel);
    auto* layout = new QHBoxLayout(MainPanel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(BuildTopicList(MainPanel));
    // The topic list has a fixed width, so the stretch gives all further width to the fields.
    layout->addWidget(BuildFieldArea(MainPanel), 1);
    ShowTopics(-1);
}

// The topic list with its four buttons under it.
QWidget* TTopicNotebookForm::BuildTopicList(QWidget* parent) {
    auto* left = new QWidget(parent);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    Topic_list = new QListWidget(left);
    Topic_list->setObjectName(QStringLiteral("Topic_list"));
    leftLayout->addWidget(Topic_list, 1);
    auto* buttons = new QHBoxLayout;
    Topic_Add_Button = TopicButton(QStringLiteral("Topic_Add_Button"), QStringLiteral("+"),
                                   QStringLiteral("Add Topic"), left);
    Topic_Delete_Button = TopicButton(QStringLiteral("Topic_Delete_Button"), QStringLiteral("-"),
                                      QStringLiteral("DeletTopic"), left);
    topic_up_button = TopicButton(QStringLiteral("topic_up_button"), QStringLiteral("\u25B2"),
                                  QStringLiteral("DeletTopic"), left);
    topic_down_button = TopicButton(QStringLiteral("topic_down_button"), QStringLiteral("\u25BC"),
                                    QStringLiteral("DeletTopic"), left);
    for (QToolButton* button :
         {Topic_Add_Button, Topic_Delete_Button, topic_up_button, topic_down_button})
        buttons->addWidget(button);
    buttons->addStretch(1);
    leftLayout->addLayout(buttons);
    left->setFixedWidth(280);

    // The signal is the change of row, not the click, so the arrow keys and setCurrentRow open a
    // topic as well. Code that must only move the highlight has to block the list's signals.
    connect(Topic_list, &QListWidget::currentRowChanged, this,
            &TTopicNotebookForm::Topic_listClick);
    connect(Topic_Add_Button, &QToolButton::clicked, this,
            &TTopicNotebookForm::Topic_Add_ButtonClick);
    connect(Topic_Delete_Button, &QToolButton::clicked, this,
            &TTopicNotebookForm::Topic_Delete_ButtonClick);
    connect(topic_up_button, &QToolButton::clicked, this,
            &TTopicNotebookForm::topic_up_buttonClick);
    connect(topic_down_button, &QToolButton::clicked, this,
            &TTopicNotebookForm::topic_down_buttonClick);
    return left;
}

// The heading of the open topic; the subclass adds its fields under it.
QWidget* TTopicNotebookForm::BuildFieldArea(QWidget* parent) {
    auto* right = new QWidget(parent);
    fieldArea_ = new QVBoxLayout(right);
    fieldArea_->setContentsMargins(8, 0, 0, 0);
    Title_Label = Heading(QString(), 8, right);
    Title_Label->setObjectName(QStringLiteral("Title_Label"));
    QPalette navy = Title_Label->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Title_Label->setPalette(navy);
    fieldArea_->addWidget(Title_Label);
    // Says why the topic list or a field is empty when its file could not be read.
    Unreadable_Label = MakeUnreadableLabel(right);
    fieldArea_->addWidget(Unreadable_Label);
    return right;
}

// Fields are matched to the model's texts by position alone, so the order given here decides which
// text each widget shows and saves. A subclass calls this last, once its editors exist; until then
// pulling and pushing do nothing.
void TTopicNotebookForm::SetFieldWidgets(std::vector<QPlainTextEdit*> fields) {
    fields_ = std::move(fields);
    ShowWhetherOpen();
}

// Until a topic is open there is no file for text to go to: the fields take none and say so.
void TTopicNotebookForm::ShowWhetherOpen() {
    const bool open = !model_.CurrentTopic.empty();
    for (QPlainTextEdit* field : fields_) {
        field->setReadOnly(!open);
        field->setPlaceholderText(open ? QString() : kChooseATopic);
    }
}

// Adding the page to the panel's layout also makes the panel its parent. A topic list that fails
// to load is reported in a box, and the page is still shown with whatever topics the model then
// has. No topic is chosen at this point, so the fields stay read-only until the user picks one.
void TTopicNotebookForm::DockNotebook(QWidget* panel) {
    if (panel->layout() == nullptr)
        new QVBoxLayout(panel);
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    panel->layout()->addWidget(this);
    gui::TryOrShowError(this, [&] { model_.LoadTopicList(); });
    ShowTopics(-1);
    ShowReadProblems();
    show();
}

// The two problems are independent: either, both or neither may be shown, one to a line. With
// neither, the label is hidden and takes no room.
void TTopicNotebookForm::ShowReadProblems() {
    QStringList lines;
    if (model_.TopicListUnreadable())
        lines << QStringLiteral("The topic list could not be read, so the built-in topics are "
                                "shown; the file is kept as it is, and changes to the list are "
                                "not saved.");
    if (!model_.FieldError.empty())
        lines << QStringLiteral("Some text of this topic could not be read and is shown empty; "
                                "its file is kept as it is unless you type here.");
    Unreadable_Label->setText(lines.join(QLatin1Char('\n')));
    // The tooltip carries the underlying error texts. Trimming removes the stray line break left
    // when one of the two is empty.
    Unreadable_Label->setToolTip(Q(model_.ListError + "\n" + model_.FieldError).trimmed());
    Unreadable_Label->setVisible(!lines.isEmpty());
}

// Goes through the list's signal, so it opens the topic just as a click does. Choosing the row
// that is already current emits nothing and opens nothing.
void TTopicNotebookForm::ChooseTopic(int row) {
    Topic_list->setCurrentRow(row);
}

// Shows no message of its own: what could not be written is returned with its path, content and
// reason, for the caller to deal with. The fields are pulled first, as the latest typing is
// otherwise only in the widgets.
std::vector<TUnsavedFile> TTopicNotebookForm::CloseNotebook() {
    PullFields();
    std::vector<TUnsavedFile> unsaved;
    if (!model_.CurrentTopic.empty()) {
        try {
            model_.SaveTopic(model_.CurrentTopic);
        } catch (const std::exception& error) {
            // SaveTopic throws once for the whole topic and does not tell which field failed, so
            // every field is handed back, including those that may have been written.
            for (std::size_t i = 0; i < model_.Fields().size(); ++i)
                unsaved.push_back({model_.TopicFile(model_.CurrentTopic, model_.Fields()[i]),
                                   TextFileContent(model_.FieldText[i]), error.what()});
        }
    }
    // Tried even when the topic's text failed, so one bad file does not keep the list from being
    // saved.
    try {
        model_.SaveTopicList();
    } catch (const std::exception& error) {
        unsaved.push_back({model_.ListFile(), model_.ListFileText(), error.what()});
    }
    return unsaved;
}

void TTopicNotebookForm::PullFields() {
    // Stops at the shorter of the two lists, so a page with fewer widgets than the model has
    // fields leaves the remaining texts as they were loaded.
    for (std::size_t i = 0; i < fields_.size() && i < model_.FieldText.size(); ++i)
        model_.FieldText[i] = gui::ShownText(fields_[i]).toStdString();
}

void TTopicNotebookForm::PushFields() {
    for (std::size_t i = 0; i < fields_.size() && i < model_.FieldText.size(); ++i)
        SetAreaText(fields_[i], Q(model_.FieldText[i]));
}

void TTopicNotebookForm::ShowTopics(int selected) {
    // Clearing and refilling change the current row. Unblocked, each change would open a topic
    // while the list is half built and replace the text in the fields. Callers that want the topic
    // opened must set the row themselves afterwards.
    const QSignalBlocker quiet(Topic_list);
    Topic_list->clear();
    for (const std::string& topic : model_.Topics)
        Topic_list->addItem(gui::QName(topic));
    Topic_list->setCurrentRow(selected);
}

void TTopicNotebookForm::SaveTopicList() {
    gui::TryOrShowError(this, [&] { model_.SaveTopicList(); });
}

// The row of the topic whose text the fields hold, which can differ from the highlighted row, for
// instance after a topic was refused. It is -1 when no topic is open or the open one is no longer
// in the list.
int TTopicNotebookForm::OpenRow() const {
    if (model_.CurrentTopic.empty())
        return -1;
    const auto open = std::find(model_.Topics.begin(), model_.Topics.end(), model_.CurrentTopic);
    return open == model_.Topics.end() ? -1 : static_cast<int>(open - model_.Topics.begin());
}

void TTopicNotebookForm::SelectRowQuietly(int row) {
    const QSignalBlocker quiet(Topic_list);
    Topic_list->setCurrentRow(row);
}

// The heading, the fields and what could not be read, for the topic now open.
void TTopicNotebookForm::ShowOpenTopic() {
    Title_Label->setText(
        model_.CurrentTopic.empty() ? QString() : gui::QName(model_.Title(model_.CurrentTopic)));
    PushFields();
    ShowReadProblems();
    ShowWhetherOpen();
}

void TTopicNotebookForm::OpenChosenTopic() {
    const std::string topic = model_.ChosenTopic(Topic_list->currentRow());
    // An entry of nothing but spaces, or no row at all, opens nothing; the topic open before stays
    // in the fields.
    if (QString::fromStdString(topic).trimmed().isEmpty())
        return;
    // What was typed must reach the model before the switch, because ShowOpenTopic later
    // overwrites the widgets with the new topic's text.
    PullFields();
    try {
        model_.OpenTopic(topic);
    } catch (const std::exception& error) {
        // Nothing switched: the page stays on the topic whose text it holds. The list is set
        // back once this change of row is over, as a click would otherwise leave the refused
        // entry highlighted over the text of another; and the message waits till then too.
        QMetaObject::invokeMethod(
            this,
            [this, message = Q(error.what())] {
                // The row is looked up when this runs, not when the error occurred, and set
                // quietly so that the topic is not opened a second time. The message was copied
                // into the lambda because the exception is gone by then.
                SelectRowQuietly(OpenRow());
                gui::ShowError(this, message);
            },
            Qt::QueuedConnection);
        return;
    }
    ShowOpenTopic();
    // A page that cannot be read is said in a box once a session; the page says it each time.
    if (!model_.FieldError.empty())
        gui::TReadFailureNotice::Of(window()).Show({{}, model_.FieldError});
}

void TTopicNotebookForm::Topic_listClick() {
    OpenChosenTopic();
}

void TTopicNotebookForm::Topic_Add_ButtonClick() {
    // The dialog asks the model about a name through this callback, so the rules for names stay in
    // the model.
    TAddTopic dialog(window(), [this](const QString& name) {
        return Q(model_.TopicNameProblem(name.toStdString()));
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string name = dialog.TopicName().toStdString();
    // Looked up before adding, while the new name cannot yet match itself.
    const std::string sharing = model_.TopicSharingFiles(name);
    // The same name again is simply not added; another name that would use its files is
    // refused with a word.
    if (!TrimText(name).empty() && !sharing.empty() &&
        Q(sharing).compare(Q(name), Qt::CaseInsensitive) != 0) {
        gui::ShowInfo(this, QStringLiteral("\"%1\" would share its text with the topic \"%2\"; "
                                           "choose another name.")
                                .arg(Q(name), Q(sharing)));
        return;
    }
    const bool added = model_.AddTopic(name);
    // The refill keeps the old row on purpose. With 5 topics and row 2 chosen, the list comes back
    // with 6 and row 2; the later move to row 5 is then a real change, which opens the new topic.
    // This relies on AddTopic putting the name at the end.
    if (added)
        ShowTopics(Topic_list->currentRow());
    SaveTopicList();
    if (!added)
        return;
    // The new topic is the one the user wants to write in: chosen, opened and in sight.
    Topic_list->setCurrentRow(static_cast<int>(model_.Topics.size()) - 1);
    Topic_list->scrollToItem(Topic_list->currentItem());
}

void TTopicNotebookForm::Topic_Delete_ButtonClick() {
    // The highlighted topic is the one deleted, which need not be the one that is open.
    const int selected = Topic_list->currentRow();
    const std::string topic = model_.ChosenTopic(selected);
    if (topic.empty())
        return;
    QString quoted = gui::QName(topic);
    // Apostrophes are doubled because the name stands between single quotes: What's next is shown
    // as 'What''s next'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (gui::ShowMessage(this, QMessageBox::Warning, QStringLiteral("Confirm"),
                         QStringLiteral("Are you sure you want to delete '%1'").arg(quoted),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // ShowOpenTopic below writes the model's text back into the fields. Without this pull,
    // deleting some other topic would lose what was just typed in the open one.
    PullFields();
    gui::TryOrShowError(this, [&] { model_.DeleteTopic(topic, selected); });
    // Deleted or not, the list shows the topic whose text the fields hold.
    ShowTopics(OpenRow());
    // If the deletion left no topic open, this clears the heading and makes the fields read-only
    // again.
    ShowOpenTopic();
    SaveTopicList();
}

void TTopicNotebookForm::topic_up_buttonClick() {
    const int index = Topic_list->currentRow();
    if (index < 0) {
        gui::ShowInfo(this, QStringLiteral("Select a topic to move up"));
        return;
    }
    model_.SwapTopics(index, index - 1);
    // The highlight follows the moved topic, from row 3 to row 2, and stays at 0 for the first.
    // The refill is quiet, so moving a topic does not reopen it or touch the text being typed.
    ShowTopics(index == 0 ? 0 : index - 1);
}

void TTopicNotebookForm::topic_down_buttonClick() {
    const int index = Topic_list->currentRow();
    if (index < 0) {
        gui::ShowInfo(this, QStringLiteral("Select a topic to move down"));
        return;
    }
    // The last topic has nowhere to go: with 4 topics, row 3 returns here without a message. The
    // size is cast to int so that the comparison with the row is signed.
    if (index >= static_cast<int>(model_.Topics.size()) - 1)
        return;
    model_.SwapTopics(index, index + 1);
    ShowTopics(index + 1);
}

TJournal::TJournal(const TDir& dir, QWidget* parent)
    : TTopicNotebookForm(TTopicNotebook::Journal(dir), QStringLiteral("Journal"), parent) {
    auto* line = new QLabel(
        QStringLiteral("List as many things  as  you can think of...try to list 100."), this);
    line->setObjectName(QStringLiteral("Label1"));
    FieldArea()->addWidget(line);
    todo = new TLineNumberEdit(3, this);
    todo->setObjectName(QStringLiteral("todo"));
    FieldArea()->addWidget(todo, 1);
    SetFieldWidgets({todo});
}

TDecision::TDecision(const TDir& dir, QWidget* parent)
    : TTopicNotebookForm(TTopicNotebook::Decision(dir), QStringLiteral("Decision"), parent) {
    auto* line = new QLabel(QStringLiteral("Helps you make  important decisions"), this);
    line->setObjectName(QStringLiteral("Label1"));
    FieldArea()->addWidget(line);
    FieldArea()->addWidget(BuildHeadings());
    BuildEditors();
    BuildFinalDecision();
    BuildHiddenFields();
    // The build steps above create these widgets, so they must all have run. The order pairs each
    // editor with its text in the model; swapping two here would show and save them under each
    // other's files.
    SetFieldWidgets({plus, minus, made, Done, NextStep, Links, Other});
}

// "Reasons For" over the left editor, "Reasons Against" from where the right one begins.
QWidget* TDecision::BuildHeadings() {
    headings_ = new QWidget(this);
    auto* layout = new QHBoxLayout(headings_);
    layout->setContentsMargins(0, 0, 0, 0);
    // No margin or spacing, so the second heading begins exactly at the width given to the first.
    // PlaceAgainstLabel depends on this.
    layout->setSpacing(0);
    For_Label = Heading(QStringLiteral("Reasons For  "), 2, headings_);
    For_Label->setObjectName(QStringLiteral("For_Label"));
    Against_Label = Heading(QStringLiteral("Reasons Against"), 2, headings_);
    Against_Label->setObjectName(QStringLiteral("Against_Label"));
    layout->addWidget(For_Label);
    layout->addWidget(Against_Label);
    layout->addStretch(1);
    return headings_;
}

void TDecision::BuildEditors() {
    Edit_Splitter = new QSplitter(Qt::Horizontal, this);
    Edit_Splitter->setObjectName(QStringLiteral("Edit_Splitter"));
    // Neither editor can be dragged down to nothing, so both sides stay reachable.
    Edit_Splitter->setChildrenCollapsible(false);
    plus = new TLineNumberEdit(2, Edit_Splitter);
    plus->setObjectName(QStringLiteral("plus"));
    minus = new TLineNumberEdit(2, Edit_Splitter);
    minus->setObjectName(QStringLiteral("minus"));
    Edit_Splitter->addWidget(plus);
    Edit_Splitter->addWidget(minus);
    FieldArea()->addWidget(Edit_Splitter, 1);
    // A resize divides the page afresh, while a drag of the handle only moves the heading. A
    // division set by hand therefore lasts until the next resize.
    Edit_Splitter->installEventFilter(this);
    connect(Edit_Splitter, &QSplitter::splitterMoved, this, [this] { PlaceAgainstLabel(); });
}

void TDecision::BuildFinalDecision() {
    auto* bottom = new QHBoxLayout;
    auto* final = Heading(QStringLiteral("Final Decision"), 2, this);
    final->setObjectName(QStringLiteral("Final_Label"));
    made = new TPlainTextArea(this);
    made->setObjectName(QStringLiteral("made"));
    // The fixed height leaves the spare room to the two editors above, which have the stretch.
    made->setFixedHeight(70);
    bottom->addWidget(final);
    bottom->addWidget(made, 1);
    FieldArea()->addLayout(bottom);
}

// Fields kept with every topic that no page shows.
void TDecision::BuildHiddenFields() {
    // These are registered like the visible fields, so their text is pushed when a topic opens and
    // pulled before it is saved. They live in a hidden stack that is never added to the field
    // area.
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Done = new TPlainTextArea(PageControl1);
    NextStep = new TPlainTextArea(PageControl1);
    Links = new TPlainTextArea(PageControl1);
    Other = new TPlainTextArea(PageControl1);
    Done->setObjectName(QStringLiteral("Done"));
    NextStep->setObjectName(QStringLiteral("NextStep"));
    Links->setObjectName(QStringLiteral("Links"));
    Other->setObjectName(QStringLiteral("Other"));
    for (QPlainTextEdit* hidden : {Done, NextStep, Links, Other})
        PageControl1->addWidget(hidden);
    PageControl1->hide();
}

// "Reasons For" takes half the page less 10 pixels whenever the page is sized.
bool TDecision::eventFilter(QObject* watched, QEvent* event) {
    // The splitter already has its new width when the event arrives, so the halves can be worked
    // out from it. The event is then passed on to the base class rather than swallowed.
    if (watched == Edit_Splitter && event->type() == QEvent::Resize)
        SplitEditors();
    return TTopicNotebookForm::eventFilter(watched, event);
}

void TDecision::SplitEditors() {
    const int pageWidth = Edit_Splitter->width();
    // At a width of 800 with a handle of 5, the left editor gets 390 and the right 405. At 15 the
    // left would come to -3, so it is held at 0 and the right gets 10.
    const int plusWidth = std::max(pageWidth / 2 - 10, 0);
    Edit_Splitter->setSizes(
        {plusWidth, std::max(pageWidth - plusWidth - Edit_Splitter->handleWidth(), 0)});
    // Called directly, so the heading follows a division set by code as well as one made by
    // dragging.
    PlaceAgainstLabel();
}

// The heading of the right editor starts where the editor does.
void TDecision::PlaceAgainstLabel() {
    const QList<int> sizes = Edit_Splitter->sizes();
    // The first size is the left editor's width, and the left heading is fixed to it. Activating
    // the layout moves the right heading at once instead of on a later pass, so it keeps up with
    // the handle during a drag.
    For_Label->setFixedWidth(sizes.isEmpty() ? 0 : sizes.front());
    headings_->layout()->activate();
}

} // namespace pellory
