#pragma once
// A pause, then an action: the fixed delays a few screens keep (a dialog
// that closes itself a while after success, the pause between a poll's
// answer and its next read, a focus move that waits for a section to be
// built), behind one seam so that a test ends a pause itself instead of
// waiting for it to pass.
//
//   m_pause = DelayedAction::create(this, QStringLiteral("activationPause"));
//   m_pause->start(3000, [this] { startFlow(this, read()); });
//
// The pause is a child of its owner and goes with it: an action never runs
// after its owner is gone. The name lets a test tell one pause from another.

#include <QObject>
#include <QString>

#include <functional>

class DelayedAction : public QObject {
public:
    // Restarts the pause with this action; the action runs once, when it ends.
    virtual void start(int milliseconds, std::function<void()> action) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A timer on the event loop, unless a test installed another kind.
    static DelayedAction *create(QObject *owner, const QString &name);
    using Factory = std::function<DelayedAction *(QObject *owner, const QString &name)>;
    // An empty factory puts the timer back.
    static void setFactory(Factory factory);

protected:
    DelayedAction(QObject *owner, const QString &name)
        : QObject(owner)
    {
        setObjectName(name);
    }
};
