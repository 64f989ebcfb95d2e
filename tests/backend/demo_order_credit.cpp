/*
 * Answers requests to add order lines, lists the tenant's reasons and seeds sold orders to credit.
 * A line with a CREDIT link passes the PIN gate, gets its price from the line it credits, and is
 * then linked with that line in both directions; other lines go straight to the order book. The
 * PIN settings are kept per backend, so a test can change them while its backend runs. Orders come
 * from the book that demoOrderBook returns, which must exist for both adding and seeding.
 */
#include "demo_order_credit.h"

#include "demo_domains.h"
#include "demo_orders_book.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace standin {

namespace {

// Keyed by the backend's address, so several backends in one process keep separate settings.
// Entries are removed when their backend is destroyed.
QHash<const Backend *, std::shared_ptr<OrderCreditSettings>> &settingsByBackend()
{
    static QHash<const Backend *, std::shared_ptr<OrderCreditSettings>> all;
    return all;
}

// When the request's user token was minted (its signature is checked by
// rejectUnlessUser before this is asked).
qint64 tokenIssuedAt(const Request &request)
{
    // Reads the second part of a three-part token, base64url-encoded JSON, for "iat" in seconds. A
    // missing header, another number of parts or no "iat" gives 0, which the PIN gate sees as a
    // very old token and refuses.
    const QByteArray bearer = request.header("Authorization").mid(int(qstrlen("Bearer ")));
    const QList<QByteArray> parts = bearer.split('.');
    if (parts.size() != 3)
        return 0;
    const QByteArray payload = QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding);
    return qint64(
        QJsonDocument::fromJson(payload).object().value(QStringLiteral("iat")).toDouble());
}

wire::OrderLinkTypeSchema creditLinkTo(
    const wire::OrderResponseSchema &order, const QString &orderItemUid)
{
    wire::OrderLinkTypeSchema link;
    link.orderUid = order.orderUid;
    link.orderNumber = order.orderNumber;
    link.storeUid = order.storeUid;
    link.orderItemUid = orderItemUid;
    link.type = wire::OrderLinkTypeResponseENUM::credit;
    return link;
}

// Both orders are changed in place in the book, so the credit also shows when the credited order
// is read later. Every refusal comes before the first change, except what the book itself throws.
Reply addLine(Backend &backend, const Request &request, const PathParams &params)
{
    if (auto refusal = backend.rejectUnlessUser(request))
        return *refusal;
    const auto book = demoOrderBook(backend);
    if (!book)
        return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
    QJsonObject body = request.json().toObject();
    const QJsonObject link = body.value(QStringLiteral("orderItemLink")).toObject();
    try {
        auto &order = book->order(
            params.value(QStringLiteral("orderUid")), params.value(QStringLiteral("storeUid")));
        if (link.value(QStringLiteral("linkType")).toString() != u"CREDIT") {
            book->addItem(order, body);
            return recordReply(order);
        }
        const OrderCreditSettings &settings = orderCreditSettings(backend);
        // With a window of 30 seconds, a token 30 seconds old still passes and one of 31 is
        // refused. The gate applies to credit lines only, as ordinary ones have returned above.
        if (settings.pinRequiredForCredit
            && QDateTime::currentSecsSinceEpoch() - tokenIssuedAt(request)
                > settings.pinWindowSeconds)
            return Reply::error(403, QStringLiteral("ErrPinCodeRequired"),
                QStringLiteral("PIN-kode må bekreftes før retur"));
        const QString target = link.value(QStringLiteral("orderItemUid")).toString();
        // The credited line is found by its uid alone, so it may lie in another order, and in
        // another store, than the one in the path.
        wire::OrderResponseSchema *credited = book->orderWithItem(target);
        if (!credited)
            return Reply::error(404, QStringLiteral("ErrOrderItemNotFound"),
                QStringLiteral("Ordrelinjen finnes ikke"));
        // The link is made below on both lines, so the book gets the body without it.
        body.remove(QStringLiteral("orderItemLink"));
        // Credited at what the line was sold for, its discounts taken off
        // (a return keeps only discounts given on it): the catalogue price
        // would pay out more than was paid.
        if (!body.contains(QStringLiteral("itemPrice"))) {
            for (const auto &line : std::as_const(credited->items)) {
                // A line with quantity 0 has no unit price and would divide by zero, so no price
                // is filled in for it.
                if (line.orderItemUid != target || line.quantityOrdered == 0)
                    continue;
                // Quantities are in hundredths, hence the factor 100: a total of 45000 for
                // quantity 300 gives 15000 a unit, and 10000 for 300 rounds to 3333. The discounts
                // are set to 0 because the total already has them taken off.
                body.insert(QStringLiteral("itemPrice"),
                    double(std::llround(double(line.totalPrice) * 100.0 / line.quantityOrdered)));
                body.insert(QStringLiteral("itemDiscountAmount"), 0);
                body.insert(QStringLiteral("itemDiscountPercentage"), 0);
            }
        }
        book->addItem(order, body);
        // Valid only right after addItem, while the new line is the last one. It supplies the uid
        // and quantity used for the other side of the link.
        auto &added = order.items.last();
        added.orderLinks << creditLinkTo(*credited, target);
        for (auto &line : credited->items) {
            if (line.orderItemUid != target)
                continue;
            line.orderLinks << creditLinkTo(order, added.orderItemUid);
            // A credit line carries a negative quantity, so subtracting it raises the count: -100
            // takes 0 to 100.
            line.quantityCredited -= added.quantityOrdered;
        }
        return recordReply(order);
    } catch (const OrderBookError &error) {
        return Reply::error(error.status, error.code, error.message);
    }
}

// The reason's uid is made from its code, so "R2" gives "demo-reason-R2" and codes must stay
// unique across the types.
QJsonObject reason(const char *code, const char *description, const char *type)
{
    return { { QStringLiteral("code"), QString::fromLatin1(code) },
        { QStringLiteral("description"), QString::fromUtf8(description) },
        { QStringLiteral("reasonUid"), QStringLiteral("demo-reason-") + QString::fromLatin1(code) },
        { QStringLiteral("requiresReference"), false },
        { QStringLiteral("type"), QString::fromLatin1(type) } };
}

} // namespace

// Makes the default settings on first use. The reference stays good while other backends come and
// go, since the hash holds pointers and may move only those; it ends with this backend's entry.
OrderCreditSettings &orderCreditSettings(const Backend &backend)
{
    auto &slot = settingsByBackend()[&backend];
    if (!slot)
        slot = std::make_shared<OrderCreditSettings>();
    return *slot;
}

void registerOrderCreditDemo(Backend &backend)
{
    orderCreditSettings(backend);
    // The pointer serves only as a key here, as the backend is already being torn down. Without
    // the removal, a later backend at the same address would inherit the old settings.
    QObject::connect(
        &backend, &QObject::destroyed, [key = &backend] { settingsByBackend().remove(key); });
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString order = tenant + QStringLiteral("/stores/{storeUid}/orders/{orderUid}");
    backend.route("POST", order + QStringLiteral("/items"),
        [&backend](const Request &r, const PathParams &p) { return addLine(backend, r, p); });
    backend.route("GET", tenant + QStringLiteral("/reasons"),
        [&backend](const Request &r, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            QJsonArray items;
            if (r.query.queryItemValue(QStringLiteral("reasonType")) == u"RETURN") {
                items << reason("R2", "Feil vare", "RETURN") << reason("R1", "Angrerett", "RETURN");
            } else if (r.query.queryItemValue(QStringLiteral("reasonType")) == u"RMA") {
                items << reason("M1", "Defekt vare", "RMA") << reason("M2", "Feillevering", "RMA")
                      << reason("M3", "Overskudd", "RMA");
            } else {
                // Any other reason type, or none at all, gets the discount reason.
                items << reason("D1", "Kampanje", "DISCOUNT");
            }
            // The page size equals the number of reasons, so the list is always a single full
            // page.
            return Reply::json(QJsonObject { { QStringLiteral("items"), items },
                { QStringLiteral("paging"),
                    QJsonObject { { QStringLiteral("pageNumber"), 1 },
                        { QStringLiteral("pageSize"), items.size() },
                        { QStringLiteral("totalCount"), items.size() } } } });
        });
}

// Each call adds two new orders to the book. Without a book, all the uids come back empty.
CreditDemoOrders seedCreditDemoOrders(Backend &backend)
{
    using A = wire::AllowedActionENUM;
    CreditDemoOrders out;
    const auto book = demoOrderBook(backend);
    if (!book)
        return out;
    // Quantities are in hundredths: 300 is 3 pieces.
    auto line = [](const char *product, int quantity) {
        return QJsonObject { { QStringLiteral("productUid"), QString::fromLatin1(product) },
            { QStringLiteral("quantityOrdered"), quantity } };
    };
    const QJsonObject customer { { QStringLiteral("customerUid"),
                                     QStringLiteral("demo-customer-kari") },
        { QStringLiteral("customerAddress"),
            QJsonObject { { QStringLiteral("firstname"), QStringLiteral("Kari") },
                { QStringLiteral("lastname"), QStringLiteral("Nordmann") } } },
        { QStringLiteral("type"), QStringLiteral("ORDER") } };

    auto &oslo = book->createOrder(QString::fromLatin1(kDemoStore), customer);
    book->addItem(oslo, line("demo-order-product-kopp", 300));
    book->addItem(oslo, line("demo-order-product-kaffe", 100));
    book->addItem(oslo, line("demo-order-product-kanne", 100));
    QJsonObject kettle = line("demo-order-product-kanne", 100);
    kettle.insert(QStringLiteral("serialnumber"), QStringLiteral("SN-1001"));
    book->addItem(oslo, kettle);
    book->addItem(oslo, line("demo-order-product-kopp", 100));
    // Every line first becomes delivered and creditable, and the lines below then take out the
    // exceptions by index. The indexes follow the order of the addItem calls above, so a new line
    // belongs at the end.
    for (auto &item : oslo.items) {
        item.allowedActions = { A::credit, A::deliver };
        item.quantityDelivered = item.quantityOrdered;
    }
    // Credited equals ordered, so nothing is left to credit although the action is still allowed.
    oslo.items[1].quantityCredited = 100;
    oslo.items[2].allowedActions = { A::deliver };
    oslo.items[3].allowedActions = { A::credit, A::deliver, A::serialnumberRequired };
    oslo.items[4].reservationType = wire::SalesReservationTypeENUM::warehouse;
    oslo.items[4].quantityDelivered = 0;
    oslo.settleState = wire::OrderSettleStateENUM::complete;
    out.osloOrderUid = oslo.orderUid;
    out.osloOrderNumber = oslo.orderNumber;
    out.creditable = oslo.items[0].orderItemUid;
    out.finished = oslo.items[1].orderItemUid;
    out.unallowed = oslo.items[2].orderItemUid;
    out.serial = oslo.items[3].orderItemUid;
    out.reserved = oslo.items[4].orderItemUid;

    // Everything needed from the Oslo order has been copied out by now, so nothing relies on that
    // reference once another order is created.
    auto &bergen = book->createOrder(QStringLiteral("demo-store-bergen"), customer);
    book->addItem(bergen, line("demo-order-product-kopp", 200));
    bergen.items[0].allowedActions = { A::credit, A::deliver };
    bergen.items[0].quantityDelivered = 200;
    bergen.settleState = wire::OrderSettleStateENUM::complete;
    out.bergenOrderUid = bergen.orderUid;
    out.bergenLine = bergen.items[0].orderItemUid;
    return out;
}

} // namespace standin
