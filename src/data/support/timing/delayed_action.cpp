/*
 * Creates the pauses that run an action after a delay. create() asks the installed factory first
 * and otherwise builds a single-shot timer that is a child of the owner. The factory is shared by
 * the whole process and affects only pauses created after it is set.
 */
#include "data/support/timing/delayed_action.h"

#include <QTimer>

namespace {

class TimerDelayedAction final : public DelayedAction {
public:
    TimerDelayedAction(QObject *owner, const QString &name)
        : DelayedAction(owner, name)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            // The action may end the owner, and this with it.
            const auto action = m_action;
            // The copy also lets the action call start() again, which replaces m_action while it
            // runs.
            if (action)
                action();
        });
    }
    void start(int milliseconds, std::function<void()> action) override
    {
        // A start during a running pause drops the earlier action.
        m_action = std::move(action);
        m_timer.start(milliseconds);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};

DelayedAction::Factory &installedDelayedActionFactory()
{
    static DelayedAction::Factory installed;
    return installed;
}

} // namespace

DelayedAction *DelayedAction::create(QObject *owner, const QString &name)
{
    if (installedDelayedActionFactory())
        return installedDelayedActionFactory()(owner, name);
    return new TimerDelayedAction(owner, name);
}

void DelayedAction::setFactory(Factory factory)
{
    installedDelayedActionFactory() = std::move(factory);
}
