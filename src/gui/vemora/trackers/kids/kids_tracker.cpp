/*
 * Describes the baby tracker as data and hands it to the shared alarm form. One function returns
 * the setup for the day slots and another the single alarm page; the constructor passes both on,
 * together with the slot services for the baby folder and the alarm lists from the context. The
 * factory then wraps the form with a callback that moves it to a date.
 */
#include "gui/vemora/trackers/kids/kids_tracker.h"

#include "gui/vemora/trackers/common/slot_services.h"

namespace vemora {

namespace {

using enum gui::TSlotPageKind;

constexpr int kJournalFontPixels = 16;

gui::TDaySlotSetup KidsSetup() {
    // Designated initializers have to follow the order in which the setup declares its members; a
    // member not named here takes its default.
    return {.FormName = QStringLiteral("TfrmKids"),
            .Title = QStringLiteral("Baby Menu"),
            .TitleFont = QStringLiteral("Georgia"),
            .ShelfItems = {"Baby Sleep Tracker", "Sleep Graph", "Feeding Alarm", "Baby Journal", "",
                           ""},
            .Pages = {{Unused, ""},
                      {Track, "Baby Sleep Tracker"},
                      {Note, "Baby Journal"},
                      {Graph, "Sleep Graph"},
                      {Alarm, "Feeding Alarm"}},
            .Suffix = "-Sleep.txt",
            .Figures = core::TSlotFigures::Averages,
            .CornerText = QStringLiteral("Sleep Time"),
            .TotalLabelName = QStringLiteral("Label6"),
            .TotalLabelText = QStringLiteral("Today baby slept"),
            .ClickDatePattern = QStringLiteral("dddddd"),
            .NoteHeading = QStringLiteral("Baby Journal"),
            .NoteFontPixels = kJournalFontPixels,
            .NoteFramed = true,
            .GraphHeading = QStringLiteral("Hours of sleep per day"),
            .ViewShownPage = QStringLiteral("Baby Sleep Tracker")};
}

// The page of the list KidsAlarmFiles names.
std::vector<gui::TAlarmListSetup> KidsAlarmPages() {
    // One element, matching the one Alarm entry among the pages in KidsSetup and repeating its
    // caption.
    return {{.PageCaption = "Feeding Alarm",
             .HeadingName = "Label20",
             .HeadingText = "Feeding Times",
             .ListName = "List_WakeUp",
             .Column = "Get up",
             .AddName = "Button5",
             .DeleteName = "Button6",
             .SoundLabelName = "Label21",
             .SoundLabelText = "When it's time to feed, play this sound",
             .ChooserName = "feed_Sound",
             .PlayName = "wakeup_play",
             .StopName = "Alarm_StopButton",
             .SnoozeName = "Alarm_SnoozeButton"}};
}

} // namespace

// AlarmLists is dereferenced without a test, so the context must carry a list object before this
// form is made.
TfrmKids::TfrmKids(const TTrackerContext& context)
    : gui::TAlarmSlotForm(KidsSetup(), SlotServices(context, context.Dir.BabyDir), KidsAlarmPages(),
                          *context.AlarmLists) {}

TMadeTracker MakeKidsTracker(const TTrackerContext& context) {
    auto* form = new TfrmKids(context);
    // The callback holds the bare form pointer, so it must not be called once the form has been
    // deleted.
    return {TView::Kids, form, form, [form](core::TDateTime date) { form->ShowDate(date); }};
}

} // namespace vemora
