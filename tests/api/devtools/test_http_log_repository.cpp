// The request log store: what is kept of a request and an answer (secrets
// masked first), how answers pair with requests and operations, the bound,
// pausing, and the search over the answers.

#include "api/devtools/http_log_repository.h"
#include "api/devtools/ordered_json.h"
#include "api/http/request_data.h"
#include "fixed_clock.h"
#include "test_registry.h"

#include <QRandomGenerator>

namespace {

// Also the base of description(), so a URL that starts with it can be matched to one of those
// operations.
const QString kLogBase = u"https://api.example.net/v2"_qs;

// The time at which each test's clock starts. A test that needs time to pass sets the clock to an
// offset from it.
const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// Writes the object without blanks and in the order of its names, so a comparison with a literal
// also checks that the order was kept.
QString compact(const wire::JsonObject &body)
{
    return QString::fromUtf8(wire::Json(body).toText());
}

// The type of the body matters: a QString is text that the log keeps, a QByteArray is data that it
// leaves out, and the default is no body.
RequestData request(Method method, const QString &url, HttpBody body = {})
{
    RequestData data;
    data.method = method;
    data.uri = QUrl(url);
    data.body = std::move(body);
    return data;
}

// Builds an answer without headers; a test that needs some sets them on the result.
ResponseData response(Method method, const QString &url, int status, QString body = {})
{
    ResponseData data;
    data.method = method;
    data.url = url;
    data.statusCode = status;
    data.body = std::move(body);
    return data;
}

// Letters and digits in no order: a text that packs little, as a body of
// tokens or images does, unlike the repeats of an order's lines.
QString unpackable(qsizetype length, quint32 seed)
{
    static const QString alphabet
        = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_qs;
    // The fixed seed gives the same text on each run, so a size check can't pass once and fail the
    // next time. With 62 letters to choose from, a character carries about 6 bits, so packing
    // can't bring the text much below three quarters of its length.
    QRandomGenerator random(seed);
    // The characters start out undefined, and the loop below sets each of them before the text is
    // read.
    QString out(length, Qt::Uninitialized);
    for (QChar &c : out)
        c = alphabet.at(random.bounded(int(alphabet.size())));
    return out;
}

// An order answer of that many lines, with its password, as it comes and
// as the log shows it.
std::pair<QByteArray, QString> orderWithAPassword(int lines)
{
    // The two texts returned share everything after the password, so they can differ only in the
    // masked value. The first is UTF-8, where the å of each name takes two bytes, so its size is
    // larger than the number of characters.
    QStringList items;
    for (int i = 0; i < lines; ++i)
        items << u"{\"orderItemUid\":\"line-%1\",\"name\":\"V40 bl\u00e5 festevoks\","
                 "\"itemPrice\":12900,\"quantityOrdered\":100}"_qs.arg(i);
    const QString rest = u",\"items\":["_qs + items.join(u',') + u"]}"_qs;
    return { (u"{\"password\":\"hunter2\""_qs + rest).toUtf8(),
        u"{\"password\":\"******\""_qs + rest };
}

// The POST has no summary on purpose: the search tests use it for an operation that is known but
// has no text to find. The gift card path has a placeholder where the log masks the number.
ApiSpecDetails description()
{
    return {
        { { u"/tenants/{tenantUid}/stores/{storeUid}/orders"_qs, u"GET"_qs, u"List orders"_qs },
            { u"/tenants/{tenantUid}/stores/{storeUid}/orders"_qs, u"POST"_qs, QString() },
            { u"/tenants/{tenantUid}/stores/{storeUid}/giftcards/{cardNumber}"_qs, u"GET"_qs,
                u"Get giftcard details"_qs } },
        kLogBase
    };
}

} // namespace

class TestHttpLogRepository : public QObject {
    Q_OBJECT

    HTTPLogRepository &store = HTTPLogRepository::instance();
    // Held by pointer so that each test gets a new one and cleanup() can end it at a set moment.
    std::unique_ptr<ScopedFixedClock> clock;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. The store is
    // one shared instance, and tests that read at(0) or compare sizes count on finding it empty.
    void init()
    {
        store.resetForTesting();
        // With the time standing still, the delta between a request and its answer comes only from
        // what a test sets.
        clock = std::make_unique<ScopedFixedClock>(kTen);
    }
    void cleanup()
    {
        // Ends the fixed time after each row; otherwise it would last until the next init() or the
        // end of the test object.
        clock.reset();
        store.resetForTesting();
    }

    void sanitizedBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("stored");
        // "Password" and "PIN" show that secret names are known in any letter case, and "z" before
        // "a" that the names are not sorted.
        QTest::newRow("names at any depth, order kept")
            << QByteArray(
                   R"({"Password":"x","z":1,"a":{"PIN":"1","b":2},"l":[{"token":"t","c":3}]})")
            << uR"({"Password":"******","z":1,"a":{"PIN":"******","b":2},"l":[{"token":"******","c":3}]})"_qs;
        // The object under a secret name is replaced by one text, so the names inside it, such as
        // "exp", go as well.
        QTest::newRow("a secret object whole")
            << QByteArray(R"({"refreshToken":{"value":"r","exp":1},"user":"u"})")
            << uR"({"refreshToken":"******","user":"u"})"_qs;
        // A gift card's number travels as "REFERENCE": as secret as its CVC.
        QTest::newRow("parameter list masks only the secret keys")
            << QByteArray(
                   R"({"parameters":[{"key":"CVC","value":"123"},{"key":"REFERENCE","value":"R-1"},{"key":"DUE_DATE","value":"2027-01-31"}]})")
            << uR"({"parameters":[{"key":"CVC","value":"******"},{"key":"REFERENCE","value":"******"},{"key":"DUE_DATE","value":"2027-01-31"}]})"_qs;
        // Ordinary literals: moc reads "//" inside a raw string as a comment.
        QTest::newRow("queue address of a till setting")
            << QByteArray("{\"settings\":[{\"key\":\"QUEUE_ADDRESS\","
                          "\"value\":\"amqp://till:s3cret@mq:5672/pos\"}]}")
            << QStringLiteral("{\"settings\":[{\"key\":\"QUEUE_ADDRESS\","
                              "\"value\":\"amqp://till:******@mq:5672/pos\"}]}");
        // Card data goes by name within "data", while the amount and the message type stay
        // readable.
        QTest::newRow("card-terminal callback")
            << QByteArray(
                   R"({"message_type":"transaction","version":2,"data":{"pan":"4111111111111111","track_2":"4111=2512","card_token":"ct","app_cryptogram":"AC1","amount_authorized":1250}})")
            << uR"({"message_type":"transaction","version":2,"data":{"pan":"******","track_2":"******","card_token":"******","app_cryptogram":"******","amount_authorized":1250}})"_qs;
        // The log keeps a body as an object. Anything else is put as text under the name "body".
        QTest::newRow("not an object") << QByteArray(R"([1,2])") << uR"({"body":"[1,2]"})"_qs;
        // The list is masked first and then put under "body" as text, which is why its quotes come
        // out escaped.
        QTest::newRow("a list with a secret")
            << QByteArray(R"([{"token":"t","c":3}])")
            << QStringLiteral("{\"body\":\"[{\\\"token\\\":\\\"******\\\",\\\"c\\\":3}]\"}");
        QTest::newRow("not JSON") << QByteArray("plain text") << uR"({"body":"plain text"})"_qs;
        // No text gives an empty object, not a "body" with an empty text as the row above might
        // suggest.
        QTest::newRow("no text") << QByteArray() << u"{}"_qs;
        // The three rows from here vary in size and in how well they pack. However the store holds
        // a body, the text it gives back must be exact, apart from the mask.
        const auto [order, maskedOrder] = orderWithAPassword(150);
        QTest::newRow("a large order") << order << maskedOrder;
        const QString noOrder = unpackable(20000, 7);
        QTest::newRow("a large text that packs little")
            << (u"{\"token\":\"t\",\"d\":\""_qs + noOrder + u"\"}"_qs).toUtf8()
            << u"{\"token\":\"******\",\"d\":\""_qs + noOrder + u"\"}"_qs;
        const QString shortNoOrder = unpackable(300, 8);
        QTest::newRow("a short text that does not pack")
            << (u"{\"PIN\":\"1\",\"d\":\""_qs + shortNoOrder + u"\"}"_qs).toUtf8()
            << u"{\"PIN\":\"******\",\"d\":\""_qs + shortNoOrder + u"\"}"_qs;
    }
    void sanitizedBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, stored);
        const QString url = kLogBase + u"/tenants/t1/callbacks/payex"_qs;
        // The same body goes in as a request and as an answer, because both must be masked by the
        // same rules.
        store.addRequest(request(Method::POST, url, QString::fromUtf8(body)));
        store.addResponse(response(Method::POST, url, 200, QString::fromUtf8(body)));
        // body() gives the parsed object and bodyText.text() the text, so the two ways to read an
        // entry are checked against one expected value.
        QCOMPARE(compact(store.requests().back().body()), stored);
        QCOMPARE(compact(store.responses().back().body()), stored);
        // What the dialog copies out is the masked text itself.
        QCOMPARE(QString::fromUtf8(store.requests().back().bodyText.text()), stored);
        QCOMPARE(QString::fromUtf8(store.responses().back().bodyText.text()), stored);
    }

    // The bound counts what the log holds of a body, not its text's length:
    // an order packs to a small share of it, and a text that does not pack
    // is held at no more than its length.
    void aBodyIsHeldAtWhatItCosts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("mostOfItsLength");
        // 150 lines differ in little but their number, so a quarter of the length is ample for
        // them. Random text can't reach that, so its rows ask only that it cost no more than its
        // length.
        QTest::newRow("a large order") << orderWithAPassword(150).first << 0.25;
        QTest::newRow("a large text that packs little")
            << (u"{\"d\":\""_qs + unpackable(20000, 9) + u"\"}"_qs).toUtf8() << 1.0;
        QTest::newRow("a short text that does not pack")
            << (u"{\"d\":\""_qs + unpackable(300, 10) + u"\"}"_qs).toUtf8() << 1.0;
    }
    void aBodyIsHeldAtWhatItCosts()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, mostOfItsLength);
        store.addResponse(response(Method::GET, kLogBase + u"/o"_qs, 200, QString::fromUtf8(body)));
        const auto &entry = store.responses().back();
        // The answer has no headers and no request came before it, so with the URL and the fixed
        // overhead taken off, what remains is the cost of the body.
        const qsizetype held
            = entry.memorySize() - entry.url.size() - HTTPLogRepository::kEntryOverheadBytes;
        // body.size() counts UTF-8 bytes, the unit in which the bound is set.
        QVERIFY2(held <= qsizetype(double(body.size()) * mostOfItsLength),
            qPrintable(QString::number(held)));
        QVERIFY(!entry.bodyText.text().contains("hunter2"));
    }

    void requestWithoutTextBodyIsEmpty()
    {
        // A body given as bytes is not kept, not even as a text, and reads the same as no body at
        // all.
        store.addRequest(request(Method::POST, kLogBase + u"/a"_qs, QByteArray("%PDF")));
        store.addRequest(request(Method::GET, kLogBase + u"/a"_qs));
        QCOMPARE(compact(store.requests().at(0).body()), u"{}"_qs);
        QCOMPARE(compact(store.requests().at(1).body()), u"{}"_qs);
    }

    void headersAndUrlsMasked()
    {
        // One secret stands in the path and one in the query. extensionCode is there to show that
        // other parameters keep their value.
        RequestData data = request(Method::GET,
            kLogBase
                + u"/tenants/t1/stores/s1/giftcards/6007000011112222?cvc=123&extensionCode=E"_qs);
        data.headers.set(u"Authorization"_qs, u"Bearer eyJhbGciOi.x.y"_qs);
        data.headers.set(u"Accept"_qs, u"application/json"_qs);
        store.addRequest(data);
        const auto &entry = store.requests().back();
        // Set as "Authorization" and read as "authorization": the lookup does not depend on letter
        // case. The whole value is masked, with the word "Bearer".
        QCOMPARE(entry.headers.value(u"authorization"_qs), u"******"_qs);
        QCOMPARE(entry.headers.value(u"Accept"_qs), u"application/json"_qs);
        QCOMPARE(entry.uri.toString(),
            kLogBase + u"/tenants/t1/stores/s1/giftcards/******?cvc=******&extensionCode=E"_qs);
    }

    // Pairing compares the masked URLs, newest request first, whatever the
    // verb; the request stays for the next answer.
    void answersPairWithTheNewestRequestOfTheirUrl()
    {
        store.setApiSpecDetails(description());
        const QString url = kLogBase + u"/tenants/t1/stores/s1/orders"_qs;
        // GET at 0 ms, POST at 40 ms, and the answers at 125 ms. All but the last answer share one
        // URL, so only the age of the requests can decide the pairing.
        store.addRequest(request(Method::GET, url));
        clock->set(kTen.addMSecs(40));
        store.addRequest(request(Method::POST, url));
        clock->set(kTen.addMSecs(125));
        store.addResponse(response(Method::GET, url, 200));
        store.addResponse(response(Method::POST, url, 201));
        store.addResponse(response(Method::GET, kLogBase + u"/elsewhere"_qs, 200));

        const auto &answers = store.responses();
        QCOMPARE(answers.size(), 3u);
        // The answer to the GET is paired with the POST too, because the POST is the newer request
        // of that URL.
        QCOMPARE(answers.at(0).request->method, Method::POST);
        QCOMPARE(answers.at(1).request->method, Method::POST);
        // 125 ms less the 40 ms of the POST. Paired with the GET it would be 125.
        QCOMPARE(answers.at(0).requestTimeDelta(), 85);
        // The operation follows the answer's own verb and not that of the paired request: this
        // answer is paired with a POST and is still named by the GET operation.
        QCOMPARE(answers.at(0).operation->summary, u"List orders"_qs);
        QCOMPARE(answers.at(1).operation->method, u"POST"_qs);
        // An answer without a request of its URL is kept all the same, with a delta of 0 in place
        // of a time.
        QVERIFY(!answers.at(2).request.has_value());
        QVERIFY(!answers.at(2).operation.has_value());
        QCOMPARE(answers.at(2).requestTimeDelta(), 0);
        // Pairing leaves the requests in the list; otherwise the second answer would have found
        // the older GET.
        QCOMPARE(store.requests().size(), 2u);
    }

    void maskedCardNumberStillNamesItsOperation()
    {
        store.setApiSpecDetails(description());
        const QString url = kLogBase + u"/tenants/t1/stores/s1/giftcards/6007000011112222?cvc=1"_qs;
        store.addRequest(request(Method::GET, url));
        store.addResponse(response(Method::GET, url, 200));
        const auto &answer = store.responses().back();
        // The request and the answer are masked alike, so their URLs are still equal after the
        // card number is gone.
        QVERIFY(answer.request.has_value());
        // The operation is found by its {cardNumber} placeholder, although the number itself is
        // not in the entry.
        QCOMPARE(answer.operation->summary, u"Get giftcard details"_qs);
        QVERIFY(!answer.url.contains(u"6007"));
    }

    void pausedStoreRecordsNothing()
    {
        // What comes in while the store is paused is dropped, not held back for later.
        store.setEnabled(false);
        store.addRequest(request(Method::GET, kLogBase + u"/a"_qs));
        store.addResponse(response(Method::GET, kLogBase + u"/a"_qs, 200));
        QVERIFY(store.requests().empty());
        QVERIFY(store.responses().empty());
        store.setEnabled(true);
        // The request of this URL came during the pause, so the answer that follows it finds
        // nothing to pair with.
        store.addResponse(response(Method::GET, kLogBase + u"/a"_qs, 200));
        QVERIFY(!store.responses().back().request.has_value());
    }

    void clearKeepsDescriptionAndFlag()
    {
        store.setApiSpecDetails(description());
        store.setEnabled(false);
        store.setEnabled(true);
        store.addRequest(request(Method::GET, kLogBase + u"/a"_qs));
        store.addResponse(response(Method::GET, kLogBase + u"/a"_qs, 200));
        // Clearing empties the two lists only. The description and the flag belong to the session
        // and must outlast it, or later answers would go unnamed or unrecorded.
        store.clear();
        QVERIFY(store.requests().empty());
        QVERIFY(store.responses().empty());
        QVERIFY(store.apiSpecDetails().has_value());
        QVERIFY(store.isEnabled());
    }

    void oldestEntriesGiveWay()
    {
        // The <= adds one entry more than the bound allows, so exactly one, number 0, has to go
        // from each list.
        for (std::size_t i = 0; i <= HTTPLogRepository::kMaxEntries; ++i) {
            const QString url = kLogBase + u"/n/"_qs + QString::number(i);
            store.addRequest(request(Method::GET, url));
            store.addResponse(response(Method::GET, url, 200));
        }
        QCOMPARE(store.requests().size(), HTTPLogRepository::kMaxEntries);
        QCOMPARE(store.responses().size(), HTTPLogRepository::kMaxEntries);
        // The path starts with /v2 because that is part of the base, and number 1 is now the
        // oldest.
        QCOMPARE(store.requests().front().uri.path(), u"/v2/n/1"_qs);
        QCOMPARE(store.responses().front().url, kLogBase + u"/n/1"_qs);
    }

    // One answer cannot hold the log: its body is kept cut, with a marker,
    // and the cut text is still masked.
    void aLargeBodyIsKeptCut()
    {
        // The password stands at the very start, so it lies in the part that is kept and only the
        // mask can remove it.
        const QString big = u"{\"password\":\"hunter2\",\"d\":\""_qs
            + QString(20 * 1024 * 1024, u'x') + u"\"}"_qs;
        store.addResponse(response(Method::GET, kLogBase + u"/big"_qs, 200, big));
        const auto &entry = store.responses().back();
        // The 1024 bytes leave room for the marker, the names around the cut text and the escapes
        // of its few quotes.
        QVERIFY(entry.bodyText.text().size() < HTTPLogRepository::kMaxSingleBodyBytes + 1024);
        const wire::JsonObject body = entry.body();
        // The marker ends in the full length. The text is plain ASCII, so its characters and its
        // bytes are the same number.
        QVERIFY(body.value(u"cut").toString().contains(u"of "_qs + QString::number(big.size())));
        // JSON cut in the middle no longer parses as an object, so the beginning is kept as a text
        // under "body", masked.
        QVERIFY(body.value(u"body").toString().startsWith(u"{\"password\":\"******\",\"d\":\"xxx"));
        QVERIFY(!entry.bodyText.text().contains("hunter2"));
    }

    // A body too large to parse is masked by the free-text rule, which
    // knows the parameter pairs and the names of the structured one.
    void aLargeBodyIsMaskedLikeASmallOne_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("secret");
        // The secret is looked for with its opening quote, so only a value that begins with 987
        // counts. In a cut body the quote is escaped, and the backslash before it does not stop
        // the match.
        QTest::newRow("security code parameter")
            << u"{\"parameters\":[{\"key\":\"CVC\",\"value\":\"987\"}],"_qs << u"\"987"_qs;
        QTest::newRow("gift card number parameter")
            << u"{\"parameters\":[{\"key\":\"REFERENCE\",\"value\":\"6036123456\"}],"_qs
            << u"6036123456"_qs;
        QTest::newRow("card holder") << u"{\"cardHolder\":\"JANE DOE\","_qs << u"JANE DOE"_qs;
    }
    void aLargeBodyIsMaskedLikeASmallOne()
    {
        QFETCH(QString, head);
        QFETCH(QString, secret);
        // The same head is tried with a short filler, where the body is parsed and masked by its
        // structure, and with 3 MiB, where the free-text rule has to do it. Both must hide the
        // same secret.
        for (const qsizetype filler : { qsizetype(10), qsizetype(3 * 1024 * 1024) }) {
            const QString body = head + u"\"d\":\""_qs + QString(filler, u'x') + u"\"}"_qs;
            store.addResponse(response(Method::GET, kLogBase + u"/big"_qs, 200, body));
            const QByteArray kept = store.responses().back().bodyText.text();
            // On failure only the first 200 bytes are printed; the secret stands in the head, so
            // they are enough to see it.
            QVERIFY2(!kept.contains(secret.toUtf8()), kept.left(200).constData());
            QVERIFY(kept.contains("******"));
        }
    }

    // Bodies, headers and URLs all count toward the bound of the log.
    void bodiesAndHeadersBoundTheLog_data()
    {
        QTest::addColumn<QString>("part");
        // The large text is not JSON, so it is kept as {"body":"..."}, which adds 11 characters.
        // The 64 taken off the limit leave room for them.
        QTest::addColumn<qsizetype>("size");
        // Bodies just under the cut, so each is kept whole; more of them
        // than the bound holds.
        QTest::newRow("body") << u"body"_qs << HTTPLogRepository::kMaxSingleBodyBytes - 64;
        QTest::newRow("header") << u"header"_qs << qsizetype(1900 * 1024);
    }
    void bodiesAndHeadersBoundTheLog()
    {
        QFETCH(QString, part);
        QFETCH(qsizetype, size);
        // A body packs, so one that packs little, and twice the count whose
        // text would fill the bound.
        const QString large = unpackable(size, 11);
        // Random letters still cost about three quarters of their length when packed, so about a
        // third more of them fit than the plain division says. Twice that number is sure to pass
        // the bound, and the 8 keep the count useful for large sizes.
        const int count = int(2 * HTTPLogRepository::kMaxBytes / size) + 8;
        for (int i = 0; i < count; ++i) {
            const QString url = kLogBase + u"/b/"_qs + QString::number(i);
            ResponseData data
                = response(Method::GET, url, 200, part == u"body" ? large : QString());
            if (part == u"header")
                data.headers.set(u"X-Trace"_qs, large);
            store.addResponse(data);
        }
        QVERIFY(store.responses().size() < std::size_t(count));
        // Going over the bound drops the oldest entries and not the whole log.
        QVERIFY(store.responses().size() > 1);
        // Adds up the same measure that the bound is set in, so the check does not depend on how
        // an entry is stored.
        qsizetype held = 0;
        for (const auto &entry : store.responses())
            held += entry.memorySize();
        QVERIFY(held <= HTTPLogRepository::kMaxBytes);
        // The answer that pushes the log over its bound is itself kept; room is made at the other
        // end.
        QVERIFY(store.responses().back().url.startsWith(
            kLogBase + u"/b/"_qs + QString::number(count - 1)));
        // Confirms that the bound was reached by whole bodies. Had each been cut, the row would
        // test the limit of a single body instead.
        if (part == u"body")
            QVERIFY(!store.responses().back().body().contains(u"cut"));
    }

    void aDayLongerThanTheBoundKeepsTheNewest_data()
    {
        // An exchange is long when its number leaves the remainder longEvery - 2. With 4 these are
        // 2, 6, 10 and so on, a quarter of them; with 100 they are 98, 198 and so on.
        QTest::addColumn<int>("longEvery");
        QTest::addColumn<bool>("byBytes");
        QTest::newRow("short sales: the entry bound") << 100 << false;
        QTest::newRow("long orders: the byte bound") << 4 << true;
    }
    // A day of a busy till, more than the log holds: the oldest give way
    // whole, the newest stay whole, each small answer as it came and each
    // long order cut to the same length, and what is held stays within the
    // bound all day. A day of short sales fills the entry bound; one with a
    // long order in every ten answers fills the byte bound first, and its
    // small requests still the entry bound.
    void aDayLongerThanTheBoundKeepsTheNewest()
    {
        QFETCH(int, longEvery);
        QFETCH(bool, byBytes);
        // Each line with a code that packs little, so the log's bodies fill
        // its bound packed as they are.
        const QString line
            = u"{\"orderItemUid\":\"line-%1\",\"name\":\"V40 bl\u00e5 festevoks\","_qs
              u"\"itemPrice\":12900,\"quantityOrdered\":100,\"code\":\"%2\"}"_qs;
        // The texts for 3 and for 600 lines are each made once, since building 600 random codes
        // for each long order would take most of the test's time.
        QHash<int, QString> itemsOf; // by the number of lines: made once
        // The exchange number goes only into the head, so orders differ from each other by their
        // uid while they share the cached lines. The same call made again after the loop gives the
        // same text to compare with.
        auto orderOf = [&line, &itemsOf](int exchange, int lines) {
            if (!itemsOf.contains(lines)) {
                // arg() fills the lowest marker that is left, so the first call puts in the line
                // number and the second the code. The seed is the line number, which makes the
                // codes differ within an order, and 600 lines hold 76,800 characters of code
                // alone.
                QStringList items;
                for (int i = 0; i < lines; ++i)
                    items << line.arg(i).arg(unpackable(128, quint32(i)));
                itemsOf.insert(lines, items.join(u','));
            }
            return u"{\"orderUid\":\"order-%1\",\"items\":["_qs.arg(exchange) + itemsOf.value(lines)
                + u"]}"_qs;
        };
        // Enough for the bound reached to be passed well: the byte bound
        // holds about two thousand long orders packed.
        const int exchanges = int(HTTPLogRepository::kMaxEntries) * (byBytes ? 1 : 2)
            + int(HTTPLogRepository::kMaxEntries) / 10;
        // The sum is taken only at every 500th exchange, because adding up the whole log after
        // each one would make the test grow with the square of its length.
        qsizetype peak = 0;
        for (int i = 0; i < exchanges; ++i) {
            const QString url = kLogBase + u"/tenants/t/stores/s/orders/order-"_qs
                + QString::number(i) + u"/items"_qs;
            // The request comes before its answer with the same URL, which is what pairs them. Its
            // body is small in each exchange, so the long answers alone use up the bytes.
            store.addRequest(request(Method::POST, url, u"{\"productUid\":\"p\"}"_qs));
            // Some answers are long orders, larger than the cut.
            const bool isLong = i % longEvery == longEvery - 2;
            store.addResponse(response(Method::POST, url, 201, orderOf(i, isLong ? 600 : 3)));
            qsizetype held = 0;
            if (i % 500 == 499) {
                for (const auto &entry : store.responses())
                    held += entry.memorySize();
                peak = std::max(peak, held);
            }
        }
        QVERIFY(peak <= HTTPLogRepository::kMaxBytes);
        // Holds in both rows: the bytes of the answers push out no requests.
        QCOMPARE(store.requests().size(), HTTPLogRepository::kMaxEntries);
        qsizetype held = 0;
        for (const auto &entry : store.responses())
            held += entry.memorySize();
        // The two rows must stop at different bounds. With long orders there are fewer answers
        // than the entry bound allows, which shows that the bytes were the limit.
        if (byBytes) {
            QVERIFY(store.responses().size() < HTTPLogRepository::kMaxEntries);
            // Full: the next long order would not have fitted beside them.
            QVERIFY(
                held > HTTPLogRepository::kMaxBytes - 2 * HTTPLogRepository::kMaxSingleBodyBytes);
        } else {
            QCOMPARE(store.responses().size(), HTTPLogRepository::kMaxEntries);
        }
        QVERIFY(held <= HTTPLogRepository::kMaxBytes);
        const int kept = int(store.responses().size());
        // The kept answers are the last ones without a gap, and numbers start at 0: with 1100
        // exchanges and 700 kept, the oldest is number 400. The "/items" after the number keeps
        // 400 from also matching 4001.
        const int oldestKept = exchanges - kept;
        QVERIFY(store.responses().front().url.contains(
            u"/order-"_qs + QString::number(oldestKept) + u"/items"_qs));
        // What the log's dialog lists, newest first, each with its request.
        const auto shown = store.searchResponses({}, {});
        // An empty query and an empty filter leave nothing out, so the search returns as many
        // answers as the log holds.
        QCOMPARE(shown.size(), qsizetype(kept));
        // The search gives the answers in the order they came, so the newest is the last. It is
        // expected to be a short order, which needs the number of exchanges to be a multiple of
        // longEvery: 1100 with 4 makes number 1098 long, remainder 2, and 1099 short. Keep this in
        // mind when kMaxEntries or the rows change.
        const auto &newest = shown.back();
        QVERIFY(newest.url.endsWith(u"/order-"_qs + QString::number(exchanges - 1) + u"/items"_qs));
        QVERIFY(newest.request.has_value());
        const wire::JsonObject small = newest.body();
        QCOMPARE(
            small.value(u"orderUid").toString(), u"order-"_qs + QString::number(exchanges - 1));
        QCOMPARE(small.value(u"items").toArray().size(), std::size_t(3));
        // The short order has no secret in it, so it must come back letter for letter.
        QCOMPARE(QString::fromUtf8(newest.bodyText.text()), orderOf(exchanges - 1, 3));
        // The one before the newest is the last long order, for the same reason.
        const auto &long_ = shown.at(shown.size() - 2);
        const wire::JsonObject cut = long_.body();
        // The marker begins with the length that was kept, the same for each order that is cut.
        QVERIFY(cut.value(u"cut").toString().startsWith(
            QString::number(HTTPLogRepository::kMaxSingleBodyBytes) + u" of "_qs));
        QVERIFY(cut.value(u"body").toString().startsWith(
            u"{\"orderUid\":\"order-"_qs + QString::number(exchanges - 2)));
    }
    void aUrlCountsTowardTheBound()
    {
        // The parameter is not a secret one, so the 100 KiB stay in the entry and have to be
        // counted. A log that counted only bodies would take such URLs for free.
        const QString query(100 * 1024, u'q');
        store.addRequest(request(Method::GET, kLogBase + u"/u?q="_qs + query));
        store.addResponse(response(Method::GET, kLogBase + u"/u?q="_qs + query, 200));
        QVERIFY(store.requests().back().memorySize() > query.size());
        QVERIFY(store.responses().back().memorySize() > query.size());
    }

    // A hostile answer's path of 100,000 segments is matched to no
    // operation rather than compared with every template.
    void aVeryLongPathNamesNoOperation()
    {
        store.setApiSpecDetails(description());
        // The path starts with the right base, so it is the number of segments and not the base
        // that rules it out.
        QString url = kLogBase;
        for (int i = 0; i < 100000; ++i)
            url += u"/s"_qs;
        store.addResponse(response(Method::GET, url, 200));
        QVERIFY(!store.responses().back().operation);
        // A usual path right after it is still named, so the long one has no effect on later
        // answers.
        store.addResponse(
            response(Method::GET, kLogBase + u"/tenants/t1/stores/s1/orders"_qs, 200));
        QCOMPARE(store.responses().back().operation->summary, u"List orders"_qs);
    }

    void searchResponses_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<Method>>("methods");
        QTest::addColumn<QList<HTTPStatusCode>>("classes");
        QTest::addColumn<QStringList>("found"); // "VERB status"
        const QList<Method> any;
        const QList<HTTPStatusCode> all;
        // An empty list of verbs or classes sets no limit. The answers are found in the order they
        // were added.
        QTest::newRow("everything")
            << QString() << any << all
            << QStringList { "GET 200", "POST 201", "GET 304", "GET 101", "DELETE 404", "GET 299" };
        // Both limits must hold: the POST 201 is a success but not a GET, and 304 is a GET but not
        // a success.
        QTest::newRow("GET and success") << QString() << QList<Method> { Method::GET }
                                         << QList<HTTPStatusCode> { HTTPStatusCode::success }
                                         << QStringList { "GET 200", "GET 299" };
        // Success means a status from 200 to 299 here; an informational or a redirect status falls
        // under error.
        QTest::newRow("304 and 101 are errors") << QString() << QList<Method> { Method::GET }
                                                << QList<HTTPStatusCode> { HTTPStatusCode::error }
                                                << QStringList { "GET 304", "GET 101" };
        // The blanks around the query are cut off before it is compared, and "list ORDERS" finds
        // the summary "List orders" in any case.
        QTest::newRow("summary, any case, trimmed")
            << u"  list ORDERS "_qs << any << all << QStringList { "GET 200", "GET 304" };
        // These answers fit no operation, so they have no summary and are searched by their URL.
        QTest::newRow("URL without operation")
            << u"/Misc"_qs << any << all << QStringList { "GET 101", "DELETE 404", "GET 299" };
        // Trimmed, the query is empty and so sets no limit. The POST operation has an empty
        // summary and must still be found.
        QTest::newRow("blanks find all, also an empty summary")
            << u"   "_qs << QList<Method> { Method::POST } << all << QStringList { "POST 201" };
        // The POST has an operation, so its summary is searched although it is empty. Its URL
        // holds "orders", but the URL is looked at only for answers without an operation.
        QTest::newRow("no summary is not found by its URL")
            << u"orders"_qs << QList<Method> { Method::POST } << all << QStringList {};
    }
    void searchResponses()
    {
        QFETCH(QString, query);
        QFETCH(QList<Method>, methods);
        QFETCH(QList<HTTPStatusCode>, classes);
        QFETCH(QStringList, found);
        // Set before the answers come in, so that each can be named and searched by its summary.
        store.setApiSpecDetails(description());
        const QString orders = kLogBase + u"/tenants/t1/stores/s1/orders"_qs;
        store.addResponse(response(Method::GET, orders, 200));
        store.addResponse(response(Method::POST, orders, 201));
        store.addResponse(response(Method::GET, orders, 304));
        store.addResponse(response(Method::GET, kLogBase + u"/misc/a"_qs, 101));
        store.addResponse(response(Method::DELETE, kLogBase + u"/misc/b"_qs, 404));
        store.addResponse(response(Method::GET, kLogBase + u"/misc/c"_qs, 299));
        QStringList seen;
        // The braces build the filter from the verbs and the classes, in that order.
        for (const auto &entry : store.searchResponses(query, { methods, classes }))
            seen << methodName(entry.method) + u' ' + QString::number(entry.statusCode);
        QCOMPARE(seen, found);
    }

    void failedInitIsLoggedAndRecordingGoesOn()
    {
        // A second init is refused: the description is set once.
        store.setApiSpecDetails(description());
        // Qt Test fails the test if this warning does not come, so the message is itself part of
        // what is checked.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^Failed to parse API operations from API spec"_qs));
        // The task is already done when init() returns, so the test needs no event loop to wait
        // for it.
        auto task = store.init(kLogBase);
        QVERIFY(task.isReady());
        // Still the three operations of description(): the failed init has not replaced or emptied
        // them.
        QCOMPARE(store.apiSpecDetails()->operations.size(), 3);
    }

    // Answers come in long before anyone opens the log: the description is
    // read at the first look, and names the answers logged before it too.
    void theDescriptionIsReadWhenTheLogIsFirstLookedAt_data()
    {
        QTest::addColumn<bool>("bySearch");
        QTest::newRow("listed") << false;
        QTest::newRow("searched") << true;
    }
    void theDescriptionIsReadWhenTheLogIsFirstLookedAt()
    {
        QFETCH(bool, bySearch);
        // Gives the base only. The description itself stays unread while the two answers below are
        // added.
        store.initOnFirstAnswer(kLogBase);
        store.addResponse(response(Method::GET, kLogBase + u"/countries"_qs, 200));
        store.addResponse(response(Method::GET, kLogBase + u"/elsewhere"_qs, 200));
        // Asking for the description does not count as a look at the log, so it can be checked
        // here without setting off the read.
        QVERIFY(!store.apiSpecDetails());

        QList<HTTPResponseLogEntry> seen;
        // Either call has to read the description before it returns, or the entries copied here
        // would have no operation. The search has a further need of it, since it compares the
        // summaries.
        if (bySearch)
            seen = store.searchResponses(u"countries"_qs, {});
        else
            seen = { store.responses().cbegin(), store.responses().cend() };
        QVERIFY(store.apiSpecDetails());
        QVERIFY(!store.apiSpecDetails()->operations.isEmpty());
        QCOMPARE(seen.size(), bySearch ? 1 : 2);
        // The countries answer came first, so it stands at 0 in the whole list as well as in the
        // search result.
        QVERIFY(seen.at(0).operation.has_value());
        QCOMPARE(seen.at(0).operation->summary, u"List countries"_qs);
        if (!bySearch)
            QVERIFY(!seen.at(1).operation.has_value());

        // Read once: later answers are named as they come.
        store.addResponse(response(Method::GET, kLogBase + u"/countries"_qs, 200));
        // The description was read by the look above, so this new answer gets its operation with
        // no further setup.
        QCOMPARE(store.responses().back().operation->summary, u"List countries"_qs);
    }

    void orderedJsonRoundTrip()
    {
        // An ordinary literal: moc misreads an escaped quote inside a raw string.
        const QByteArray text
            = "{\"b\":1,\"a\":[true,null,-2.5,\"x\\\"\\u00e6\\ud83d\\ude00\"],\"c\":{}}";
        // The text has each kind of JSON value, names that are not in alphabetical order, an
        // escaped quote and a character written as a surrogate pair.
        const auto value = devtools::parseJson(text);
        QVERIFY(value.has_value());
        QCOMPARE(
            value->toText(), QByteArray("{\"b\":1,\"a\":[true,null,-2.5,\"x\\\"æ😀\"],\"c\":{}}"));
        // The 1 is the number of blanks per level. An empty object stays on one line as {}.
        QCOMPARE(devtools::jsonText(*value, 1),
            QByteArray("{\n \"b\": 1,\n \"a\": [\n  true,\n  null,\n  -2.5,\n  \"x\\\"æ😀\"\n ],\n "
                       "\"c\": {}\n}"));
        // In turn: an open brace, a name without a value, a comma before the end, a number with a
        // leading zero, an unknown escape, and text after a complete value.
        for (const char *bad : { "{", "{\"a\":}", "[1,]", "01x", "\"\\q\"", "{} x" })
            QVERIFY2(!devtools::parseJson(QByteArray(bad)).has_value(), bad);
        // The brackets match, so this is well-formed JSON and is refused for its depth of 600
        // alone.
        QVERIFY(!devtools::parseJson(QByteArray(600, '[') + QByteArray(600, ']')).has_value());
    }
};

ZADU_TEST(TestHttpLogRepository)
#include "test_http_log_repository.moc"
