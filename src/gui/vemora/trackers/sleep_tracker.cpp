/*
 * Builds the sleep view from data: a page setup, and two alarm list setups that also carry their
 * file, sounds and config setting. The constructor passes them to the shared alarm form together
 * with the services made from the same context, and a factory function returns the new form with a
 * callback that shows a date.
 */
#include "gui/vemora/trackers/sleep_tracker.h"

#include "gui/vemora/trackers/slot_services.h"

namespace vemora {

namespace {

using enum gui::TSlotPageKind;

gui::TDaySlotSetup SleepSetup() {
    // The values are matched to the fields by position alone. Several neighbours are strings, so
    // two swapped lines would still compile, and a field inserted in the struct shifts what
    // follows here.
    return {QStringLiteral("TfrmSleep"),
            QStringLiteral("Sleep"),
            QStringLiteral("Arial Black"),
            {"Go to Bed", "Wake up Alarm", "Track Sleep", "Graphs", "Note"},
            {{Alarm, "Go to Bed"},
             {Alarm, "Wake up Alarm"},
             {Track, "Track Sleep"},
             {Note, "Note"},
             {Graph, "Graphs"}},
            "-Sleep.txt",
            core::TSlotFigures::Averages,
            QStringLiteral("Sleep Time"),
            QStringLiteral("Label6"),
            QStringLiteral("Today you slept"),
            QStringLiteral("mmm d"),
            QStringLiteral("How did you sleep?"),
            0,
            false,
            QStringLiteral("Hours of sleep per day"),
            QStringLiteral("Go to Bed")};
}

std::vector<gui::TAlarmListSetup> SleepAlarms(const TTrackerContext& context) {
    // File names are appended without a separator, so the folder has to end with one.
    const std::string& folder = context.Dir.SleepDir;
    gui::TAlarmListSetup bed;
    bed.PageCaption = "Go to Bed";
    bed.HeadingName = "Label16";
    bed.HeadingText = "Bed Times";
    bed.ListName = "List_BedTimes";
    bed.Column = "Go to Bed";
    bed.FileName = folder + "bedtimes.txt";
    bed.AddName = "Button3";
    bed.DeleteName = "Button4";
    bed.SoundLabelName = "Label17";
    bed.SoundLabelText = "Go to bed to the sound of";
    bed.ChooserName = "Bed_Sound";
    bed.Sounds = {"Silence", "Wind",         "Rain",           "Thunder",
                  "Music",   "CalmSeaWaves", "HarbourAmbient", "RiverFlowRapids"};
    bed.SoundFiles = {""};
    // The first sound has its entry above, so the loop starts at 1 and both lists keep the same
    // index: Sounds[3] "Thunder" gives SoundFiles[3] "Thunder.wav".
    for (qsizetype i = 1; i < bed.Sounds.size(); ++i)
        bed.SoundFiles << bed.Sounds[i] + ".wav";
    bed.PlayName = "Bed_Play";
    bed.StopName = "btnStop1";
    // This is the address of the config field, not a copy of its value, so the config must outlive
    // the setup.
    bed.Setting = &context.Config.BedSound;
    bed.ShowsFirstPage = true;
    bed.CycleChart = true;
    bed.CycleBackground = ":/pictures/cycle.png";

    gui::TAlarmListSetup wake;
    wake.PageCaption = "Wake up Alarm";
    wake.HeadingName = "Label20";
    wake.HeadingText = "Wake up Times";
    wake.ListName = "List_WakeUp";
    wake.Column = "Get up";
    wake.FileName = folder + "wakeuptimes.txt";
    wake.AddName = "Button5";
    wake.DeleteName = "Button6";
    wake.SoundLabelName = "Label21";
    wake.SoundLabelText = "Wake up to the sound of";
    wake.ChooserName = "wakeup_Sound";
    wake.Sounds = {"Silence", "Buzz", "Klaxon", "PulsingBuzz"};
    // Written out in the order of Sounds; a sound added to one list needs its partner at the same
    // index in the other.
    wake.SoundFiles = {"", "Buzz.wav", "Klaxon.wav", "PulsingBuzz.wav"};
    wake.PlayName = "wakeup_play";
    wake.StopName = "Alarm_StopButton";
    wake.SnoozeName = "Alarm_SnoozeButton";
    wake.Setting = &context.Config.WakeUpSound;
    wake.ShowsFirstPage = true;
    // Same order as the two Alarm pages in SleepSetup.
    return {bed, wake};
}

} // namespace

TfrmSleep::TfrmSleep(const TTrackerContext& context)
    : gui::TAlarmSlotForm(SleepSetup(), SlotServices(context, context.Dir.SleepDir),
                          SleepAlarms(context), AlarmServices(context)) {}

TMadeTracker MakeSleepTracker(const TTrackerContext& context) {
    auto* form = new TfrmSleep(context);
    return {TView::Sleep, form, form, [form](core::TDateTime date) { form->ShowDate(date); }};
}

} // namespace vemora
