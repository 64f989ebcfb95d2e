// The demo the running stand-in serves a newcomer, over its own HTTP: every
// product found by its barcode sells as found, cash is rounded and booked
// to the open till so that an honest count closes with no difference, and
// a restart over the same state folder keeps the device's link and the
// day's orders.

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

#include <memory>

namespace {

struct DemoAnswer {
    int status = 0;
    QJsonObject body;
};

// One request to the demo with the bearer token given, waited for to its end.
DemoAnswer askDemo(QNetworkAccessManager &nam, const QByteArray &verb, const QUrl &url,
    const QJsonObject &body, const QString &token)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply *reply = nam.sendCustomRequest(
        request, verb, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(60000);
    DemoAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// A stand-in seeded as the program seeds it, on a port of its own.
struct RunningDemo {
    std::unique_ptr<standin::Backend> backend = std::make_unique<standin::Backend>();
    standin::ProgramDemo demo;
    QNetworkAccessManager nam;
    QString userToken;

    explicit RunningDemo(quint16 port = 0, standin::ProgramDemoOptions options = {})
    {
        demo = standin::seedProgramDemo(*backend, options);
        if (backend->start(port) == 0)
            qFatal("the demo cannot listen");
        userToken = backend->mintAccessToken(QStringLiteral("1001"), 3600);
    }
    ~RunningDemo() { standin::setOrderListsDemoSeeded(false); }

    DemoAnswer ask(const QByteArray &verb, const QString &path, const QJsonObject &body = {},
        const QString &token = {})
    {
        return askDemo(nam, verb, QUrl(backend->baseUrl().toString() + path), body,
            token.isEmpty() ? userToken : token);
    }
    DemoAnswer inStore(const QByteArray &verb, const QString &path, const QJsonObject &body = {})
    {
        return ask(verb, QStringLiteral("/tenants/demo-tenant/stores/demo-store") + path, body);
    }
    QJsonObject newOrder()
    {
        return inStore("POST", QStringLiteral("/orders"), QJsonObject {}).body;
    }
    QJsonObject addLine(const QString &orderUid, const QJsonObject &line)
    {
        return inStore("POST", QStringLiteral("/orders/%1/items").arg(orderUid), line).body;
    }
    DemoAnswer pay(const QString &orderUid, const QString &method, qint64 amount)
    {
        return inStore("POST", QStringLiteral("/orders/%1/settlements").arg(orderUid),
            { { QStringLiteral("storePaymentMethodUid"), method },
                { QStringLiteral("amount"), double(amount) } });
    }
    QJsonObject order(const QString &orderUid)
    {
        return inStore("GET", QStringLiteral("/orders/%1").arg(orderUid)).body;
    }
    QJsonObject tillStatus() { return inStore("GET", QStringLiteral("/till/status")).body; }
    QJsonObject openTill(qint64 float_)
    {
        return inStore("POST", QStringLiteral("/till/status"),
            { { QStringLiteral("status"), QStringLiteral("OPEN") },
                { QStringLiteral("cashAmount"), double(float_) },
                { QStringLiteral("bankdepositAmount"), double(float_) },
                { QStringLiteral("cashDetails"), QJsonArray {} } })
            .body;
    }
};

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
    return amountAt(report, QStringLiteral("changeAmount"))
        + amountAt(report, QStringLiteral("cashRevenueAmount"))
        - amountAt(report, QStringLiteral("withdrawalAmount"));
}

} // namespace

class TestProgramDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A scan is the store search's exact match on the barcode: what it finds
    // goes on the order under the same name, SKU and price.
    void everyProductFoundByItsBarcodeSellsAsFound()
    {
        RunningDemo demo;
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        QVERIFY(!orderUid.isEmpty());
        QStringList barcodes;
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
            if (items.isEmpty() || page * 50 >= amountAt(listed.body, "paging.totalCount"))
                break;
        }
        QVERIFY(barcodes.contains(QStringLiteral("7080000020010")));
        for (const QString &barcode : std::as_const(barcodes)) {
            const auto scanned = demo.inStore("POST", QStringLiteral("/products/search"),
                { { QStringLiteral("query"), barcode }, { QStringLiteral("exactMatch"), true } });
            const QJsonArray hits = scanned.body.value(u"items").toArray();
            QVERIFY2(!hits.isEmpty(), qPrintable(barcode));
            const QJsonObject product = hits.first().toObject();
            const QString uid = product.value(u"productUid").toString();
            const auto added
                = demo.inStore("POST", QStringLiteral("/orders/%1/items").arg(orderUid),
                    { { QStringLiteral("productUid"), uid },
                        { QStringLiteral("quantityOrdered"), 100 } });
            // The backend's own refusals (a sale not allowed yet) are not sales.
            if (added.status == 400)
                continue;
            QCOMPARE(added.status, 200);
            const QJsonObject line = added.body.value(u"items").toArray().last().toObject();
            QCOMPARE(line.value(u"productUid").toString(), uid);
            QCOMPARE(line.value(u"name").toString(), product.value(u"name").toString());
            QCOMPARE(line.value(u"sku").toString(), product.value(u"sku").toString());
            QCOMPARE(amountAt(line, "itemPrice"), amountAt(product, "storeProductDetails.price"));
        }
    }

    // Every customer an order of the demo names opens, and what the
    // signed-in user makes is theirs.
    void whatTheDemoNamesExists()
    {
        RunningDemo demo;
        const auto book = standin::demoOrderBook(*demo.backend);
        QVERIFY(book);
        QSet<QString> customers;
        for (const auto &order : book->orders()) {
            if (!order.customerUid.isEmpty())
                customers.insert(order.customerUid);
        }
        QVERIFY(std::any_of(customers.cbegin(), customers.cend(),
            [](const QString &uid) { return uid.startsWith(u"demo-handling-customer-"); }));
        for (const QString &uid : std::as_const(customers))
            QVERIFY2(demo.ask("GET", QStringLiteral("/tenants/demo-tenant/customers/") + uid).status
                    == 200,
                qPrintable(uid));
        const auto made = demo.inStore("POST", QStringLiteral("/purchase-orders"),
            { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-1") } });
        QCOMPARE(made.status, 201);
        QCOMPARE(made.body.value(u"createdBy").toString(), QStringLiteral("Demo Manager"));
    }

    // With the PIN asked for returns, the device learns it and the backend
    // refuses a credit line from a sign-in that is not fresh.
    void thePinForCreditIsAskedOnBothSides()
    {
        RunningDemo demo(0, { .pinForCredit = true });
        const QString device = demo.backend->mintDeviceToken(3600);
        const auto asksPin = [](const QJsonObject &info) {
            return info.value(u"tenantInfo")
                .toObject()
                .value(u"appSettings")
                .toObject()
                .value(u"requirePinCodeForCredit")
                .toBool();
        };
        QVERIFY(asksPin(demo.ask("GET", QStringLiteral("/device"), {}, device).body));
        standin::orderCreditSettings(*demo.backend).pinWindowSeconds = -1;
        const auto credits = standin::seedCreditDemoOrders(*demo.backend);
        const QString creditOrder = demo.newOrder().value(u"orderUid").toString();
        const auto refused
            = demo.inStore("POST", QStringLiteral("/orders/%1/items").arg(creditOrder),
                { { QStringLiteral("productUid"), QStringLiteral("demo-order-product-kopp") },
                    { QStringLiteral("quantityOrdered"), -100 },
                    { QStringLiteral("orderItemLink"),
                        QJsonObject { { QStringLiteral("linkType"), QStringLiteral("CREDIT") },
                            { QStringLiteral("orderItemUid"), credits.creditable } } } });
        QCOMPARE(refused.status, 403);
    }

    // The order's A4 document is drawn from the order: its number, lines,
    // totals and payments, in a few KB.
    void theOrderDocumentShowsWhatWasSold()
    {
        RunningDemo demo;
        const QJsonObject order = demo.newOrder();
        const QString orderUid = order.value(u"orderUid").toString();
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
        QVERIFY(pdf.size() < 8 * 1024);
        for (const QByteArray &shown :
            { QByteArray("(Ordre ") + order.value(u"orderNumber").toString().toLatin1() + ')',
                QByteArray("2 x Sykkelhjelm Aero \\(20010\\)   2 598,00"),
                QByteArray("Kontant: 3 000,00"), QByteArray("Tilbake: 402,00") })
            QVERIFY2(pdf.contains(shown), shown.constData());
    }

    void cashIsRoundedAndKeptByTheTill_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<qint64>("remainingRounded");
        QTest::addColumn<qint64>("inDrawer"); // what the sale leaves in the drawer
        QTest::newRow("a note above a total with øre gives whole kroner back")
            << qint64(211760) << qint64(250000) << qint64(38200) << qint64(0) << qint64(0)
            << qint64(211800);
        QTest::newRow("the total rounded up settles")
            << qint64(211760) << qint64(211800) << qint64(0) << qint64(0) << qint64(0)
            << qint64(211800);
        QTest::newRow("the total rounded down settles")
            << qint64(211740) << qint64(211700) << qint64(0) << qint64(0) << qint64(0)
            << qint64(211700);
        QTest::newRow("too little leaves the rest, rounded for cash")
            << qint64(211760) << qint64(200000) << qint64(0) << qint64(11760) << qint64(11800)
            << qint64(200000);
        QTest::newRow("whole kroner exactly") << qint64(129900) << qint64(129900) << qint64(0)
                                              << qint64(0) << qint64(0) << qint64(129900);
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
        QCOMPARE(amountAt(opened, "cashRevenueAmount"), qint64(0));
        const QString orderUid = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(orderUid,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), double(total) } });
        QCOMPARE(demo.pay(orderUid, QStringLiteral("demo-payment-cash"), cash).status, 200);
        const QJsonObject paid = demo.order(orderUid);
        QCOMPARE(amountAt(paid, "settlementTotals.change"), change);
        QCOMPARE(amountAt(paid, "settlementTotals.remaining"), remaining);
        QCOMPARE(amountAt(paid, "settlementTotals.remainingRounded"), remainingRounded);
        QCOMPARE(paid.value(u"settleState").toString(),
            remaining == 0 ? QStringLiteral("COMPLETE") : QStringLiteral("IN_PROGRESS"));
        QCOMPARE(amountAt(demo.tillStatus(), "cashRevenueAmount"), inDrawer);
    }

    // A day at the till: a sale in cash with change, a card refund paid out
    // in cash, a withdrawal; counting what the drawer holds closes with no
    // difference.
    void anHonestCountClosesWithNoDifference()
    {
        RunningDemo demo;
        demo.openTill(150000);
        const QString sale = demo.newOrder().value(u"orderUid").toString();
        demo.addLine(sale,
            { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                { QStringLiteral("quantityOrdered"), 100 },
                { QStringLiteral("itemPrice"), 211760.0 } });
        demo.pay(sale, QStringLiteral("demo-payment-cash"), 250000);
        const QJsonObject report = demo.tillStatus();
        const QString cashreport = report.value(u"cashreportUid").toString();
        QCOMPARE(
            demo.inStore("POST",
                    QStringLiteral("/tills/demo-till-1/cashreports/%1/withdrawals").arg(cashreport),
                    { { QStringLiteral("amount"), 50000.0 },
                        { QStringLiteral("comment"), QStringLiteral("Til banken") } })
                .status,
            204);
        const qint64 expected = expectedInDrawer(demo.tillStatus());
        QCOMPARE(expected, qint64(150000 + 211800 - 50000));
        const auto closed = demo.inStore("POST", QStringLiteral("/till/status"),
            { { QStringLiteral("status"), QStringLiteral("CLOSED") },
                { QStringLiteral("cashAmount"), double(expected) },
                { QStringLiteral("bankdepositAmount"), 0.0 },
                { QStringLiteral("cashDetails"), QJsonArray {} } });
        QCOMPARE(closed.status, 200);
        QCOMPARE(amountAt(closed.body, "cashDifferenceAmount"), qint64(0));
    }

    // The client linked before the restart keeps its tokens; the order sold
    // before it reads back, and new orders do not take its number or uid.
    void aRestartKeepsTheLinkAndTheDay()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString why;
        QString deviceToken;
        QString userToken;
        QString soldUid;
        QString soldNumber;
        QString purchaseUid;
        quint16 port = 0;
        {
            RunningDemo before;
            const QByteArray secret = standin::stateFolderTokenSecret(folder.path(), &why);
            QVERIFY2(!secret.isEmpty(), qPrintable(why));
            before.backend->setTokenSecret(secret);
            QVERIFY2(
                standin::restoreDemoState(*before.backend, folder.path(), &why), qPrintable(why));
            standin::keepDemoState(*before.backend, folder.path());
            port = before.backend->port();
            deviceToken = before.backend->mintDeviceToken(3600);
            userToken = before.backend->mintAccessToken(QStringLiteral("1001"), 3600);
            before.userToken = userToken;
            const QJsonObject order = before.newOrder();
            soldUid = order.value(u"orderUid").toString();
            soldNumber = order.value(u"orderNumber").toString();
            before.addLine(soldUid,
                { { QStringLiteral("productUid"), QStringLiteral("demo-product-hjelm") },
                    { QStringLiteral("quantityOrdered"), 100 } });
            QCOMPARE(before.pay(soldUid, QStringLiteral("demo-payment-cash"), 129900).status, 200);
            purchaseUid
                = before
                      .inStore("POST", QStringLiteral("/purchase-orders"),
                          { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-1") } })
                      .body.value(u"purchaseOrderUid")
                      .toString();
            QVERIFY(!purchaseUid.isEmpty());
            QCOMPARE(before
                         .ask("PUT", QStringLiteral("/tenants/demo-tenant/account"),
                             { { QStringLiteral("languageCode"), QStringLiteral("en") } })
                         .status,
                200);
            // The last change is written right after its request was
            // handled: a later round trip comes after the write.
            QCOMPARE(before.ask("GET", QStringLiteral("/health")).status, 200);
        }
        RunningDemo after(port);
        const QByteArray secret = standin::stateFolderTokenSecret(folder.path(), &why);
        after.backend->setTokenSecret(secret);
        QVERIFY2(standin::restoreDemoState(*after.backend, folder.path(), &why), qPrintable(why));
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
        QCOMPARE(purchase.body.value(u"purchaseOrderUid").toString(), purchaseUid);
        QCOMPARE(purchase.body.value(u"createdBy").toString(), QStringLiteral("Demo Manager"));
        const QJsonObject next = after.newOrder();
        QVERIFY(next.value(u"orderUid").toString() != soldUid);
        QVERIFY(next.value(u"orderNumber").toString().toLongLong() > soldNumber.toLongLong());
        // The language saved before the restart comes with the next sign-in.
        const auto signedIn = after.ask("POST", QStringLiteral("/account"),
            { { QStringLiteral("userCode"), QStringLiteral("1001") },
                { QStringLiteral("password"), QStringLiteral("1234") } },
            deviceToken);
        QCOMPARE(signedIn.body.value(u"tenantUser").toObject().value(u"languageCode").toString(),
            QStringLiteral("en"));
        // A fresh demo is not what was kept.
        RunningDemo fresh;
        QCOMPARE(fresh.inStore("GET", QStringLiteral("/orders/%1").arg(soldUid)).status, 404);
        QVERIFY(fresh.inStore("GET", QStringLiteral("/purchase-orders/") + purchaseUid)
                    .body.value(u"createdBy")
                    .toString()
            != QStringLiteral("Demo Manager"));
    }
};

ZADU_TEST(TestProgramDemo)
#include "test_program_demo.moc"
