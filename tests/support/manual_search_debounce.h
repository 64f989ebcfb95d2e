/*
 * Hands out debounces whose pauses end only when the test moves a shared time on. run() stores an
 * action with its due time, and advance() finds the due ones in the list where debounces register
 * themselves. The caller owns each debounce, so the list holds plain pointers, removed on
 * destruction.
 */
#pragma once
// The search lists' pauses on a clock the test moves: advance(ms) runs every
// pause that has passed by then, in order. Installed for a test's life.

#include "data/support/search/search_debounce.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>

class ManualSearchClock {
public:
    ManualSearchClock()
    {
        SearchDebounce::setFactory([this](int milliseconds) {
            return std::unique_ptr<SearchDebounce>(std::make_unique<Debounce>(this, milliseconds));
        });
    }
    ~ManualSearchClock()
    {
        SearchDebounce::setFactory({});
        // A debounce may outlive the clock; without this its destructor or run() would reach into
        // a destroyed one.
        for (auto *debounce : std::as_const(m_debounces))
            debounce->m_clock = nullptr;
    }
    ManualSearchClock(const ManualSearchClock &) = delete;
    ManualSearchClock &operator=(const ManualSearchClock &) = delete;

    qint64 now() const { return m_now; }
    // Time passes; each pause that ends by then runs at its moment.
    void advance(qint64 milliseconds)
    {
        const qint64 until = m_now + milliseconds;
        // Searches afresh each round, since an action may start, cancel or destroy pauses. From
        // 100, advance(300) runs one due at 250; a 100 ms pause started there is due at 350 and
        // runs too.
        for (;;) {
            Debounce *next = nullptr;
            for (auto *debounce : std::as_const(m_debounces)) {
                if (debounce->m_action && debounce->m_due <= until
                    && (!next || debounce->m_due < next->m_due))
                    next = debounce;
            }
            if (!next)
                break;
            m_now = next->m_due;
            auto action = std::move(next->m_action);
            // Cleared before the call, so the action can start this debounce again or destroy it.
            next->m_action = nullptr;
            action();
        }
        m_now = until;
    }
    bool anyPending() const
    {
        return std::any_of(m_debounces.cbegin(), m_debounces.cend(),
            [](const Debounce *d) { return bool(d->m_action); });
    }

private:
    class Debounce final : public SearchDebounce {
    public:
        Debounce(ManualSearchClock *clock, int milliseconds)
            : m_clock(clock)
            , m_milliseconds(milliseconds)
        {
            m_clock->m_debounces << this;
        }
        ~Debounce() override
        {
            if (m_clock)
                m_clock->m_debounces.removeAll(this);
        }
        void run(std::function<void()> action) override
        {
            m_action = std::move(action);
            // A second run() replaces the waiting action and counts its pause from now.
            m_due = (m_clock ? m_clock->m_now : 0) + m_milliseconds;
        }
        void cancel() override { m_action = nullptr; }
        bool isRunning() const override { return bool(m_action); }

        ManualSearchClock *m_clock;
        int m_milliseconds;
        qint64 m_due = 0;
        std::function<void()> m_action;
    };

    QList<Debounce *> m_debounces;
    qint64 m_now = 0;
};
