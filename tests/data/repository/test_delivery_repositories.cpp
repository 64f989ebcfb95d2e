// The fulfilment repositories against the stand-in backend: what each
// operation sends, what comes back converted, the flat list of carriers'
// methods and the error mapping.

#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/timeslot_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

// Five repositories over one CoreApi. That lets a single table of rows cover them all, each lambda
// picking the member it needs.
struct FulfilmentRepositories {
    DeliveryRepository delivery;
    TimeslotRepository timeslot;
    HandlingRepository handling;
    OrderHandlingRepository orderHandling;
    NotificationRepository notification;

    explicit FulfilmentRepositories(CoreApi &api)
        : delivery(api)
        , timeslot(api)
        , handling(api)
        , orderHandling(api)
        , notification(api)
    {
    }
};

using FulfilmentCall = testing::RepositoryCall<FulfilmentRepositories>;

using testing::store;
using testing::tenant;

// Two providers, one with methods and one without in the pairing test. The page size is a
// parameter so that a test can choose an unusual value and recognise it in the result.
QByteArray providersAnswer(int pageSize)
{
    return QStringLiteral(R"({"items":[
        {"name":"Posten","externalId":"posten","deliveryProviderUid":"dp-posten"},
        {"name":"Henting i butikk","externalId":"","deliveryProviderUid":"dp-pickup"}],
        "paging":{"pageNumber":1,"pageSize":%1,"totalCount":2}})")
        .arg(pageSize)
        .toUtf8();
}

// Each name is used for both the name and the uid, since arg() replaces every %1: "Hjem" gives the
// uid "m-Hjem". The names are put into the JSON as they are, so they must not contain quotes,
// backslashes or % markers. An empty list gives "items":[] and a total of 0.
QByteArray methodsAnswer(const QStringList &names)
{
    QStringList items;
    for (const auto &name : names)
        items << QStringLiteral(R"({"name":"%1","externalId":"","deliveryProviderMethodUid":"m-%1",
            "freightProductUid":"","externalSystemMappings":[],"dynamicOptions":false})")
                     .arg(name);
    // The joined items go in first and the count second. The page size of 50 differs from what the
    // tests give the providers, so the two kinds of answer can be told apart.
    return QStringLiteral(
        R"({"items":[%1],"paging":{"pageNumber":1,"pageSize":50,"totalCount":%2}})")
        .arg(items.join(u','))
        .arg(names.size())
        .toUtf8();
}

} // namespace

// Needed before addRequestColumns() and the rows can hold such a call as test data, and only
// possible outside the unnamed namespace.
Q_DECLARE_METATYPE(FulfilmentCall)

class TestFulfilmentRepositories : public QObject,
                                   testing::RepositoryFixture<FulfilmentRepositories> {
    Q_OBJECT
private Q_SLOTS:
    // Overrides and refusals set on the backend belong to one test. QtTest runs this before every
    // function and data row, which gives each its own setUp().
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A row is a call followed by method, path, query and body. The lambda only runs when its row
    // is tested, so it must not refer to local variables of this function; the captures are empty.
    void sendsEachOperation_data()
    {
        addRequestColumns();

        QTest::newRow("delivery search, always ascending")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // List filters that were not set are sent as [], here the states and the
                   // providers. The text is treated differently: the next row, which sets none,
                   // expects no "query" key.
                   OrderDeliverySearchRequest request;
                   request.query = QStringLiteral("Oslo");
                   request.storeUids = { store() };
                   std::optional<QString> sortBy = QStringLiteral("deliveryDate");
                   // The caller gives the page and the sort key only. Page size 20 and the
                   // direction ASC are added by the repository.
                   testing::await(r.delivery.search(request, 2, sortBy, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/deliveries/search"
            << "pageNumber=2&pageSize=20&sortBy=deliveryDate&sortDirection=ASC"
            << QByteArray(
                   R"({"deliveryStates":[],"storeUids":["demo-store"],"query":"Oslo","deliveryProviders":[],"orderSettleStates":[],"orderOrderStates":[]})");
        QTest::newRow("delivery search without sort key")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // Without a sort key "sortBy" disappears from the query, but the direction is
                   // still sent.
                   OrderDeliverySearchRequest everything;
                   testing::await(r.delivery.search(everything, 1, std::nullopt, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/deliveries/search"
            << "pageNumber=1&pageSize=20&sortDirection=ASC"
            << QByteArray(
                   R"({"deliveryStates":[],"storeUids":[],"deliveryProviders":[],"orderSettleStates":[],"orderOrderStates":[]})");
        QTest::newRow("delivery providers") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.delivery.listDeliveryProviders(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/delivery-providers"
                                            << "" << QByteArray();
        QTest::newRow("provider methods") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(
                r.delivery.listDeliveryProviderMethods(QStringLiteral("dp-posten"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/delivery-providers/dp-posten/methods"
                                          << "" << QByteArray();
        QTest::newRow("one delivery")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // The uids run from the inside out, delivery, order, store, tenant, while the
                   // path lists them from the outside in. All are strings, so only the expected
                   // path reveals a wrong order.
                   testing::await(r.delivery.getDelivery(
                       QStringLiteral("del-1"), QStringLiteral("ord-1"), store(), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/orders/ord-1/deliveries/del-1"
            << "" << QByteArray();
        QTest::newRow("packing list of one delivery")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   testing::await(r.delivery.downloadDeliveryPackingListPdf(
                       QStringLiteral("del-1"), QStringLiteral("ord-1"), store(), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/orders/ord-1/deliveries/del-1/download"
            << "" << QByteArray();
        QTest::newRow("packing list of several deliveries")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // For several deliveries the uids move from the path into the body, so orders
                   // and stores are not named at all.
                   QList<QString> uids { QStringLiteral("del-1"), QStringLiteral("del-2") };
                   testing::await(
                       r.delivery.downloadPackingListForSeveralDeliveries(uids, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/deliveries/download"
            << "" << QByteArray(R"({"deliveryUids":["del-1","del-2"]})");
        QTest::newRow("packing list of no deliveries still asks")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // An empty selection is not caught by the repository. The request goes out with
                   // an empty list, and the answer is left to the backend.
                   QList<QString> none;
                   testing::await(
                       r.delivery.downloadPackingListForSeveralDeliveries(none, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/deliveries/download"
            << "" << QByteArray(R"({"deliveryUids":[]})");
        QTest::newRow("timeslots of a method")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // Method before provider here as well, the reverse of their places in the path.
                   testing::await(r.timeslot.listDeliveryProviderMethodTimeslots(
                       QStringLiteral("m-home"), QStringLiteral("dp-posten"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/delivery-providers/dp-posten/methods/m-home/timeslots"
            << "" << QByteArray();
        QTest::newRow("free timeslots, period in UTC")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // Oslo is UTC+1 in March.
                   const QTimeZone oslo("Europe/Oslo");
                   // Midnight in Oslo on 4 March is 23:00 UTC the day before, so the date in the
                   // query changes along with the hour.
                   const QDateTime from(QDate(2024, 3, 4), QTime(0, 0), oslo);
                   // The last second of 10 March becomes 22:59:59 UTC on the same day. Both ends
                   // lie before the change to summer time, so one hour is taken off each.
                   const QDateTime to(QDate(2024, 3, 10), QTime(23, 59, 59), oslo);
                   testing::await(r.timeslot.listAvailableDeliveryProviderMethodTimeslots(
                       from, to, QStringLiteral("m-home"), QStringLiteral("dp-posten"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/delivery-providers/dp-posten/methods/m-home/timeslots/"
               "available"
            << "fromDateTime=2024-03-03T23:00:00.000Z&toDateTime=2024-03-10T22:59:59.000Z"
            << QByteArray();
        QTest::newRow("handlings") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.handling.listHandlings(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/handlings"
                                   << "" << QByteArray();
        QTest::newRow("attach a handling") << FulfilmentCall([](FulfilmentRepositories &r) {
            // The handling's own uid goes into the body, while the order it is attached to is
            // named by the path.
            OrderHandlingCreate create { QStringLiteral("h-picking") };
            testing::await(r.orderHandling.createOrderHandling(
                create, QStringLiteral("ord-1"), store(), tenant()));
        }) << QByteArray("POST") << "/tenants/demo-tenant/stores/demo-store/orders/ord-1/handlings"
                                           << "" << QByteArray(R"({"handlingUid":"h-picking"})");
        QTest::newRow("move a handling on")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // The enum value has to be written as "COMPLETE". In the path, oh-1 is the
                   // handling on the order, not the uid of the handling itself that the row above
                   // sends.
                   OrderHandlingUpdateRequest request { HandlingStateENUM::complete };
                   testing::await(r.orderHandling.updateOrderHandling(request,
                       QStringLiteral("oh-1"), QStringLiteral("ord-1"), store(), tenant()));
               })
            << QByteArray("PUT")
            << "/tenants/demo-tenant/stores/demo-store/orders/ord-1/handlings/oh-1"
            << "" << QByteArray(R"({"state":"COMPLETE"})");
        QTest::newRow("remove a handling")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   testing::await(r.orderHandling.deleteOrderHandling(
                       QStringLiteral("oh-1"), QStringLiteral("ord-1"), store(), tenant()));
               })
            << QByteArray("DELETE")
            << "/tenants/demo-tenant/stores/demo-store/orders/ord-1/handlings/oh-1"
            << "" << QByteArray();
        QTest::newRow("send a notification")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // The store is part of the path and does not appear in the body. The enum value
                   // sms is expected as "SMS".
                   NotificationCreateRequest request;
                   request.messageType = MessageTypeENUM::sms;
                   request.recipient = QStringLiteral("+4791234567");
                   request.message = QStringLiteral("Pakken din er klar");
                   testing::await(r.notification.sendNotification(request, store(), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/stores/demo-store/notifications"
            << ""
            << QByteArray(
                   R"({"messageType":"SMS","recipient":"+4791234567","message":"Pakken din er klar"})");
        QTest::newRow("notification log, always newest first")
            << FulfilmentCall([](FulfilmentRepositories &r) {
                   // The direction is fixed by the repository again, but to DESC, the opposite of
                   // the delivery search. No store is given, so the search covers the tenant.
                   NotificationSearchSchema search;
                   search.query = QStringLiteral("pakke");
                   std::optional<QString> sortBy = QStringLiteral("createdAt");
                   testing::await(r.notification.searchNotifications(search, 3, sortBy, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/notifications/search"
            << "pageNumber=3&pageSize=20&sortBy=createdAt&sortDirection=DESC"
            << QByteArray(R"({"query":"pakke"})");
    }
    // Runs once for each row above and leaves the comparison to the fixture, as the rows already
    // hold all that differs.
    void sendsEachOperation() { checkRowsRequest(); }

    // Three answers are checked in turn: a list with nested triggers, a file, and a delete with
    // nothing to convert.
    void convertsTheAnswers()
    {
        // The answer is built from the wire types and turned into JSON by their own toJson(), so
        // the field names are not spelled out by hand.
        wire::HandlingResponseSchema picking;
        picking.active = true;
        picking.name = QStringLiteral("Plukking");
        picking.handlingUid = QStringLiteral("h-picking");
        wire::HandlingTriggerResponseSchema labels;
        labels.active = true;
        // The trigger is one entry in a list on the wire. After conversion the test asks for it
        // through a yes-or-no method instead.
        labels.trigger = wire::HandlingTriggerENUM::autoPrintPickupLabels;
        picking.triggers << labels;
        wire::HandlingListResponse answer;
        answer.items << picking;
        answer.paging.pageNumber = 1;
        answer.paging.pageSize = 20;
        answer.paging.totalCount = 1;
        // The override has to be in place before the call. It applies to a method and a route
        // template, so the tenant's real uid is not needed.
        m_demo->backend().setOverride("GET", m_demo->path(QStringLiteral("/tenants/{t}/handlings")),
            testing::answerWith(200, answer.toJson().toText()));
        const auto handlings = testing::await(m_repos->handling.listHandlings(tenant()));
        QCOMPARE(handlings.items.size(), 1);
        QCOMPARE(handlings.items[0].name, QStringLiteral("Plukking"));
        QCOMPARE(handlings.items[0].handlingUid, QStringLiteral("h-picking"));
        QCOMPARE(handlings.itemCount(), 1);
        QVERIFY(handlings.items[0].hasTriggerAutoPrintPickupLabels());

        m_demo->backend().setOverride("GET",
            m_demo->path(
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}/download")),
            testing::answerWith(200,
                R"({"content":"JVBERi0xLjQ=","contentType":"application/pdf","filename":"pakkseddel.pdf"})"));
        const auto file = testing::await(m_repos->delivery.downloadDeliveryPackingListPdf(
            QStringLiteral("del-1"), QStringLiteral("ord-1"), store(), tenant()));
        // The content must arrive as the same text that was sent. The repository does not decode
        // it, so that is left to whoever uses the file.
        QCOMPARE(file.content, QStringLiteral("JVBERi0xLjQ="));
        QCOMPARE(file.contentType, QStringLiteral("application/pdf"));
        QCOMPARE(file.filename, QStringLiteral("pakkseddel.pdf"));

        // Despite its name, this holds the failure of the call. It is empty when the delete went
        // through, which is what the negated check below asks for.
        const auto removed = testing::failureOf(m_repos->orderHandling.deleteOrderHandling(
            QStringLiteral("oh-1"), QStringLiteral("ord-1"), store(), tenant()));
        QVERIFY(!removed);
    }

    // The flat list takes one request for the providers and then one per provider for its methods.
    // All three answers are fixed here, so both the pairs and the order of the requests can be
    // checked.
    void pairsEveryMethodWithItsProvider()
    {
        auto &backend = m_demo->backend();
        backend.setOverride("GET", m_demo->path(QStringLiteral("/tenants/{t}/delivery-providers")),
            testing::answerWith(200, providersAnswer(25)));
        backend.setOverride("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/delivery-providers/dp-posten/methods")),
            testing::answerWith(
                200, methodsAnswer({ QStringLiteral("Hjem"), QStringLiteral("Pakkeboks") })));
        // A provider without methods must add no pair, not even an empty one, and must not disturb
        // the others.
        backend.setOverride("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/delivery-providers/dp-pickup/methods")),
            testing::answerWith(200, methodsAnswer({})));

        const auto pairs
            = testing::await(m_repos->delivery.listDeliveryMethodsWithProvider(tenant()));
        QCOMPARE(pairs.items.size(), 2);
        // Both pairs belong to dp-posten, as the pickup provider has nothing to offer.
        for (const auto &pair : pairs.items)
            QCOMPARE(pair.provider.deliveryProviderUid, QStringLiteral("dp-posten"));
        QCOMPARE(pairs.items[0].method.name, QStringLiteral("Hjem"));
        QCOMPARE(pairs.items[1].method.name, QStringLiteral("Pakkeboks"));
        // The page size of 25 is taken from the provider answer; the method lists say 50.
        QCOMPARE(pairs.paging, (AppPaging { 2, 25, 1 }));
        // One provider after the other, in answer order.
        QStringList asked;
        // Picks the provider uid out of each path. The API's paths have one segment in front of
        // "tenants", so counting from the empty field 0 the uid is field 5: prefix 1, tenants 2,
        // tenant 3, delivery-providers 4. The request for the providers themselves ends at field 4
        // and gives an empty string.
        for (const auto &request : backend.requests())
            if (request.path.contains(u"/delivery-providers"))
                asked << request.path.section(u'/', 5, 5);
        QCOMPARE(asked,
            (QStringList { QString(), QStringLiteral("dp-posten"), QStringLiteral("dp-pickup") }));
    }

    // Only the second provider's methods are refused. The caller must then get that error and not
    // a list that silently lacks some of the methods.
    void aFailedMethodListFailsTheWholeList()
    {
        auto &backend = m_demo->backend();
        backend.setOverride("GET", m_demo->path(QStringLiteral("/tenants/{t}/delivery-providers")),
            testing::answerWith(200, providersAnswer(20)));
        // refuse() is given the bare route template, whereas setOverride() needs it passed through
        // path() first.
        m_demo->refuse("GET", QStringLiteral("/tenants/{t}/delivery-providers/dp-pickup/methods"),
            503, QStringLiteral("ErrProviderDown"), QStringLiteral("Try later"));
        const auto error
            = testing::failureOf(m_repos->delivery.listDeliveryMethodsWithProvider(tenant()));
        testing::expectRefusal(error, QStringLiteral("ErrProviderDown"));
    }

    // One row per repository, so the error mapping of each member of FulfilmentRepositories is
    // covered. The placeholders in the routes stand for whatever uids the call uses.
    void backendErrorsCarryCodeAndMessage_data()
    {
        addRefusalColumns();
        QTest::newRow("delivery") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.delivery.getDelivery(
                QStringLiteral("del-1"), QStringLiteral("ord-1"), store(), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}";
        // The uids can be arbitrary, as the route template matches any provider and method and the
        // call is refused anyway.
        QTest::newRow("timeslot") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.timeslot.listDeliveryProviderMethodTimeslots(
                QStringLiteral("m"), QStringLiteral("p"), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/delivery-providers/{p}/methods/{m}/timeslots";
        QTest::newRow("handling") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.handling.listHandlings(tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/handlings";
        QTest::newRow("order handling") << FulfilmentCall([](FulfilmentRepositories &r) {
            testing::await(r.orderHandling.deleteOrderHandling(
                QStringLiteral("oh-1"), QStringLiteral("ord-1"), store(), tenant()));
        }) << QByteArray("DELETE") << "/tenants/{t}/stores/{s}/orders/{o}/handlings/{h}";
        // The search here is a POST, so a refusal is also checked for a request that carries a
        // body.
        QTest::newRow("notification") << FulfilmentCall([](FulfilmentRepositories &r) {
            NotificationSearchSchema everything;
            testing::await(
                r.notification.searchNotifications(everything, 1, std::nullopt, tenant()));
        }) << QByteArray("POST") << "/tenants/{t}/notifications/search";
    }
    void backendErrorsCarryCodeAndMessage()
    {
        // The same code and message are used for every row, also where no order is involved. The
        // check is about passing them on unchanged, not about their meaning.
        checkRowIsRefused(QStringLiteral("ErrOrderNotFound"), QStringLiteral("Fant ikke ordren"));
    }
};

ZADU_TEST(TestFulfilmentRepositories)
#include "test_delivery_repositories.moc"
