#pragma once

#include "core/shared/clock.h"

#include <functional>
#include <map>
#include <memory>

namespace core {

// How often the alarm clock ticks: a little under a minute, so that every minute gets a tick.
inline constexpr int kAlarmTickMs = 59000;

// The one alarm clock of a program: the trackers with alarms connect to it, and every tick hands
// them the same moment. The view layer drives Tick() from a timer; tests call it by hand.
class TAlarmClock {
public:
    using Listener = std::function<void(TDateTime now)>;
    using ListenerId = int;

    // `clock` must outlive the alarm clock.
    explicit TAlarmClock(const Clock& clock);
    TAlarmClock(const TAlarmClock&) = delete;
    TAlarmClock& operator=(const TAlarmClock&) = delete;

    ListenerId Connect(Listener listener);
    // Unknown or already disconnected ids are ignored.
    void Disconnect(ListenerId id);
    bool IsConnected(ListenerId id) const { return listeners_.count(id) != 0; }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Reads the clock once and calls every listener with that time, in the order they connected.
    // A listener may connect or disconnect listeners, itself included, while it runs: one
    // disconnected during the tick is not called any more, one connected during it waits for
    // the next tick.
    void Tick();

private:
    const Clock& clock_;
    ListenerId nextId_ = 1;
    std::map<ListenerId, std::shared_ptr<Listener>> listeners_;
};

} // namespace core
