#include "foundation/clock.h"

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

std::unique_ptr<Clock> &currentClock()
{
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

} // namespace

const Clock &Clock::instance()
{
    return *currentClock();
}

void Clock::setInstance(std::unique_ptr<Clock> clock)
{
    currentClock() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}
