#pragma once
// The screens' pauses (DelayedAction) under the test's hand while it lives:
// nothing ends on its own; end(name) ends every running pause of that name
// as its time passing would. A pause goes with its owner, and one gone
// ends nothing.
//
//     ManualDelays delays;
//     ... start what pauses ...
//     QVERIFY(delays.isRunning(u"activationPause"_qs));
//     QCOMPARE(delays.end(u"activationPause"_qs), 1);

#include "data/support/timing/delayed_action.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <algorithm>

namespace testing {

class ManualDelays {
public:
    ManualDelays()
    {
        DelayedAction::setFactory([this](QObject *owner, const QString &name) -> DelayedAction * {
            return new Manual(owner, name, this);
        });
    }
    ~ManualDelays()
    {
        DelayedAction::setFactory({});
        for (auto *delay : std::as_const(m_live))
            delay->m_delays = nullptr;
    }
    ManualDelays(const ManualDelays &) = delete;
    ManualDelays &operator=(const ManualDelays &) = delete;

    // A pause of that name is running now.
    bool isRunning(const QString &name) const
    {
        return std::any_of(m_live.cbegin(), m_live.cend(),
            [&name](const Manual *d) { return d->objectName() == name && d->m_active; });
    }
    // How often a pause of that name was started, gone ones too.
    int starts(const QString &name) const { return m_starts.value(name); }
    // The length asked for by the last start of a pause of that name.
    int lastLength(const QString &name) const { return m_lengths.value(name); }
    // Ends the pauses of that name running now, in the order made; how many
    // ran their action. An action may start a pause again: that one waits
    // for the next end().
    int end(const QString &name)
    {
        QList<QPointer<Manual>> running;
        for (auto *delay : std::as_const(m_live)) {
            if (delay->objectName() == name && delay->m_active)
                running << delay;
        }
        int ran = 0;
        for (const auto &delay : std::as_const(running)) {
            if (!delay || !delay->m_active)
                continue;
            delay->m_active = false;
            const auto action = delay->m_action;
            ++ran;
            action();
        }
        return ran;
    }

private:
    class Manual final : public DelayedAction {
    public:
        Manual(QObject *owner, const QString &name, ManualDelays *delays)
            : DelayedAction(owner, name)
            , m_delays(delays)
        {
            m_delays->m_live << this;
        }
        ~Manual() override
        {
            if (m_delays)
                m_delays->m_live.removeAll(this);
        }
        void start(int milliseconds, std::function<void()> action) override
        {
            m_action = std::move(action);
            m_active = true;
            if (m_delays) {
                ++m_delays->m_starts[objectName()];
                m_delays->m_lengths[objectName()] = milliseconds;
            }
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }

        ManualDelays *m_delays;
        std::function<void()> m_action;
        bool m_active = false;
    };

    QList<Manual *> m_live;
    QHash<QString, int> m_starts;
    QHash<QString, int> m_lengths;
};

} // namespace testing
