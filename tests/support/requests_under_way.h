#pragma once
// The client's requests still waiting for their answer, and a wait for them
// to end: a harness that closes its screens waits so before it drops the
// stand-in they talk to.

#include "api/http/http_client_with_middleware.h"
#include "standin_backend.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <algorithm>

namespace testing {

inline bool requestUnderWay()
{
    const auto replies = HttpClientWithMiddleware::network().findChildren<QNetworkReply *>(
        Qt::FindDirectChildrenOnly);
    return std::any_of(replies.begin(), replies.end(),
        [](const QNetworkReply *reply) { return !reply->isFinished(); });
}

// Turns the event loop, deferred deletions too, until three turns a
// millisecond apart find nothing to do with no request under way: what a
// closed screen left under way has ended, and what its answers started has
// run. An answer the stand-in holds back never comes: once the stand-in has
// seen no new request for 50 ms, the wait is over too. At most two seconds.
inline void waitForRequestsToEnd(const standin::Backend &backend)
{
    const QDeadlineTimer deadline(2000);
    QElapsedTimer quiet;
    quiet.start();
    qsizetype seen = backend.requests().size();
    int idleTurns = 0;
    while (idleTurns < 3 && !deadline.hasExpired() && quiet.elapsed() < 50) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (backend.requests().size() != seen) {
            seen = backend.requests().size();
            quiet.restart();
        }
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
            idleTurns = 0;
        } else {
            idleTurns = requestUnderWay() ? 0 : idleTurns + 1;
            QThread::msleep(1);
        }
    }
}

} // namespace testing
