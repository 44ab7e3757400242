#pragma once

#include "core/shared/datetime.h"

#include <QPointer>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;

namespace pellory {

// What the "Time" tab asks of the project time tracker docked into it.
class TProjectTimeTracker {
public:
    virtual ~TProjectTimeTracker() = default;
    // Shows the time log of the project whose folder is `projectFolder`, at `now`.
    virtual void OpenProject(const std::string& projectFolder, core::TDateTime now) = 0;
    virtual void ShowChart() = 0;
    virtual void ShowGraph() = 0;
};

// The "Time" tab: a heading, the panel `pnlTimeTrack` that hosts the time tracker, and the
// "Chart" and "Graph" commands. Until a tracker is docked the panel stays empty and the
// commands do nothing; until a project is opened the panel says "Choose a project" in place of
// the tracker.
class TProjectTimeTab : public QWidget {
    Q_OBJECT
public:
    explicit TProjectTimeTab(QWidget* parent);

    void SetProjectName(const QString& name);
    // Puts `widget` into the panel, filling it, in place of the one docked before (which goes);
    // `tracker` (usually the same object) gets the project and the commands from then on. The
    // panel becomes the widget's parent.
    void DockTracker(QWidget* widget, TProjectTimeTracker* tracker);
    // Hands the docked tracker the project's folder and the date-time; remembered either way.
    void OpenProject(const std::string& projectFolder, core::TDateTime now);
    // No project is chosen: the tracker is put away and the commands rest until one is opened.
    void ShowNoProject();

    const std::string& ProjectFolder() const { return projectFolder_; }
    core::TDateTime OpenedAt() const { return openedAt_; }

private slots:
    void btnChartClick();
    void btnGraphClick();

private:
    void BuildTrackerPanel();
    void BuildCommands();
    void ShowTracker(bool shown);

    QLabel* Time_Label = nullptr;
    QWidget* pnlTimeTrack = nullptr;
    QLabel* NoProject_Label = nullptr;
    QPushButton* btnChart = nullptr;
    QPushButton* btnGraph = nullptr;
    TProjectTimeTracker* tracker_ = nullptr;
    QPointer<QWidget> docked_;
    std::string projectFolder_;
    bool hasProject_ = false;
    core::TDateTime openedAt_ = 0;
};

} // namespace pellory
