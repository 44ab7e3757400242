#pragma once

#include "core/pellory/dir.h"

#include <QWidget>

#include <memory>

class QAction;
class QFileSystemModel;
class QModelIndex;
class QTreeView;
class QFileIconProvider;
class QLabel;

namespace pellory {

// The "Documents" tab: the chosen project's documents folder as a file view, with a context
// menu to open the folder, make a new text file, refresh and delete.
class TProjectDocumentsTab : public QWidget {
    Q_OBJECT
public:
    TProjectDocumentsTab(const TDir& dir, QWidget* parent);
    ~TProjectDocumentsTab() override;

    // Shows `folder` (the project's documents folder).
    void ShowFolder(const QString& folder);
    // The folder the view shows now (a sub-folder after a double-click on one).
    QString FolderShown() const;

signals:
    // "Open This Folder": the project's documents folder is to be opened.
    void DocumentsFolderRequested();

private slots:
    void NewTextFile1Click(); // context menu > New Text File
    void Refresh1Click();     // context menu > Refresh
    void Delete1Click();      // context menu > Delete: the file goes to the trash
    void filesDblClick(const QModelIndex& index);

private:
    void BuildHeading();
    void BuildFileView();
    void BuildMenu();

    const TDir& dir_;
    QFileSystemModel* FilesModel = nullptr;
    QTreeView* files = nullptr;
    QLabel* NoFolder_Label = nullptr;
    std::unique_ptr<QFileIconProvider> icons_;
    QAction* OpenThisFolder1 = nullptr;
    QAction* NewTextFile1 = nullptr;
    QAction* Refresh1 = nullptr;
    QAction* Delete1 = nullptr;
};

} // namespace pellory
