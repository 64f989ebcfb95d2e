#include "foundation/clock.h"

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

std::unique_ptr<Clock> &current()
{
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

} // namespace

const Clock &Clock::instance()
{
    return *current();
}

void Clock::setInstance(std::unique_ptr<Clock> clock)
{
    current() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}
