// The demo the running stand-in serves a newcomer, over its own HTTP: every
// product found by its barcode sells as found, cash is rounded and booked
// to the open till so that an honest count closes with no difference, the
// reports of the day are what was sold, the documents show what their
// orders hold, and a restart over the same state folder keeps the device's
// link and the day's orders and service orders.

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_order_lists.h"
#include "demo_orders_book.h"
#include "demo_program.h"
#include "demo_state_file.h"
#include "standin_backend.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// A status of 0 means that no HTTP answer came. The body is empty when the answer is not a JSON
// object, so a test that reads fields without checking the status sees empty texts and zeros.
struct DemoAnswer {
    int status = 0;
    QJsonObject body;
};

// One request to the demo with the bearer token given, waited for to its end.
DemoAnswer askDemo(QNetworkAccessManager &nam, const QByteArray &verb, const QUrl &url,
    const QJsonObject &body, const QString &token)
{
    // The request carries an Authorization header only when a token is given, so an empty token
    // asks as nobody.
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    // An empty object is sent as no bytes at all, not as "{}". Passing QJsonObject {} and leaving
    // the body out therefore make the same request.
    QNetworkReply *reply = nam.sendCustomRequest(
        request, verb, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
    // wait() runs the event loop that the network work depends on. The reply is asked first
    // whether it has finished, because a signal sent earlier would not come again and the wait
    // would last its full minute.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(60000);
    DemoAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    // The caller owns the reply. It is handed to the event loop for deletion after its body has
    // been read.
    reply->deleteLater();
    return answer;
}

// A stand-in seeded as the program seeds it, on a port of its own.
struct RunningDemo {
    // Declared first and so destroyed last: the network manager and the seeded demo go while the
    // backend still exists.
    std::unique_ptr<standin::Backend> backend = std::make_unique<standin::Backend>();
    standin::ProgramDemo demo;
    QNetworkAccessManager nam;
    QString userToken;

    explicit RunningDemo(quint16 port = 0, standin::ProgramDemoOptions options = {})
    {
        // Seeded before it listens, so no request can meet a half-filled demo.
        demo = standin::seedProgramDemo(*backend, options);
        if (backend->start(port) == 0)
            qFatal("the demo cannot listen");
        // Minted directly, without a sign-in, and used by ask() when no other token is given. It
        // is signed with the key the backend has now, so a test that changes the key must replace
        // it.
        userToken = backend->mintAccessToken(QStringLiteral("1001"), 3600);
    }
    // The flag belongs to no single backend, so it is cleared here for the next demo to seed its
    // order lists again.
    ~RunningDemo() { standin::setOrderListsDemoSeeded(false); }

    // The path is appended to the base address as text, so it may hold a query but must already be
    // encoded. An empty token stands for the user's, so this method can't send a request without
    // one; pass a device token to ask as the device.
    DemoAnswer ask(const QByteArray &verb, const QString &path, const QJsonObject &body = {},
        const QString &token = {})
    {
        return askDemo(nam, verb, QUrl(backend->baseUrl().toString() + path), body,
            token.isEmpty() ? userToken : token);
    }
    // For the paths below the demo store. Reports, customers and orders of other stores lie
    // outside it and go through ask() with their full path.
    DemoAnswer inStore(const QByteArray &verb, const QString &path, const QJsonObject &body = {})
    {
        return ask(verb, QStringLiteral("/tenants/demo-tenant/stores/demo-store") + path, body);
    }
    // Returns the new order itself, from which the tests take orderUid and orderNumber. The status
    // is not checked here; after a failure those texts are empty.
    QJsonObject newOrder()
    {
        return inStore("POST", QStringLiteral("/orders"), QJsonObject {}).body;
    }
    // Returns the whole order after the change, not the line alone: callers take the line from its
    // items. A line given without itemPrice gets the product's own price.
    QJsonObject addLine(const QString &orderUid, const QJsonObject &line)
    {
        return inStore("POST", QStringLiteral("/orders/%1/items").arg(orderUid), line).body;
    }
    // The amount is in hundredths of a krone and negative when money is paid out. JSON numbers are
    // doubles, which hold whole numbers exactly up to 2^53, far above these amounts. Cash needs an
    // open till, so tests call openTill() first.
    DemoAnswer pay(const QString &orderUid, const QString &method, qint64 amount)
    {
        return inStore("POST", QStringLiteral("/orders/%1/settlements").arg(orderUid),
            { { QStringLiteral("storePaymentMethodUid"), method },
                { QStringLiteral("amount"), double(amount) } });
    }
    // Reads the order anew, so what a test checks is what the backend kept and not the answer to
    // the last change.
    QJsonObject order(const QString &orderUid)
    {
        return inStore("GET", QStringLiteral("/orders/%1").arg(orderUid)).body;
    }
    QJsonObject tillStatus() { return inStore("GET", QStringLiteral("/till/status")).body; }
    // Opens the till with the given float and returns its new report. The tests use 150000, which
    // is 1 500 kroner.
    QJsonObject openTill(qint64 float_)
    {
        return inStore("POST", QStringLiteral("/till/status"),
            { { QStringLiteral("status"), QStringLiteral("OPEN") },
                { QStringLiteral("cashAmount"), double(float_) },
                { QStringLiteral("bankdepositAmount"), double(float_) },
                { QStringLiteral("cashDetails"), QJsonArray {} } })
            .body;
    }
    // The signing key and the day of the state folder, as the running
    // stand-in takes them up at its start (after a reset when asked), the
    // day then kept there as it changes when asked.
    bool takeUpStateFolder(const QString &folder, QString *why, bool reset, bool keep)
    {
        // The key is set before anything else, and tokens minted earlier, such as the one from the
        // constructor, were signed with another. Callers therefore mint or assign userToken after
        // this call. On failure the reason is left in why.
        const QByteArray secret = standin::stateFolderTokenSecret(folder, why);
        if (secret.isEmpty())
            return false;
        backend->setTokenSecret(secret);
        // The order matters: a reset, when asked for, clears the kept day first, and the restore
        // then reads what is left. If the reset fails, the restore is not tried.
        if ((reset && !standin::resetDemoState(folder, why))
            || !standin::restoreDemoState(*backend, folder, why))
            return false;
        // Keeping starts after the restore, so what gets written back builds on the restored day
        // and not on the freshly seeded one.
        if (keep)
            standin::keepDemoState(*backend, folder);
        return true;
    }
};

// Follows a dotted path such as "settlementTotals.change" one object at a time. A key that is
// missing anywhere on the way gives 0, the same as a real zero, so tests that expect 0 check the
// status or another field as well where it matters.
qint64 amountAt(const QJsonObject &object, const QString &path)
{
    QJsonValue value = object;
    for (const QString &key : path.split(u'.'))
        value = value.toObject().value(key);
    return qint64(value.toDouble());
}

// The cash the drawer of the report should hold, as the close dialog works it out.
qint64 expectedInDrawer(const QJsonObject &report)
{
    // Float plus cash taken less cash withdrawn. With 150000 at opening, 211800 from sales and
    // 50000 taken to the bank, the drawer should hold 311800.
    return amountAt(report, QStringLiteral("changeAmount"))
        + amountAt(report, QStringLiteral("cashRevenueAmount"))
        - amountAt(report, QStringLiteral("withdrawalAmount"));
}

// A turnover body for the whole of that day, as the reports send it (the
// shop's wall-clock day marked as UTC).
QJsonObject wholeDay(QDate day)
{
    // The bounds are put together from the date's text. Converting local midnight to UTC would
    // shift them by the zone's offset and take in hours of a neighbouring day.
    return { { QStringLiteral("fromDateTime"),
                 day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z") },
        { QStringLiteral("toDateTime"),
            day.toString(Qt::ISODate) + QStringLiteral("T23:59:59.000Z") } };
}

// Documents arrive as base64 in the content field. An answer without that field gives empty bytes,
// which then fail the check for the PDF header.
QByteArray pdfOf(const DemoAnswer &answer)
{
    return QByteArray::fromBase64(answer.body.value(u"content").toString().toLatin1());
}

// "1 234,50" in hundredths.
qint64 documentHundredths(QByteArray text)
{
    // Dropping the spaces and the comma turns "1 234,50" into 123450. This relies on two decimals
    // being written: "5" would be read as 5, not 500. A text that is empty or not a number gives
    // 0.
    text.replace(' ', "").replace(',', "");
    return text.toLongLong();
}

// The text of the document line that starts so, up to its end.
QByteArray documentLine(const QByteArray &pdf, const QByteArray &start)
{
    // Page text in a PDF is shown by "(text) Tj", so the opening bracket ties the match to the
    // beginning of a shown line. For the line "(Betalt med Kontant: 402,00) Tj" and the start
    // "Betalt med Kontant: " the result is "402,00". The raw bytes are searched, which works as
    // long as the page content is not compressed.
    const qsizetype at = pdf.indexOf('(' + start);
    if (at < 0)
        return {};
    const qsizetype from = at + 1 + start.size();
    return pdf.mid(from, pdf.indexOf(") Tj", from) - from);
}

// What the reports say of one day, read from the stand-in as the client reads them.
struct DayInReports {
    // Money is in hundredths. Fields keep 0 when a report or row is missing. The tests compare a
    // reading before with one after, because a seeded day may already hold sales.
    qint64 turnover = 0;
    qint64 revenue = 0;
    // Pieces, not hundredths of a piece: a line ordered with quantity 200 adds 2.
    qint64 count = 0;
    qint64 orders = 0;
    qint64 storeTurnover = 0; // the demo store's row
    qint64 sellerTurnover = 0; // demo user 1001's row
    qint64 sellerOrders = 0;
    qint64 groupsTurnover = 0; // the root product groups' total
    qint64 tillSales = 0; // the Z report of the device's till
    qint64 tillTurnover = 0;
    // Cash less the change given back, so 3 000 paid for 2 598 adds 2 598.
    qint64 tillCash = 0;

    // Makes four requests for the same day: the stores, the store's sellers, its product groups,
    // and the till's Z report, which comes as a PDF and is read from its text. The readings are
    // not taken at one instant, so nothing may be sold while this runs.
    static DayInReports read(RunningDemo &demo, QDate day)
    {
        DayInReports out;
        const QJsonObject stores
            = demo.ask("POST", QStringLiteral("/tenants/demo-tenant/reports/turnover/stores"),
                      wholeDay(day))
                  .body;
        // The total covers the tenant's stores together; the demo store's own row is picked out
        // below, so that a test can compare the two.
        out.turnover = amountAt(stores, QStringLiteral("total.turnoverAmount"));
        out.revenue = amountAt(stores, QStringLiteral("total.revenueAmount"));
        out.count = amountAt(stores, QStringLiteral("total.count"));
        out.orders = amountAt(stores, QStringLiteral("total.orderCount"));
        for (const QJsonValue &row : stores.value(u"stores").toArray()) {
            if (row.toObject().value(u"storeUid").toString() == u"demo-store")
                out.storeTurnover = amountAt(row.toObject(), QStringLiteral("turnoverAmount"));
        }
        const QString store
            = QStringLiteral("/tenants/demo-tenant/reports/turnover/stores/demo-store");
        for (const QJsonValue &row :
            demo.ask("POST", store + QStringLiteral("/users"), wholeDay(day))
                .body.value(u"items")
                .toArray()) {
            // The row wanted belongs to the user whose token the demo sends by default, so sales
            // made through the helpers count for this seller.
            if (row.toObject().value(u"tenantUserUid").toString() != u"demo-user-1001")
                continue;
            out.sellerTurnover = amountAt(row.toObject(), QStringLiteral("turnoverAmount"));
            out.sellerOrders = amountAt(row.toObject(), QStringLiteral("orderCount"));
        }
        out.groupsTurnover = amountAt(
            demo.ask("POST", store + QStringLiteral("/product-groups"), wholeDay(day)).body,
            QStringLiteral("total.turnoverAmount"));
        const QByteArray z
            = pdfOf(demo.inStore("POST", QStringLiteral("/tills/demo-till-1/xzreport/download"),
                { { QStringLiteral("date"),
                    day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z") } }));
        // From "2, omsetning 3 098,00" the part before the separator gives 2 sales and the part
        // after it 309800. The Norwegian wording has to match the report's; if it changes, these
        // fields stay 0.
        const QByteArray sales = documentLine(z, "Salg ved kassen: ");
        const qsizetype turnoverAt = sales.indexOf(", omsetning ");
        // Greater than 0 and not just found: with the separator at the very beginning there would
        // be no number of sales to read.
        if (turnoverAt > 0) {
            out.tillSales = sales.left(turnoverAt).toLongLong();
            out.tillTurnover = documentHundredths(sales.mid(turnoverAt + qstrlen(", omsetning ")));
        }
        out.tillCash = documentHundredths(documentLine(z, "Betalt med Kontant: "));
        return out;
    }
};

} // namespace

// Each test starts a demo of its own and works on it through HTTP requests, reaching into the
// backend mainly for tokens, settings and the seeded order book. Amounts are in hundredths of a
// krone, ordered quantities in hundredths of a piece and percentages in hundredths of a per cent:
// 129900 is 1 299,00, 200 is two pieces and 1000 is ten per cent. Most sales use one product,
// demo-product-hjelm, which costs 129900 unless the line names another price.
class TestProgramDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A scan is the store search's exact match on the barcode: what it finds
    // goes on the order under the same name, SKU and price, and on a service
    // order under the same name and SKU.
    void everyProductFoundByItsBarcodeSellsAsFound()
    {
        // One order takes all the products in turn, so the loop below also tries adding to an
        // order that already holds many lines.
        RunningDemo demo;
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        QVERIFY(!orderUid.isEmpty());
        QStringList barcodes;
        // Reads the catalogue 50 products at a time and collects the barcodes, skipping empty
        // ones. A product with several barcodes is tried once for each.
        for (int page = 1;; ++page) {
            const auto listed = demo.inStore("POST",
                QStringLiteral("/products/search?pageNumber=%1&pageSize=50").arg(page),
                QJsonObject {});
            QCOMPARE(listed.status, 200);
            const QJsonArray items = listed.body.value(u"items").toArray();
            for (const QJsonValue &item : items) {
                for (const QJsonValue &gtin : item.toObject().value(u"gtins").toArray()) {
                    const QString code = gtin.toObject().value(u"gtin").toString();
                    if (!code.isEmpty())
                        barcodes << code;
                }
            }
            // With 120 products the third page ends the loop, as 3 * 50 reaches the total. An
            // empty page ends it too, so a total that is set too high can't make it run for ever.
            if (items.isEmpty() || page * 50 >= amountAt(listed.body, "paging.totalCount"))
                break;
        }
        // A barcode known to be in the demo has to be among them; without this an empty catalogue
        // would pass, since the loop below would have nothing to try.
        QVERIFY(barcodes.contains(QStringLiteral("7080000020010")));
        // The const view keeps the range loop from detaching the shared Qt list.
        for (const QString &barcode : std::as_const(barcodes)) {
            const auto scanned = demo.inStore("POST", QStringLiteral("/products/search"),
                { { QStringLiteral("query"), barcode }, { QStringLiteral("exactMatch"), true } });
            const QJsonArray hits = scanned.body.value(u"items").toArray();
            // The barcode is the failure message, so a failing run tells which product was not
            // found.
            QVERIFY2(!hits.isEmpty(), qPrintable(barcode));
            const QJsonObject product = hits.first().toObject();
            const QString uid = product.value(u"productUid").toString();
            // The product goes on the order by its uid alone. Name, SKU and price are left for the
            // backend to fill in, and that is what gets compared.
            const auto added
                = demo.inStore("POST", QStringLiteral("/orders/%1/items").arg(orderUid),
                    { { QStringLiteral("productUid"), uid },
                        { QStringLiteral("quantityOrdered"), 100 } });
            // The backend's own refusals (a sale not allowed yet) are not sales.
            if (added.status == 400)
                continue;
            // Status 400 has been skipped above; any other refusal or fault still fails here.
            QCOMPARE(added.status, 200);
            // The new line is the last one, as the answer lists the whole order. An order that put
            // new lines elsewhere would break the comparison.
            const QJsonObject line = added.body.value(u"items").toArray().last().toObject();
            QCOMPARE(line.value(u"productUid").toString(), uid);
            QCOMPARE(line.value(u"name").toString(), product.value(u"name").toString());
            QCOMPARE(line.value(u"sku").toString(), product.value(u"sku").toString());
            QCOMPARE(amountAt(line, "itemPrice"), amountAt(product, "storeProductDetails.price"));
            // The same product is used as a part on a service order. This answers 201 where the
            // sale answers 200, and the price is not compared.
            const auto used
                = demo.inStore("POST", QStringLiteral("/serviceorders/demo-service-order-1/items"),
                    { { QStringLiteral("productUid"), uid },
                        { QStringLiteral("warehouseUid"), QStringLiteral("demo-warehouse") } });
            QCOMPARE(used.status, 201);
            const QJsonObject part = used.body.value(u"items").toArray().last().toObject();
            QCOMPARE(part.value(u"name").toString(), product.value(u"name").toString());
            QCOMPARE(part.value(u"sku").toString(), product.value(u"sku").toString());
        }
    }

    // Every customer an order of the demo names opens, and what the
    // signed-in user makes is theirs.
    void whatTheDemoNamesExists()
    {
        RunningDemo demo;
        // The order book is read in the process and not over HTTP, so the customers of all its
        // orders are seen without going through a paged list.
        const auto book = standin::demoOrderBook(*demo.backend);
        QVERIFY(book);
        QSet<QString> customers;
        for (const auto &order : book->orders()) {
            if (!order.customerUid.isEmpty())
                customers.insert(order.customerUid);
        }
        // Makes sure that customers from this group of orders are in the set, so the requests
        // below really cover them.
        QVERIFY(std::any_of(customers.cbegin(), customers.cend(),
            [](const QString &uid) { return uid.startsWith(u"demo-handling-customer-"); }));
        // The set holds each customer once, however many orders name them, which keeps the number
        // of requests down.
        for (const QString &uid : std::as_const(customers))
            QVERIFY2(demo.ask("GET", QStringLiteral("/tenants/demo-tenant/customers/") + uid).status
                    == 200,
                qPrintable(uid));
        const auto made = demo.inStore("POST", QStringLiteral("/purchase-orders"),
            { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-1") } });
        QCOMPARE(made.status, 201);
        // The request names no user, so the backend has to take the creator from the token.
        QCOMPARE(made.body.value(u"createdBy").toString(), QStringLiteral("Demo Manager"));
    }

    // The goods that purchase orders and goods receipts carry open in the
    // store's catalogue: a search for the line's code finds the product,
    // and its card opens.
    void theGoodsOnPurchaseOrdersAreInTheCatalogue_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("productUid");
        // Each row pairs the code printed on a purchase order line with the product it must lead
        // to.
        QTest::newRow("lamp") << "LMP-1"
                              << "demo-product-lamp";
        QTest::newRow("cable") << "CAB-200"
                               << "demo-product-cable";
        QTest::newRow("mat") << "MAT-1"
                             << "demo-product-mat";
        QTest::newRow("phone, serial numbers on receipt") << "PHN-X2"
                                                          << "demo-product-phone";
    }
    void theGoodsOnPurchaseOrdersAreInTheCatalogue()
    {
        QFETCH(QString, sku);
        QFETCH(QString, productUid);
        RunningDemo demo;
        const auto search = demo.inStore("POST", QStringLiteral("/products/search"),
            { { QStringLiteral("query"), sku }, { QStringLiteral("exactMatch"), true } });
        QCOMPARE(search.status, 200);
        const QJsonArray hits = search.body.value(u"items").toArray();
        // Exactly one hit: a second product with the same SKU would make the code on the purchase
        // order ambiguous.
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().toObject().value(u"productUid").toString(), productUid);
        // The card is opened with the uid from the row and must give the same SKU back, so the
        // search and the card are shown to agree on the product.
        const auto card = demo.inStore("GET", QStringLiteral("/products/") + productUid);
        QCOMPARE(card.status, 200);
        QCOMPARE(card.body.value(u"sku").toString(), sku);
    }

    // A purchase order line without an expected date carries the backend's
    // minimum date, which the client shows as none; the epoch would show
    // as a date in 1970.
    void noPurchaseOrderLineIsDueInTheEpoch()
    {
        RunningDemo demo;
        // The search covers the tenant and takes up to 100 orders in one page. Each one is then
        // read by itself, because the lines are checked on the order as it opens.
        const auto found = demo.ask(
            "POST", QStringLiteral("/tenants/demo-tenant/purchase-orders/search?pageSize=100"), {});
        QCOMPARE(found.status, 200);
        const QJsonArray orders = found.body.value(u"items").toArray();
        // Without this an empty list would pass, as there would be no line to look at.
        QVERIFY(!orders.isEmpty());
        for (const QJsonValue &order : orders) {
            const QString uid = order.toObject().value(u"purchaseOrderUid").toString();
            const auto read = demo.inStore("GET", QStringLiteral("/purchase-orders/") + uid);
            QCOMPARE(read.status, 200);
            for (const QJsonValue &line : read.body.value(u"items").toArray()) {
                const QString due = line.toObject().value(u"expectedDeliveryDate").toString();
                // The date is a text that begins with its year, so the year is enough to tell the
                // epoch. The failure message holds both the order and the date.
                QVERIFY2(!due.startsWith(u"1970"), qPrintable(uid + u' ' + due));
            }
        }
    }

    // Every line of a demo purchase order is named and numbered as the
    // catalogue names it: one showed its product uid with no item number.
    void everyPurchaseOrderLineIsNamedAndNumbered()
    {
        RunningDemo demo;
        const auto found = demo.ask(
            "POST", QStringLiteral("/tenants/demo-tenant/purchase-orders/search?pageSize=100"), {});
        QCOMPARE(found.status, 200);
        for (const QJsonValue &order : found.body.value(u"items").toArray()) {
            const QString uid = order.toObject().value(u"purchaseOrderUid").toString();
            const auto read = demo.inStore("GET", QStringLiteral("/purchase-orders/") + uid);
            QCOMPARE(read.status, 200);
            // Both checks run on the lines of the opened order, with order and product together as
            // the failure message.
            for (const QJsonValue &each : read.body.value(u"items").toArray()) {
                const QJsonObject line = each.toObject();
                const QString what = uid + u' ' + line.value(u"productUid").toString();
                // A name equal to the uid means that the product was not found in the catalogue
                // and its uid was shown in place of a name.
                QVERIFY2(
                    line.value(u"productName").toString() != line.value(u"productUid").toString(),
                    qPrintable(what));
                QVERIFY2(!line.value(u"productSku").toString().isEmpty(), qPrintable(what));
            }
        }
    }

    // A paid demo order carries its receipt's number, which its details show
    // beside "Receipt number".
    void aPaidOrderCarriesItsReceiptsNumber()
    {
        RunningDemo demo;
        const auto book = standin::demoOrderBook(*demo.backend);
        QVERIFY(book);
        int checked = 0;
        for (const auto &order : book->orders()) {
            // Collects the distinct receipts that the order's lines are on. Orders that are not
            // fully paid, or whose lines lie on no receipt or on several, are passed over: there
            // is no single number to expect for them.
            QSet<QString> receipts;
            for (const auto &item : order.items)
                if (!item.orderReceiptUid.isEmpty())
                    receipts.insert(item.orderReceiptUid);
            if (order.settleState != wire::OrderSettleStateENUM::complete || receipts.size() != 1)
                continue;
            // The path uses the order's own store, since not every order in the book need belong
            // to the demo store.
            const QJsonObject read
                = demo.ask("GET",
                          QStringLiteral("/tenants/demo-tenant/stores/%1/orders/%2")
                              .arg(order.storeUid, order.orderUid))
                      .body;
            QVERIFY2(
                !read.value(u"voucherNumber").toString().isEmpty(), qPrintable(order.orderNumber));
            ++checked;
        }
        // At least one order must have passed the filter above, or the loop would have shown
        // nothing.
        QVERIFY(checked > 0);
    }

    // Two deliveries of one order by one method on one day read in the list
    // as one delivery listed twice.
    void noTwoDeliveriesOfAnOrderLookAlike()
    {
        RunningDemo demo;
        const auto found = demo.ask("POST",
            QStringLiteral("/tenants/demo-tenant/deliveries/search?pageNumber=1&pageSize=100"), {});
        QCOMPARE(found.status, 200);
        QSet<QString> seen;
        for (const QJsonValue &each : found.body.value(u"items").toArray()) {
            const QJsonObject d = each.toObject();
            // The key joins order number, method and the first ten characters of the date, which
            // are the day without the time. Two deliveries at different hours of one day therefore
            // count as alike.
            const QString key = d.value(u"order").toObject().value(u"orderNumber").toString() + u' '
                + d.value(u"deliveryProviderMethodUid").toString() + u' '
                + d.value(u"deliveryDate").toString().left(10);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        // Guards against an empty list, in which no two deliveries could be alike.
        QVERIFY(!seen.isEmpty());
    }

    // A delivery given another timeslot is listed with that timeslot's
    // name, as the backend fills it from the method's timeslots.
    void aDeliveryListsTheTimeslotItIsBookedIn()
    {
        RunningDemo demo;
        const auto found = demo.ask("POST",
            QStringLiteral("/tenants/demo-tenant/deliveries/search?pageNumber=1&pageSize=100"), {});
        QCOMPARE(found.status, 200);
        QJsonObject booked;
        // Looks for a delivery booked in the morning slot. With several of them the last one is
        // kept; any will do, as long as its slot differs from the one set below.
        for (const QJsonValue &each : found.body.value(u"items").toArray())
            if (each.toObject().value(u"timeslot").toObject().value(u"name").toString()
                == u"Formiddag")
                booked = each.toObject();
        QVERIFY(!booked.isEmpty());
        const QJsonObject order = booked.value(u"order").toObject();
        const QString path
            = QStringLiteral("/tenants/demo-tenant/stores/%1/orders/%2/deliveries/%3")
                  .arg(order.value(u"storeUid").toString(), order.value(u"orderUid").toString(),
                      booked.value(u"deliveryUid").toString());
        // Date, provider and method are sent back as they were and only the timeslot's uid
        // changes, so a new name in the list can come from nothing else.
        const auto put = demo.ask("PUT", path,
            { { QStringLiteral("deliveryDate"), booked.value(u"deliveryDate") },
                { QStringLiteral("shipping"),
                    QJsonObject { { QStringLiteral("deliveryProviderUid"),
                                      booked.value(u"deliveryProviderUid") },
                        { QStringLiteral("deliveryProviderMethodUid"),
                            booked.value(u"deliveryProviderMethodUid") },
                        { QStringLiteral("deliveryProviderMethodTimeslotUid"),
                            QStringLiteral("demo-timeslot-day") } } } });
        QCOMPARE(put.status, 200);
        const auto again = demo.ask("POST",
            QStringLiteral("/tenants/demo-tenant/deliveries/search?pageNumber=1&pageSize=100"), {});
        // The flag shows that the delivery was found again; if it had dropped out of the list, the
        // loop alone would pass.
        bool listed = false;
        for (const QJsonValue &each : again.body.value(u"items").toArray()) {
            const QJsonObject d = each.toObject();
            if (d.value(u"deliveryUid") != booked.value(u"deliveryUid"))
                continue;
            // The request held just the timeslot's uid, so this name has to come from the
            // backend's own list of timeslots.
            QCOMPARE(d.value(u"timeslot").toObject().value(u"name").toString(),
                QStringLiteral("Ettermiddag"));
            listed = true;
        }
        QVERIFY(listed);
    }

    // With the PIN asked for returns, the device learns it and the backend
    // refuses a credit line from a sign-in that is not fresh.
    void thePinForCreditIsAskedOnBothSides()
    {
        // The option is given when the demo is seeded. Port 0 is written out only because the
        // options come after it.
        RunningDemo demo(0, { .pinForCredit = true });
        // The settings are asked for with a device token, as a till does, and not with the user's.
        const QString device = demo.backend->mintDeviceToken(3600);
        // A level that is missing anywhere on the way ends in false, so the check below also fails
        // when the setting is not sent at all.
        const auto asksPin = [](const QJsonObject &info) {
            return info.value(u"tenantInfo")
                .toObject()
                .value(u"appSettings")
                .toObject()
                .value(u"requirePinCodeForCredit")
                .toBool();
        };
        QVERIFY(asksPin(demo.ask("GET", QStringLiteral("/device"), {}, device).body));
        // With a window of -1 seconds, even a token minted this moment counts as too old. The
        // refusal can so be tested without waiting for a real window to pass.
        standin::orderCreditSettings(*demo.backend).pinWindowSeconds = -1;
        // Gives a sold line to return. The credit line below points at it, so the missing fresh
        // sign-in is the reason left for a refusal.
        const auto credits = standin::seedCreditDemoOrders(*demo.backend);
        const QString creditOrder = demo.newOrder().value(u"orderUid").toString();
        // A return is an order line with a negative quantity and a CREDIT link to the line that
        // was sold.
        const auto refused
            = demo.inStore("POST", QStringLiteral("/orders/%1/items").arg(creditOrder),
                { { QStringLiteral("productUid"), QStringLiteral("demo-order-product-kopp") },
                    { QStringLiteral("quantityOrdered"), -100 },
                    { QStringLiteral("orderItemLink"),
                        QJsonObject { { QStringLiteral("linkType"), QStringLiteral("CREDIT") },
                            { QStringLiteral("orderItemUid"), credits.creditable } } } });
        QCOMPARE(refused.status, 403);
    }

    // A return pays back what its line was sold for, the line's discount
    // taken off, for part of the line and for all of it.
    void aReturnPaysBackWhatTheLineWasSoldFor_data()
    {
        QTest::addColumn<int>("returned");
        QTest::addColumn<qint64>("refund");
        // Two helmets at 129900 are 259800; ten per cent off leaves 233820. One of the two is half
        // of that, 116910, and the sign is negative because the money goes back.
        QTest::newRow("one of two") << 100 << qint64(-116910);
        QTest::newRow("both") << 200 << qint64(-233820);
    }
    void aReturnPaysBackWhatTheLineWasSoldFor()
    {
        QFETCH(int, returned);
        QFETCH(qint64, refund);
        RunningDemo demo;
        // The till has to be open, as both the sale and the refund are settled in cash.
        demo.openTill(150000);
        const QString sold = demo.newOrder().value(u"orderUid").toString();
        const QJsonObject withLine = demo.addLine(sold,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 200 },
                { QStringLiteral("itemDiscountPercentage"), 1000 } });
        const QJsonObject line = withLine.value(u"items").toArray().first().toObject();
        // Checks the sold price first, so that a wrong refund further down can't be blamed on the
        // sale.
        QCOMPARE(qint64(line.value(u"totalPrice").toDouble()), qint64(233820));
        QCOMPARE(demo.pay(sold, QStringLiteral("demo-payment-cash"), 233820).status, 200);

        const QString credit = demo.newOrder().value(u"orderUid").toString();
        // The credit line repeats the percentage and the discount amount of the sold line as they
        // stand, also when one of the two pieces comes back. The refund must still be that piece's
        // own share.
        const QJsonObject credited = demo.addLine(credit,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), -returned },
                { QStringLiteral("itemDiscountPercentage"),
                    line.value(u"itemDiscountPercentage").toDouble() },
                { QStringLiteral("itemDiscountAmount"),
                    line.value(u"itemDiscountAmount").toDouble() },
                { QStringLiteral("orderItemLink"),
                    QJsonObject { { QStringLiteral("linkType"), QStringLiteral("CREDIT") },
                        { QStringLiteral("orderItemUid"),
                            line.value(u"orderItemUid").toString() } } } });
        const QJsonArray items = credited.value(u"items").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(qint64(items.first().toObject().value(u"totalPrice").toDouble()), refund);
        // Paid out in cash, rounded to whole kroner, the refund is settled.
        QCOMPARE(
            demo.pay(credit, QStringLiteral("demo-payment-cash"), refund / 100 * 100).status, 200);
        // Integer division cuts towards zero, so -116910 is paid out as -116900 and -233820 as
        // -233800. The few øre left over are cash rounding and must not keep the order open.
        QCOMPARE(demo.order(credit).value(u"settleState").toString(), QStringLiteral("COMPLETE"));
    }

    // The order's A4 document is drawn from the order: its number, lines,
    // totals and payments, in a few KB.
    void theOrderDocumentShowsWhatWasSold()
    {
        RunningDemo demo;
        demo.openTill(150000);
        const QJsonObject order = demo.newOrder();
        const QString orderUid = order.value(u"orderUid").toString();
        // No price is given, so the product's own 1 299,00 applies and two pieces come to 2
        // 598,00. The 3 000,00 paid below gives 402,00 back.
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 200 } });
        demo.pay(orderUid, QStringLiteral("demo-payment-cash"), 300000);
        const auto document
            = demo.inStore("POST", QStringLiteral("/orders/%1/pdf").arg(orderUid), QJsonObject {});
        QCOMPARE(document.status, 200);
        const QByteArray pdf
            = QByteArray::fromBase64(document.body.value(u"content").toString().toLatin1());
        QVERIFY(pdf.startsWith("%PDF-"));
        // A small bound for the whole file: a document with a large font or picture embedded would
        // go past it.
        QVERIFY(pdf.size() < 8 * 1024);
        // These are searched for in the raw bytes. Brackets inside a PDF text are escaped with a
        // backslash, hence the doubled backslash here, and amounts have a space between thousands
        // and a comma before the øre.
        for (const QByteArray &shown :
            { QByteArray("(Ordre ") + order.value(u"orderNumber").toString().toLatin1() + ')',
                QByteArray("2 x Sykkelhjelm Aero \\(20010\\)   2 598,00"),
                QByteArray("Kontant: 3 000,00"), QByteArray("Tilbake: 402,00") })
            QVERIFY2(pdf.contains(shown), shown.constData());
    }

    // Amounts are in øre and cash is rounded to whole kroner. The last column is what the sale
    // adds to the drawer, which is the cash handed over less the change.
    void cashIsRoundedAndKeptByTheTill_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<qint64>("remainingRounded");
        QTest::addColumn<qint64>("inDrawer"); // what the sale leaves in the drawer
        // 2 117,60 is due as 2 118 in cash, so 2 500 gives 382 back and leaves 2 118 in the
        // drawer.
        QTest::newRow("a note above a total with øre gives whole kroner back")
            << qint64(211760) << qint64(250000) << qint64(38200) << qint64(0) << qint64(0)
            << qint64(211800);
        QTest::newRow("the total rounded up settles")
            << qint64(211760) << qint64(211800) << qint64(0) << qint64(0) << qint64(0)
            << qint64(211800);
        // Here 40 øre less than the total is paid, and still nothing may remain: 2 117,40 is due
        // as 2 117.
        QTest::newRow("the total rounded down settles")
            << qint64(211740) << qint64(211700) << qint64(0) << qint64(0) << qint64(0)
            << qint64(211700);
        // The true rest is 117,60 and its cash amount 118. Both are kept, as the rest might still
        // be paid by a method that is not rounded.
        QTest::newRow("too little leaves the rest, rounded for cash")
            << qint64(211760) << qint64(200000) << qint64(0) << qint64(11760) << qint64(11800)
            << qint64(200000);
        QTest::newRow("whole kroner exactly") << qint64(129900) << qint64(129900) << qint64(0)
                                              << qint64(0) << qint64(0) << qint64(129900);
        // Half a krone rounds the cash due up; paying just that gives
        // nothing back, and a note gives back what it paid beyond it.
        QTest::newRow("a total ending in 50 øre paid with its rounded amount") << qint64(
            247350) << qint64(247400) << qint64(0) << qint64(0) << qint64(0) << qint64(247400);
        // 2 473,50 is due as 2 474, so 2 500 gives back 26 and not 26,50 or 27.
        QTest::newRow("a note above a total ending in 50 øre")
            << qint64(247350) << qint64(250000) << qint64(2600) << qint64(0) << qint64(0)
            << qint64(247400);
    }
    void cashIsRoundedAndKeptByTheTill()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, cash);
        QFETCH(qint64, change);
        QFETCH(qint64, remaining);
        QFETCH(qint64, remainingRounded);
        QFETCH(qint64, inDrawer);
        RunningDemo demo;
        const QJsonObject opened = demo.openTill(150000);
        // The opening float must not count as cash taken, since the last check compares this
        // figure with what the one sale left.
        QCOMPARE(amountAt(opened, "cashRevenueAmount"), qint64(0));
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        // The price is set on the line, so a single helmet gives exactly the total that the row
        // asks for.
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), double(total) } });
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-cash"), cash).status, 200);
        const QJsonObject paid = demo.order(orderUid);
        QCOMPARE(amountAt(paid, "settlementTotals.change"), change);
        QCOMPARE(amountAt(paid, "settlementTotals.remaining"), remaining);
        QCOMPARE(amountAt(paid, "settlementTotals.remainingRounded"), remainingRounded);
        // The order is complete exactly when nothing remains, also where the cash was a little
        // above or below the total.
        QCOMPARE(paid.value(u"settleState").toString(),
            remaining == 0 ? QStringLiteral("COMPLETE") : QStringLiteral("IN_PROGRESS"));
        // The till has to book what stays in the drawer: with 250000 paid and 38200 given back,
        // that is 211800.
        QCOMPARE(amountAt(demo.tillStatus(), "cashRevenueAmount"), inDrawer);
    }

    // A sale paid in full at the till is on a receipt, as the backend
    // issues one: its lines count as paid (they can be delivered out) and
    // the receipt, holding the payment, can be read to be copied.
    void aSalePaidInFullIsOnAReceipt()
    {
        RunningDemo demo;
        demo.openTill(150000);
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), 49900.0 } });
        // One krone more than the price is paid, so the receipt is issued for a sale that also
        // gave change.
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-cash"), 50000).status, 200);
        const QJsonObject paid = demo.order(orderUid);
        QCOMPARE(paid.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
        const QJsonArray items = paid.value(u"items").toArray();
        QCOMPARE(items.size(), 1);
        // The line itself carries the uid of its receipt; an empty one would mean that it does not
        // count as paid.
        const QString receiptUid = items.at(0).toObject().value(u"orderReceiptUid").toString();
        QVERIFY(!receiptUid.isEmpty());
        const DemoAnswer receipt
            = demo.inStore("GET", QStringLiteral("/receipts/%1").arg(receiptUid));
        QCOMPARE(receipt.status, 200);
        QCOMPARE(receipt.body.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
        QCOMPARE(receipt.body.value(u"orderUid").toString(), orderUid);
        // One payment was made, so the receipt must hold that payment and no separate entry for
        // the change.
        QCOMPARE(receipt.body.value(u"settlements").toArray().size(), 1);
        // Paying again changes nothing: the line stays on its one receipt.
        QCOMPARE(demo.order(orderUid)
                     .value(u"items")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(u"orderReceiptUid")
                     .toString(),
            receiptUid);
    }

    // What a paid sale's line did to stock: one handed over at the till
    // ("deliver now" sends no reservation and the warehouse) is delivered
    // with the payment, one reserved for later stays reserved and
    // undelivered, and a service has nothing to deliver. The handed-over
    // line read "no delivery" in the order's details, delivered and
    // reserved both 0.
    void aPaidLineIsDeliveredOrReservedAsItWasSold_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("reservation");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("reserved");
        const QString helmet = QStringLiteral("demo-product-hjelm");
        // Quantities are in hundredths, so 200 means both of the two pieces ordered. Each row
        // expects them delivered, reserved or neither.
        QTest::newRow("deliver now")
            << helmet << QStringLiteral("NONE") << qint64(200) << qint64(0);
        QTest::newRow("reserved for later")
            << helmet << QStringLiteral("WAREHOUSE") << qint64(0) << qint64(200);
        // The service sends the same reservation type as the first row, so the product itself has
        // to make the difference.
        QTest::newRow("a service") << QStringLiteral("demo-product-montering")
                                   << QStringLiteral("NONE") << qint64(0) << qint64(0);
    }
    void aPaidLineIsDeliveredOrReservedAsItWasSold()
    {
        QFETCH(QString, product);
        QFETCH(QString, reservation);
        QFETCH(qint64, delivered);
        QFETCH(qint64, reserved);
        RunningDemo demo;
        demo.openTill(150000);
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        // All rows name the warehouse, the service too, so a warehouse on the line must not by
        // itself lead to a delivery.
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), product }, { QStringLiteral("quantityOrdered"), 200 },
                { QStringLiteral("itemPrice"), 49900.0 },
                { QStringLiteral("warehouseUid"), QStringLiteral("demo-warehouse") },
                { QStringLiteral("reservationType"), reservation } });
        const QJsonObject open = demo.order(orderUid).value(u"items").toArray().at(0).toObject();
        // Before the payment nothing is delivered in any of the rows; this shows that the delivery
        // checked below came with the payment.
        QCOMPARE(amountAt(open, QStringLiteral("quantityDelivered")), qint64(0));
        // Two at 499,00 are 998,00; paying 1 000 settles the order whatever the product is.
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-cash"), 100000).status, 200);
        const QJsonObject paid = demo.order(orderUid);
        QCOMPARE(paid.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
        const QJsonObject line = paid.value(u"items").toArray().at(0).toObject();
        QVERIFY(!line.value(u"orderReceiptUid").toString().isEmpty());
        QCOMPARE(amountAt(line, QStringLiteral("quantityDelivered")), delivered);
        QCOMPARE(amountAt(line, QStringLiteral("quantityReserved")), reserved);
    }

    // Lines marked for a payment of their own go on a receipt, whose
    // ticket shows what is paid on it: nothing before its first payment,
    // then the payment, with the rest of what the lines cost after their
    // discounts left to pay.
    void aReceiptHasPaidOnlyWhatWasPaidOnIt_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("percentOff"); // hundredths of a per cent
        QTest::addColumn<qint64>("toPay");
        QTest::newRow("one line") << qint64(100) << qint64(0) << qint64(21890);
        // Two at 21890 are 43780, and ten per cent off leaves 39402.
        QTest::newRow("two, ten per cent off") << qint64(200) << qint64(1000) << qint64(39402);
    }
    void aReceiptHasPaidOnlyWhatWasPaidOnIt()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, percentOff);
        QFETCH(qint64, toPay);
        RunningDemo demo;
        demo.openTill(150000);
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        const QJsonObject withLine = demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), double(quantity) },
                { QStringLiteral("itemPrice"), 21890.0 } });
        const QString line = withLine.value(u"items")
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(u"orderItemUid")
                                 .toString();
        // The discount is put on the line by a request of its own before the receipt is made, so
        // the receipt has to take the line's price as it is by then.
        if (percentOff > 0) {
            const auto discount
                = demo.inStore("POST", QStringLiteral("/orders/%1/discounts").arg(orderUid),
                    { { QStringLiteral("type"), QStringLiteral("PERCENTAGE") },
                        { QStringLiteral("amount"), double(percentOff) },
                        { QStringLiteral("orderItemUid"), line },
                        { QStringLiteral("discountReasonCode"), QStringLiteral("DAMAGED") } });
            // Any status from 200 to 299 will do, as the test depends on the discount and not on
            // how it is answered.
            QVERIFY2(discount.status / 100 == 2, qPrintable(QString::number(discount.status)));
        }
        // A receipt is made from the uids of the lines marked for it, here the order's one line.
        const QJsonObject made
            = demo.inStore("POST", QStringLiteral("/receipts"),
                      { { QStringLiteral("orderItemUids"), QJsonArray { line } } })
                  .body;
        const QString receiptUid = made.value(u"orderReceiptUid").toString();
        QVERIFY(!receiptUid.isEmpty());
        // In these totals, totals is what has been paid so far and remaining is what is left.
        // Before the first payment that is 0 and the full price.
        QCOMPARE(amountAt(made, "settlementTotals.totals"), qint64(0));
        QCOMPARE(amountAt(made, "settlementTotals.remaining"), toPay);
        QCOMPARE(amountAt(made, "grandTotal"), toPay);
        // A receipt is paid by settlement code, where pay() names the store's payment method for
        // an order. 10000 is less than either row's price, so a rest remains.
        QCOMPARE(demo.inStore("POST", QStringLiteral("/receipts/%1/settlements").arg(receiptUid),
                         { { QStringLiteral("settlementCode"), QStringLiteral("CASH") },
                             { QStringLiteral("amount"), 10000.0 } })
                     .status,
            200);
        const QJsonObject part
            = demo.inStore("GET", QStringLiteral("/receipts/%1").arg(receiptUid)).body;
        QCOMPARE(amountAt(part, "settlementTotals.totals"), qint64(10000));
        // Of 21890 there are 11890 left, and of 39402 there are 29402.
        QCOMPARE(amountAt(part, "settlementTotals.remaining"), toPay - 10000);
    }

    // Every method an order offers pays marked lines too: a gift card and
    // a store credit on a receipt are taken from the card (they were
    // refused as a method the store does not have).
    void aReceiptIsPaidWithTheCardsTheOrderOffers_data()
    {
        // Both kinds of card go through the same steps, and both balances are read from the gift
        // card address.
        QTest::addColumn<QString>("settlementCode");
        QTest::addColumn<QString>("card");
        QTest::newRow("gift card")
            << QStringLiteral("VEXAGIFTCARD") << QStringLiteral("6001000000000303");
        QTest::newRow("store credit")
            << QStringLiteral("STORE_CREDIT") << QStringLiteral("6001000000000501");
    }
    void aReceiptIsPaidWithTheCardsTheOrderOffers()
    {
        QFETCH(QString, settlementCode);
        QFETCH(QString, card);
        RunningDemo demo;
        demo.openTill(150000);
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        const QString line
            = demo.addLine(orderUid,
                      { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                          { QStringLiteral("quantityOrdered"), 100 },
                          { QStringLiteral("itemPrice"), 21890.0 } })
                  .value(u"items")
                  .toArray()
                  .first()
                  .toObject()
                  .value(u"orderItemUid")
                  .toString();
        const QString receiptUid
            = demo.inStore("POST", QStringLiteral("/receipts"),
                      { { QStringLiteral("orderItemUids"), QJsonArray { line } } })
                  .body.value(u"orderReceiptUid")
                  .toString();
        // Read before the payment, so the last check depends on the difference and not on the
        // balance the demo starts with.
        const qint64 before
            = amountAt(demo.inStore("GET", QStringLiteral("/giftcards/") + card).body, "balance");
        // The card's number goes along as a parameter with the key REFERENCE; the settlement code
        // says which kind of card it is.
        const auto paid
            = demo.inStore("POST", QStringLiteral("/receipts/%1/settlements").arg(receiptUid),
                { { QStringLiteral("settlementCode"), settlementCode },
                    { QStringLiteral("amount"), 5000.0 },
                    { QStringLiteral("parameters"),
                        QJsonArray {
                            QJsonObject { { QStringLiteral("key"), QStringLiteral("REFERENCE") },
                                { QStringLiteral("value"), card } } } } });
        QCOMPARE(paid.status, 200);
        // The payment must be booked under the code that was asked for, so a store credit does not
        // turn up as a gift card.
        QCOMPARE(paid.body.value(u"settlementCode").toString(), settlementCode);
        const QJsonObject receipt
            = demo.inStore("GET", QStringLiteral("/receipts/%1").arg(receiptUid)).body;
        QCOMPARE(amountAt(receipt, "settlementTotals.totals"), qint64(5000));
        QCOMPARE(amountAt(receipt, "settlementTotals.remaining"), qint64(21890 - 5000));
        // The card must lose exactly what the receipt gained, 5000, which leaves 16890 of the
        // price to pay.
        QCOMPARE(
            amountAt(demo.inStore("GET", QStringLiteral("/giftcards/") + card).body, "balance"),
            before - 5000);
    }

    // A product's gross profit percentage is in hundredths of a per cent,
    // as the product card and the search rows read it.
    void aProductsGrossProfitIsInHundredthsOfAPerCent()
    {
        RunningDemo demo;
        const QJsonObject product
            = demo.inStore("GET", QStringLiteral("/products/demo-product-hjelm")).body;
        const QJsonObject details = product.value(u"storeProductDetails").toObject();
        const qint64 price = amountAt(details, QStringLiteral("price"));
        const qint64 profit = amountAt(details, QStringLiteral("grossProfitAmount"));
        // Keeps the division below away from zero, and a product without profit from passing with
        // 0 on both sides.
        QVERIFY2(price > 0 && profit > 0, qPrintable(QString::number(price)));
        // Four fifths of the price is the price without a VAT of 25 per cent. A price of 10000
        // leaves 8000, and a profit of 2000 on that is 2500, meaning 25,00 per cent. The division
        // drops any fraction, so the backend has to round down as well.
        QCOMPARE(amountAt(details, QStringLiteral("grossProfitPercentage")),
            profit * 10000 / (price * 4 / 5));
        // Each warehouse row has to repeat the percentage of the product as a whole.
        for (const QJsonValue &each : details.value(u"warehouseStockDetails").toArray())
            QCOMPARE(amountAt(each.toObject(), QStringLiteral("grossProfitPercentage")),
                profit * 10000 / (price * 4 / 5));
    }

    // Cash goes into the open till's count, so a till that is not open takes
    // none, as the backend refuses it: not the demo's till as it starts the
    // day (closed last night), not one closed since it was opened. The order
    // keeps nothing of the refused cash; a card still pays, and cash is
    // taken again once the till is open.
    void cashOnATillThatIsNotOpenIsRefused_data()
    {
        QTest::addColumn<bool>("openedAndClosed");
        QTest::newRow("the day's till not opened yet") << false;
        QTest::newRow("the till closed since it was opened") << true;
    }
    void cashOnATillThatIsNotOpenIsRefused()
    {
        QFETCH(bool, openedAndClosed);
        RunningDemo demo;
        // The demo must start with a till that is not open, as the first row depends on it and
        // opens nothing itself.
        QVERIFY(demo.tillStatus().value(u"status").toString() != u"OPEN");
        // The second row opens the till and closes it without a count, so the refusal has to
        // follow the present status and not whether the till was ever opened.
        if (openedAndClosed) {
            demo.openTill(150000);
            const auto closed = demo.inStore("POST", QStringLiteral("/till/status"),
                { { QStringLiteral("status"), QStringLiteral("CLOSED_NOT_COUNTED") } });
            QCOMPARE(closed.status, 200);
        }
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 200 } });
        // Taken after the till has been brought to its state, for comparison once the cash has
        // been refused.
        const qint64 reportCash = amountAt(demo.tillStatus(), "cashRevenueAmount");

        const DemoAnswer refused = demo.pay(orderUid, QStringLiteral("demo-payment-cash"), 100000);
        // Both the status and the code are checked, so a refusal for some other conflict does not
        // pass.
        QCOMPARE(refused.status, 409);
        QCOMPARE(refused.body.value(u"code").toString(), QStringLiteral("ErrTillNotOpen"));
        QJsonObject order = demo.order(orderUid);
        QCOMPARE(order.value(u"settlements").toArray().size(), 0);
        // Two helmets are 259800, and all of it is still to pay.
        QCOMPARE(amountAt(order, "settlementTotals.remaining"), qint64(259800));
        QCOMPARE(amountAt(demo.tillStatus(), "cashRevenueAmount"), reportCash);

        // The till is still closed here, and the card payment goes through all the same. It leaves
        // 159800 for the cash payment once the till is open.
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-card"), 100000).status, 200);
        demo.openTill(150000);
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-cash"), 159800).status, 200);
        order = demo.order(orderUid);
        // The card and the second cash payment; the refused one must not have left an entry.
        QCOMPARE(order.value(u"settlements").toArray().size(), 2);
        // Only the cash part is in the drawer. The 100000 paid by card does not belong in this
        // figure.
        QCOMPARE(amountAt(demo.tillStatus(), "cashRevenueAmount"), qint64(159800));
    }

    // A day at the till: a sale in cash with change, a card refund paid out
    // in cash, a withdrawal; counting what the drawer holds closes with no
    // difference.
    void anHonestCountClosesWithNoDifference()
    {
        RunningDemo demo;
        demo.openTill(150000);
        const QString sale = demo.newOrder().value(u"orderUid").toString();
        // The price ends in 60 øre, so the drawer keeps the rounded 2 118 and not the total. A
        // till that booked 211760 would be 40 øre out at the count.
        demo.addLine(sale,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), 211760.0 } });
        demo.pay(sale, QStringLiteral("demo-payment-cash"), 250000);
        const QJsonObject report = demo.tillStatus();
        // Withdrawals are booked on the report that is open now, so its uid is read from the
        // till's status.
        const QString cashreport = report.value(u"cashreportUid").toString();
        QCOMPARE(
            demo.inStore("POST",
                    QStringLiteral("/tills/demo-till-1/cashreports/%1/withdrawals").arg(cashreport),
                    { { QStringLiteral("amount"), 50000.0 },
                        { QStringLiteral("comment"), QStringLiteral("Til banken") } })
                .status,
            204);
        // The status is read again, since the report read above is from before the withdrawal.
        const qint64 expected = expectedInDrawer(demo.tillStatus());
        // The figure is also worked out by hand, so an error shared by the report and the helper
        // can't cancel itself out at the closing.
        QCOMPARE(expected, qint64(150000 + 211800 - 50000));
        // The amount counted is exactly what the report expects, and nothing is put aside for the
        // bank.
        const auto closed = demo.inStore("POST", QStringLiteral("/till/status"),
            { { QStringLiteral("status"), QStringLiteral("CLOSED") },
                { QStringLiteral("cashAmount"), double(expected) },
                { QStringLiteral("bankdepositAmount"), 0.0 },
                { QStringLiteral("cashDetails"), QJsonArray {} } });
        QCOMPARE(closed.status, 200);
        QCOMPARE(amountAt(closed.body, "cashDifferenceAmount"), qint64(0));
    }

    // The reports of the stand-in's own day are made from what it sold that
    // day: two sales add their totals, profit, items and orders to the
    // store's figures, to its seller's and to the product groups' total, and
    // the till's Z report counts them and the cash they left in the drawer.
    void theDaysReportsAreWhatWasSold()
    {
        RunningDemo demo;
        demo.openTill(150000);
        // Taken once and used for both readings, so the two are always asked for the same day.
        const QDate today = QDate::currentDate();
        // The first reading is the base for the differences below; the demo's day may already hold
        // sales of its own.
        const DayInReports before = DayInReports::read(demo, today);
        // The demo store makes up the whole turnover of the tenant today, and its product groups
        // add up to the same figure.
        QCOMPARE(before.storeTurnover, before.turnover);
        QCOMPARE(before.groupsTurnover, before.turnover);

        // Two helmets at the product's own price come to 2 598,00. The 3 000 handed over also
        // tests that change is kept out of the reports.
        const QString first = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(first,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 200 } });
        QCOMPARE(demo.pay(first, QStringLiteral("demo-payment-cash"), 300000).status, 200);
        const QString second = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(second,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), 50000.0 } });
        QCOMPARE(demo.pay(second, QStringLiteral("demo-payment-cash"), 50000).status, 200);
        // An order left open sells nothing yet.
        const QString open = demo.newOrder().value(u"orderUid").toString();
        // If this order counted, turnover would be 129900 higher, with four pieces and three
        // orders in place of three and two.
        demo.addLine(open,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 } });
        // The profit is taken from the orders' own totals and not worked out again, so the report
        // is compared with what each order says of itself.
        qint64 profit = 0;
        for (const QString &uid : { first, second }) {
            const QJsonObject sold = demo.order(uid);
            QCOMPARE(sold.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
            profit += amountAt(sold, QStringLiteral("orderTotals.grossProfitAmount"));
        }
        QVERIFY(profit > 0);

        // Read after both sales and the open order, with nothing sold in between the single
        // reports.
        const DayInReports after = DayInReports::read(demo, today);
        const qint64 sold = 259800 + 50000;
        QCOMPARE(after.turnover - before.turnover, sold);
        QCOMPARE(after.revenue - before.revenue, profit);
        // Two pieces in the first order and one in the second. The orders are counted separately,
        // so a report that counted lines or orders here would give 2.
        QCOMPARE(after.count - before.count, qint64(3));
        QCOMPARE(after.orders - before.orders, qint64(2));
        QCOMPARE(after.storeTurnover - before.storeTurnover, sold);
        QCOMPARE(after.sellerTurnover - before.sellerTurnover, sold);
        QCOMPARE(after.sellerOrders - before.sellerOrders, qint64(2));
        QCOMPARE(after.groupsTurnover - before.groupsTurnover, sold);
        QCOMPARE(after.tillSales - before.tillSales, qint64(2));
        QCOMPARE(after.tillTurnover - before.tillTurnover, sold);
        // 3 000 in cash for 2 598 gives 402 back: the drawer keeps what was sold.
        QCOMPARE(after.tillCash - before.tillCash, sold);
        // The days before are the demo's history, which today's sales leave as it was.
        const QDate past = today.addDays(-7);
        // Seven days back is the same weekday as today, so on a Sunday the past day is a Sunday as
        // well and may have no turnover.
        const DayInReports history = DayInReports::read(demo, past);
        QVERIFY(history.turnover > 0 || past.dayOfWeek() == Qt::Sunday);
        QCOMPARE(history.groupsTurnover, history.storeTurnover);
    }

    // The seller report agrees with itself and with what was sold: a
    // seller's cost is the goods' cost price, the margin the turnover less
    // its VAT and that cost, the percentage the margin of the turnover less
    // VAT (as the client works out the total's), and the sellers add up to
    // their store's row of the stores report. A return counts against all
    // of it alike (it showed a cost of the VAT-included price less margin).
    void theSellerReportFollowsFromTheOrders_data()
    {
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("returned");
        // The rows with 0 days back sell something first; the one for the history sells nothing
        // and checks only that the report agrees with itself.
        QTest::newRow("today, a sale") << 0 << false;
        QTest::newRow("today, a sale and its return") << 0 << true;
        QTest::newRow("the history") << 2 << false;
    }
    void theSellerReportFollowsFromTheOrders()
    {
        QFETCH(int, daysBack);
        QFETCH(bool, returned);
        RunningDemo demo;
        demo.openTill(150000);
        const QDate day = QDate::currentDate().addDays(-daysBack);
        const QString store
            = QStringLiteral("/tenants/demo-tenant/reports/turnover/stores/demo-store");
        const auto sellerRows = [&] {
            return demo.ask("POST", store + QStringLiteral("/users"), wholeDay(day))
                .body.value(u"items")
                .toArray();
        };
        // A seller without a row gives an empty object, whose amounts read as 0. The differences
        // below therefore also work when the first sale of the day creates the row.
        const auto sellerOf = [](const QJsonArray &rows, const QString &uid) {
            for (const QJsonValue &row : rows) {
                if (row.toObject().value(u"tenantUserUid").toString() == uid)
                    return row.toObject();
            }
            return QJsonObject();
        };
        const QJsonObject before = sellerOf(sellerRows(), QStringLiteral("demo-user-1001"));

        // Both sums stay 0 for the history, so there the report must read the same before and
        // after.
        qint64 soldCost = 0;
        qint64 soldTurnover = 0;
        if (daysBack == 0) {
            const QString sold = demo.newOrder().value(u"orderUid").toString();
            const QJsonObject line
                = demo.addLine(sold,
                          { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                              { QStringLiteral("quantityOrdered"), 100 } })
                      .value(u"items")
                      .toArray()
                      .first()
                      .toObject();
            const qint64 price = qint64(line.value(u"totalPrice").toDouble());
            QCOMPARE(demo.pay(sold, QStringLiteral("demo-payment-cash"), price).status, 200);
            QStringList orders { sold };
            if (returned) {
                const QString credit = demo.newOrder().value(u"orderUid").toString();
                demo.addLine(credit,
                    { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                        { QStringLiteral("quantityOrdered"), -100 },
                        { QStringLiteral("orderItemLink"),
                            QJsonObject { { QStringLiteral("linkType"), QStringLiteral("CREDIT") },
                                { QStringLiteral("orderItemUid"),
                                    line.value(u"orderItemUid").toString() } } } });
                // The minus applies before the division, so the amount is cut to whole kroner
                // towards zero. For 129900 that gives -129900 and the refund is settled in full.
                QCOMPARE(demo.pay(credit, QStringLiteral("demo-payment-cash"), -price / 100 * 100)
                             .status,
                    200);
                orders << credit;
            }
            // The return's order has negative totals, so a sale and its return add up to nothing
            // in both cost and turnover.
            for (const QString &uid : orders) {
                const QJsonObject order = demo.order(uid);
                QCOMPARE(order.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
                soldCost += amountAt(order, QStringLiteral("orderTotals.costTotal"));
                soldTurnover += amountAt(order, QStringLiteral("orderTotals.grandTotal"));
            }
            // After a return the cost must cancel out exactly. Without one it must be above 0, or
            // a report that left costs out would pass.
            QVERIFY(returned ? soldCost == 0 : soldCost > 0);
        }

        const QJsonArray rows = sellerRows();
        const QJsonObject after = sellerOf(rows, QStringLiteral("demo-user-1001"));
        // The seller needs a row from here on, in the history too; otherwise all the differences
        // would be zeros taken from an empty object.
        QVERIFY(!after.isEmpty());
        QCOMPARE(amountAt(after, QStringLiteral("costAmount"))
                - amountAt(before, QStringLiteral("costAmount")),
            soldCost);
        QCOMPARE(amountAt(after, QStringLiteral("turnoverAmount"))
                - amountAt(before, QStringLiteral("turnoverAmount")),
            soldTurnover);
        qint64 turnover = 0;
        qint64 revenue = 0;
        qint64 cost = 0;
        for (const QJsonValue &each : rows) {
            const QJsonObject row = each.toObject();
            const QString who = row.value(u"displayName").toString();
            // Turnover includes VAT, so it is taken off before the margin is worked out.
            const qint64 net = amountAt(row, QStringLiteral("turnoverAmount"))
                - amountAt(row, QStringLiteral("vatAmount"));
            // What the report calls revenue is the margin, the net turnover less the cost of the
            // goods. It is checked for every seller, not just the one who sold above.
            QCOMPARE(amountAt(row, QStringLiteral("revenueAmount")),
                net - amountAt(row, QStringLiteral("costAmount")));
            // With no net turnover the percentage is 0, which avoids dividing by zero. Otherwise a
            // margin of 20000 on 80000 net gives 2500, rounded to the nearest and not cut off.
            const qint64 percent = net == 0
                ? 0
                : qint64(std::llround(10000.0
                    * double(amountAt(row, QStringLiteral("revenueAmount"))) / double(net)));
            QVERIFY2(amountAt(row, QStringLiteral("revenuePercent")) == percent, qPrintable(who));
            turnover += amountAt(row, QStringLiteral("turnoverAmount"));
            revenue += amountAt(row, QStringLiteral("revenueAmount"));
            cost += amountAt(row, QStringLiteral("costAmount"));
        }
        // Stays empty if the store has no row, and then the sums of the sellers are compared with
        // zeros.
        QJsonObject storeRow;
        for (const QJsonValue &row :
            demo.ask("POST", QStringLiteral("/tenants/demo-tenant/reports/turnover/stores"),
                    wholeDay(day))
                .body.value(u"stores")
                .toArray()) {
            if (row.toObject().value(u"storeUid").toString() == u"demo-store")
                storeRow = row.toObject();
        }
        // The sellers' sums must meet the store's row in turnover, margin and cost, so no sale may
        // be missing from a seller or be counted twice.
        QCOMPARE(turnover, amountAt(storeRow, QStringLiteral("turnoverAmount")));
        QCOMPARE(revenue, amountAt(storeRow, QStringLiteral("revenueAmount")));
        QCOMPARE(cost, amountAt(storeRow, QStringLiteral("costAmount")));
    }

    // The stock report of an RMA order, a service order's report and a
    // purchase order's document are drawn from what each holds.
    void theDocumentsShowWhatTheirOrdersHold_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QByteArray>>("shown");
        // The line amounts are quantity times price and add up: 198,00, 249,00 and 360,00 make
        // 807,00.
        QTest::newRow("RMA stock report")
            << QByteArray("POST")
            << QStringLiteral("/tenants/demo-tenant/rma-orders/demo-rma-1001/download")
            << QList<QByteArray> { "(RMA RMA-1001)", "Nordic Wholesale",
                   "2 x Cable \\(CAB-200\\)   198,00", "1 x Desk lamp \\(LMP-1\\)   249,00",
                   "3 x Desk mat \\(MAT-1\\)   360,00", "(Sum: 807,00)" };
        QTest::newRow("service order report")
            << QByteArray("GET")
            << QStringLiteral("/tenants/demo-tenant/stores/demo-store/serviceorders/"
                              "demo-service-order-1/reports")
            << QList<QByteArray> { "(Serviceordre S-1001)", "(Kunde: Kari Nordmann)",
                   "(Reparasjon: Mottatt)", "(Skjermen flimrer)" };
        // The amounts follow from the quantities: 24 at 99,00 are 2 376,00 and 5 at 249,00 are 1
        // 245,00.
        QTest::newRow("purchase order document")
            << QByteArray("POST")
            << QStringLiteral(
                   "/tenants/demo-tenant/stores/demo-store/purchase-orders/demo-po-sent/receipt")
            << QList<QByteArray> { "psordre 6102)", "NW-88121",
                   "24 x USB-C cable 2 m \\(CAB-200\\)   2 376,00",
                   "5 x Desk lamp \\(LMP-1\\)   1 245,00" };
    }
    void theDocumentsShowWhatTheirOrdersHold()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QList<QByteArray>, shown);
        RunningDemo demo;
        // Sent without a body, so the path alone says which document is wanted.
        const DemoAnswer answer = demo.ask(verb, path);
        QCOMPARE(answer.status, 200);
        const QByteArray pdf = pdfOf(answer);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() < 8 * 1024);
        // The texts are searched for anywhere in the raw bytes, so neither their order nor their
        // place on the page is tested.
        for (const QByteArray &line : shown)
            QVERIFY2(pdf.contains(line), line.constData());
    }

    // The client linked before the restart keeps its tokens; the order sold
    // and the service order taken in before it read back, and new ones do
    // not take their numbers or uids.
    void aRestartKeepsTheLinkAndTheDay()
    {
        // The folder outlives both demos, since it is declared outside the block, and is removed
        // when the test ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString why;
        QString deviceToken;
        QString userToken;
        QString soldUid;
        QString soldNumber;
        QString purchaseUid;
        QString serviceUid;
        QString serviceNumber;
        // Filled in by the first demo and passed to the second, so the client's address stays the
        // same over the restart.
        quint16 port = 0;
        {
            RunningDemo before;
            // Takes up a new folder without a reset and keeps the day from here on, so all the
            // changes made below are written to it.
            QVERIFY2(before.takeUpStateFolder(folder.path(), &why, false, true), qPrintable(why));
            port = before.backend->port();
            // Minted after the folder's key has been taken up, so the second demo can check them
            // with the same key. The token from the constructor is replaced for the same reason.
            deviceToken = before.backend->mintDeviceToken(3600);
            userToken = before.backend->mintAccessToken(QStringLiteral("1001"), 3600);
            before.userToken = userToken;
            before.openTill(150000);
            const QJsonObject order = before.newOrder();
            soldUid = order.value(u"orderUid").toString();
            soldNumber = order.value(u"orderNumber").toString();
            before.addLine(soldUid,
                { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                    { QStringLiteral("quantityOrdered"), 100 } });
            // One helmet at its own price paid exactly, so the order is complete before the
            // restart.
            QCOMPARE(before.pay(soldUid, QStringLiteral("demo-payment-cash"), 129900).status, 200);
            // A purchase order made during the day has to come back as well; its uid is all that
            // is needed to ask for it later.
            purchaseUid
                = before
                      .inStore("POST", QStringLiteral("/purchase-orders"),
                          { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-1") } })
                      .body.value(u"purchaseOrderUid")
                      .toString();
            QVERIFY(!purchaseUid.isEmpty());
            const QJsonObject service
                = before
                      .inStore("POST", QStringLiteral("/serviceorders"),
                          { { QStringLiteral("customerUid"),
                                QStringLiteral("demo-customer-10001") },
                              { QStringLiteral("serviceTypeUid"),
                                  QStringLiteral("demo-service-type-repair") },
                              { QStringLiteral("title"),
                                  QStringLiteral("Sykkelen bremser ikke") } })
                      .body;
            serviceUid = service.value(u"serviceOrderUid").toString();
            serviceNumber = service.value(u"serviceNumber").toString();
            QVERIFY(!serviceUid.isEmpty());
            // A change made after the service order was taken in, so the restart must bring back
            // its latest state and not the first one.
            QCOMPARE(before
                         .inStore("PUT", QStringLiteral("/serviceorders/") + serviceUid,
                             { { QStringLiteral("description"),
                                 QStringLiteral("Bakbremsen tar ikke") } })
                         .status,
                200);
            // The language is kept for the user and not in an order. It is looked at again at the
            // sign-in after the restart.
            QCOMPARE(before
                         .ask("PUT", QStringLiteral("/tenants/demo-tenant/account"),
                             { { QStringLiteral("languageCode"), QStringLiteral("en") } })
                         .status,
                200);
            // The last change is written right after its request was
            // handled: a later round trip comes after the write.
            QCOMPARE(before.ask("GET", QStringLiteral("/health")).status, 200);
        }
        // The first demo has ended with its block, which frees the port for this one.
        RunningDemo after(port);
        // Neither resets nor keeps: this demo only reads back what the first one wrote.
        QVERIFY2(after.takeUpStateFolder(folder.path(), &why, false, false), qPrintable(why));
        // The token from before the restart is used as it is. Requests succeed with it only if the
        // signing key came back too.
        after.userToken = userToken;

        QCOMPARE(after.ask("GET", QStringLiteral("/device"), {}, deviceToken).status, 200);
        const QJsonObject sold = after.order(soldUid);
        QCOMPARE(sold.value(u"orderNumber").toString(), soldNumber);
        QCOMPARE(sold.value(u"settleState").toString(), QStringLiteral("COMPLETE"));
        QCOMPARE(sold.value(u"items").toArray().first().toObject().value(u"name").toString(),
            QStringLiteral("Sykkelhjelm Aero"));
        // (an unknown purchase order answers with the operation's sample)
        const auto purchase
            = after.inStore("GET", QStringLiteral("/purchase-orders/") + purchaseUid);
        // The uid is compared because the status would not tell a kept order from a sample. The
        // creator's name is checked for the same reason.
        QCOMPARE(purchase.body.value(u"purchaseOrderUid").toString(), purchaseUid);
        QCOMPARE(purchase.body.value(u"createdBy").toString(), QStringLiteral("Demo Manager"));
        const QJsonObject service
            = after.inStore("GET", QStringLiteral("/serviceorders/") + serviceUid).body;
        QCOMPARE(service.value(u"serviceNumber").toString(), serviceNumber);
        QCOMPARE(service.value(u"title").toString(), QStringLiteral("Sykkelen bremser ikke"));
        QCOMPARE(service.value(u"description").toString(), QStringLiteral("Bakbremsen tar ikke"));
        // A service order that has just been taken in has this status, so the name has to be there
        // again after the restart too.
        QCOMPARE(service.value(u"serviceStatusName").toString(), QStringLiteral("Mottatt"));
        // The search is for one word of the title, so a restored service order must be found by
        // its text and not only by its uid.
        QStringList found;
        for (const QJsonValue &row :
            after
                .inStore("POST", QStringLiteral("/serviceorders/search"),
                    { { QStringLiteral("query"), QStringLiteral("bremser") } })
                .body.value(u"items")
                .toArray())
            found << row.toObject().value(u"serviceOrderUid").toString();
        QVERIFY(found.contains(serviceUid));
        // The next service order must get a new uid and number, which fails if counting starts
        // over from the demo data.
        const QJsonObject nextService
            = after
                  .inStore("POST", QStringLiteral("/serviceorders"),
                      { { QStringLiteral("customerUid"), QStringLiteral("demo-customer-10002") },
                          { QStringLiteral("serviceTypeUid"),
                              QStringLiteral("demo-service-type-repair") },
                          { QStringLiteral("title"), QStringLiteral("Punktering") } })
                  .body;
        QVERIFY(nextService.value(u"serviceOrderUid").toString() != serviceUid);
        QVERIFY(nextService.value(u"serviceNumber").toString() != serviceNumber);
        const QJsonObject next = after.newOrder();
        QVERIFY(next.value(u"orderUid").toString() != soldUid);
        // Compared as numbers and not as text, where 999 would come after 1000. The new order has
        // to follow the kept one, not just differ from it.
        QVERIFY(next.value(u"orderNumber").toString().toLongLong() > soldNumber.toLongLong());
        // The language saved before the restart comes with the next sign-in.
        const auto signedIn = after.ask("POST", QStringLiteral("/account"),
            { { QStringLiteral("userCode"), QStringLiteral("1001") },
                { QStringLiteral("password"), QStringLiteral("1234") } },
            deviceToken);
        // The request to sign in names no language, so it has to come from what was saved for the
        // user.
        QCOMPARE(signedIn.body.value(u"tenantUser").toObject().value(u"languageCode").toString(),
            QStringLiteral("en"));
        // A fresh demo is not what was kept.
        RunningDemo fresh;
        // This demo took up no folder, so the order sold before must be unknown to it. That shows
        // the order came from the folder and not from the seeded data.
        QCOMPARE(fresh.inStore("GET", QStringLiteral("/orders/%1").arg(soldUid)).status, 404);
        // Compared by its title and not by its status, so an answer with some other service order
        // is accepted here.
        QCOMPARE(fresh.inStore("GET", QStringLiteral("/serviceorders/") + serviceUid)
                     .body.value(u"title")
                     .toString()
                != QStringLiteral("Sykkelen bremser ikke"),
            true);
        QVERIFY(fresh.inStore("GET", QStringLiteral("/purchase-orders/") + purchaseUid)
                    .body.value(u"createdBy")
                    .toString()
            != QStringLiteral("Demo Manager"));
    }

    // A reset starts the day again from the demo data but keeps the signing
    // key: the device linked before it is still linked and its user signs
    // in, while the day's sale and open till are gone.
    void aResetKeepsTheLinkAndForgetsTheDay()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString why;
        QString deviceToken;
        QString soldUid;
        quint16 port = 0;
        {
            RunningDemo before;
            // The first demo keeps its day, so there is something in the folder for the reset to
            // remove.
            QVERIFY2(before.takeUpStateFolder(folder.path(), &why, false, true), qPrintable(why));
            port = before.backend->port();
            deviceToken = before.backend->mintDeviceToken(3600);
            before.userToken = before.backend->mintAccessToken(QStringLiteral("1001"), 3600);
            before.openTill(150000);
            // The order is left without lines or payment; that it exists is enough to tell a kept
            // day from a forgotten one.
            soldUid = before.newOrder().value(u"orderUid").toString();
            QVERIFY(!soldUid.isEmpty());
            // One more round trip before the block ends, so the last change has been written by
            // the time the demo goes.
            QCOMPARE(before.ask("GET", QStringLiteral("/health")).status, 200);
        }
        RunningDemo after(port);
        // With the reset asked for, the kept day is dropped before the restore, while the key is
        // read from the folder as before.
        QVERIFY2(after.takeUpStateFolder(folder.path(), &why, true, false), qPrintable(why));

        // The device's token is from before the reset, so this answers 200 only if the signing key
        // was kept.
        QCOMPARE(after.ask("GET", QStringLiteral("/device"), {}, deviceToken).status, 200);
        const auto signedIn = after.ask("POST", QStringLiteral("/account"),
            { { QStringLiteral("userCode"), QStringLiteral("1001") },
                { QStringLiteral("password"), QStringLiteral("1234") } },
            deviceToken);
        QCOMPARE(signedIn.status, 200);
        // The token from the sign-in replaces the constructor's, which was signed before the
        // folder's key was taken up.
        after.userToken = signedIn.body.value(u"accessToken").toString();
        QVERIFY(!after.userToken.isEmpty());
        // Asked with a token that works, so the 404 is about the order and not about the sign-in.
        QCOMPARE(after.inStore("GET", QStringLiteral("/orders/%1").arg(soldUid)).status, 404);
        // The first demo left its till open, so CLOSED shows that the till is back at the start of
        // the demo's day.
        QCOMPARE(after.tillStatus().value(u"status").toString(), QStringLiteral("CLOSED"));
    }
};

ZADU_TEST(TestProgramDemo)
#include "test_program_demo.moc"
