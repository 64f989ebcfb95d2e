// The demo tenant's carriers: two providers with three methods (home
// delivery in timeslots, a method whose options are looked up, a Profrakt
// parcel), the home method's timeslots with their bookings per day, the
// services each product can be sold with, and the delivery options of a
// period for a postal code.

#include "demo_delivery_options.h"
#include "core_api_routes.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/sales/delivery_provider_schemas.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

namespace standin {

namespace {

// The times are plain "HH:mm" text and are passed on as given, without parsing or a check that the
// start comes before the end.
wire::DeliveryProviderMethodTimeslotResponseSchema slot(
    const QString &uid, const QString &name, const QString &from, const QString &to)
{
    wire::DeliveryProviderMethodTimeslotResponseSchema s;
    s.deliveryProviderMethodTimeslotUid = uid;
    s.name = name;
    s.startTime = from;
    s.endTime = to;
    return s;
}

// The one source of the home timeslots for the timeslot list, the availability answer and
// demoTimeslot(). Their order matters too, as the booking counts are worked out from the position
// in this list.
QList<wire::DeliveryProviderMethodTimeslotResponseSchema> homeTimeslots()
{
    return { slot(QString::fromLatin1(kDemoTimeslotMorning), QStringLiteral("Formiddag"),
                 QStringLiteral("08:00"), QStringLiteral("12:00")),
        slot(QString::fromLatin1(kDemoTimeslotDay), QStringLiteral("Ettermiddag"),
            QStringLiteral("12:00"), QStringLiteral("16:00")),
        slot(QString::fromLatin1(kDemoTimeslotEvening), QStringLiteral("Kveld"),
            QStringLiteral("17:00"), QStringLiteral("21:00")) };
}

// The uid doubles as the sku, so a service product can be recognised by either.
wire::StoreProductResponseSchema storeProduct(const QString &uid, const QString &name)
{
    wire::StoreProductResponseSchema p;
    p.productUid = uid;
    p.name = name;
    p.sku = uid;
    return p;
}

// Goes through the local zone, like the seeded delivery dates, so that a day offered here and a
// day kept on a delivery are built the same way.
wire::DateTime dayAt(const QDate &date)
{
    return wire::DateTime::local(date);
}

} // namespace

// Gives a copy, as the list it searches is built for the call and gone afterwards. An unknown uid
// gives nullopt, which the caller has to check before reading a name or a time.
std::optional<wire::DeliveryProviderMethodTimeslotResponseSchema> demoTimeslot(const QString &uid)
{
    for (const auto &each : homeTimeslots())
        if (each.deliveryProviderMethodTimeslotUid == uid)
            return each;
    return std::nullopt;
}

// Registers answers that are worked out from the request and fixed data alone: no handler here
// reads or changes the order book, so asking for options or services leaves an order as it was.
void registerDeliveryOptionsDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString providers = tenant + QStringLiteral("/delivery-providers");
    // Each path extends the one before, so the placeholder names are shared, and the handlers look
    // them up by exactly these names.
    const QString methods = providers + QStringLiteral("/{providerUid}/methods");
    const QString timeslots = methods + QStringLiteral("/{methodUid}/timeslots");
    const QString order = tenant + QStringLiteral("/stores/{storeUid}/orders/{orderUid}");
    // The user check runs before the handler, and its refusal is sent as the reply. The backend is
    // held by reference and must outlive the routes; the handler is copied into the route.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };

    on("GET", providers, [](const Request &request, const PathParams &) {
        QList<wire::DeliveryProviderResponseSchema> all;
        // Filled by position, so the values have to follow the order of the schema's members:
        // name, code, uid.
        all.append({ QStringLiteral("Posten"), QStringLiteral("POSTEN"),
            QString::fromLatin1(kDemoProviderPost) });
        all.append({ QStringLiteral("Profrakt"), QStringLiteral("PROFRAKT"),
            QString::fromLatin1(kDemoProviderProfrakt) });
        return recordReply(pageOf<wire::DeliveryProviderListResponse>(all, request, 100));
    });
    on("GET", methods, [](const Request &request, const PathParams &p) {
        // Stays empty for an unknown provider, which then gets an empty page rather than an error.
        QList<wire::DeliveryProviderMethodResponseSchema> all;
        const QString provider = p.value(QStringLiteral("providerUid"));
        if (provider == QLatin1StringView(kDemoProviderPost)) {
            wire::DeliveryProviderMethodResponseSchema home;
            home.name = QStringLiteral("Hjemlevering");
            home.deliveryProviderMethodUid = QString::fromLatin1(kDemoMethodHome);
            // A fixed freight product belongs to this method. The looked-up method below has none
            // of its own; the freight products come with the delivery options instead.
            home.freightProductUid = QStringLiteral("demo-freight-home");
            all.append(home);
            wire::DeliveryProviderMethodResponseSchema looked;
            looked.name = QStringLiteral("Pakke og hentested");
            looked.deliveryProviderMethodUid = QString::fromLatin1(kDemoMethodLookup);
            // Tells the client to ask for delivery options instead of choosing among fixed
            // timeslots.
            looked.dynamicOptions = true;
            all.append(looked);
        } else if (provider == QLatin1StringView(kDemoProviderProfrakt)) {
            wire::DeliveryProviderMethodResponseSchema parcel;
            parcel.name = QStringLiteral("Pakke i postkassen");
            parcel.deliveryProviderMethodUid = QString::fromLatin1(kDemoMethodProfrakt);
            // The only method here tied to an external system; the entry is filled by position,
            // with its uid, system and the code used there.
            parcel.externalSystemMappings.append({ QStringLiteral("demo-mapping-profrakt"),
                wire::ExternalSystemCodeENUM::profrakt, QStringLiteral("PF-1") });
            all.append(parcel);
        }
        return recordReply(pageOf<wire::DeliveryProviderMethodListResponse>(all, request, 100));
    });
    on("GET", timeslots, [](const Request &request, const PathParams &p) {
        QList<wire::DeliveryProviderMethodTimeslotResponseSchema> all;
        // Only the home method has timeslots; other methods get an empty page.
        if (p.value(QStringLiteral("methodUid")) == QLatin1StringView(kDemoMethodHome))
            all = homeTimeslots();
        return recordReply(
            pageOf<wire::DeliveryProviderMethodTimeslotListResponse>(all, request, 100));
    });
    // One entry per local day of the period; Sundays have no timeslot left,
    // and the bookings follow the day of the month.
    on("GET", timeslots + QStringLiteral("/available"),
        [](const Request &request, const PathParams &p) {
            // The instants arrive percent-encoded ("%3A" for the colons).
            const auto from = wire::DateTime::parse(
                request.query.queryItemValue(QStringLiteral("fromDateTime"), QUrl::FullyDecoded));
            const auto to = wire::DateTime::parse(
                request.query.queryItemValue(QStringLiteral("toDateTime"), QUrl::FullyDecoded));
            // Both ends are required here, unlike in the deliveries search, because the loop below
            // needs a first and a last day.
            if (!from || !to)
                return Reply::error(
                    400, QStringLiteral("ErrInvalidPeriod"), QStringLiteral("Ugyldig periode"));
            wire::DeliveryProviderMethodTimeslotAvailableListResponse list;
            // For other methods the loop below does not run, and the answer is an empty list with
            // no error.
            const bool home
                = p.value(QStringLiteral("methodUid")) == QLatin1StringView(kDemoMethodHome);
            // The days are those of the local calendar, not of UTC. In a zone two hours ahead, an
            // instant of 22:00 UTC already belongs to the next day, and cutting the date from the
            // UTC value would start the list one day early.
            const QDate first = from->toQDateTime().toLocalTime().date();
            const QDate last = to->toQDateTime().toLocalTime().date();
            // The last day is included: a period from Friday to Monday gives four entries. A
            // period that ends on a day before it starts gives none.
            for (QDate day = first; home && day <= last; day = day.addDays(1)) {
                wire::DeliveryProviderMethodTimeslotAvailableResponseSchema entry;
                entry.date = dayAt(day);
                // A Sunday keeps its entry but with no timeslots, so the client can tell a closed
                // day from one outside the period.
                if (day.dayOfWeek() != Qt::Sunday) {
                    entry.timeslots = homeTimeslots();
                    // Gives counts from 0 to 2 that are the same on each request, so tests can
                    // foresee them. On the 14th the three slots get 14 % 3 = 2, 15 % 3 = 0 and 16
                    // % 3 = 1; on the 15th they get 0, 1 and 2.
                    for (qsizetype i = 0; i < entry.timeslots.size(); ++i)
                        entry.timeslots[i].deliveryCount = (day.day() + i) % 3;
                }
                list.items.append(entry);
            }
            // The whole period is sent as a single page, so both counts are the number of entries,
            // Sundays included.
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });
    // Carrying in and a return pickup for every product; an information
    // line always, and an error for the postal code "0000".
    on("POST", order + QStringLiteral("/delivery-services"),
        [](const Request &r, const PathParams &) {
            const QJsonObject body = r.json().toObject();
            wire::DeliveryServiceListResponse answer;
            QStringList seen;
            for (const QJsonValue &uid : body.value(QStringLiteral("productUids")).toArray()) {
                // A product named twice gets one entry, at the place where it first occurs: the
                // uids a, b, a give entries for a and b.
                if (seen.contains(uid.toString()))
                    continue;
                seen << uid.toString();
                wire::DeliveryServiceResponseSchema entry;
                entry.productUid = uid.toString();
                // Carrying in goes among the service products and the return pickup among the
                // freight service products. The client sends the two kinds back in separate lists
                // when it asks for delivery options.
                entry.serviceProducts.append(storeProduct(
                    QString::fromLatin1(kDemoServiceCarryIn), QStringLiteral("Innbæring")));
                entry.freightServiceProducts.append(storeProduct(
                    QString::fromLatin1(kDemoServiceReturnPickup), QStringLiteral("Returhenting")));
                answer.items.append(entry);
            }
            answer.information.append(QStringLiteral("Tjenestene gjelder hele leveransen"));
            // The error comes beside the entries already added, not in place of them.
            if (body.value(QStringLiteral("postalCode")).toString() == u"0000")
                answer.errors.append(QStringLiteral("Ukjent postnummer"));
            return recordReply(answer);
        });
    // Three options from the start of the period: a home delivery in two
    // windows, two pickup points and a parcel; prices grow with the pieces
    // sent and the services chosen.
    on("POST", order + QStringLiteral("/delivery-options"),
        [](const Request &r, const PathParams &) {
            const QJsonObject body = r.json().toObject();
            wire::DeliveryOptionResponseSchema answer;
            const QString postalCode = body.value(QStringLiteral("postalCode")).toString();
            // Unlike the services above, the options stop here: the reply carries the error and no
            // options. It is still an ordinary reply, so the client has to look at the errors in
            // the body.
            if (postalCode == u"0000") {
                answer.errors.append(QStringLiteral("Ukjent postnummer"));
                return recordReply(answer);
            }
            // Expects a date such as "2030-01-31"; a missing or malformed one gives an invalid
            // date, handled below.
            const QDate start = QDate::fromString(
                body.value(QStringLiteral("startDate")).toString(), Qt::ISODate);
            // Despite the name this sums the quantities as sent, in hundredths, over all products;
            // 100 stands for one piece.
            qint64 pieces = 0;
            qint64 services = 0;
            for (const QJsonValue &value : body.value(QStringLiteral("products")).toArray()) {
                const QJsonObject product = value.toObject();
                pieces += qint64(product.value(QStringLiteral("quantity")).toDouble());
                // Counts the chosen services per product line, whatever its quantity: one service
                // on a line of five pieces counts once.
                services += product.value(QStringLiteral("serviceProductUids")).toArray().size()
                    + product.value(QStringLiteral("freightServiceProductUids")).toArray().size();
            }
            // Each whole piece adds 1000 and each service 5000, in hundredths of a krone. The
            // division comes first and drops a part of a piece, but only after summing: two lines
            // of 150 make 300, so 3 pieces and 3000. With two services the extra is 13000, and the
            // evening delivery costs 19900 + 13000 = 32900.
            const qint64 extra = pieces / 100 * 1000 + services * 5000;
            // The earliest offer is the day after the start, or tomorrow when no usable start was
            // sent. With a start on the 10th, home delivery falls on the 11th and 12th, pickup on
            // the 12th and the parcel on the 13th.
            const QDate first
                = start.isValid() ? start.addDays(1) : QDate::currentDate().addDays(1);

            wire::DeliveryOptionSchema home;
            home.freightProductUid = QString::fromLatin1(kDemoFreightHome);
            home.freightProductName = QStringLiteral("Hjemlevering kveld");
            home.deliveryProviderProcessIndicator = QStringLiteral("HOME");
            // Filled by position: day, start, end and price. The morning window that follows is a
            // day later and 5000 cheaper, so that the choice between windows makes a difference.
            home.addressDelivery.append(
                { dayAt(first), QStringLiteral("17:00"), QStringLiteral("21:00"), 19900 + extra });
            home.addressDelivery.append({ dayAt(first.addDays(1)), QStringLiteral("08:00"),
                QStringLiteral("12:00"), 14900 + extra });
            answer.deliveryOptions.append(home);

            wire::DeliveryOptionSchema pickup;
            pickup.freightProductUid = QString::fromLatin1(kDemoFreightPickup);
            pickup.freightProductName = QStringLiteral("Hentested");
            pickup.deliveryProviderProcessIndicator = QStringLiteral("PICKUP");
            wire::DeliveryOptionPickupPointSchema kiosk;
            kiosk.pickupPointType = QStringLiteral("KIOSK");
            kiosk.pickupPointId = QStringLiteral("PP-101");
            kiosk.name = QStringLiteral("Narvesen Torget");
            kiosk.address = QStringLiteral("Torget 1");
            // Echoes the postal code asked for, while the city stays Oslo whatever the code.
            kiosk.postalCode = postalCode;
            kiosk.city = QStringLiteral("Oslo");
            kiosk.countryCode = QStringLiteral("NO");
            kiosk.price = 7900 + extra;
            kiosk.deliveryDate = dayAt(first.addDays(1));
            pickup.pickupDelivery.append(kiosk);
            // Copied once the kiosk is complete, so type, postal code, city, country and day carry
            // over. What is not set again below stays as the kiosk has it, and a field added to
            // the kiosk after this line would be missing here.
            wire::DeliveryOptionPickupPointSchema shop = kiosk;
            shop.pickupPointId = QStringLiteral("PP-202");
            shop.name = QStringLiteral("Kiwi Storgata");
            shop.address = QStringLiteral("Storgata 20");
            shop.price = 6900 + extra;
            pickup.pickupDelivery.append(shop);
            answer.deliveryOptions.append(pickup);

            wire::DeliveryOptionSchema parcel;
            parcel.freightProductUid = QString::fromLatin1(kDemoFreightParcel);
            parcel.freightProductName = QStringLiteral("Pakke i postkassen");
            parcel.deliveryProviderProcessIndicator = QStringLiteral("PARCEL");
            // A parcel has only a day and a price, with no window and no pickup point.
            parcel.parcelDelivery.append({ dayAt(first.addDays(2)), 5900 + extra });
            answer.deliveryOptions.append(parcel);
            // The note appears only when a service was chosen, since otherwise the prices hold no
            // addition for services.
            if (services > 0)
                answer.information.append(QStringLiteral("Tjenester gir tillegg i prisen"));
            return recordReply(answer);
        });
}

// Builds one order whose lines cover the cases a delivery screen has to tell apart, and returns
// their uids so that a test can address each line by its role.
DeliveryDemoOrder seedDeliveryDemoOrder(Backend &backend, const QDate &deliveryDay)
{
    DeliveryDemoOrder out;
    const auto book = demoOrderBook(backend);
    // Without a book the uids come back empty, which callers can test for.
    if (!book)
        return out;
    const QJsonObject address { { QStringLiteral("firstname"), QStringLiteral("Kari") },
        { QStringLiteral("lastname"), QStringLiteral("Nordmann") },
        { QStringLiteral("address"), QStringLiteral("Storgata 1") },
        { QStringLiteral("postalCode"), QStringLiteral("0150") },
        { QStringLiteral("city"), QStringLiteral("Oslo") },
        { QStringLiteral("countryCode"), QStringLiteral("NO") },
        { QStringLiteral("mobile"), QStringLiteral("+4791234567") } };
    // A reference, since the lines and product types below have to land on this very order.
    auto &order = book->createOrder(QString::fromLatin1(kDemoStore),
        QJsonObject { { QStringLiteral("type"), QStringLiteral("ORDER") },
            { QStringLiteral("customerAddress"), address } });
    out.orderUid = order.orderUid;
    // Takes in the order's uid, so that each seeded order gets a delivery uid of its own, even
    // when this is called several times.
    out.deliveryUid = QStringLiteral("demo-delivery-home-") + order.orderUid;
    // Adds a line and returns its uid. It reads the uid from the last item, so it relies on
    // addItem() putting the new line at the end of this same order.
    auto add = [&](const char *product, qint64 quantity, const QString &delivery,
                   const QJsonObject &link = {}) {
        QJsonObject body { { QStringLiteral("productUid"), QString::fromLatin1(product) },
            { QStringLiteral("quantityOrdered"), quantity },
            { QStringLiteral("reservationType"), QStringLiteral("WAREHOUSE") } };
        // Left out rather than sent empty, so that the line is simply not on a delivery.
        if (!delivery.isEmpty())
            body.insert(QStringLiteral("deliveryUid"), delivery);
        if (!link.isEmpty())
            body.insert(QStringLiteral("orderItemLink"), link);
        book->addItem(order, body);
        return order.items.last().orderItemUid;
    };
    // Two lines without a delivery, of two pieces and of one, as quantities are in hundredths.
    out.first = add("demo-order-product-kopp", 200, {});
    out.second = add("demo-order-product-kaffe", 100, {});
    out.onDelivery = add("demo-order-product-kanne", 100, out.deliveryUid);
    // Added after the product it serves, because the link needs that line's uid. Both are on the
    // same delivery.
    out.service = add(kDemoServiceCarryIn, 100, out.deliveryUid,
        { { QStringLiteral("linkType"), QStringLiteral("SERVICE") },
            { QStringLiteral("orderItemUid"), out.onDelivery } });
    // On a delivery that is not the one kept below, so the order also holds a line that must not
    // show up on this delivery.
    out.elsewhere = add("demo-order-product-kopp", 100, QStringLiteral("demo-delivery-other"));
    out.package = add("demo-order-product-kanne", 100, {});
    // Done after the last line is added and by reference, so the new types stick. The product
    // types are set here because the bodies sent to the book do not name them; the lines are found
    // by uid, not by position.
    for (auto &item : order.items) {
        if (item.orderItemUid == out.package)
            item.productType = wire::ProductTypeENUM::packageFixed;
        if (item.orderItemUid == out.service)
            item.productType = wire::ProductTypeENUM::nonPhysical;
    }

    // Fills in the delivery that two of the lines already name; the uid here has to be the same as
    // on those lines.
    wire::OrderDeliveryResponseSchema delivery;
    delivery.deliveryUid = out.deliveryUid;
    delivery.deliveryState = wire::DeliveryStateENUM::new_;
    delivery.deliveryDate = wire::DateTime::local(deliveryDay);
    delivery.externalDeliveryReference = QStringLiteral("REF-77");
    auto &shipping = delivery.shipping;
    shipping.deliveryAddress = deliveryAddressFrom(address);
    shipping.deliveryProviderUid = QString::fromLatin1(kDemoProviderPost);
    shipping.deliveryProviderMethodUid = QString::fromLatin1(kDemoMethodHome);
    shipping.deliveryProviderMethodTimeslotUid = QString::fromLatin1(kDemoTimeslotEvening);
    // Name, start and end by position; they have to match the evening entry of homeTimeslots(),
    // whose uid is set just above.
    shipping.timeslot
        = { QStringLiteral("Kveld"), QStringLiteral("17:00"), QStringLiteral("21:00") };
    // Provider and method are repeated on the delivery itself from shipping, so that a reader of
    // either place gets the same answer.
    delivery.deliveryProviderUid = shipping.deliveryProviderUid;
    delivery.deliveryProviderMethodUid = shipping.deliveryProviderMethodUid;
    // Handed over only when complete, under the uid of the order, which ties the delivery to its
    // lines.
    keepOrderDelivery(backend, order.orderUid, delivery);
    return out;
}

} // namespace standin
