/*
 * Seeds demo orders into a test backend and adds the HTTP routes that work on them. Builders in
 * the anonymous namespace make sold lines, orders, customers, deliveries and purchase order
 * reservations with uids from one shared counter; the two seed functions adjust those defaults,
 * hand the orders to addDemoOrders() and return the uids a test needs. The routes look orders up
 * in the demo order book and deliveries through keptOrderDelivery(), and change the stored records
 * in place, so a later request sees the change. Orders must therefore be seeded before a request
 * names them.
 */
#include "demo_order_handlings.h"

#include "demo_delivery_options.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_orders_seed.h"

#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/order_delivery_schemas.h"

#include <QDateTime>

namespace standin {

namespace {

using namespace wire;

// Shared by all uid prefixes and by both seed functions, and never set back here, so a second
// seeding in the same process continues the numbers instead of repeating them. It is a plain int,
// so seeding belongs on one thread.
int g_serial = 0;

// Raises the counter before using it: the first call with "demo-handling-line" gives
// "demo-handling-line-1", and a next call with another prefix ends in 2. The prefix is read during
// the call, so a pointer into a temporary byte array is enough.
QString nextUid(const char *prefix)
{
    return QStringLiteral("%1-%2").arg(QLatin1StringView(prefix)).arg(++g_serial);
}

// Gives the default the seeds start from: one piece in stock, fully reserved in the demo warehouse
// and open for delivery. Quantities count in hundredths, so 100 is one piece, and that is why the
// total equals the item price; a caller that changes the quantity must change the total too.
OrderItemResponseSchema line(const QString &productUid, const QString &name, qint64 price)
{
    OrderItemResponseSchema item;
    item.orderItemUid = nextUid("demo-handling-line");
    item.productUid = productUid;
    // Takes the part after the last dash: "demo-product-swix-staver" gives "STAVER", and
    // "demo-product-scanpan-stekepanne-28" gives just "28".
    item.sku = productUid.section(u'-', -1).toUpper();
    item.name = name;
    item.productType = ProductTypeENUM::stock;
    item.quantityOrdered = 100;
    item.quantityReserved = 100;
    item.itemPrice = price;
    item.originalItemPrice = price;
    item.totalPrice = price;
    item.warehouseUid = QLatin1String(kDemoWarehouse);
    item.warehouseName = QStringLiteral("Hovedlager");
    item.reservationType = SalesReservationTypeENUM::warehouse;
    item.allowDelivery = AllowDeliveryENUM::yes;
    item.allowedActions = { AllowedActionENUM::deliver };
    return item;
}

// Takes the items by value, so the receipt uid set below lands on the order's own lines and the
// caller's line variables stay without one. That lets a seed reuse a line in another order.
OrderResponseSchema soldOrder(const QString &prefix, QList<OrderItemResponseSchema> items)
{
    OrderResponseSchema o;
    o.orderUid = nextUid(prefix.toLatin1().constData());
    // Must follow nextUid(), which has just raised the counter: uid "demo-handling-order-5" goes
    // with number 410005. The number is as unique as the uid for that reason.
    o.orderNumber = QString::number(410000 + g_serial);
    o.type = OrderTypeENUM::order;
    o.orderState = OrderOrderStateENUM::complete;
    o.settleState = OrderSettleStateENUM::complete;
    o.deliveryState = OrderDeliveryStateENUM::notStarted;
    o.storeUid = QLatin1String(kDemoStore);
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.tenantUserUid = QStringLiteral("demo-user-1002");
    o.tenantUserDisplayName = QStringLiteral("Demo Seller");
    o.tillUid = QLatin1String(kDemoTill);
    // The newest orders of the store, so they head a list sorted by creation.
    const QDateTime created = QDateTime::currentDateTimeUtc().addSecs(-60 * (g_serial % 50));
    // The age is the serial modulo 50 in minutes, so between 0 and 49: serial 5 is five minutes
    // old, serial 50 is created now. Change and settlement share the timestamp, as nothing has
    // happened to the order since.
    o.createdAt = DateTime::fromQDateTime(created);
    o.lastModifiedAt = o.createdAt;
    o.settledAt = o.createdAt;
    // Settled: every line is on the order's one receipt, as a paid sale's
    // lines are, so that they can be delivered out and the receipt copied.
    const QString receipt = o.orderUid + QStringLiteral("-receipt");
    // Summed from the lines so that the order and settlement totals agree with them. The four
    // lines of the handling demo give 89900 + 349900 + 129900 + 50000 = 619700.
    qint64 total = 0;
    for (auto &item : items) {
        item.orderReceiptUid = receipt;
        total += item.totalPrice;
    }
    // The move empties the parameter, so receipts and the sum have to be done before it.
    o.items = std::move(items);
    o.orderTotals.grandTotal = total;
    o.orderTotals.subtotal = total;
    o.settlementTotals.totals = total;
    return o;
}

// Call it before delivery(), which copies the display name from the order. An empty mobile or
// e-mail is stored as it is and stands for a customer without one.
void customer(OrderResponseSchema &o, const QString &first, const QString &last,
    const QString &mobile, const QString &email)
{
    o.customerUid = nextUid("demo-handling-customer");
    o.customerAddress.firstname = first;
    o.customerAddress.lastname = last;
    o.customerAddress.displayName = first + u' ' + last;
    o.customerAddress.mobile = mobile;
    o.customerAddress.email = email;
}

// Builds the record only; the caller stores it with keepOrderDelivery(). An empty shippingId means
// no shipment is booked, which is the state the label route refuses.
OrderDeliveryResponseSchema delivery(const QString &provider, const QString &method,
    std::optional<qint64> shippingId, const OrderResponseSchema &order)
{
    OrderDeliveryResponseSchema d;
    d.deliveryUid = nextUid("demo-handling-delivery");
    d.deliveryState = DeliveryStateENUM::notDelivered;
    d.deliveryDate = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(3));
    d.shipping.deliveryProviderUid = provider;
    d.shipping.deliveryProviderMethodUid = method;
    d.shipping.shippingId = shippingId;
    d.shipping.deliveryAddress.displayName = order.customerAddress.displayName;
    d.shipping.deliveryAddress.address = QStringLiteral("Storgata 1");
    d.shipping.deliveryAddress.postalCode = QStringLiteral("0150");
    d.shipping.deliveryAddress.city = QStringLiteral("Oslo");
    // Provider and method stand both on the delivery and in its shipping part; the two pairs must
    // stay equal, whichever of them a reader uses.
    d.deliveryProviderUid = provider;
    d.deliveryProviderMethodUid = method;
    return d;
}

// Matches the exact upper-case wire name. Anything else, the empty string of a missing field
// included, gives nullopt, and the callers decide: the route answers 400, the seed falls back to
// not started.
std::optional<HandlingStateENUM> handlingState(const QString &wire)
{
    const QList<std::pair<const char *, HandlingStateENUM>> names {
        { "NOT_STARTED", HandlingStateENUM::notStarted },
        { "IN_PROGRESS", HandlingStateENUM::inProgress },
        { "ON_HOLD", HandlingStateENUM::onHold },
        { "COMPLETE", HandlingStateENUM::complete },
    };
    for (const auto &[name, value] : names) {
        if (wire == QLatin1StringView(name))
            return value;
    }
    return std::nullopt;
}

// Only the reference is made here, with a quantity of one piece to match line(). The number may be
// empty while the uid is set, which the seeds use for an order that has no number yet.
SalesReservationPurchaseOrderSchema onPurchaseOrder(
    const QString &uid, const QString &number, const QString &lineUid)
{
    SalesReservationPurchaseOrderSchema po;
    po.purchaseOrderUid = uid;
    po.purchaseOrderItemUid = lineUid;
    po.purchaseOrderNumber = number;
    po.quantityOrdered = 100;
    po.expectedDeliveryDate = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(7));
    return po;
}

} // namespace

// The base path is read once, at registration. The handlers keep a reference to the backend, so it
// must outlive its routes.
void registerOrderHandlingDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString order = tenant + QStringLiteral("/stores/{storeUid}/orders/{orderUid}");
    const QString profrakt = order + QStringLiteral("/deliveries/{deliveryUid}/profrakt");
    // Wraps each handler in the user check, so a refused request never reaches it. A route added
    // here should go through this too. The handler is captured by copy because the parameter is
    // gone when the request arrives.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };

    // The path's handling id is the order's own handling record.
    on("PUT", order + QStringLiteral("/handlings/{handlingUid}"),
        [&backend](const Request &r, const PathParams &p) {
            const auto book = demoOrderBook(backend);
            // A body that is not a JSON object becomes an empty one, so it ends as an unknown
            // state and a 400 instead of failing in the parsing.
            const auto state = handlingState(r.json().toObject().value(u"state").toString());
            if (!book || !state)
                return Reply::error(
                    400, QStringLiteral("ErrInvalidState"), QStringLiteral("Ugyldig tilstand"));
            try {
                // A reference into the book: the assignments below change the stored order, and no
                // separate save follows.
                auto &found = book->order(
                    p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
                for (auto &each : found.orderhandlings) {
                    if (each.orderHandlingUid != p.value(QStringLiteral("handlingUid")))
                        continue;
                    each.state = *state;
                    each.lastModifiedAt = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
                    // The order repeats the handling's state for readers that look at the order
                    // alone, so both are set together. The seeded order starts with the two equal
                    // as well.
                    found.orderhandlingState = *state;
                    return recordReply(each);
                }
                return Reply::error(404, QStringLiteral("ErrOrderHandlingNotFound"),
                    QStringLiteral("Håndteringen finnes ikke på ordren"));
            } catch (const OrderBookError &error) {
                return Reply::error(error.status, error.code, error.message);
            }
        });

    // Picking sets a sold line's serial number, warehouse and reservation,
    // which a sold order otherwise refuses; every change the book takes
    // (any change of an open order) goes through the book.
    on("PUT", order + QStringLiteral("/items/{orderItemUid}"),
        [&backend](const Request &r, const PathParams &p) {
            const auto book = demoOrderBook(backend);
            if (!book)
                return Reply::error(
                    503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
            const QJsonObject body = r.json().toObject();
            const QStringList picking { QStringLiteral("serialnumber"),
                QStringLiteral("warehouseUid"), QStringLiteral("reservationType") };
            const QStringList keys = body.keys();
            // True when the body has no key outside the three, which also holds for an empty body.
            // {"serialnumber": "SN-1"} qualifies; the same body with a quantity added does not.
            const bool onlyPicking = std::all_of(keys.begin(), keys.end(),
                [&picking](const QString &key) { return picking.contains(key); });
            const QString uid = p.value(QStringLiteral("orderItemUid"));
            try {
                auto &found = book->order(
                    p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
                try {
                    // The book gets the first say, so its own rules apply wherever it accepts the
                    // change. Only after a refusal is a picking change written directly below.
                    book->updateItem(found, uid, body);
                    return recordReply(found);
                } catch (const OrderBookError &) {
                    // Rethrows to the outer catch, which turns the book's status, code and message
                    // into the reply. A mixed body is thus refused as a whole, without its picking
                    // fields being written by the loop below.
                    if (!onlyPicking)
                        throw;
                }
                for (auto &item : found.items) {
                    if (item.orderItemUid != uid)
                        continue;
                    // A key that is absent leaves its field alone, while a null serial number
                    // reads as an empty string and clears the field.
                    if (body.contains(u"serialnumber"))
                        item.serialnumber = body.value(u"serialnumber").toString();
                    if (body.contains(u"warehouseUid"))
                        item.warehouseUid = body.value(u"warehouseUid").toString();
                    if (body.contains(u"reservationType"))
                        item.reservationType = enumFromJson<SalesReservationTypeENUM>(
                            body.value(u"reservationType"));
                    return recordReply(found);
                }
                return Reply::error(404, QStringLiteral("ErrOrderItemNotFound"),
                    QStringLiteral("Ordrelinjen finnes ikke"));
            } catch (const OrderBookError &error) {
                return Reply::error(error.status, error.code, error.message);
            }
        });

    on("GET", tenant + QStringLiteral("/templates/{templateUid}"),
        [](const Request &, const PathParams &p) {
            // One template is served; any other uid gets 404. Its text is the constant in the
            // header, so a test can compare the reply with that constant.
            if (p.value(QStringLiteral("templateUid")) != QLatin1StringView(kDemoHandlingTemplate))
                return Reply::error(404, QStringLiteral("ErrTemplateNotFound"),
                    QStringLiteral("Malen finnes ikke"));
            TransactionTemplateResponseSchema found;
            found.templateUid = QString::fromLatin1(kDemoHandlingTemplate);
            found.type = QStringLiteral("SMS_ORDER_HANDLING_COMPLETE");
            found.name = QStringLiteral("Klar til henting");
            found.template_ = QString::fromUtf8(kDemoHandlingTemplateText);
            found.mimeType = TemplateMimeType::text;
            return recordReply(found);
        });

    // Booking gives the delivery a shipment: each booking is one shipment
    // paid at the freight service, whether the delivery had one or not.
    on("POST", profrakt, [&backend](const Request &, const PathParams &p) {
        auto *kept = keptOrderDelivery(
            backend, p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("deliveryUid")));
        if (!kept)
            return Reply::error(404, QStringLiteral("ErrDeliveryNotFound"),
                QStringLiteral("Leveransen finnes ikke"));
        // Static, so the count runs on across backends in one process. The first booking gets
        // 990001, which keeps booked ids apart from the seeded 880001.
        static qint64 shipment = 990000;
        kept->shipping.shippingId = ++shipment;
        return recordReply(*kept);
    });
    on("POST", profrakt + QStringLiteral("/print-label"),
        [&backend](const Request &, const PathParams &p) {
            const auto *kept = keptOrderDelivery(backend, p.value(QStringLiteral("orderUid")),
                p.value(QStringLiteral("deliveryUid")));
            // An unknown delivery and one without a shipment get the same 400. After a booking the
            // same request succeeds, since both routes read the same kept record, and it can be
            // repeated because printing changes nothing.
            if (!kept || !kept->shipping.shippingId)
                return Reply::error(400, QStringLiteral("ErrNoShipment"),
                    QStringLiteral("Leveransen har ingen forsendelse"));
            return Reply::empty(204);
        });
}

// The steps build on each other: lines, order, customer, handling, then storing, and last the
// deliveries, which need the order's uid and customer name.
HandlingDemoOrder seedHandlingDemoOrder(Backend &backend, HandlingDemoOptions options)
{
    HandlingDemoOrder out;
    auto plain = line(QStringLiteral("demo-product-scanpan-stekepanne-28"),
        QStringLiteral("Classic stekepanne 28 cm"), 89900);
    plain.note = QStringLiteral("Gavepapir, takk");
    auto missing = line(QStringLiteral("demo-product-swix-staver"),
        QStringLiteral("Triac 3.0 langrennsstaver"), 349900);
    missing.allowedActions << AllowedActionENUM::serialnumberRequired;
    auto kept = line(QStringLiteral("demo-product-bergans-tursekk"),
        QStringLiteral("Rondane 30 l tursekk"), 129900);
    kept.allowedActions << AllowedActionENUM::serialnumberRequired;
    kept.serialnumber = QStringLiteral("SN-4471");
    auto gift = line(QStringLiteral("demo-giftcard"), QStringLiteral("Gavekort"), 50000);
    // A gift card takes nothing from stock, so the reservation and warehouse that line() filled in
    // are taken away again.
    gift.productType = ProductTypeENUM::vexagiftcard;
    gift.quantityReserved = 0;
    gift.warehouseUid.clear();
    gift.warehouseName.clear();
    gift.reservationType = SalesReservationTypeENUM::none;
    // The order of the lines counts: the uids returned below are picked by index, 0 for plain up
    // to 3 for the gift card.
    OrderResponseSchema o
        = soldOrder(QStringLiteral("demo-handling-order"), { plain, missing, kept, gift });
    customer(o, QStringLiteral("Kari"), QStringLiteral("Nordmann"),
        options.mobile ? QStringLiteral("+4791234567") : QString(),
        options.email ? QStringLiteral("kari@example.com") : QString());
    o.note = QStringLiteral("Kunden henter fredag");
    o.internalNote = QStringLiteral("Ring før 16");
    OrderHandlingResponseSchema handling;
    handling.orderHandlingUid = o.orderUid + QStringLiteral("-pickup");
    handling.handlingUid = QStringLiteral("demo-handling-pickup");
    handling.name = QStringLiteral("Hentes i butikk");
    handling.active = true;
    // An unknown state in the options is not reported; the handling is then simply not started.
    handling.state = handlingState(options.state).value_or(HandlingStateENUM::notStarted);
    handling.createdAt = o.createdAt;
    handling.lastModifiedAt = o.createdAt;
    o.orderhandlings << handling;
    o.orderhandlingState = handling.state;
    // The braces copy the order, so the handling, notes and customer have to be in place by now.
    addDemoOrders(backend, { o });

    out.orderUid = o.orderUid;
    out.orderNumber = o.orderNumber;
    out.orderHandlingUid = handling.orderHandlingUid;
    out.plain = o.items[0].orderItemUid;
    out.serialMissing = o.items[1].orderItemUid;
    out.serialKept = o.items[2].orderItemUid;
    out.gift = o.items[3].orderItemUid;
    // Without deliveries the three delivery uids in the result stay empty.
    if (!options.deliveries)
        return out;
    const QString profraktProvider = QString::fromLatin1(kDemoProviderProfrakt);
    const QString profraktMethod = QString::fromLatin1(kDemoMethodProfrakt);
    const auto fresh = delivery(profraktProvider, profraktMethod, std::nullopt, o);
    // With secondProfraktNew this one has no shipment either, yet its uid is still returned as
    // profraktBooked. Otherwise it carries 880001 and its label can be printed without booking
    // first.
    auto booked = options.secondProfraktNew
        ? delivery(profraktProvider, profraktMethod, std::nullopt, o)
        : delivery(profraktProvider, profraktMethod, 880001, o);
    // The second parcel goes a day later: two deliveries of one order by one
    // method on one day read in the list as one listed twice.
    booked.deliveryDate = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(4));
    const auto home = delivery(QString::fromLatin1(kDemoProviderPost),
        QString::fromLatin1(kDemoMethodHome), std::nullopt, o);
    // Kept under the order's uid, since the Profrakt routes look a delivery up by order uid and
    // delivery uid together.
    for (const auto &each : { fresh, booked, home })
        keepOrderDelivery(backend, o.orderUid, each);
    out.profraktNew = fresh.deliveryUid;
    out.profraktBooked = booked.deliveryUid;
    out.home = home.deliveryUid;
    return out;
}

// Makes the six lines of the mixed order first and then reuses three of them, with new uids, for
// the two smaller orders.
CustomerOrdersDemo seedCustomerOrdersDemo(Backend &backend)
{
    CustomerOrdersDemo out;
    auto delivered = line(QStringLiteral("demo-product-fiskars-kokkekniv"),
        QStringLiteral("Functional Form kokkekniv"), 59900);
    // The one piece moves from reserved to delivered, so the quantities still add up to the 100
    // ordered, and no reservation is left.
    delivered.quantityReserved = 0;
    delivered.quantityDelivered = 100;
    delivered.reservationType = SalesReservationTypeENUM::none;
    auto ready = line(QStringLiteral("demo-product-scanpan-stekepanne-28"),
        QStringLiteral("Classic stekepanne 28 cm"), 89900);
    ready.reservationType = SalesReservationTypeENUM::purchaseorder;
    ready.reservationDetails.purchaseOrder = onPurchaseOrder(
        QStringLiteral("demo-po-1"), QStringLiteral("PO-1001"), QStringLiteral("po-1-l1"));
    auto shortOf = line(
        QStringLiteral("demo-product-scanpan-gryte"), QStringLiteral("Ctx gryte 4,8 l"), 149900);
    // Shares purchase order "demo-po-1" with the ready line but has its own item uid there, so
    // grouping by purchase order puts the two together. No stock figure is set here; the lines
    // differ in product and reservation type.
    shortOf.reservationType = SalesReservationTypeENUM::purchaseorderConfirmed;
    shortOf.reservationDetails.purchaseOrder = onPurchaseOrder(
        QStringLiteral("demo-po-1"), QStringLiteral("PO-1001"), QStringLiteral("po-1-l2"));
    auto second = line(QStringLiteral("demo-product-scanpan-kasserolle"),
        QStringLiteral("Classic kasserolle 2,5 l"), 69900);
    second.reservationType = SalesReservationTypeENUM::purchaseorder;
    second.reservationDetails.purchaseOrder = onPurchaseOrder(
        QStringLiteral("demo-po-sent"), QStringLiteral("PO-1002"), QStringLiteral("po-sent-l1"));
    auto empty = line(QStringLiteral("demo-product-fiskars-brodkniv"),
        QStringLiteral("Functional Form brødkniv"), 49900);
    empty.reservationType = SalesReservationTypeENUM::purchaseorder;
    empty.reservationDetails.purchaseOrder = onPurchaseOrder(
        QStringLiteral("demo-po-draft"), QString(), QStringLiteral("po-draft-l1"));
    auto received = line(QStringLiteral("demo-product-bergans-tursekk"),
        QStringLiteral("Rondane 30 l tursekk"), 129900);
    // The reservation type stays warehouse, as line() set it: the piece has arrived, and the
    // purchase order only tells where it came from.
    received.reservationDetails.purchaseOrder = onPurchaseOrder(QStringLiteral("demo-po-received"),
        QStringLiteral("PO-0998"), QStringLiteral("po-received-l1"));
    SalesReservationReceivementSchema arrival;
    arrival.receivementUid = QStringLiteral("demo-receivement-1");
    arrival.quantity = 100;
    arrival.receivedAt = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(-1));
    received.reservationDetails.receivement = arrival;

    OrderResponseSchema mixed = soldOrder(QStringLiteral("demo-customer-order"),
        { delivered, ready, shortOf, second, empty, received });
    // One of the six lines is delivered and five are not, so the order as a whole is under way.
    mixed.deliveryState = OrderDeliveryStateENUM::inProgress;
    customer(mixed, QStringLiteral("Ola"), QStringLiteral("Hansen"), QStringLiteral("+4798765432"),
        QStringLiteral("ola@example.com"));

    auto alone = ready;
    // A copied line needs a uid of its own, or two orders would hold the same line and a lookup by
    // uid could not tell them apart.
    alone.orderItemUid = nextUid("demo-handling-line");
    OrderResponseSchema noMobile = soldOrder(QStringLiteral("demo-customer-order"), { alone });
    customer(noMobile, QStringLiteral("Per"), QStringLiteral("Berg"), QString(),
        QStringLiteral("per@example.com"));
    // Must come after customer(), which sets the display name to "Per Berg". The company name
    // replaces it there, while first and last name stay.
    noMobile.customerAddress.companyName = QStringLiteral("Berg Bygg AS");
    noMobile.customerAddress.displayName = QStringLiteral("Berg Bygg AS");

    auto onlyEmpty = empty;
    onlyEmpty.orderItemUid = nextUid("demo-handling-line");
    auto neverReceived = received;
    neverReceived.orderItemUid = nextUid("demo-handling-line");
    // Clears just the date, so the receivement record is still present. The copy has to be taken
    // after the arrival was put on the received line, as this reaches into that record.
    neverReceived.reservationDetails.receivement->receivedAt.reset();
    OrderResponseSchema emptyOnly
        = soldOrder(QStringLiteral("demo-customer-order"), { onlyEmpty, neverReceived });
    // Puts this order before settlement, unlike what soldOrder() makes. Its lines then cannot
    // point at a receipt, so the uids set there are cleared on the order's own items.
    emptyOnly.orderState = OrderOrderStateENUM::confirmed;
    emptyOnly.settleState = OrderSettleStateENUM::notStarted;
    for (auto &item : emptyOnly.items)
        item.orderReceiptUid.clear();
    customer(emptyOnly, QStringLiteral("Nina"), QStringLiteral("Lie"),
        QStringLiteral("+4799887766"), QString());

    // Stored in one call after the last edit, as the list holds copies.
    addDemoOrders(backend, { mixed, noMobile, emptyOnly });
    out.mixed = mixed.orderUid;
    out.noMobile = noMobile.orderUid;
    out.onlyEmptyNumber = emptyOnly.orderUid;
    // The indexes follow the list given to soldOrder() for the mixed order; a line inserted there
    // shifts the ones after it.
    out.delivered = mixed.items[0].orderItemUid;
    out.ready = mixed.items[1].orderItemUid;
    out.shortOfStock = mixed.items[2].orderItemUid;
    out.onSecondOrder = mixed.items[3].orderItemUid;
    out.emptyNumber = mixed.items[4].orderItemUid;
    out.received = mixed.items[5].orderItemUid;
    return out;
}

} // namespace standin
