#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class QNetworkReply;

// A reply's body taken as it arrives, Qt reading only a piece ahead of what
// is taken, and the reply aborted once the body passes its bound (announced
// or counted): an endless answer never fills the memory.
struct BoundedBody {
    QByteArray bytes;
    bool cutOff = false;
    qint64 limit = 0; // the bound that cut it off

    // To be called right after the request is made, before the event loop
    // runs, so that the read buffer is in place from the answer's first byte.
    // The body is complete once the reply has finished (its slots connected
    // afterwards see it whole).
    static std::shared_ptr<const BoundedBody> take(QNetworkReply *reply, qint64 limit);
    // The bound read from the answer as it comes (its type, say).
    static std::shared_ptr<const BoundedBody> take(
        QNetworkReply *reply, std::function<qint64(const QNetworkReply &)> limitOf);
};
