#pragma once

#include "core/pellory/projects.h"
#include "gui/shared/environment.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeView;

namespace pellory {

// The projects page: the project list on the left, the seven lists, the costs ledger, the time
// tab and the documents of the chosen project on the right, and the bottom bar.
class TProjectsView : public QWidget {
    Q_OBJECT
public:
    TProjectsView(const TDir& dir, const gui::Environment& environment, QWidget* parent);

    // Start-up: the "To Do" and "Done" lists of no project; the list file when it exists.
    void LoadStartLists();
    void LoadProjectListFile();
    // Close: the project list file, and the lists and ledger shown.
    void SaveOnClose();

    const std::vector<std::string>& Entries() const { return entries_; }
    void SetEntries(const std::vector<std::string>& entries);
    const TProjectsModel& Model() const { return model_; }
    std::string SelectedProject() const;
    QPlainTextEdit* ShownList() const;

    QListWidget* Department;
    QLabel* Projects_Label;
    QTabWidget* ProjectTabs;
    std::array<QPlainTextEdit*, kProjectListCount> Lists{};
    QPlainTextEdit* Projects;
    QPlainTextEdit* Done;
    QPlainTextEdit* OnHold;
    QPlainTextEdit* BuyItem;
    QPlainTextEdit* SomeDay;
    QPlainTextEdit* Links;
    QPlainTextEdit* Actions;
    QLabel* Todo_Label;
    QLabel* Done_Label;
    QLabel* Waiting_Label;
    QLabel* Costs_Label;
    QLabel* Time_Label;
    QLabel* Someday_Label;
    QLabel* Links_Label;
    QLabel* Other_Label;
    QLabel* Label2;
    QTableWidget* money;
    QToolButton* btnAdd;
    QToolButton* btnDel;
    QPushButton* btnBalance;
    QLabel* Label6;
    QLabel* Balance_Label;
    QWidget* pnlTimeTrack;
    QPushButton* btnChart;
    QPushButton* btnGraph;
    QPushButton* SpeedButton1;
    QTreeView* files;
    QFileSystemModel* FilesModel;
    QPushButton* btnEdit;
    QPushButton* SpeedButton5;
    QLabel* Image3;
    QLabel* Folder_Label;
    QLabel* Clear_Label;
    QLabel* Data_label;
    QToolButton* print_button;

    // The document view's context menu, as actions.
    QAction* OpenThisFolder1;
    QAction* NewTextFile1;
    QAction* Refresh1;
    QAction* Delete1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void DepartmentClick();
    void ProjectTabsChange(int index);
    void btnAddClick();
    void btnDelClick();
    void btnBalanceClick();
    void btnEditClick();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void Clear_LabelClick();
    void print_buttonClick();
    void OpenThisFolder1Click();
    void NewTextFile1Click();
    void Refresh1Click();
    void Delete1Click();
    void filesDblClick(const QModelIndex& index);

private:
    QWidget* BuildListTab(int list, QLabel*& heading, const QString& description);
    QWidget* BuildCostsTab();
    QWidget* BuildTimeTab();
    QWidget* BuildDocumentsTab();
    QWidget* BuildBottomBar();
    void PullLists();
    void PushLists();
    void PullLedger();
    void PushLedger();
    void SetHeadings(const QString& name);
    void ShowDocuments();
    void OpenProjectFolder();
    void OpenDocumentsFolder();
    void ListExit(int list);
    int ListIndexOf(QObject* watched) const;
    void ShowFailure(const std::exception& e);

    const TDir& dir_;
    gui::Environment env_;
    TProjectsModel model_;
    std::vector<std::string> entries_;
};

} // namespace pellory
