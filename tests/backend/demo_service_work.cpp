// Hours entries are kept per backend, so what the client adds, changes and
// deletes reads back; the sold ones point at orders of the demo order book.

#include "demo_service_work.h"

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/parties/service_hours_schemas.h"

#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <memory>

namespace standin {

namespace {

// Serves the hours booked on service orders, priced from hourly rates, and turns what is unsold
// into a sales order. One book, shared by the route handlers, holds the rates, the entries per
// service order and a counter for new uids. New and changed entries go through applyBody, which
// takes over the body's fields and works out the price again. An empty salesOrderUid means not
// sold: the sale route collects such items and entries, builds the order and then writes its uid
// into them. The demo order book has to be registered first, since seeding looks up its orders.
struct WorkBook {
    QList<wire::HourlyRateResponseSchema> rates;
    QMap<QString, QList<wire::ServiceHoursResponseSchema>> hours; // per service order, oldest first
    // Counts up for seeded and posted entries alike and never goes down, so a deleted entry's uid
    // is not handed out again. The seed takes 1 to 4; the first posted entry becomes
    // "demo-service-hours-5".
    int made = 0;

    // Searches the list in order and hands back a pointer into it, or null for an unknown uid. The
    // pointer holds because no handler changes the rates after seeding.
    const wire::HourlyRateResponseSchema *rate(const QString &uid) const
    {
        for (const auto &r : rates) {
            if (r.hourlyRateUid == uid)
                return &r;
        }
        return nullptr;
    }
};

// UTC, like the dates the seed counts back from, so the stamps do not depend on the machine's time
// zone.
wire::DateTime workNow()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// Money division to hundredths, halves away from zero.
qint64 priceOf(qint64 minutes, qint64 hourPrice)
{
    // Minutes times the price of an hour, so dividing by 60 gives the price: 45 minutes at 75000
    // make 3375000, and (3375000 + 30) / 60 is 56250.
    const qint64 product = minutes * hourPrice;
    // Integer division cuts towards zero, so half the divisor is added with the product's own
    // sign: 90 gives 120 / 60 = 2, 89 gives 119 / 60 = 1, and -90 gives -120 / 60 = -2.
    const qint64 half = product >= 0 ? 30 : -30;
    return (product + half) / 60;
}

// Shared by the seed, the POST and the PUT route. A field the body leaves out keeps the entry's
// value, so a body may carry just what changes; uids, creator and salesOrderUid are not taken from
// it.
void applyBody(WorkBook &book, wire::ServiceHoursResponseSchema &entry, const QJsonObject &body)
{
    if (body.contains(u"hourlyRateUid"))
        entry.hourlyRateUid = body.value(u"hourlyRateUid").toString();
    if (body.contains(u"note"))
        entry.note = body.value(u"note").toString();
    // A date that does not parse leaves the entry's date as it was instead of clearing it.
    if (body.contains(u"serviceDate"))
        entry.serviceDate = wire::DateTime::parse(body.value(u"serviceDate").toString())
                                .value_or(entry.serviceDate);
    // The present value is the fallback for a missing field and for one that is not a number. JSON
    // numbers are doubles, hence the casts both ways.
    entry.usedMinutes = qint64(body.value(u"usedMinutes").toDouble(double(entry.usedMinutes)));
    entry.billedMinutes
        = qint64(body.value(u"billedMinutes").toDouble(double(entry.billedMinutes)));
    // Looked up after the rate uid is taken over, so a change of rate brings its own hour price
    // with it.
    if (const auto *rate = book.rate(entry.hourlyRateUid))
        entry.hourPrice = rate->price;
    // Billed minutes are charged, not used ones: the seeded entry with 30 used and 20 billed at
    // 120000 costs 20 * 120000 / 60 = 40000.
    entry.totalPrice = priceOf(entry.billedMinutes, entry.hourPrice);
    entry.lastModifiedAt = workNow();
}

wire::HourlyRateResponseSchema rate(const char *uid, const char *name, qint64 price)
{
    wire::HourlyRateResponseSchema r;
    r.hourlyRateUid = QString::fromLatin1(uid);
    r.name = QString::fromUtf8(name);
    r.price = price;
    r.createdAt = workNow();
    r.createdBy = QStringLiteral("Demo Manager");
    r.lastModifiedAt = r.createdAt;
    r.lastModifiedBy = r.createdBy;
    return r;
}

// A copy of a demo order in another state, for entries sold on it.
QString orderInState(Backend &backend, const QString &number, wire::OrderOrderStateENUM state)
{
    // Without an order book, or without order "100041" in it, the uid comes back empty, and the
    // entry seeded with it then counts as unsold.
    const auto orders = demoOrderBook(backend);
    if (!orders)
        return {};
    const auto found = orders->search(
        QJsonObject { { QStringLiteral("orderNumber"), QStringLiteral("100041") } }, {});
    if (found.items.isEmpty())
        return {};
    // A copy by value, so the new uid, number and states below leave the source order untouched.
    wire::OrderResponseSchema copy = found.items.constFirst();
    copy.orderUid = QStringLiteral("demo-service-sale-") + number;
    copy.orderNumber = number;
    copy.orderState = state;
    // The source order is settled; the copy must not carry that over into its new state.
    copy.settleState = wire::OrderSettleStateENUM::notStarted;
    orders->insertOrders({ copy });
    return copy.orderUid;
}

QString settledOrder(Backend &backend)
{
    const auto orders = demoOrderBook(backend);
    if (!orders)
        return {};
    const auto found = orders->search(
        QJsonObject { { QStringLiteral("orderNumber"), QStringLiteral("100041") } }, {});
    if (found.items.isEmpty())
        return {};
    // Paid in cash when it was seeded: settled.
    return found.items.constFirst().orderUid;
}

void seed(WorkBook &book, Backend &backend)
{
    // The rates come before the entries, because applyBody reads the hour price from them.
    book.rates = { rate(kDemoHourlyRateWorkshop, "Verkstedtime", 75000),
        rate(kDemoHourlyRateRush, "Hastetime", 120000) };
    const QString uid = QString::fromLatin1(kDemoWorkServiceOrder);
    const QDateTime today = QDateTime::currentDateTimeUtc();
    // Fills in what a request body cannot set and leaves the rest to applyBody, so seeded entries
    // are priced by the same path as posted ones.
    const auto entry = [&](const char *rateUid, qint64 used, qint64 billed, const char *note,
                           const QString &salesOrderUid, int daysAgo) {
        wire::ServiceHoursResponseSchema e;
        e.serviceHoursUid = QStringLiteral("demo-service-hours-%1").arg(++book.made);
        e.serviceOrderUid = uid;
        e.tenantUserUid = QStringLiteral("demo-user-verksted");
        e.tenantUserDisplayName = QStringLiteral("Vera Verksted");
        e.salesOrderUid = salesOrderUid;
        e.createdAt = wire::DateTime::fromQDateTime(today.addDays(-daysAgo));
        e.createdBy = e.tenantUserDisplayName;
        // Set before applyBody, which keeps it because the seed's body has no serviceDate.
        e.serviceDate = e.createdAt;
        applyBody(book, e,
            QJsonObject { { QStringLiteral("hourlyRateUid"), QString::fromLatin1(rateUid) },
                { QStringLiteral("usedMinutes"), double(used) },
                { QStringLiteral("billedMinutes"), double(billed) },
                { QStringLiteral("note"), QString::fromUtf8(note) } });
        book.hours[uid] << e;
    };
    // Called from the oldest day to the latest, since the lists are kept oldest first and the GET
    // route turns them round without sorting.
    entry(kDemoHourlyRateWorkshop, 60, 60, "Feilsøking", settledOrder(backend), 4);
    entry(kDemoHourlyRateWorkshop, 45, 45, "Demontering",
        orderInState(backend, QStringLiteral("100090"), wire::OrderOrderStateENUM::canceled), 3);
    entry(kDemoHourlyRateRush, 30, 20, "Hastebestilling av glass",
        orderInState(backend, QStringLiteral("100091"), wire::OrderOrderStateENUM::open), 2);
    // The empty order uid leaves this entry for the sale route: 75 billed minutes at 75000 come to
    // 93750.
    entry(kDemoHourlyRateWorkshop, 90, 75, "Montering av nytt glass", {}, 1);
}

} // namespace

void registerServiceWorkDemo(Backend &backend, ServiceItemsOf itemsOf, ServiceCustomerOf customerOf)
{
    // The handlers hold the book by shared pointer, so it lives on after this function returns.
    auto book = std::make_shared<WorkBook>();
    seed(*book, backend);
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString hours
        = tenant + QStringLiteral("/stores/{storeUid}/serviceorders/{serviceOrderUid}/hours");
    // Wraps a handler in the checks these routes share: the user is checked first, then the tenant
    // in the path, and the handler runs when both pass. A route added through this helper needs
    // neither check of its own.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            if (p.value(QStringLiteral("tenantUid")) != QLatin1String(kDemoTenant))
                return Reply::error(404, QStringLiteral("ErrTenantNotFound"),
                    QStringLiteral("Ukjent kunde av systemet"));
            return handler(r, p);
        });
    };
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrServiceHoursNotFound"), QStringLiteral("Timene finnes ikke"));
    };

    // Lines of the sale: a product of the demo order book carrying the
    // service line's name, item code and price; work is named by its rate
    // and carries the entry's note. The order is the service order's
    // customer's.
    on("POST", tenant + QStringLiteral("/stores/{storeUid}/serviceorders/{serviceOrderUid}/orders"),
        [&backend, book, itemsOf, customerOf](const Request &r, const PathParams &p) {
            const QString uid = p.value(QStringLiteral("serviceOrderUid"));
            // Points at the service order book's own list, not a copy: the marks set further down
            // must land there. Null, or an unset itemsOf, is answered with 404.
            auto *items = itemsOf ? itemsOf(uid) : nullptr;
            const auto orders = demoOrderBook(backend);
            if (!items || !orders)
                return Reply::error(404, QStringLiteral("ErrServiceOrderNotFound"),
                    QStringLiteral("Serviceordren finnes ikke"));
            // The lines are gathered before an order is made, so items and hours can be treated
            // alike and an empty sale is refused in time.
            struct Line {
                QString name;
                QString sku;
                QString note;
                qint64 price;
                qint64 quantity;
            };
            QList<Line> lines;
            for (const auto &item : std::as_const(*items)) {
                // What already names a sales order is skipped, so a later sale of the same service
                // order takes just what was added since.
                if (item.salesOrderUid.isEmpty())
                    lines << Line { item.name, item.sku, item.note,
                        item.price == 0 ? item.originalPrice : item.price, item.quantity };
            }
            // A reference, since the entries are marked through it below. For a service order
            // without hours it adds an empty list, which reads back the same as none.
            auto &hours = book->hours[uid];
            for (const auto &entry : std::as_const(hours)) {
                if (entry.salesOrderUid.isEmpty()) {
                    const auto *rate = book->rate(entry.hourlyRateUid);
                    const QString name = rate ? rate->name : entry.note;
                    // The line's price is the entry's total, not its hour price. Work has no item
                    // code, so the sku stays empty.
                    lines << Line { name, QString(), entry.note, entry.totalPrice, 100 };
                }
            }
            // Answered before createOrder, so selling the same service order twice in a row gives
            // 400 and leaves no empty order behind.
            if (lines.isEmpty())
                return Reply::error(400, QStringLiteral("ErrNothingToSell"),
                    QStringLiteral("Alt er allerede solgt"));
            // The body may name another store as the seller; without one, the store in the path
            // sells.
            QString seller = r.json().toObject().value(u"sellerStoreUid").toString();
            if (seller.isEmpty())
                seller = p.value(QStringLiteral("storeUid"));
            try {
                QJsonObject made;
                // The key is left out altogether when there is no customer, rather than sent as an
                // empty uid.
                if (const QString customer = customerOf ? customerOf(uid) : QString();
                    !customer.isEmpty())
                    made.insert(QStringLiteral("customerUid"), customer);
                auto &order = orders->createOrder(seller, made);
                for (const Line &line : lines) {
                    // Each line is added under the same demo product with its own price and
                    // quantity. The product's name, code and note do not fit the service line and
                    // are replaced right after.
                    orders->addItem(order,
                        QJsonObject { { QStringLiteral("productUid"),
                                          QStringLiteral("demo-order-product-kaffe") },
                            { QStringLiteral("itemPrice"), double(line.price) },
                            { QStringLiteral("quantityOrdered"), double(line.quantity) } });
                    // Relies on addItem putting the new item at the end of the order's items.
                    auto &sold = order.items.last();
                    sold.name = line.name;
                    sold.sku = line.sku;
                    sold.note = line.note;
                }
                // Marking waits until the last line is in: an OrderBookError thrown by createOrder
                // or addItem skips both loops, and the items and hours stay unsold.
                for (auto &item : *items) {
                    if (item.salesOrderUid.isEmpty())
                        item.salesOrderUid = order.orderUid;
                }
                // Uses the same test as the gathering above, so the entries marked are exactly
                // those that became lines.
                for (auto &entry : hours) {
                    if (entry.salesOrderUid.isEmpty())
                        entry.salesOrderUid = order.orderUid;
                }
                return recordReply(order, 201);
            } catch (const OrderBookError &error) {
                // The order book's own status and code are passed on, so the client sees the
                // refusal as if it had asked the order book itself.
                return Reply::error(error.status, error.code, error.message);
            }
        });
    on("GET", tenant + QStringLiteral("/hourlyrates"),
        [book](const Request &r, const PathParams &) {
            return recordReply(pageOf<wire::HourlyRateListResponse>(book->rates, r, 50));
        });
    on("GET", hours, [book](const Request &r, const PathParams &p) {
        // A copy, so turning it round leaves the stored order alone; value() also gives an empty
        // list for an unknown service order without adding one.
        auto list = book->hours.value(p.value(QStringLiteral("serviceOrderUid")));
        // Newest first unless "ASC" is asked for, and turned before paging so that the first page
        // holds the newest entries.
        if (r.query.queryItemValue(QStringLiteral("sortDirection")) != u"ASC")
            std::reverse(list.begin(), list.end());
        return recordReply(pageOf<wire::ServiceHoursListResponse>(list, r, 50));
    });
    on("POST", hours, [book](const Request &r, const PathParams &p) {
        const QJsonObject body = r.json().toObject();
        // Checked before a uid is drawn: without a known rate, a new entry would have no hour
        // price to be charged at.
        if (!book->rate(body.value(u"hourlyRateUid").toString()))
            return Reply::error(
                400, QStringLiteral("ErrValidation"), QStringLiteral("Timesatsen finnes ikke"));
        wire::ServiceHoursResponseSchema e;
        e.serviceHoursUid = QStringLiteral("demo-service-hours-%1").arg(++book->made);
        e.serviceOrderUid = p.value(QStringLiteral("serviceOrderUid"));
        e.tenantUserUid = QStringLiteral("demo-user-1001");
        e.tenantUserDisplayName = QStringLiteral("Demo Manager");
        e.createdAt = workNow();
        e.createdBy = e.tenantUserDisplayName;
        applyBody(*book, e, body);
        book->hours[e.serviceOrderUid] << e;
        return recordReply(e, 201);
    });
    on("PUT", hours + QStringLiteral("/{serviceHoursUid}"),
        [book, notFound](const Request &r, const PathParams &p) {
            // A reference into the book, so applyBody changes the stored entry and the reply shows
            // it with its new price.
            auto &list = book->hours[p.value(QStringLiteral("serviceOrderUid"))];
            for (auto &e : list) {
                if (e.serviceHoursUid == p.value(QStringLiteral("serviceHoursUid"))) {
                    applyBody(*book, e, r.json().toObject());
                    return recordReply(e);
                }
            }
            return notFound();
        });
    on("DELETE", hours + QStringLiteral("/{serviceHoursUid}"),
        [book, notFound](const Request &, const PathParams &p) {
            auto &list = book->hours[p.value(QStringLiteral("serviceOrderUid"))];
            // removeIf gives the number of entries removed; zero means the uid was not in this
            // service order's list and becomes the 404.
            const auto removed = list.removeIf([&p](const auto &e) {
                return e.serviceHoursUid == p.value(QStringLiteral("serviceHoursUid"));
            });
            return removed ? Reply::empty() : notFound();
        });
}

} // namespace standin
