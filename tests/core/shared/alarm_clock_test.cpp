/*
 * Checks how TAlarmClock hands a tick to its listeners: one read of the clock for the whole tick,
 * calls in the order of connecting, and changes to the set of listeners from inside a call. The
 * fixture joins the alarm clock to a clock that counts its reads, and recorders append a name and
 * a time to one shared list that the tests compare. No real time passes, since each test calls
 * Tick itself.
 */
#include "core/shared/alarm_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace core {
namespace {

// A clock that moves on by a minute each time it is read, so a second read would show.
class SteppingClock : public Clock {
public:
    TDateTime Now() const override {
        ++reads;
        // A TDateTime counts days, so 1/1440 is one minute. The counter is already raised here,
        // hence the minus one: the first read gives 06:45, the second 06:46.
        return EncodeDate(2024, 3, 5) + EncodeTime(6, 45, 0) + (reads - 1) / 1440.0;
    }
    mutable int reads = 0;
};

struct Heard {
    std::string who;
    TDateTime when;
    bool operator==(const Heard&) const = default;
};

class AlarmClock : public ::testing::Test {
protected:
    TAlarmClock::Listener Recorder(const std::string& who) {
        // The closure copies the name but reaches the list through the fixture, so it must not be
        // called after the fixture is gone.
        return [this, who](TDateTime now) { heard.push_back({who, now}); };
    }
    std::vector<std::string> Who() const {
        std::vector<std::string> names;
        for (const Heard& h : heard)
            names.push_back(h.who);
        return names;
    }

    SteppingClock clock;
    // Built from the clock, which must therefore be declared before it.
    TAlarmClock alarms{clock};
    std::vector<Heard> heard;
};

TEST_F(AlarmClock, EveryListenerGetsTheOneTimeReadForTheTick) {
    alarms.Connect(Recorder("sleep"));
    alarms.Connect(Recorder("kids"));
    alarms.Tick();
    const TDateTime first = EncodeDate(2024, 3, 5) + EncodeTime(6, 45, 0);
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(heard, (std::vector<Heard>{{"sleep", first}, {"kids", first}}));

    heard.clear();
    alarms.Tick();
    EXPECT_EQ(clock.reads, 2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].when, heard[1].when);
    EXPECT_GT(heard[0].when, first);
}

TEST_F(AlarmClock, DisconnectedListenerHearsNoMoreTicks) {
    const auto sleep = alarms.Connect(Recorder("sleep"));
    alarms.Connect(Recorder("kids"));
    alarms.Disconnect(sleep);
    alarms.Disconnect(sleep); // twice: ignored
    alarms.Disconnect(12345); // never connected: ignored
    EXPECT_FALSE(alarms.IsConnected(sleep));
    alarms.Tick();
    EXPECT_EQ(Who(), std::vector<std::string>{"kids"});
}

TEST_F(AlarmClock, ListenerThatDisconnectsItselfFinishesItsTickSafely) {
    // The closure owns a guard; its destruction while the listener still runs would show.
    struct Guard {
        bool* gone;
        ~Guard() { *gone = true; }
    };
    bool gone = false;
    std::shared_ptr<Guard> guard(new Guard{&gone});
    TAlarmClock::ListenerId self = 0;
    bool aliveAfterDisconnect = false;
    // The id is captured by reference because it gets its value only when Connect returns. The
    // guard is captured by value, so the closure holds a share of its own.
    self = alarms.Connect([&, guard](TDateTime) {
        alarms.Disconnect(self);
        aliveAfterDisconnect = !gone && guard != nullptr;
        heard.push_back({"once", 0});
    });
    // Gives up the test's share, so that the guard now lives just as long as the closure.
    guard.reset();
    alarms.Connect(Recorder("kids"));
    alarms.Tick();
    EXPECT_TRUE(aliveAfterDisconnect);
    EXPECT_TRUE(gone); // released once its call was over
    alarms.Tick();
    EXPECT_EQ(Who(), (std::vector<std::string>{"once", "kids", "kids"}));
}

TEST_F(AlarmClock, ListenerThatDisconnectsAnotherOrConnectsOneDuringATick) {
    TAlarmClock::ListenerId later = 0;
    alarms.Connect([&](TDateTime now) {
        heard.push_back({"first", now});
        // On the second tick "later" is no longer connected, so "new" is connected once and not
        // again.
        if (alarms.IsConnected(later)) {
            alarms.Disconnect(later);
            alarms.Connect(Recorder("new"));
        }
    });
    later = alarms.Connect(Recorder("later"));
    alarms.Tick();
    // "later" was gone before its turn; "new" waits for the next tick.
    EXPECT_EQ(Who(), std::vector<std::string>{"first"});
    alarms.Tick();
    EXPECT_EQ(Who(), (std::vector<std::string>{"first", "first", "new"}));
}

} // namespace
} // namespace core
