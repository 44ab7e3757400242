/*
 * Ties the project list, the tabs and the bottom bar to one model that holds the chosen project's
 * texts. PullLists and PullLedger copy the screen into the model, and must run before the model
 * saves or switches, or typing is lost; PushLists and PushLedger show the model again afterwards.
 * DepartmentClick carries out a switch of project. shownRow_ is the row whose text is on screen,
 * or -1, and can differ from the highlighted row when a switch was refused. Changes of row made by
 * the program block the list's signals where they must not count as a click.
 */
#include "gui/pellory/projects_view.h"

#include "core/pellory/text_lines.h"
#include "gui/pellory/plain_text_area.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/project_categories.h"
#include "gui/pellory/project_costs_tab.h"
#include "gui/pellory/project_documents_tab.h"
#include "gui/pellory/project_list_tab.h"
#include "gui/pellory/project_time_tab.h"
#include "gui/pellory/projects_bottom_bar.h"
#include "gui/pellory/unreadable_label.h"
#include "gui/shared/desktop_shell.h"
#include "gui/shared/elided_label.h"
#include "gui/shared/message_box.h"
#include "gui/shared/plain_text.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pellory {

namespace {

using gui::Q;

// The project list: headings in bold at the left edge, projects indented.
class TDepartmentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height is fixed, so headings and projects take equally tall rows; the width is the
    // standard one.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 22);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The view paints its rows with one painter, so the font and pen set here must not leak
        // into the next row.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        const QString text = index.data().toString();
        QFont font = option.font;
        QRect rect = option.rect;
        // Headings start 5 pixels from the left edge and projects 25, which sets projects 20
        // pixels in under their heading.
        if (IsHeading(text.toStdString())) {
            font.setBold(true);
            rect.adjust(5, 0, 0, 0);
        } else {
            rect.adjust(25, 2, 0, 0);
        }
        painter->setFont(font);
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

// The built-in list stands in until LoadProjectListFile reads the saved one. The connections come
// after the building, since they use the tabs and the bar.
TProjectsView::TProjectsView(const TDir& dir, const gui::Environment& environment, QWidget* parent)
    : QWidget(parent), dir_(dir), env_(environment), model_(dir), entries_(DefaultProjectList()) {
    setObjectName(QStringLiteral("ProjectsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    BuildProjectList(splitter);
    splitter->addWidget(BuildProjectPane(splitter));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 800});
    outer->addWidget(splitter, 1);
    bottomBar_ = new TProjectsBottomBar(this);
    outer->addWidget(bottomBar_);

    ConnectTabs();
    ConnectBottomBar();
    // A click or a key that moves the selection; rows set by the program are set quietly.
    connect(Department, &QListWidget::currentRowChanged, this, &TProjectsView::DepartmentClick);
    Department->installEventFilter(this);
    // Adding the first tab already changes the current index. Connected any earlier,
    // ProjectTabsChange could run before bottomBar_ exists; the call at the end of the constructor
    // makes up for the missed change.
    connect(ProjectTabs, &QTabWidget::currentChanged, this, &TProjectsView::ProjectTabsChange);
    SetHeadings(QString());
    ProjectTabsChange(ptToDo);
}

// The tabs are children and are deleted by QWidget's destructor, when model_ and entries_ are
// already gone. A late ListExit would write into them.
TProjectsView::~TProjectsView() {
    // A list may lose the focus while the page is taken down; nothing may reach the page then.
    for (TProjectListTab* tab : listTabs_)
        disconnect(tab, nullptr, this, nullptr);
}

void TProjectsView::BuildProjectList(QSplitter* splitter) {
    Department = new QListWidget(splitter);
    Department->setObjectName(QStringLiteral("Department"));
    // A view does not own its delegate, so the delegate gets the list as its parent.
    Department->setItemDelegate(new TDepartmentDelegate(Department));
    Department->setMinimumWidth(150);
    // entries_ is passed to its own setter; assigning a vector to itself leaves it unchanged.
    SetEntries(entries_);
    splitter->addWidget(Department);
}

QWidget* TProjectsView::BuildProjectPane(QWidget* parent) {
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(4, 0, 0, 0);
    Projects_Label = new gui::TElidedLabel(QStringLiteral("Projects"), pane);
    Projects_Label->setObjectName(QStringLiteral("Projects_Label"));
    QFont big = Projects_Label->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    Projects_Label->setFont(big);
    Projects_Label->setWordWrap(true);
    layout->addWidget(Projects_Label);
    // Says why a list or the project list is empty when its file could not be read.
    Unreadable_Label = MakeUnreadableLabel(pane);
    layout->addWidget(Unreadable_Label);
    BuildTabs(pane);
    layout->addWidget(ProjectTabs, 1);
    return pane;
}

void TProjectsView::BuildTabs(QWidget* parent) {
    ProjectTabs = new QTabWidget(parent);
    ProjectTabs->setObjectName(QStringLiteral("ProjectTabs"));
    // The costs list is left out here because its tab has a class of its own; it fills the
    // remaining place in listTabs_ below.
    for (int list : {plToDo, plDone, plWaiting, plSomeDay, plLinks, plOther})
        listTabs_[static_cast<std::size_t>(list)] =
            new TProjectListTab(ProjectListTabRow(list), ProjectTabs);
    // The tab edits model_.Ledger through this reference, so the ledger must remain the same
    // object for as long as the tab is used.
    costsTab_ = new TProjectCostsTab(model_.Ledger, env_, ProjectTabs);
    listTabs_[plCosts] = costsTab_;
    timeTab_ = new TProjectTimeTab(ProjectTabs);
    documentsTab_ = new TProjectDocumentsTab(dir_, ProjectTabs);

    // The order of these calls gives the tabs their numbers, which ptToDo, ptTime and ListOfTab
    // have to match. Tab and list numbers are not the same thing: the Time tab is number 4 and
    // holds no list, and it pushes Some Day to number 5.
    ProjectTabs->addTab(listTabs_[plToDo], QStringLiteral("To Do"));
    ProjectTabs->addTab(listTabs_[plDone], QStringLiteral("Done"));
    ProjectTabs->addTab(listTabs_[plWaiting], QStringLiteral("Waiting On"));
    ProjectTabs->addTab(costsTab_, QStringLiteral("Costs"));
    ProjectTabs->addTab(timeTab_, QStringLiteral("Time"));
    ProjectTabs->addTab(listTabs_[plSomeDay], QStringLiteral("Some Day"));
    ProjectTabs->addTab(listTabs_[plLinks], QStringLiteral("Links"));
    ProjectTabs->addTab(listTabs_[plOther], QStringLiteral("Other"));
    ProjectTabs->addTab(documentsTab_, QStringLiteral("Documents"));
}

void TProjectsView::ConnectTabs() {
    // The costs tab is among these, so leaving its notes is handled like leaving any other list.
    for (TProjectListTab* tab : listTabs_)
        connect(tab, &TProjectListTab::ListExit, this, &TProjectsView::ListExit);
    connect(listTabs_[plLinks], &TProjectListTab::LinkChosen, this, &TProjectsView::OpenLink);
    connect(costsTab_, &TProjectCostsTab::ProjectFolderRequested, this,
            &TProjectsView::OpenProjectFolder);
    connect(documentsTab_, &TProjectDocumentsTab::DocumentsFolderRequested, this,
            &TProjectsView::OpenDocumentsFolder);
}

void TProjectsView::ConnectBottomBar() {
    connect(bottomBar_, &TProjectsBottomBar::EditClicked, this, &TProjectsView::btnEditClick);
    connect(bottomBar_, &TProjectsBottomBar::DeleteClicked, this,
            &TProjectsView::SpeedButton5Click);
    // Both folders can be reached from two places: the documents folder from the bar and the
    // Documents tab, the project's own folder from the bar and the Costs tab.
    connect(bottomBar_, &TProjectsBottomBar::DocumentsFolderClicked, this,
            &TProjectsView::OpenDocumentsFolder);
    connect(bottomBar_, &TProjectsBottomBar::DataFilesClicked, this,
            &TProjectsView::OpenProjectFolder);
    connect(bottomBar_, &TProjectsBottomBar::ClearTextClicked, this,
            &TProjectsView::Clear_LabelClick);
    connect(bottomBar_, &TProjectsBottomBar::PrintClicked, this, &TProjectsView::print_buttonClick);
    connect(bottomBar_, &TProjectsBottomBar::SavePdfClicked, this,
            &TProjectsView::save_pdf_buttonClick);
}

// Refills the list and leaves no project chosen. Signals are blocked because clearing and
// selecting would otherwise reach DepartmentClick while the rows are half built. The tabs keep
// their text; clearing that is up to the caller.
void TProjectsView::SetEntries(const std::vector<std::string>& entries) {
    entries_ = entries;
    const QSignalBlocker quiet(Department);
    Department->clear();
    for (const auto& entry : entries_)
        Department->addItem(gui::QName(entry));
    Department->setCurrentRow(-1);
    shownRow_ = -1;
}

// For putting the highlight back without opening a project; ChooseEntry is the one that opens it.
void TProjectsView::SelectRowQuietly(int row) {
    const QSignalBlocker quiet(Department);
    Department->setCurrentRow(row);
}

// Brings the warning and the typing locks in line with the last load. Both errors can hold at once
// and then take a line each.
void TProjectsView::ShowReadProblems() {
    QStringList lines;
    if (!projectListError_.empty())
        lines << QStringLiteral("The project list could not be read, so the built-in list is "
                                "shown; the file is kept as it is, and changes to the list are "
                                "not saved.");
    if (!model_.LoadError.empty())
        lines << QStringLiteral("Some lists of this project could not be read and are shown "
                                "empty; their files are kept as they are.");
    // A list whose file could not be read takes no typing: nothing could be saved over it.
    for (int list = 0; list < kProjectListCount; ++list) {
        // Set in both directions, so a list locked for one project takes typing again when the
        // next one reads well.
        if (listTabs_[list] != nullptr)
            listTabs_[list]->List()->setReadOnly(model_.ListUnreadable(list));
    }
    if (costsTab_ != nullptr)
        costsTab_->SetReadOnly(model_.LedgerUnreadable());
    Unreadable_Label->setText(lines.join(QLatin1Char('\n')));
    // Trimming removes the line break left over when just one of the two errors is present.
    Unreadable_Label->setToolTip(Q(projectListError_ + "\n" + model_.LoadError).trimmed());
    Unreadable_Label->setVisible(!lines.isEmpty());
}

std::string TProjectsView::SelectedProject() const {
    // The qualifier picks the free function; the bare name would find this method.
    return pellory::SelectedProject(entries_, Department->currentRow());
}

// Null on a tab without a list, such as Time, and the callers then do nothing.
QPlainTextEdit* TProjectsView::ShownList() const {
    const int list = ListOfTab(ProjectTabs->currentIndex());
    return list < 0 ? nullptr : listTabs_[static_cast<std::size_t>(list)]->List();
}

// Signals stay on, so this opens the project as a click would. Choosing the row that is already
// current changes nothing and opens nothing.
void TProjectsView::ChooseEntry(int row) {
    Department->setCurrentRow(row);
}

void TProjectsView::ShowTab(int tab) {
    ProjectTabs->setCurrentIndex(tab);
}

void TProjectsView::PullLists() {
    for (int i = 0; i < kProjectListCount; ++i)
        model_.ListText[static_cast<std::size_t>(i)] =
            gui::ShownText(listTabs_[static_cast<std::size_t>(i)]->List()).toStdString();
}

void TProjectsView::PushLists() {
    for (int i = 0; i < kProjectListCount; ++i) {
        const QString text = Q(model_.ListText[static_cast<std::size_t>(i)]);
        QPlainTextEdit* list = listTabs_[static_cast<std::size_t>(i)]->List();
        // Text that is already right is left alone, so the caret, the scroll position and the undo
        // history of that list survive.
        if (gui::ShownText(list) != text)
            SetAreaText(list, text);
    }
}

void TProjectsView::SetHeadings(const QString& name) {
    for (TProjectListTab* tab : listTabs_)
        tab->SetProjectName(name);
    timeTab_->SetProjectName(name);
    bottomBar_->SetProjectName(name);
}

void TProjectsView::LoadStartLists() {
    std::string errors;
    // Each list has its own try block, so a To Do list that fails does not keep Done from loading.
    // Two failures end up as two lines in one box.
    for (int list : {plToDo, plDone}) {
        try {
            model_.LoadList(list);
        } catch (const std::exception& error) {
            errors += (errors.empty() ? "" : "\n") + std::string(error.what());
        }
    }
    // Set before ShowReadProblems, which reads it to decide on the warning.
    model_.LoadError = errors;
    if (!errors.empty())
        gui::ShowError(this, Q(errors));
    PushLists();
    ShowReadProblems();
}

void TProjectsView::LoadProjectListFile() {
    // Load works on a copy, so a file that fails halfway leaves the list on screen as it was. When
    // Load returns false the list stays as well.
    std::vector<std::string> entries = entries_;
    try {
        if (savedEntries_.Load(ProjectListFile(dir_), entries))
            SetEntries(entries);
        // Clearing the error also lets SaveOnClose write the project list again.
        projectListError_.clear();
    } catch (const std::exception& error) {
        projectListError_ = error.what();
        gui::ShowError(this, Q(error.what()));
    }
    ShowReadProblems();
    costsTab_->PushLedger();
}

// Failures are returned and not thrown, so one file that cannot be written does not stop the
// others. For the project list the entry holds the path, the text that should have been written
// and the reason.
std::vector<TUnsavedFile> TProjectsView::SaveOnClose() {
    std::vector<TUnsavedFile> unsaved;
    // After a failed read the built-in list may be on screen, and saving it would overwrite the
    // user's unread file.
    if (projectListError_.empty()) {
        try {
            savedEntries_.Save(ProjectListFile(dir_), entries_);
        } catch (const std::exception& error) {
            unsaved.push_back(
                {ProjectListFile(dir_), savedEntries_.FileText(entries_), error.what()});
        }
    }
    // The lists and the ledger shown are kept too, so that nothing typed is lost at close;
    // summaries are built afresh whenever they are shown.
    PullLists();
    costsTab_->PullLedger();
    const std::vector<TUnsavedFile> lists = model_.SaveShown();
    unsaved.insert(unsaved.end(), lists.begin(), lists.end());
    return unsaved;
}

bool TProjectsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Department && event->type() == QEvent::KeyPress) {
        // The row changes while the key is handled, right after this.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up, Page Up and Home count as a step back, every other key as a step forward.
        // DepartmentClick uses the step to get past an entry that cannot be opened.
        keyStep_ = key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_Home ? -1 : 1;
        // The queued call runs after the key has been handled, so the step is back at 0 when a
        // mouse click changes the row.
        QMetaObject::invokeMethod(
            this, [this] { keyStep_ = 0; }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Switches to the project of the current row. The text on screen is pulled first, the model
// switches, and then the view is filled from it; a refusal by the model leaves both on the old
// project.
void TProjectsView::DepartmentClick() {
    const int row = Department->currentRow();
    // Copied now, because keyStep_ is back at 0 by the time the queued code below runs.
    const int keyStep = keyStep_;
    const std::string name = pellory::SelectedProject(entries_, row);
    // A row that gives no project name changes nothing: the project shown stays on the tabs.
    if (TrimText(name).empty())
        return;
    // The tabs still hold the old project's text, which must reach the model before SelectProject
    // replaces it.
    PullLists();
    costsTab_->PullLedger();
    try {
        if (!model_.SelectProject(entries_, row))
            return;
    } catch (const std::exception& e) {
        // Nothing switched: the view stays on the project whose text it holds. The list is set
        // back once this change of row is over, as the click would otherwise leave the refused
        // entry highlighted under the project shown; and the message waits till then too.
        // A key moves on past the refused entry, so that the keyboard reaches the entries
        // beyond it.
        const int onward = row + keyStep;
        QMetaObject::invokeMethod(
            this,
            [this, message = Q(e.what()), keyStep, onward] {
                // With 10 entries and row 4 refused, Down goes on to row 5 and Up to row 3. If row
                // 9 is refused on the way down, row 10 does not exist and the highlight returns to
                // the project shown. A click has step 0 and returns at once.
                if (keyStep != 0 && onward >= 0 && onward < Department->count()) {
                    gui::ShowError(this, message);
                    // The step is put back for the duration of the call, so that DepartmentClick,
                    // run by the change of row, can move past a second refused entry in the same
                    // direction.
                    const QScopedValueRollback step(keyStep_, keyStep);
                    Department->setCurrentRow(onward);
                    return;
                }
                if (shownRow_ >= 0) {
                    SelectRowQuietly(shownRow_);
                } else {
                    // No project is shown, so nothing is highlighted; the refused entry stays the
                    // current one, or the list would make its first entry current (and ask to
                    // open it) each time it gets the focus back, as it does when the box closes.
                    const QSignalBlocker quiet(Department);
                    Department->clearSelection();
                }
                // Comes after the highlight is settled, because the box holds up this code until
                // it is closed.
                gui::ShowError(this, message);
            },
            Qt::QueuedConnection);
        return;
    }
    // Set after the switch has succeeded; the refusal above depends on the old value to find its
    // way back.
    shownRow_ = row;
    // A list that cannot be read is said in a box once a session; its page says it each time.
    if (!model_.LoadError.empty())
        gui::TReadFailureNotice::Of(window()).Show({{}, model_.LoadError});
    ShowReadProblems();
    Projects_Label->setText(gui::QName(name));
    SetHeadings(gui::QName(name));
    // The model now holds the new project's texts, so they replace the old ones on the tabs.
    PushLists();
    costsTab_->PushLedger();
    ShowDocuments();
    // The tracker is opened here just when its tab is in front; otherwise ProjectTabsChange does
    // it once the tab is chosen.
    if (ProjectTabs->currentIndex() == ptTime)
        HandTimeTabTheProject();
}

void TProjectsView::ShowDocuments() {
    // Finding the folder can throw, which is shown in a box here and does not break off the switch
    // of project.
    gui::TryOrShowError(this, [&] {
        documentsTab_->ShowFolder(Q(ProjectDocumentsFolder(dir_, SelectedProject())));
    });
}

void TProjectsView::HandTimeTabTheProject() {
    // Before a project is chosen the log would be the first entry's, whose folder may not exist.
    if (shownRow_ < 0) {
        timeTab_->ShowNoProject();
        return;
    }
    gui::TryOrShowError(this, [&] {
        timeTab_->OpenProject(ProjectFolder(dir_, SelectedProject()), env_.GetClock().Now());
    });
}

// Also called by the constructor for the first tab, where no signal arrives.
void TProjectsView::ProjectTabsChange(int index) {
    bottomBar_->ShowListTools(TabOffersListTools(index));
    if (index == ptTime)
        HandTimeTabTheProject();
}

// The model gets the current text before LeaveList works on it. The push afterwards shows whatever
// LeaveList changed and skips the lists it left alone.
void TProjectsView::ListExit(int list) {
    PullLists();
    gui::TryOrShowError(this, [&] { model_.LeaveList(list, Department->currentRow()); });
    PushLists();
}

// The line is handed over as typed, without a check that it is a web address; a failure to open it
// is told to the user.
void TProjectsView::OpenLink(const QString& line) {
    gui::SayIfNotOpened(this, dir_.OpenDocument(line.toStdString()), line.toStdString());
}

void TProjectsView::OpenProjectFolder() {
    gui::TryOrShowError(this, [&] {
        const std::string folder = ProjectFolder(dir_, SelectedProject());
        gui::SayIfNotOpened(this, dir_.OpenFolder(folder), folder, true);
    });
}

void TProjectsView::OpenDocumentsFolder() {
    gui::TryOrShowError(this, [&] {
        const std::string folder = ProjectDocumentsFolder(dir_, SelectedProject());
        gui::SayIfNotOpened(this, dir_.OpenFolder(folder), folder, true);
    });
}

void TProjectsView::btnEditClick() {
    TfrmProjCat dialog(dir_, entries_, window());
    dialog.exec();
    // The file is read again however the dialog was closed, as its result is not looked at. When a
    // list is loaded, no row is highlighted afterwards.
    LoadProjectListFile();
}

void TProjectsView::SpeedButton5Click() {
    // Only the project shown, which is the one highlighted, is ever deleted.
    const int row = Department->currentRow();
    const std::string name = SelectedProject();
    // The two rows can differ: after a refused first choice the current row may be 4 while
    // shownRow_ is -1, and then nothing is deleted.
    if (row < 0 || row != shownRow_ || name.empty())
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Are you sure you want to delete this project, \"%1\"? All "
                                        "project data will be deleted. ")
                             .arg(gui::QName(name)),
                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    try {
        DeleteProject(dir_, name);
    } catch (const UnsafeNameError& e) {
        // With a name that is refused as unsafe the entry stays in the list. This handler stands
        // before the general one, which would remove the entry.
        gui::ShowError(this, Q(e.what()));
        return;
    } catch (const std::exception& e) {
        // The entry goes even when its folder could not be deleted.
        LeaveDeletedProject(row, name);
        // The view is cleared first, so the deleted project is no longer on screen behind the box.
        gui::ShowError(this, Q(e.what()));
        return;
    }
    LeaveDeletedProject(row, name);
}

// The deleted project's entry, name and text leave the view, which shows what it shows before
// any project is chosen.
void TProjectsView::LeaveDeletedProject(int row, const std::string& name) {
    // The row must be valid in entries_. The name has to be a copy, as the caller's is: a
    // reference into entries_ would be wrong after this line and is still needed below.
    entries_.erase(entries_.begin() + row);
    // This also sets shownRow_ to -1, so the Time tab shows no project when it is next opened.
    SetEntries(entries_);
    model_.ForgetProject(name);
    Projects_Label->setText(QStringLiteral("Projects"));
    SetHeadings(QString());
    documentsTab_->ShowFolder(QString());
    // With the project forgotten, To Do and Done are loaded as they are at the start, and its
    // PushLists call replaces the deleted project's text on the tabs.
    LoadStartLists();
    costsTab_->PushLedger();
    ProjectTabs->setCurrentIndex(ptToDo);
}

void TProjectsView::Clear_LabelClick() {
    QPlainTextEdit* list = ShownList();
    if (list == nullptr)
        return;
    // QPlainTextEdit::clear drops the undo history too, so the text cannot be brought back with
    // undo; hence the question. The model learns of the empty list at the next PullLists.
    if (gui::ShowMessage(this, QMessageBox::Warning, QStringLiteral("Confirm"),
                         QStringLiteral("Clear all text?"),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        list->clear();
}

void TProjectsView::print_buttonClick() {
    QPlainTextEdit* list = ShownList();
    if (list == nullptr)
        return;
    // Prints the text on screen, including typing that has not reached the model yet. The title is
    // the project's name, or "Projects" while none is chosen.
    PrintLinesWithCount(this, Projects_Label->text(), AreaLines(list->toPlainText()), list->font(),
                        kProjectListLayout);
}

// The file is offered under the project's name and the list's tab.
void TProjectsView::save_pdf_buttonClick() {
    QPlainTextEdit* list = ShownList();
    if (list == nullptr)
        return;
    // The project "Garden" on the Links tab is offered as "Garden - Links". The title inside the
    // document is the project's name alone.
    SaveLinesAsPdf(this, Projects_Label->text(), AreaLines(list->toPlainText()), list->font(),
                   kProjectListLayout,
                   Projects_Label->text() + QStringLiteral(" - ") +
                       ProjectTabs->tabText(ProjectTabs->currentIndex()));
}

} // namespace pellory
