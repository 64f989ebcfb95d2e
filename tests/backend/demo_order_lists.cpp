/*
 * Builds a set of demo orders, and searches and sorts lists of orders in memory. Small builders
 * make lines, settlements and orders; an order takes its totals from its lines, settle() closes
 * it, and special fields are overwritten afterwards. A search reads the request body into an
 * OrderSearchCriteria, whose matches() tests one order at a time, and sortOrdersForSearch() then
 * puts the hits in order by keys made once per order. Quantities are in hundredths, so 100 means
 * one piece. Apart from the seeded flag, nothing is kept between calls.
 */
#include "demo_order_lists.h"

#include "demo_domains.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace standin {

namespace {

using namespace wire;

// The clock time is UTC whatever zone the machine is in, while the days passed in come from the
// local calendar.
QDateTime at(const QDate &day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute), Qt::UTC);
}

OrderItemResponseSchema line(const QString &uid, const QString &productUid, const QString &name,
    qint64 quantity, qint64 price)
{
    OrderItemResponseSchema item;
    item.orderItemUid = uid;
    item.productUid = productUid;
    item.sku = productUid.toUpper();
    item.name = name;
    item.productType = ProductTypeENUM::stock;
    item.quantityOrdered = quantity;
    // Taken from the shelf when sold: reserved until delivered.
    item.quantityReserved = quantity > 0 ? quantity : 0;
    item.itemPrice = price;
    item.originalItemPrice = price;
    // The quantity is in hundredths: 200 at 129900 gives 200 * 129900 / 100 = 259800, and a
    // credited -100 at 899900 gives -899900. Multiplying before dividing keeps part quantities
    // from being lost to integer division.
    item.totalPrice = quantity * price / 100;
    item.warehouseUid = QLatin1String(kDemoWarehouse);
    item.warehouseName = QStringLiteral("Demo warehouse");
    // A credited line has a negative quantity and holds no stock, so a search by hasReservedLines
    // does not count it.
    item.reservationType
        = quantity > 0 ? SalesReservationTypeENUM::warehouse : SalesReservationTypeENUM::none;
    item.allowDelivery = AllowDeliveryENUM::yes;
    return item;
}

// A finished settlement, created, modified and settled at one moment. The amount may be negative,
// as for the credit order. A caller that wants a partly paid settlement sets paymentAmount on the
// result.
SettlementResponseSchema settlement(const QString &uid, const QString &code, const QString &name,
    qint64 amount, const QDateTime &when)
{
    SettlementResponseSchema s;
    s.settlementUid = uid;
    s.settlementCode = code;
    s.settlementName = name;
    s.amount = amount;
    s.state = SettlementStateENUM::complete;
    s.createdAt = DateTime::fromQDateTime(when);
    s.lastModifiedAt = s.createdAt;
    s.settledAt = s.createdAt;
    s.storeUid = QLatin1String(kDemoStore);
    return s;
}

// An order starts unsettled and undelivered, with its whole total remaining; settle() and the
// callers move it on from there. Without items its totals are 0, and the caller fills in what it
// needs.
OrderResponseSchema order(const QString &uid, const QString &number, OrderOrderStateENUM state,
    const QDateTime &created, QList<OrderItemResponseSchema> items = {})
{
    OrderResponseSchema o;
    o.orderUid = uid;
    o.orderNumber = number;
    o.type = OrderTypeENUM::order;
    o.orderState = state;
    o.settleState = OrderSettleStateENUM::notStarted;
    o.deliveryState = OrderDeliveryStateENUM::notStarted;
    o.storeUid = QLatin1String(kDemoStore);
    o.storeName = QStringLiteral("Demo store");
    o.tenantUserUid = QStringLiteral("demo-user-1002");
    o.tenantUserDisplayName = QStringLiteral("Demo Seller");
    o.tillUid = QLatin1String(kDemoTill);
    o.createdAt = DateTime::fromQDateTime(created);
    o.lastModifiedAt = o.createdAt;
    // Summed before the items are moved away, as the moved-from list can no longer be relied on.
    // Changes made to a line later do not reach these totals.
    qint64 total = 0;
    for (const auto &item : items)
        total += item.totalPrice;
    o.items = std::move(items);
    o.orderTotals.grandTotal = total;
    o.orderTotals.subtotal = total;
    o.settlementTotals.totals = total;
    o.settlementTotals.remaining = total;
    return o;
}

// Marks the order as paid in full without adding up the settlements, so the caller must pass
// amounts that fit the order. The delivery state is left alone, since an order can be paid and
// still undelivered, and lastModifiedAt stays at the creation time.
void settle(OrderResponseSchema &o, const QDateTime &when, QList<SettlementResponseSchema> with)
{
    o.orderState = OrderOrderStateENUM::complete;
    o.settleState = OrderSettleStateENUM::complete;
    o.settledAt = DateTime::fromQDateTime(when);
    o.settlements = std::move(with);
    o.settlementTotals.remaining = 0;
}

// The uid may be empty for a walk-in customer. The free-text query still finds such an order by
// name or mobile, but isCustomerOrder leaves it out.
void customer(
    OrderResponseSchema &o, const QString &uid, const QString &name, const QString &mobile)
{
    o.customerUid = uid;
    o.customerAddress.displayName = name;
    o.customerAddress.mobile = mobile;
}

} // namespace

namespace {
// Shared by the whole process: once turned on it stays on until setOrderListsDemoSeeded(false) is
// called, also across tests run in the same process.
bool g_seeded = false;
} // namespace

bool orderListsDemoSeeded()
{
    return g_seeded;
}

void setOrderListsDemoSeeded(bool seeded)
{
    g_seeded = seeded;
}

// Read from the clock on each call, so the demo orders move with the date, and a test that wrote
// down a fixed day would stop matching them.
QDate orderSearchDemoBusyDay()
{
    return QDate::currentDate();
}

// Twelve orders made by hand, then the 30 of the busy day: 42 in all. The first ones must keep
// their places, because the credit further down reaches the order it credits by index. Of the
// twelve, only the open order and the credit are dated today; the others are from yesterday, so a
// search for today's orders gives 32.
QList<OrderResponseSchema> orderSearchDemoOrders()
{
    const QDate today = orderSearchDemoBusyDay();
    const QDate yesterday = today.addDays(-1);
    QList<OrderResponseSchema> out;

    auto parked = order(QStringLiteral("search-parked-1"), QStringLiteral("300001"),
        OrderOrderStateENUM::parked, at(yesterday, 10),
        { line(QStringLiteral("search-parked-1-l1"),
            QStringLiteral("demo-product-scanpan-stekepanne-28"),
            QStringLiteral("Classic stekepanne 28 cm"), 100, 49900) });
    // The one order here that is given a valid-until time. Sorted by validUntil it comes last
    // ascending and first descending, because a missing time sorts lowest.
    parked.validUntil = DateTime::fromQDateTime(at(today.addDays(14), 22));
    // The tags belong to the text, so a view that shows the note as plain text must show them as
    // they stand.
    parked.note = QStringLiteral("Customer returns on Friday <b>not bold</b>");
    // A name and a mobile without a customer uid: the case of a guest who is not a registered
    // customer.
    customer(parked, {}, QStringLiteral("Walk-in Guest"), QStringLiteral("+4790000001"));
    out << parked;

    auto confirmed = order(QStringLiteral("search-confirmed-1"), QStringLiteral("300002"),
        OrderOrderStateENUM::confirmed, at(yesterday, 11),
        { line(QStringLiteral("search-confirmed-1-l1"),
              QStringLiteral("demo-product-devold-expedition"),
              QStringLiteral("Expedition ullgenser"), 200, 129900),
            line(QStringLiteral("search-confirmed-1-l2"),
                QStringLiteral("demo-product-scanpan-stekepanne-28"),
                QStringLiteral("Classic stekepanne 28 cm"), 100, 49900) });
    customer(confirmed, QStringLiteral("demo-customer-10001"), QStringLiteral("Kari Nordmann"),
        QStringLiteral("+4790000002"));
    out << confirmed;

    auto openElsewhere = order(QStringLiteral("search-open-other-till"), QStringLiteral("300003"),
        OrderOrderStateENUM::open, at(today, 8),
        { line(QStringLiteral("search-open-other-till-l1"), QStringLiteral("demo-product-swix-v40"),
            QStringLiteral("V40 blå festevoks"), 300, 9900) });
    // Replaces the till that order() filled in; the store stays the same, so a filter on the store
    // still finds it.
    openElsewhere.tillUid = QStringLiteral("demo-till-2");
    out << openElsewhere;

    // Settled with one receipt: a serial-numbered line with GTINs.
    auto settledOne = order(QStringLiteral("search-settled-1"), QStringLiteral("300004"),
        OrderOrderStateENUM::complete, at(yesterday, 12),
        { line(QStringLiteral("search-settled-1-l1"),
            QStringLiteral("demo-product-norrona-falketind"),
            QStringLiteral("Falketind Gore-Tex jakke"), 100, 899900) });
    settledOne.items[0].serialnumber = QStringLiteral("SN-4711-0815");
    settledOne.items[0].orderReceiptUid = QStringLiteral("search-receipt-1");
    settledOne.items[0].quantityDelivered = 100;
    settledOne.items[0].gtins
        = { { QStringLiteral("7070000000017"), true, QStringLiteral("EAN13") },
              { QStringLiteral("7070000000024"), false, QStringLiteral("EAN13") } };
    settle(settledOne, at(yesterday, 12, 5),
        { settlement(QStringLiteral("search-s-1"), QStringLiteral("CARD"), QStringLiteral("Kort"),
            899900, at(yesterday, 12, 5)) });
    // Set separately because settle() does not touch the delivery state.
    settledOne.deliveryState = OrderDeliveryStateENUM::complete;
    out << settledOne;

    // Settled with two receipts, a campaign discount on one line.
    auto settledTwo = order(QStringLiteral("search-settled-2"), QStringLiteral("300005"),
        OrderOrderStateENUM::complete, at(yesterday, 13),
        { line(QStringLiteral("search-settled-2-l1"),
              QStringLiteral("demo-product-scanpan-stekepanne-28"),
              QStringLiteral("Classic stekepanne 28 cm"), 200, 39900),
            line(QStringLiteral("search-settled-2-l2"), QStringLiteral("demo-product-swix-v40"),
                QStringLiteral("V40 blå festevoks"), 100, 9900) });
    // The receipt is named per line, so two lines with different receipt uids give one order with
    // two receipts.
    settledTwo.items[0].orderReceiptUid = QStringLiteral("search-receipt-2a");
    settledTwo.items[1].orderReceiptUid = QStringLiteral("search-receipt-2b");
    // Set after order() has summed the lines, so the order total stays at 79800 + 9900 = 89700,
    // which is also the sum of the two settlements below.
    settledTwo.items[0].itemDiscountAmount = 10000;
    OrderDiscountResponseSchema campaign;
    campaign.orderDiscountUid = QStringLiteral("search-discount-1");
    campaign.name = QStringLiteral("Spring campaign");
    campaign.origin = DiscountOriginENUM::campaign;
    campaign.type = DiscountTypeENUM::amount;
    campaign.amount = 10000;
    campaign.scope = DiscountScopeENUM::specificLine;
    // Taken from the line itself, so the discount keeps pointing at it if the line's uid is
    // changed above.
    campaign.orderItemUids = { settledTwo.items[0].orderItemUid };
    settledTwo.discounts = { campaign };
    settle(settledTwo, at(yesterday, 13, 10),
        { settlement(QStringLiteral("search-s-2a"), QStringLiteral("CASH"),
              QStringLiteral("Kontant"), 79800, at(yesterday, 13, 5)),
            settlement(QStringLiteral("search-s-2b"), QStringLiteral("CARD"),
                QStringLiteral("Card"), 9900, at(yesterday, 13, 10)) });
    customer(settledTwo, QStringLiteral("demo-customer-10001"), QStringLiteral("Kari Nordmann"),
        QStringLiteral("+4790000002"));
    out << settledTwo;

    // An invoice with a balance and a due date; the customer pays later.
    auto invoice = order(QStringLiteral("search-invoice-1"), QStringLiteral("300006"),
        OrderOrderStateENUM::complete, at(yesterday, 14),
        { line(QStringLiteral("search-invoice-1-l1"),
            QStringLiteral("demo-product-devold-expedition"),
            QStringLiteral("Expedition ullgenser"), 500, 129900) });
    auto invoiceSettlement = settlement(QStringLiteral("search-s-invoice"),
        QStringLiteral("INVOICE"), QStringLiteral("Faktura"), 649500, at(yesterday, 14, 5));
    // Leaves a balance of 649500 - 200000 = 449500 when nothing is credited, which is what makes
    // the order match the UNPAID status although its order state is complete.
    invoiceSettlement.paymentAmount = 200000;
    invoiceSettlement.paymentCount = 1;
    // The due date travels as ISO text in a parameter of the settlement, not as a date field of
    // the order.
    invoiceSettlement.parameters
        = { { QStringLiteral("DUE_DATE"), at(today.addDays(30), 0).toString(Qt::ISODate),
            QStringLiteral("Forfallsdato"), TenantPaymentMethodParameterTypeENUM::date } };
    settle(invoice, at(yesterday, 14, 5), { invoiceSettlement });
    customer(invoice, QStringLiteral("demo-customer-10002"), QStringLiteral("Nordic Office AS"),
        QStringLiteral("+4790000003"));
    out << invoice;

    // A pre-payment and the settlement that it paid, and a gift card sold.
    auto prePaid = order(QStringLiteral("search-prepaid-1"), QStringLiteral("300007"),
        OrderOrderStateENUM::complete, at(yesterday, 15),
        { line(QStringLiteral("search-prepaid-1-l1"),
              QStringLiteral("demo-product-devold-expedition"),
              QStringLiteral("Expedition ullgenser"), 100, 129900),
            line(QStringLiteral("search-prepaid-1-l2"), QStringLiteral("demo-giftcard"),
                QStringLiteral("Gift card"), 100, 50000) });
    // line() makes every line a stock product, so the type is replaced here. The line still counts
    // 50000 towards the order total.
    prePaid.items[1].productType = ProductTypeENUM::vexagiftcard;
    prePaid.items[1].properties = { { QStringLiteral("search-prop-1"),
        QStringLiteral("VEXAGIFTCARD_NUMBER"), QStringLiteral("6280001234567890") } };
    // Markup in a value again, this time in a property of a line rather than in the note.
    prePaid.items[0].properties = { { QStringLiteral("search-prop-2"),
        QStringLiteral("ORDERITEM_REFERENCE"), QStringLiteral("Ref <i>42</i>") } };
    // The two settlements are half an hour apart and add up to the order: 50000 + 129900 = 179900,
    // the sweater and the gift card together. The order counts as settled at the later time.
    settle(prePaid, at(yesterday, 15, 30),
        { settlement(QStringLiteral("search-s-pre"), QStringLiteral("PREPAYMENT"),
              QStringLiteral("Pre-payment"), 50000, at(yesterday, 15, 0)),
            settlement(QStringLiteral("search-s-rest"), QStringLiteral("CARD"),
                QStringLiteral("Card"), 129900, at(yesterday, 15, 30)) });
    out << prePaid;

    auto payment = order(QStringLiteral("search-payment-1"), QStringLiteral("300008"),
        OrderOrderStateENUM::complete, at(yesterday, 16));
    payment.type = OrderTypeENUM::payment;
    // There are no lines to sum, so the grand total is set by hand to the amount of the
    // settlement.
    payment.orderTotals.grandTotal = 200000;
    settle(payment, at(yesterday, 16),
        { settlement(QStringLiteral("search-s-payment"), QStringLiteral("CASH"),
            QStringLiteral("Cash"), 200000, at(yesterday, 16)) });
    customer(payment, QStringLiteral("demo-customer-10002"), QStringLiteral("Nordic Office AS"),
        QStringLiteral("+4790000003"));
    out << payment;

    auto otherStore = order(QStringLiteral("search-other-store-1"), QStringLiteral("300009"),
        OrderOrderStateENUM::confirmed, at(yesterday, 9),
        { line(QStringLiteral("search-other-store-1-l1"), QStringLiteral("demo-product-swix-v40"),
            QStringLiteral("V40 blå festevoks"), 100, 9900) });
    // Both store fields replace those from order(). The deliverFromStoreUids filter follows
    // storeUid too, so this order answers to the other store in both filters.
    otherStore.storeUid = QStringLiteral("demo-store-bergen");
    otherStore.storeName = QStringLiteral("Demo store Bergen");
    out << otherStore;

    // Sold, not delivered: reserved in the warehouse, on a purchase order
    // and on a purchase request; one line delivered on a delivery.
    auto sold = order(QStringLiteral("search-sold-1"), QStringLiteral("300010"),
        OrderOrderStateENUM::complete, at(yesterday, 17),
        { line(QStringLiteral("search-sold-1-l1"),
              QStringLiteral("demo-product-scanpan-stekepanne-28"),
              QStringLiteral("Classic stekepanne 28 cm"), 100, 49900),
            line(QStringLiteral("search-sold-1-l2"),
                QStringLiteral("demo-product-devold-expedition"),
                QStringLiteral("Expedition ullgenser"), 100, 129900),
            line(QStringLiteral("search-sold-1-l3"),
                QStringLiteral("demo-product-norrona-falketind"),
                QStringLiteral("Falketind Gore-Tex jakke"), 100, 899900) });
    sold.items[0].reservationType = SalesReservationTypeENUM::warehouse;
    sold.items[0].quantityReserved = 100;
    sold.items[0].deliveryUid = QStringLiteral("search-delivery-1");
    // Lines two and three replace the warehouse reservation that line() gives, so this one order
    // matches a search for any of the three reservation types. The third line keeps the reserved
    // quantity of 100 it got from line().
    sold.items[1].reservationType = SalesReservationTypeENUM::purchaseorder;
    sold.items[1].quantityReserved = 100;
    sold.items[2].reservationType = SalesReservationTypeENUM::requestPurchaseorder;
    settle(sold, at(yesterday, 17, 5),
        { settlement(QStringLiteral("search-s-sold"), QStringLiteral("CARD"),
            QStringLiteral("Card"), 1079700, at(yesterday, 17, 5)) });
    sold.deliveryState = OrderDeliveryStateENUM::notStarted;
    customer(sold, QStringLiteral("demo-customer-10001"), QStringLiteral("Kari Nordmann"),
        QStringLiteral("+4790000002"));
    out << sold;

    // A credit of the first settled order, linked both ways.
    auto credit = order(QStringLiteral("search-credit-1"), QStringLiteral("300011"),
        OrderOrderStateENUM::complete, at(today, 9),
        { line(QStringLiteral("search-credit-1-l1"),
            QStringLiteral("demo-product-norrona-falketind"),
            QStringLiteral("Falketind Gore-Tex jakke"), -100, 899900) });
    // The credit line points at the sold line by order uid, line uid and order number, so these
    // texts must stay equal to those of the first settled order above.
    credit.items[0].orderLinks = { { QStringLiteral("search-settled-1"),
        QStringLiteral("search-settled-1-l1"), QStringLiteral("300004"), QLatin1String(kDemoStore),
        OrderLinkTypeResponseENUM::credit } };
    settle(credit, at(today, 9, 5),
        { settlement(QStringLiteral("search-s-credit"), QStringLiteral("CARD"),
            QStringLiteral("Card"), -899900, at(today, 9, 5)) });
    out << credit;
    // Index 3 is that settled order, after the parked, the confirmed and the open one. It is
    // changed inside the list because the list holds its own copy; a change to settledOne would no
    // longer reach it. An order inserted before it would shift the index and put the link on the
    // wrong order.
    out[3].items[0].orderLinks = { { QStringLiteral("search-credit-1"),
        QStringLiteral("search-credit-1-l1"), QStringLiteral("300011"), QLatin1String(kDemoStore),
        OrderLinkTypeResponseENUM::credit } };
    out[3].items[0].quantityCredited = 100;

    // The uid holds characters with a meaning in URLs, so a request for this order works only when
    // the uid is percent-encoded in the path.
    auto odd = order(QLatin1String(kOrderSearchDemoOddUid), QStringLiteral("300012"),
        OrderOrderStateENUM::confirmed, at(yesterday, 8),
        { line(QStringLiteral("odd-l1"), QStringLiteral("demo-product-swix-v40"),
            QStringLiteral("V40 blå festevoks"), 100, 9900) });
    out << odd;

    // The busy day: more settled orders than one page holds.
    out << orderSearchBusyDayOrders(kOrderSearchDemoBusyDayCount);
    return out;
}

// The uids and numbers count up together: with the defaults, n = 5 gives "search-busy-5" and
// 310005. Calls whose results are put in one list need different prefixes and number ranges to
// stay unique.
QList<OrderResponseSchema> orderSearchBusyDayOrders(
    int count, const QString &uidPrefix, int firstNumber)
{
    const QDate today = orderSearchDemoBusyDay();
    // The 16 hours from here are 57600 seconds. For 30 orders, 57600 / 30 = 1920 is capped at 600,
    // so the last one starts at 11:50; for 1000 the step is 57 and the last starts at 22:49:03.
    // The inner max avoids dividing by a count of 0. The outer one keeps the step at 1 or more, so
    // beyond 57600 orders they run past the 16 hours.
    const QDateTime opening(today, QTime(7, 0), Qt::UTC);
    // Ten minutes apart while they fit the opening hours, closer when not.
    const int step = std::max(1, std::min(600, 16 * 3600 / std::max(1, count)));
    QList<OrderResponseSchema> out;
    out.reserve(count);
    for (int n = 0; n < count; ++n) {
        const QString uid = uidPrefix + QString::number(n);
        const QDateTime created = opening.addSecs(qint64(n) * step);
        // Half a step after creation, held between 1 and 60 seconds: 60 at a step of 600, 28 at a
        // step of 57. An order is thus never settled later than the next one is created.
        const QDateTime settled = created.addSecs(std::min(60, std::max(1, step / 2)));
        // Prices rise by 333 from 1001 up to 333668 and start over after 1000 orders, so
        // neighbours differ in amount. With a quantity of 100 the total equals the price.
        auto busy
            = order(uid, QString::number(firstNumber + n), OrderOrderStateENUM::complete, created,
                { line(uid + QStringLiteral("-l1"), QStringLiteral("demo-product-swix-v40"),
                    QStringLiteral("V40 blå festevoks"), 100, 1001 + 333 * (n % 1000)) });
        // The amount is read back from the total that order() computed, so the two agree for every
        // price.
        settle(busy, settled,
            { settlement(uid + QStringLiteral("-s"), QStringLiteral("CASH"),
                QStringLiteral("Kontant"), busy.orderTotals.grandTotal, settled) });
        busy.deliveryState = OrderDeliveryStateENUM::complete;
        out << busy;
    }
    return out;
}

namespace {

// A missing key, or a value that is not an array, gives an empty list, which the search takes as
// no filter.
QStringList texts(const QJsonObject &body, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : body.value(key).toArray())
        out << v.toString();
    return out;
}

// Never below 0, so an overpaid invoice or one with a negative amount counts as having nothing
// left to pay.
qint64 balance(const SettlementResponseSchema &s)
{
    return std::max<qint64>(0, s.amount - s.paymentAmount - s.creditAmount);
}

// UNPAID looks at the settlements rather than the order state, as an invoiced order is already
// complete. A status not named here matches every order, and since one matching status is enough
// for matches(), a single such entry lets the whole list through.
bool statusMatches(const OrderResponseSchema &order, const QString &status)
{
    if (status == u"CANCELED")
        return order.orderState == OrderOrderStateENUM::canceled;
    if (status == u"UNPAID")
        return std::any_of(order.settlements.cbegin(), order.settlements.cend(),
            [](const SettlementResponseSchema &s) {
                return s.settlementCode == u"INVOICE" && balance(s) > 0;
            });
    if (status == u"OPEN")
        return order.orderState == OrderOrderStateENUM::open;
    if (status == u"PARKED")
        return order.orderState == OrderOrderStateENUM::parked;
    return true;
}

} // namespace

// Reads the body again on each call, which suits a single order; for a list, build one
// OrderSearchCriteria and reuse it.
bool orderMatchesSearch(const OrderResponseSchema &order, const QJsonObject &body)
{
    return OrderSearchCriteria(body).matches(order);
}

OrderSearchCriteria::OrderSearchCriteria(const QJsonObject &body)
{
    // A key that is missing, null or not a string sets no filter. An empty string does set one: an
    // orderNumber of "" matches only orders without a number.
    auto text = [&body](const char *key) -> std::optional<QString> {
        const QJsonValue value = body.value(QLatin1String(key));
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    // Each end is optional on its own, so a request may give only a start or only an end.
    auto period = [&body](const char *from, const char *to) {
        auto stamp = [&body](const char *key) -> std::optional<QDateTime> {
            const QJsonValue value = body.value(QLatin1String(key));
            if (!value.isString())
                return std::nullopt;
            return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        };
        return Period { stamp(from), stamp(to) };
    };
    m_orderNumber = text("orderNumber");
    m_customerUid = text("customerUid");
    m_stores = texts(body, QStringLiteral("storeUids"));
    m_deliverFrom = texts(body, QStringLiteral("deliverFromStoreUids"));
    m_users = texts(body, QStringLiteral("tenantUserUids"));
    m_orderStates = texts(body, QStringLiteral("orderStates"));
    m_settleStates = texts(body, QStringLiteral("settleStates"));
    m_deliveryStates = texts(body, QStringLiteral("deliveryStates"));
    m_orderTypes = texts(body, QStringLiteral("orderTypes"));
    m_handlingStates = texts(body, QStringLiteral("orderHandlingStates"));
    m_statuses = texts(body, QStringLiteral("orderStatuses"));
    m_handlingUids = texts(body, QStringLiteral("orderHandlingUids"));
    m_reservations = texts(body, QStringLiteral("reservationTypes"));
    m_products = texts(body, QStringLiteral("productUids"));
    m_created = period("createdAtFrom", "createdAtTo");
    m_settled = period("settledAtFrom", "settledAtTo");
    // A missing key and false mean the same: no filter. False does not select the orders without a
    // customer.
    m_customerOrder = body.value(QStringLiteral("isCustomerOrder")).toBool();
    // Here false is a filter of its own, selecting orders without reserved lines, so the member
    // stays empty unless the body holds a real boolean.
    if (const QJsonValue reserved = body.value(QStringLiteral("hasReservedLines"));
        reserved.isBool())
        m_hasReservedLines = reserved.toBool();
    // Trimmed so that a query of blanks only counts as no query.
    m_query = text("query").value_or(QString()).trimmed();
}

// Both ends are inclusive: with an end of 12:05, an order at exactly 12:05 is within. An order
// without the time passes only when neither end is given, so an unsettled order drops out as soon
// as a settled period is asked for.
bool OrderSearchCriteria::within(const Period &period, const std::optional<QDateTime> &when)
{
    if (period.isOpen())
        return true;
    if (!when)
        return false;
    if (period.from && *when < *period.from)
        return false;
    if (period.to && *when > *period.to)
        return false;
    return true;
}

// An order must pass every filter that is set, while within one list a single matching entry is
// enough. The checks on lines and handlings ask for at least one that fits, so an order without
// any fails them.
bool OrderSearchCriteria::matches(const OrderResponseSchema &order) const
{
    // Compares the names used on the wire, as the request holds text and the order holds enum
    // values. A value without a wire name is compared as empty text and so matches none of the
    // usual names.
    auto listedIn = [](const QStringList &wanted, auto value) {
        return wanted.isEmpty() || wanted.contains(wireString(value).value_or(QString()));
    };
    if (m_orderNumber && order.orderNumber != *m_orderNumber)
        return false;
    if (m_customerUid && order.customerUid != *m_customerUid)
        return false;
    if (!m_stores.isEmpty() && !m_stores.contains(order.storeUid))
        return false;
    // A demo order is delivered from the store it was sold in.
    if (!m_deliverFrom.isEmpty() && !m_deliverFrom.contains(order.storeUid))
        return false;
    if (!m_users.isEmpty() && !m_users.contains(order.tenantUserUid))
        return false;
    if (!listedIn(m_orderStates, order.orderState) || !listedIn(m_settleStates, order.settleState)
        || !listedIn(m_deliveryStates, order.deliveryState) || !listedIn(m_orderTypes, order.type)
        || !listedIn(m_handlingStates, order.orderhandlingState))
        return false;
    // The statuses are not one field of the order but rules over several, so they go through
    // statusMatches() instead of listedIn().
    if (!m_statuses.isEmpty()
        && std::none_of(m_statuses.cbegin(), m_statuses.cend(),
            [&order](const QString &s) { return statusMatches(order, s); }))
        return false;
    if (!m_handlingUids.isEmpty()
        && std::none_of(order.orderhandlings.cbegin(), order.orderhandlings.cend(),
            [this](const OrderHandlingResponseSchema &h) {
                return m_handlingUids.contains(h.handlingUid);
            }))
        return false;
    if (!within(m_created, order.createdAt.toQDateTime()))
        return false;
    if (!within(m_settled,
            order.settledAt ? std::optional(order.settledAt->toQDateTime()) : std::nullopt))
        return false;
    if (!m_reservations.isEmpty()
        && std::none_of(
            order.items.cbegin(), order.items.cend(), [this](const OrderItemResponseSchema &i) {
                return m_reservations.contains(wireString(i.reservationType).value_or(QString()));
            }))
        return false;
    if (!m_products.isEmpty()
        && std::none_of(order.items.cbegin(), order.items.cend(),
            [this](const OrderItemResponseSchema &i) { return m_products.contains(i.productUid); }))
        return false;
    if (m_customerOrder && order.customerUid.isEmpty())
        return false;
    // Neither none nor an unrecognised type counts as a reservation. An order without lines has
    // nothing reserved, so it matches false and not true.
    if (m_hasReservedLines) {
        const bool reserved = std::any_of(
            order.items.cbegin(), order.items.cend(), [](const OrderItemResponseSchema &i) {
                return i.reservationType != SalesReservationTypeENUM::none
                    && i.reservationType != SalesReservationTypeENUM::swaggerGeneratedUnknown;
            });
        if (reserved != *m_hasReservedLines)
            return false;
    }
    // The query may sit anywhere in the number, name, mobile or note: "0001" finds the mobile
    // +4790000001.
    if (!m_query.isEmpty()) {
        const bool hit = order.orderNumber.contains(m_query, Qt::CaseInsensitive)
            || order.customerAddress.displayName.contains(m_query, Qt::CaseInsensitive)
            || order.customerAddress.mobile.contains(m_query)
            || order.note.contains(m_query, Qt::CaseInsensitive);
        if (!hit)
            return false;
    }
    return true;
}

// Reorders the pointers in place; the orders themselves are neither moved nor changed, and must
// outlive the call.
void sortOrdersForSearch(QList<const OrderResponseSchema *> &orders, const QUrlQuery &query)
{
    const QString sortBy = query.hasQueryItem(QStringLiteral("sortBy"))
        ? query.queryItemValue(QStringLiteral("sortBy"))
        : QStringLiteral("lastModifiedAt");
    // Whatever is not ASC, in upper or lower case, sorts descending, a missing direction included.
    const bool ascending
        = query.queryItemValue(QStringLiteral("sortDirection")).compare(u"ASC", Qt::CaseInsensitive)
        == 0;
    // Each order's key is made once, and a time as its milliseconds: a busy
    // day is searched page by page, and writing every order's time out as
    // text for each page was a large part of the stand-in's search.
    struct SortKey {
        qint64 time = std::numeric_limits<qint64>::min(); // none sorts first
        QString text;
        bool operator<(const SortKey &other) const
        {
            // The text decides only between equal times. Time keys leave it empty, and number keys
            // all carry time 0.
            return time != other.time ? time < other.time : text < other.text;
        }
    };
    auto stamp = [](const std::optional<DateTime> &t) {
        return t ? SortKey { t->toQDateTime().toMSecsSinceEpoch(), {} } : SortKey {};
    };
    auto key = [&](const OrderResponseSchema &order) {
        if (sortBy == u"createdAt")
            return stamp(order.createdAt);
        if (sortBy == u"settledAt")
            return stamp(order.settledAt);
        if (sortBy == u"validUntil")
            return stamp(order.validUntil);
        // Padded with zeros to 12 characters so that numbers sort by value: "9" becomes
        // 000000000009 and comes before "10", which plain text would put first.
        if (sortBy == u"orderNumber")
            return SortKey { 0, order.orderNumber.rightJustified(12, u'0') };
        // Also the answer to a sortBy that is none of the above.
        return stamp(order.lastModifiedAt);
    };
    std::vector<std::pair<SortKey, const OrderResponseSchema *>> keyed;
    keyed.reserve(size_t(orders.size()));
    for (const auto *order : orders)
        keyed.emplace_back(key(*order), order);
    // Stable, so orders with equal keys keep the order they came in and pages cut from repeated
    // searches do not shuffle them. Descending swaps the operands instead of reversing the result,
    // which would turn the ties around. Only the keys are compared, never the pointers.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (qsizetype i = 0; i < orders.size(); ++i)
        orders[i] = keyed[size_t(i)].second;
}

// Sorts pointers into the list first, then copies each order once into its final place.
void sortOrdersForSearch(QList<OrderResponseSchema> &orders, const QUrlQuery &query)
{
    QList<const OrderResponseSchema *> order;
    order.reserve(orders.size());
    for (const auto &o : orders)
        order << &o;
    sortOrdersForSearch(order, query);
    QList<OrderResponseSchema> sorted;
    sorted.reserve(orders.size());
    for (const auto *o : order)
        sorted << *o;
    // Replaced only after the copying is done, because the sorted pointers refer to the orders in
    // the old list.
    orders = std::move(sorted);
}

} // namespace standin
