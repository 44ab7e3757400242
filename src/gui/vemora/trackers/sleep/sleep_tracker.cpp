/*
 * Describes the sleep view as data for the shared slot-and-alarm form. One function returns the
 * pages and texts, another the two alarm pages, and the constructor hands both to the base class
 * with the services and alarm lists from the context. A factory function creates the form and
 * returns it with a callback that shows a date in it.
 */
#include "gui/vemora/trackers/sleep/sleep_tracker.h"

#include "gui/vemora/trackers/common/slot_services.h"

namespace vemora {

namespace {

using enum gui::TSlotPageKind;

// Captions tie the parts together: the two Alarm pages use the same captions as PageCaption in
// SleepAlarmPages, and ViewShownPage names one of the pages, so keep them equal. ShelfItems and
// Pages put Graphs and Note in opposite order, so they do not pair up by index.
gui::TDaySlotSetup SleepSetup() {
    return {.FormName = QStringLiteral("TfrmSleep"),
            .Title = QStringLiteral("Sleep"),
            .TitleFont = QStringLiteral("Arial Black"),
            .ShelfItems = {"Go to Bed", "Wake up Alarm", "Track Sleep", "Graphs", "Note"},
            .Pages = {{Alarm, "Go to Bed"},
                      {Alarm, "Wake up Alarm"},
                      {Track, "Track Sleep"},
                      {Note, "Note"},
                      {Graph, "Graphs"}},
            .Suffix = "-Sleep.txt",
            .Figures = core::TSlotFigures::Averages,
            .CornerText = QStringLiteral("Sleep Time"),
            .TotalLabelName = QStringLiteral("Label6"),
            .TotalLabelText = QStringLiteral("Today you slept"),
            .ClickDatePattern = QStringLiteral("mmm d"),
            .NoteHeading = QStringLiteral("How did you sleep?"),
            .NoteFontPixels = 0,
            .NoteFramed = false,
            .GraphHeading = QStringLiteral("Hours of sleep per day"),
            .ViewShownPage = QStringLiteral("Go to Bed")};
}

// The pages of the two lists SleepAlarmFiles names, in its order.
std::vector<gui::TAlarmListSetup> SleepAlarmPages() {
    // Fields not named here keep their defaults: the cycle chart is set for the bedtime page alone
    // and a snooze button for the wake-up page alone. Designated initialisers must follow the
    // order in which the struct declares its fields.
    return {{.PageCaption = "Go to Bed",
             .HeadingName = "Label16",
             .HeadingText = "Bed Times",
             .ListName = "List_BedTimes",
             .Column = "Go to Bed",
             .AddName = "Button3",
             .DeleteName = "Button4",
             .SoundLabelName = "Label17",
             .SoundLabelText = "Go to bed to the sound of",
             .ChooserName = "Bed_Sound",
             .PlayName = "Bed_Play",
             .StopName = "btnStop1",
             .CycleChart = true,
             .CycleBackground = ":/pictures/cycle.png"},
            {.PageCaption = "Wake up Alarm",
             .HeadingName = "Label20",
             .HeadingText = "Wake up Times",
             .ListName = "List_WakeUp",
             .Column = "Get up",
             .AddName = "Button5",
             .DeleteName = "Button6",
             .SoundLabelName = "Label21",
             .SoundLabelText = "Wake up to the sound of",
             .ChooserName = "wakeup_Sound",
             .PlayName = "wakeup_play",
             .StopName = "Alarm_StopButton",
             .SnoozeName = "Alarm_SnoozeButton"}};
}

} // namespace

// The alarm lists are dereferenced here, so the context must already hold them when the form is
// made.
TfrmSleep::TfrmSleep(const TTrackerContext& context)
    : gui::TAlarmSlotForm(SleepSetup(), SlotServices(context, context.Dir.SleepDir),
                          SleepAlarmPages(), *context.AlarmLists) {}

TMadeTracker MakeSleepTracker(const TTrackerContext& context) {
    auto* form = new TfrmSleep(context);
    return {TView::Sleep, form, form, [form](core::TDateTime date) { form->ShowDate(date); }};
}

} // namespace vemora
