/*
 * Shows one folder as a flat, sortable file table over a QFileSystemModel, with a context menu and
 * double-click handling. ShowFolder either points model and view at the folder or hides the view
 * and puts a message in its place, so whether the view is hidden also records that there is no
 * folder. FolderShown reads the folder back from the view's root index, which a double-click on a
 * sub-folder moves, and the new-file and refresh commands work on that folder. Deleting and
 * opening go through the TDir, which is held by reference and must outlive the tab.
 */
#include "gui/pellory/project_documents_tab.h"

#include "core/pellory/projects.h"
#include "gui/pellory/project_tab_parts.h"
#include "gui/shared/desktop_shell.h"
#include "gui/shared/message_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace pellory {

namespace {

// The desktop's icon for a file's type where its icon theme has one, the style's file and
// folder pictures where it has none, so that no row is without its icon.
class TFileIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        const QIcon themed = QFileIconProvider::icon(info);
        // A themed icon can be non-null and still hold no picture, so its sizes are checked as
        // well.
        if (!themed.isNull() && !themed.availableSizes().isEmpty())
            return themed;
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon
                                                                : QStyle::SP_FileIcon);
    }
};

} // namespace

// The order matters: the builders add to the layout made first, the menu needs the view as its
// parent, and ShowFolder switches between the view and the label that BuildFileView makes.
TProjectDocumentsTab::TProjectDocumentsTab(const TDir& dir, QWidget* parent)
    : QWidget(parent), dir_(dir) {
    new QVBoxLayout(this);
    BuildHeading();
    BuildFileView();
    BuildMenu();
    ShowFolder(QString());
}

TProjectDocumentsTab::~TProjectDocumentsTab() {
    // The model asks the icon provider until it is gone, so it goes first.
    files->setModel(nullptr);
    // The provider belongs to icons_, a member, which is destroyed before QWidget deletes its
    // children. Left to its parent, the model would outlive the provider it points to.
    delete FilesModel;
}

void TProjectDocumentsTab::BuildHeading() {
    layout()->addWidget(TabHeading(QStringLiteral("Label2"), QStringLiteral("Documents"), this));
    auto* description = new QLabel(QStringLiteral("Place Files and project documents here"), this);
    description->setWordWrap(true);
    layout()->addWidget(description);
}

void TProjectDocumentsTab::BuildFileView() {
    FilesModel = new QFileSystemModel(this);
    FilesModel->setObjectName(QStringLiteral("FilesModel"));
    // The model is read-only by default; turning that off is what lets a name be edited in place.
    FilesModel->setReadOnly(false);
    FilesModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    icons_ = std::make_unique<TFileIcons>();
    // The model does not take ownership of the provider, hence the icons_ member.
    FilesModel->setIconProvider(icons_.get());
    files = new QTreeView(this);
    files->setObjectName(QStringLiteral("files"));
    files->setModel(FilesModel);
    files->setSortingEnabled(true);
    files->sortByColumn(0, Qt::AscendingOrder);
    files->setRootIsDecorated(false);
    // Rows do not unfold: filesDblClick enters a folder by making it the root of the view.
    files->setItemsExpandable(false);
    // A double-click is left out of the edit triggers because it opens the row.
    files->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    files->setContextMenuPolicy(Qt::CustomContextMenu);
    files->setColumnWidth(0, 320);
    // Sizes and type names are shown whole.
    files->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    files->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // A plain QLayout takes no stretch factor. The cast holds because the constructor installed a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(files, 1);
    NoFolder_Label = new QLabel(this);
    NoFolder_Label->setObjectName(QStringLiteral("NoFolder_Label"));
    NoFolder_Label->setAlignment(Qt::AlignCenter);
    NoFolder_Label->setWordWrap(true);
    // The label has the same stretch as the view, and ShowFolder shows one of the two at a time,
    // so either fills the tab.
    static_cast<QVBoxLayout*>(layout())->addWidget(NoFolder_Label, 1);
    connect(files, &QTreeView::doubleClicked, this, &TProjectDocumentsTab::filesDblClick);
}

void TProjectDocumentsTab::BuildMenu() {
    auto* menu = new QMenu(files);
    OpenThisFolder1 = menu->addAction(QStringLiteral("Open This Folder"), this,
                                      &TProjectDocumentsTab::DocumentsFolderRequested);
    NewTextFile1 = menu->addAction(QStringLiteral("New Text File"), this,
                                   &TProjectDocumentsTab::NewTextFile1Click);
    Refresh1 =
        menu->addAction(QStringLiteral("Refresh"), this, &TProjectDocumentsTab::Refresh1Click);
    Delete1 = menu->addAction(QStringLiteral("Delete"), this, &TProjectDocumentsTab::Delete1Click);
    OpenThisFolder1->setObjectName(QStringLiteral("OpenThisFolder1"));
    NewTextFile1->setObjectName(QStringLiteral("NewTextFile1"));
    Refresh1->setObjectName(QStringLiteral("Refresh1"));
    Delete1->setObjectName(QStringLiteral("Delete1"));
    // A scroll area reports the click in its viewport's coordinates, so the viewport does the
    // mapping to the screen.
    connect(files, &QTreeView::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(files->viewport()->mapToGlobal(at)); });
}

void TProjectDocumentsTab::ShowFolder(const QString& folder) {
    // Without a folder the file view would fall back to the whole computer: it is not shown.
    const bool shown = !folder.isEmpty() && QFileInfo(folder).isDir();
    files->setVisible(shown);
    NoFolder_Label->setVisible(!shown);
    if (!shown) {
        NoFolder_Label->setText(folder.isEmpty()
                                    ? QStringLiteral("Choose a project to see its documents.")
                                    : QStringLiteral("The documents folder \"%1\" cannot be found.")
                                          .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // The model is given the folder as its root path so that it loads and watches it; the view
    // needs the root index as well, or it would go on showing its old root.
    FilesModel->setRootPath(folder);
    files->setRootIndex(FilesModel->index(folder));
}

// isVisibleTo asks whether the view was hidden inside this tab, so the answer stays right while
// another tab is in front. An empty result means that no folder is shown.
QString TProjectDocumentsTab::FolderShown() const {
    if (!files->isVisibleTo(this))
        return QString();
    return FilesModel->filePath(files->rootIndex());
}

void TProjectDocumentsTab::NewTextFile1Click() {
    const QString folder = FolderShown();
    if (folder.isEmpty())
        return;
    // An empty result means that no name was free, which is told as information; exceptions are
    // reported by TryOrShowError.
    gui::TryOrShowError(this, [&] {
        if (CreateNewTextFile(folder.toStdString()).empty())
            gui::ShowInfo(this, QStringLiteral("New File1.txt to New File20.txt all exist already; "
                                               "rename some of them to make new ones."));
    });
}

// Setting the root path the model already has does nothing, so it is emptied first and ShowFolder
// then sets it anew. The folder is read before that, which keeps the user in the sub-folder
// entered.
void TProjectDocumentsTab::Refresh1Click() {
    const QString folder = FolderShown();
    FilesModel->setRootPath(QString());
    ShowFolder(folder);
}

void TProjectDocumentsTab::Delete1Click() {
    if (!files->hasFocus() || !files->currentIndex().isValid())
        return;
    // Taken once, before any box opens: the current row may change while a box waits, and the
    // deletion must still hit the path that was asked about.
    const QString path = FilesModel->filePath(files->currentIndex());
    if (path == QLatin1String("Control Panel") || path == QLatin1String("Recycle Bin") ||
        path.contains(QLatin1String("nethood")))
        return;
    if (gui::ShowMessage(this, QMessageBox::Question, QStringLiteral("Delete"),
                         QStringLiteral("Move \"%1\" to the trash?")
                             .arg(FilesModel->fileName(files->currentIndex())),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // FOF_ALLOWUNDO asks for the trash; the second attempt below passes 0 instead and deletes
    // outright.
    if (dir_.ShellFileOperation(path.toStdString(), std::string(), FOF_ALLOWUNDO, FO_DELETE)) {
        Refresh1Click();
        return;
    }
    // No trash could take it: the user decides whether it goes for good.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    // Reached when the entry is still there. QFileInfo::exists follows links, so a link whose
    // target is gone counts as missing; the isSymLink test above keeps such a link deletable.
    if (gui::ShowMessage(this, QMessageBox::Warning, QStringLiteral("Delete"),
                         QStringLiteral("\"%1\" cannot be moved to the trash. Delete it for "
                                        "good?")
                             .arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!dir_.ShellFileOperation(path.toStdString(), std::string(), 0, FO_DELETE))
        gui::ShowError(this, QStringLiteral("Cannot delete \"%1\".").arg(path));
    // Runs after a failure too, since a folder may have been deleted in part.
    Refresh1Click();
}

void TProjectDocumentsTab::filesDblClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Entering a folder moves the view's root index alone; the model's root path stays at the
    // folder given to ShowFolder.
    if (FilesModel->isDir(index))
        files->setRootIndex(index);
    else {
        const std::string file = FilesModel->filePath(index).toStdString();
        gui::SayIfNotOpened(this, dir_.OpenDocument(file), file);
    }
}

} // namespace pellory
