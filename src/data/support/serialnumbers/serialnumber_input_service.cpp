#include "data/support/serialnumbers/serialnumber_input_service.h"

#include <QLoggingCategory>
#include <QTimer>

#include <QCoroSignal>

Q_LOGGING_CATEGORY(lcSerialnumbers, "zadu.data.serialnumbers", QtInfoMsg)

void SerialnumberRequestCompletion::complete(SerialnumberInputResult result)
{
    if (m_result)
        return;
    m_result = std::move(result);
    Q_EMIT completed();
}

SerialnumberInputService &SerialnumberInputService::instance()
{
    static SerialnumberInputService *service = new SerialnumberInputService();
    return *service;
}

QCoro::Task<SerialnumberInputResult> SerialnumberInputService::requestInput(SerialnumberItem item)
{
    if (!answeringHandler()) {
        // Nobody could ever answer: waiting would hang the requester for good.
        qCWarning(lcSerialnumbers) << "serial numbers requested with no dialog to ask them";
        co_return SerialnumberInputResult { std::move(item) };
    }
    answerPendingUnchanged();

    auto completion = std::make_shared<SerialnumberRequestCompletion>();
    m_pending = completion;
    m_pendingItem = item;
    QTimer::singleShot(0, this, [this, item, weak = std::weak_ptr(completion)] {
        const auto pending = weak.lock();
        if (pending && !pending->isCompleted())
            Q_EMIT inputRequested(item);
    });

    if (!completion->isCompleted())
        co_await qCoro(completion.get(), &SerialnumberRequestCompletion::completed);
    co_return *completion->result();
}

void SerialnumberInputService::provideResult(SerialnumberInputResult result)
{
    if (!m_pending)
        return;
    const auto pending = std::exchange(m_pending, nullptr);
    m_pendingItem.reset();
    pending->complete(std::move(result));
}

void SerialnumberInputService::attachHandler(QObject *handler)
{
    const bool known = m_handlers.removeAll(handler) > 0;
    m_handlers.append(handler);
    if (!known)
        connect(handler, &QObject::destroyed, this, [this, handler] { detachHandler(handler); });
}

void SerialnumberInputService::detachHandler(QObject *handler)
{
    // While handler is being destroyed its entry already reads as null.
    const bool wasAnswering
        = m_handlers.isEmpty() || m_handlers.last() == handler || m_handlers.last().isNull();
    m_handlers.removeIf(
        [handler](const QPointer<QObject> &each) { return each.isNull() || each == handler; });
    // The request was put to the handler that is gone: nobody beneath knows of it.
    if (wasAnswering)
        answerPendingUnchanged();
}

bool SerialnumberInputService::isAnswering(const QObject *handler) const
{
    return handler && answeringHandler() == handler;
}

QObject *SerialnumberInputService::answeringHandler() const
{
    for (qsizetype i = m_handlers.size() - 1; i >= 0; --i) {
        if (m_handlers.at(i))
            return m_handlers.at(i);
    }
    return nullptr;
}

bool SerialnumberInputService::hasPendingRequest() const
{
    return m_pending != nullptr;
}

void SerialnumberInputService::answerPendingUnchanged()
{
    if (m_pending && m_pendingItem)
        provideResult(SerialnumberInputResult { *m_pendingItem });
}
