/*
 * Builds a page from one table row: heading, description and text area, plus a link button when
 * the row is that of the links list. The page stores and loads nothing. It reports through signals
 * that the text area lost the focus or that a link was chosen, and its owner reads and fills the
 * text through List().
 */
#include "gui/pellory/project_list_tab.h"

#include "core/pellory/projects.h"
#include "gui/pellory/plain_text_area.h"
#include "gui/pellory/project_tab_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace pellory {

// Rows are found by position, not by their List field, so their order must follow the TProjectList
// values. A number out of range, such as -1, gets the first row instead of reading past the table.
const TProjectListTabRow& ProjectListTabRow(int list) {
    static const TProjectListTabRow rows[kProjectListCount] = {
        {plToDo, "Projects", "Todo_Label", "To Do",
         "List of your current to do items for the project"},
        {plDone, "Done", "Done_Label", "Done", "List of your completed items for the project"},
        {plWaiting, "OnHold", "Waiting_Label", "Waiting On",
         "List of things the project is waiting for"},
        {plCosts, "BuyItem", "Costs_Label", "Costs", "List of project costs and expenses"},
        {plSomeDay, "SomeDay", "Someday_Label", "Some Day",
         "List of items you wish to accomplish when you have the time"},
        {plLinks, "Links", "Links_Label", "Web Links",
         "Paste URL Links Here (one on each line) - double click to open"},
        {plOther, "Actions", "Other_Label", "Other",
         "List any concerns or other items for the project"},
    };
    return rows[list >= 0 && list < kProjectListCount ? list : 0];
}

// BuildLinkButton installs a filter on the text area, so BuildList must run first; SetProjectName
// needs the heading.
TProjectListTab::TProjectListTab(const TProjectListTabRow& row, QWidget* parent)
    : QWidget(parent), row_(row), layout_(new QVBoxLayout(this)) {
    BuildHeading();
    BuildList();
    if (row_.List == plLinks)
        BuildLinkButton();
    SetProjectName(QString());
}

void TProjectListTab::BuildHeading() {
    heading_ = TabHeading(QLatin1String(row_.HeadingName), QString(), this);
    layout_->addWidget(heading_);
    auto* description = new QLabel(QString::fromUtf8(row_.Description), this);
    description->setWordWrap(true);
    layout_->addWidget(description);
}

void TProjectListTab::BuildList() {
    list_ = new TPlainTextArea(this);
    list_->setObjectName(QLatin1String(row_.ListName));
    list_->installEventFilter(this);
    layout_->addWidget(list_, 1);
}

void TProjectListTab::BuildLinkButton() {
    SpeedButton1 = new QPushButton(QStringLiteral("Open Link"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    auto* row = new QHBoxLayout;
    row->addWidget(SpeedButton1);
    row->addStretch(1);
    layout_->addLayout(row);
    // Mouse events of a text area arrive at its viewport, so the filter on the area itself would
    // miss the double-click.
    list_->viewport()->installEventFilter(this);
    connect(SpeedButton1, &QPushButton::clicked, this, &TProjectListTab::SpeedButton1Click);
}

void TProjectListTab::PutBesideList(QWidget* widget) {
    auto* split = new QSplitter(Qt::Horizontal, this);
    // The splitter takes over the area's place in the layout before the area moves into it; the
    // other way round there would be no place left to replace.
    layout_->replaceWidget(list_, split);
    split->addWidget(widget);
    split->addWidget(list_);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
}

void TProjectListTab::SetProjectName(const QString& name) {
    heading_->setText(
        QString::fromStdString(ListHeading(name.toStdString(), std::string(row_.Word))));
}

bool TProjectListTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusOut)
        emit ListExit(row_.List);
    else if (SpeedButton1 != nullptr && watched == list_->viewport() &&
             event->type() == QEvent::MouseButtonDblClick)
        // The caret moves to the clicked line first.
        QTimer::singleShot(0, this, &TProjectListTab::SpeedButton1Click);
    // The event is passed on, so the text area still handles its own focus changes and clicks.
    return QWidget::eventFilter(watched, event);
}

void TProjectListTab::SpeedButton1Click() {
    // A block is a whole line of the text, even when it is wrapped over several rows on screen.
    const QString line = list_->textCursor().block().text().trimmed();
    if (!line.isEmpty())
        emit LinkChosen(line);
}

} // namespace pellory
