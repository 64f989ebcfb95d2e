#pragma once
// The one source of "now". Tests install a fixed clock so that anything
// relative to the current time is reproducible.

#include <QDateTime>

#include <memory>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    static const Clock &instance();
    // Replaces the clock; nullptr restores the system clock.
    static void setInstance(std::unique_ptr<Clock> clock);
    static QDateTime currentDateTime() { return instance().now(); }
};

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
