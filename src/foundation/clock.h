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
