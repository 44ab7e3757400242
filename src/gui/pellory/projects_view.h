#pragma once

#include "core/pellory/projects.h"
#include "gui/shared/environment.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;

namespace pellory {

class TProjectCostsTab;
class TProjectDocumentsTab;
class TProjectListTab;
class TProjectTimeTab;
class TProjectsBottomBar;

// The projects page: the project list on the left; on the right the chosen project's name and
// its tabs (the seven lists, the costs ledger, the time tracker, the documents); the bottom bar.
// The page switches projects and wires the tabs; each tab is a part of its own.
class TProjectsView : public QWidget {
    Q_OBJECT
public:
    TProjectsView(const TDir& dir, const gui::Environment& environment, QWidget* parent);
    ~TProjectsView() override;

    // Start-up: the "To Do" and "Done" lists of no project; the list file when it exists.
    void LoadStartLists();
    void LoadProjectListFile();
    // Close and export: the project list file, and the lists and ledger shown. Returns what could
    // not be written. A project list file that could not be read is not written over.
    std::vector<TUnsavedFile> SaveOnClose();

    const std::vector<std::string>& Entries() const { return entries_; }
    void SetEntries(const std::vector<std::string>& entries);
    const TProjectsModel& Model() const { return model_; }
    std::string SelectedProject() const;
    // The list of the tab shown, or nothing on "Time" and "Documents".
    QPlainTextEdit* ShownList() const;
    // Chooses the entry `row` as a click would, and shows the tab `tab` (a TProjectTab).
    void ChooseEntry(int row);
    void ShowTab(int tab);
    // The "Time" tab, where the project time tracker docks.
    TProjectTimeTab* TimeTab() const { return timeTab_; }

private slots:
    void DepartmentClick();
    void ProjectTabsChange(int index);
    void btnEditClick();
    void SpeedButton5Click(); // "Delete": deletes the chosen project and its data
    void LeaveDeletedProject(int row, const std::string& name);
    void Clear_LabelClick();
    void print_buttonClick();
    void save_pdf_buttonClick();
    void ListExit(int list);
    void OpenLink(const QString& line);

private:
    void BuildProjectList(QSplitter* splitter);
    QWidget* BuildProjectPane(QWidget* parent);
    void BuildTabs(QWidget* parent);
    void ConnectTabs();
    void ConnectBottomBar();
    void PullLists();
    void PushLists();
    void SetHeadings(const QString& name);
    void ShowDocuments();
    void OpenProjectFolder();
    void OpenDocumentsFolder();
    void HandTimeTabTheProject();
    void ShowReadProblems();
    void SelectRowQuietly(int row);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TDir& dir_;
    gui::Environment env_;
    TProjectsModel model_;
    std::vector<std::string> entries_;
    TSavedLines savedEntries_; // the project list file as last read or written
    // Why the project list file could not be read ("" when it was); it is then not written.
    std::string projectListError_;
    int shownRow_ = -1; // the entry whose project the lists show
    // While a key moves the list's row: +1 for a key that moves down (Down, Page Down, End),
    // -1 for one that moves up; 0 for a click.
    int keyStep_ = 0;

    QListWidget* Department = nullptr;
    QLabel* Projects_Label = nullptr;
    QLabel* Unreadable_Label = nullptr;
    QTabWidget* ProjectTabs = nullptr;
    std::array<TProjectListTab*, kProjectListCount> listTabs_{};
    TProjectCostsTab* costsTab_ = nullptr;
    TProjectTimeTab* timeTab_ = nullptr;
    TProjectDocumentsTab* documentsTab_ = nullptr;
    TProjectsBottomBar* bottomBar_ = nullptr;
};

} // namespace pellory
