// The demo tenant's RMA orders, kept per backend so that what the client
// creates, changes and finalizes reads back.

#include "demo_rma_orders.h"

#include "demo_deliveries.h"

#include "demo_domains.h"

#include "wire/parties/notification_schemas.h"
#include "wire/parties/rma_order_schemas.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace standin {

// State of one backend's orders. registerRmaOrderDemo creates and seeds one, and its handlers
// share it. It must live as long as the routes, which is why they hold it by shared pointer.
struct RmaOrderBook {
    QList<wire::RMAOrderResponseSchema> orders;
    // Follows the seeded RMA-1006, so the first order a client creates becomes RMA-1007.
    int nextNumber = 1007;
    // Counts over the whole book, not per order, and is not wound back on a delete, so a line uid
    // is not handed out twice.
    int nextItem = 1;
    // Held by a pointer of its own, so a test can keep the ledger without knowing the book.
    std::shared_ptr<RmaOrderLedger> ledger = std::make_shared<RmaOrderLedger>();
};

namespace {

using Status = wire::RMAOrderStatusResponseENUM;

// The UTC time that many days before now; at(0) is the present and serves as the stamp for
// creations and changes.
wire::DateTime at(int daysAgo)
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(-daysAgo));
}

// A missing key and a value that is not a string both give an empty text, so callers that must
// tell "absent" from "cleared" check contains() first.
QString rmaText(const QJsonObject &body, const char *key)
{
    return body.value(QLatin1String(key)).toString();
}

// Names are read as UTF-8, uid and sku as Latin-1, so a name may hold Norwegian letters while the
// other two should stay plain ASCII.
struct DemoProduct {
    const char *uid;
    const char *name;
    const char *sku;
};
constexpr DemoProduct kProducts[] = {
    { "demo-product-cable", "Cable", "CAB-200" },
    { "demo-product-lamp", "Desk lamp", "LMP-1" },
    { "demo-product-mat", "Desk mat", "MAT-1" },
    { "demo-order-product-kaffe", "Kaffe 500 g", "KAF-500" },
};

// Quantities are hundredths of a unit, hence the division: 200 (two units) at 9900 gives 200 *
// 9900 / 100 = 19800. The division is on integers and drops a remainder: 150 at 333 gives 499. It
// must run again whenever quantity or unit price changes.
void price(wire::RMAOrderItemResponseSchema &item)
{
    item.requestedLinePrice = item.requestedQuantity * item.requestedUnitPrice / 100;
}

// Builds a line with the next uid of the book but does not add it to an order; the caller does.
// Both the seed and the route that adds lines go through here.
wire::RMAOrderItemResponseSchema item(RmaOrderBook &book, const QString &productUid,
    qint64 quantity, qint64 unitPrice, const QString &warehouseUid)
{
    wire::RMAOrderItemResponseSchema i;
    i.rmaOrderItemUid = QStringLiteral("demo-rma-item-%1").arg(book.nextItem++);
    i.productUid = productUid;
    // Stands as the name of a product that kProducts does not list; such a line also keeps an
    // empty sku.
    i.name = productUid;
    for (const DemoProduct &p : kProducts) {
        if (productUid == QLatin1String(p.uid)) {
            i.name = QString::fromUtf8(p.name);
            i.sku = QString::fromLatin1(p.sku);
        }
    }
    i.requestedQuantity = quantity;
    i.requestedUnitPrice = unitPrice;
    i.warehouseUid = warehouseUid;
    i.createdAt = i.lastModifiedAt = at(0);
    i.createdBy = i.lastModifiedBy = QStringLiteral("Demo Manager");
    // Comes after quantity and unit price are set, since it reads both from the line.
    price(i);
    return i;
}

// Appends an order without lines and returns a reference to it inside the book's list. The next
// append may move the list's elements, so finish with the reference before seeding another order.
wire::RMAOrderResponseSchema &seedOrder(RmaOrderBook &book, const char *uid, const char *number,
    const char *store, const char *supplier, const char *supplierName, Status status,
    const char *reason, int daysAgo)
{
    wire::RMAOrderResponseSchema o;
    o.rmaOrderUid = QString::fromLatin1(uid);
    o.rmaNumber = QString::fromLatin1(number);
    o.storeUid = QString::fromLatin1(store);
    o.storeName = QStringLiteral("Demo Store");
    o.supplierUid = QString::fromLatin1(supplier);
    o.supplierName = QString::fromUtf8(supplierName);
    o.status = status;
    o.reason = QString::fromUtf8(reason);
    // Both times come from one call, so a seeded order reads as never changed.
    o.createdAt = o.lastModifiedAt = at(daysAgo);
    o.createdBy = o.lastModifiedBy = QStringLiteral("Demo Manager");
    book.orders << o;
    return book.orders.last();
}

// Gives an order in each status, so each step of the flow has something to start from. Ages rise
// from one day for RMA-1001 to six for RMA-1006, which makes the newest-first order of the list
// predictable. RMA-1006 is complete from the start, yet the ledger stays empty: only the finalize
// route writes to it.
void seed(RmaOrderBook &book)
{
    const QString warehouse = QString::fromLatin1(kDemoWarehouse);
    auto &first = seedOrder(book, kDemoRmaNew, "RMA-1001", kDemoStore, "demo-supplier-nordic",
        "Nordic Wholesale", Status::new_, "Defekt vare", 1);
    first.ourReference = QStringLiteral("Kari");
    // The operands of << run left to right, so these lines become demo-rma-item-1 to 3. Their
    // prices are 19800, 24900 and 36000. Changing the order of seeded lines renumbers those after
    // them.
    first.items << item(book, QStringLiteral("demo-product-cable"), 200, 9900, warehouse)
                << item(book, QStringLiteral("demo-product-lamp"), 100, 24900, warehouse)
                << item(book, QStringLiteral("demo-product-mat"), 300, 12000, warehouse);
    // A supplier without an e-mail address: the e-mail asks for a recipient.
    seedOrder(book, kDemoRmaEmpty, "RMA-1002", kDemoStore, "demo-supplier-noemail",
        "Verktøy Direkte AS", Status::new_, "", 2);
    auto &waiting = seedOrder(book, kDemoRmaWaiting, "RMA-1003", kDemoStore, "demo-supplier-nordic",
        "Nordic Wholesale", Status::waitingForApproval, "Feillevering", 3);
    waiting.items << item(book, QStringLiteral("demo-product-lamp"), 100, 24900, warehouse);
    waiting.note = QStringLiteral("Leverandøren ringer tilbake");
    auto &sent = seedOrder(book, kDemoRmaSent, "RMA-1004", kDemoStore, "demo-supplier-kaffe",
        "Kaffegrossisten AS", Status::sentToSupplier, "Overskudd", 4);
    sent.items << item(book, QStringLiteral("demo-order-product-kaffe"), 500, 5900, warehouse);
    sent.supplierReference = QStringLiteral("KG-RET-77");
    auto &declined = seedOrder(book, kDemoRmaDeclined, "RMA-1005", kDemoStore,
        "demo-supplier-nordic", "Nordic Wholesale", Status::declinedBySupplier, "Defekt vare", 5);
    declined.items << item(book, QStringLiteral("demo-product-cable"), 100, 9900, warehouse);
    auto &complete = seedOrder(book, kDemoRmaComplete, "RMA-1006", kDemoStore,
        "demo-supplier-nordic", "Nordic Wholesale", Status::complete, "Overskudd", 6);
    complete.items << item(book, QStringLiteral("demo-product-mat"), 100, 12000, warehouse);
    // Belongs to another store, so the list for demo-store must leave it out.
    seedOrder(book, "demo-rma-2001", "RMA-2001", "demo-store-bergen", "demo-supplier-nordic",
        "Nordic Wholesale", Status::new_, "Defekt vare", 1);
}

// Returns a pointer into the book's list, or null for an unknown uid. Appending or removing orders
// may invalidate it; changing the order it points to, lines included, does not.
wire::RMAOrderResponseSchema *find(RmaOrderBook &book, const QString &uid)
{
    for (auto &o : book.orders) {
        if (o.rmaOrderUid == uid)
            return &o;
    }
    return nullptr;
}

// Answers for an unknown order and also for an unknown line on a known order.
Reply notFound()
{
    return Reply::error(404, QStringLiteral("ErrRmaOrderNotFound"), QStringLiteral("Ukjent RMA"));
}

// The shared 409 for an action the order's present status does not permit; the message says which
// rule applied.
Reply conflict(const QString &message)
{
    return Reply::error(409, QStringLiteral("ErrRmaOrderStatus"), message);
}

// The flow of the statuses: nothing is skipped and nothing goes back.
bool allowed(Status from, Status to)
{
    switch (from) {
    case Status::new_:
        return to == Status::waitingForApproval;
    case Status::waitingForApproval:
        return to == Status::sentToSupplier || to == Status::declinedBySupplier;
    case Status::sentToSupplier:
        return to == Status::complete;
    // Complete and declined orders are at their end. Setting the status an order already has is
    // refused as well, since no case lists its own status as a target.
    default:
        return false;
    }
}

// Call after a change and before building the reply, so that the reply carries the new time.
void touch(wire::RMAOrderResponseSchema &o)
{
    o.lastModifiedAt = at(0);
    o.lastModifiedBy = QStringLiteral("Demo Manager");
}

// The stock report of the order: its number, store, supplier and
// references, then each line with what leaves the stock and its price.
QByteArray stockReport(const wire::RMAOrderResponseSchema &o)
{
    QStringList lines { QStringLiteral("RMA ") + o.rmaNumber, o.storeName,
        QStringLiteral("Leverandør: ") + o.supplierName };
    // An empty reference, reason or note is left out with its label, so the number of lines in the
    // PDF varies with the order.
    if (!o.supplierReference.isEmpty())
        lines << QStringLiteral("Leverandørens referanse: ") + o.supplierReference;
    if (!o.ourReference.isEmpty())
        lines << QStringLiteral("Vår referanse: ") + o.ourReference;
    if (!o.reason.isEmpty())
        lines << QStringLiteral("Årsak: ") + o.reason;
    lines << QString();
    // Adds the stored line prices rather than computing them anew. For the seeded RMA-1001 that is
    // 19800 + 24900 + 36000 = 80700.
    qint64 sum = 0;
    for (const auto &item : o.items) {
        lines << QStringLiteral("%1 x %2 (%3)   %4")
                     .arg(demoDocumentQuantity(item.requestedQuantity), item.name, item.sku,
                         demoDocumentAmount(item.requestedLinePrice));
        if (!item.serialNumber.isEmpty())
            lines << QStringLiteral("     S/N ") + item.serialNumber;
        sum += item.requestedLinePrice;
    }
    lines << QString() << QStringLiteral("Sum: %1").arg(demoDocumentAmount(sum));
    if (!o.note.isEmpty())
        lines << QString() << o.note;
    return demoDocumentPdf(lines);
}

} // namespace

std::shared_ptr<RmaOrderLedger> registerRmaOrderDemo(Backend &backend)
{
    auto book = std::make_shared<RmaOrderBook>();
    seed(*book);
    // Routes are registered with the path part of the base URL in front, without scheme or host.
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString orders = tenant + QStringLiteral("/rma-orders");
    const QString order = orders + QStringLiteral("/{rmaOrderUid}");
    // Wraps each handler so that the user check comes first and a refused request does not touch
    // the book. The backend is captured by reference and must outlive its routes.
    auto on = [&backend, book](const QByteArray &method, const QString &path,
                  std::function<Reply(RmaOrderBook &, const Request &, const PathParams &)> h) {
        backend.route(method, path, [&backend, book, h](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return h(*book, r, p);
        });
    };
    auto uidOf = [](const PathParams &p) { return p.value(QStringLiteral("rmaOrderUid")); };

    on("GET", orders, [](RmaOrderBook &b, const Request &r, const PathParams &) {
        // Without the parameter this is empty and matches none of the seeded orders.
        const QString store = r.query.queryItemValue(QStringLiteral("rmaOrderStoreUid"));
        QList<wire::RMAOrderResponseSchema> found;
        for (const auto &o : b.orders) {
            if (o.storeUid == store)
                found << o;
        }
        // The list is kept in order of creation, so it is sorted here for each request. Orders
        // with equal times keep their order in the book.
        std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &c) {
            return a.createdAt.toQDateTime() > c.createdAt.toQDateTime();
        });
        return recordReply(pageOf<wire::RMAOrderListResponse>(found, r, 20));
    });
    on("POST", orders, [](RmaOrderBook &b, const Request &r, const PathParams &) {
        const QJsonObject body = r.json().toObject();
        wire::RMAOrderResponseSchema o;
        o.rmaOrderUid = QStringLiteral("demo-rma-%1").arg(b.nextNumber);
        // Counts up here, after the uid above has read the same value, so the two match:
        // demo-rma-1007 goes with RMA-1007. Swapping the two statements would put them one apart.
        o.rmaNumber = QStringLiteral("RMA-%1").arg(b.nextNumber++);
        o.storeUid = rmaText(body, "storeUid");
        o.storeName = QStringLiteral("Demo Store");
        o.supplierUid = rmaText(body, "supplierUid");
        // The book knows no supplier names beyond the seeded ones, so a created order shows the
        // uid.
        o.supplierName = o.supplierUid;
        o.supplierReference = rmaText(body, "supplierReference");
        o.ourReference = rmaText(body, "ourReference");
        o.reason = rmaText(body, "reason");
        o.note = rmaText(body, "note");
        o.status = Status::new_;
        o.createdAt = o.lastModifiedAt = at(0);
        o.createdBy = o.lastModifiedBy = QStringLiteral("Demo Manager");
        b.orders << o;
        return recordReply(o, 201);
    });
    on("GET", order, [uidOf](RmaOrderBook &b, const Request &, const PathParams &p) {
        auto *o = find(b, uidOf(p));
        return o ? recordReply(*o) : notFound();
    });
    on("PUT", order, [uidOf](RmaOrderBook &b, const Request &r, const PathParams &p) {
        auto *o = find(b, uidOf(p));
        if (!o)
            return notFound();
        // Only keys present in the body change the order. A text that is present but empty clears
        // the field.
        const QJsonObject body = r.json().toObject();
        if (body.contains(u"status")) {
            // The request and the response have separate enum types. The cast goes through the
            // number, so both must list the statuses with the same values.
            const auto to = static_cast<Status>(static_cast<int>(
                wire::enumFromJson<wire::RMAOrderStatusRequestENUM>(body.value(u"status"))));
            // Checked before a text is written, so a refused status change leaves the whole order
            // as it was.
            if (!allowed(o->status, to))
                return conflict(QStringLiteral("Ugyldig statusendring"));
            o->status = to;
        }
        if (body.contains(u"note"))
            o->note = rmaText(body, "note");
        if (body.contains(u"ourReference"))
            o->ourReference = rmaText(body, "ourReference");
        if (body.contains(u"supplierReference"))
            o->supplierReference = rmaText(body, "supplierReference");
        if (body.contains(u"reason"))
            o->reason = rmaText(body, "reason");
        touch(*o);
        return recordReply(*o);
    });
    on("DELETE", order, [uidOf](RmaOrderBook &b, const Request &, const PathParams &p) {
        auto *o = find(b, uidOf(p));
        if (!o)
            return notFound();
        if (o->status != Status::new_)
            return conflict(QStringLiteral("Kun nye RMA-ordrer kan slettes"));
        // A copy, because o points into the list that removeIf shifts; comparing with
        // o->rmaOrderUid itself would read a moved element.
        const QString uid = o->rmaOrderUid;
        b.orders.removeIf([&uid](const auto &x) { return x.rmaOrderUid == uid; });
        return Reply::empty();
    });
    on("POST", order + QStringLiteral("/items"),
        [uidOf](RmaOrderBook &b, const Request &r, const PathParams &p) {
            auto *o = find(b, uidOf(p));
            if (!o)
                return notFound();
            // The order is looked up first, so an unknown one gives 404 and only a known one can
            // give 409.
            if (o->status != Status::new_)
                return conflict(QStringLiteral("Linjer endres bare på nye RMA-ordrer"));
            const QJsonObject body = r.json().toObject();
            auto line = item(b, rmaText(body, "productUid"),
                qint64(body.value(u"requestedQuantity").toDouble()),
                qint64(body.value(u"requestedUnitPrice").toDouble()),
                rmaText(body, "warehouseUid"));
            line.note = rmaText(body, "note");
            line.serialNumber = rmaText(body, "serialNumber");
            o->items << line;
            touch(*o);
            return recordReply(*o, 201);
        });
    // The warehouse may still change once the order has moved on.
    on("PUT", order + QStringLiteral("/items/{rmaOrderItemUid}"),
        [uidOf](RmaOrderBook &b, const Request &r, const PathParams &p) {
            auto *o = find(b, uidOf(p));
            if (!o)
                return notFound();
            // New, waiting and sent orders accept the change; only the two end statuses refuse it.
            if (o->status == Status::complete || o->status == Status::declinedBySupplier)
                return conflict(QStringLiteral("RMA-ordren er avsluttet"));
            const QJsonObject body = r.json().toObject();
            for (auto &line : o->items) {
                if (line.rmaOrderItemUid != p.value(QStringLiteral("rmaOrderItemUid")))
                    continue;
                // Unlike the order's PUT, this one replaces: a text missing from the body becomes
                // empty and a missing number 0, so the client must send all five fields. Product,
                // name and sku stay as they were.
                line.requestedQuantity = qint64(body.value(u"requestedQuantity").toDouble());
                line.requestedUnitPrice = qint64(body.value(u"requestedUnitPrice").toDouble());
                line.note = rmaText(body, "note");
                line.serialNumber = rmaText(body, "serialNumber");
                line.warehouseUid = rmaText(body, "warehouseUid");
                line.lastModifiedAt = at(0);
                // Must follow the new quantity and unit price, or the line would keep its old sum.
                price(line);
                touch(*o);
                return recordReply(*o);
            }
            return notFound();
        });
    on("DELETE", order + QStringLiteral("/items/{rmaOrderItemUid}"),
        [uidOf](RmaOrderBook &b, const Request &, const PathParams &p) {
            auto *o = find(b, uidOf(p));
            if (!o)
                return notFound();
            if (o->status != Status::new_)
                return conflict(QStringLiteral("Linjer endres bare på nye RMA-ordrer"));
            const QString line = p.value(QStringLiteral("rmaOrderItemUid"));
            // A uid that is not on the order removes nothing and gets the same empty reply.
            o->items.removeIf([&line](const auto &x) { return x.rmaOrderItemUid == line; });
            touch(*o);
            return Reply::empty();
        });
    on("POST", order + QStringLiteral("/download"),
        [uidOf](RmaOrderBook &b, const Request &, const PathParams &p) {
            auto *o = find(b, uidOf(p));
            if (!o)
                return notFound();
            wire::Base64EncodedFileContentSchema file;
            // Base64 holds ASCII only, so reading it as Latin-1 loses nothing. The download works
            // in any status and changes nothing.
            file.content = QString::fromLatin1(stockReport(*o).toBase64());
            file.contentType = QStringLiteral("application/pdf");
            file.filename = o->rmaNumber + QStringLiteral(".pdf");
            return recordReply(file);
        });
    on("POST", order + QStringLiteral("/email"),
        [uidOf](RmaOrderBook &b, const Request &r, const PathParams &p) {
            if (!find(b, uidOf(p)))
                return notFound();
            // Nothing is sent: the body is kept as it came, in order of arrival, for a test to
            // compare.
            b.ledger->emails << r.json().toObject();
            return Reply::empty();
        });
    on("POST", order + QStringLiteral("/complete"),
        [uidOf](RmaOrderBook &b, const Request &r, const PathParams &p) {
            auto *o = find(b, uidOf(p));
            if (!o)
                return notFound();
            if (!r.header("Accept").contains("application/pdf"))
                return Reply::error(
                    406, QStringLiteral("ErrNotAcceptable"), QStringLiteral("PDF only"));
            // The stock leaves once: a second finalize would take it twice.
            if (o->status != Status::sentToSupplier)
                return conflict(QStringLiteral("RMA-ordren er allerede fullført"));
            // A key not seen before starts at 0, and lines of the same product and warehouse add
            // up. Finalizing the seeded RMA-1004 adds 500, five units, for
            // demo-order-product-kaffe.
            for (const auto &line : o->items)
                b.ledger->withdrawn[line.productUid + u'/' + line.warehouseUid]
                    += line.requestedQuantity;
            ++b.ledger->finalizes;
            // This is what makes a repeated call end in the 409 above.
            o->status = Status::complete;
            touch(*o);
            Reply reply;
            // The raw PDF bytes are the body here, while the download route wraps the same report
            // in JSON as Base64.
            reply.body = stockReport(*o);
            reply.contentType = "application/pdf";
            return reply;
        });
    // The same object the handlers write to, so a test sees later e-mails and finalizes through
    // it.
    return book->ledger;
}

} // namespace standin
