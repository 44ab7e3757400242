// The trackers in the main window: made the first time their view is shown or one of their alarms
// rings, docked into the panel of their view, and their alarm lists loaded at start.
#include "core/shared/alarm_rules.h"
#include "core/shared/file_io.h"
#include "core/vemora/trackers/tracker_descriptor.h"
#include "gui/shared/alarm_notice.h"
#include "gui/shared/message_box.h"
#include "gui/shared/read_failure.h"
#include "gui/shared/widget_builders.h"
#include "gui/vemora/host/main_window.h"
#include "gui/vemora/host/my_calendar.h"
#include "gui/vemora/host/tray_icon.h"
#include "gui/vemora/trackers/common/widgets.h"
#include "gui/vemora/trackers/tracker_factory.h"

#include <QVBoxLayout>

namespace vemora {

using gui::Q;

// Builds the tracker of a view on first use and returns the same one afterwards, so it can be
// called whenever a tracker is needed. Returns null when the view has no factory or the
// configuration is not there.
core::TTracker* TForm1::EnsureTracker(TView view) {
    if (core::TTracker* built = trackers_.Tracker(view))
        return built;
    const TMakeTracker make = TrackerFactory(view);
    if (make == nullptr || !config_)
        return nullptr;
    // Looked up with find because operator[] would add an empty entry for a view without alarms.
    // The tracker gets a plain pointer and the map keeps ownership, so LoadAlarmLists has to run
    // before the tracker is built.
    const auto lists = alarmLists_.find(view);
    const TTrackerContext context{
        *dir_,
        *config_,
        env_,
        [this](core::TDateTime date) { SetSelectedDate(date); },
        [this] { return CycleModel(); },
        this,
        [this] { Calendar()->update(); },
        lists != alarmLists_.end() ? lists->second.get() : nullptr,
        [this](core::TDateTime day, const auto& isMarked) { PeriodMarkChanged(day, isMarked); }};
    const TMadeTracker made = make(context);
    // Docking comes before the start so that the form already sits in its panel when the selected
    // day is passed to it.
    DockTracker(Q(Row(view).Name), made.Form, made.Tracker);
    if (made.Start)
        made.Start(SelectedDate());
    return made.Tracker;
}

// Loads the alarms of the trackers without building the trackers, so an alarm can ring for a view
// that was never opened.
void TForm1::LoadAlarmLists() {
    const core::TAlarmLists::Services services{
        *sound_, *alarms_, env_.GetClock(), env_.Locale, [this](const std::string& file) {
            // A sound that is not among the shipped files becomes an empty path.
            const std::string path = dir_->ShippedFile("Sound/" + file);
            return core::FileExists(path) ? path : std::string();
        }};
    for (const TTrackerDescriptor* tracker : TrackerDescriptors()) {
        if (tracker->AlarmFiles == nullptr)
            continue;
        auto lists =
            std::make_unique<core::TAlarmLists>(tracker->AlarmFiles(*dir_, *config_), services);
        // A failure is shown but does not drop the lists: they are still connected and stored
        // below.
        for (const std::string& failure : lists->Load())
            gui::ShowError(this, QString::fromStdString(failure));
        // The view is captured by value because the callback runs long after the loop has ended.
        lists->SetRang([this, view = tracker->View.View](int index, core::TDateTime now) {
            AlarmRang(view, index, now);
        });
        // Replaces and destroys lists stored before for this view, so it must not run again once a
        // tracker holds a pointer to them.
        alarmLists_[tracker->View.View] = std::move(lists);
    }
}

// Snoozes the view whose notice was shown last. Without lists for that view nothing happens.
void TForm1::AlarmNoticeSnoozeClick() {
    if (const auto lists = alarmLists_.find(ringingView_); lists != alarmLists_.end())
        lists->second->Snooze();
}

// Tells the user first and builds the tracker afterwards, so an error while building cannot
// swallow the alarm.
void TForm1::AlarmRang(TView view, int index, core::TDateTime now) {
    const core::TAlarmLists& lists = *alarmLists_.at(view);
    const QString text = QString::fromStdString(core::AlarmRingText(lists.File(index), now));
    tray_->Notify(windowTitle(), text);
    // Where it could be neither heard nor seen in the notification area, the window shows it.
    if (!trayShown_ || !sound_->CanBeHeard()) {
        ringingView_ = view;
        alarmNotice_->ShowAlarm(text, lists.File(index).Snoozes);
        // Clears only the minimized bit, so a maximized window comes back maximized.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }
    // The tracker may not exist yet when its alarm rings, so it is built before its alarm owner is
    // looked up.
    gui::TryOrShowError(this, [&] {
        EnsureTracker(view);
        if (core::TAlarmOwner* owner = trackers_.AlarmOwner(view))
            owner->AlarmRang(index);
    });
}

void TForm1::RegisterTracker(const QString& view, core::TTracker* tracker) {
    const TViewRow* row = FindView(view.toStdString());
    if (row == nullptr)
        return;
    trackers_.Register(row->View, tracker);
    gui::TReadFailureNotice::Of(this).Watch(tracker);
    // Marks need both a calendar to draw on and a glyph for the view. The picture's name is the
    // glyph plus ".png".
    if (Calendar() != nullptr && !row->MarkGlyph.empty()) {
        Calendar()->SetEntryMarks(Q(row->Name), trackers_.EntryMarks(row->View),
                                  Picture(Q(row->MarkGlyph) + QStringLiteral(".png")));
    }
}

bool TForm1::DockTracker(const QString& view, QWidget* form, core::TTracker* tracker) {
    QWidget* panel = TrackerPanel(view);
    if (panel == nullptr)
        return false;
    if (panel->layout() == nullptr) {
        auto* fill = new QVBoxLayout(panel);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    // A form docked before gives the panel up to this one.
    while (QLayoutItem* item = panel->layout()->takeAt(0)) {
        // takeAt hands over the layout item but not its widget. The item is deleted here, while
        // the old form is only hidden and stays a child of the panel.
        if (item->widget() != nullptr)
            item->widget()->hide();
        delete item;
    }
    // Changing the parent and the window flags hides a widget, so show() has to come after both.
    form->setParent(panel);
    form->setWindowFlags(Qt::Widget);
    panel->layout()->addWidget(form);
    form->resize(panel->size());
    form->show();
    RegisterTracker(view, tracker);
    return true;
}

// Unlike EnsureTracker this never builds: the result is null for an unknown view and for one not
// opened yet.
core::TTracker* TForm1::Tracker(const QString& view) const {
    const TViewRow* row = FindView(view.toStdString());
    return row != nullptr ? trackers_.Tracker(row->View) : nullptr;
}

QWidget* TForm1::TrackerPanel(const QString& view) const {
    const TViewRow* row = FindView(view.toStdString());
    if (row == nullptr || row->Panel.empty())
        return nullptr;
    // The panel is found by its object name among the window's descendants, so that name has to
    // match the one in the view's row.
    return findChild<QWidget*>(Q(row->Panel));
}

} // namespace vemora
