/*
 * Keeps the goods receipts of the demo store and carries their effects over to purchase orders and
 * stock. The routes change a receipt in the book and then call syncOrder(), which works the
 * purchase order's lines and status out again from the receipts and ends in syncStock(), which
 * books the difference in stock. Both can be run again without counting anything twice, because
 * they first take back or compare with what they did before. Reservations of sales orders move
 * between order lines and receipt items on a separate path that ends in the same sync. The book
 * belongs to the route handlers; other code finds it through a weak pointer by backend.
 */
#include "demo_goods_receipts.h"

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_orders_seed.h"
#include "demo_stock_moves.h"

#include "wire/sales/order_schemas.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <memory>

namespace standin {

namespace {

using Order = wire::PurchaseOrderResponseSchema;
using Line = wire::PurchaseOrderItemResponseSchema;
using Receipt = wire::ReceivementResponseSchema;
using ReceiptItem = wire::ReceivementItemResponseSchema;
using Reservation = wire::OrderItemReservationSchema;

// The state behind the routes. Receipts and their items take uids from one running number, so a
// first receipt with two items gets "receivement-1", "receivement-item-2" and
// "receivement-item-3".
struct ReceiptBook {
    QList<Receipt> receipts; // in the order they were made
    // Uids stay here after their receipt is deleted. That is how syncOrder() knows that an item
    // still listed on an order line came from this book and has to go, while items of other
    // receipts are left alone.
    QSet<QString> managed; // every receipt uid this book ever held
    // What the received receipts put into stock, by "product|warehouse".
    QHash<QString, qint64> stockApplied;
    // Counts up and is not reset or lowered on deletion, so a uid is not handed out again.
    int serial = 0;

    QString nextUid(const QString &prefix)
    {
        return QStringLiteral("%1-%2").arg(prefix).arg(++serial);
    }

    // The pointer reaches into the list and holds only until a receipt is added or removed; null
    // for an unknown uid.
    Receipt *find(const QString &uid)
    {
        for (Receipt &r : receipts)
            if (r.receivementUid == uid)
                return &r;
        return nullptr;
    }
};

// Weak entries, so the map does not keep a book alive after the backend's handlers have let go of
// it. Readers have to lock the pointer and be ready for null.
QHash<const Backend *, std::weak_ptr<ReceiptBook>> &booksByBackend()
{
    static QHash<const Backend *, std::weak_ptr<ReceiptBook>> books;
    return books;
}

wire::DateTime receiptsNow()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// Tells "not sent" from "sent empty": a missing key, a JSON null or a value of another type gives
// none, while an empty string is a value. The updates below rely on this to keep fields that were
// not sent.
std::optional<QString> textOf(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

// An unreadable date is treated like a missing one and gives the fallback, so a bad value does not
// fail the request.
wire::DateTime dateOf(const QJsonObject &o, const QString &key, const wire::DateTime &fallback)
{
    const std::optional<QString> text = textOf(o, key);
    if (!text)
        return fallback;
    return wire::DateTime::parse(*text).value_or(fallback);
}

// The fallback also stands in for a status text the enum does not know. A new receipt passes
// "received", an update passes the status the receipt already has.
wire::ReceivementStatusENUM statusOf(const QJsonObject &o, wire::ReceivementStatusENUM fallback)
{
    const std::optional<QString> text = textOf(o, QStringLiteral("status"));
    if (!text)
        return fallback;
    return wire::enumFromWireString<wire::ReceivementStatusENUM>(*text).value_or(fallback);
}

// Points into the order's own list, so callers can change the line in place; null when the receipt
// item names a line the order lacks, which each caller checks.
Line *lineOf(Order &order, const QString &uid)
{
    for (Line &l : order.items)
        if (l.purchaseOrderItemUid == uid)
            return &l;
    return nullptr;
}

// Used for items sent with a new receipt and for items added later. It draws a number from the
// book but leaves the list of receipts alone, so a receipt pointer the caller holds stays good. A
// missing quantity becomes 0.
ReceiptItem itemFrom(ReceiptBook &book, const QJsonObject &body, const QString &user)
{
    ReceiptItem item;
    item.receivementItemUid = book.nextUid(QStringLiteral("receivement-item"));
    item.purchaseOrderItemUid
        = textOf(body, QStringLiteral("purchaseOrderItemUid")).value_or(QString());
    item.quantity = body.value(QStringLiteral("quantity")).toInteger();
    item.serialnumber = textOf(body, QStringLiteral("serialnumber"));
    // Set only when a number was sent, so a cost left out stays apart from a cost of 0.
    if (body.value(QStringLiteral("unitCost")).isDouble())
        item.unitCost = body.value(QStringLiteral("unitCost")).toInteger();
    item.note = textOf(body, QStringLiteral("note")).value_or(QString());
    item.createdAt = receiptsNow();
    item.lastModifiedAt = item.createdAt;
    item.createdBy = user;
    item.lastModifiedBy = user;
    return item;
}

// The store's stock as the received receipts make it: every receipt line
// in its receipt's warehouse, under the ordered line's product. A package
// comes in as its components, which have lines of their own.
void syncStock(const Backend &backend, ReceiptBook &book)
{
    auto *orders = demoPurchaseOrders(backend);
    if (!orders)
        return;
    // The total a product should have in a warehouse by the receipts, with the name and item code
    // that go along with the stock move.
    struct Wanted {
        qint64 quantity = 0;
        QString productUid, warehouseUid, name, sku;
    };
    QHash<QString, Wanted> wanted;
    for (const Receipt &receipt : std::as_const(book.receipts)) {
        // Confirmed goods are still on their way, so they add nothing to stock. A receipt whose
        // purchase order is gone cannot be traced to a product and is passed over too.
        if (receipt.status != wire::ReceivementStatusENUM::received
            || !orders->contains(receipt.purchaseOrderUid))
            continue;
        Order &order = (*orders)[receipt.purchaseOrderUid];
        for (const ReceiptItem &item : receipt.items) {
            const Line *line = lineOf(order, item.purchaseOrderItemUid);
            if (!line || line->productUid.isEmpty())
                continue;
            // Items of several receipts and orders add up under one key, since stock is kept per
            // product and warehouse and not per receipt.
            Wanted &w = wanted[line->productUid + u'|' + receipt.warehouseUid];
            w.quantity += item.quantity;
            w.productUid = line->productUid;
            w.warehouseUid = receipt.warehouseUid;
            w.name = line->productName;
            w.sku = line->productSku;
        }
    }
    // Keys booked earlier are added to those wanted now. Without them, a product whose last
    // receipt was deleted would not be looked at again and its stock would stay.
    QSet<QString> keys(wanted.keyBegin(), wanted.keyEnd());
    for (auto it = book.stockApplied.cbegin(); it != book.stockApplied.cend(); ++it)
        keys.insert(it.key());
    for (const QString &key : std::as_const(keys)) {
        const Wanted w = wanted.value(key);
        // Only the difference is booked. A received 500 gives +500; corrected to 300 it gives
        // -200; deleted, the wanted total is 0 and it gives -300. A second run without changes
        // gives 0 and moves nothing.
        const qint64 change = w.quantity - book.stockApplied.value(key);
        if (change == 0)
            continue;
        const QStringList parts = key.split(u'|');
        moveDemoStock(backend, { parts.value(0), parts.value(1), change, w.name, w.sku });
        // Remembers the new total and not the change, because the next run compares totals.
        book.stockApplied[key] = w.quantity;
    }
}

// The order's lines as its receipts make them: the received quantity, the
// receipt lines listed on each line, a package received with its
// components, and the status that follows.
void syncOrder(const Backend &backend, ReceiptBook &book, const QString &purchaseOrderUid)
{
    auto *orders = demoPurchaseOrders(backend);
    if (!orders || !orders->contains(purchaseOrderUid))
        return;
    Order &order = (*orders)[purchaseOrderUid];
    // First the lines are taken back to what they were without this book. The quantity and status
    // listed on the line are used, not those of the receipt, because the listing shows what was
    // counted last time even when the receipt has since been changed or deleted.
    for (Line &line : order.items) {
        QList<wire::PurchaseReceivementItemResponseSchema> kept;
        for (const auto &item : line.receivementItems) {
            if (!book.managed.contains(item.receivementUid)) {
                kept << item;
            } else if (item.receivementStatus == wire::ReceivementStatusENUM::received) {
                // With 200 from another receipt and 500 from this book the line stands at 700;
                // taking off 500 leaves 200, and a receipt corrected to 600 then brings it to 800.
                // Items listed as confirmed were not added, so they are not taken off.
                line.quantityReceived -= item.quantity;
            }
        }
        line.receivementItems = kept;
    }
    // Then the book's receipts for this order are listed again, confirmed ones included, while
    // only received ones count towards the quantity.
    bool anyConfirmed = false;
    for (const Receipt &receipt : book.receipts) {
        if (receipt.purchaseOrderUid != purchaseOrderUid)
            continue;
        anyConfirmed |= receipt.status == wire::ReceivementStatusENUM::confirmed;
        for (const ReceiptItem &item : receipt.items) {
            Line *line = lineOf(order, item.purchaseOrderItemUid);
            if (!line)
                continue;
            wire::PurchaseReceivementItemResponseSchema listed;
            // Copies the fields both item types share through their common base; the receipt's uid
            // and status belong to the receipt and are filled in by hand.
            static_cast<wire::ReceivementItemFieldGroup &>(listed) = item;
            listed.receivementUid = receipt.receivementUid;
            listed.receivementStatus = receipt.status;
            listed.status = wire::wireString(receipt.status).value_or(QString());
            line->receivementItems << listed;
            if (receipt.status == wire::ReceivementStatusENUM::received)
                line->quantityReceived += item.quantity;
        }
    }
    // Packages are settled after the ordinary lines, because they depend on the components'
    // quantities, and before the status, which counts package lines like the others.
    bool any = false;
    bool all = true;
    for (Line &line : order.items) {
        QList<QString> components;
        for (const auto &link : line.purchaseOrderItemLinks)
            if (link.type == wire::PurchaseOrderLinkTypeResponseENUM::packageComponent)
                components << link.purchaseOrderItemUid;
        if (components.isEmpty())
            continue;
        // A package is received whole or not at all. With the lamp at 200 of 200 and the mat at
        // 100 of 200 the bundle stands at 0; when the mat reaches 200 the bundle gets its full
        // 200. A linked line that is missing keeps the package incomplete.
        bool complete = true;
        for (const QString &uid : components) {
            const Line *child = lineOf(order, uid);
            complete &= child && child->quantityReceived >= child->quantityOrdered;
        }
        line.quantityReceived = complete ? line.quantityOrdered : 0;
    }
    for (const Line &line : order.items) {
        any |= line.quantityReceived > 0;
        all &= line.quantityReceived >= line.quantityOrdered;
    }
    using S = wire::PurchaseOrderStatusENUM;
    // Something received on any line makes the order partly received, and fully received when no
    // line is short. With nothing received, an order that had come that far goes back to sent to
    // the supplier, while one in another status keeps it. An order without lines falls under this
    // second case.
    if (any)
        order.status = all ? S::received : S::partiallyReceived;
    else if (order.status == S::partiallyReceived || order.status == S::received)
        order.status = S::sentToSupplier;
    order.hasConfirmedReceivements = anyConfirmed;
    order.lastModifiedAt = receiptsNow();
    // Run after the quantities and status are final, so that what it works out rests on the new
    // lines.
    recomputeDemoPurchaseOrder(order);
    // Goes over the whole book and not just this order; the other orders' totals are unchanged and
    // so move nothing.
    syncStock(backend, book);
}

// A sales-order line moved: off every purchase order line and receipt item
// that held it, onto its new target.
void moveReservations(const Backend &backend, ReceiptBook &book, const QJsonObject &body)
{
    auto *orders = demoPurchaseOrders(backend);
    if (!orders)
        return;
    // What this uid names depends on the type: a purchase order line for "PURCHASEORDER", a
    // receipt item for "PURCHASEORDER_CONFIRMED".
    const QString uid = textOf(body, QStringLiteral("uid")).value_or(QString());
    const QString type = textOf(body, QStringLiteral("reservationType")).value_or(QString());
    // Orders that lost or gained a reservation, synced once each at the end however many sales
    // lines were moved.
    QSet<QString> touched;
    for (const QJsonValue &value : body.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject ref = value.toObject();
        const QString orderItemUid
            = textOf(ref, QStringLiteral("orderItemUid")).value_or(QString());
        std::optional<Reservation> moved;
        for (auto it = orders->begin(); it != orders->end(); ++it) {
            for (Line &line : it->items) {
                // Runs backwards so that removing an entry does not make the loop skip the one
                // after it.
                for (qsizetype i = line.reservations.size() - 1; i >= 0; --i) {
                    if (line.reservations[i].orderItemUid == orderItemUid) {
                        // The entry is kept before it is removed, so the order number and quantity
                        // follow the reservation to its new place.
                        moved = line.reservations[i];
                        line.reservations.removeAt(i);
                        touched.insert(it->purchaseOrderUid);
                    }
                }
            }
        }
        // A confirmed reservation stands on the receipt item as well as on the order line, so it
        // has to be cleared here too. No copy is needed, as the order line gave one.
        for (Receipt &receipt : book.receipts) {
            for (ReceiptItem &item : receipt.items) {
                for (qsizetype i = item.reservations.size() - 1; i >= 0; --i) {
                    if (item.reservations[i].orderItemUid == orderItemUid)
                        item.reservations.removeAt(i);
                }
            }
        }
        // The sales line was not waiting on a purchase order before, for instance when it was
        // reserved elsewhere. A new entry is made from the two uids sent; its number and quantity
        // stay at their defaults.
        if (!moved) {
            moved = Reservation {};
            moved->orderUid = textOf(ref, QStringLiteral("orderUid")).value_or(QString());
            moved->orderItemUid = orderItemUid;
        }
        // A type that matches neither branch adds nothing here: the reservation has been taken off
        // the purchase side and that is all this book has to do.
        if (type == u"PURCHASEORDER") {
            for (auto it = orders->begin(); it != orders->end(); ++it) {
                if (Line *line = lineOf(*it, uid)) {
                    // Set anew because the entry may come from a confirmed receipt and would
                    // otherwise keep that type.
                    moved->reservationType = wire::SalesReservationTypeENUM::purchaseorder;
                    line->reservations << *moved;
                    touched.insert(it->purchaseOrderUid);
                }
            }
        } else if (type == u"PURCHASEORDER_CONFIRMED") {
            for (Receipt &receipt : book.receipts) {
                for (ReceiptItem &item : receipt.items) {
                    if (item.receivementItemUid != uid)
                        continue;
                    // Put on the receipt item and on its order line alike, which is the pairing
                    // the removal above counts on.
                    moved->reservationType = wire::SalesReservationTypeENUM::purchaseorderConfirmed;
                    item.reservations << *moved;
                    if (orders->contains(receipt.purchaseOrderUid)) {
                        Order &order = (*orders)[receipt.purchaseOrderUid];
                        if (Line *line = lineOf(order, item.purchaseOrderItemUid))
                            line->reservations << *moved;
                        touched.insert(order.purchaseOrderUid);
                    }
                }
            }
        }
    }
    // Brings the receipt items listed on the order lines up to date and has the orders recomputed.
    for (const QString &order : std::as_const(touched))
        syncOrder(backend, book, order);
}

Reservation reservation(const QString &orderUid, const QString &orderItemUid, const QString &number,
    qint64 quantity, wire::SalesReservationTypeENUM type)
{
    Reservation r;
    r.orderUid = orderUid;
    r.orderItemUid = orderItemUid;
    r.orderNumber = number;
    r.quantity = quantity;
    r.reservationType = type;
    return r;
}

// An open sales order with one line, its whole quantity reserved on a line of the seeded purchase
// order. Customer, contact and addresses are left for the caller to fill in.
wire::OrderResponseSchema salesOrder(const QString &uid, const QString &number,
    const QString &lineUid, const QString &product, const QString &name, qint64 quantity,
    const QString &purchaseOrderLine)
{
    wire::OrderResponseSchema o;
    o.orderUid = uid;
    o.orderNumber = number;
    o.type = wire::OrderTypeENUM::order;
    // Open orders: the demo's order book moves reservations only on those.
    o.orderState = wire::OrderOrderStateENUM::open;
    o.settleState = wire::OrderSettleStateENUM::complete;
    o.deliveryState = wire::OrderDeliveryStateENUM::notStarted;
    o.storeUid = QLatin1String(kDemoStore);
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.tillUid = QLatin1String(kDemoTill);
    o.tenantUserUid = QStringLiteral("demo-user-1001");
    o.tenantUserDisplayName = QStringLiteral("Demo Manager");
    o.createdAt = wire::DateTime::utc(QDate(2026, 11, 28), QTime(10, 0));
    o.lastModifiedAt = o.createdAt;
    wire::OrderItemResponseSchema line;
    line.orderItemUid = lineUid;
    line.productUid = product;
    line.name = name;
    line.quantityOrdered = quantity;
    line.reservationType = wire::SalesReservationTypeENUM::purchaseorder;
    line.quantityReserved = quantity;
    wire::SalesReservationPurchaseOrderSchema waiting;
    // The purchase order is named here by fixed texts; uid and number have to stay those of the
    // order that seed() makes, 6120 for the number.
    waiting.purchaseOrderUid = QStringLiteral("demo-po-receipt");
    waiting.purchaseOrderItemUid = purchaseOrderLine;
    waiting.purchaseOrderNumber = QStringLiteral("6120");
    line.reservationDetails.purchaseOrder = waiting;
    o.items << line;
    return o;
}

// A purchase order line with nothing received and no reservations. Serial numbers are not required
// unless the caller changes that, and the supplier's code is made from the item code: "CAB-200"
// becomes "NW-CAB-200".
Line demoLine(const QString &uid, const QString &product, const QString &name, const QString &sku,
    qint64 ordered, qint64 price, qint64 sortOrder)
{
    Line l;
    l.purchaseOrderItemUid = uid;
    l.productUid = product;
    l.productName = name;
    l.productSku = sku;
    l.supplierSku = QStringLiteral("NW-") + sku;
    l.productSerialNoRequired = wire::SerialNoRequiredENUM::no;
    l.quantityOrdered = ordered;
    l.unitPrice = price;
    l.sortOrder = sortOrder;
    // No date is the backend's minimum date, never the epoch.
    l.expectedDeliveryDate = wire::DateTime::utc(QDate(1, 1, 1));
    l.createdAt = wire::DateTime::utc(QDate(2026, 11, 25), QTime(9, 0));
    l.lastModifiedAt = l.createdAt;
    l.createdBy = QStringLiteral("Carl Lager");
    return l;
}

// Lays out three sales orders waiting on one purchase order, with a confirmed receipt for part of
// its cables. The mobile number sits in a different place on each sales order: the customer
// contact, the customer address and the invoice address.
void seed(Backend &backend, ReceiptBook &book)
{
    const GoodsReceiptDemo d;
    using R = wire::SalesReservationTypeENUM;
    auto contact = salesOrder(d.contactOrder, QStringLiteral("420101"),
        d.contactOrder + QStringLiteral("-1"), QStringLiteral("demo-product-cable"),
        QStringLiteral("USB-C cable 2 m"), 200, d.cableLine);
    contact.customerUid = QStringLiteral("demo-customer-receipt-contact");
    contact.customerAddress.displayName = QStringLiteral("Berg Bygg AS");
    contact.customerAddress.companyName = contact.customerAddress.displayName;
    contact.customerContact.displayName = QStringLiteral("Ola Berg");
    contact.customerContact.mobile = QStringLiteral("+4791234501");
    auto address = salesOrder(d.addressOrder, QStringLiteral("420102"),
        d.addressOrder + QStringLiteral("-1"), QStringLiteral("demo-product-cable"),
        QStringLiteral("USB-C cable 2 m"), 300, d.cableLine);
    address.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    address.customerAddress.mobile = QStringLiteral("+4791234502");
    auto invoice = salesOrder(d.invoiceOrder, QStringLiteral("420103"),
        d.invoiceOrder + QStringLiteral("-1"), QStringLiteral("demo-product-phone"),
        QStringLiteral("Mobiltelefon X2"), 100, d.phoneLine);
    invoice.customerUid = QStringLiteral("demo-customer-receipt-invoice");
    invoice.customerAddress.displayName = QStringLiteral("Per Hansen");
    invoice.invoiceAddress.displayName = QStringLiteral("Hansen Regnskap");
    invoice.invoiceAddress.mobile = QStringLiteral("+4791234503");
    addDemoOrders(backend, { contact, address, invoice });
    auto *orders = demoPurchaseOrders(backend);
    // Without purchase orders on the backend only the sales orders are seeded and the book stays
    // empty, so the purchase order domain has to be registered earlier.
    if (!orders)
        return;
    Order order;
    order.purchaseOrderUid = d.purchaseOrderUid;
    order.purchaseNumber = QStringLiteral("6120");
    order.storeUid = QLatin1String(kDemoStore);
    order.storeName = QStringLiteral("Demo Store Oslo");
    order.supplierUid = QStringLiteral("demo-supplier-nordic");
    order.supplierName = QStringLiteral("Nordic Wholesale AS");
    order.supplierReferenceNumber = QStringLiteral("NW-90210");
    order.status = wire::PurchaseOrderStatusENUM::sentToSupplier;
    order.createdAt = wire::DateTime::utc(QDate(2026, 11, 25), QTime(9, 0));
    order.lastModifiedAt = order.createdAt;
    order.createdBy = QStringLiteral("Carl Lager");
    Line phone = demoLine(d.phoneLine, QStringLiteral("demo-product-phone"),
        QStringLiteral("Mobiltelefon X2"), QStringLiteral("PHN-X2"), 1500, 299000, 1);
    // The one line that asks for serial numbers as goods come in; demoLine() sets the others to
    // none.
    phone.productSerialNoRequired = wire::SerialNoRequiredENUM::onReceive;
    phone.reservations << reservation(d.invoiceOrder, d.invoiceOrder + QStringLiteral("-1"),
        QStringLiteral("420103"), 100, R::purchaseorder);
    Line bundle = demoLine(d.bundleLine, QStringLiteral("demo-product-bundle"),
        QStringLiteral("Desk bundle"), QStringLiteral("BND-1"), 200, 0, 2);
    // The lamp has sort order 4 and the mat 3, though the lamp is stored first, so the list's own
    // order and the sort order differ.
    Line lamp = demoLine(d.lampLine, QStringLiteral("demo-product-lamp"),
        QStringLiteral("Desk lamp"), QStringLiteral("LMP-1"), 200, 24900, 4);
    Line mat = demoLine(d.matLine, QStringLiteral("demo-product-mat"), QStringLiteral("Desk mat"),
        QStringLiteral("MAT-1"), 200, 12900, 3);
    // Each link is written on both ends. syncOrder() finds the components through the links on the
    // bundle; the ones on lamp and mat point back to it. The bundle has to be complete before it
    // is copied into the order below.
    for (Line *child : { &lamp, &mat }) {
        wire::PurchaseOrderItemLinkSchema up;
        up.purchaseOrderItemUid = d.bundleLine;
        up.type = wire::PurchaseOrderLinkTypeResponseENUM::package;
        child->purchaseOrderItemLinks << up;
        wire::PurchaseOrderItemLinkSchema down;
        down.purchaseOrderItemUid = child->purchaseOrderItemUid;
        down.type = wire::PurchaseOrderLinkTypeResponseENUM::packageComponent;
        bundle.purchaseOrderItemLinks << down;
    }
    Line cable = demoLine(d.cableLine, QStringLiteral("demo-product-cable"),
        QStringLiteral("USB-C cable 2 m"), QStringLiteral("CAB-200"), 1000, 9900, 5);
    cable.reservations << reservation(d.addressOrder, d.addressOrder + QStringLiteral("-1"),
        QStringLiteral("420102"), 300, R::purchaseorder);
    // The lines are copied in, so later changes must go through the stored order. The cable has to
    // stay last, because its promised reservation is added through items.last().
    order.items = { phone, bundle, lamp, mat, cable };
    (*orders)[order.purchaseOrderUid] = order;

    Receipt waiting;
    waiting.receivementUid = d.waitingReceivement;
    waiting.purchaseOrderUid = d.purchaseOrderUid;
    waiting.status = wire::ReceivementStatusENUM::confirmed;
    waiting.warehouseUid = QLatin1String(kDemoWarehouse);
    waiting.supplierOrderReference = QStringLiteral("NW-CONF-3");
    waiting.expectedDispatch = wire::DateTime::utc(QDate(2026, 12, 18), QTime(22, 59, 59));
    waiting.expectedArrival = wire::DateTime::utc(QDate(2026, 12, 21), QTime(22, 59, 59));
    waiting.createdAt = wire::DateTime::utc(QDate(2026, 12, 1), QTime(9, 0));
    waiting.lastModifiedAt = waiting.createdAt;
    waiting.createdBy = QStringLiteral("Carl Lager");
    ReceiptItem five;
    five.receivementItemUid = QStringLiteral("demo-receivement-waiting-cable");
    five.purchaseOrderItemUid = d.cableLine;
    // Half of the 1000 cables ordered. This receipt holds the contact order's 200, while the
    // address order's 300 wait on the order line without a receipt.
    five.quantity = 500;
    five.createdAt = waiting.createdAt;
    five.lastModifiedAt = waiting.createdAt;
    const Reservation promised = reservation(d.contactOrder, d.contactOrder + QStringLiteral("-1"),
        QStringLiteral("420101"), 200, R::purchaseorderConfirmed);
    five.reservations << promised;
    waiting.items << five;
    (*orders)[order.purchaseOrderUid].items.last().reservations << promised;
    book.receipts << waiting;
    book.managed.insert(waiting.receivementUid);

    // The partly received order's confirmed delivery, as the purchasing
    // screens have known it.
    Receipt partial;
    partial.receivementUid = QStringLiteral("demo-receivement-confirmed");
    partial.purchaseOrderUid = QStringLiteral("demo-po-partial");
    partial.status = wire::ReceivementStatusENUM::confirmed;
    partial.supplierOrderReference = QStringLiteral("NW-DEL-17");
    book.receipts << partial;
    // Without this, syncOrder() would take a listed item of the receipt for someone else's and
    // keep it.
    book.managed.insert(partial.receivementUid);
    // Lists the waiting receipt on the cable line and marks the order as having a confirmed
    // receipt. Nothing has been received, so the status stays and no stock moves.
    syncOrder(backend, book, d.purchaseOrderUid);
}

} // namespace

// A copy of the book as it stands, so the caller sees no later changes; empty when the backend has
// no book.
QList<wire::ReceivementResponseSchema> demoReceivements(const Backend &backend)
{
    const auto book = booksByBackend().value(&backend).lock();
    return book ? book->receipts : QList<wire::ReceivementResponseSchema> {};
}

// Makes the book, seeds it and adds the routes. The handlers share ownership of the book, so it
// lives as long as they do; the map gets a weak pointer only.
void registerGoodsReceiptDemo(Backend &backend)
{
    auto book = std::make_shared<ReceiptBook>();
    booksByBackend()[&backend] = book;
    seed(backend, *book);
    const QString root = backend.baseUrl().path();
    const QString tenant = root + QStringLiteral("/tenants/{tenantUid}");
    const QString receipts = tenant + QStringLiteral("/stores/{storeUid}/receivements");
    const QString receipt = receipts + QStringLiteral("/{receivementUid}");
    const QString items = receipt + QStringLiteral("/items");
    const QString item = items + QStringLiteral("/{receivementItemUid}");
    Backend *server = &backend;
    // Wraps each handler in the same two checks, the user first and then the tenant, so the
    // handlers below can do without them. The store in the path is not compared with anything.
    auto on = [server](const QByteArray &method, const QString &path, Handler handler) {
        server->route(method, path, [server, handler](const Request &r, const PathParams &p) {
            if (auto refusal = server->rejectUnlessUser(r))
                return *refusal;
            if (p.value(QStringLiteral("tenantUid")) != QLatin1String(kDemoTenant))
                return Reply::error(404, QStringLiteral("ErrTenantNotFound"),
                    QStringLiteral("Ukjent kunde av systemet"));
            return handler(r, p);
        });
    };
    // Also the answer for an unknown item on a receipt that exists.
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrReceivementNotFound"), QStringLiteral("Ukjent varemottak"));
    };
    const auto userOf = [server](const Request &r) { return server->userCodeOf(r); };

    on("GET", receipts, [server, book](const Request &r, const PathParams &) {
        const QString order = r.query.queryItemValue(QStringLiteral("receivementPurchaseOrderUid"));
        const QString product = r.query.queryItemValue(QStringLiteral("receivementProductUid"));
        // The status may be repeated, hold several values split by commas, or both:
        // "status=A,B&status=C" gives three. Without a status, all are let through.
        QStringList statuses;
        for (const QString &value : r.query.allQueryItemValues(QStringLiteral("status")))
            statuses << value.split(u',', Qt::SkipEmptyParts);
        auto *orders = demoPurchaseOrders(*server);
        QList<Receipt> found;
        for (const Receipt &receipt : std::as_const(book->receipts)) {
            if (!order.isEmpty() && receipt.purchaseOrderUid != order)
                continue;
            const QString status = wire::wireString(receipt.status).value_or(QString());
            if (!statuses.isEmpty() && !statuses.contains(status, Qt::CaseInsensitive))
                continue;
            // Receipt items name an order line and not a product, so the product is found through
            // the purchase order. A receipt whose order or lines cannot be found does not match.
            if (!product.isEmpty()) {
                bool has = false;
                for (const ReceiptItem &line : receipt.items) {
                    const Line *ordered = orders && orders->contains(receipt.purchaseOrderUid)
                        ? lineOf((*orders)[receipt.purchaseOrderUid], line.purchaseOrderItemUid)
                        : nullptr;
                    has |= ordered && ordered->productUid == product;
                }
                if (!has)
                    continue;
            }
            found << receipt;
        }
        // Made in order, so the newest first is the list turned round.
        if (r.query.queryItemValue(QStringLiteral("sortBy")) == u"createdAt"
            && r.query.queryItemValue(QStringLiteral("sortDirection"))
                    .compare(u"desc", Qt::CaseInsensitive)
                == 0)
            std::reverse(found.begin(), found.end());
        // Filtering and turning round come before paging, so the total counts the matches and page
        // 1 starts with the newest when that was asked for.
        return recordReply(pageOf<wire::ReceivementListResponse>(found, r, 20));
    });
    on("GET", receipt, [book, notFound](const Request &, const PathParams &p) {
        const Receipt *found = book->find(p.value(QStringLiteral("receivementUid")));
        return found ? recordReply(*found) : notFound();
    });
    on("POST", receipts, [server, book, userOf](const Request &r, const PathParams &) {
        const QJsonObject body = r.json().toObject();
        Receipt made;
        made.receivementUid = book->nextUid(QStringLiteral("receivement"));
        made.purchaseOrderUid
            = textOf(body, QStringLiteral("purchaseOrderUid")).value_or(QString());
        // A receipt sent without a status counts as goods already in the house. For 100 phones of
        // the 1500 ordered, the line goes to 100, the order to partly received, and 100 go into
        // stock in the warehouse sent.
        made.status = statusOf(body, wire::ReceivementStatusENUM::received);
        made.warehouseUid = textOf(body, QStringLiteral("warehouseUid")).value_or(QString());
        made.packingList = textOf(body, QStringLiteral("packingList")).value_or(QString());
        made.supplierOrderReference
            = textOf(body, QStringLiteral("supplierOrderReference")).value_or(QString());
        made.expectedArrival = dateOf(body, QStringLiteral("expectedArrival"), {});
        made.expectedDispatch = dateOf(body, QStringLiteral("expectedDispatch"), {});
        made.createdAt = receiptsNow();
        made.lastModifiedAt = made.createdAt;
        made.createdBy = userOf(r);
        if (made.status == wire::ReceivementStatusENUM::received)
            made.receivedAt = made.createdAt;
        for (const QJsonValue &value : body.value(QStringLiteral("items")).toArray())
            made.items << itemFrom(*book, value.toObject(), userOf(r));
        // The receipt has to be in the book and its uid among the managed ones before the sync,
        // which reads both.
        book->receipts << made;
        book->managed.insert(made.receivementUid);
        syncOrder(*server, *book, made.purchaseOrderUid);
        return recordReply(made, 201);
    });
    // Changes only what was sent; the other fields keep their values. Turning a confirmed receipt
    // into a received one here is what brings its goods into stock, and turning it back takes them
    // out again through the sync.
    on("PUT", receipt, [server, book, notFound](const Request &r, const PathParams &p) {
        Receipt *found = book->find(p.value(QStringLiteral("receivementUid")));
        if (!found)
            return notFound();
        const QJsonObject body = r.json().toObject();
        found->status = statusOf(body, found->status);
        // An empty text is a value and clears the field, while a missing key leaves it.
        if (const auto text = textOf(body, QStringLiteral("packingList")))
            found->packingList = *text;
        if (const auto text = textOf(body, QStringLiteral("supplierOrderReference")))
            found->supplierOrderReference = *text;
        found->expectedArrival
            = dateOf(body, QStringLiteral("expectedArrival"), found->expectedArrival);
        found->expectedDispatch
            = dateOf(body, QStringLiteral("expectedDispatch"), found->expectedDispatch);
        found->lastModifiedAt = receiptsNow();
        // Stamped the first time the receipt is received; saving it again later does not move the
        // time.
        if (found->status == wire::ReceivementStatusENUM::received && !found->receivedAt)
            found->receivedAt = found->lastModifiedAt;
        const Receipt answer = *found;
        syncOrder(*server, *book, answer.purchaseOrderUid);
        return recordReply(answer);
    });
    on("DELETE", receipt, [server, book, notFound](const Request &, const PathParams &p) {
        const QString uid = p.value(QStringLiteral("receivementUid"));
        for (qsizetype i = 0; i < book->receipts.size(); ++i) {
            if (book->receipts[i].receivementUid != uid)
                continue;
            // Read before the removal, as the sync still needs to know which order to work out
            // again. The receipt's uid stays in the managed set, so its quantities and listed
            // items come off the order lines.
            const QString order = book->receipts[i].purchaseOrderUid;
            book->receipts.removeAt(i);
            syncOrder(*server, *book, order);
            return Reply::empty(204);
        }
        return notFound();
    });
    // The backend mails the supplier; the request log keeps what was asked.
    on("POST", receipt + QStringLiteral("/email"),
        [book, notFound](const Request &, const PathParams &p) {
            if (!book->find(p.value(QStringLiteral("receivementUid"))))
                return notFound();
            return Reply::empty(204);
        });
    on("POST", items, [server, book, notFound, userOf](const Request &r, const PathParams &p) {
        Receipt *found = book->find(p.value(QStringLiteral("receivementUid")));
        if (!found)
            return notFound();
        const ReceiptItem made = itemFrom(*book, r.json().toObject(), userOf(r));
        // What the new item does depends on the receipt's status: on a confirmed receipt it is
        // just listed on the order line, on a received one it also adds to the quantity and the
        // stock.
        found->items << made;
        syncOrder(*server, *book, found->purchaseOrderUid);
        return recordReply(made, 201);
    });
    on("PUT", item, [server, book, notFound](const Request &r, const PathParams &p) {
        Receipt *found = book->find(p.value(QStringLiteral("receivementUid")));
        if (!found)
            return notFound();
        const QJsonObject body = r.json().toObject();
        for (ReceiptItem &line : found->items) {
            if (line.receivementItemUid != p.value(QStringLiteral("receivementItemUid")))
                continue;
            // The quantity and the unit cost keep their old values when not sent. The serial
            // number and the note are replaced each time, so leaving them out clears them.
            line.quantity = body.value(QStringLiteral("quantity")).toInteger(line.quantity);
            line.serialnumber = textOf(body, QStringLiteral("serialnumber"));
            if (body.value(QStringLiteral("unitCost")).isDouble())
                line.unitCost = body.value(QStringLiteral("unitCost")).toInteger();
            line.note = textOf(body, QStringLiteral("note")).value_or(QString());
            line.lastModifiedAt = receiptsNow();
            const ReceiptItem answer = line;
            syncOrder(*server, *book, found->purchaseOrderUid);
            return recordReply(answer);
        }
        return notFound();
    });
    on("DELETE", item, [server, book, notFound](const Request &, const PathParams &p) {
        Receipt *found = book->find(p.value(QStringLiteral("receivementUid")));
        if (!found)
            return notFound();
        const QString uid = p.value(QStringLiteral("receivementItemUid"));
        for (qsizetype i = 0; i < found->items.size(); ++i) {
            if (found->items[i].receivementItemUid != uid)
                continue;
            found->items.removeAt(i);
            // The receipt stays even when its last item is gone; the sync takes the item's
            // quantity off the line and out of stock if it had been received.
            syncOrder(*server, *book, found->purchaseOrderUid);
            return Reply::empty(204);
        }
        return notFound();
    });
}

// The way in for other domains when a sales line's reservation moves; does nothing on a backend
// without a receipt book.
void moveDemoReservations(const Backend &backend, const QJsonObject &body)
{
    if (const auto book = booksByBackend().value(&backend).lock())
        moveReservations(backend, *book, body);
}

} // namespace standin
