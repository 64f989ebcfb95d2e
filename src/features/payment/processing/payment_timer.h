#pragma once
// The timers of the processing step (the 3 s polling tick, the 4 s force
// question), behind one seam so that tests drive the ticks themselves.

#include <functional>
#include <memory>

class PaymentTimer {
public:
    virtual ~PaymentTimer() = default;
    // Restarts the timer; a single-shot one stops itself before onTimeout.
    virtual void start(int intervalMs, bool singleShot, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

using PaymentTimerFactory = std::function<std::unique_ptr<PaymentTimer>()>;

// Timers on the event loop.
PaymentTimerFactory qtPaymentTimers();
