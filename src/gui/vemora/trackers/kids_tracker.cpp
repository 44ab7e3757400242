/*
 * Builds the baby tracker from two descriptions, the day-slot setup and the feeding alarm list,
 * and passes them to the shared alarm form with the slot and alarm services. The alarm description
 * takes its file path and its sound setting from the context, so the context has to be filled in
 * before the form is made.
 */
#include "gui/vemora/trackers/kids_tracker.h"

#include "gui/vemora/trackers/slot_services.h"

namespace vemora {

namespace {

using enum gui::TSlotPageKind;

constexpr int kJournalFontPixels = 16;

gui::TDaySlotSetup KidsSetup() {
    // The values are positional: each goes to the member declared at that place in the setup, so
    // swapping two strings would still compile and put the wrong text on the page.
    return {QStringLiteral("TfrmKids"),
            QStringLiteral("Baby Menu"),
            QStringLiteral("Georgia"),
            {"Baby Sleep Tracker", "Sleep Graph", "Feeding Alarm", "Baby Journal", "", ""},
            {{Unused, ""},
             {Track, "Baby Sleep Tracker"},
             {Note, "Baby Journal"},
             {Graph, "Sleep Graph"},
             {Alarm, "Feeding Alarm"}},
            "-Sleep.txt",
            core::TSlotFigures::Averages,
            QStringLiteral("Sleep Time"),
            QStringLiteral("Label6"),
            QStringLiteral("Today baby slept"),
            QStringLiteral("dddddd"),
            QStringLiteral("Baby Journal"),
            kJournalFontPixels,
            true,
            QStringLiteral("Hours of sleep per day"),
            QStringLiteral("Baby Sleep Tracker")};
}

std::vector<gui::TAlarmListSetup> KidsAlarms(const TTrackerContext& context) {
    gui::TAlarmListSetup feed;
    feed.PageCaption = "Feeding Alarm";
    feed.HeadingName = "Label20";
    feed.HeadingText = "Feeding Times";
    feed.ListName = "List_WakeUp";
    feed.Column = "Get up";
    // Folder and name are simply joined, so BabyDir has to end with a separator.
    feed.FileName = context.Dir.BabyDir + "wakeuptimes.txt";
    feed.AddName = "Button5";
    feed.DeleteName = "Button6";
    feed.SoundLabelName = "Label21";
    feed.SoundLabelText = "When it's time to feed, play this sound";
    feed.ChooserName = "feed_Sound";
    // The file names are derived from this list in the same order, so entry 1, "DrinkGulp", pairs
    // with "DrinkGulp.wav".
    feed.Sounds = {"Silence", "DrinkGulp", "BabyCrying", "Kisses", "Chirps", "Buzz", "Klaxon"};
    // "Silence" too is a file: a Silence.wav in the sound folder is played.
    for (const QString& sound : feed.Sounds)
        feed.SoundFiles << sound + ".wav";
    feed.PlayName = "wakeup_play";
    feed.StopName = "Alarm_StopButton";
    feed.SnoozeName = "Alarm_SnoozeButton";
    // This is the address of the setting, not a copy, so the object holding FeedSound must live as
    // long as the pointer is used.
    feed.Setting = &context.Config.FeedSound;
    return {feed};
}

} // namespace

TfrmKids::TfrmKids(const TTrackerContext& context)
    : gui::TAlarmSlotForm(KidsSetup(), SlotServices(context, context.Dir.BabyDir),
                          KidsAlarms(context), AlarmServices(context)) {}

TMadeTracker MakeKidsTracker(const TTrackerContext& context) {
    auto* form = new TfrmKids(context);
    // The callback keeps the bare form pointer and is valid only while the form exists.
    return {TView::Kids, form, form, [form](core::TDateTime date) { form->ShowDate(date); }};
}

} // namespace vemora
