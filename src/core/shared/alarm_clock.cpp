#include "core/shared/alarm_clock.h"

#include <utility>
#include <vector>

namespace core {

TAlarmClock::TAlarmClock(const Clock& clock) : clock_(clock) {}

TAlarmClock::ListenerId TAlarmClock::Connect(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void TAlarmClock::Disconnect(ListenerId id) {
    listeners_.erase(id);
}

void TAlarmClock::Tick() {
    const TDateTime now = clock_.Now();
    // The ids are taken before the first call, so that listeners connected during the tick wait
    // for the next one; each listener is looked up again before its call, so that one
    // disconnected meanwhile is skipped. The shared pointer keeps a listener alive while it runs,
    // even when it disconnects itself.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_)
        ids.push_back(entry.first);
    for (const ListenerId id : ids) {
        const auto found = listeners_.find(id);
        if (found == listeners_.end())
            continue;
        const std::shared_ptr<Listener> listener = found->second;
        (*listener)(now);
    }
}

} // namespace core
