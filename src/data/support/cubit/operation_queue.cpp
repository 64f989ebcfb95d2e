#include "data/support/cubit/operation_queue.h"

#include <QCoreApplication>
#include <QTimer>

void OperationQueue::Turn::release()
{
    if (!m_shared)
        return;
    auto shared = std::exchange(m_shared, nullptr);
    if (shared->waiting.empty()) {
        shared->busy = false;
        return;
    }
    // The queue stays busy: the turn passes straight to the next waiter.
    const auto next = shared->waiting.front();
    shared->waiting.pop_front();
    QTimer::singleShot(0, QCoreApplication::instance(), [next] { next.resume(); });
}
