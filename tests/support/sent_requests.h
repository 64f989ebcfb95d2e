#pragma once
// What a harness's client sent to the stand-in, read the same way by every
// feature's harness: a harness derives from SentRequests<itself> and keeps
// its stand-in tenant in a member `demo`.

#include "standin_backend.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace testing {

template <class Harness> struct SentRequests {
    // The requests of a method whose path ends with `tail`, in the order sent.
    QList<standin::Request> sent(const QByteArray &method, const QString &tail) const
    {
        QList<standin::Request> out;
        for (const auto &r : static_cast<const Harness &>(*this).demo.d.backend.requests()) {
            if (r.method == method && r.path.endsWith(tail))
                out << r;
        }
        return out;
    }
    // The demo store's product searches.
    QList<standin::Request> storeSearches() const
    {
        return sent("POST", QStringLiteral("/stores/demo-store/products/search"));
    }
    static QJsonObject bodyOf(const standin::Request &r)
    {
        return QJsonDocument::fromJson(r.body).object();
    }
};

} // namespace testing
