/*
 * Turns the tracker context into the service bundles that the slot and alarm forms take, so that
 * they reach the clock, day colours, sounds and tray through values and callbacks.
 */
#include "gui/vemora/trackers/slot_services.h"

#include "core/shared/file_io.h"

#include <QSystemTrayIcon>

namespace vemora {

gui::TDaySlotServices SlotServices(const TTrackerContext& context, const std::string& folder) {
    return {context.Env.Locale, context.Env.GetClock(), folder, context.SetSelectedDate,
            [cycle = context.CycleModel](core::TDateTime date) {
                // The model is fetched anew on each call, so the colour comes from the model in
                // use at that moment.
                const TColor colour = cycle().DayColour(date);
                return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
            }};
}

gui::TAlarmServices AlarmServices(const TTrackerContext& context) {
    const TDir& dir = context.Dir;
    QWidget* owner = context.Owner;
    return {context.Sound,
            context.Alarms,
            context.Env.GetClock(),
            context.Env.Locale,
            [&dir](const std::string& file) {
                // The directory object is captured by reference and must outlive this callback.
                const std::string path = dir.ShippedFile("Sound/" + file);
                return core::FileExists(path) ? path : std::string();
            },
            {},
            [owner](const QString& text) {
                // Seen also where no sound can be heard.
                if (owner == nullptr)
                    return;
                if (auto* tray = owner->findChild<QSystemTrayIcon*>(); tray && tray->isVisible())
                    tray->showMessage(owner->windowTitle(), text);
            }};
}

} // namespace vemora
