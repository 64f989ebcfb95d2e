#pragma once
// A clock for tests.

#include "foundation/clock.h"

#include <memory>

// A clock that stands still until told otherwise.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

// The application's clock standing still for one scope; the real clock comes
// back when the scope ends, so one test's "now" never leaks into the next.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(const QDateTime &now)
    {
        auto clock = std::make_unique<FixedClock>(now);
        m_clock = clock.get();
        Clock::setInstance(std::move(clock));
    }
    ~ScopedFixedClock() { Clock::setInstance(nullptr); }
    ScopedFixedClock(const ScopedFixedClock &) = delete;
    ScopedFixedClock &operator=(const ScopedFixedClock &) = delete;

    void set(const QDateTime &now) { m_clock->set(now); }

private:
    FixedClock *m_clock = nullptr;
};
