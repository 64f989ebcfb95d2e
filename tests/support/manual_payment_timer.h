#pragma once
// The processing step's timers under the test's hand: every timer made is
// kept in the order made, and fire() runs a running one's timeout.

#include "features/payment/processing/payment_timer.h"

#include <QList>

#include <memory>

namespace testing {

class ManualPaymentTimer final : public PaymentTimer {
public:
    void start(int intervalMs, bool singleShot, std::function<void()> onTimeout) override
    {
        m_interval = intervalMs;
        m_singleShot = singleShot;
        m_onTimeout = std::move(onTimeout);
        m_active = true;
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // One timeout, as the event loop would deliver it; nothing while stopped.
    void fire()
    {
        if (!m_active)
            return;
        if (m_singleShot)
            m_active = false;
        auto callback = m_onTimeout;
        callback();
    }
    int interval() const { return m_interval; }
    int starts() const { return m_starts; }

private:
    std::function<void()> m_onTimeout;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    int m_starts = 0;
};

// Makes manual timers and keeps a view of each (they belong to the cubit).
struct ManualPaymentTimers {
    QList<ManualPaymentTimer *> made;

    PaymentTimerFactory factory()
    {
        return [this] {
            auto timer = std::make_unique<ManualPaymentTimer>();
            made << timer.get();
            return timer;
        };
    }
    // The processing step makes the polling timer first, then the force timer.
    ManualPaymentTimer &polling() { return *made.at(0); }
    ManualPaymentTimer &forceDelete() { return *made.at(1); }
};

} // namespace testing
