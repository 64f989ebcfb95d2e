#include "api/http/bounded_body.h"

#include "api/http/http_client_with_middleware.h"

#include <QNetworkReply>
#include <QVariant>

std::shared_ptr<const BoundedBody> BoundedBody::take(QNetworkReply *reply, qint64 limit)
{
    auto body = std::make_shared<BoundedBody>();
    reply->setReadBufferSize(HttpClientWithMiddleware::kAnswerReadAheadBytes);
    // A request that waits for a later turn to start drops a read buffer set
    // before it started; set once more after the start, queued behind it.
    const auto bound
        = [reply] { reply->setReadBufferSize(HttpClientWithMiddleware::kAnswerReadAheadBytes); };
    QMetaObject::invokeMethod(reply, bound, Qt::QueuedConnection);
    // A redirect followed starts a request of its own, which drops it too;
    // an answer's head proves its request started.
    QObject::connect(reply, &QNetworkReply::redirectAllowed, reply, bound, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, bound);
    const auto take = [reply, limit, body] {
        if (body->cutOff || !reply->isOpen())
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!(announced.isValid() && announced.toLongLong() > limit)) {
            body->bytes += reply->readAll();
            if (body->bytes.size() <= limit)
                return;
        }
        body->cutOff = true;
        body->bytes = QByteArray();
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // What came with the end, before any slot connected later reads it.
    QObject::connect(reply, &QNetworkReply::finished, reply, take);
    return body;
}
