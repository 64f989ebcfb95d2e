/*
 * Keeps the program's clock in a replaceable slot that starts with, and falls back to, a clock
 * giving system time in UTC.
 */
#include "foundation/clock.h"

#include "foundation/replaceable.h"

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

using CurrentClock = ReplaceableInstance<Clock, SystemClock>;

} // namespace

const Clock &Clock::instance()
{
    return CurrentClock::get();
}

void Clock::setInstance(std::unique_ptr<Clock> clock)
{
    CurrentClock::set(std::move(clock));
}
