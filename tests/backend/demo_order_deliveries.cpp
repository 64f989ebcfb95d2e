// The deliveries of the demo tenant's orders, kept per order so that a
// delivery the client creates, changes or removes reads back. A line is put
// on a delivery by its own "deliveryUid" (see the order book).

#include "core_api_routes.h"
#include "demo_deliveries.h"
#include "demo_delivery_options.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/sales/order_delivery_schemas.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>

#include <memory>

namespace standin {

// An address as the client sends one, or as a test writes it: the keys it
// leaves out read as empty texts, as the backend stores them, but for the
// display name, which the backend makes.
wire::DeliveryAddressResponseSchema deliveryAddressFrom(const QJsonObject &sent)
{
    wire::DeliveryAddressResponseSchema a;
    // A missing key and a value that is not a string both read as empty, so no key is required.
    auto text = [&sent](const char *key) { return sent.value(QLatin1StringView(key)).toString(); };
    a.displayName = text("displayName");
    a.customerAddressUid = text("customerAddressUid");
    a.address = text("address");
    a.city = text("city");
    a.companyName = text("companyName");
    a.countryCode = text("countryCode");
    a.email = text("email");
    a.mobile = text("mobile");
    a.firstname = text("firstname");
    a.lastname = text("lastname");
    a.postalCode = text("postalCode");
    // The client sends no display name: the backend makes it from the
    // company or the person, as it does for the order's addresses.
    if (a.displayName.isEmpty())
        a.displayName = !a.companyName.isEmpty()
            ? a.companyName
            : QStringList { a.firstname, a.lastname }.join(u' ').trimmed();
    return a;
}

namespace {

// The deliveries of one backend. An order counts as kept once it has an entry in the map, even if
// its list has become empty; the routes answer 404 for an unknown delivery of a kept order and a
// sample for other orders. The serial is shared by all orders, so made uids do not repeat between
// them.
struct DeliveryBook {
    QMap<QString, QList<wire::OrderDeliveryResponseSchema>> byOrder; // by order uid
    int serial = 0;
};

// Holds weak pointers only: the route handlers own the book, and this lookup, made for functions
// outside them, must not keep it alive after they are gone.
QHash<const Backend *, std::weak_ptr<DeliveryBook>> &deliveryBooks()
{
    static QHash<const Backend *, std::weak_ptr<DeliveryBook>> books;
    return books;
}

// The name the backend records a change under: the signed-in demo user's.
QString changedByName(const Backend &backend, const Request &request)
{
    const QString code = backend.userCodeOf(request);
    const auto users = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(QStringLiteral("users"))
                           .toArray();
    // Searches the users fixture for the code of the request's user. With no match the code itself
    // is recorded, so a change is still marked with what is known.
    for (const QJsonValue &entry : users) {
        const QJsonObject user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
        if (user.value(QStringLiteral("userCode")).toString() == code)
            return user.value(QStringLiteral("displayName")).toString();
    }
    return code;
}

// Every create and change is stamped with its time and who made it, as
// the backend does; a new delivery is created then too.
void stampChange(wire::OrderDeliveryResponseSchema &delivery, const QString &by, bool created)
{
    // Taken once and copied below, so a new delivery has exactly the same created and modified
    // time.
    delivery.lastModifiedAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
    delivery.lastModifiedBy = by;
    if (created) {
        delivery.createdAt = delivery.lastModifiedAt;
        delivery.createdBy = by;
    }
}

// What a create or change request sets: the date, the reference and the
// shipping as sent (a field left out keeps its value).
void keepRequested(wire::OrderDeliveryResponseSchema &delivery, const QJsonObject &body)
{
    // Presence decides, not content: a key sent with an empty text overwrites the old value, while
    // an absent key leaves it.
    if (body.contains(QStringLiteral("deliveryState")))
        delivery.deliveryState = wire::enumFromJson<wire::DeliveryStateENUM>(
            body.value(QStringLiteral("deliveryState")));
    if (body.contains(QStringLiteral("deliveryDate")))
        delivery.deliveryDate
            = wire::DateTime::parse(body.value(QStringLiteral("deliveryDate")).toString());
    if (body.contains(QStringLiteral("externalDeliveryReference")))
        delivery.externalDeliveryReference
            = body.value(QStringLiteral("externalDeliveryReference")).toString();
    // With no shipping object there is nothing more to apply, and the copies of shipping fields on
    // the delivery stay as they are.
    if (!body.value(QStringLiteral("shipping")).isObject())
        return;
    const QJsonObject sent = body.value(QStringLiteral("shipping")).toObject();
    auto &shipping = delivery.shipping;
    auto text = [&sent](const char *key, QString &field) {
        if (sent.contains(QLatin1StringView(key)))
            field = sent.value(QLatin1StringView(key)).toString();
    };
    text("deliveryProviderUid", shipping.deliveryProviderUid);
    text("deliveryProviderMethodUid", shipping.deliveryProviderMethodUid);
    text("deliveryProviderMethodTimeslotUid", shipping.deliveryProviderMethodTimeslotUid);
    text("deliveryProviderProcessIndicator", shipping.deliveryProviderProcessIndicator);
    text("trackingNumber", shipping.trackingNumber);
    // The delivery repeats some shipping fields at its own level. They are copied after the
    // shipping is updated, here and at the end, so both places read the same.
    delivery.trackingNumber = shipping.trackingNumber;
    // The address is replaced whole, not merged: one sent with only a city ends up with an empty
    // street and postal code.
    if (sent.value(QStringLiteral("deliveryAddress")).isObject())
        shipping.deliveryAddress
            = deliveryAddressFrom(sent.value(QStringLiteral("deliveryAddress")).toObject());
    if (sent.value(QStringLiteral("pickupPoint")).isObject())
        shipping.pickupPoint = wire::OrderDeliveryPickupPointResponseSchema::fromJson(
            sent.value(QStringLiteral("pickupPoint")).toObject());
    if (sent.value(QStringLiteral("timeslot")).isObject()) {
        const QJsonObject window = sent.value(QStringLiteral("timeslot")).toObject();
        shipping.timeslot.fromTime = window.value(QStringLiteral("fromTime")).toString();
        shipping.timeslot.toTime = window.value(QStringLiteral("toTime")).toString();
    } else {
        // The timeslot is the exception to keeping what is left out: shipping sent without one
        // clears the hours, so a delivery moved to a method without timeslots does not show the
        // old ones. If the timeslot uid is still a known one, its hours are filled in again below.
        shipping.timeslot = {};
    }
    // The booked timeslot's name and hours come from the method's own
    // record, as the backend fills them, whatever the request carried.
    if (const auto booked = demoTimeslot(shipping.deliveryProviderMethodTimeslotUid)) {
        // This must come after the request's own hours are read, since it overrides them. A
        // timeslot uid the demo does not know leaves the hours as sent.
        shipping.timeslot.name = booked->name;
        shipping.timeslot.fromTime = booked->startTime;
        shipping.timeslot.toTime = booked->endTime;
    }
    delivery.deliveryProviderUid = shipping.deliveryProviderUid;
    delivery.deliveryProviderMethodUid = shipping.deliveryProviderMethodUid;
    delivery.deliveryProviderMethodTimeslotUid = shipping.deliveryProviderMethodTimeslotUid;
}

} // namespace

// Lets other code place a finished delivery in the book as it is, with no stamp and no made uid.
// It does nothing if the delivery routes were not registered first. The first delivery also makes
// the order a kept one, which changes how the routes answer for unknown deliveries.
void keepOrderDelivery(
    Backend &backend, const QString &orderUid, const wire::OrderDeliveryResponseSchema &delivery)
{
    if (const auto book = deliveryBooks().value(&backend).lock())
        book->byOrder[orderUid].append(delivery);
}

// Returns copies, so changing them does not touch the book. Orders come sorted by uid, as the map
// keeps them, and the deliveries of each in the order they were added.
QList<QPair<QString, wire::OrderDeliveryResponseSchema>> keptOrderDeliveries(const Backend &backend)
{
    QList<QPair<QString, wire::OrderDeliveryResponseSchema>> all;
    if (const auto book = deliveryBooks().value(&backend).lock()) {
        for (auto it = book->byOrder.cbegin(); it != book->byOrder.cend(); ++it) {
            for (const auto &delivery : it.value())
                all << qMakePair(it.key(), delivery);
        }
    }
    return all;
}

// Gives the kept delivery itself, so changes through the pointer read back from the routes. Use it
// at once: adding or removing a delivery of the same order can move the list and leave the pointer
// dangling.
wire::OrderDeliveryResponseSchema *keptOrderDelivery(
    Backend &backend, const QString &orderUid, const QString &deliveryUid)
{
    const auto book = deliveryBooks().value(&backend).lock();
    // The check for the order comes first because the [] below would add an empty entry for an
    // unknown one and turn it into a kept order.
    if (!book || !book->byOrder.contains(orderUid))
        return nullptr;
    for (auto &each : book->byOrder[orderUid]) {
        if (each.deliveryUid == deliveryUid)
            return &each;
    }
    return nullptr;
}

// Registers the routes to list, create, read, change and delete deliveries, all working on one
// fresh book. Call it before keepOrderDelivery, which needs the book. The handlers share small
// helpers, captured by value so that they outlive this function.
void registerOrderDeliveryDemo(Backend &backend)
{
    // Kept alive by the handlers that capture it; the registry below holds it only weakly.
    auto book = std::make_shared<DeliveryBook>();
    deliveryBooks().insert(&backend, book);
    // Drops the entry by address, so a later backend placed at the same address does not find a
    // stale one.
    QObject::connect(
        &backend, &QObject::destroyed, [key = &backend] { deliveryBooks().remove(key); });
    const QString deliveries = backend.baseUrl().path()
        + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/deliveries");
    const QString delivery = deliveries + QStringLiteral("/{deliveryUid}");
    // Wraps each handler in the sign-in check, so none of them can be reached without a user and
    // none needs to repeat it.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    // Points into the book so that the change handler can edit in place. The pointer holds until
    // the order's list changes next. Searching with find, not [], leaves unknown orders unknown.
    auto find = [book](const PathParams &p) -> wire::OrderDeliveryResponseSchema * {
        const auto order = book->byOrder.find(p.value(QStringLiteral("orderUid")));
        if (order == book->byOrder.end())
            return nullptr;
        for (auto &each : *order) {
            if (each.deliveryUid == p.value(QStringLiteral("deliveryUid")))
                return &each;
        }
        return nullptr;
    };
    // An order the demo never made a delivery for answers as the bare
    // operation table does (its sample), so tests of single requests keep
    // working; only a delivery missing from a kept order is unknown.
    auto notFound = [book](const PathParams &p, Reply sample) {
        // The order's entry decides, not its number of deliveries: an order whose last delivery
        // was deleted still answers 404 here.
        if (!book->byOrder.contains(p.value(QStringLiteral("orderUid"))))
            return sample;
        return Reply::error(
            404, QStringLiteral("ErrDeliveryNotFound"), QStringLiteral("Leveransen finnes ikke"));
    };
    auto sampleDelivery = [] {
        Reply reply;
        reply.body = sampleAnswer(QStringLiteral("OrderDeliveryResponseSchema"));
        return reply;
    };

    on("GET", deliveries, [book](const Request &, const PathParams &p) {
        wire::OrderDeliveryListResponse list;
        // value() gives an empty list for an unknown order without adding an entry, so listing
        // does not make it a kept one. All deliveries are returned at once, whatever page is asked
        // for.
        list.items = book->byOrder.value(p.value(QStringLiteral("orderUid")));
        list.paging.pageNumber = 1;
        list.paging.pageSize = 100;
        list.paging.totalCount = list.items.size();
        return recordReply(list);
    });
    on("POST", deliveries, [&backend, book](const Request &r, const PathParams &p) {
        wire::OrderDeliveryResponseSchema created;
        // Raised before use, so the first uid is "delivery-1".
        created.deliveryUid = QStringLiteral("delivery-%1").arg(++book->serial);
        const QJsonObject shipping
            = r.json().toObject().value(QStringLiteral("shipping")).toObject();
        created.shipping.deliveryProviderMethodUid
            = shipping.value(QStringLiteral("deliveryProviderMethodUid")).toString();
        created.deliveryProviderMethodUid = created.shipping.deliveryProviderMethodUid;
        // The request is applied and stamped before the delivery is appended, so the copy in the
        // book and the reply are the same. The append also makes the order a kept one.
        keepRequested(created, r.json().toObject());
        stampChange(created, changedByName(backend, r), true);
        book->byOrder[p.value(QStringLiteral("orderUid"))].append(created);
        return recordReply(created, 201);
    });
    // The lines on the delivery come from the order as it stands.
    auto withLines = [&backend](const PathParams &p, wire::OrderDeliveryResponseSchema answer) {
        // Works on a copy of the delivery, so the lines filled in go only into the reply and are
        // found anew on each request.
        if (const auto orders = demoOrderBook(backend)) {
            try {
                // The lookup comes before the clear: if the book does not know the order it
                // throws, the catch lets that pass, and the answer goes out with the lines the
                // delivery already had.
                const auto &order = orders->order(p.value(QStringLiteral("orderUid")));
                answer.orderItems.clear();
                for (const auto &item : order.items) {
                    if (item.deliveryUid == answer.deliveryUid)
                        answer.orderItems << item;
                }
            } catch (const OrderBookError &) {
            }
        }
        return recordReply(answer);
    };
    on("GET", delivery,
        [withLines, find, notFound, sampleDelivery](const Request &, const PathParams &p) {
            // The sample is passed in because only notFound knows whether the order is a kept one,
            // and so whether to use it or answer 404.
            const auto *found = find(p);
            return found ? withLines(p, *found) : notFound(p, sampleDelivery());
        });
    on("PUT", delivery,
        [&backend, withLines, find, notFound, sampleDelivery](
            const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return notFound(p, sampleDelivery());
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
                found->shipping.deliveryAddress.city
                    = address.value(QStringLiteral("city")).toString();
            }
            // Edits the kept delivery directly, so the change reads back from every route. The
            // stamp below is told that nothing was created, which leaves the creation time and
            // name alone.
            keepRequested(*found, r.json().toObject());
            stampChange(*found, changedByName(backend, r), false);
            return withLines(p, *found);
        });
    on("DELETE", delivery, [book, notFound](const Request &, const PathParams &p) {
        // Deleting from an order never kept answers 204, this route's form of the sample.
        // Returning here also keeps the [] below from adding an entry.
        if (!book->byOrder.contains(p.value(QStringLiteral("orderUid"))))
            return notFound(p, Reply::empty(204));
        auto &list = book->byOrder[p.value(QStringLiteral("orderUid"))];
        const QString uid = p.value(QStringLiteral("deliveryUid"));
        // removeIf returns how many were removed. With 0 the order is known but the delivery is
        // not, so notFound gives 404; deleting the same delivery twice thus answers 204 and then
        // 404.
        const auto removed = list.removeIf(
            [&uid](const wire::OrderDeliveryResponseSchema &d) { return d.deliveryUid == uid; });
        return removed ? Reply::empty(204) : notFound(p, Reply::empty(204));
    });
}

} // namespace standin
