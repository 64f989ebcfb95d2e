#pragma once
// State holders that find out that serial numbers are needed cannot open a
// dialog themselves: they ask here and wait, and the handler that a hosting
// dialog mounts answers by opening the serial-number dialog.
//
//   const SerialnumberInputResult result =
//       co_await SerialnumberInputService::instance().requestInput(item);
//   if (!result.isValid())
//       co_return std::nullopt; // the user cancelled: leave the line as it was
//
// One request is pending at a time. No requester is ever left waiting: a
// request that nobody can answer (no handler mounted, the handler went away,
// a newer request replaced it) is answered with the unchanged request, which
// the requester reads as a cancel.

#include "data/support/serialnumbers/serialnumber_request.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <optional>

// The answer slot of one request.
class SerialnumberRequestCompletion : public QObject {
    Q_OBJECT
public:
    void complete(SerialnumberInputResult result);
    bool isCompleted() const { return m_result.has_value(); }
    const std::optional<SerialnumberInputResult> &result() const { return m_result; }

Q_SIGNALS:
    void completed();

private:
    std::optional<SerialnumberInputResult> m_result;
};

class SerialnumberInputService : public QObject {
    Q_OBJECT
public:
    static SerialnumberInputService &instance();

    QCoro::Task<SerialnumberInputResult> requestInput(SerialnumberItem item);

    // Completes the pending request; without one it does nothing.
    void provideResult(SerialnumberInputResult result);

    // A handler counts as mounted from attach to detach (or its destruction).
    // Hosting dialogs open over one another, so handlers stack: the one
    // mounted last answers, and the one beneath answers again once it is
    // gone.
    void attachHandler(QObject *handler);
    void detachHandler(QObject *handler);
    // Whether handler is the one that answers now: only it may open the dialog.
    bool isAnswering(const QObject *handler) const;

    bool hasPendingRequest() const;

Q_SIGNALS:
    // Delivered after the requester's current step has finished.
    void inputRequested(const SerialnumberItem &item);

private:
    SerialnumberInputService() = default;
    void answerPendingUnchanged();

    QObject *answeringHandler() const;

    QList<QPointer<QObject>> m_handlers; // the answering one last
    std::shared_ptr<SerialnumberRequestCompletion> m_pending;
    std::optional<SerialnumberItem> m_pendingItem;
};
