/*
 * Hosts a docked tracker widget in a panel and swaps it for a "Choose a project" label while no
 * project is open. OpenProject stores the folder and time and passes them to the docked tracker;
 * ShowTracker keeps the widget, the label and the two buttons in step. Docking does not replay a
 * project opened earlier: a new tracker gets one at the next OpenProject.
 */
#include "gui/pellory/project_time_tab.h"

#include "core/pellory/projects.h"
#include "gui/pellory/project_tab_parts.h"
#include "gui/shared/read_failure.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellory {

// ShowTracker comes last because it uses the label and both buttons, which the two builders make.
TProjectTimeTab::TProjectTimeTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    Time_Label = TabHeading(QStringLiteral("Time_Label"), QString(), this);
    layout->addWidget(Time_Label);
    BuildTrackerPanel();
    BuildCommands();
    SetProjectName(QString());
    ShowTracker(false);
}

void TProjectTimeTab::BuildTrackerPanel() {
    pnlTimeTrack = new QWidget(this);
    pnlTimeTrack->setObjectName(QStringLiteral("pnlTimeTrack"));
    auto* dock = new QVBoxLayout(pnlTimeTrack);
    dock->setContentsMargins(0, 0, 0, 0);
    NoProject_Label = new QLabel(QStringLiteral("Choose a project"), pnlTimeTrack);
    NoProject_Label->setObjectName(QStringLiteral("NoProject_Label"));
    NoProject_Label->setAlignment(Qt::AlignCenter);
    dock->addWidget(NoProject_Label);
    static_cast<QVBoxLayout*>(layout())->addWidget(pnlTimeTrack, 1);
}

void TProjectTimeTab::BuildCommands() {
    btnChart = new QPushButton(QStringLiteral("Chart"), this);
    btnChart->setObjectName(QStringLiteral("btnChart"));
    btnGraph = new QPushButton(QStringLiteral("Graph"), this);
    btnGraph->setObjectName(QStringLiteral("btnGraph"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(btnChart);
    bar->addWidget(btnGraph);
    bar->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
    connect(btnChart, &QPushButton::clicked, this, &TProjectTimeTab::btnChartClick);
    connect(btnGraph, &QPushButton::clicked, this, &TProjectTimeTab::btnGraphClick);
}

void TProjectTimeTab::SetProjectName(const QString& name) {
    Time_Label->setText(
        QString::fromStdString(ListHeading(name.toStdString(), std::string("Time Tracker"))));
}

void TProjectTimeTab::DockTracker(QWidget* widget, TProjectTimeTracker* tracker) {
    // One tracker at a time: one docked in place of another takes over the whole panel.
    if (docked_ != nullptr && docked_ != widget)
        delete docked_;
    // docked_ is a QPointer and turns null if the widget is destroyed elsewhere, so the delete
    // above cannot hit a dead widget. Docking null just empties the panel.
    docked_ = widget;
    if (widget != nullptr)
        pnlTimeTrack->layout()->addWidget(widget);
    // Held as a plain pointer and not owned, so the tracker must live as long as it is docked.
    tracker_ = tracker;
    // A widget docked before any project is open has to be hidden at once.
    ShowTracker(hasProject_);
    // A year file of a project that cannot be read is said once by a box, then by the tracker's
    // own line.
    gui::TReadFailureNotice::Of(this).Watch(dynamic_cast<core::TTracker*>(tracker));
}

void TProjectTimeTab::OpenProject(const std::string& projectFolder, core::TDateTime now) {
    projectFolder_ = projectFolder;
    openedAt_ = now;
    hasProject_ = true;
    ShowTracker(true);
    if (tracker_ != nullptr)
        tracker_->OpenProject(projectFolder, now);
}

// The tracker itself is not told; it keeps its last project, hidden, until the next OpenProject.
// openedAt_ keeps its value too.
void TProjectTimeTab::ShowNoProject() {
    projectFolder_.clear();
    hasProject_ = false;
    ShowTracker(false);
}

// Without a project there is no log to mark into: the tracker is not shown at all.
void TProjectTimeTab::ShowTracker(bool shown) {
    if (docked_ != nullptr)
        docked_->setVisible(shown);
    NoProject_Label->setVisible(!shown);
    btnChart->setEnabled(shown);
    btnGraph->setEnabled(shown);
}

// The button is enabled by the project alone, so a tracker may still be lacking here.
void TProjectTimeTab::btnChartClick() {
    if (tracker_ != nullptr && hasProject_)
        tracker_->ShowChart();
}

void TProjectTimeTab::btnGraphClick() {
    if (tracker_ != nullptr && hasProject_)
        tracker_->ShowGraph();
}

} // namespace pellory
