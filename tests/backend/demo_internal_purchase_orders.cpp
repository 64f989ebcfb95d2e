/*
 * Plays the backend side of orders that move goods between the demo tenant's Bergen and Trondheim
 * stores. Registration seeds one in-memory state with example orders, then adds routes that share
 * that state through a shared pointer. An order climbs a fixed ladder of statuses, and its current
 * status decides which line operations are accepted: lines are added while it is new, sent while
 * it is prepared and received once it has arrived. Stock changes only at receiving, as moves on
 * top of each warehouse's base stock, and the stock route reads the same moves back.
 */
#include "demo_internal_purchase_orders.h"

#include "demo_domains.h"
#include "demo_warehouses.h"

#include "wire/catalogue/internal_purchase_order_schemas.h"
#include "wire/catalogue/stock_schemas.h"
#include "wire/parties/notification_schemas.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace standin {

// Declared in standin and outside the unnamed namespace, so that it links to the shared
// definition. Moved inside, it would name a different function local to this unit. The signature
// has to match the definition.
QByteArray onePagePdf(const QString &title); // demo_deliveries.h

namespace {

using Status = wire::InternalPurchaseOrderStatusENUM;
using InternalOrder = wire::InternalPurchaseOrderResponseSchema;
using InternalLine = wire::InternalPurchaseOrderItemResponseSchema;

// These two uids also decide which requests the stock and warehouse access routes answer
// themselves; see listsOnlyOtherStores.
constexpr const char *kBergen = "demo-store-bergen";
constexpr const char *kTrondheim = "demo-store-trondheim";

// Everything the routes change. One instance is held by shared pointer in the route handlers, so
// it lives as long as any of them does.
struct State {
    // The part handed to the caller of the registration; the receive route writes its stock moves
    // and receive counts here.
    std::shared_ptr<InternalPurchaseOrderDemo> demo;
    QList<InternalOrder> orders; // oldest first
    // Gives both the order's number and its uid, and is not reused after a delete. The seed takes
    // 1001 to 1008, so the first order created by a request is demo-ipo-1009.
    int nextNumber = 1001;
    // Counts lines across all orders, not per order, so a line uid is unique in the whole state.
    // The seed uses 1 to 11 and the next line becomes demo-ipo-line-12.
    int nextLine = 1;
};

// Seed times are fixed days of March 2024 in UTC, so the seeded dates are the same on each run and
// date filters over them give a stable result.
wire::DateTime internalDayAt(int day, int hour = 9)
{
    return wire::DateTime::utc(QDate(2024, 3, day), QTime(hour, 0));
}

// The ladder an order climbs, one step at a time. The sequence matters, because refreshAllowed
// offers the entry after the current one. Cancelled is not on it, as it can be reached from
// several steps.
const QList<Status> &path()
{
    static const QList<Status> all { Status::new_, Status::readyForConfirmation,
        Status::preparingForShipment, Status::inTransit, Status::arrived, Status::complete };
    return all;
}

// Works out the statuses the order may go to next. It has to run after each change of status,
// since the PUT route accepts only what this list holds. An order being prepared gets in transit
// and cancelled, an arrived one gets complete and cancelled.
void refreshAllowed(InternalOrder &order)
{
    order.allowedStatuses.clear();
    // A cancelled order is not on the ladder, so this is -1 and no next step is offered. A
    // complete order sits on the last entry and gets none either.
    const qsizetype at = path().indexOf(order.status);
    if (at >= 0 && at + 1 < path().size())
        order.allowedStatuses << path().at(at + 1);
    // A new order cannot be cancelled, only deleted through the DELETE route; complete and
    // cancelled are final.
    if (order.status != Status::new_ && order.status != Status::complete
        && order.status != Status::cancelled)
        order.allowedStatuses << Status::cancelled;
}

// The product facts a line copies when it is made. A product that doesn't name a serial number
// rule gets none required.
struct InternalDemoProduct {
    const char *uid;
    const char *name;
    const char *sku;
    qint64 costPrice;
    wire::SerialNoRequiredENUM serial = wire::SerialNoRequiredENUM::no;
};

// The only products a line can be made of. The seed picks them by position, so a new product
// belongs at the end; inserted earlier, it would change the goods of the seeded orders. The phone
// is the one that needs serial numbers when sent.
constexpr InternalDemoProduct kProducts[] = {
    { "demo-product-bergans-letto-jakke", "Letto jakke herre", "10007", 82000 },
    { "demo-product-devold-ullsokker", "Ullsokker 2-pakning", "10063", 9000 },
    { "demo-product-swix-v40", "V40 blå festevoks", "10077", 4500 },
    { "demo-product-scanpan-stekepanne-28", "Classic stekepanne 28 cm", "10105", 41000 },
    { "demo-sale-mobil", "Mobiltelefon X5", "30030", 350000,
        wire::SerialNoRequiredENUM::onReceive },
};

// The result points into the constant table and stays valid for the whole run; null means the
// product is not one of the table's.
const InternalDemoProduct *productOf(const QString &uid)
{
    for (const InternalDemoProduct &p : kProducts) {
        if (uid == QLatin1String(p.uid))
            return &p;
    }
    return nullptr;
}

// Makes a line with a fresh uid and copies the product's name, number, cost and serial rule into
// it. Quantities are in hundredths of a unit, so 400 orders four pairs packs. The caller still has
// to append the line to an order.
InternalLine lineOf(State &s, const InternalDemoProduct &p, qint64 ordered)
{
    InternalLine line;
    line.createdAt = internalDayAt(1);
    line.createdBy = QStringLiteral("1001");
    line.lastModifiedAt = line.createdAt;
    line.lastModifiedBy = line.createdBy;
    line.product.productUid = QString::fromLatin1(p.uid);
    // The name is read as UTF-8 because it can hold letters such as the one in "blå"; the uid and
    // sku are plain ASCII.
    line.product.productName = QString::fromUtf8(p.name);
    line.product.productSku = QString::fromLatin1(p.sku);
    line.product.serialNoRequired = p.serial;
    line.quantityOrdered = ordered;
    line.costPrice = p.costPrice;
    line.internalPurchaseOrderItemUid = QStringLiteral("demo-ipo-line-%1").arg(s.nextLine++);
    return line;
}

// An unknown store shows as its uid, so the PDF title is never left with a gap for it.
QString internalStoreName(const QString &uid)
{
    const auto store = demoTenantStore(uid);
    return store ? store->name : uid;
}

// The store's own default comes first, then the first warehouse listed for the store. With neither
// the result is empty, and the send route then has to refuse it through warehouseOfStore.
QString defaultWarehouseOf(const QString &storeUid)
{
    const auto store = demoTenantStore(storeUid);
    if (store && !store->defaultWarehouseUid.isEmpty())
        return store->defaultWarehouseUid;
    for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
        if (w.storeUid == storeUid)
            return w.warehouseUid;
    }
    return {};
}

// The first entry with this warehouse uid decides. A warehouse that is not listed belongs to no
// store, so an unknown uid is refused by the routes that ask.
bool warehouseOfStore(const QString &warehouseUid, const QString &storeUid)
{
    for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
        if (w.warehouseUid == warehouseUid)
            return w.storeUid == storeUid;
    }
    return false;
}

// Makes an order without lines and takes the next number. The receiving store is also recorded as
// the creating one. The allowed statuses are still empty here; the seed's add fills them in.
InternalOrder orderOf(State &s, const char *from, const char *to, Status status, int day)
{
    InternalOrder order;
    order.createdAt = internalDayAt(day);
    order.createdBy = QStringLiteral("1001");
    order.lastModifiedAt = internalDayAt(day, 11);
    order.lastModifiedBy = QStringLiteral("1002");
    order.sendingStoreUid = QString::fromLatin1(from);
    order.receivingStoreUid = QString::fromLatin1(to);
    order.creatingStoreUid = QString::fromLatin1(to);
    order.status = status;
    order.internalPurchaseOrderNumber = QString::number(s.nextNumber);
    order.internalPurchaseOrderUid = QStringLiteral("demo-ipo-%1").arg(s.nextNumber);
    ++s.nextNumber;
    return order;
}

// One order for each status, plus a second new one without lines. Numbers and line uids are given
// out as the statements run, so an order inserted in the middle shifts the uids of all that
// follow. Stock moves are not touched, so stock starts at the base even though some of these
// orders have goods sent or received.
void seed(State &s)
{
    // Takes the order by value and refreshes the copy, so the status and lines must be complete
    // before the call; later changes to the local variable would not reach the state.
    const auto add = [&s](InternalOrder order) {
        refreshAllowed(order);
        s.orders << order;
    };
    const InternalDemoProduct &jacket = kProducts[0];
    const InternalDemoProduct &socks = kProducts[1];
    const InternalDemoProduct &wax = kProducts[2];
    const InternalDemoProduct &pan = kProducts[3];
    const InternalDemoProduct &phone = kProducts[4];
    const QString bergenWarehouse = QStringLiteral("demo-warehouse-bergen");
    const QString trondheimWarehouse = QStringLiteral("demo-warehouse-trondheim");

    InternalOrder fresh = orderOf(s, kTrondheim, kBergen, Status::new_, 4);
    fresh.items << lineOf(s, socks, 400) << lineOf(s, wax, 1000);
    add(fresh);

    // Has no lines, so the step to ready for confirmation is refused for it until one is added.
    InternalOrder empty = orderOf(s, kBergen, kTrondheim, Status::new_, 5);
    add(empty);

    InternalOrder waiting = orderOf(s, kTrondheim, kBergen, Status::readyForConfirmation, 6);
    waiting.note = QStringLiteral("Til vinterutsalget");
    waiting.items << lineOf(s, jacket, 200);
    add(waiting);

    InternalOrder preparing = orderOf(s, kTrondheim, kBergen, Status::preparingForShipment, 7);
    // Two lines already counted out of the main warehouse, one not yet.
    InternalLine preparedJacket = lineOf(s, jacket, 300);
    preparedJacket.shipFromWarehouseUid = trondheimWarehouse;
    preparedJacket.quantitySent = 200;
    InternalLine preparedPan = lineOf(s, pan, 200);
    preparedPan.shipFromWarehouseUid = trondheimWarehouse;
    preparing.items << preparedJacket << preparedPan << lineOf(s, phone, 200);
    add(preparing);

    InternalOrder transit = orderOf(s, kTrondheim, kBergen, Status::inTransit, 8);
    transit.trackingNumber = QStringLiteral("PN-70451223");
    InternalLine sentSocks = lineOf(s, socks, 600);
    // Sent short: five of the six units ordered, which lets the two quantities be told apart on
    // the receiving side.
    sentSocks.quantitySent = 500;
    sentSocks.shipFromWarehouseUid = trondheimWarehouse;
    transit.items << sentSocks;
    add(transit);

    // The only seeded order whose lines can be received at once, since the receive route wants
    // this status.
    InternalOrder arrived = orderOf(s, kTrondheim, kBergen, Status::arrived, 9);
    InternalLine sentWax = lineOf(s, wax, 300);
    sentWax.quantitySent = 300;
    sentWax.shipFromWarehouseUid = trondheimWarehouse;
    InternalLine sentPhone = lineOf(s, phone, 100);
    sentPhone.quantitySent = 100;
    // One serial number for a sent quantity of 100, the same ratio the send route demands.
    sentPhone.serialnumbers = { QStringLiteral("SN-4001") };
    sentPhone.shipFromWarehouseUid = trondheimWarehouse;
    arrived.items << sentWax << sentPhone;
    add(arrived);

    InternalOrder complete = orderOf(s, kBergen, kTrondheim, Status::complete, 10);
    InternalLine done = lineOf(s, pan, 200);
    done.quantitySent = 200;
    done.quantityReceived = 200;
    done.shipFromWarehouseUid = bergenWarehouse;
    // The receiving warehouse is what marks a line as received, so a complete order needs it on
    // its lines to agree with the check in the PUT route.
    done.receiveToWarehouseUid = trondheimWarehouse;
    complete.items << done;
    add(complete);

    InternalOrder cancelled = orderOf(s, kBergen, kTrondheim, Status::cancelled, 11);
    cancelled.note = QStringLiteral("Bestilt ved en feil");
    cancelled.items << lineOf(s, jacket, 100);
    add(cancelled);
}

// The pointer leads into the state's own list, so changes through it are kept. It is good only
// until an order is added or removed. Null when no order has the uid.
InternalOrder *find(State &s, const QString &uid)
{
    for (InternalOrder &o : s.orders) {
        if (o.internalPurchaseOrderUid == uid)
            return &o;
    }
    return nullptr;
}

// As with find, the pointer leads into the order's own lines and must not be kept across an append
// or a removal. Lines of other orders are not searched.
InternalLine *findLine(InternalOrder &order, const QString &uid)
{
    for (InternalLine &l : order.items) {
        if (l.internalPurchaseOrderItemUid == uid)
            return &l;
    }
    return nullptr;
}

// Also the answer when the order exists but the line does not, so a client cannot tell the two
// apart by the code.
Reply internalNotFound()
{
    return Reply::error(404, QStringLiteral("ErrInternalPurchaseOrderNotFound"),
        QStringLiteral("Internal purchase order not found"));
}

// Status 409 is for requests that are well formed but don't fit the order's or the stock's present
// state; malformed values are answered with 400 instead.
Reply refused(const QString &code, const QString &message)
{
    return Reply::error(409, code, message);
}

Reply answer(const InternalOrder &order)
{
    return recordReply(order);
}

// The base is per warehouse and the same for each product; what differs between products comes
// from the moves alone. A warehouse that is not listed has none.
qint64 baseStock(const QString &warehouseUid)
{
    for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
        if (w.warehouseUid == warehouseUid)
            return w.quantityStock;
    }
    return 0;
}

// True only if each store named is Bergen or Trondheim. An empty list gives false, and so does a
// mix of Bergen with a third store, which leaves the entire request to the other route instead of
// answering half of it.
bool listsOnlyOtherStores(const QStringList &storeUids)
{
    if (storeUids.isEmpty())
        return false;
    for (const QString &uid : storeUids) {
        if (uid != QLatin1String(kBergen) && uid != QLatin1String(kTrondheim))
            return false;
    }
    return true;
}

// A missing or non-array value gives an empty list. An element that is not a string becomes an
// empty string and still counts towards the size.
QStringList internalTextList(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

// The filters are joined by "and", and one that is missing or empty lets each order through.
bool matchesQuery(const InternalOrder &o, const QUrlQuery &q)
{
    // Decoded whole: the client writes the commas and colons escaped.
    const QString statuses
        = q.queryItemValue(QStringLiteral("internalPurchasingOrderStatuses"), QUrl::FullyDecoded);
    if (!statuses.isEmpty()) {
        const QString own = wire::wireString(o.status).value_or(QString());
        // Split first and compared whole, so a status cannot match on a part of another's name.
        if (!statuses.split(u',').contains(own))
            return false;
    }
    for (const char *key : { "receivingStoreUid", "sendingStoreUid" }) {
        const QString wanted = q.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
        const QString own = QLatin1String(key) == QLatin1String("receivingStoreUid")
            ? o.receivingStoreUid
            : o.sendingStoreUid;
        if (!wanted.isEmpty() && wanted != own)
            return false;
    }
    // Only dates are compared, so both ends are inclusive: an order created on 6 March at 09:00 is
    // kept by a range from 6 March to 6 March, whatever times of day the limits carry.
    const QDate created = o.createdAt.toQDateTime().date();
    const QString from
        = q.queryItemValue(QStringLiteral("internalPurchasingOrderFromDate"), QUrl::FullyDecoded);
    const QString to
        = q.queryItemValue(QStringLiteral("internalPurchasingOrderToDate"), QUrl::FullyDecoded);
    if (!from.isEmpty() && created < QDateTime::fromString(from, Qt::ISODate).date())
        return false;
    if (!to.isEmpty() && created > QDateTime::fromString(to, Qt::ISODate).date())
        return false;
    return true;
}

} // namespace

// Base stock plus the net of the moves. A product that never moved reads as zero moves, because
// value() gives a default and inserts nothing. After five units have left, the result is the base
// less 500.
qint64 InternalPurchaseOrderDemo::stockOf(
    const QString &warehouseUid, const QString &productUid) const
{
    return baseStock(warehouseUid) + stockMoves.value(warehouseUid).value(productUid);
}

// Seeds the state, adds the routes and returns the object they write to, so the caller sees stock
// moves and receive counts as requests come in. The handlers keep a plain pointer to the backend,
// which therefore has to outlive them.
std::shared_ptr<InternalPurchaseOrderDemo> registerInternalPurchaseOrderDemo(Backend &backend)
{
    auto s = std::make_shared<State>();
    s->demo = std::make_shared<InternalPurchaseOrderDemo>();
    seed(*s);
    const QString root = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenant}/organizations/{organization}/internal-purchase-orders");
    const QString one = root + QStringLiteral("/{order}");
    const QString lines = one + QStringLiteral("/items");
    const QString line = lines + QStringLiteral("/{line}");
    Backend *b = &backend;

    // Wraps a handler with the steps these routes share: the user check, then the lookup, then the
    // call with the order itself. The handler gets a reference into the order list, so it must not
    // add or remove orders; deleting an order therefore has its own route code without this
    // wrapper.
    const auto withOrder = [b, s](auto handler) {
        return [b, s, handler](const Request &request, const PathParams &params) {
            if (auto refusal = b->rejectUnlessUser(request))
                return *refusal;
            InternalOrder *order = find(*s, params.value(QStringLiteral("order")));
            if (!order)
                return internalNotFound();
            return handler(request, params, *order);
        };
    };

    backend.route("GET", root, [b, s](const Request &request, const PathParams &) {
        if (auto refusal = b->rejectUnlessUser(request))
            return *refusal;
        QList<InternalOrder> found;
        // The list is kept oldest first, so walking it backwards answers with the newest first.
        for (auto it = s->orders.crbegin(); it != s->orders.crend(); ++it) {
            if (matchesQuery(*it, request.query))
                found << *it;
        }
        return recordReply(pageOf<wire::InternalPurchaseOrderListResponse>(found, request, 20));
    });

    backend.route("POST", root, [b, s](const Request &request, const PathParams &) {
        if (auto refusal = b->rejectUnlessUser(request))
            return *refusal;
        const QJsonObject body = request.json().toObject();
        const QString from = body.value(u"sendingStoreUid").toString();
        const QString to = body.value(u"receivingStoreUid").toString();
        // Both stores must be given, differ from each other and be known to the tenant. The checks
        // come before a number is taken, so a refused request leaves no gap in the numbering.
        if (from.isEmpty() || to.isEmpty() || from == to || !demoTenantStore(from)
            || !demoTenantStore(to))
            return Reply::error(400, QStringLiteral("ErrInvalidStores"),
                QStringLiteral("Two different stores of the organization are required"));
        InternalOrder order;
        order.createdAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
        order.createdBy = b->userCodeOf(request);
        order.lastModifiedAt = order.createdAt;
        order.lastModifiedBy = order.createdBy;
        order.sendingStoreUid = from;
        order.receivingStoreUid = to;
        order.creatingStoreUid = body.value(u"creatingStoreUid").toString();
        order.status = Status::new_;
        order.internalPurchaseOrderNumber = QString::number(s->nextNumber);
        order.internalPurchaseOrderUid = QStringLiteral("demo-ipo-%1").arg(s->nextNumber);
        ++s->nextNumber;
        // Without this the new order would have no allowed status and could never leave the first
        // step.
        refreshAllowed(order);
        s->orders << order;
        return recordReply(order, 201);
    });

    // An order this demo never numbers (the stock history's demo order) is
    // declined, so the older route of that order answers it.
    backend.route("GET", one,
        [read = withOrder([](const Request &, const PathParams &, InternalOrder &order) {
            return answer(order);
        })](const Request &request, const PathParams &params) {
            // The prefix is looked at before the user check, so a foreign uid is declined whoever
            // asks. An unknown uid with the prefix, such as demo-ipo-9999, is not declined but
            // answered with 404.
            if (!params.value(QStringLiteral("order")).startsWith(u"demo-ipo-")) {
                Reply declined;
                declined.status = 0;
                return declined;
            }
            return read(request, params);
        });

    backend.route("PUT", one,
        withOrder([b](const Request &request, const PathParams &, InternalOrder &order) {
            const QJsonObject body = request.json().toObject();
            // Status and note are independent: a body with only a note leaves the status alone.
            // All refusals come before the first change, so a refused status also leaves the note
            // and the modification stamp as they were.
            if (body.contains(u"status")) {
                const auto status
                    = wire::enumFromWireString<Status>(body.value(u"status").toString());
                // Covers an unreadable status as well as one that skips a step. From new, only
                // ready for confirmation passes; asking for in transit there is refused.
                if (!status || !order.allowedStatuses.contains(*status))
                    return refused(QStringLiteral("ErrStatusNotAllowed"),
                        QStringLiteral("The order cannot be set to this status"));
                if (*status == Status::readyForConfirmation && order.items.isEmpty())
                    return refused(QStringLiteral("ErrNoItems"), QStringLiteral("No items"));
                // One line with goods is enough; the others may stay at zero and travel along as
                // not sent.
                if (*status == Status::inTransit
                    && std::none_of(order.items.cbegin(), order.items.cend(),
                        [](const InternalLine &l) { return l.quantitySent > 0; }))
                    return refused(QStringLiteral("ErrNothingSent"),
                        QStringLiteral("No item has a quantity sent"));
                // Looks at the warehouse, not the quantity, so a short delivery does not hold the
                // order back. A line on which nothing was sent has to be received too.
                if (*status == Status::complete
                    && std::any_of(order.items.cbegin(), order.items.cend(),
                        [](const InternalLine &l) { return l.receiveToWarehouseUid.isEmpty(); }))
                    return refused(QStringLiteral("ErrItemsNotReceived"),
                        QStringLiteral("Every item must be received first"));
                order.status = *status;
                // Taken only on this step; a tracking number sent with another status is ignored,
                // and a missing one is stored as empty.
                if (*status == Status::inTransit)
                    order.trackingNumber = body.value(u"trackingNumber").toString();
                // Must follow the new status, or the order would go on offering the step it has
                // just taken.
                refreshAllowed(order);
            }
            if (body.contains(u"note"))
                order.note = body.value(u"note").toString();
            order.lastModifiedAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
            order.lastModifiedBy = b->userCodeOf(request);
            return answer(order);
        }));

    backend.route("DELETE", one, [b, s](const Request &request, const PathParams &params) {
        if (auto refusal = b->rejectUnlessUser(request))
            return *refusal;
        InternalOrder *order = find(*s, params.value(QStringLiteral("order")));
        if (!order)
            return internalNotFound();
        if (order->status != Status::new_)
            return refused(QStringLiteral("ErrOrderNotNew"),
                QStringLiteral("Only a new order can be deleted"));
        // The uid is copied into the lambda because order points into the very list being changed;
        // reading it through the pointer during the removal could hit a moved element.
        s->orders.removeIf([uid = order->internalPurchaseOrderUid](const InternalOrder &o) {
            return o.internalPurchaseOrderUid == uid;
        });
        return Reply::empty();
    });

    backend.route("GET", one + QStringLiteral("/download"),
        withOrder([](const Request &, const PathParams &, InternalOrder &order) {
            wire::Base64EncodedFileContentSchema file;
            const QString title = QStringLiteral("Order %1 from %2 to %3")
                                      .arg(order.internalPurchaseOrderNumber,
                                          internalStoreName(order.sendingStoreUid),
                                          internalStoreName(order.receivingStoreUid));
            // The bytes are turned into Base64 because the file travels inside a JSON answer;
            // Base64 is plain ASCII, so Latin-1 loses nothing.
            file.content = QString::fromLatin1(onePagePdf(title).toBase64());
            file.contentType = QStringLiteral("application/pdf");
            file.filename = title + QStringLiteral(".pdf");
            return recordReply(file);
        }));

    backend.route("POST", lines,
        withOrder([s](const Request &request, const PathParams &, InternalOrder &order) {
            if (order.status != Status::new_)
                return refused(QStringLiteral("ErrOrderNotNew"),
                    QStringLiteral("Items can be added only to a new order"));
            const QJsonObject body = request.json().toObject();
            const InternalDemoProduct *p = productOf(body.value(u"productUid").toString());
            const qint64 ordered = body.value(u"quantityOrdered").toInteger();
            if (!p)
                return Reply::error(
                    404, QStringLiteral("ErrProductNotFound"), QStringLiteral("Product not found"));
            // Counts are hundredths, so 300 is three units and 250 is refused. A missing or
            // non-numeric quantity reads as 0 and is refused here too.
            if (ordered <= 0 || ordered % 100 != 0)
                return Reply::error(400, QStringLiteral("ErrInvalidQuantity"),
                    QStringLiteral("The quantity must be a whole number of units"));
            // The line is made only after the checks, so refused requests use up no line uid.
            InternalLine added = lineOf(*s, *p, ordered);
            order.items << added;
            return recordReply(added, 201);
        }));

    backend.route("PUT", line,
        withOrder([](const Request &request, const PathParams &params, InternalOrder &order) {
            InternalLine *l = findLine(order, params.value(QStringLiteral("line")));
            if (!l)
                return internalNotFound();
            // The quantity may still be corrected while the goods are being prepared, whereas
            // adding and deleting lines ends with the new status.
            if (order.status != Status::new_ && order.status != Status::preparingForShipment)
                return refused(
                    QStringLiteral("ErrOrderLocked"), QStringLiteral("The order is locked"));
            const qint64 ordered = request.json().toObject().value(u"quantityOrdered").toInteger();
            if (ordered <= 0 || ordered % 100 != 0)
                return Reply::error(400, QStringLiteral("ErrInvalidQuantity"),
                    QStringLiteral("The quantity must be a whole number of units"));
            l->quantityOrdered = ordered;
            return recordReply(*l);
        }));

    backend.route("DELETE", line,
        withOrder([](const Request &, const PathParams &params, InternalOrder &order) {
            if (order.status != Status::new_)
                return refused(QStringLiteral("ErrOrderNotNew"),
                    QStringLiteral("Items can be deleted only from a new order"));
            const QString uid = params.value(QStringLiteral("line"));
            if (!findLine(order, uid))
                return internalNotFound();
            // Here the uid can be captured by reference, since it is a local copy of the path
            // parameter and not part of a line being removed.
            order.items.removeIf(
                [&uid](const InternalLine &l) { return l.internalPurchaseOrderItemUid == uid; });
            return Reply::empty();
        }));

    // Records what is to leave, from where and with which serial numbers. A repeated call replaces
    // the earlier values instead of adding to them, and stock stays as it is until the line is
    // received.
    backend.route("PUT", line + QStringLiteral("/send"),
        withOrder([s](const Request &request, const PathParams &params, InternalOrder &order) {
            InternalLine *l = findLine(order, params.value(QStringLiteral("line")));
            if (!l)
                return internalNotFound();
            if (order.status != Status::preparingForShipment)
                return refused(QStringLiteral("ErrOrderNotPreparing"),
                    QStringLiteral("Items are sent only while the order is prepared"));
            const QJsonObject body = request.json().toObject();
            const qint64 sent = body.value(u"quantitySent").toInteger();
            const QStringList serials = internalTextList(body.value(u"serialnumbers"));
            QString warehouse = body.value(u"shipFromWarehouseUid").toString();
            // The fallback runs before the ownership check, so a default warehouse has to pass
            // that check like one named by the client.
            if (warehouse.isEmpty())
                warehouse = defaultWarehouseOf(order.sendingStoreUid);
            if (!warehouseOfStore(warehouse, order.sendingStoreUid))
                return Reply::error(400, QStringLiteral("ErrWarehouseNotOfStore"),
                    QStringLiteral("The warehouse is not one of the sending store's"));
            // Unlike an ordered quantity, zero is accepted, which lets a line be set back to
            // nothing sent.
            if (sent < 0 || sent % 100 != 0)
                return Reply::error(400, QStringLiteral("ErrInvalidQuantity"),
                    QStringLiteral("The quantity must be a whole number of units"));
            if (sent > s->demo->stockOf(warehouse, l->product.productUid))
                return refused(QStringLiteral("ErrInsufficientStock"),
                    QStringLiteral("Not enough stock in the warehouse"));
            // Two phones are a quantity of 200 and need exactly two serial numbers; a quantity of
            // zero needs an empty list. For other products the numbers are stored without being
            // counted.
            if (l->product.serialNoRequired == wire::SerialNoRequiredENUM::onReceive
                && serials.size() * 100 != sent)
                return Reply::error(400, QStringLiteral("ErrSerialnumberCount"),
                    QStringLiteral("One serial number is needed per unit"));
            l->quantitySent = sent;
            l->serialnumbers = serials;
            l->shipFromWarehouseUid = warehouse;
            return recordReply(*l);
        }));

    backend.route("PUT", line + QStringLiteral("/receive"),
        withOrder([s](const Request &request, const PathParams &params, InternalOrder &order) {
            InternalLine *l = findLine(order, params.value(QStringLiteral("line")));
            if (!l)
                return internalNotFound();
            if (order.status != Status::arrived)
                return refused(QStringLiteral("ErrOrderNotArrived"),
                    QStringLiteral("Items are received only once the order has arrived"));
            // Stock moves once: the goods of a line go in only once.
            if (!l->receiveToWarehouseUid.isEmpty())
                return refused(QStringLiteral("ErrItemAlreadyReceived"),
                    QStringLiteral("The item is already received"));
            const QJsonObject body = request.json().toObject();
            const QString warehouse = body.value(u"receiveToWarehouseUid").toString();
            // There is no default on this side: the client must name a warehouse, and it must
            // belong to the receiving store.
            if (!warehouseOfStore(warehouse, order.receivingStoreUid))
                return Reply::error(400, QStringLiteral("ErrWarehouseNotOfStore"),
                    QStringLiteral("The warehouse is not one of the receiving store's"));
            const qint64 received = body.value(u"quantityReceived").toInteger();
            l->quantityReceived = received;
            l->receiveToWarehouseUid = warehouse;
            auto &moves = s->demo->stockMoves;
            // What was sent leaves one warehouse and what was received enters the other. With 500
            // sent and 400 received, the sender drops by 500 and the receiver gains 400, so the
            // missing unit is in neither.
            moves[l->shipFromWarehouseUid][l->product.productUid] -= l->quantitySent;
            moves[warehouse][l->product.productUid] += received;
            // Counts accepted receives per line. Since a second one is refused above, a line's
            // count stays at 1.
            s->demo->receivesAccepted[l->internalPurchaseOrderItemUid] += 1;
            return recordReply(*l);
        }));

    // The two stores' stock as the moves left it; any other request goes to
    // the catalogue's own stock route.
    backend.route("POST",
        backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/products/stock"),
        [b, s](const Request &request, const PathParams &) {
            const QJsonObject body = request.json().toObject();
            const QStringList storeUids = internalTextList(body.value(u"storeUids"));
            // Declining comes before the user check, so the route that takes over makes its own
            // decision about the user.
            if (!listsOnlyOtherStores(storeUids)) {
                Reply declined;
                declined.status = 0;
                return declined;
            }
            if (auto refusal = b->rejectUnlessUser(request))
                return *refusal;
            wire::ProductSearchStockResponse list;
            for (const QString &uid : internalTextList(body.value(u"productUids"))) {
                wire::ProductSearchStockDetailsSchema details;
                details.productUid = uid;
                // A product outside the table still gets a row, with its uid and stock but no name
                // or sku, so the answer has one row per product asked for.
                if (const InternalDemoProduct *p = productOf(uid)) {
                    details.productName = QString::fromUtf8(p->name);
                    details.productSku = QString::fromLatin1(p->sku);
                }
                for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
                    if (!storeUids.contains(w.storeUid))
                        continue;
                    const qint64 stock = s->demo->stockOf(w.warehouseUid, uid);
                    details.warehouseStockDetails.append({ QString(), 0, 0, 0, stock, w.storeUid,
                        w.storeName, w.warehouseUid, w.warehouseName });
                    // The total covers only the stores asked for, so it equals the sum of the
                    // warehouse rows above it.
                    details.totalQuantityStock += stock;
                }
                list.items.append(details);
            }
            // The whole list goes out at once; paging values in the request are not read.
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });
    // The accesses of the two stores are their own warehouses; any other
    // store's request goes to the catalogue's route.
    backend.route("GET",
        backend.baseUrl().path()
            + QStringLiteral("/tenants/{tenant}/stores/{store}/warehouses/access"),
        [b](const Request &request, const PathParams &params) {
            const QString storeUid = params.value(QStringLiteral("store"));
            if (!listsOnlyOtherStores({ storeUid })) {
                Reply declined;
                declined.status = 0;
                return declined;
            }
            if (auto refusal = b->rejectUnlessUser(request))
                return *refusal;
            // Empty when the request names no role, and then each role is listed.
            const QString asked = request.query.queryItemValue(QStringLiteral("warehouseRole"));
            wire::MyWarehouseAccessListResponse list;
            // One row per role and warehouse: a store with one warehouse gets as many rows as
            // there are roles, or a single row when one role is asked for. The last value joins
            // warehouse uid and role, which keeps it different from row to row.
            for (const auto &member : wire::EnumTable<wire::WarehouseAccessRoleENUM>::members) {
                const QString role = wire::wireString(member.value).value_or(QString());
                if (!asked.isEmpty() && role != asked)
                    continue;
                for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
                    if (w.storeUid == storeUid)
                        list.items.append({ member.value, w.storeUid, w.storeName, w.warehouseUid,
                            w.warehouseName, w.warehouseUid + u'-' + role });
                }
            }
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });
    // The same object the receive route writes to, not a copy.
    return s->demo;
}

} // namespace standin
