#include "data/support/search/debouncer.h"

Debouncer::Debouncer(int milliseconds)
    : m_milliseconds(milliseconds)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire early; a debounce must never.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The action may run the debouncer again; hand it over first.
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    });
}

Debouncer::~Debouncer() = default;

void Debouncer::run(std::function<void()> action)
{
    m_action = std::move(action);
    m_timer.start(m_milliseconds);
}

void Debouncer::cancel()
{
    m_timer.stop();
    m_action = nullptr;
}

bool Debouncer::isRunning() const
{
    return m_timer.isActive();
}
