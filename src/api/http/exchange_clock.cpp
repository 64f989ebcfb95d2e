/*
 * Turns a point on an exchange's own stopwatch into a single-shot event-loop timer, behind a
 * replaceable process-wide clock.
 */
#include "api/http/exchange_clock.h"

#include "foundation/replaceable.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class SteadyWatch final : public ExchangeClock::Watch {
public:
    explicit SteadyWatch(std::function<void()> wake)
    {
        m_timer.setSingleShot(true);
        // The connection ends with the timer, so destroying the watch drops a pending wake-up.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(wake));
        m_started.start();
    }
    std::chrono::milliseconds elapsed() const override
    {
        return std::chrono::milliseconds(m_started.elapsed());
    }
    void wakeAt(std::chrono::milliseconds at) override
    {
        // `at` counts from the watch's start, the timer from now: 30000 with 12000 ms elapsed
        // waits 18000. A point already past gives 0, which still fires from the event loop, not
        // inside this call.
        m_timer.start(std::max(std::chrono::milliseconds(0), at - elapsed()));
    }

private:
    QElapsedTimer m_started;
    QTimer m_timer;
};

class SteadyClock final : public ExchangeClock {
public:
    std::unique_ptr<Watch> start(const QString &, const QUrl &, std::function<void()> wake) override
    {
        return std::make_unique<SteadyWatch>(std::move(wake));
    }
};

using CurrentClock = ReplaceableInstance<ExchangeClock, SteadyClock>;

} // namespace

ExchangeClock &ExchangeClock::instance()
{
    return CurrentClock::get();
}

void ExchangeClock::setInstance(std::unique_ptr<ExchangeClock> clock)
{
    CurrentClock::set(std::move(clock));
}
