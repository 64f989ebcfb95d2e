// The demo tenant's purchase orders, kept per backend so that a purchase
// order the client creates or changes, and the lines it adds, changes,
// moves and deletes, read back. "demo-po-1" in "demo-store" is new with one
// line; beside it the demo store holds an order in every other status, one
// with a package product and its two components, one partly received, one in
// EUR, and "demo-store-2" one of its own. A line without a quantity is
// refused, as is deleting a line with goods receipts, as the real backend
// refuses them. A purchase order the demo never made answers as the bare
// operation table does (its sample), so tests of single requests keep
// working.
//
// Totals follow the order's discount and freight: each line's unit cost is
// its unit price less the discount plus its share of the freight (by line
// value), and amounts in the local currency use the order's exchange rate.

#include "core_api_routes.h"
#include "demo_customer_reservations.h"
#include "demo_domains.h"
#include "demo_goods_receipts.h"
#include "demo_purchasing.h"
#include "demo_tills_state.h"

#include "wire/catalogue/purchase_order_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace standin {

namespace {

using Order = wire::PurchaseOrderResponseSchema;
using Line = wire::PurchaseOrderItemResponseSchema;

// Fixed creation times that differ by whole days, so searches sort predictably. A larger day is a
// later order: "demo-po-1" with 20 comes after "demo-po-cancelled" with 9.
wire::DateTime seededAt(int day)
{
    return wire::DateTime::utc(QDate(2026, 11, 1).addDays(day), QTime(9, 0));
}

wire::DateTime now()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// A store outside the two demo stores is shown by its uid, so the name is not blank as long as the
// uid is not.
QString storeNameOf(const QString &storeUid)
{
    if (storeUid == QLatin1String(kDemoStore))
        return QStringLiteral("Demo Store Oslo");
    if (storeUid == QLatin1String("demo-store-2"))
        return QStringLiteral("Demo Store Bergen");
    return storeUid;
}

// Turns the generated enum's unknown value into an empty optional. Callers can then ignore an
// unknown text instead of storing it as a status.
std::optional<wire::PurchaseOrderStatusENUM> statusFromWire(const QString &text)
{
    const auto status = wire::enumFromWireString<wire::PurchaseOrderStatusENUM>(text);
    if (status == wire::PurchaseOrderStatusENUM::swaggerGeneratedUnknown)
        return std::nullopt;
    return status;
}

// Hundredths of a unit times an amount per unit.
qint64 times(qint64 amount, qint64 quantity)
{
    // A quantity of 1200 means twelve units, so twelve at 5900 give 5900 * 1200 / 100 = 70800.
    // llround rounds halves away from zero.
    return qint64(std::llround(double(amount) * double(quantity) / 100.0));
}

// Derives each line's discount, freight share, cost, total and local amounts from the order's own
// figures. It reads only inputs (unit price, quantity, discount rate, freight, currency) and
// overwrites the results, so running it twice gives the same answer. Call it after any change to
// those inputs. For "demo-po-eur", ten mats at 1100 with rate 500 and freight 4500 get a discount
// of 55, a freight of 450, a unit cost of 1495 and a total of 14950.
void recompute(Order &order)
{
    // The value of all lines has to be known before the second loop, because each line's freight
    // depends on its part of the whole.
    qint64 base = 0;
    for (const Line &line : order.items)
        base += times(line.unitPrice, line.quantityOrdered);
    // The rate is in hundredths, so 100 leaves amounts unchanged. It stands in when the order has
    // no currency or no usable rate, and local amounts then equal the order's own.
    const qint64 rate = order.currency.code.isEmpty() || order.currency.exchangeRate <= 0
        ? 100
        : order.currency.exchangeRate;
    for (Line &line : order.items) {
        const qint64 value = times(line.unitPrice, line.quantityOrdered);
        // The discount rate is in hundredths of a percent: 500 is 5 percent, which takes 55 off
        // 1100.
        line.discountAmount
            = qint64(std::llround(double(line.unitPrice) * order.discountRate / 10000.0));
        // Lines worth 30000 and 10000 carry 0.75 and 0.25 of the freight. When no line has a value
        // the shares are 0, which avoids a division by zero and leaves the freight undistributed.
        const double share = base > 0 ? double(value) / double(base) : 0.0;
        const double units = line.quantityOrdered / 100.0;
        // Freight is kept per unit and rounded, so a line's units together may miss its share
        // slightly: 100 over three units is 33 each, 99 in all. A line without quantity gets none.
        line.freightAmount = units > 0 ? qint64(std::llround(order.freight * share / units)) : 0;
        line.unitCost = line.unitPrice - line.discountAmount + line.freightAmount;
        line.totalLinePrice = times(line.unitCost, line.quantityOrdered);
        // Each amount is converted and rounded by itself. At rate 1150 the euro mat's 1495 becomes
        // 17193, while its converted parts, 12650 - 633 + 5175, make 17192. Do not expect the
        // local parts to add up exactly.
        const auto local
            = [rate](qint64 v) { return qint64(std::llround(double(v) * rate / 100.0)); };
        line.localCurrency.unitPrice = local(line.unitPrice);
        line.localCurrency.discountAmount = local(line.discountAmount);
        line.localCurrency.freightAmount = local(line.freightAmount);
        line.localCurrency.unitCost = local(line.unitCost);
        line.localCurrency.totalLinePrice = local(line.totalLinePrice);
    }
}

// The purchase orders of one backend. Seeding and the routes both go through create() and
// addLine(), so seeded and client-made orders get their uids and totals in the same way.
struct PurchaseOrderBook {
    QMap<QString, Order> byUid;
    // One counter for orders and lines alike; uids are unique across both, but their numbers have
    // gaps.
    int serial = 0;

    QString nextUid(const QString &prefix)
    {
        return QStringLiteral("%1-%2").arg(prefix).arg(++serial);
    }

    // Stores a new order without lines and returns a reference to the stored record, so lines
    // added through it are kept. The supplier is not checked: an unknown uid gives an empty name
    // unless the body brings one.
    Order &create(const QString &storeUid, const QJsonObject &body,
        const QString &createdBy = QStringLiteral("Anne Admin"))
    {
        Order order;
        order.purchaseOrderUid = nextUid(QStringLiteral("purchase-order"));
        // Uses the serial that nextUid() has just taken, so it has to come after it. The first
        // order in a fresh book is "purchase-order-1" with number 7001.
        order.purchaseNumber = QString::number(7000 + serial);
        order.storeUid = storeUid;
        order.storeName = storeNameOf(storeUid);
        order.supplierUid = body.value(QStringLiteral("supplierUid")).toString();
        order.supplierName = body.value(QStringLiteral("supplierName")).toString();
        if (order.supplierName.isEmpty())
            order.supplierName = demoSupplierName(order.supplierUid);
        order.note = body.value(QStringLiteral("note")).toString();
        order.deliveryName = body.value(QStringLiteral("deliveryName")).toString();
        order.deliveryAddress = body.value(QStringLiteral("deliveryAddress")).toString();
        order.deliveryPostalCode = body.value(QStringLiteral("deliveryPostalCode")).toString();
        order.deliveryCity = body.value(QStringLiteral("deliveryCity")).toString();
        order.currency.code = body.value(QStringLiteral("currency")).toString();
        // A missing rate reads as 0, which recompute() treats as a rate of one.
        order.currency.exchangeRate = qint64(body.value(QStringLiteral("exchangeRate")).toDouble());
        const QJsonObject invoice = body.value(QStringLiteral("invoiceAddress")).toObject();
        if (!invoice.isEmpty())
            order.invoiceAddress = wire::PurchaseOrderInvoiceAddress::fromJson(invoice);
        order.status = wire::PurchaseOrderStatusENUM::new_;
        order.createdAt = now();
        order.createdBy = createdBy;
        order.lastModifiedBy = createdBy;
        order.lastModifiedAt = order.createdAt;
        auto &stored = byUid[order.purchaseOrderUid];
        stored = order;
        return stored;
    }

    // Appends a line, stamps the order as modified and recomputes all its lines, since a new line
    // changes how the freight is shared. The quantity is taken as given; a caller that wants to
    // refuse one has to do so first. The returned reference points into the order's list and may
    // dangle once another line is added.
    Line &addLine(Order &order, const QJsonObject &body)
    {
        Line line;
        line.purchaseOrderItemUid = nextUid(QStringLiteral("purchase-order-item"));
        line.productUid = body.value(QStringLiteral("productUid")).toString();
        // A line without a product name shows its product uid instead.
        line.productName = body.value(QStringLiteral("productName")).toString(line.productUid);
        line.productSku = body.value(QStringLiteral("productSku")).toString();
        line.supplierSku = body.value(QStringLiteral("supplierSku")).toString();
        line.quantityOrdered = qint64(body.value(QStringLiteral("quantityOrdered")).toDouble());
        line.unitPrice = qint64(body.value(QStringLiteral("unitPrice")).toDouble());
        line.note = body.value(QStringLiteral("note")).toString();
        qint64 last = 0;
        for (const Line &other : order.items)
            last = std::max(last, other.sortOrder);
        // Steps of 100 from the highest value in use put the line last and leave room between
        // lines: after 100 and 200, a client can move a line to 150.
        line.sortOrder = last + 100;
        line.createdAt = now();
        const QString date = body.value(QStringLiteral("expectedDeliveryDate")).toString();
        // No date is the backend's minimum date, never the epoch.
        line.expectedDeliveryDate
            = wire::DateTime::parse(date).value_or(wire::DateTime::utc(QDate(1, 1, 1)));
        order.items << line;
        order.lastModifiedAt = now();
        recompute(order);
        // Taken from the list and not from the local variable, because only the stored line has
        // the recomputed amounts and outlives this call.
        return order.items.last();
    }

    static QString demoSupplierName(const QString &uid)
    {
        for (const auto &supplier : demoPurchasingSuppliers())
            if (supplier.supplierUid == uid)
                return supplier.name;
        return QString();
    }
};

// Has the same shape as a client's request body, so seeded lines pass through addLine() as well.
// Quantities are in hundredths: 1200 is twelve.
QJsonObject lineBody(const QString &product, const QString &name, const QString &sku,
    qint64 quantity, qint64 unitPrice)
{
    return { { QStringLiteral("productUid"), product }, { QStringLiteral("productName"), name },
        { QStringLiteral("productSku"), sku },
        { QStringLiteral("quantityOrdered"), double(quantity) },
        { QStringLiteral("unitPrice"), double(unitPrice) } };
}

// Makes an order through create() and then gives it the fixed uid, number, status and day that
// tests refer to. Set currency, discount and freight on the result before adding lines, as
// addLine() computes with what is there at that moment.
Order &seedOrder(PurchaseOrderBook &book, const QString &uid, const QString &number,
    const QString &storeUid, const QString &supplierUid, wire::PurchaseOrderStatusENUM status,
    int day)
{
    Order made
        = book.create(storeUid, QJsonObject { { QStringLiteral("supplierUid"), supplierUid } });
    // The entry under the generated uid has to go, or the order would be listed twice. "made" is a
    // copy, so removing the entry does not harm it. The serial it used stays spent.
    book.byUid.remove(made.purchaseOrderUid);
    made.purchaseOrderUid = uid;
    made.purchaseNumber = number;
    made.status = status;
    made.createdAt = seededAt(day);
    made.lastModifiedAt = made.createdAt;
    auto &kept = book.byUid[uid];
    kept = made;
    return kept;
}

// Records a receipt on the line and raises its received quantity to match. The order's status and
// its hasConfirmedReceivements flag are left to the caller.
void receive(Line &line, qint64 quantity, const QString &receivementUid)
{
    wire::PurchaseReceivementItemResponseSchema item;
    item.receivementUid = receivementUid;
    item.receivementStatus = wire::ReceivementStatusENUM::received;
    // The line's own status follows its receipt's, as the backend writes it.
    item.status = wire::wireString(item.receivementStatus).value_or(QString());
    // Built from receipt and line, so one receipt can cover several lines without clashing: the
    // partly received lamps get "demo-receivement-1-purchase-order-item-12".
    item.receivementItemUid = receivementUid + QStringLiteral("-") + line.purchaseOrderItemUid;
    item.purchaseOrderItemUid = line.purchaseOrderItemUid;
    item.quantity = quantity;
    item.createdBy = QStringLiteral("Carl Lager");
    line.receivementItems << item;
    line.quantityReceived += quantity;
}

// Fills a fresh book with ten orders and fifteen lines, which leaves the serial at 25. The first
// order a client makes is therefore "purchase-order-26" with number 7026. An order or line added
// here moves that, and one added in the middle also moves the line uids after it.
void seed(PurchaseOrderBook &book)
{
    using S = wire::PurchaseOrderStatusENUM;
    const QString store = QString::fromLatin1(kDemoStore);
    {
        // Made like any other, then kept under its well-known uid.
        Order seeded = book.create(store,
            QJsonObject { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-kaffe") },
                { QStringLiteral("supplierName"), QStringLiteral("Kaffegrossisten AS") } });
        // Removed before the uid is changed, since the old uid is the key. The order keeps the
        // number 7001 from create().
        book.byUid.remove(seeded.purchaseOrderUid);
        seeded.purchaseOrderUid = QStringLiteral("demo-po-1");
        seeded.createdAt = seededAt(20);
        auto &kept = book.byUid[seeded.purchaseOrderUid];
        kept = seeded;
        book.addLine(kept,
            lineBody(QStringLiteral("demo-order-product-kaffe"), QStringLiteral("Kaffe 500 g"),
                QStringLiteral("KAF-500"), 1200, 5900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-package"), QStringLiteral("6101"), store,
            QStringLiteral("demo-supplier-nordic"), S::new_, 19);
        o.note = QStringLiteral("Package order for the spring campaign");
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-cable"), QStringLiteral("USB-C cable 2 m"),
                QStringLiteral("CAB-200"), 1000, 9900));
        Line &package = book.addLine(o,
            lineBody(QStringLiteral("demo-product-bundle"), QStringLiteral("Desk bundle"),
                QStringLiteral("BND-1"), 200, 0));
        // Copied now, because the addLine() calls below may move the lines in memory and leave
        // "package" pointing at nothing.
        const QString packageUid = package.purchaseOrderItemUid;
        QList<QString> childUids;
        for (const auto &[product, name, sku, price] :
            { std::tuple { QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                  QStringLiteral("LMP-1"), qint64(24900) },
                std::tuple { QStringLiteral("demo-product-mat"), QStringLiteral("Desk mat"),
                    QStringLiteral("MAT-1"), qint64(12900) } }) {
            // The reference is good until the next turn of the loop adds a line, so link and uid
            // are dealt with at once.
            Line &child = book.addLine(o, lineBody(product, name, sku, 200, price));
            wire::PurchaseOrderItemLinkSchema link;
            link.purchaseOrderItemUid = packageUid;
            link.type = wire::PurchaseOrderLinkTypeResponseENUM::package;
            child.purchaseOrderItemLinks << link;
            childUids << child.purchaseOrderItemUid;
        }
        // The package line is looked up again by its uid, as the earlier reference can no longer
        // be used. The links run both ways: a component points to its package with type package,
        // and the package to its components with packageComponent. Deleting a package relies on
        // the first kind.
        for (Line &line : o.items) {
            if (line.purchaseOrderItemUid != packageUid)
                continue;
            for (const QString &child : childUids) {
                wire::PurchaseOrderItemLinkSchema link;
                link.purchaseOrderItemUid = child;
                link.type = wire::PurchaseOrderLinkTypeResponseENUM::packageComponent;
                line.purchaseOrderItemLinks << link;
            }
        }
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-sent"), QStringLiteral("6102"), store,
            QStringLiteral("demo-supplier-nordic"), S::sentToSupplier, 18);
        o.supplierReferenceNumber = QStringLiteral("NW-88121");
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-cable"), QStringLiteral("USB-C cable 2 m"),
                QStringLiteral("CAB-200"), 2400, 9900));
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                QStringLiteral("LMP-1"), 500, 24900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-partial"), QStringLiteral("6103"), store,
            QStringLiteral("demo-supplier-nordic"), S::partiallyReceived, 17);
        // receive() does not set this flag, and the search filter of the same name compares with
        // it.
        o.hasConfirmedReceivements = true;
        Line &first = book.addLine(o,
            lineBody(QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                QStringLiteral("LMP-1"), 1000, 24900));
        // Has to come before the next addLine(), which may invalidate "first". Four of ten lamps
        // are received, so six are still due.
        receive(first, 400, QStringLiteral("demo-receivement-1"));
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-mat"), QStringLiteral("Desk mat"),
                QStringLiteral("MAT-1"), 600, 12900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-received"), QStringLiteral("6104"), store,
            QStringLiteral("demo-supplier-kaffe"), S::received, 12);
        Line &line = book.addLine(o,
            lineBody(QStringLiteral("demo-order-product-kaffe"), QStringLiteral("Kaffe 500 g"),
                QStringLiteral("KAF-500"), 2000, 5900));
        // The received quantity equals the ordered one, in keeping with the order's status.
        receive(line, 2000, QStringLiteral("demo-receivement-2"));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-eur"), QStringLiteral("6105"), store,
            QStringLiteral("demo-supplier-euro"), S::new_, 16);
        // Currency, discount and freight come before the line, so that the recompute inside
        // addLine() already includes them. This is the seeded order to look at for converted,
        // discounted amounts with freight.
        o.currency.code = QStringLiteral("EUR");
        o.currency.exchangeRate = 1150;
        o.discountRate = 500;
        o.freight = 4500;
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-mat"), QStringLiteral("Desk mat"),
                QStringLiteral("MAT-1"), 1000, 1100));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-transit"), QStringLiteral("6106"), store,
            QStringLiteral("demo-supplier-nordic"), S::inTransit, 15);
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-cable"), QStringLiteral("USB-C cable 2 m"),
                QStringLiteral("CAB-200"), 300, 9900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-closed"), QStringLiteral("6107"), store,
            QStringLiteral("demo-supplier-kaffe"), S::closed, 10);
        book.addLine(o,
            lineBody(QStringLiteral("demo-order-product-kaffe"), QStringLiteral("Kaffe 500 g"),
                QStringLiteral("KAF-500"), 500, 5900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-cancelled"), QStringLiteral("6108"),
            store, QStringLiteral("demo-supplier-euro"), S::cancelledBySupplier, 9);
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                QStringLiteral("LMP-1"), 100, 24900));
    }
    {
        auto &o = seedOrder(book, QStringLiteral("demo-po-bergen"), QStringLiteral("6201"),
            QStringLiteral("demo-store-2"), QStringLiteral("demo-supplier-nordic"), S::new_, 14);
        book.addLine(o,
            lineBody(QStringLiteral("demo-product-cable"), QStringLiteral("USB-C cable 2 m"),
                QStringLiteral("CAB-200"), 800, 9900));
    }
}

// Anything that is not an array gives an empty list, which the caller reads as no filter.
QList<QString> stringList(const QJsonValue &value)
{
    QList<QString> out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

// Says whether an order passes every filter the search body carries. The filters are combined with
// "and", and one that is absent or empty lets the order through, so an empty body finds all
// orders.
bool matches(const Order &order, const QJsonObject &search)
{
    // A missing key and an empty list both mean no restriction, not that nothing may match.
    const auto inList = [&search](const char *key, const QString &value) {
        const QJsonValue list = search.value(QLatin1String(key));
        if (!list.isArray() || list.toArray().isEmpty())
            return true;
        return stringList(list).contains(value);
    };
    if (!inList("storeUids", order.storeUid))
        return false;
    const QJsonArray statuses = search.value(QStringLiteral("orderStatuses")).toArray();
    if (!statuses.isEmpty()) {
        bool found = false;
        // An unknown status text gives an empty optional, which equals no order's status. A search
        // for unknown statuses alone therefore finds nothing.
        for (const QJsonValue &v : statuses)
            found = found || statusFromWire(v.toString()) == order.status;
        if (!found)
            return false;
    }
    // Every demo order belongs to the demo organisation.
    const QJsonArray organisations = search.value(QStringLiteral("organizationUids")).toArray();
    if (!organisations.isEmpty()
        && !stringList(organisations).contains(QStringLiteral("demo-organization")))
        return false;
    const QString supplier = search.value(QStringLiteral("supplierUid")).toString();
    if (!supplier.isEmpty() && order.supplierUid != supplier)
        return false;
    // One line with one of the wanted products is enough; an order without lines does not pass
    // this filter.
    const QList<QString> products = stringList(search.value(QStringLiteral("productUids")));
    if (!products.isEmpty()
        && std::none_of(order.items.cbegin(), order.items.cend(),
            [&products](const Line &l) { return products.contains(l.productUid); }))
        return false;
    const QDateTime created = order.createdAt.toQDateTime();
    // Both ends are inclusive: an order made exactly at the from or to time is found. A text that
    // does not parse as a date sets no limit.
    if (const auto from
        = wire::DateTime::parse(search.value(QStringLiteral("fromDateTime")).toString()))
        if (created < from->toQDateTime())
            return false;
    if (const auto to
        = wire::DateTime::parse(search.value(QStringLiteral("toDateTime")).toString()))
        if (created > to->toQDateTime())
            return false;
    // Has three states: true and false each select their orders, while an absent or null value
    // selects both.
    const QJsonValue confirmed = search.value(QStringLiteral("hasConfirmedReceivements"));
    if (confirmed.isBool() && confirmed.toBool() != order.hasConfirmedReceivements)
        return false;
    // Looks for the text anywhere in the order number or the supplier's name, ignoring case. "61"
    // finds 6101 to 6108.
    const QString query = search.value(QStringLiteral("query")).toString().trimmed();
    if (!query.isEmpty() && !order.purchaseNumber.contains(query, Qt::CaseInsensitive)
        && !order.supplierName.contains(query, Qt::CaseInsensitive))
        return false;
    return true;
}

// Lets the free functions below find the book that belongs to a backend. The references are weak
// because the route handlers own the book: once they are gone the entry gives null, even if
// another backend later gets the same address.
QHash<const Backend *, std::weak_ptr<PurchaseOrderBook>> &purchaseBooksByBackend()
{
    static QHash<const Backend *, std::weak_ptr<PurchaseOrderBook>> books;
    return books;
}

} // namespace

// Gives other demos direct access to the stored orders, or null if no book is registered. The
// pointer does not keep the book alive, so fetch it again when needed and do not store it. After
// changing prices, quantities or freight through it, call recomputeDemoPurchaseOrder().
QMap<QString, wire::PurchaseOrderResponseSchema> *demoPurchaseOrders(const Backend &backend)
{
    const std::shared_ptr<PurchaseOrderBook> book = purchaseBooksByBackend().value(&backend).lock();
    return book ? &book->byUid : nullptr;
}

// Carries the serial along with the orders so that uids go on from there after a restore. Without
// a book the result is an empty object, which the restore refuses.
QJsonObject demoPurchaseOrdersSnapshot(const Backend &backend)
{
    const std::shared_ptr<PurchaseOrderBook> book = purchaseBooksByBackend().value(&backend).lock();
    if (!book)
        return {};
    QJsonArray orders;
    // Kept as the answers carry them: an unset date is the backend's minimum
    // date, which the record's own reader takes back.
    for (const Order &order : std::as_const(book->byUid))
        orders << QJsonDocument::fromJson(
            withBackendMinimumDates(
                QJsonDocument(order.toJson().toQJsonValue().toObject()).toJson()))
                      .object();
    return { { QStringLiteral("orders"), orders }, { QStringLiteral("serial"), book->serial } };
}

// Replaces the book's orders with those of a snapshot. False means that there is no book, that the
// snapshot has no order list or that an order could not be read; the book is unchanged in those
// cases.
bool restoreDemoPurchaseOrders(const Backend &backend, const QJsonObject &snapshot)
{
    const std::shared_ptr<PurchaseOrderBook> book = purchaseBooksByBackend().value(&backend).lock();
    if (!book || !snapshot.value(QStringLiteral("orders")).isArray())
        return false;
    // Read into a map of its own first, so an order that fails halfway does not leave a mixture of
    // old and new.
    QMap<QString, Order> orders;
    try {
        for (const QJsonValue &value : snapshot.value(QStringLiteral("orders")).toArray()) {
            const Order order = Order::fromJson(value.toObject());
            orders.insert(order.purchaseOrderUid, order);
        }
    } catch (const std::exception &) {
        return false;
    }
    // Pointers and references to single orders taken before this are invalid afterwards; the map
    // itself stays where it was.
    book->byUid = std::move(orders);
    // The serial does not go backwards: with the book at 30 and a snapshot at 25 it stays 30, so
    // uids handed out since are not used again. A snapshot without a serial reads as 0 and changes
    // nothing.
    book->serial = std::max(book->serial, snapshot.value(QStringLiteral("serial")).toInt());
    return true;
}

// Opens the file's own calculation to other demos that change an order's figures from outside.
void recomputeDemoPurchaseOrder(wire::PurchaseOrderResponseSchema &order)
{
    recompute(order);
}

// Seeds a new book, makes it findable for this backend and registers the routes on it. The
// handlers share ownership of the book, which keeps it alive after this call. Registering again
// for the same backend points the lookup at the newer book.
void registerPurchaseOrderDemo(Backend &backend)
{
    auto book = std::make_shared<PurchaseOrderBook>();
    seed(*book);
    // These orders arrive complete and do not pass through addLine(), so their totals are computed
    // here. They keep their own uids and leave the serial untouched.
    for (Order reserved : demoCustomerReservationPurchaseOrders()) {
        recompute(reserved);
        book->byUid.insert(reserved.purchaseOrderUid, reserved);
    }
    purchaseBooksByBackend()[&backend] = book;
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString store = tenant + QStringLiteral("/stores/{storeUid}");
    const QString order = store + QStringLiteral("/purchase-orders/{purchaseOrderUid}");
    const QString line = order + QStringLiteral("/purchase-order-items/{purchaseOrderItemUid}");
    // The user check comes first and the tenant check second, so a request without a user is
    // refused the same way whatever tenant it names. Handlers registered through this need to
    // check neither.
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
    // Finds the order only under its own store: "demo-po-bergen" asked for through "demo-store"
    // gives null. The pointer leads to the stored order, so changes made through it last.
    auto find = [book](const PathParams &p) -> Order * {
        const auto it = book->byUid.find(p.value(QStringLiteral("purchaseOrderUid")));
        if (it == book->byUid.end() || it->storeUid != p.value(QStringLiteral("storeUid")))
            return nullptr;
        return &*it;
    };
    // The pointer leads into the order's list and is valid until lines are added, sorted or
    // removed.
    auto lineOf = [](Order &o, const PathParams &p) -> Line * {
        const QString uid = p.value(QStringLiteral("purchaseOrderItemUid"));
        for (Line &l : o.items)
            if (l.purchaseOrderItemUid == uid)
                return &l;
        return nullptr;
    };
    auto sample = [] {
        Reply reply;
        reply.body = sampleAnswer(QStringLiteral("PurchaseOrderResponseSchema"));
        return reply;
    };
    auto noLine = [] {
        return Reply::error(404, QStringLiteral("ErrNotFound"), QStringLiteral("Ukjent linje"));
    };

    on("POST", tenant + QStringLiteral("/purchase-orders/search"),
        [book](const Request &r, const PathParams &) {
            // The filters come in the body, while sort direction and paging come from the query
            // string.
            const QJsonObject search = r.json().toObject();
            QList<Order> hits;
            for (const Order &o : book->byUid)
                if (matches(o, search))
                    hits << o;
            // Anything but ASC, a missing direction included, puts the newest first.
            const bool ascending = r.query.queryItemValue(QStringLiteral("sortDirection"))
                                       .compare(u"ASC", Qt::CaseInsensitive)
                == 0;
            // The sort is stable, so orders made at the same moment stay in uid order, which is
            // how the map hands them out.
            std::stable_sort(hits.begin(), hits.end(), [ascending](const Order &a, const Order &b) {
                const QDateTime x = a.createdAt.toQDateTime();
                const QDateTime y = b.createdAt.toQDateTime();
                return ascending ? x < y : y < x;
            });
            return recordReply(pageOf<wire::PurchaseOrderListResponse>(hits, r, 20));
        });
    on("POST", store + QStringLiteral("/purchase-orders"),
        [book](const Request &r, const PathParams &p) {
            const QJsonObject body = r.json().toObject();
            // A reference to the stored order, so the lines added below are kept and appear in the
            // answer.
            Order &made = book->create(
                p.value(QStringLiteral("storeUid")), body, tills::signedInDisplayName(r));
            for (const QJsonValue &item : body.value(QStringLiteral("items")).toArray())
                book->addLine(made, item.toObject());
            // Only an object asks for the proposal. Its lines come after those in the body, so
            // both can be sent together.
            if (body.value(QStringLiteral("autoOrderProposal")).isObject()) {
                // The proposal orders what the warehouse lacks: two demo products.
                book->addLine(made,
                    lineBody(QStringLiteral("demo-product-cable"),
                        QStringLiteral("USB-C cable 2 m"), QStringLiteral("CAB-200"), 1000, 9900));
                book->addLine(made,
                    lineBody(QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                        QStringLiteral("LMP-1"), 300, 24900));
            }
            return recordReply(made, 201);
        });
    on("GET", order, [find, sample](const Request &, const PathParams &p) {
        const auto *found = find(p);
        return found ? recordReply(*found) : sample();
    });
    on("PUT", order, [find, sample](const Request &r, const PathParams &p) {
        Order *found = find(p);
        if (!found)
            return sample();
        const QJsonObject body = r.json().toObject();
        // Keys that are absent or not strings keep the order's value; an empty string clears it.
        const auto text = [&body](const char *key, QString &into) {
            const QJsonValue v = body.value(QLatin1String(key));
            if (v.isString())
                into = v.toString();
        };
        text("deliveryAddress", found->deliveryAddress);
        text("deliveryCity", found->deliveryCity);
        text("deliveryCountryCode", found->deliveryCountryCode);
        text("deliveryName", found->deliveryName);
        text("deliveryPostalCode", found->deliveryPostalCode);
        text("note", found->note);
        text("supplierReferenceNumber", found->supplierReferenceNumber);
        // A status text that is not known is passed over without an error and the other fields are
        // still applied.
        if (body.value(QStringLiteral("status")).isString())
            if (const auto status = statusFromWire(body.value(QStringLiteral("status")).toString()))
                found->status = *status;
        if (body.value(QStringLiteral("discountRate")).isDouble())
            found->discountRate = qint64(body.value(QStringLiteral("discountRate")).toDouble());
        if (body.value(QStringLiteral("freight")).isDouble())
            found->freight = qint64(body.value(QStringLiteral("freight")).toDouble());
        // As the backend does: an invoice address sent replaces the order's,
        // empty texts included.
        if (body.value(QStringLiteral("invoiceAddress")).isObject())
            found->invoiceAddress = wire::PurchaseOrderInvoiceAddress::fromJson(
                body.value(QStringLiteral("invoiceAddress")).toObject());
        if (const auto at
            = wire::DateTime::parse(body.value(QStringLiteral("reserveAfter")).toString()))
            found->reserveAfter = *at;
        found->lastModifiedAt = now();
        found->lastModifiedBy = tills::signedInDisplayName(r);
        // Discount and freight act on each line's cost, so the lines have to be computed again
        // before the answer is built.
        recompute(*found);
        return recordReply(*found);
    });
    // Answers 204 whether or not the order was found, so deleting twice is no error. An order
    // belonging to another store than the one in the path is left in place.
    on("DELETE", order, [book, find](const Request &, const PathParams &p) {
        if (!find(p))
            return Reply::empty(204);
        book->byUid.remove(p.value(QStringLiteral("purchaseOrderUid")));
        return Reply::empty(204);
    });
    on("POST", order + QStringLiteral("/purchase-order-items"),
        [book, find, sample, &backend](const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return sample();
            QJsonObject body = r.json().toObject();
            // The client names only the product; the backend adds its name
            // and item code from the catalogue.
            if (const auto naming
                = demoProductNaming(backend, body.value(QStringLiteral("productUid")).toString())) {
                if (!body.contains(QStringLiteral("productName")))
                    body.insert(QStringLiteral("productName"), naming->name);
                if (!body.contains(QStringLiteral("productSku")))
                    body.insert(QStringLiteral("productSku"), naming->sku);
            }
            // A missing quantity reads as 0 and is refused as well. The check stands before
            // addLine(), so a refused request changes nothing.
            if (body.value(QStringLiteral("quantityOrdered")).toDouble() <= 0)
                return Reply::error(400, QStringLiteral("ErrValidation"),
                    QStringLiteral("Antall må være større enn null"));
            // Also recomputes the order and sets the time of change, which leaves just the user's
            // name to fill in here.
            book->addLine(*found, body);
            found->lastModifiedBy = tills::signedInDisplayName(r);
            return recordReply(*found, 201);
        });
    on("PUT", line, [find, lineOf, sample, noLine](const Request &r, const PathParams &p) {
        Order *found = find(p);
        if (!found)
            return sample();
        Line *l = lineOf(*found, p);
        if (!l)
            return noLine();
        const QJsonObject body = r.json().toObject();
        // Unlike when adding a line, the quantity may be left out and then stays as it is. It is
        // checked before any other field is written, so a refusal leaves the line untouched.
        if (body.value(QStringLiteral("quantityOrdered")).isDouble()) {
            const qint64 quantity
                = qint64(body.value(QStringLiteral("quantityOrdered")).toDouble());
            if (quantity <= 0)
                return Reply::error(400, QStringLiteral("ErrValidation"),
                    QStringLiteral("Antall må være større enn null"));
            l->quantityOrdered = quantity;
        }
        if (body.value(QStringLiteral("unitPrice")).isDouble())
            l->unitPrice = qint64(body.value(QStringLiteral("unitPrice")).toDouble());
        if (body.value(QStringLiteral("supplierSku")).isString())
            l->supplierSku = body.value(QStringLiteral("supplierSku")).toString();
        if (body.value(QStringLiteral("note")).isString())
            l->note = body.value(QStringLiteral("note")).toString();
        // This is how a client moves a line: it sends a new sort value, and the sort below puts
        // the line in its place.
        if (body.value(QStringLiteral("sortOrder")).isDouble())
            l->sortOrder = qint64(body.value(QStringLiteral("sortOrder")).toDouble());
        if (const auto at
            = wire::DateTime::parse(body.value(QStringLiteral("expectedDeliveryDate")).toString()))
            l->expectedDeliveryDate = *at;
        // Has to follow the edits: afterwards "l" still points to the same position, where another
        // line may now stand. Lines with equal values keep their order.
        std::stable_sort(found->items.begin(), found->items.end(),
            [](const Line &a, const Line &b) { return a.sortOrder < b.sortOrder; });
        found->lastModifiedAt = now();
        found->lastModifiedBy = tills::signedInDisplayName(r);
        // The whole order is recomputed, because one line's new price or quantity shifts the
        // freight share of the others.
        recompute(*found);
        return recordReply(*found);
    });
    on("DELETE", line, [find, lineOf, sample, noLine](const Request &r, const PathParams &p) {
        Order *found = find(p);
        if (!found)
            return sample();
        Line *l = lineOf(*found, p);
        if (!l)
            return noLine();
        // Goods received against the line would lose what they refer to, so the line stays and the
        // client gets a conflict.
        if (!l->receivementItems.isEmpty())
            return Reply::error(409, QStringLiteral("ErrPurchaseOrderItemHasReceivements"),
                QStringLiteral("Linjen har varemottak"));
        // Copied because "l" points into the list that removeIf() is about to rearrange.
        const QString uid = l->purchaseOrderItemUid;
        found->items.removeIf([&uid](const Line &x) {
            if (x.purchaseOrderItemUid == uid)
                return true;
            // A package's components go with it.
            return std::any_of(x.purchaseOrderItemLinks.cbegin(), x.purchaseOrderItemLinks.cend(),
                [&uid](const wire::PurchaseOrderItemLinkSchema &link) {
                    // The type matters here: a package also links to its components, so without
                    // this test deleting one component would take the package line with it.
                    return link.type == wire::PurchaseOrderLinkTypeResponseENUM::package
                        && link.purchaseOrderItemUid == uid;
                });
        });
        found->lastModifiedAt = now();
        found->lastModifiedBy = tills::signedInDisplayName(r);
        // The freight is spread over the lines that are left, so their costs change too.
        recompute(*found);
        return recordReply(*found);
    });
}

} // namespace standin
