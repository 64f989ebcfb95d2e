#include "data/support/serialnumbers/serialnumber_input_service.h"

#include <QLoggingCategory>
#include <QTimer>

#include <QCoroSignal>

Q_LOGGING_CATEGORY(lcSerialnumbers, "zadu.serialnumbers")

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
    if (!m_handler) {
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
    if (m_handler && m_handler != handler)
        qCWarning(lcSerialnumbers) << "a second serial-number handler replaces the mounted one";
    m_handler = handler;
    connect(handler, &QObject::destroyed, this, [this, handler] { detachHandler(handler); });
}

void SerialnumberInputService::detachHandler(QObject *handler)
{
    if (m_handler && m_handler != handler)
        return;
    m_handler = nullptr;
    answerPendingUnchanged();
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
