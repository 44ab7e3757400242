#include "gui/pellory/projects_view.h"

#include "core/pellory/text_lines.h"
#include "gui/pellory/pictures.h"
#include "gui/pellory/printing.h"
#include "gui/pellory/project_categories.h"
#include "core/shared/file_io.h"
#include "gui/shared/grid_view.h"
#include "gui/shared/message_box.h"

#include <QAction>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace pellory {

namespace {

constexpr int kTimeTab = 4;
constexpr int kOtherTab = 7;
constexpr int kDocumentsTab = 8;

// The list shown on each tab; -1 where the tab shows no list.
constexpr int kListOfTab[] = {plToDo,    plDone,  plWaiting, plCosts, -1,
                              plSomeDay, plLinks, plOther,   -1};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The project list: headings in bold at the left edge, projects indented.
class TDepartmentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 22);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        const QString text = index.data().toString();
        QFont font = option.font;
        QRect rect = option.rect;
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

QLabel* LinkLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 160));
    label->setPalette(blue);
    return label;
}

} // namespace

TProjectsView::TProjectsView(const TDir& dir, const gui::Environment& environment, QWidget* parent)
    : QWidget(parent), dir_(dir), env_(environment), model_(dir), entries_(DefaultProjectList()) {
    setObjectName(QStringLiteral("ProjectsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal, this);

    Department = new QListWidget(splitter);
    Department->setObjectName(QStringLiteral("Department"));
    Department->setItemDelegate(new TDepartmentDelegate(Department));
    Department->setMinimumWidth(150);
    SetEntries(entries_);
    splitter->addWidget(Department);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(4, 0, 0, 0);
    Projects_Label = new QLabel(QStringLiteral("Projects"), right);
    Projects_Label->setObjectName(QStringLiteral("Projects_Label"));
    QFont big = Projects_Label->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    Projects_Label->setFont(big);
    rightLayout->addWidget(Projects_Label);

    ProjectTabs = new QTabWidget(right);
    ProjectTabs->setObjectName(QStringLiteral("ProjectTabs"));
    ProjectTabs->addTab(
        BuildListTab(plToDo, Todo_Label,
                     QStringLiteral("List of your current to do items for the project")),
        QStringLiteral("To Do"));
    ProjectTabs->addTab(
        BuildListTab(plDone, Done_Label,
                     QStringLiteral("List of your completed items for the project")),
        QStringLiteral("Done"));
    ProjectTabs->addTab(BuildListTab(plWaiting, Waiting_Label,
                                     QStringLiteral("List of things the project is waiting for")),
                        QStringLiteral("Waiting On"));
    ProjectTabs->addTab(BuildCostsTab(), QStringLiteral("Costs"));
    ProjectTabs->addTab(BuildTimeTab(), QStringLiteral("Time"));
    ProjectTabs->addTab(
        BuildListTab(plSomeDay, Someday_Label,
                     QStringLiteral("List of items you wish to accomplish when you have the time")),
        QStringLiteral("Some Day"));
    ProjectTabs->addTab(
        BuildListTab(
            plLinks, Links_Label,
            QStringLiteral("Paste URL Links Here (one on each line) - double click to open")),
        QStringLiteral("Links"));
    ProjectTabs->addTab(
        BuildListTab(plOther, Other_Label,
                     QStringLiteral("List any concerns or other items for the project")),
        QStringLiteral("Other"));
    ProjectTabs->addTab(BuildDocumentsTab(), QStringLiteral("Documents"));
    rightLayout->addWidget(ProjectTabs, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 800});
    outer->addWidget(splitter, 1);
    outer->addWidget(BuildBottomBar());

    Projects = Lists[plToDo];
    Done = Lists[plDone];
    OnHold = Lists[plWaiting];
    BuyItem = Lists[plCosts];
    SomeDay = Lists[plSomeDay];
    Links = Lists[plLinks];
    Actions = Lists[plOther];
    const char* names[] = {"Projects", "Done", "OnHold", "BuyItem", "SomeDay", "Links", "Actions"};
    for (int i = 0; i < kProjectListCount; ++i) {
        Lists[static_cast<std::size_t>(i)]->setObjectName(QLatin1String(names[i]));
        Lists[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    Links->viewport()->installEventFilter(this);

    // A click or a key that moves the selection; rows set by the program are set quietly.
    connect(Department, &QListWidget::currentRowChanged, this, &TProjectsView::DepartmentClick);
    connect(ProjectTabs, &QTabWidget::currentChanged, this, &TProjectsView::ProjectTabsChange);
    SetHeadings(QString());
    ProjectTabsChange(0);
}

QWidget* TProjectsView::BuildListTab(int list, QLabel*& heading, const QString& description) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    heading = new QLabel(page);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(description, page));
    auto* memo = new QPlainTextEdit(page);
    Lists[static_cast<std::size_t>(list)] = memo;
    layout->addWidget(memo, 1);
    if (list == plLinks) {
        SpeedButton1 = new QPushButton(QStringLiteral("Open Link"), page);
        SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
        connect(SpeedButton1, &QPushButton::clicked, this, &TProjectsView::SpeedButton1Click);
        auto* row = new QHBoxLayout;
        row->addWidget(SpeedButton1);
        row->addStretch(1);
        layout->addLayout(row);
    }
    return page;
}

QWidget* TProjectsView::BuildCostsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    Costs_Label = new QLabel(page);
    QFont bold = Costs_Label->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Costs_Label->setFont(bold);
    layout->addWidget(Costs_Label);
    layout->addWidget(new QLabel(QStringLiteral("List of project costs and expenses"), page));
    auto* split = new QSplitter(Qt::Horizontal, page);
    money = new QTableWidget(split);
    money->setObjectName(QStringLiteral("money"));
    money->horizontalHeader()->hide();
    money->verticalHeader()->hide();
    money->setItemDelegate(new gui::StripedCellDelegate(money));
    money->verticalHeader()->setDefaultSectionSize(22);
    split->addWidget(money);
    auto* notes = new QPlainTextEdit(split);
    Lists[plCosts] = notes;
    split->addWidget(notes);
    split->setSizes({520, 240});
    layout->addWidget(split, 1);

    auto* bar = new QHBoxLayout;
    btnAdd = new QToolButton(page);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(QStringLiteral("+"));
    btnAdd->setToolTip(QStringLiteral("Add new Reading"));
    btnDel = new QToolButton(page);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(QStringLiteral("-"));
    btnBalance = new QPushButton(QStringLiteral("Calculate"), page);
    btnBalance->setObjectName(QStringLiteral("btnBalance"));
    Label6 = LinkLabel(QStringLiteral("Label6"), QStringLiteral("Record:"), page);
    Balance_Label = LinkLabel(QStringLiteral("Balance_Label"), QString(), page);
    QFont balance = Balance_Label->font();
    balance.setBold(true);
    Balance_Label->setFont(balance);
    for (QLabel* label : {Label6, Balance_Label})
        label->installEventFilter(this);
    bar->addWidget(btnAdd);
    bar->addWidget(btnDel);
    bar->addWidget(btnBalance);
    bar->addSpacing(12);
    bar->addWidget(Label6);
    bar->addWidget(Balance_Label);
    bar->addStretch(1);
    layout->addLayout(bar);
    connect(btnAdd, &QToolButton::clicked, this, &TProjectsView::btnAddClick);
    connect(btnDel, &QToolButton::clicked, this, &TProjectsView::btnDelClick);
    connect(btnBalance, &QPushButton::clicked, this, &TProjectsView::btnBalanceClick);
    PushLedger();
    return page;
}

QWidget* TProjectsView::BuildTimeTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    Time_Label = new QLabel(page);
    QFont bold = Time_Label->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Time_Label->setFont(bold);
    layout->addWidget(Time_Label);
    // The time tracker docks here.
    pnlTimeTrack = new QWidget(page);
    pnlTimeTrack->setObjectName(QStringLiteral("pnlTimeTrack"));
    layout->addWidget(pnlTimeTrack, 1);
    auto* bar = new QHBoxLayout;
    btnChart = new QPushButton(QStringLiteral("Chart"), page);
    btnChart->setObjectName(QStringLiteral("btnChart"));
    btnGraph = new QPushButton(QStringLiteral("Graph"), page);
    btnGraph->setObjectName(QStringLiteral("btnGraph"));
    bar->addWidget(btnChart);
    bar->addWidget(btnGraph);
    bar->addStretch(1);
    layout->addLayout(bar);
    return page;
}

QWidget* TProjectsView::BuildDocumentsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    Label2 = new QLabel(QStringLiteral("Documents"), page);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label2->setFont(bold);
    layout->addWidget(Label2);
    layout->addWidget(new QLabel(QStringLiteral("Place Files and project documents here"), page));
    FilesModel = new QFileSystemModel(this);
    FilesModel->setReadOnly(false);
    FilesModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    files = new QTreeView(page);
    files->setObjectName(QStringLiteral("files"));
    files->setModel(FilesModel);
    files->setSortingEnabled(true);
    files->sortByColumn(0, Qt::AscendingOrder);
    files->setRootIsDecorated(false);
    files->setItemsExpandable(false);
    files->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    files->setContextMenuPolicy(Qt::CustomContextMenu);
    files->setColumnWidth(0, 320);
    layout->addWidget(files, 1);

    auto* menu = new QMenu(files);
    OpenThisFolder1 = menu->addAction(QStringLiteral("Open This Folder"), this,
                                      &TProjectsView::OpenThisFolder1Click);
    NewTextFile1 =
        menu->addAction(QStringLiteral("New Text File"), this, &TProjectsView::NewTextFile1Click);
    Refresh1 = menu->addAction(QStringLiteral("Refresh"), this, &TProjectsView::Refresh1Click);
    Delete1 = menu->addAction(QStringLiteral("Delete"), this, &TProjectsView::Delete1Click);
    OpenThisFolder1->setObjectName(QStringLiteral("OpenThisFolder1"));
    NewTextFile1->setObjectName(QStringLiteral("NewTextFile1"));
    Refresh1->setObjectName(QStringLiteral("Refresh1"));
    Delete1->setObjectName(QStringLiteral("Delete1"));
    connect(files, &QTreeView::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(files->viewport()->mapToGlobal(at)); });
    connect(files, &QTreeView::doubleClicked, this, &TProjectsView::filesDblClick);
    return page;
}

QWidget* TProjectsView::BuildBottomBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("BottomBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    btnEdit = new QPushButton(QStringLiteral("Edit"), bar);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    SpeedButton5 = new QPushButton(QStringLiteral("Delete"), bar);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    Image3 = new QLabel(bar);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(Picture(QStringLiteral("folder-open"), 20));
    Image3->setToolTip(QStringLiteral("Open Data Folder"));
    Image3->setCursor(Qt::PointingHandCursor);
    Folder_Label = LinkLabel(QStringLiteral("Folder_Label"), QString(), bar);
    Clear_Label = LinkLabel(QStringLiteral("Clear_Label"), QStringLiteral("Clear Text"), bar);
    Data_label = LinkLabel(QStringLiteral("Data_label"), QStringLiteral("Data Files"), bar);
    print_button = new QToolButton(bar);
    print_button->setObjectName(QStringLiteral("print_button"));
    print_button->setText(QStringLiteral("Print"));
    print_button->setIcon(PictureIcon(QStringLiteral("printer")));
    print_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    print_button->setAutoRaise(true);
    layout->addWidget(btnEdit);
    layout->addWidget(SpeedButton5);
    layout->addSpacing(16);
    layout->addWidget(Image3);
    layout->addWidget(Folder_Label);
    layout->addStretch(1);
    layout->addWidget(Clear_Label);
    layout->addSpacing(12);
    layout->addWidget(Data_label);
    layout->addSpacing(12);
    layout->addWidget(print_button);
    for (QLabel* label : {Image3, Folder_Label, Clear_Label, Data_label})
        label->installEventFilter(this);
    connect(btnEdit, &QPushButton::clicked, this, &TProjectsView::btnEditClick);
    connect(SpeedButton5, &QPushButton::clicked, this, &TProjectsView::SpeedButton5Click);
    connect(print_button, &QToolButton::clicked, this, &TProjectsView::print_buttonClick);
    return bar;
}

void TProjectsView::SetEntries(const std::vector<std::string>& entries) {
    entries_ = entries;
    const QSignalBlocker quiet(Department);
    Department->clear();
    for (const auto& entry : entries_)
        Department->addItem(Q(entry));
    Department->setCurrentRow(-1);
}

std::string TProjectsView::SelectedProject() const {
    return pellory::SelectedProject(entries_, Department->currentRow());
}

QPlainTextEdit* TProjectsView::ShownList() const {
    const int tab = ProjectTabs->currentIndex();
    if (tab < 0 || tab >= static_cast<int>(std::size(kListOfTab)) || kListOfTab[tab] < 0)
        return nullptr;
    return Lists[static_cast<std::size_t>(kListOfTab[tab])];
}

void TProjectsView::ShowFailure(const std::exception& e) {
    gui::ShowError(this, Q(e.what()));
}

void TProjectsView::PullLists() {
    for (int i = 0; i < kProjectListCount; ++i)
        model_.ListText[static_cast<std::size_t>(i)] =
            Lists[static_cast<std::size_t>(i)]->toPlainText().toStdString();
}

void TProjectsView::PushLists() {
    for (int i = 0; i < kProjectListCount; ++i) {
        const QString text = Q(model_.ListText[static_cast<std::size_t>(i)]);
        QPlainTextEdit* list = Lists[static_cast<std::size_t>(i)];
        if (list->toPlainText() != text)
            list->setPlainText(text);
    }
}

void TProjectsView::PullLedger() {
    model_.Ledger = gui::GridOf(money);
}

void TProjectsView::PushLedger() {
    money->clearContents();
    gui::ShowGrid(money, model_.Ledger);
    for (int c = 0; c < money->columnCount(); ++c) {
        if (QTableWidgetItem* title = money->item(0, c))
            title->setFlags(title->flags() & ~Qt::ItemIsEditable);
    }
    money->setColumnWidth(0, 175);
    money->setColumnWidth(1, 103);
}

void TProjectsView::SetHeadings(const QString& name) {
    // Before any project is chosen the headings carry their words alone.
    const QString quoted = name.isEmpty() ? QString() : QStringLiteral("\"%1\"  ").arg(name);
    Todo_Label->setText(quoted + QStringLiteral("To Do"));
    Done_Label->setText(quoted + QStringLiteral("Done"));
    Waiting_Label->setText(quoted + QStringLiteral("Waiting On"));
    Costs_Label->setText(quoted + QStringLiteral("Costs"));
    Time_Label->setText(quoted + QStringLiteral("Time Tracker"));
    Someday_Label->setText(quoted + QStringLiteral("Some Day"));
    Links_Label->setText(quoted + QStringLiteral("Web Links"));
    Other_Label->setText(quoted + QStringLiteral("Other"));
    Folder_Label->setText(name.isEmpty() ? QStringLiteral("Documents/")
                                         : QStringLiteral("Documents/%1/").arg(name));
}

void TProjectsView::LoadStartLists() {
    try {
        model_.LoadList(plToDo);
        model_.LoadList(plDone);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    PushLists();
}

void TProjectsView::LoadProjectListFile() {
    std::vector<std::string> entries = entries_;
    try {
        if (LoadProjectList(dir_, entries))
            SetEntries(entries);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    PushLedger();
}

void TProjectsView::SaveOnClose() {
    try {
        SaveProjectList(dir_, entries_);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // The lists and the ledger shown are kept too, so that nothing typed is lost at close;
    // summaries are built afresh whenever they are shown.
    PullLists();
    PullLedger();
    try {
        for (int i = 0; i < kProjectListCount; ++i)
            if (model_.ListProject[static_cast<std::size_t>(i)] != "Summary")
                model_.SaveList(i);
        model_.SaveLedger();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TProjectsView::DepartmentClick() {
    const int row = Department->currentRow();
    const std::string name = pellory::SelectedProject(entries_, row);
    if (TrimText(name).empty())
        return;
    PullLists();
    PullLedger();
    try {
        if (!model_.SelectProject(entries_, row))
            return;
    } catch (const UnsafeNameError& e) {
        ShowFailure(e);
        return;
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    Projects_Label->setText(Q(name));
    SetHeadings(Q(name));
    PushLists();
    PushLedger();
    ShowDocuments();
}

void TProjectsView::ShowDocuments() {
    try {
        const QString folder = Q(ProjectDocumentsFolder(dir_, SelectedProject()));
        FilesModel->setRootPath(folder);
        files->setRootIndex(FilesModel->index(folder));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TProjectsView::ProjectTabsChange(int index) {
    const bool listTab = index != kTimeTab && index != kOtherTab && index != kDocumentsTab;
    Clear_Label->setVisible(listTab);
    print_button->setVisible(listTab);
    // The time tracker, once it exists, is handed the project folder and the date here.
}

int TProjectsView::ListIndexOf(QObject* watched) const {
    for (int i = 0; i < kProjectListCount; ++i)
        if (watched == Lists[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

void TProjectsView::ListExit(int list) {
    PullLists();
    try {
        model_.LeaveList(list, Department->currentRow());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    PushLists();
}

bool TProjectsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const int list = ListIndexOf(watched);
        if (list >= 0)
            ListExit(list);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == Links->viewport()) {
        QTimer::singleShot(0, this, &TProjectsView::SpeedButton1Click);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label6 || watched == Balance_Label || watched == Data_label)
            OpenProjectFolder();
        else if (watched == Image3 || watched == Folder_Label)
            OpenDocumentsFolder();
        else if (watched == Clear_Label)
            Clear_LabelClick();
    }
    return QWidget::eventFilter(watched, event);
}

void TProjectsView::OpenProjectFolder() {
    try {
        dir_.OpenFolder(ProjectFolder(dir_, SelectedProject()));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TProjectsView::OpenDocumentsFolder() {
    try {
        dir_.OpenFolder(ProjectDocumentsFolder(dir_, SelectedProject()));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TProjectsView::btnAddClick() {
    PullLedger();
    AddLedgerRow(model_.Ledger, env_.GetClock().Today(), env_.Locale);
    PushLedger();
}

void TProjectsView::btnDelClick() {
    PullLedger();
    core::DeleteGridRow(model_.Ledger, money->currentRow());
    PushLedger();
    money->setCurrentCell(model_.Ledger.Row(), std::max(money->currentColumn(), 0));
}

void TProjectsView::btnBalanceClick() {
    PullLedger();
    Balance_Label->setText(Q(BalanceText(model_.Ledger, env_.Locale)));
}

void TProjectsView::btnEditClick() {
    TfrmProjCat dialog(dir_, entries_, window());
    dialog.exec();
    LoadProjectListFile();
}

void TProjectsView::SpeedButton5Click() {
    if (Department->currentRow() < 0 || SelectedProject().empty())
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Are you sure you want to delete this project? All project "
                                        "data will be deleted. "),
                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const int row = Department->currentRow();
    try {
        DeleteProject(dir_, SelectedProject());
    } catch (const UnsafeNameError& e) {
        ShowFailure(e);
        return;
    } catch (const std::exception& e) {
        entries_.erase(entries_.begin() + row);
        SetEntries(entries_);
        ShowFailure(e);
        return;
    }
    entries_.erase(entries_.begin() + row);
    SetEntries(entries_);
    ProjectTabs->setCurrentIndex(0);
}

void TProjectsView::SpeedButton1Click() {
    const QString line = Links->textCursor().block().text().trimmed();
    if (!line.isEmpty())
        dir_.OpenDocument(line.toStdString());
}

void TProjectsView::Clear_LabelClick() {
    QPlainTextEdit* list = ShownList();
    if (list == nullptr)
        return;
    if (gui::ShowMessage(this, QMessageBox::Warning, QStringLiteral("Confirm"),
                         QStringLiteral("Clear all text?"),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        list->clear();
}

void TProjectsView::print_buttonClick() {
    QPlainTextEdit* list = ShownList();
    if (list == nullptr)
        return;
    PrintLinesWithCount(this, Projects_Label->text(), AreaLines(list->toPlainText()), list->font(),
                        0.25f, 0.5f, 0.75f, 1.0f, 6);
}

void TProjectsView::OpenThisFolder1Click() {
    OpenDocumentsFolder();
}

void TProjectsView::NewTextFile1Click() {
    const QString folder = FilesModel->filePath(files->rootIndex());
    if (folder.isEmpty())
        return;
    try {
        if (CreateNewTextFile(folder.toStdString()).empty())
            gui::ShowInfo(this, QStringLiteral("New File1.txt to New File20.txt all exist already; "
                                               "rename some of them to make new ones."));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void TProjectsView::Refresh1Click() {
    const QString folder = FilesModel->filePath(files->rootIndex());
    FilesModel->setRootPath(QString());
    FilesModel->setRootPath(folder);
    files->setRootIndex(FilesModel->index(folder));
}

void TProjectsView::Delete1Click() {
    if (!files->hasFocus() || !files->currentIndex().isValid())
        return;
    const QString path = FilesModel->filePath(files->currentIndex());
    if (path == QLatin1String("Control Panel") || path == QLatin1String("Recycle Bin") ||
        path.contains(QLatin1String("nethood")))
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Delete"),
                         QStringLiteral("Move \"%1\" to the trash?")
                             .arg(FilesModel->fileName(files->currentIndex())),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (dir_.ShellFileOperation(path.toStdString(), std::string(), FOF_ALLOWUNDO, FO_DELETE))
        Refresh1Click();
}

void TProjectsView::filesDblClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    if (FilesModel->isDir(index))
        files->setRootIndex(index);
    else
        dir_.OpenDocument(FilesModel->filePath(index).toStdString());
}

} // namespace pellory
