#include "api/http/bounded_body.h"

#include "api/http/http_client_with_middleware.h"

#include <QNetworkReply>
#include <QVariant>

#include <algorithm>

std::shared_ptr<const BoundedBody> BoundedBody::take(QNetworkReply *reply, qint64 limit)
{
    return take(reply, [limit](const QNetworkReply &) { return limit; });
}

std::shared_ptr<const BoundedBody> BoundedBody::take(
    QNetworkReply *reply, std::function<qint64(const QNetworkReply &)> limitOf)
{
    auto body = std::make_shared<BoundedBody>();
    // A request sent with a body starts on the next turn of the event loop,
    // and Qt's reading under it does not learn of a read buffer set before
    // then: it would read the whole answer into memory however fast it
    // comes. Set again once started (the start was queued first), it holds;
    // and once more when the answer's head is in, which proves the start.
    const auto bound
        = [reply] { reply->setReadBufferSize(HttpClientWithMiddleware::kAnswerReadAheadBytes); };
    bound();
    QMetaObject::invokeMethod(reply, bound, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, bound);
    // A redirect followed starts a request of its own, which drops it too.
    QObject::connect(reply, &QNetworkReply::redirectAllowed, reply, bound, Qt::QueuedConnection);
    const auto take = [reply, limitOf = std::move(limitOf), body] {
        // Aborted (cut off, or silent past a time limit): nothing more to read.
        if (body->cutOff || !reply->isOpen())
            return;
        const qint64 limit = limitOf(*reply);
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!(announced.isValid() && announced.toLongLong() > limit)) {
            // Straight into the body, which takes the announced length at
            // its first piece: a long answer (a whole order of thousands of
            // lines) appended piece by piece was copied twice over, and
            // again at each growth.
            if (body->bytes.isEmpty() && announced.isValid())
                body->bytes.reserve(qsizetype(announced.toLongLong()));
            const qint64 available = reply->bytesAvailable();
            if (available > 0) {
                const qsizetype at = body->bytes.size();
                body->bytes.resize(at + qsizetype(available));
                const qint64 got = reply->read(body->bytes.data() + at, available);
                body->bytes.truncate(at + qsizetype(std::max<qint64>(got, 0)));
            }
            if (body->bytes.size() <= limit)
                return;
        }
        body->cutOff = true;
        body->limit = limit;
        body->bytes = QByteArray();
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // What came with the end, before any slot connected later reads it.
    QObject::connect(reply, &QNetworkReply::finished, reply, take);
    return body;
}
