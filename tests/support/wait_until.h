#pragma once
// Turning the event loop until what a test waits for has happened.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace testing {

// Turns the event loop until the condition holds; false when it still does
// not at the limit. The limit only bounds a test that fails: a passing one
// goes on as soon as the condition holds, so it is generous, for a loaded
// machine.
inline bool waitUntil(
    const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    return QTest::qWaitFor(done, int(limit.count()));
}
inline bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    return waitUntil(done, std::chrono::milliseconds(limitMs));
}

// Waits until what the event loop had queued before the call has run, and
// the deletions deferred until then: a queued call made now runs after
// every event posted before it. A check that a queued reaction did not
// happen waits so.
inline bool waitForQueuedWork()
{
    auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
    const bool ran = waitUntil([reached] { return *reached; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ran;
}

} // namespace testing
