#pragma once

#include "core/shared/datetime.h"

namespace core {

// The current date and time. The programs read it through one clock so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
    TDateTime Today() const { return DateOf(Now()); }
};

// The local time of the machine.
class SystemClock : public Clock {
public:
    TDateTime Now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(TDateTime now = 0) : now_(now) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }

private:
    TDateTime now_;
};

// The machine's clock, for a program that was given no other.
const Clock& AppClock();

} // namespace core
