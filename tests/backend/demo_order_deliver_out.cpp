/*
 * Delivers single order lines out and seeds an order to try it on. A request finds its line
 * through the order book, moves the quantity from reserved to delivered and answers with the whole
 * order, so later reads of the book show the change. Quantities are in hundredths throughout. The
 * order book must exist: without it the route answers 503 and the seeding returns empty uids.
 */
#include "demo_order_deliver_out.h"

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

namespace standin {

void registerOrderDeliverOutDemo(Backend &backend)
{
    const QString line = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items/"
                         "{orderItemUid}/deliveries");
    backend.route("POST", line, [&backend](const Request &r, const PathParams &p) {
        if (auto refusal = backend.rejectUnlessUser(r))
            return *refusal;
        const auto book = demoOrderBook(backend);
        if (!book)
            return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
        const QJsonObject body = r.json().toObject();
        try {
            auto &order = book->order(
                p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
            for (auto &item : order.items) {
                if (item.orderItemUid != p.value(QStringLiteral("orderItemUid")))
                    continue;
                const qint64 quantity
                    = qint64(body.value(QStringLiteral("quantityDelivered")).toDouble());
                // Checked before anything is changed, so a refused request leaves the line as it
                // was. With 150 ordered and 100 delivered, 50 more passes and 100 more is refused.
                if (item.quantityDelivered + quantity > item.quantityOrdered)
                    return Reply::error(400, QStringLiteral("ErrQuantityTooHigh"),
                        QStringLiteral("Mer enn bestilt kan ikke utleveres"));
                item.quantityDelivered += quantity;
                // Delivering more than was reserved stops at 0: 150 reserved less 100 leaves 50,
                // while 50 less 100 leaves 0.
                item.quantityReserved = std::max<qint64>(0, item.quantityReserved - quantity);
                // The delivery is taken as sent, whereas an absent warehouse keeps the line's own.
                item.deliveryUid = body.value(QStringLiteral("deliveryUid")).toString();
                const QString warehouse = body.value(QStringLiteral("warehouseUid")).toString();
                if (!warehouse.isEmpty())
                    item.warehouseUid = warehouse;
                return recordReply(order);
            }
            // Reached only when no line of the order has the uid in the path.
            return Reply::error(404, QStringLiteral("ErrOrderItemNotFound"),
                QStringLiteral("Ordrelinjen finnes ikke"));
        } catch (const OrderBookError &error) {
            return Reply::error(error.status, error.code, error.message);
        }
    });
}

DeliverOutDemoOrder seedDeliverOutDemoOrder(Backend &backend)
{
    using A = wire::AllowedActionENUM;
    DeliverOutDemoOrder out;
    const auto book = demoOrderBook(backend);
    if (!book)
        return out;
    auto &order = book->createOrder(QString::fromLatin1(kDemoStore),
        QJsonObject { { QStringLiteral("type"), QStringLiteral("ORDER") } });
    // One line for each entry, 200 being 2 units. The indexes used below depend on this order.
    const qint64 quantities[] = { 200, 150, 100, 100, 100, 100 };
    for (const qint64 quantity : quantities)
        book->addItem(order,
            QJsonObject {
                { QStringLiteral("productUid"), QStringLiteral("demo-order-product-kopp") },
                { QStringLiteral("quantityOrdered"), quantity } });
    // All lines start out paid, reserved in full and on no delivery; the changes after the loop
    // make the last three differ.
    for (auto &item : order.items) {
        item.allowedActions = { A::deliver, A::credit };
        item.orderReceiptUid = QStringLiteral("demo-receipt-deliver");
        item.quantityReserved = item.quantityOrdered;
        item.reservationType = wire::SalesReservationTypeENUM::warehouse;
    }
    order.items[3].deliveryUid = QStringLiteral("demo-delivery-kept");
    // An empty receipt uid is what makes this line the unpaid one.
    order.items[4].orderReceiptUid.clear();
    // Delivered in full, so nothing may remain reserved and any further quantity is refused with
    // 400.
    order.items[5].quantityDelivered = 100;
    order.items[5].quantityReserved = 0;
    out.orderUid = order.orderUid;
    out.first = order.items[0].orderItemUid;
    out.second = order.items[1].orderItemUid;
    out.third = order.items[2].orderItemUid;
    out.inDelivery = order.items[3].orderItemUid;
    out.unpaid = order.items[4].orderItemUid;
    out.delivered = order.items[5].orderItemUid;
    return out;
}

} // namespace standin
