/*
 * Runs each payment timer on its own QTimer, so callbacks arrive through the Qt event loop.
 */
#include "features/payment/processing/payment_timer.h"

#include <QTimer>

namespace {

class QtPaymentTimer final : public PaymentTimer {
public:
    void start(int intervalMs, bool singleShot, std::function<void()> onTimeout) override
    {
        m_timer.stop();
        // Without this, a second start would leave the earlier callback connected as well, and one
        // timeout would run both the old and the new one.
        QObject::disconnect(m_connection);
        m_timer.setSingleShot(singleShot);
        m_timer.setInterval(intervalMs);
        m_connection = QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
            [callback = std::move(onTimeout)] { callback(); });
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    QMetaObject::Connection m_connection;
};

} // namespace

PaymentTimerFactory qtPaymentTimers()
{
    return [] { return std::make_unique<QtPaymentTimer>(); };
}
