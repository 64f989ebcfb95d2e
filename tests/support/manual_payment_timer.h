#pragma once
// The processing step's timers under the test's hand: every timer made is
// kept in the order made, and fire() runs a running one's timeout.
//
// The timers belong to the state holder that made them and go with it (the
// payment dialog drops its processing page, and the page's state holder,
// as soon as the next step shows). What the test holds is each timer's
// record, which outlives the timer: a timer gone reads as stopped and
// fires nothing, instead of being read from freed memory.

#include "features/payment/processing/payment_timer.h"

#include <QList>

#include <functional>
#include <memory>

namespace testing {

class ManualPaymentTimerRecord {
public:
    // One timeout, as the event loop would deliver it; nothing while stopped
    // or once the timer is gone.
    void fire()
    {
        if (!m_active || m_gone)
            return;
        if (m_singleShot)
            m_active = false;
        auto callback = m_onTimeout;
        callback();
    }
    bool isActive() const { return m_active && !m_gone; }
    int interval() const { return m_interval; }
    int starts() const { return m_starts; }
    // The state holder that owned the timer has been destroyed.
    bool isGone() const { return m_gone; }

private:
    friend class ManualPaymentTimer;
    std::function<void()> m_onTimeout;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    bool m_gone = false;
    int m_starts = 0;
};

class ManualPaymentTimer final : public PaymentTimer {
public:
    explicit ManualPaymentTimer(std::shared_ptr<ManualPaymentTimerRecord> record)
        : m_record(std::move(record))
    {
    }
    ~ManualPaymentTimer() override
    {
        m_record->m_active = false;
        m_record->m_gone = true;
        // The callback may hold what the owner held; let it go with it.
        m_record->m_onTimeout = {};
    }
    void start(int intervalMs, bool singleShot, std::function<void()> onTimeout) override
    {
        m_record->m_interval = intervalMs;
        m_record->m_singleShot = singleShot;
        m_record->m_onTimeout = std::move(onTimeout);
        m_record->m_active = true;
        ++m_record->m_starts;
    }
    void stop() override { m_record->m_active = false; }
    bool isActive() const override { return m_record->m_active; }

private:
    std::shared_ptr<ManualPaymentTimerRecord> m_record;
};

// Makes manual timers and keeps the record of each.
struct ManualPaymentTimers {
    QList<std::shared_ptr<ManualPaymentTimerRecord>> made;

    PaymentTimerFactory factory()
    {
        return [this] {
            auto record = std::make_shared<ManualPaymentTimerRecord>();
            made << record;
            return std::make_unique<ManualPaymentTimer>(std::move(record));
        };
    }
    // The processing step makes the polling timer first, then the force timer.
    ManualPaymentTimerRecord &polling() { return *made.at(0); }
    ManualPaymentTimerRecord &forceDelete() { return *made.at(1); }
};

} // namespace testing
