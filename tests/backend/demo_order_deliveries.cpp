// The deliveries of the demo tenant's orders, kept per order so that a
// delivery the client creates, changes or removes reads back. A line is put
// on a delivery by its own "deliveryUid" (see the order book).

#include "demo_domains.h"

#include "wire/sales/order_delivery_schemas.h"

#include <QJsonObject>
#include <QMap>

#include <memory>

namespace standin {

namespace {

struct DeliveryBook {
    QMap<QString, QList<wire::OrderDeliveryResponseSchema>> byOrder; // by order uid
    int serial = 0;
};

} // namespace

void registerOrderDeliveryDemo(Backend &backend)
{
    auto book = std::make_shared<DeliveryBook>();
    const QString deliveries = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries");
    const QString delivery = deliveries + QStringLiteral("/{deliveryUid}");
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    auto find = [book](const PathParams &p) -> wire::OrderDeliveryResponseSchema * {
        auto &list = book->byOrder[p.value(QStringLiteral("orderUid"))];
        for (auto &each : list) {
            if (each.deliveryUid == p.value(QStringLiteral("deliveryUid")))
                return &each;
        }
        return nullptr;
    };
    auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrDeliveryNotFound"), QStringLiteral("Leveransen finnes ikke"));
    };

    on("GET", deliveries, [book](const Request &, const PathParams &p) {
        wire::OrderDeliveryListResponse list;
        list.items = book->byOrder.value(p.value(QStringLiteral("orderUid")));
        list.paging.pageNumber = 1;
        list.paging.pageSize = 100;
        list.paging.totalCount = list.items.size();
        return recordReply(list);
    });
    on("POST", deliveries, [book](const Request &r, const PathParams &p) {
        wire::OrderDeliveryResponseSchema created;
        created.deliveryUid = QStringLiteral("delivery-%1").arg(++book->serial);
        const QJsonObject shipping
            = r.json().toObject().value(QStringLiteral("shipping")).toObject();
        created.shipping.deliveryProviderMethodUid
            = shipping.value(QStringLiteral("deliveryProviderMethodUid")).toString();
        created.deliveryProviderMethodUid = created.shipping.deliveryProviderMethodUid;
        book->byOrder[p.value(QStringLiteral("orderUid"))].append(created);
        return recordReply(created, 201);
    });
    on("GET", delivery, [find, notFound](const Request &, const PathParams &p) {
        const auto *found = find(p);
        return found ? recordReply(*found) : notFound();
    });
    on("PUT", delivery, [find, notFound](const Request &r, const PathParams &p) {
        auto *found = find(p);
        if (!found)
            return notFound();
        const QJsonObject address = r.json()
                                        .toObject()
                                        .value(QStringLiteral("shipping"))
                                        .toObject()
                                        .value(QStringLiteral("deliveryAddress"))
                                        .toObject();
        if (!address.isEmpty()) {
            found->shipping.deliveryAddress.address
                = address.value(QStringLiteral("address")).toString();
            found->shipping.deliveryAddress.postalCode
                = address.value(QStringLiteral("postalCode")).toString();
            found->shipping.deliveryAddress.city = address.value(QStringLiteral("city")).toString();
        }
        return recordReply(*found);
    });
    on("DELETE", delivery, [book, notFound](const Request &, const PathParams &p) {
        auto &list = book->byOrder[p.value(QStringLiteral("orderUid"))];
        const QString uid = p.value(QStringLiteral("deliveryUid"));
        const auto removed = list.removeIf(
            [&uid](const wire::OrderDeliveryResponseSchema &d) { return d.deliveryUid == uid; });
        return removed ? Reply::empty(204) : notFound();
    });
}

} // namespace standin
