// CoreApi against the stand-in backend: every operation of the table once,
// then the operations that depart from the common rules and the worked
// examples of the query and path rules.

#include "api/all_pages.h"
#include "api/api_clients.h"
#include "api/core_api_catalogue.h"
#include "api/core_api_checkout.h"
#include "api/core_api_customers.h"
#include "api/core_api_deliveries.h"
#include "api/core_api_orders.h"
#include "api/core_api_purchasing.h"
#include "api/core_api_receipts.h"
#include "api/core_api_setup.h"
#include "api/core_api_stock.h"
#include "api/core_api_tills.h"
#include "core_api_calls.h"
#include "core_api_routes.h"
#include "device_test_support.h"
#include "foundation/request_exceptions.h"
#include "test_registry.h"
#include "time_zone.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::LinkedDevice;

namespace testing {

// Sets only the body, so status and headers stay at the defaults of Reply.
standin::Reply okReply(const QByteArray &body)
{
    standin::Reply reply;
    reply.body = body;
    return reply;
}

} // namespace testing

namespace {

// A linked device with a signed-in user, the table's routes and a CoreApi.
struct SignedIn {
    // Members are destroyed in reverse order, so the clients go before the backend and device they
    // talk to. This one has to stay first.
    LinkedDevice d;
    std::unique_ptr<ApiClients> clients;
    CoreApi *api = nullptr;

    SignedIn()
    {
        // The user token is stored and valid for an hour before the clients exist, so a test's
        // first request is its own call and not a sign-in.
        testing::await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        standin::registerCoreApiRoutes(d.backend, &standin::sampleAnswer);
        clients = ApiClients::build();
        // A borrowed pointer: the clients own the CoreApi, and it is valid only as long as they
        // are.
        api = clients->coreApi.get();
    }
    // Needs at least one recorded request, since last() may not be called on an empty list.
    const standin::Request &last() const { return d.backend.requests().last(); }
    QString root() const { return d.backend.baseUrl().path(); }
    // The fully encoded form keeps the escapes, such as %2C for a comma, so tests compare the
    // query as it was sent and not a decoded reading of it.
    QByteArray queryText() const { return last().query.query(QUrl::FullyEncoded).toUtf8(); }
};

// Searches objects and arrays to any depth, so {"a":[{"b":null}]} gives true, while {"a":[]} and
// an absent key give false. Request bodies are checked with it because an unset field has to be
// left out and not written as null.
bool holdsNull(const QJsonValue &value)
{
    if (value.isNull())
        return true;
    if (value.isObject()) {
        const auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (holdsNull(it.value()))
                return true;
        }
    }
    if (value.isArray()) {
        for (const auto &element : value.toArray()) {
            if (holdsNull(element))
                return true;
        }
    }
    return false;
}

// Builds a page whose groups are named from g<from> upwards: groupsPage(500, 500, 1200) holds g500
// to g999. The total is independent of the count, so a page can promise more groups than ever
// arrive. The paging block gives page number 1 and size 500 whatever page is meant.
QString groupsPage(int from, int count, int total)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        wire::ProductGroupResponseSchema group;
        group.name = QStringLiteral("g%1").arg(from + i);
        items.append(group.toJson().toQJsonValue());
    }
    QJsonObject paging { { QStringLiteral("pageNumber"), 1 }, { QStringLiteral("pageSize"), 500 },
        { QStringLiteral("totalCount"), total } };
    return QString::fromUtf8(QJsonDocument(
        QJsonObject { { QStringLiteral("items"), items }, { QStringLiteral("paging"), paging } })
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

Q_DECLARE_METATYPE(coreapi::Op)

class TestCoreApi : public QObject {
    Q_OBJECT
    // One signed-in device for every row of everyOperation: a row reads the
    // request it made as the last the stand-in saw, and linking a device
    // with its keychain items anew for each of the 243 rows took most of
    // the class's time. Dropped before any other test makes its own.
    std::unique_ptr<SignedIn> m_everyOperation;

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so the shared device is kept from one row
    // of everyOperation to the next and dropped before any other test.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "everyOperation") != 0)
            m_everyOperation.reset();
    }
    // Needed when everyOperation is the last test to run, for example when it is chosen alone: no
    // further init() then comes to drop the device.
    void cleanupTestCase() { m_everyOperation.reset(); }

    void everyOperation_data()
    {
        // A row carries only the position in the call list, and the test fetches the list anew.
        // The list must therefore come out in the same order each time. The operation's name
        // serves as the row name, so a failure says which operation it was.
        QTest::addColumn<int>("index");
        const auto calls = testing::coreApiCalls();
        for (size_t i = 0; i < calls.size(); ++i)
            QTest::newRow(coreapi::operation(calls[i].op).name) << int(i);
    }

    void everyOperation()
    {
        QFETCH(int, index);
        const auto call = testing::coreApiCalls()[size_t(index)];
        const coreapi::Operation &row = coreapi::operation(call.op);
        // Made by whichever row runs first, so a single row picked on the command line works too.
        if (!m_everyOperation)
            m_everyOperation = std::make_unique<SignedIn>();
        SignedIn &s = *m_everyOperation;
        QString answer;
        try {
            // The runner returns the decoded answer as text, or an empty string where the
            // operation yields no record, so one comparison at the end serves every kind of
            // answer.
            answer = testing::await(call.run(*s.api));
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }

        const auto &seen = s.last();
        // Indexed by the numeric value of the verb, so the order here has to follow the enum.
        static const char *const verbs[] = { "GET", "POST", "PUT", "DELETE" };
        QCOMPARE(seen.method, QByteArray(verbs[int(row.verb)]));
        // Only the path of this URL is used, but the builder wants one value for each query key
        // that is not a constant. A row with three keys, one of them constant, gets a list of two
        // empty values.
        const QUrl expected = coreapi::operationUrl(QString(), call.op, call.pathIds,
            QList<std::optional<QString>>(row.queryCount
                - std::count_if(row.query.begin(), row.query.begin() + row.queryCount,
                    [](const coreapi::QueryKey &k) { return k.mark == coreapi::Mark::constant; })));
        QCOMPARE(seen.path, s.root() + expected.path());
        // The query is compared with text written out in the call list and not with the builder's
        // own result, which would only compare the code with itself.
        QCOMPARE(s.queryText(), call.query);

        // Under byVerb a GET goes out without the JSON headers and the other verbs with them.
        // Under json even a GET has them.
        const bool jsonHeaders = row.headers == coreapi::HeaderSet::json
            || (row.headers == coreapi::HeaderSet::byVerb && row.verb != coreapi::Verb::GET);
        // A text body adds its character set to the JSON content type.
        QCOMPARE(seen.header("Content-type").split(';').first(),
            QByteArray(jsonHeaders ? "application/json" : ""));
        if (jsonHeaders) {
            QCOMPARE(seen.header("Accept"), QByteArray("application/json"));
            QCOMPARE(seen.header("User-Agent"), DeviceManager::instance().userAgent().toUtf8());
        }
        QCOMPARE(seen.header("Authorization"),
            "Bearer " + DeviceManager::instance().accessToken().toUtf8());

        if (row.bodyKind == coreapi::BodyKind::none) {
            QVERIFY(seen.body.isEmpty());
        } else {
            QVERIFY(seen.json().isObject());
            QVERIFY(!holdsNull(seen.json()));
        }
        // Only record answers have a sample to decode and compare; for other kinds the runner's
        // text must be empty.
        const QString expectedAnswer = row.answerKind == coreapi::AnswerKind::record
            ? standin::decodedSample(QString::fromUtf8(row.answer))
            : QString();
        QCOMPARE(answer, expectedAnswer);
    }

    void theTableHasEveryOperation()
    {
        QCOMPARE(coreapi::kOperationCount, size_t(243));
        // A set drops duplicates, so 243 names also prove that no name occurs twice in the table.
        QSet<QString> names;
        for (const auto &row : coreapi::kOperations)
            names.insert(QString::fromUtf8(row.name));
        QCOMPARE(names.size(), 243);
    }

    void queryValuesAsTheExamplesWriteThem()
    {
        SignedIn s;
        testing::await(s.api->listReceivements(u"t1"_qs, u"s1"_qs, std::nullopt, u"o1"_qs,
            QList<wire::ReceivementStatusENUM> {
                wire::ReceivementStatusENUM::received, wire::ReceivementStatusENUM::confirmed },
            std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        // The list becomes one value joined with an encoded comma, in the wire spelling of the
        // enum. Parameters without a value leave no key behind.
        QCOMPARE(s.queryText(),
            QByteArray("receivementPurchaseOrderUid=o1&status=RECEIVED%2CCONFIRMED"));
        // An empty list counts as not given: the status key disappears and is not sent with an
        // empty value.
        testing::await(s.api->listReceivements(u"t1"_qs, u"s1"_qs, std::nullopt, u"o1"_qs,
            QList<wire::ReceivementStatusENUM> {}, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt));
        QCOMPARE(s.queryText(), QByteArray("receivementPurchaseOrderUid=o1"));

        testing::await(s.api->listInternalPurchaseOrders(u"t1"_qs, u"g1"_qs, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1, u"DESC"_qs));
        // The call passes page number 1 but no page size, so pageSize=20 is filled in by the
        // client.
        QCOMPARE(s.queryText(), QByteArray("pageNumber=1&pageSize=20&sortDirection=DESC"));

        // Nine hours ahead of UTC, far enough that a converted date would fall on the day before
        // and show in the text.
        pinTimeZone("Asia/Tokyo");
        const auto from = wire::DateTime::local(QDate(2024, 3, 1), QTime(0, 0));
        testing::await(s.api->listInternalPurchaseOrders(u"t1"_qs, u"g1"_qs,
            QStringList { u"ARRIVED"_qs, u"COMPLETE"_qs }, from, std::nullopt, std::nullopt,
            std::nullopt, 1, std::nullopt));
        // The local midnight is written as the clock reads, with a Z behind it: 2024-03-01T00:00.
        // Converted to UTC it would have been 2024-02-29T15:00.
        QCOMPARE(s.queryText(),
            QByteArray("internalPurchasingOrderStatuses=ARRIVED%2CCOMPLETE"
                       "&internalPurchasingOrderFromDate=2024-03-01T00%3A00%3A00.000Z"
                       "&pageNumber=1&pageSize=20"));
        testing::await(s.api->listRMAOrders(u"t1"_qs, 2, u"DESC"_qs, std::nullopt,
            wire::DateTime::local(QDate(2024, 6, 30), QTime(23, 59, 59)), u"s1"_qs, std::nullopt));
        QCOMPARE(s.queryText(),
            QByteArray("pageNumber=2&pageSize=20&sortBy=createdAt&sortDirection=DESC"
                       "&rmaOrderToDate=2024-06-30T23%3A59%3A59.000Z&rmaOrderStoreUid=s1"));
        // Available timeslots take true instants: local midnight in Tokyo is
        // the day before in UTC.
        testing::await(s.api->listAvailableDeliveryProviderMethodTimeslots(u"t1"_qs, u"p1"_qs,
            u"m1"_qs, wire::DateTime::local(QDate(2024, 3, 2)),
            wire::DateTime::local(QDate(2024, 3, 3))));
        QCOMPARE(s.queryText(),
            QByteArray("fromDateTime=2024-03-01T15%3A00%3A00.000Z&toDateTime=2024-03-02T15%3A00%"
                       "3A00.000Z"));
        // The time zone is shared by the process, so it is set back before later calls and tests
        // build dates.
        pinTimeZone("UTC");

        testing::await(
            s.api->getOrderSettlement(u"t1"_qs, u"s1"_qs, u"o1"_qs, u"x1"_qs, std::nullopt));
        // Display messages are asked for when the caller says nothing about them.
        QCOMPARE(s.queryText(), QByteArray("includeDisplayMessages=true"));
        testing::await(s.api->searchOrdersInAllStores({}, u"t1"_qs, 1, 50, u"createdAt"_qs,
            wire::ReceivementStatusENUM::swaggerGeneratedUnknown));
        // The enum value for an unknown status has no wire spelling to send, so the key is left
        // out.
        QCOMPARE(s.queryText(), QByteArray("pageNumber=1&pageSize=50&sortBy=createdAt"));
        testing::await(
            s.api->listCustomerGroupCustomers(u"t1"_qs, u"cg1"_qs, std::nullopt, 50, u""_qs));
        // The missing page number and the empty string both drop their keys; only the page size
        // stays.
        QCOMPARE(s.queryText(), QByteArray("pageSize=50"));
        testing::await(s.api->listUsers(u"t1"_qs, std::nullopt));
        QCOMPARE(s.queryText(), QByteArray("sortBy=displayName"));
        testing::await(s.api->listCountries());
        // The one call here without a tenant in its path. It is also a GET without the JSON
        // content type.
        QCOMPARE(s.last().path, s.root() + u"/countries"_qs);
        QVERIFY(s.last().header("Content-type").isEmpty());
        testing::await(s.api->searchProducts({}, u"t1"_qs, 1, 10, u"name, price:asc"_qs));
        // A space inside a value becomes %20 and not a plus sign, and the comma and colon are
        // escaped as well.
        QCOMPARE(
            s.queryText(), QByteArray("pageNumber=1&pageSize=10&sortBy=name%2C%20price%3Aasc"));
    }

    void everyPathIdIsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("encoded");
        // An unescaped slash would split the id into two path segments and address another
        // resource.
        QTest::newRow("slash and space") << u"A/B C"_qs << QByteArray("A%2FB%20C");
        QTest::newRow("query and fragment") << u"1?x=2#y"_qs << QByteArray("1%3Fx%3D2%23y");
        // Dots within a longer id are ordinary characters. Only an id that is "." or ".." as a
        // whole is refused, as dotSegmentsAreRefused shows.
        QTest::newRow("dots inside") << u"a..b"_qs << QByteArray("a..b");
        QTest::newRow("plain") << u"serial-42_x~"_qs << QByteArray("serial-42_x~");
    }

    void everyPathIdIsOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, encoded);
        // Checks the URL alone first: path ids fill the template in order, then the query values
        // follow. With the id "1?x=2#y" the only real question mark must be the one before
        // availabilityType.
        const QUrl url = coreapi::operationUrl(u"http://h/v2"_qs, coreapi::Op::checkAvailableSerial,
            { u"t1"_qs, u"s1"_qs, u"w1"_qs, u"p1"_qs, id }, { u"RECEIVE"_qs });
        QVERIFY(
            url.toEncoded().endsWith("/serialnumbers/" + encoded + "?availabilityType=RECEIVE"));
        QCOMPARE(url.host(), u"h"_qs);
        const QUrl card = coreapi::operationUrl(u"http://h/v2"_qs, coreapi::Op::getGiftcardDetails,
            { u"t1"_qs, u"s1"_qs, id }, { std::nullopt, std::nullopt });
        // With both query values missing the URL ends at the id, without a trailing question mark.
        QCOMPARE(card.toEncoded(), "http://h/v2/tenants/t1/stores/s1/giftcards/" + encoded);

        // The stand-in matches decoded paths: a literal route for the decoded
        // id shows that the whole id arrived as the last segment.
        SignedIn s;
        const QString serials
            = s.root() + u"/tenants/t1/stores/s1/warehouses/w1/stock/p1/serialnumbers/"_qs;
        s.d.backend.route(
            "GET", serials + id, [](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::empty(204);
            });
        testing::await(
            s.api->checkAvailableSerial(u"t1"_qs, u"s1"_qs, u"w1"_qs, u"p1"_qs, id, u"DELIVER"_qs));
        // A single request whose decoded path ends in the whole id: had it been cut at a slash,
        // question mark or hash, the literal route would not have matched.
        QCOMPARE(s.d.backend.requests().size(), 1);
        QCOMPARE(s.last().path, serials + id);
        QCOMPARE(s.queryText(), QByteArray("availabilityType=DELIVER"));
        QCOMPARE(s.last().header("Content-type"), QByteArray("application/json"));
    }

    void dotSegmentsAreRefused()
    {
        SignedIn s;
        // An empty id would leave an empty segment, and URL handling removes "." and ".." as steps
        // within the path. Either way the request would reach a different resource.
        for (const QString &id : { QString(), u"."_qs, u".."_qs }) {
            QVERIFY_THROWS_EXCEPTION(InvalidPathIdException,
                testing::await(
                    s.api->getGiftcardDetails(u"t1"_qs, u"s1"_qs, id, {}, std::nullopt)));
        }
        // The ids are refused before anything is sent.
        QVERIFY(s.d.backend.requests().isEmpty());
    }

    void serialCheckFailsOnARefusal()
    {
        SignedIn s;
        // The braces match any segment, so the override holds for whatever ids the call uses. A
        // 204 passes this operation, as tested above; a 409 has to reach the caller as an
        // exception.
        s.d.backend.setOverride("GET",
            s.root() + u"/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers/{n}"_qs,
            testing::answerWith(409, QByteArray(R"({"code":"TAKEN"})")));
        try {
            testing::await(s.api->checkAvailableSerial(
                u"t1"_qs, u"s1"_qs, u"w1"_qs, u"p1"_qs, u"S1"_qs, u"RECEIVE"_qs));
            QFAIL("expected ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), 409);
        }
    }

    void allProductGroups_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("expectedRequests");
        QTest::addColumn<int>("expectedGroups");
        // A total of 0 ends the list after the first page, so one request is still made.
        QTest::newRow("none") << QStringList { groupsPage(0, 0, 0) } << 1 << 0;
        QTest::newRow("three pages") << QStringList { groupsPage(0, 500, 1200),
            groupsPage(500, 500, 1200), groupsPage(1000, 200, 1200) }
                                     << 3 << 1200;
        // The second page is empty although 700 groups are still promised. An empty page ends the
        // list, and the 500 groups already read are returned without an error.
        QTest::newRow("total never reached")
            << QStringList { groupsPage(0, 500, 1200), groupsPage(500, 0, 1200) } << 2 << 500;
    }

    void allProductGroups()
    {
        QFETCH(QStringList, pages);
        QFETCH(int, expectedRequests);
        QFETCH(int, expectedGroups);
        SignedIn s;
        s.d.backend.route("GET", s.root() + u"/tenants/{t}/product-groups"_qs,
            [pages](const standin::Request &request, const standin::PathParams &) {
                // Page numbers start at 1 and the list at 0, hence the subtraction below. A
                // request past the last prepared page gets an empty body and would also upset the
                // request count.
                const int page = request.query.queryItemValue(u"pageNumber"_qs).toInt();
                return testing::okReply(
                    page <= pages.size() ? pages[page - 1].toUtf8() : QByteArray());
            });
        const auto groups = testing::await(s.api->listAllProductGroups(u"t1"_qs));
        QCOMPARE(groups.size(), expectedGroups);
        // The last name shows that the pages were joined in order: 1200 groups end with g1199.
        if (expectedGroups > 0)
            QCOMPARE(groups.last().name, u"g%1"_qs.arg(expectedGroups - 1));
        const auto seen = s.d.backend.requests();
        QCOMPARE(seen.size(), expectedRequests);
        // Requests count up from page 1 without a gap, each asking for 500.
        for (int i = 0; i < seen.size(); ++i)
            QCOMPARE(seen[i].query.query(QUrl::FullyEncoded),
                u"pageNumber=%1&pageSize=500"_qs.arg(i + 1));
    }

    // A list that has not ended at the bound fails as a whole: part of it
    // handed back would pass for all of it.
    void allProductGroupsFailAtThePageBound()
    {
        SignedIn s;
        // One group per page against a total of 1 << 30, which is 1073741824 and still fits an
        // int. Neither an empty page nor a reached total can end this list, so only the bound
        // does.
        const QString page = groupsPage(0, 1, 1 << 30);
        s.d.backend.route("GET", s.root() + u"/tenants/{t}/product-groups"_qs,
            [page](const standin::Request &, const standin::PathParams &) {
                return testing::okReply(page.toUtf8());
            });
        try {
            testing::await(s.api->listAllProductGroups(u"t1"_qs));
            QFAIL("expected the page bound to fail the list");
        } catch (const coreapi::PageBoundException &e) {
            // The message tells both the pages read and how far the list had come: 1000 pages of
            // one group each give 1000 of 1073741824.
            QVERIFY2(e.message().contains(u"1000 pages"_qs), qPrintable(e.message()));
            QVERIFY2(e.message().contains(u"1000 of 1073741824"_qs), qPrintable(e.message()));
        }
        QCOMPARE(s.d.backend.requests().size(), CoreApi::kMaxProductGroupPages);
    }

    void allProductGroupsFailWithTheFailingPage()
    {
        SignedIn s;
        // The first page promises 1200 groups and brings 500, so a second page is asked for and
        // fails. The 500 groups already read are not returned; the caller gets the exception
        // alone.
        const QString first = groupsPage(0, 500, 1200);
        s.d.backend.route("GET", s.root() + u"/tenants/{t}/product-groups"_qs,
            [first](const standin::Request &request, const standin::PathParams &) {
                if (request.query.queryItemValue(u"pageNumber"_qs) == u"1"_qs)
                    return testing::okReply(first.toUtf8());
                return standin::Reply::error(503, u"DOWN"_qs, u"down"_qs);
            });
        QVERIFY_THROWS_EXCEPTION(
            ApiException, testing::await(s.api->listAllProductGroups(u"t1"_qs)));
    }

    void terminalCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("messageType");
        // Only a 200 with a complete JSON record is taken as an answer. The other rows each depart
        // from it in one respect, and the test expects a blank record from them in place of an
        // error.
        QTest::newRow("answer") << 200 << QByteArray(R"({"message_type":"DISPLAY","version":2})")
                                << u"DISPLAY"_qs;
        QTest::newRow("no content") << 204 << QByteArray() << QString();
        QTest::newRow("created") << 201 << QByteArray(R"({"message_type":"DISPLAY","version":2})")
                                 << QString();
        QTest::newRow("not json") << 200 << QByteArray("ok") << QString();
        QTest::newRow("no version")
            << 200 << QByteArray(R"({"message_type":"DISPLAY"})") << QString();
    }

    void terminalCallback()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, messageType);
        SignedIn s;
        s.d.backend.setOverride("POST", s.root() + u"/tenants/{t}/callbacks/payex"_qs,
            testing::answerWith(status, body));
        const auto answer = testing::await(s.api->callbackPayex({}, u"t1"_qs));
        QCOMPARE(answer.message_type, messageType);
        // The prepared body has version 2 and the blank record version 1, so the number shows
        // which of the two came back.
        QCOMPARE(answer.version, messageType.isEmpty() ? 1 : 2);
        if (messageType.isEmpty())
            QVERIFY(!answer.data && !answer.receipt && !answer.receipt_strings);

        // This takes the place of the first override on the same route. A failing status still
        // throws, so the blank record is given only for successful ones.
        s.d.backend.setOverride(
            "POST", s.root() + u"/tenants/{t}/callbacks/payex"_qs, testing::answerWith(500));
        QVERIFY_THROWS_EXCEPTION(ApiException, testing::await(s.api->callbackPayex({}, u"t1"_qs)));
    }

    void bytesUpAndDown()
    {
        SignedIn s;
        // An upload without content still has to state its length, here 0, and keeps the binary
        // content type.
        testing::await(s.api->uploadAsset(QByteArray(), u"t1"_qs, u"a1"_qs));
        QCOMPARE(s.last().header("Content-Length"), QByteArray("0"));
        QCOMPARE(s.last().header("Content-type"), QByteArray("application/octet-stream"));
        QVERIFY(s.last().body.isEmpty());
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end: two control bytes and nine characters make 11.
        const QByteArray bytes("\x00\x01{not json", 11);
        testing::await(s.api->uploadAsset(bytes, u"t1"_qs, u"a1"_qs));
        QCOMPARE(s.last().body, bytes);
        QCOMPARE(s.last().header("Content-Length"), QByteArray("11"));

        QCOMPARE(testing::await(s.api->downloadAsset(u"t1"_qs, u"a1"_qs)),
            QByteArray(standin::kCoreApiRawAnswer));
        QCOMPARE(s.last().header("Content-type"), QByteArray("application/json"));

        QCOMPARE(testing::await(s.api->finalizeRMAOrder(u"t1"_qs, u"r1"_qs)),
            QByteArray(standin::kCoreApiRawAnswer));
        // The answer is wanted as PDF while the content type stays JSON. This operation also goes
        // out without the device's own user agent, unlike those with the JSON headers.
        QCOMPARE(s.last().header("Accept"), QByteArray("application/pdf"));
        QCOMPARE(s.last().header("Content-type"), QByteArray("application/json"));
        QVERIFY(s.last().header("User-Agent") != DeviceManager::instance().userAgent().toUtf8());
        QVERIFY(s.last().body.isEmpty());
        // A failing status has to throw here too, or the error body would be handed back as if it
        // were the document.
        s.d.backend.setOverride("POST", s.root() + u"/tenants/{t}/rma-orders/{r}/complete"_qs,
            testing::answerWith(400));
        QVERIFY_THROWS_EXCEPTION(
            ApiException, testing::await(s.api->finalizeRMAOrder(u"t1"_qs, u"r1"_qs)));
    }

    void onePathTwoOperations()
    {
        SignedIn s;
        const auto pdf
            = testing::await(s.api->getPurchaseOrderAsPdf(u"t1"_qs, u"s1"_qs, u"po1"_qs));
        // The file content is still decoded as a record, so it is compared with the decoded sample
        // and not with raw bytes.
        QCOMPARE(pdf.toString(), standin::decodedSample(u"Base64EncodedFileContentSchema"_qs));
        QVERIFY(s.last().body.isEmpty());
        testing::await(s.api->sendPurchaseOrderEmail({}, u"t1"_qs, u"s1"_qs, u"po1"_qs));
        // Both operations belong to one purchase order path: fetching the document sends no body,
        // sending the mail sends a JSON object.
        QVERIFY(s.last().json().isObject());
        QCOMPARE(s.last().path, s.root() + u"/tenants/t1/stores/s1/purchase-orders/po1/receipt"_qs);
    }

    void builtBodies()
    {
        SignedIn s;
        testing::await(s.api->printCustomerMembershipCard(u"t1"_qs, u"c1"_qs));
        // No argument goes into the body, yet an empty JSON object is sent and not an empty body.
        QCOMPARE(s.last().body, QByteArray("{}"));
        QCOMPARE(s.last().path, s.root() + u"/tenants/t1/customers/c1/print"_qs);

        testing::await(
            s.api->getXZReportAsFile(wire::DateTime::local(QDate(2024, 5, 17), QTime(23, 30)),
                u"t1"_qs, u"s1"_qs, u"k1"_qs));
        // Only the calendar day is sent: 23:30 on 17 May becomes "2024-05-17", and the time is
        // dropped.
        QCOMPARE(s.last().body, QByteArray(R"({"date":"2024-05-17"})"));

        pinTimeZone("Europe/Berlin"); // one hour east of UTC in winter
        const auto from = wire::DateTime::local(QDate(2024, 1, 10), QTime(0, 0));
        const auto to = wire::DateTime::local(QDate(2024, 1, 10), QTime(23, 59, 59));
        testing::await(s.api->getTurnoverReportForStores(from, to, u"t1"_qs, std::nullopt));
        // Stores, orders and users take the period as the clock reads: midnight in Berlin goes out
        // as 00:00Z and is not moved back to 23:00Z of the day before.
        QCOMPARE(s.last().body,
            QByteArray(
                R"({"fromDateTime":"2024-01-10T00:00:00.000Z","toDateTime":"2024-01-10T23:59:59.000Z"})"));
        testing::await(s.api->getTurnoverReportForOrders(
            from, to, u"t1"_qs, u"s1"_qs, u"g1"_qs, u"p1"_qs, u"u1"_qs));
        // Of the ids passed, only the user's appears in the body.
        QCOMPARE(s.last().body,
            QByteArray(
                R"({"fromDateTime":"2024-01-10T00:00:00.000Z","toDateTime":"2024-01-10T23:59:59.000Z","tenantUserUid":"u1"})"));
        testing::await(s.api->getTurnoverReportForUsers(from, to, u"t1"_qs, u"s1"_qs));
        QCOMPARE(s.last().body,
            QByteArray(
                R"({"fromDateTime":"2024-01-10T00:00:00.000Z","toDateTime":"2024-01-10T23:59:59.000Z"})"));
        testing::await(s.api->getTurnoverReportForProductGroup(
            from, to, u"t1"_qs, u"s1"_qs, u"g1"_qs, std::nullopt));
        // The product group report takes true instants: with Berlin one hour ahead, 00:00 on 10
        // January becomes 23:00Z on the 9th, and 23:59:59 becomes 22:59:59Z.
        QCOMPARE(s.last().body,
            QByteArray(
                R"({"fromDateTime":"2024-01-09T23:00:00.000Z","toDateTime":"2024-01-10T22:59:59.000Z"})"));
        // A period of day boundaries is made of UTC values that read as the
        // wall clock already: every turnover body carries them as they read.
        const auto dayStart = wire::DateTime::utc(QDate(2024, 1, 10), QTime(0, 0));
        const auto dayEnd = wire::DateTime::utc(QDate(2024, 1, 10), QTime(23, 59, 59));
        const QByteArray asRead
            = R"({"fromDateTime":"2024-01-10T00:00:00.000Z","toDateTime":"2024-01-10T23:59:59.000Z"})";
        testing::await(s.api->getTurnoverReportForStores(dayStart, dayEnd, u"t1"_qs, std::nullopt));
        QCOMPARE(s.last().body, asRead);
        testing::await(s.api->getTurnoverReportForUsers(dayStart, dayEnd, u"t1"_qs, u"s1"_qs));
        QCOMPARE(s.last().body, asRead);
        // With values already in UTC there is nothing to convert, so the report that shifted local
        // times above now sends the same text as the others.
        testing::await(s.api->getTurnoverReportForProductGroup(
            dayStart, dayEnd, u"t1"_qs, u"s1"_qs, u"g1"_qs, std::nullopt));
        QCOMPARE(s.last().body, asRead);
        pinTimeZone("UTC");
    }

    void loyaltyBalance()
    {
        SignedIn s;
        QCOMPARE(testing::await(
                     s.api->getLoyaltyProgramMemberBalanceForCustomerForOrder(u"t1"_qs, u"o1"_qs)),
            42);
        const QString path = s.root() + u"/tenants/{t}/orders/{o}/loyalty"_qs;
        // The balance has to be a whole JSON number. A missing key, the string "7" and the
        // fraction 1.5 are each refused, and none is turned into 0, 7 or 1.
        for (const QByteArray &body : { QByteArray("{}"), QByteArray(R"({"balance":"7"})"),
                 QByteArray(R"({"balance":1.5})") }) {
            s.d.backend.setOverride("GET", path, testing::answerWith(200, body));
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError,
                testing::await(
                    s.api->getLoyaltyProgramMemberBalanceForCustomerForOrder(u"t1"_qs, u"o1"_qs)));
        }
    }

    void noContentAnswers()
    {
        SignedIn s;
        // The "*" covers every verb, so one override serves both the delete and the read of the
        // same order.
        s.d.backend.setOverride("*", s.root() + u"/tenants/{t}/stores/{s}/orders/{o}"_qs,
            testing::answerWith(204, QByteArray()));
        testing::await(s.api->deleteOrder(u"t1"_qs, u"s1"_qs, u"o1"_qs));
        // The same empty 204 that completes the delete is an error for the read, which has to
        // decode an order from it.
        QVERIFY_THROWS_EXCEPTION(
            wire::DecodeError, testing::await(s.api->getOrder(u"t1"_qs, u"s1"_qs, u"o1"_qs)));
        // Deleting ignores the body but not the status, so a 500 still reaches the caller as an
        // exception.
        s.d.backend.setOverride(
            "*", s.root() + u"/tenants/{t}/stores/{s}/orders/{o}"_qs, testing::answerWith(500));
        QVERIFY_THROWS_EXCEPTION(
            ApiException, testing::await(s.api->deleteOrder(u"t1"_qs, u"s1"_qs, u"o1"_qs)));
    }
};

ZADU_TEST(TestCoreApi)
#include "test_core_api.moc"
