/*
 * Serves the demo tenant's purchase order document, the country list, suppliers and supplier
 * products from state held in memory. Registration fills a supplier book and a list of supplier
 * product rows and shares both with the route handlers, so a create, update or delete shows in the
 * requests that follow. Purchase orders are not kept here: the document handler asks
 * demoPurchaseOrders() for them while it answers and falls back to a fixed PDF. The script handed
 * to the caller is the object the e-mail branch appends to. The tenant's paths go through one
 * wrapper that turns away requests without a user.
 */
#include "demo_purchase_order_lines.h"

#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_goods_receipts.h"
#include "demo_purchasing.h"

#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/supplier_schemas.h"
#include "wire/parties/notification_schemas.h"

#include <QJsonDocument>
#include <QMap>
#include <QUrl>

namespace standin {

namespace {

// The suppliers the routes read and change, keyed by uid. A QMap iterates by key, which is why the
// list handler sorts by name itself.
struct SupplierBook {
    // In the order they were made: the list shows them by name.
    QMap<QString, wire::SupplierResponseSchema> byUid;
    // Counts up with each supplier a client creates and is not lowered by a delete, so
    // "demo-supplier-new-1" is not handed out twice.
    int nextUid = 1;
};

// One supplier's terms for one product. A product may have several rows: the desk mat is sold by
// both the nordic and the euro supplier, at different prices.
struct SupplierProductRow {
    QString productUid;
    QString supplierUid;
    qint64 purchasePrice = 0;
    QString supplierSku;
    // Derived rather than stored, so it stays the same when the price or the item code changes.
    // The euro supplier's mat gives "sp-demo-supplier-euro-demo-product-mat".
    QString uid() const
    {
        return QStringLiteral("sp-") + supplierUid + QLatin1Char('-') + productUid;
    }
};

void seed(SupplierBook &book)
{
    // The loop variable is a copy, so the details added below end up in this book and leave the
    // purchasing demo's own list as it was.
    for (wire::SupplierResponseSchema s : demoPurchasingSuppliers()) {
        if (s.supplierUid == QLatin1String("demo-supplier-nordic"))
            s.email = QStringLiteral("ordre@nordic-wholesale.example");
        else if (s.supplierUid == QLatin1String("demo-supplier-euro"))
            s.email = QStringLiteral("orders@euro-supplies.example");
        else if (s.supplierUid == QLatin1String("demo-supplier-slash")) {
            s.email = QStringLiteral("ordre@parts-import.example");
            s.externalId = QStringLiteral("EXT-77");
        } else if (s.supplierUid == QLatin1String("demo-supplier-noemail"))
            s.city = QStringLiteral("Drammen");
        // Set after the chain of cases, so it holds for each supplier, the euro one included.
        s.countryCode = QStringLiteral("NO");
        book.byUid.insert(s.supplierUid, s);
    }
}

QList<SupplierProductRow> seedSupplierProducts()
{
    // Rows worth keeping when this changes: the mat has two suppliers, and "demo-paste-c" has a
    // purchase price of 0.
    return {
        { QStringLiteral("demo-product-cable"), QStringLiteral("demo-supplier-nordic"), 9900,
            QStringLiteral("NW-CAB-200") },
        { QStringLiteral("demo-product-lamp"), QStringLiteral("demo-supplier-nordic"), 24900,
            QStringLiteral("NW-LMP-1") },
        { QStringLiteral("demo-product-mat"), QStringLiteral("demo-supplier-nordic"), 12000,
            QStringLiteral("NW-MAT-1") },
        { QStringLiteral("demo-product-mat"), QStringLiteral("demo-supplier-euro"), 1100,
            QStringLiteral("EU-MAT-1") },
        { QStringLiteral("demo-order-product-kaffe"), QStringLiteral("demo-supplier-kaffe"), 5900,
            QStringLiteral("KG-500") },
        { QStringLiteral("demo-paste-a"), QStringLiteral("demo-supplier-nordic"), 9900,
            QStringLiteral("NW-PA") },
        { QStringLiteral("demo-paste-b"), QStringLiteral("demo-supplier-nordic"), 11900,
            QStringLiteral("NW-PB") },
        { QStringLiteral("demo-paste-c"), QStringLiteral("demo-supplier-nordic"), 0,
            QStringLiteral("NW-PC") },
        { QStringLiteral("demo-paste-dpack"), QStringLiteral("demo-supplier-nordic"), 1900,
            QStringLiteral("NW-DPAK") },
        // The commission product is the euro supplier's alone.
        { QStringLiteral("demo-paste-commission"), QStringLiteral("demo-supplier-euro"), 99900,
            QStringLiteral("EU-KOM") },
    };
}

// The countries a supplier (or an address) can be in.
QList<wire::CountrySchema> demoCountries()
{
    // The columns are code, name, currency and phone prefix, read by position in the loop below.
    const char *const rows[][4] = {
        { "NO", "Norge", "NOK", "+47" },
        { "SE", "Sverige", "SEK", "+46" },
        { "DK", "Danmark", "DKK", "+45" },
        { "FI", "Finland", "EUR", "+358" },
        { "DE", "Tyskland", "EUR", "+49" },
    };
    QList<wire::CountrySchema> out;
    for (const auto &row : rows) {
        wire::CountrySchema c;
        c.code = QString::fromLatin1(row[0]);
        c.countryUid = QStringLiteral("country-") + c.code;
        c.name = QString::fromUtf8(row[1]);
        c.currency = QString::fromLatin1(row[2]);
        c.phonePrefix = QString::fromLatin1(row[3]);
        out << c;
    }
    return out;
}

// Builds the answer from the row at the time of the request, so a changed price needs no second
// copy updated. Fields the row does not have keep the record's defaults.
wire::SupplierProductResponseSchema toRecord(const SupplierProductRow &row)
{
    wire::SupplierProductResponseSchema sp;
    sp.productUid = row.productUid;
    sp.supplierUid = row.supplierUid;
    sp.purchasePrice = row.purchasePrice;
    sp.supplierSku = row.supplierSku;
    sp.supplierProductUid = row.uid();
    return sp;
}

// The keys the request carries replace the record's; absent keys keep it.
void apply(wire::SupplierResponseSchema &s, const QJsonObject &body)
{
    // A key that is absent, null or not a string leaves the field alone, while an empty string
    // overwrites it. That is how a client clears a text.
    const auto text = [&body](const char *key, QString &into) {
        const QJsonValue v = body.value(QLatin1String(key));
        if (v.isString())
            into = v.toString();
    };
    text("name", s.name);
    text("address", s.address);
    text("city", s.city);
    text("countryCode", s.countryCode);
    text("email", s.email);
    text("externalId", s.externalId);
    text("phone", s.phone);
    text("postalCode", s.postalCode);
    text("vatNumber", s.vatNumber);
    text("currency", s.currency);
    // Only a JSON number is taken, and the conversion to qint64 drops any fraction: 12.5 becomes
    // 12.
    if (body.value(QStringLiteral("fixedDiscountRate")).isDouble())
        s.fixedDiscountRate = qint64(body.value(QStringLiteral("fixedDiscountRate")).toDouble());
    if (body.value(QStringLiteral("freightPercentage")).isDouble())
        s.freightPercentage = qint64(body.value(QStringLiteral("freightPercentage")).toDouble());
}

// A one-page PDF, enough for a viewer and the print dialog.
QByteArray demoPdf()
{
    return QByteArrayLiteral(
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
        "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \n0000000052 00000 n \n"
        "0000000101 00000 n \ntrailer<</Size 4/Root 1 0 R>>\nstartxref\n166\n%%EOF\n");
}

// What the purchase order's document says: its number, store, supplier,
// delivery address, lines with their prices, freight and total.
QStringList purchaseOrderDocumentLines(const wire::PurchaseOrderResponseSchema &order)
{
    // The date is shown in the time zone of the machine the tests run on, so the printed hour can
    // differ from the stored UTC one.
    QStringList lines { QStringLiteral("Innkjøpsordre ") + order.purchaseNumber, order.storeName,
        QStringLiteral("Dato: %1")
            .arg(order.createdAt.toQDateTime().toLocalTime().toString(
                QStringLiteral("dd.MM.yyyy HH:mm"))),
        QStringLiteral("Leverandør: ") + order.supplierName };
    if (!order.createdBy.isEmpty())
        lines << QStringLiteral("Bestilt av: ") + order.createdBy;
    if (!order.supplierReferenceNumber.isEmpty())
        lines << QStringLiteral("Leverandørens referanse: ") + order.supplierReferenceNumber;
    // The delivery name decides for the whole address: without it neither street nor city is
    // printed.
    if (!order.deliveryName.isEmpty())
        lines << QStringLiteral("Leveres til: %1, %2, %3 %4")
                     .arg(order.deliveryName, order.deliveryAddress, order.deliveryPostalCode,
                         order.deliveryCity);
    lines << QString();
    qint64 sum = 0;
    for (const auto &item : order.items) {
        // Passing the texts to one arg() call fills the places in a single pass, so a product name
        // that happens to hold "%1" is printed as it is.
        lines << QStringLiteral("%1 x %2 (%3)   %4")
                     .arg(demoDocumentQuantity(item.quantityOrdered), item.productName,
                         item.productSku, demoDocumentAmount(item.totalLinePrice));
        // The line price already has the discount taken off and the freight share put in, so the
        // sum needs neither again.
        sum += item.totalLinePrice;
    }
    lines << QString();
    // For information only and not added to the sum: "demo-po-eur" prints a freight of 4500 and a
    // sum of 14950 that contains it.
    if (order.freight != 0)
        lines << QStringLiteral("Frakt: %1").arg(demoDocumentAmount(order.freight));
    lines << QStringLiteral("Sum: %1 %2").arg(demoDocumentAmount(sum), order.currency.code);
    if (!order.note.isEmpty())
        lines << QString() << order.note;
    return lines;
}

} // namespace

// Creates the shared state first and the routes after it. The handlers hold the supplier book and
// the product rows, which therefore outlive this call.
std::shared_ptr<PurchaseOrderLinesScript> registerPurchaseOrderLinesDemo(Backend &backend)
{
    auto script = std::make_shared<PurchaseOrderLinesScript>();
    auto book = std::make_shared<SupplierBook>();
    auto products = std::make_shared<QList<SupplierProductRow>>(seedSupplierProducts());
    seed(*book);
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    // Wraps a handler so that the user check runs before it. The handlers below can then assume a
    // signed-in user, and a refused request does not reach the shared state.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrSupplierNotFound"), QStringLiteral("Ukjent leverandør"));
    };

    // The order's PDF; with an "email" in the body the backend mails it instead.
    on("POST",
        tenant + QStringLiteral("/stores/{storeUid}/purchase-orders/{purchaseOrderUid}/receipt"),
        [&backend, script](const Request &r, const PathParams &p) {
            const QJsonObject body = r.json().toObject();
            // The mere presence of the key chooses this branch. The whole body is recorded for the
            // test to inspect, and the order is not looked up, so an unknown order is answered
            // with 204 too.
            if (body.contains(QStringLiteral("email"))) {
                script->sentEmails << body;
                return Reply::empty(204);
            }
            // Asked for anew in each request, because the pointer is null when the backend has no
            // purchase order book.
            const auto *orders = demoPurchaseOrders(backend);
            const wire::PurchaseOrderResponseSchema *found = nullptr;
            if (orders) {
                const auto it = orders->constFind(p.value(QStringLiteral("purchaseOrderUid")));
                // An order reached through another store's path counts as not found and gets the
                // fallback document.
                if (it != orders->constEnd() && it->storeUid == p.value(QStringLiteral("storeUid")))
                    found = &*it;
            }
            wire::Base64EncodedFileContentSchema file;
            if (found) {
                file.content = QString::fromLatin1(
                    demoDocumentPdf(purchaseOrderDocumentLines(*found)).toBase64());
                // Named after the order's number: "demo-po-1" carries number 7001 and gives
                // "innkjop-7001.pdf". The fallback has no number and uses the uid from the path.
                file.filename
                    = QStringLiteral("innkjop-") + found->purchaseNumber + QStringLiteral(".pdf");
            } else {
                file.content = QString::fromLatin1(demoPdf().toBase64());
                file.filename
                    = p.value(QStringLiteral("purchaseOrderUid")) + QStringLiteral(".pdf");
            }
            file.contentType = QStringLiteral("application/pdf");
            return recordReply(file);
        });

    // Registered directly and not through on(), so this list is answered without a signed-in user.
    backend.route("GET", backend.baseUrl().path() + QStringLiteral("/countries"),
        [](const Request &r, const PathParams &) {
            return recordReply(pageOf<wire::CountryListResponse>(demoCountries(), r, 300));
        });

    on("GET", tenant + QStringLiteral("/suppliers"), [book](const Request &r, const PathParams &) {
        // Decoded fully so that spaces and other escaped characters in the typed name match, then
        // trimmed. An empty text lists all suppliers.
        const QString query
            = r.query.queryItemValue(QStringLiteral("supplierName"), QUrl::FullyDecoded).trimmed();
        QList<wire::SupplierResponseSchema> found;
        for (const auto &s : book->byUid)
            if (query.isEmpty() || s.name.contains(query, Qt::CaseInsensitive))
                found << s;
        // Sorted before paging, since otherwise each page would be ordered only within itself.
        // Equal names keep their uid order.
        std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        return recordReply(pageOf<wire::SupplierListResponse>(found, r, 20));
    });
    on("GET", tenant + QStringLiteral("/suppliers/{supplierUid}"),
        [book, notFound](const Request &, const PathParams &p) {
            const auto it = book->byUid.constFind(p.value(QStringLiteral("supplierUid")));
            return it == book->byUid.cend() ? notFound() : recordReply(*it);
        });
    on("POST", tenant + QStringLiteral("/suppliers"), [book](const Request &r, const PathParams &) {
        const QJsonObject body = r.json().toObject();
        // A name of blanks counts as missing. Nothing has been stored and no uid used up when this
        // refuses.
        if (body.value(QStringLiteral("name")).toString().trimmed().isEmpty()
            || body.value(QStringLiteral("countryCode")).toString().isEmpty())
            return Reply::error(
                400, QStringLiteral("ErrValidation"), QStringLiteral("Navn og land må fylles ut"));
        wire::SupplierResponseSchema made;
        made.supplierUid = QStringLiteral("demo-supplier-new-%1").arg(book->nextUid++);
        made.active = true;
        // apply() touches neither supplierUid nor active, so the request body cannot replace the
        // values set above.
        apply(made, body);
        book->byUid.insert(made.supplierUid, made);
        return recordReply(made, 201);
    });
    on("PUT", tenant + QStringLiteral("/suppliers/{supplierUid}"),
        [book, notFound](const Request &r, const PathParams &p) {
            auto it = book->byUid.find(p.value(QStringLiteral("supplierUid")));
            if (it == book->byUid.end())
                return notFound();
            // Works on the stored record itself through the iterator, so the next list or lookup
            // shows the change.
            apply(*it, r.json().toObject());
            return recordReply(*it);
        });
    on("DELETE", tenant + QStringLiteral("/suppliers/{supplierUid}"),
        [book, notFound](const Request &, const PathParams &p) {
            // QMap::remove returns how many entries went, so deleting the same supplier a second
            // time gives 404.
            if (!book->byUid.remove(p.value(QStringLiteral("supplierUid"))))
                return notFound();
            return Reply::empty(204);
        });

    on("GET", tenant + QStringLiteral("/products/{productUid}/suppliers"),
        [products](const Request &r, const PathParams &p) {
            // A product without suppliers, or an unknown one, gives an empty page and not an
            // error.
            QList<wire::SupplierProductResponseSchema> rows;
            for (const SupplierProductRow &row : *products)
                if (row.productUid == p.value(QStringLiteral("productUid")))
                    rows << toRecord(row);
            return recordReply(pageOf<wire::SupplierProductListResponse>(rows, r, 100));
        });
    // A supplier's standard price is the administrators' to change, whatever
    // the client shows.
    on("PUT", tenant + QStringLiteral("/suppliers/{supplierUid}/products/{supplierProductUid}"),
        [&backend, products](const Request &r, const PathParams &p) {
            // Checked before the row is looked up, so anyone but an administrator gets 403 even
            // for a uid that does not exist.
            if (backend.tenantRoleOf(r) != QLatin1String("ADMIN"))
                return Reply::error(403, QStringLiteral("ErrForbidden"),
                    QStringLiteral("Bare administratorer kan endre innkjøpspriser"));
            const QString uid = p.value(QStringLiteral("supplierProductUid"));
            for (SupplierProductRow &row : *products) {
                // Both parts of the path have to fit: a valid row uid under another supplier's
                // path ends in the 404 below.
                if (row.uid() != uid || row.supplierUid != p.value(QStringLiteral("supplierUid")))
                    continue;
                const QJsonObject body = r.json().toObject();
                if (body.value(QStringLiteral("purchasePrice")).isDouble())
                    row.purchasePrice
                        = qint64(body.value(QStringLiteral("purchasePrice")).toDouble());
                if (body.value(QStringLiteral("supplierSku")).isString())
                    row.supplierSku = body.value(QStringLiteral("supplierSku")).toString();
                return recordReply(toRecord(row));
            }
            return Reply::error(404, QStringLiteral("ErrNotFound"), QStringLiteral("Ukjent"));
        });
    // The caller reads sentEmails from here after its requests; the handler appends to the same
    // object.
    return script;
}

} // namespace standin
