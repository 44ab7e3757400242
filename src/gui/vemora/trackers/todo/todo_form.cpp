/*
 * Connects the to-do widgets to a list model that holds the categories and items. Edits go to the
 * model first, and the table and category list are then redrawn from it. A single flag, showing_,
 * is up during those redraws so that the change signals they raise are not taken for user input.
 * The list shown is saved before another category, a report or a category change replaces or uses
 * it. The model's lists must be initialised before the first date is shown, which the factory's
 * callback sees to.
 */
#include "gui/vemora/trackers/todo/todo_form.h"

#include "gui/shared/html_report_printer.h"
#include "gui/shared/icons.h"
#include "gui/shared/message_box.h"
#include "gui/shared/qt_dates.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/report_pdf.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "gui/vemora/trackers/todo/todo_editor.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora {

namespace {

constexpr int kCategoryListWidth = 121;

using gui::Q;

} // namespace

// Members are initialised in the order of their declaration, so dir_ and env_ must stay declared
// ahead of lists_, which is built from them.
TfrmToDo::TfrmToDo(const TDir& dir, TConfig& config, const gui::Environment& env, QWidget* parent)
    : QWidget(parent), dir_(dir), config_(config), env_(env),
      lists_(dir_, env_.GetClock(), env_.Locale) {
    setObjectName(QStringLiteral("frmToDo"));
    BuildControls();
}

QToolButton* TfrmToDo::Button(const QString& name, const QString& hint, const QString& picture,
                              const QString& caption) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // A button shows either a picture or a caption; when a caption is given, the picture name is
    // not used.
    if (caption.isEmpty())
        button->setIcon(QIcon(Picture(picture)));
    else
        button->setText(caption);
    return button;
}

void TfrmToDo::BuildControls() {
    Label4 = new QLabel(QStringLiteral("Project:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Category_Label = new QLabel(QStringLiteral("To Do"), this);
    Category_Label->setObjectName(QStringLiteral("Category_Label"));
    Category_Label->setTextFormat(Qt::PlainText);
    QFont bold = Category_Label->font();
    bold.setBold(true);
    Category_Label->setFont(bold);

    SpeedButton1 = Button(QStringLiteral("SpeedButton1"), QStringLiteral("Add new todo"),
                          QStringLiteral("todo_add.png"));
    bntCheck = Button(QStringLiteral("bntCheck"), QStringLiteral("Check mark"),
                      QStringLiteral("todo_check.png"));
    btnDelete = Button(QStringLiteral("btnDelete"), QStringLiteral("Delete item"),
                       QStringLiteral("todo_delete.png"));
    SpeedButton3 = Button(QStringLiteral("SpeedButton3"), QStringLiteral("move up"),
                          QStringLiteral("todo_up.png"));
    SpeedButton4 = Button(QStringLiteral("SpeedButton4"), QStringLiteral("move down"),
                          QStringLiteral("todo_down.png"));
    SpeedButton6 =
        Button(QStringLiteral("SpeedButton6"), QString(), QString(), QStringLiteral("Time"));
    SpeedButton7 =
        Button(QStringLiteral("SpeedButton7"), QString(), QString(), QStringLiteral("html"));
    SpeedButton5 = Button(QStringLiteral("SpeedButton5"), QStringLiteral("Print"),
                          QStringLiteral("todo_print.png"));
    SavePdf1 = Button(QStringLiteral("SavePdf1"), QString(), QString(),
                      QStringLiteral("Save as PDF\u2026"));

    todo = new TToDoEditor(this);
    cboCategory = new QListWidget(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setFixedWidth(kCategoryListWidth);
    // These entries last until ShowCategories clears the list and fills it from the model. The
    // signals are connected further down, so adding them runs no handler.
    cboCategory->addItems({QStringLiteral("Miscalenious"), QStringLiteral("Daily"),
                           QStringLiteral("Weekly"), QStringLiteral("Monthly")});
    cboCategory->setAcceptDrops(true);
    cboCategory->viewport()->setAcceptDrops(true);
    // Item views receive drag events on their viewport, so the filter has to sit there and not on
    // the list itself.
    cboCategory->viewport()->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("Category"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = new TLinkLabel(QStringLiteral("Add"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new TLinkLabel(QStringLiteral("Delete"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label2 = new QLabel(QStringLiteral("*"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Drag and drop items"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* title = new QHBoxLayout();
    title->addWidget(Label4);
    title->addWidget(Category_Label, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(2);
    for (QToolButton* button :
         {SpeedButton1, bntCheck, btnDelete, SpeedButton3, SpeedButton4, SpeedButton6})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton7);
    buttons->addWidget(SpeedButton5);
    buttons->addWidget(SavePdf1);
    auto* links = new QHBoxLayout();
    links->addWidget(Label5);
    links->addStretch(1);
    links->addWidget(Label6);
    auto* side = new QVBoxLayout();
    side->addWidget(Label1);
    side->addWidget(cboCategory, 1);
    side->addLayout(links);
    auto* body = new QHBoxLayout();
    body->addWidget(todo, 1);
    body->addLayout(side);
    auto* hint = new QHBoxLayout();
    hint->addWidget(Label2);
    hint->addWidget(Label3, 1);
    failureLine_ = new gui::TReadFailureLine(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(title);
    column->addWidget(failureLine_);
    column->addLayout(buttons);
    column->addLayout(body, 1);
    column->addLayout(hint);

    connect(todo, &TToDoEditor::MouseDown, this, &TfrmToDo::todoMouseDown);
    connect(todo, &TToDoEditor::DownOnLastRow, this, &TfrmToDo::todoDownOnLastRow);
    connect(todo, &TToDoEditor::DragStarting, this, &TfrmToDo::todoStartDrag);
    connect(todo, &TToDoEditor::Exit, this, &TfrmToDo::todoExit);
    connect(todo, &QTableWidget::itemChanged, this, &TfrmToDo::todoItemChanged);
    connect(cboCategory, &QListWidget::currentItemChanged, this, &TfrmToDo::cboCategoryClick);
    // A click on the entry already selected changes no list; the label follows it all the same.
    connect(cboCategory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Category_Label->setText(item->text()); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmToDo::SpeedButton1Click);
    connect(bntCheck, &QToolButton::clicked, this, &TfrmToDo::bntCheckClick);
    connect(btnDelete, &QToolButton::clicked, this, &TfrmToDo::btnDeleteClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmToDo::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfrmToDo::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TfrmToDo::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TfrmToDo::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TfrmToDo::SpeedButton7Click);
    connect(SavePdf1, &QToolButton::clicked, this, &TfrmToDo::SavePdf1Click);
    connect(Label5, &TLinkLabel::Click, this, &TfrmToDo::Label5Click);
    connect(Label6, &TLinkLabel::Click, this, &TfrmToDo::Label6Click);
}

void TfrmToDo::InitLists() {
    todo->SetCheckIcons(gui::SmallFileIcon(Q(dir_.ShippedFile("Config/empty.ico"))),
                        gui::SmallFileIcon(Q(dir_.ShippedFile("Config/checked.ico"))));
    lists_.InitLists(config_.ToDoCategories);
    ShowCategories();
}

// The model moves to the date first, as both redraws read from it. ShowItems(0) makes the first
// item current; with an empty list no cell is current.
void TfrmToDo::LoadDate(core::TDateTime date) {
    shownDate_ = date;
    lists_.ShowDate(date);
    ShowCategories();
    ShowItems(0);
}

void TfrmToDo::ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) {
    // The list model shows nothing and takes no change while its file could not be read.
    shownDate_ = date;
    ShowCategories();
    ShowItems(0);
    SetEditable(false);
    failureLine_->Show(failure);
}

void TfrmToDo::ReadFailureCleared() {
    SetEditable(true);
    failureLine_->Show(std::nullopt);
}

void TfrmToDo::SetEditable(bool editable) {
    // The report buttons and the two category links are not part of this list and stay as they
    // are.
    for (QToolButton* button :
         {SpeedButton1, bntCheck, btnDelete, SpeedButton3, SpeedButton4, SpeedButton6})
        button->setEnabled(editable);
}

void TfrmToDo::Save() {
    SaveCurrentList();
}

// Another view shown, the window closed or sent to the tray: checks and time stamps not yet
// saved would be lost otherwise.
int TfrmToDo::CurrentRow() const {
    // The table reports -1 when no cell is current; the model's own marker for "no item" is passed
    // on instead.
    return todo->currentRow() >= 0 ? todo->currentRow() : TToDoLists::kTitleRow;
}

// Rebuilds the whole table from the model. Each setItem deletes the cell item it replaces, so
// pointers to table items do not survive this call. A `current` outside the rows, such as -1,
// leaves no cell current.
void TfrmToDo::ShowItems(int current) {
    showing_ = true;
    const std::vector<TToDoItem>& items = lists_.Items();
    const Qt::ItemFlags flagCell = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The flag cell is not editable in either case: flags change through ToggleItem, and only the
    // text can be typed over.
    const Qt::ItemFlags textCell = lists_.Editable() ? flagCell | Qt::ItemIsEditable : flagCell;
    todo->setRowCount(static_cast<int>(items.size()));
    for (int row = 0; row < todo->rowCount(); ++row) {
        auto* flag = new QTableWidgetItem();
        flag->setFlags(flagCell);
        todo->setItem(row, 0, flag);
        auto* text = new QTableWidgetItem();
        text->setFlags(textCell);
        todo->setItem(row, 1, text);
        ShowRow(row);
    }
    if (current >= 0 && current < todo->rowCount())
        todo->setCurrentCell(current, 1);
    else
        todo->setCurrentIndex(QModelIndex());
    showing_ = false;
}

void TfrmToDo::ShowRow(int row) {
    // Callers may pass on a row the model returned for "nothing changed"; a negative one ends
    // here.
    if (row < 0 || row >= todo->rowCount() || row >= static_cast<int>(lists_.Items().size()))
        return;
    const TToDoItem& item = lists_.Items()[row];
    const bool was = showing_;
    showing_ = true;
    todo->item(row, 0)->setText(Q(item.Flag));
    QTableWidgetItem* text = todo->item(row, 1);
    text->setText(Q(item.Text));
    QFont face = todo->font();
    face.setStrikeOut(item.Checked());
    text->setFont(face);
    showing_ = was;
}

void TfrmToDo::ShowCategories() {
    // Both clear and setCurrentRow raise currentItemChanged; without the flag, cboCategoryClick
    // would save and load lists in the middle of the refill.
    showing_ = true;
    cboCategory->clear();
    for (const std::string& name : lists_.Categories())
        cboCategory->addItem(Q(name));
    cboCategory->setCurrentRow(lists_.Selected());
    showing_ = false;
}

void TfrmToDo::LoadCurrentList() {
    LoadUnderRule(shownDate_, [this] {
        lists_.LoadCurrentList();
        // The selection is set from the model under the flag, since cboCategoryClick would
        // otherwise call this method again.
        showing_ = true;
        cboCategory->setCurrentRow(lists_.Selected());
        showing_ = false;
        ShowItems(0);
    });
}

// Returns false only when the save failed, which callers take as the sign to stop what they were
// about to do.
bool TfrmToDo::SaveCurrentList() {
    todo->CommitEdit();
    // With a read failure standing nothing is written, and true lets the caller go on.
    if (ReadFailure())
        return true;
    return gui::TryOrShowError(this, [this] { lists_.SaveCurrentList(); });
}

// The common path of the row buttons and the drop: finish the typing, run the edit on the current
// row, then redraw with the row the edit returns as current. If the edit fails, the table is still
// redrawn, with the old row limited to what the model now holds: row 4 with 3 items left becomes
// row 2, and an empty list gives -1.
template <class Edit> void TfrmToDo::EditRows(Edit&& edit) {
    todo->CommitEdit();
    const int row = CurrentRow();
    int current = row;
    if (!gui::TryOrShowError(this, [&] { current = edit(row); }))
        current = std::min(row, static_cast<int>(lists_.Items().size()) - 1);
    ShowItems(current);
}

void TfrmToDo::todoMouseDown(int row, int column) {
    pressToggled_ = TToDoLists::kTitleRow;
    // A press on an empty list adds its first item. Row and column were read before that and are
    // both -1, so the new item is not toggled by the same press.
    if (lists_.Items().empty() && lists_.AppendItem() >= 0)
        ShowItems(0);
    if (column == 0 && row >= 0) {
        pressToggled_ = lists_.ToggleItem(row);
        ShowRow(pressToggled_);
    }
}

void TfrmToDo::todoDownOnLastRow() {
    // A negative result means that no item was added, and the table is left alone.
    const int row = lists_.AppendItem();
    if (row >= 0)
        ShowItems(row);
}

// A drag moves the item as it was: the press that began it was no click on its check mark.
void TfrmToDo::todoStartDrag() {
    if (pressToggled_ >= 0) {
        // The press has already toggled the flag once; a second toggle restores it before the row
        // is moved.
        lists_.ToggleItem(pressToggled_);
        ShowRow(pressToggled_);
    }
    pressToggled_ = TToDoLists::kTitleRow;
}

void TfrmToDo::todoExit() {
    SaveCurrentList();
}

void TfrmToDo::todoItemChanged(QTableWidgetItem* item) {
    // The form's own redraws and changes in the flag column end here; what remains is text the
    // user typed.
    if (showing_ || item->column() != 1)
        return;
    const std::string text = item->text().toStdString();
    if (!lists_.SetItemText(item->row(), text)) {
        // The text was refused, so the cell goes back to what the model holds. A message follows
        // only when a line break was the reason.
        ShowRow(item->row());
        if (!FitsOneLine(text))
            gui::ShowInfo(this, QStringLiteral("An item is one line of text; the text with a line "
                                               "break was not taken."));
    }
}

void TfrmToDo::cboCategoryClick(QListWidgetItem* item) {
    // The current item is null when the list has no selection, for example after it was cleared.
    if (item == nullptr || showing_)
        return;
    const int row = cboCategory->row(item);
    Category_Label->setText(item->text());
    // What the list shown holds goes to its own file before another list is shown.
    if (!SaveCurrentList()) {
        // The save failed, so the selection returns to the list still held by the model. The flag
        // keeps this from starting another save.
        showing_ = true;
        cboCategory->setCurrentRow(lists_.Selected());
        showing_ = false;
        return;
    }
    // Select comes after the save, which works on the model's current list, and before the load,
    // which takes no category of its own.
    lists_.Select(row);
    LoadCurrentList();
}

void TfrmToDo::cboCategoryDragDrop(const QPoint& pos) {
    todo->DisarmDrag();
    QListWidgetItem* target = cboCategory->itemAt(pos);
    // A drop on the free space below the last category hits no item and moves nothing.
    if (target == nullptr)
        return;
    const int category = cboCategory->row(target);
    EditRows([&](int row) {
        const int current = lists_.MoveItemToCategory(row, category);
        // The marker row means that nothing was moved, so the current row stays as it was.
        return current == TToDoLists::kTitleRow ? row : current;
    });
}

bool TfrmToDo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != cboCategory->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (todo->IsOwnDrag(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // The event ends here; passed on, the list's own drag handling could change the answer
        // just given.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A foreign drop is swallowed without being accepted, so the list does not insert it as an
        // entry.
        if (!todo->IsOwnDrag(drop->mimeData()))
            return true;
        drop->acceptProposedAction();
        cboCategoryDragDrop(drop->position().toPoint());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TfrmToDo::SpeedButton1Click() {
    EditRows([this](int row) { return lists_.AddItem(row); });
}

void TfrmToDo::bntCheckClick() {
    EditRows([this](int row) {
        // EditRows makes the returned row current, so the "nothing toggled" marker is replaced by
        // the row the user was on.
        const int toggled = lists_.ToggleItem(row);
        return toggled == TToDoLists::kTitleRow ? row : toggled;
    });
}

void TfrmToDo::btnDeleteClick() {
    EditRows([this](int row) { return lists_.DeleteItem(row); });
}

void TfrmToDo::SpeedButton3Click() {
    EditRows([this](int row) { return lists_.MoveItemUp(row); });
}

void TfrmToDo::SpeedButton4Click() {
    EditRows([this](int row) { return lists_.MoveItemDown(row); });
}

void TfrmToDo::SpeedButton6Click() {
    EditRows([this](int row) {
        // Stamping returns no row here, and the current one is kept.
        lists_.StampTime(row);
        return row;
    });
}

// The report is written afresh with the list shown saved, so that it holds what the screen does.
void TfrmToDo::SpeedButton7Click() {
    // While a read failure stands, the save step counts as done and the report is opened all the
    // same.
    if (SaveCurrentList())
        dir_.OpenDocument(lists_.ReportFileName());
}

void TfrmToDo::SpeedButton5Click() {
    if (!SaveCurrentList())
        return;
    gui::TryOrShowError(this, [this] {
        gui::PrintHtmlReport(Q(lists_.ReportFileName()), gui::ReportWait::FixedDelay,
                             reportPrinter_);
    });
}

// Like print: the list shown is saved first, so that the report holds what the screen does.
void TfrmToDo::SavePdf1Click() {
    if (!SaveCurrentList())
        return;
    // A shownDate_ of 0 means no date has been shown yet; the title then takes today's date.
    const core::TDateTime date = shownDate_ != 0 ? shownDate_ : env_.GetClock().Today();
    gui::SaveHtmlReportAsPdf(this, Q(lists_.ReportFileName()),
                             QStringLiteral("To-do report ") +
                                 gui::ToQDate(date).toString(Qt::ISODate));
}

// Callers save the list shown before they change the categories, because this switches to the
// first category and loads its list. A failed write of the settings is reported but does not stop
// the redraw, so the view follows the model either way.
void TfrmToDo::StoreCategories() {
    config_.ToDoCategories = lists_.CategoriesText();
    gui::TryOrShowError(this, [this] { config_.SaveSettings(); });
    lists_.Select(0);
    ShowCategories();
    LoadCurrentList();
}

void TfrmToDo::Label5Click() {
    // The list shown is saved first: the first category is shown after the change.
    if (!SaveCurrentList())
        return;
    const QString typed =
        gui::AskText(this, QStringLiteral("New To-Do Category"),
                     QStringLiteral("Enter Category Name"), QStringLiteral("Category"))
            .value_or(QStringLiteral("Category"));
    if (lists_.AddCategory(typed.toStdString()) == TToDoLists::TAddResult::TooLong)
        gui::ShowInfo(this, QStringLiteral("The category name is too long to be a file name."));
    // The new category is not selected: StoreCategories goes back to the first one.
    StoreCategories();
}

void TfrmToDo::Label6Click() {
    // The last remaining category cannot be deleted, so there is always one for StoreCategories to
    // select.
    if (lists_.Categories().size() <= 1)
        return;
    QString name = Q(lists_.CurrentCategory());
    name.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Are you sure you want to delete category '%1'").arg(name),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Saved only after the user agreed, and before the deletion changes which list is the current
    // one.
    if (!SaveCurrentList())
        return;
    switch (lists_.DeleteSelectedCategory()) {
    case TToDoLists::TDeleteResult::Reserved:
        gui::ShowInfo(this, QStringLiteral("Today is reserved. Today is for the selected date. "
                                           "Can no delete "));
        return;
    // Both results go on to store and redraw the categories; only a reserved one leaves the view
    // as it is.
    case TToDoLists::TDeleteResult::Removed:
    case TToDoLists::TDeleteResult::NoneSelected:
        break;
    }
    StoreCategories();
}

TMadeTracker MakeToDoTracker(const TTrackerContext& context) {
    auto* form = new TfrmToDo(context.Dir, context.Config, context.Env, context.Owner);
    return {TView::ToDo, form, form, [form](core::TDateTime date) {
                // InitLists goes first: it gives the model its categories from the config, and
                // showing the date then fills the category list from the model.
                form->InitLists();
                form->ShowDate(date);
            }};
}

} // namespace vemora
