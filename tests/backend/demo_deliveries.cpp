// The deliveries list of the demo tenant: the search over every kept
// delivery of every store, with its order as the order book holds it, the
// packing lists as small PDFs, and the demo deliveries themselves.

#include "demo_deliveries.h"
#include "core_api_routes.h"
#include "demo_delivery_options.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/parties/notification_schemas.h"
#include "wire/sales/delivery_search_schemas.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace standin {

namespace {

// An absent key or a value that is no array gives an empty list, which the callers in matches()
// read as no condition.
template <class E> QList<E> enumsOf(const QJsonValue &value)
{
    QList<E> out;
    for (const QJsonValue &each : value.toArray())
        out << wire::enumFromJson<E>(each);
    return out;
}

// A delivery found by the search, with what its order holds.
wire::DeliverySearchResponseSchema asSearchResult(
    const wire::OrderDeliveryResponseSchema &d, const wire::OrderResponseSchema &order)
{
    // Joins two records into one row: the delivery's own fields, its shipping details, and a part
    // of its order. The order state is not among the copied fields, which is why matches() takes
    // the order as well as the row.
    wire::DeliverySearchResponseSchema r;
    r.createdAt = d.createdAt;
    r.createdBy = d.createdBy;
    r.deliveryUid = d.deliveryUid;
    r.lastModifiedAt = d.lastModifiedAt;
    r.lastModifiedBy = d.lastModifiedBy;
    r.note = d.note;
    // Address, tracking number, provider, method and timeslot are read from the shipping part, not
    // from the fields of the same name on the delivery itself. Code that keeps a delivery has to
    // fill shipping for the search to find it by carrier.
    r.deliveryAddress = d.shipping.deliveryAddress;
    r.deliveryState = d.deliveryState;
    r.deliveryDate = d.deliveryDate;
    r.externalDeliveryReference = d.externalDeliveryReference;
    r.trackingNumber = d.shipping.trackingNumber;
    r.deliveryProviderUid = d.shipping.deliveryProviderUid;
    r.deliveryProviderMethodUid = d.shipping.deliveryProviderMethodUid;
    r.items = d.items;
    r.order.orderUid = order.orderUid;
    r.order.orderNumber = order.orderNumber;
    r.order.settleState = order.settleState;
    r.order.voucherNumber = order.voucherNumber;
    r.order.storeUid = order.storeUid;
    r.order.storeName = order.storeName;
    r.order.orderItems = order.items;
    r.timeslot.deliveryProviderMethodTimeslotUid = d.shipping.deliveryProviderMethodTimeslotUid;
    // The uid is copied even when empty, but the name only together with a booked timeslot, so a
    // delivery without one shows no slot name.
    if (!d.shipping.deliveryProviderMethodTimeslotUid.isEmpty())
        r.timeslot.name = d.shipping.timeslot.name;
    return r;
}

// Every condition of the body; an empty or absent list sets none.
bool matches(const wire::DeliverySearchResponseSchema &r, const wire::OrderResponseSchema &order,
    const QJsonObject &body)
{
    // The conditions are joined by "and": each block returns false as soon as its own one fails.
    // Within a list the values are joined by "or", so two states in the body accept a delivery in
    // either of them.
    const auto states
        = enumsOf<wire::DeliveryStateENUM>(body.value(QStringLiteral("deliveryStates")));
    if (!states.isEmpty() && !states.contains(r.deliveryState))
        return false;
    QList<QString> stores;
    for (const QJsonValue &each : body.value(QStringLiteral("storeUids")).toArray())
        stores << each.toString();
    if (!stores.isEmpty() && !stores.contains(order.storeUid))
        return false;
    const QJsonArray providers = body.value(QStringLiteral("deliveryProviders")).toArray();
    if (!providers.isEmpty()) {
        // Provider and method have to match within the same entry. A method uid listed under
        // another provider does not count, even if both uids occur somewhere in the body.
        const bool carried
            = std::any_of(providers.begin(), providers.end(), [&r](const QJsonValue &v) {
                  const QJsonObject p = v.toObject();
                  if (p.value(QStringLiteral("uid")).toString() != r.deliveryProviderUid)
                      return false;
                  const QJsonArray methods
                      = p.value(QStringLiteral("deliveryProviderMethodUids")).toArray();
                  // Wrapped as a JSON value because the array holds JSON values; the comparison is
                  // an exact, case-sensitive string match.
                  return methods.contains(QJsonValue(r.deliveryProviderMethodUid));
              });
        if (!carried)
            return false;
    }
    // The order state is taken from the order itself, since the row does not carry it.
    const auto orderStates
        = enumsOf<wire::OrderOrderStateENUM>(body.value(QStringLiteral("orderOrderStates")));
    if (!orderStates.isEmpty() && !orderStates.contains(order.orderState))
        return false;
    const auto settleStates
        = enumsOf<wire::OrderSettleStateENUM>(body.value(QStringLiteral("orderSettleStates")));
    if (!settleStates.isEmpty() && !settleStates.contains(order.settleState))
        return false;
    // Either end may be missing: a bound that gives no instant is left out, and the other one
    // still applies.
    const auto from = wire::DateTime::parse(body.value(QStringLiteral("fromDateTime")).toString());
    const auto to = wire::DateTime::parse(body.value(QStringLiteral("toDateTime")).toString());
    if (from || to) {
        // With at least one bound set, a delivery without a date cannot be placed in the period
        // and is left out. With no bound it stays in.
        if (!r.deliveryDate)
            return false;
        const QDateTime day = r.deliveryDate->toQDateTime();
        // Both ends are inclusive, as only a day strictly before the start or strictly after the
        // end is refused.
        if ((from && day < from->toQDateTime()) || (to && day > to->toQDateTime()))
            return false;
    }
    // Trimmed first, so a query of blanks alone counts as no query.
    const QString query = body.value(QStringLiteral("query")).toString().trimmed();
    if (!query.isEmpty()) {
        // The display name wins when there is one; otherwise the name is put together as first
        // name, space, last name, so a query may span both parts.
        const QString name = r.deliveryAddress.displayName.isEmpty()
            ? r.deliveryAddress.firstname + QLatin1Char(' ') + r.deliveryAddress.lastname
            : r.deliveryAddress.displayName;
        // One hit is enough, in the name or in the order number. The name ignores case, so "nord"
        // finds "Kari Nordmann"; the order number is compared as typed. Either way a part of the
        // text will do.
        if (!name.contains(query, Qt::CaseInsensitive) && !order.orderNumber.contains(query))
            return false;
    }
    return true;
}

// The packing lists of the deliveries, one after the other, from the
// orders they belong to; a delivery the demo does not keep gets its title.
QStringList packingListLines(const Backend &backend, const QStringList &deliveryUids)
{
    QStringList lines;
    // Book and deliveries are fetched once, before the loop over the uids. The order pointer below
    // points into the book, so the book has to stay in scope until the lines are written.
    const auto book = demoOrderBook(backend);
    const auto kept = keptOrderDeliveries(backend);
    for (const QString &uid : deliveryUids) {
        // A blank line goes between two lists, never before the first. A uid asked for twice gets
        // its list twice.
        if (!lines.isEmpty())
            lines << QString();
        // Stays null when the uid is not kept, when there is no book, or when the book does not
        // know the order; all three end in the title line below.
        const wire::OrderResponseSchema *order = nullptr;
        for (const auto &[orderUid, delivery] : kept) {
            if (delivery.deliveryUid != uid || !book)
                continue;
            // The book reports an unknown order by throwing. It is caught here so that one lost
            // order does not spoil the document for the other deliveries.
            try {
                order = &book->order(orderUid);
            } catch (const OrderBookError &) {
            }
        }
        // The uid is handed on so that the document becomes the packing list of this delivery
        // instead of the document of the whole order.
        lines << (order ? orderDocumentLines(*order, uid)
                        : QStringList { QStringLiteral("Pakkseddel ") + uid });
    }
    return lines;
}

// The PDF travels inside JSON, hence the Base64 text, which is plain ASCII and so survives the
// Latin-1 conversion unchanged. The file name is the same for one delivery and for many.
wire::Base64EncodedFileContentSchema pdfFile(const QStringList &lines)
{
    wire::Base64EncodedFileContentSchema file;
    file.content = QString::fromLatin1(demoDocumentPdf(lines).toBase64());
    file.contentType = QStringLiteral("application/pdf");
    file.filename = QStringLiteral("pakkseddel.pdf");
    return file;
}

} // namespace

// The handlers keep a reference to the backend, which therefore has to outlive its routes. They
// read the book and the kept deliveries anew for each request, so changes made after registration
// show up in the next answer.
void registerDeliveriesSearchDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    // Puts the user check in front of a handler: a refusal is the reply and the handler does not
    // run. The handler is captured by value because the parameter is gone once registration
    // returns.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    // By delivery date, always ascending; deliveries without a date last.
    on("POST", tenant + QStringLiteral("/deliveries/search"),
        [&backend](const Request &r, const PathParams &) {
            const auto orders = demoOrderBook(backend);
            const QJsonObject body = r.json().toObject();
            QList<wire::DeliverySearchResponseSchema> found;
            for (const auto &[orderUid, delivery] : keptOrderDeliveries(backend)) {
                // Looked up for each delivery; without a book, or with an order the book does not
                // know, the pointer stays null and the delivery is left out. The packing lists
                // differ here, as they print a title instead.
                const wire::OrderResponseSchema *order = nullptr;
                try {
                    if (orders)
                        order = &orders->order(orderUid);
                } catch (const OrderBookError &) {
                }
                if (!order)
                    continue;
                // The row is built before the test because matches() reads the joined fields.
                auto result = asSearchResult(delivery, *order);
                if (matches(result, *order, body))
                    found << result;
            }
            // A stable sort keeps deliveries of the same date, and those without one, in the order
            // they were kept, so that pages do not shuffle between requests.
            std::stable_sort(found.begin(), found.end(),
                [](const wire::DeliverySearchResponseSchema &a,
                    const wire::DeliverySearchResponseSchema &b) {
                    // A dated delivery comes before an undated one. Two undated ones give false
                    // both ways and so count as equal, which the sort needs for a consistent
                    // order.
                    if (!a.deliveryDate || !b.deliveryDate)
                        return bool(a.deliveryDate) && !b.deliveryDate;
                    return a.deliveryDate->toQDateTime() < b.deliveryDate->toQDateTime();
                });
            // Paging comes last, so that pages are cut from the filtered and sorted list.
            return recordReply(pageOf<wire::DeliverySearchListResponse>(found, r, 20));
        });
    on("POST", tenant + QStringLiteral("/deliveries/download"),
        [&backend](const Request &r, const PathParams &) {
            QStringList uids;
            for (const QJsonValue &each :
                r.json().toObject().value(QStringLiteral("deliveryUids")).toArray())
                uids << each.toString();
            // Also reached when the body is no JSON object or lacks the key, as both read as an
            // empty array.
            if (uids.isEmpty())
                return Reply::error(400, QStringLiteral("ErrNoDeliveries"),
                    QStringLiteral("Ingen leveranser valgt"));
            return recordReply(pdfFile(packingListLines(backend, uids)));
        });
    on("GET",
        tenant
            + QStringLiteral(
                "/stores/{storeUid}/orders/{orderUid}/deliveries/{deliveryUid}/download"),
        [&backend](const Request &, const PathParams &p) {
            // The same path as the download of several, with a list of one uid; a uid that is not
            // kept still gives a PDF, with the title line.
            return recordReply(
                pdfFile(packingListLines(backend, { p.value(QStringLiteral("deliveryUid")) })));
        });
}

// Does nothing without an order book. The delivery uids are numbered from 1 on each call, so a
// second call on the same backend would use the same uids again for new orders.
void seedDeliveriesDemo(Backend &backend, QDate today)
{
    const auto book = demoOrderBook(backend);
    if (!book)
        return;

    struct Seed {
        const char *store;
        wire::OrderOrderStateENUM orderState;
        // When false, the settle state stays as the order book set it on creation.
        bool paid;
        const char *method;
        const char *timeslot; // empty: none
        // Counted from today; a negative number is a day in the past.
        int inDays;
        wire::DeliveryStateENUM state;
        const char *firstname;
        const char *lastname;
        const char *address;
        const char *postalCode;
        const char *city;
    };
    using O = wire::OrderOrderStateENUM;
    using S = wire::DeliveryStateENUM;
    // The days are spread to exercise sorting and the date filter. Counted from 1, the rows come
    // out of the search as 8, 6, then 1 and 4 on the same day, then 2, 3, 5 and 7.
    const Seed seeds[] = {
        { kDemoStore, O::complete, true, kDemoMethodHome, kDemoTimeslotMorning, 1, S::new_, "Kari",
            "Nordmann", "Storgata 1", "0150", "Oslo" },
        { kDemoStore, O::complete, false, kDemoMethodHome, kDemoTimeslotEvening, 2, S::notDelivered,
            "Ola", "Hansen", "Bygdøy allé 12", "0262", "Oslo" },
        { kDemoStore, O::parked, false, kDemoMethodProfrakt, "", 3, S::started, "Ingrid", "Berg",
            "Thereses gate 8", "0168", "Oslo" },
        { kDemoStore, O::complete, true, kDemoMethodLookup, "", 1, S::new_, "Per", "Johansen",
            "Markveien 35", "0554", "Oslo" },
        { "demo-store-2", O::complete, true, kDemoMethodHome, kDemoTimeslotDay, 4, S::inTransit,
            "Sigrid", "Lie", "Bryggen 3", "5003", "Bergen" },
        { kDemoStore, O::complete, true, kDemoMethodHome, "", -2, S::delivered, "Nils", "Dahl",
            "Kirkeveien 64", "0364", "Oslo" },
        { "demo-store-2", O::complete, false, kDemoMethodProfrakt, "", 5, S::new_, "Marte",
            "Solberg", "Strandkaien 10", "5013", "Bergen" },
        { kDemoStore, O::complete, true, kDemoMethodHome, kDemoTimeslotDay, -3, S::notDelivered,
            "Eva", "Strand", "", "0171", "Oslo" },
    };
    // Keyed by timeslot uid; the names have to agree with those homeTimeslots() gives for the same
    // uids.
    const QHash<QString, QPair<QString, QString>> timeslots {
        { QString::fromLatin1(kDemoTimeslotMorning),
            { QStringLiteral("Formiddag"), QStringLiteral("08:00") } },
        { QString::fromLatin1(kDemoTimeslotDay),
            { QStringLiteral("Ettermiddag"), QStringLiteral("12:00") } },
        { QString::fromLatin1(kDemoTimeslotEvening),
            { QStringLiteral("Kveld"), QStringLiteral("17:00") } },
    };
    int n = 0;
    for (const Seed &seed : seeds) {
        ++n;
        const QString deliveryUid = QStringLiteral("demo-delivery-%1").arg(n);
        // One address serves both the order's customer and the delivery, so that the two cannot
        // drift apart. Names, streets and cities are read as UTF-8 because some hold Norwegian
        // letters, which Latin-1 decoding would garble.
        const QJsonObject address { { QStringLiteral("firstname"),
                                        QString::fromUtf8(seed.firstname) },
            { QStringLiteral("lastname"), QString::fromUtf8(seed.lastname) },
            { QStringLiteral("displayName"),
                QString::fromUtf8(seed.firstname) + QLatin1Char(' ')
                    + QString::fromUtf8(seed.lastname) },
            { QStringLiteral("address"), QString::fromUtf8(seed.address) },
            { QStringLiteral("postalCode"), QString::fromLatin1(seed.postalCode) },
            { QStringLiteral("city"), QString::fromUtf8(seed.city) },
            { QStringLiteral("countryCode"), QStringLiteral("NO") },
            { QStringLiteral("email"), QStringLiteral("kunde%1@example.com").arg(n) } };
        // Held by reference: the items, states and delivered quantities below are written to this
        // order, and a copy would leave the created one untouched.
        auto &order = book->createOrder(QString::fromLatin1(seed.store),
            QJsonObject { { QStringLiteral("type"), QStringLiteral("ORDER") },
                { QStringLiteral("customerAddress"), address },
                { QStringLiteral("note"),
                    n == 1 ? QStringLiteral("Ring på før levering") : QString() } });
        for (const char *product : { "demo-order-product-kanne", "demo-order-product-kopp" }) {
            // Quantities are in hundredths, so 100 is one piece. Each line names the delivery by
            // uid before the delivery itself is kept at the end of the loop.
            book->addItem(order,
                QJsonObject { { QStringLiteral("productUid"), QString::fromLatin1(product) },
                    { QStringLiteral("quantityOrdered"), 100 },
                    { QStringLiteral("reservationType"), QStringLiteral("WAREHOUSE") },
                    { QStringLiteral("deliveryUid"), deliveryUid } });
        }
        // Set directly on the order once its lines are in, so that the seed reaches states such as
        // parked without going through the steps that lead there.
        order.orderState = seed.orderState;
        if (seed.paid)
            order.settleState = wire::OrderSettleStateENUM::complete;
        // A delivered delivery needs lines that agree with it: each has 100 ordered and gets 100
        // delivered.
        if (seed.state == S::delivered) {
            for (auto &item : order.items)
                item.quantityDelivered = item.quantityOrdered;
        }

        wire::OrderDeliveryResponseSchema delivery;
        delivery.deliveryUid = deliveryUid;
        delivery.deliveryState = seed.state;
        delivery.deliveryDate = wire::DateTime::local(today.addDays(seed.inDays));
        delivery.createdAt = order.createdAt;
        delivery.createdBy = QStringLiteral("Demo Manager");
        delivery.lastModifiedAt = order.createdAt;
        delivery.lastModifiedBy = QStringLiteral("Demo Manager");
        auto &shipping = delivery.shipping;
        shipping.deliveryAddress = deliveryAddressFrom(address);
        const QString method = QString::fromLatin1(seed.method);
        // Only the Profrakt method belongs to the Profrakt carrier; any other method falls to
        // Posten, so a method of a third carrier would need its own case here.
        shipping.deliveryProviderUid = QString::fromLatin1(
            method == QLatin1StringView(kDemoMethodProfrakt) ? kDemoProviderProfrakt
                                                             : kDemoProviderPost);
        shipping.deliveryProviderMethodUid = method;
        const QString slot = QString::fromLatin1(seed.timeslot);
        shipping.deliveryProviderMethodTimeslotUid = slot;
        if (!slot.isEmpty())
            shipping.timeslot.name = timeslots.value(slot).first;
        if (seed.state == S::inTransit)
            shipping.trackingNumber = QStringLiteral("70712345678");
        // The same values again on the delivery itself, copied from shipping so that both places
        // agree.
        delivery.deliveryProviderUid = shipping.deliveryProviderUid;
        delivery.deliveryProviderMethodUid = shipping.deliveryProviderMethodUid;
        delivery.deliveryProviderMethodTimeslotUid = slot;
        // Kept last, once filled in, under the uid of its order; the search uses that uid to find
        // the order in the book.
        keepOrderDelivery(backend, order.orderUid, delivery);
    }
}

} // namespace standin
