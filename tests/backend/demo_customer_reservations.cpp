/*
 * Seeds a purchase order with reservations, the sales orders waiting on it and a book of purchase
 * requests, then serves the request lists and the reservations endpoint. A reservation is written
 * twice, on the purchase line and on the sales line, and the two must name the same uids, numbers
 * and quantities. The request lists are built for each call from one shared book, by product or by
 * order, with the request body as filter. A reservation on a purchase order marks its sales lines
 * in that book, and the next list leaves them out. Quantities are hundredths, so 200 is two
 * pieces.
 */
#include "demo_customer_reservations.h"

#include "demo_domains.h"
#include "demo_goods_receipts.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/catalogue/purchase_request_schemas.h"
#include "wire/sales/order_schemas.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <memory>

namespace standin {

namespace {

using PurchaseOrder = wire::PurchaseOrderResponseSchema;
using PurchaseLine = wire::PurchaseOrderItemResponseSchema;

// Counts back from a fixed day, 1 December 2026 at 10:00 UTC, so the dates come out the same
// whatever day the demo runs. A negative count lies ahead: at(10) is 21 November and at(-7) is 8
// December.
wire::DateTime at(int daysAgo)
{
    return wire::DateTime::fromQDateTime(
        QDateTime(QDate(2026, 12, 1).addDays(-daysAgo), QTime(10, 0), Qt::UTC));
}

// Holds bare pointers to string literals, so a copy is cheap and stays valid for the whole run.
// Two products are the same when their uids are.
struct Product {
    const char *uid;
    const char *sku;
    const char *name;
    const char *supplierUid;
    const char *supplierName;
};

// Lamp and cable share a supplier and the mat has another, so a supplier filter can split an order
// that asks for both lamps and mats.
const Product kLamp { "demo-product-lamp", "LMP-1", "Desk lamp", "demo-supplier-nordic",
    "Nordic Wholesale AS" };
const Product kCable { "demo-product-cable", "CAB-200", "USB-C cable 2 m", "demo-supplier-nordic",
    "Nordic Wholesale AS" };
const Product kMat { "demo-product-mat", "MAT-1", "Desk mat", "demo-supplier-euro",
    "Euro Office GmbH" };

// The purchase order's side of a reservation. The order and line uids must be those of a line made
// by salesLine, whose reservationDetails point back the other way.
wire::OrderItemReservationSchema reservation(
    const QString &orderUid, const QString &lineUid, const QString &number, qint64 quantity)
{
    wire::OrderItemReservationSchema r;
    r.orderUid = orderUid;
    r.orderItemUid = lineUid;
    r.orderNumber = number;
    r.quantity = quantity;
    r.reservationType = wire::SalesReservationTypeENUM::purchaseorder;
    return r;
}

// Quantities are in hundredths: 500 ordered and 200 received leave three pieces to come. Price and
// dates are the same whatever the product.
PurchaseLine purchaseLine(const QString &uid, const Product &p, qint64 ordered, qint64 received)
{
    PurchaseLine line;
    line.purchaseOrderItemUid = uid;
    line.productUid = QLatin1String(p.uid);
    line.productSku = QLatin1String(p.sku);
    line.productName = QLatin1String(p.name);
    line.quantityOrdered = ordered;
    line.quantityReceived = received;
    line.unitPrice = 24900;
    line.createdAt = at(10);
    line.expectedDeliveryDate = at(-7);
    return line;
}

// A sales line; a purchase-order reservation names its line and order.
wire::OrderItemResponseSchema salesLine(const QString &uid, const Product &p, qint64 quantity,
    wire::SalesReservationTypeENUM type, const QString &purchaseLineUid = {}, int sortOrder = 0,
    const QString &note = {})
{
    wire::OrderItemResponseSchema item;
    item.orderItemUid = uid;
    item.productUid = QLatin1String(p.uid);
    item.sku = QLatin1String(p.sku);
    item.name = QLatin1String(p.name);
    item.productType = wire::ProductTypeENUM::stock;
    item.quantityOrdered = quantity;
    item.itemPrice = 39900;
    item.originalItemPrice = 39900;
    // Multiplies before dividing by 100, so a part of a piece keeps its value: 39900 * 200 / 100
    // is 79800 for two pieces. Dividing the quantity first would turn 50 into 0.
    item.totalPrice = 39900 * quantity / 100;
    item.reservationType = type;
    item.sortOrder = sortOrder;
    item.note = note;
    // A line that merely requests a purchase order passes no uid and keeps its details unset. The
    // details name order 6110 outright, so a uid given here must be one of that order's lines.
    if (!purchaseLineUid.isEmpty()) {
        wire::SalesReservationPurchaseOrderSchema po;
        po.purchaseOrderUid = QLatin1String(kDemoReservedPurchaseOrder);
        po.purchaseOrderItemUid = purchaseLineUid;
        po.purchaseOrderNumber = QStringLiteral("6110");
        po.quantityOrdered = quantity;
        item.reservationDetails.purchaseOrder = po;
    }
    return item;
}

// The seeded orders all lie in the demo store, so a store filter on the request lists keeps either
// every order or none; state and supplier are what tell them apart.
wire::OrderResponseSchema salesOrder(const QString &uid, const QString &number,
    wire::OrderOrderStateENUM state, int daysAgo, QList<wire::OrderItemResponseSchema> items)
{
    wire::OrderResponseSchema o;
    o.orderUid = uid;
    o.orderNumber = number;
    o.type = wire::OrderTypeENUM::order;
    o.orderState = state;
    o.settleState = wire::OrderSettleStateENUM::notStarted;
    o.storeUid = QLatin1String(kDemoStore);
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.tenantUserUid = QStringLiteral("demo-user-1001");
    o.tenantUserDisplayName = QStringLiteral("Demo Manager");
    o.createdAt = at(daysAgo);
    o.lastModifiedAt = o.createdAt;
    o.items = std::move(items);
    return o;
}

// The company name wins over the person's: "Ola", "Fjord" and "Fjord Bygg AS" show as "Fjord Bygg
// AS".
wire::OrderAddressResponseSchema address(
    const QString &first, const QString &last, const QString &company, const QString &mobile)
{
    wire::OrderAddressResponseSchema a;
    a.firstname = first;
    a.lastname = last;
    a.companyName = company;
    a.mobile = mobile;
    a.displayName = company.isEmpty() ? first + u' ' + last : company;
    return a;
}

// The sales side of purchase order 6110: lamps 200 + 100 + 100 = 400 and cables 100.
// demoCustomerReservationPurchaseOrders lists the same reservations on its purchase lines, so a
// change to a uid, number or quantity here has to be made there too.
QList<wire::OrderResponseSchema> reservedOrders()
{
    using R = wire::SalesReservationTypeENUM;
    auto first = salesOrder(QStringLiteral("demo-resv-order-1"), QStringLiteral("520001"),
        wire::OrderOrderStateENUM::confirmed, 6,
        { salesLine(QStringLiteral("demo-resv-line-1a"), kLamp, 200, R::purchaseorder,
              QStringLiteral("demo-po-reserved-lamp")),
            salesLine(QStringLiteral("demo-resv-line-1b"), kCable, 100, R::purchaseorder,
                QStringLiteral("demo-po-reserved-cable")) });
    first.customerUid = QStringLiteral("demo-customer-fjord");
    first.customerAddress = address(QStringLiteral("Ola"), QStringLiteral("Fjord"),
        QStringLiteral("Fjord Bygg AS"), QStringLiteral("+4791234501"));
    auto second = salesOrder(QStringLiteral("demo-resv-order-2"), QStringLiteral("520002"),
        wire::OrderOrderStateENUM::confirmed, 5,
        { salesLine(QStringLiteral("demo-resv-line-2a"), kLamp, 100, R::purchaseorder,
              QStringLiteral("demo-po-reserved-lamp")),
            // Waits on another purchase order: the order has other reservations.
            salesLine(QStringLiteral("demo-resv-line-2b"), kMat, 100, R::requestPurchaseorder) });
    second.customerUid = QStringLiteral("demo-customer-kari");
    second.customerAddress = address(QStringLiteral("Kari"), QStringLiteral("Nordmann"), QString(),
        QStringLiteral("+4791234502"));
    auto third = salesOrder(QStringLiteral("demo-resv-order-3"), QStringLiteral("520003"),
        wire::OrderOrderStateENUM::confirmed, 4,
        { salesLine(QStringLiteral("demo-resv-line-3a"), kLamp, 100, R::purchaseorder,
            QStringLiteral("demo-po-reserved-lamp")) });
    // This order has an address but no customerUid, and its mobile is empty: the case of a
    // customer no message can be sent to.
    third.customerAddress
        = address(QStringLiteral("Per"), QStringLiteral("Uten"), QString(), QString());
    return { first, second, third };
}

// The seed list leaves orderUid empty and seedRequests fills it in. orderItemUid is what the
// book's placed set is checked against, so it must be unique across the orders.
struct RequestLine {
    QString orderUid;
    QString orderItemUid;
    Product product;
    qint64 quantity = 0;
    int sortOrder = 0;
    QString note;
};

// The order goes to the order book, while the lines serve the request lists. The lines are kept
// apart because they hold the Product with its supplier, which the sales line does not carry.
struct RequestOrder {
    wire::OrderResponseSchema order;
    QString customerName;
    QList<RequestLine> lines;
};

// One book is shared by the list handlers and the reservations handler. Seeded lines stay in
// orders for good; a placed line is hidden by wanted, and nothing here takes a uid out of placed
// again.
struct RequestBook {
    QList<RequestOrder> orders;
    QSet<QString> placed; // sales lines put on a purchase-order line
};

void seedRequests(RequestBook &book)
{
    using R = wire::SalesReservationTypeENUM;
    using S = wire::OrderOrderStateENUM;
    // The lines are the lambda's own copy. The loop writes the order's uid into them before they
    // are copied into the RequestOrder; the sales items are built from the same values, so uid,
    // quantity and note agree on both sides.
    const auto add = [&book](const QString &uid, const QString &number, S state, int daysAgo,
                         const QString &customer, QList<RequestLine> lines) {
        QList<wire::OrderItemResponseSchema> items;
        for (RequestLine &line : lines) {
            line.orderUid = uid;
            items << salesLine(line.orderItemUid, line.product, line.quantity,
                R::requestPurchaseorder, QString(), line.sortOrder, line.note);
        }
        RequestOrder order { salesOrder(uid, number, state, daysAgo, items), customer, lines };
        order.order.customerAddress = address(customer, QString(), QString(), QString());
        book.orders << order;
    };
    // Both lines carry sort order 100 and the mat is seeded first. The lists keep the seeded
    // sequence and do not sort, so the mat also comes out first.
    add(QStringLiteral("demo-req-order-1"), QStringLiteral("520011"), S::parked, 9,
        QStringLiteral("Lise Hansen"),
        { { {}, QStringLiteral("demo-req-line-1b"), kMat, 100, 100,
              QStringLiteral("Grey, please") },
            { {}, QStringLiteral("demo-req-line-1a"), kLamp, 200, 100, {} } });
    add(QStringLiteral("demo-req-order-2"), QStringLiteral("520012"), S::confirmed, 7,
        QStringLiteral("Jon Berg"),
        { { {}, QStringLiteral("demo-req-line-2a"), kLamp, 100, 100, {} } });
    add(QStringLiteral("demo-req-order-3"), QStringLiteral("520013"), S::complete, 3,
        QStringLiteral("Eva Dahl"),
        { { {}, QStringLiteral("demo-req-line-3a"), kMat, 300, 100, {} } });
}

// A missing key or a value that is no array gives an empty list, which the filter reads as "keep
// everything". An entry that is no string becomes an empty string and still counts as a filter
// value.
QList<QString> strings(const QJsonValue &value)
{
    QList<QString> out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

// The order's lines the filter keeps; an empty list keeps every value.
QList<RequestLine> wanted(const RequestBook &book, const RequestOrder &order, const QJsonObject &f)
{
    const QList<QString> stores = strings(f.value(QStringLiteral("storeUids")));
    const QList<QString> suppliers = strings(f.value(QStringLiteral("supplierUids")));
    const QList<QString> states = strings(f.value(QStringLiteral("orderStates")));
    // Store and state belong to the whole order, so a mismatch drops its lines at once; the
    // supplier is checked line by line below.
    if (!stores.isEmpty() && !stores.contains(order.order.storeUid))
        return {};
    const QString state = wire::wireString(order.order.orderState).value_or(QString());
    if (!states.isEmpty() && !states.contains(state))
        return {};
    QList<RequestLine> out;
    for (const RequestLine &line : order.lines) {
        if (book.placed.contains(line.orderItemUid))
            continue;
        // With supplierUids ["demo-supplier-euro"], order 1 keeps its mat and loses its lamps, and
        // order 2, which has only a lamp, has nothing left.
        if (!suppliers.isEmpty() && !suppliers.contains(QLatin1String(line.product.supplierUid)))
            continue;
        out << line;
    }
    return out;
}

wire::PurchaseRequestSupplierSchema supplierOf(const Product &p)
{
    wire::PurchaseRequestSupplierSchema s;
    s.supplierUid = QLatin1String(p.supplierUid);
    s.name = QLatin1String(p.supplierName);
    return s;
}

// An order with no line left is skipped, not shown as an empty group: once "demo-req-line-2a" is
// placed, order 2 disappears from the list.
QList<wire::PurchaseRequestOrderGroupSchema> byOrder(const RequestBook &book, const QJsonObject &f)
{
    QList<wire::PurchaseRequestOrderGroupSchema> groups;
    for (const RequestOrder &order : book.orders) {
        const QList<RequestLine> lines = wanted(book, order, f);
        if (lines.isEmpty())
            continue;
        wire::PurchaseRequestOrderGroupSchema group;
        group.orderUid = order.order.orderUid;
        group.orderNumber = order.order.orderNumber;
        group.orderState = order.order.orderState;
        group.settleState = order.order.settleState;
        group.customerDisplayName = order.customerName;
        group.storeUid = order.order.storeUid;
        group.storeName = order.order.storeName;
        group.createdAt = order.order.createdAt;
        for (const RequestLine &line : lines) {
            wire::PurchaseRequestOrderItemGroupByOrderSchema item;
            item.orderItemUid = line.orderItemUid;
            item.sortOrder = line.sortOrder;
            item.quantityOrdered = line.quantity;
            item.note = line.note;
            item.sku = QLatin1String(line.product.sku);
            item.productName = QLatin1String(line.product.name);
            item.productUid = QLatin1String(line.product.uid);
            item.suppliers = { supplierOf(line.product) };
            group.items << item;
        }
        groups << group;
    }
    return groups;
}

// Products come in the order their first line is met. Unfiltered and with nothing placed, the mat
// is first with 100 + 300 = 400 from orders 1 and 3, then the lamp with 200 + 100 = 300 from
// orders 1 and 2.
QList<wire::PurchaseRequestProductSchema> byProduct(const RequestBook &book, const QJsonObject &f)
{
    QList<wire::PurchaseRequestProductSchema> products;
    // Finds the product or appends it. The reference points into the products list and may dangle
    // after the next append, so the loop below fetches it anew for each line.
    auto productFor = [&products](const Product &p) -> wire::PurchaseRequestProductSchema & {
        for (auto &existing : products)
            if (existing.productUid == QLatin1String(p.uid))
                return existing;
        wire::PurchaseRequestProductSchema made;
        made.productUid = QLatin1String(p.uid);
        made.sku = QLatin1String(p.sku);
        made.productName = QLatin1String(p.name);
        made.suppliers = { supplierOf(p) };
        products << made;
        return products.last();
    };
    for (const RequestOrder &order : book.orders) {
        for (const RequestLine &line : wanted(book, order, f)) {
            auto &product = productFor(line.product);
            product.totalQuantityOrdered += line.quantity;
            // No orders yet means this is the product's first line and its oldest date is still
            // unset, so the test has to run before the order is appended below. Unfiltered, both
            // products end up with order 1's date, 22 November.
            if (product.orders.isEmpty()
                || order.order.createdAt.toQDateTime() < product.oldestOrderCreatedAt.toQDateTime())
                product.oldestOrderCreatedAt = order.order.createdAt;
            // Two lines of one order for the same product share one entry with two items. The
            // pointer stays valid because nothing is appended to the product's orders between
            // setting it and its use.
            wire::PurchaseRequestOrderSchema *entry = nullptr;
            for (auto &o : product.orders)
                if (o.orderUid == order.order.orderUid)
                    entry = &o;
            if (!entry) {
                wire::PurchaseRequestOrderSchema made;
                made.orderUid = order.order.orderUid;
                made.orderNumber = order.order.orderNumber;
                made.orderState = order.order.orderState;
                made.settleState = order.order.settleState;
                made.customerDisplayName = order.customerName;
                made.storeUid = order.order.storeUid;
                made.storeName = order.order.storeName;
                made.createdAt = order.order.createdAt;
                product.orders << made;
                entry = &product.orders.last();
            }
            wire::PurchaseRequestOrderItemSchema item;
            item.orderItemUid = line.orderItemUid;
            item.sortOrder = line.sortOrder;
            item.quantityOrdered = line.quantity;
            item.note = line.note;
            entry->items << item;
        }
    }
    return products;
}

} // namespace

QList<wire::PurchaseOrderResponseSchema> demoCustomerReservationPurchaseOrders()
{
    PurchaseOrder reserved;
    reserved.purchaseOrderUid = QLatin1String(kDemoReservedPurchaseOrder);
    reserved.purchaseNumber = QStringLiteral("6110");
    reserved.storeUid = QLatin1String(kDemoStore);
    reserved.storeName = QStringLiteral("Demo Store Oslo");
    reserved.supplierUid = QLatin1String(kLamp.supplierUid);
    reserved.supplierName = QLatin1String(kLamp.supplierName);
    reserved.status = wire::PurchaseOrderStatusENUM::partiallyReceived;
    reserved.createdAt = at(12);
    reserved.createdBy = QStringLiteral("Anne Admin");
    reserved.lastModifiedAt = reserved.createdAt;
    // Five lamps ordered and two received, with 200 + 100 + 100 = 400 reserved: more than has
    // arrived, less than was ordered.
    PurchaseLine lamp = purchaseLine(QStringLiteral("demo-po-reserved-lamp"), kLamp, 500, 200);
    lamp.reservations = { reservation(QStringLiteral("demo-resv-order-1"),
                              QStringLiteral("demo-resv-line-1a"), QStringLiteral("520001"), 200),
        reservation(QStringLiteral("demo-resv-order-2"), QStringLiteral("demo-resv-line-2a"),
            QStringLiteral("520002"), 100),
        reservation(QStringLiteral("demo-resv-order-3"), QStringLiteral("demo-resv-line-3a"),
            QStringLiteral("520003"), 100) };
    lamp.sortOrder = 100;
    PurchaseLine cable = purchaseLine(QStringLiteral("demo-po-reserved-cable"), kCable, 300, 0);
    cable.reservations = { reservation(QStringLiteral("demo-resv-order-1"),
        QStringLiteral("demo-resv-line-1b"), QStringLiteral("520001"), 100) };
    cable.sortOrder = 200;
    reserved.items = { lamp, cable };

    // Copied for the store, supplier and creation data, so whatever differs must be set
    // afterwards. Replacing the items also drops the reservations, which belong to the first
    // order's lines.
    PurchaseOrder later = reserved;
    later.purchaseOrderUid = QLatin1String(kDemoLaterPurchaseOrder);
    later.purchaseNumber = QStringLiteral("6111");
    later.status = wire::PurchaseOrderStatusENUM::sentToSupplier;
    // Counted from the real current date, unlike the dates from at(): a fixed day would sooner or
    // later lie in the past, and the order would no longer be one that opens tomorrow.
    later.reserveAfter = wire::DateTime::fromQDateTime(
        QDateTime(QDate::currentDate().addDays(1), QTime(0, 0), Qt::UTC));
    PurchaseLine lampLater = purchaseLine(QStringLiteral("demo-po-tomorrow-lamp"), kLamp, 400, 0);
    later.items = { lampLater };
    return { reserved, later };
}

void registerCustomerReservationsDemo(Backend &backend)
{
    auto requests = std::make_shared<RequestBook>();
    seedRequests(*requests);
    // The order book is asked for once, here, so it has to be registered before this call. Without
    // one the request lists still work, but no sales orders are inserted and reservations skip the
    // book.
    const auto orders = demoOrderBook(backend);
    if (orders) {
        QList<wire::OrderResponseSchema> all = reservedOrders();
        for (const RequestOrder &order : requests->orders)
            all << order.order;
        orders->insertOrders(all);
    }
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    // Puts the user check in front of a handler, so a refused request neither reads nor marks the
    // request book.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    on("POST", tenant + QStringLiteral("/purchase-orders/requests"),
        [requests](const Request &r, const PathParams &) {
            return recordReply(pageOf<wire::PurchaseRequestListResponse>(
                byProduct(*requests, r.json().toObject()), r, 20));
        });
    on("POST", tenant + QStringLiteral("/purchase-orders/requests-by-orders"),
        [requests](const Request &r, const PathParams &) {
            return recordReply(pageOf<wire::PurchaseRequestOrdersListResponse>(
                byOrder(*requests, r.json().toObject()), r, 20));
        });
    // The one route for both features (the newest route would hide the
    // other): the order book moves the sales lines, the purchase orders and
    // receipts hold them, and a line put on a purchase-order line is no
    // longer requested.
    on("POST", tenant + QStringLiteral("/orders/reservations"),
        [&backend, requests, orders](const Request &r, const PathParams &) {
            const QJsonObject body = r.json().toObject();
            // Other reservation types leave the request lists alone. The lines are marked before
            // the order book is tried, so they leave the lists even when reserve throws.
            if (body.value(QStringLiteral("reservationType")).toString() == u"PURCHASEORDER") {
                for (const QJsonValue &line : body.value(QStringLiteral("orders")).toArray())
                    requests->placed.insert(
                        line.toObject().value(QStringLiteral("orderItemUid")).toString());
            }
            if (orders) {
                try {
                    orders->reserve(body);
                } catch (...) {
                    // Lines of orders the demo does not hold or has closed: as the
                    // sample answers.
                }
            }
            // Runs after the order book and also when reserve has thrown; the answer is 204 in
            // both cases.
            moveDemoReservations(backend, body);
            return Reply::empty(204);
        });
}

} // namespace standin
