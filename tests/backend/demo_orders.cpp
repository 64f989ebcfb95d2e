// The demo tenant's sales orders: orders, their lines, discounts,
// settlements and the payments on invoice settlements, kept in one
// OrderBook per backend so that what the client creates reads back.

#include "demo_domains.h"
#include "demo_orders_book.h"

#include <QJsonObject>

#include <memory>

namespace standin {

namespace {

using BookHandler = std::function<Reply(OrderBook &, const Request &, const PathParams &)>;

// Signed-in users of the demo tenant only; the book's failures become the
// backend's error records.
Handler guarded(Backend &backend, std::shared_ptr<OrderBook> book, BookHandler handler)
{
    return [&backend, book, handler](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        if (params.value(QStringLiteral("tenantUid")) != QLatin1String(kDemoTenant))
            return Reply::error(404, QStringLiteral("ErrTenantNotFound"),
                QStringLiteral("Ukjent kunde av systemet"));
        try {
            return handler(*book, request, params);
        } catch (const OrderBookError &error) {
            return Reply::error(error.status, error.code, error.message);
        }
    };
}

QJsonObject bodyOf(const Request &request)
{
    return request.json().toObject();
}

} // namespace

void registerOrderDemo(Backend &backend)
{
    auto book = std::make_shared<OrderBook>();
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString store = tenant + QStringLiteral("/stores/{storeUid}");
    const QString order = store + QStringLiteral("/orders/{orderUid}");
    const QString settlement = order + QStringLiteral("/settlements/{settlementUid}");
    auto on = [&backend, book](const QByteArray &method, const QString &path, BookHandler handler) {
        backend.route(method, path, guarded(backend, book, std::move(handler)));
    };
    auto theOrder = [](OrderBook &b, const PathParams &p) -> wire::OrderResponseSchema & {
        return b.order(p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
    };

    // Orders.
    on("POST", store + QStringLiteral("/orders"),
        [](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.createOrder(p.value(QStringLiteral("storeUid")), bodyOf(r)));
        });
    on("GET", order, [theOrder](OrderBook &b, const Request &, const PathParams &p) {
        return recordReply(theOrder(b, p));
    });
    on("PUT", order, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        auto &found = theOrder(b, p);
        b.updateOrder(found, bodyOf(r));
        return recordReply(found);
    });
    on("DELETE", order, [](OrderBook &b, const Request &, const PathParams &p) {
        b.deleteOrder(p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
        return Reply::empty(204);
    });
    on("GET", tenant + QStringLiteral("/orders/{orderUid}"),
        [](OrderBook &b, const Request &, const PathParams &p) {
            return recordReply(b.order(p.value(QStringLiteral("orderUid"))));
        });
    on("POST", tenant + QStringLiteral("/orders/search"),
        [](OrderBook &b, const Request &r, const PathParams &) {
            return recordReply(b.search(bodyOf(r), r.query));
        });
    on("PUT", order + QStringLiteral("/status"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.changeStatus(found, bodyOf(r));
            return recordReply(found);
        });
    on("GET", order + QStringLiteral("/status"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            theOrder(b, p);
            // The demo's orders have no problems to report.
            return recordReply(wire::OrderStatusResponseSchema {});
        });

    // Lines.
    on("POST", order + QStringLiteral("/items"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.addItem(found, bodyOf(r));
            return recordReply(found);
        });
    on("PUT", order + QStringLiteral("/items/{orderItemUid}"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.updateItem(found, p.value(QStringLiteral("orderItemUid")), bodyOf(r));
            return recordReply(found);
        });
    on("DELETE", order + QStringLiteral("/items/{orderItemUid}"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.deleteItem(found, p.value(QStringLiteral("orderItemUid")));
            return recordReply(found);
        });

    // Discounts.
    on("POST", order + QStringLiteral("/discounts"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.addDiscount(theOrder(b, p), bodyOf(r)));
        });
    on("PUT", order + QStringLiteral("/discounts/{discountUid}"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.updateDiscount(
                theOrder(b, p), p.value(QStringLiteral("discountUid")), bodyOf(r)));
        });
    on("DELETE", order + QStringLiteral("/discounts/{discountUid}"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            b.deleteDiscount(theOrder(b, p), p.value(QStringLiteral("discountUid")));
            return Reply::empty(204);
        });

    // Settlements and their payments.
    on("GET", order + QStringLiteral("/payment-methods"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            theOrder(b, p);
            return recordReply(b.paymentMethods());
        });
    on("POST", order + QStringLiteral("/settlements"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.createSettlement(theOrder(b, p), bodyOf(r)));
        });
    on("GET", settlement, [theOrder](OrderBook &b, const Request &, const PathParams &p) {
        return recordReply(
            b.readSettlement(theOrder(b, p), p.value(QStringLiteral("settlementUid"))));
    });
    on("PUT", settlement, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        return recordReply(b.updateSettlement(
            theOrder(b, p), p.value(QStringLiteral("settlementUid")), bodyOf(r)));
    });
    on("DELETE", settlement, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        const bool force = r.query.queryItemValue(QStringLiteral("forceDelete")) == u"true";
        b.deleteSettlement(theOrder(b, p), p.value(QStringLiteral("settlementUid")), force);
        return Reply::empty(204);
    });
    on("POST", settlement + QStringLiteral("/payments"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(
                b.addPayment(theOrder(b, p), p.value(QStringLiteral("settlementUid")), bodyOf(r)));
        });
    on("GET", settlement + QStringLiteral("/payments"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            return recordReply(
                b.payments(theOrder(b, p), p.value(QStringLiteral("settlementUid"))));
        });
    on("POST", settlement + QStringLiteral("/payment-settlements"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.payWithSettlement(found, p.value(QStringLiteral("settlementUid")), bodyOf(r));
            return recordReply(found);
        });
}

} // namespace standin
