#pragma once
// The client's requests still waiting for their answer, and a wait for them
// to end: a harness that closes its screens waits so before it drops the
// stand-in they talk to.

#include "api/http/http_client_with_middleware.h"
#include "data/support/search/search_debounce.h"
#include "standin_backend.h"
#include "wait_until.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace testing {

inline qsizetype requestsUnderWay()
{
    const auto replies = HttpClientWithMiddleware::network().findChildren<QNetworkReply *>(
        Qt::FindDirectChildrenOnly);
    return std::count_if(replies.begin(), replies.end(),
        [](const QNetworkReply *reply) { return !reply->isFinished(); });
}

// Turns the event loop, deferred deletions too, until three turns a
// millisecond apart find nothing to do while the stand-in owes no answer
// but those it holds and the client waits for no other: what a closed
// screen left under way has ended, and what its answers started has run.
// An answer the stand-in holds back never comes, so a request waiting for
// one counts as ended. At most ten seconds.
inline void waitForRequestsToEnd(const standin::Backend &backend)
{
    const QDeadlineTimer deadline(10000);
    const auto settled
        = [&backend] { return backend.idle() && requestsUnderWay() <= backend.heldCount(); };
    int idleTurns = 0;
    while (idleTurns < 3 && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
            idleTurns = 0;
        } else {
            idleTurns = settled() ? idleTurns + 1 : 0;
            QThread::msleep(1);
        }
    }
}

// Waits until the stand-in has seen every request the client sent before
// and what their answers started has run: a check that something was not
// sent waits so, and cannot pass by looking too early. A sentinel request
// goes out behind them (its answer gives the event loop what posted work
// it still had to do); then nothing may be under way but held answers.
inline bool waitForSentRequests(const standin::Backend &backend)
{
    QUrl sentinel = backend.baseUrl();
    sentinel.setPath(QLatin1String(standin::Backend::kSentinelPath));
    QNetworkReply *reply = HttpClientWithMiddleware::network().get(QNetworkRequest(sentinel));
    const bool answered = waitUntil([reply] { return reply->isFinished(); });
    reply->deleteLater();
    if (!answered)
        return false;
    waitForRequestsToEnd(backend);
    return backend.idle() && requestsUnderWay() <= backend.heldCount();
}

// Waits past a search list's pause (the search field's and the filters'
// debounce) begun before the call, and for what it sent: a pause of the
// same length begun now ends after it. A check that a key or a change
// started no search waits so.
inline bool waitPastSearchPause(const standin::Backend &backend)
{
    const auto pause = SearchDebounce::create();
    auto passed = std::make_shared<bool>(false);
    pause->run([passed] { *passed = true; });
    return waitUntil([passed] { return *passed; }) && waitForSentRequests(backend);
}

} // namespace testing
