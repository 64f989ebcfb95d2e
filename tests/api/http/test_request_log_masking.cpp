// The request log is handed copies without secrets, by the same rule as the
// text forms of records; what is sent and what the caller gets back keep
// every value.

#include "api/devtools/http_log_repository.h"
#include "api/http/middlewares.h"
#include "device_test_support.h"
#include "recording_request_log.h"
#include "test_registry.h"

using testing::LinkedDevice;

class TestRequestLogMasking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The log hook and the store are global to the process, so both are reset after each test and
    // each data row; otherwise entries would carry over and upset the counts.
    void cleanup()
    {
        RecordingRequestLog::uninstall();
        HTTPLogRepository::instance().resetForTesting();
    }

    void secretsNeverReachTheLog()
    {
        LinkedDevice d;
        auto *log = RecordingRequestLog::install();
        // Echoing the body sends the same secrets back, so one exchange checks the masking of both
        // the request and the answer.
        d.backend.route("POST", QStringLiteral("/v2/echo"),
            [](const standin::Request &r, const standin::PathParams &) {
                return standin::Reply::json(r.json());
            });
        auto client = HttpClientWithMiddleware::build({ std::make_shared<HTTPLoggerMiddleware>() });
        QUrl url = d.url(QStringLiteral("/echo"));
        url.setQuery(QStringLiteral("cvc=321&extensionCode=SMS"));
        // Each part hides a secret in its own way: a name with a capital, a nested object, an item
        // in a list, a key and value pair where the key tells that the value is secret, and a
        // whole object under a secret name. The user code and the due date are there to survive.
        const QString body = QStringLiteral(
            R"({"userCode":"1001","Password":"pa55","nested":{"PIN":"9876"},)"
            R"("items":[{"token":"tok-1"},{"key":"CVC","value":"654"},{"key":"REFERENCE","value":"ref-1"},{"key":"DUE_DATE","value":"2027-01-31"}],)"
            R"("refreshToken":{"any":"thing"}})");
        const auto response = testing::await(client->post(url,
            { { QStringLiteral("Content-Type"), QStringLiteral("application/json") },
                { QStringLiteral("X-Api-Key"), QStringLiteral("key-77") } },
            body));

        // Sent and answered in full.
        const auto seen = d.backend.requests().last();
        QCOMPARE(seen.body, body.toUtf8());
        QCOMPARE(seen.header("X-Api-Key"), QByteArray("key-77"));
        QVERIFY(response.body.contains("pa55"));

        QCOMPARE(log->requests.size(), 1);
        QCOMPARE(log->responses.size(), 1);
        const RequestData &request = log->requests.first();
        const ResponseData &answer = log->responses.first();
        // Throws if the logged body is held as something other than text, which also fails the
        // test.
        const QString loggedBody = std::get<QString>(request.body);
        for (const QString &text : { loggedBody, answer.body }) {
            // A gift card's number travels as "REFERENCE": as secret as its CVC.
            for (const char *secret : { "pa55", "9876", "tok-1", "654", "thing", "ref-1" })
                QVERIFY2(!text.contains(QLatin1StringView(secret)), qPrintable(text));
            // The due date has the same key and value form as the CVC, so its survival shows that
            // such pairs are masked by their key and not wholesale.
            QVERIFY2(text.contains(u"2027-01-31"), qPrintable(text));
            QVERIFY2(text.contains(u"1001"), qPrintable(text));
        }
        // The header keeps its name and loses just its value, so the log still shows that a key
        // was sent.
        QCOMPARE(request.headers.value(QStringLiteral("X-Api-Key")), QStringLiteral("******"));
        QCOMPARE(request.headers.value(QStringLiteral("Content-Type")),
            QStringLiteral("application/json"));
        QCOMPARE(
            QUrlQuery(request.uri).queryItemValue(QStringLiteral("cvc")), QStringLiteral("******"));
        QCOMPARE(QUrlQuery(request.uri).queryItemValue(QStringLiteral("extensionCode")),
            QStringLiteral("SMS"));
        // The answer's record carries its own copy of the address, which needs masking separately
        // from the request's.
        QCOMPARE(QUrlQuery(QUrl(answer.url)).queryItemValue(QStringLiteral("cvc")),
            QStringLiteral("******"));
    }

    // A body with nothing to mask reaches the log as it was sent, keys in
    // their order.
    void plainBodyKeepsItsText()
    {
        LinkedDevice d;
        auto *log = RecordingRequestLog::install();
        auto client = HttpClientWithMiddleware::build({ std::make_shared<HTTPLoggerMiddleware>() });
        // The keys are deliberately not in alphabetical order: reading them into a QJsonObject and
        // writing them back would put "alpha" before "zeta" and change the text.
        const QString body = QStringLiteral(R"({"zeta":1,"alpha":[2,3]})");
        testing::await(client->post(d.url(QStringLiteral("/health")), {}, body));
        QCOMPARE(std::get<QString>(log->requests.first().body), body);
    }

    // The store masks the bodies in the one parse it makes of them: what the
    // hook hands it comes unmasked, and nothing secret is kept of an
    // object, a list or a text.
    void theStoreMasksWhatTheHookHandsIt_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("secrets");
        QTest::newRow("an object")
            << QStringLiteral(R"({"userCode":"1001","Password":"pa55","nested":{"PIN":"9876"}})")
            << QStringList { "pa55", "9876" };
        // The number 1001 takes the place of the user code here, because the test looks for "1001"
        // in the kept text of either row.
        QTest::newRow("a list") << QStringLiteral(
            R"([{"token":"tok-1"},{"key":"CVC","value":"654"},{"n":1001}])")
                                << QStringList { "tok-1", "654" };
    }
    // The real store is installed in place of the recording log, so the check falls on what is
    // finally kept.
    void theStoreMasksWhatTheHookHandsIt()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, secrets);
        LinkedDevice d;
        auto &store = HTTPLogRepository::instance();
        store.resetForTesting();
        HTTPLogRepository::installAsRequestLog();
        d.backend.route("POST", QStringLiteral("/v2/echo"),
            [](const standin::Request &r, const standin::PathParams &) {
                return standin::Reply::json(r.json());
            });
        auto client = HttpClientWithMiddleware::build({ std::make_shared<HTTPLoggerMiddleware>() });
        const auto response = testing::await(client->post(d.url(QStringLiteral("/echo")),
            { { QStringLiteral("Content-Type"), QStringLiteral("application/json") } }, body));
        // The caller still gets the secret, so its absence from the store is due to masking and
        // not to an answer that never held it.
        QVERIFY(response.body.contains(secrets.first().toUtf8()));
        QCOMPARE(store.requests().size(), std::size_t(1));
        QCOMPARE(store.responses().size(), std::size_t(1));
        for (const QByteArray &kept :
            { store.requests().back().bodyText.text(), store.responses().back().bodyText.text() }) {
            for (const QString &secret : secrets)
                QVERIFY2(!kept.contains(secret.toUtf8()), kept.constData());
            // Guards against a store that hides secrets by keeping nothing.
            QVERIFY2(kept.contains("1001"), kept.constData());
        }
    }

    // An answer longer than the log's cut reaches the caller whole; the log
    // keeps its head, cut, with a marker, and masks what it keeps, also a
    // secret that the cut falls into or whose parameter key comes after it.
    void anAnswerLongerThanTheCutIsKeptCut_data()
    {
        QTest::addColumn<QString>("secretPart");
        // Counted in characters back from the cut; -1 puts the secret at the head, far from the
        // cut.
        QTest::addColumn<int>("valueBeforeCut"); // where the secret's value starts
        QTest::addColumn<QStringList>("secrets");
        QTest::newRow("a password at the head")
            << QStringLiteral("\"password\":\"hunter2hunter2\"") << -1 << QStringList { "hunter" };
        // The value starts 4 characters before the cut, so "hunt" is all that remains of it and
        // its closing quote is lost. Looking for "hun" catches even that fragment.
        QTest::newRow("a password the cut falls into")
            << QStringLiteral("\"password\":\"hunter2hunter2\"") << 4 << QStringList { "hun" };
        // The 10 digits end 10 characters before the cut. The closing quote, the comma, "key" in
        // its quotes, the colon and the opening quote take 9 more, so just the "R" of "REFERENCE"
        // is left to tell that the number is secret.
        QTest::newRow("a gift card's number with its key after the cut")
            << QStringLiteral("\"p\":{\"value\":\"6036123456\",\"key\":\"REFERENCE\"}") << 20
            << QStringList { "603612" };
    }
    void anAnswerLongerThanTheCutIsKeptCut()
    {
        QFETCH(QString, secretPart);
        QFETCH(int, valueBeforeCut);
        QFETCH(QStringList, secrets);
        const qsizetype cutAt = HTTPLogRepository::kMaxSingleBodyBytes;
        // The offset of the secret's first character within its part: 12 for the password, as the
        // text before it is "password" in quotes, a colon and a quote; 14 for the gift card.
        const qsizetype valueAt = secretPart.indexOf(u":\"") + 2;
        QString body = QStringLiteral("{\"orderUid\":\"order-1\",");
        if (valueBeforeCut < 0)
            body += secretPart + u',';
        const QString lead = QStringLiteral("\"a\":\"");
        if (valueBeforeCut >= 0) {
            // Solves for the padding that puts the value exactly valueBeforeCut before the cut;
            // the 2 is the quote and comma that close the padding. For the password row the
            // opening takes 22 characters and the lead 5, so the filler is cutAt - 4 - 22 - 5 - 2
            // - 12 = cutAt - 45.
            const qsizetype filler
                = cutAt - valueBeforeCut - body.size() - lead.size() - 2 - valueAt;
            body += lead + QString(filler, u'x') + QStringLiteral("\",") + secretPart + u',';
            // Checks that arithmetic on the finished text, as a misplaced secret would let the
            // test pass without touching the cut. The 1 is the comma after the secret part.
            QCOMPARE(body.size() - secretPart.size() - 1 + valueAt, cutAt - valueBeforeCut);
        }
        // The tail alone is three times the cut, so the answer is too long in every row, also
        // where no padding was added.
        body += QStringLiteral("\"z\":\"") + QString(3 * cutAt, u'y') + QStringLiteral("\"}");

        LinkedDevice d;
        auto &store = HTTPLogRepository::instance();
        store.resetForTesting();
        HTTPLogRepository::installAsRequestLog();
        const QByteArray answer = body.toUtf8();
        d.backend.route("GET", QStringLiteral("/v2/orders/order-1"),
            [answer](const standin::Request &, const standin::PathParams &) {
                return standin::Reply { .body = answer };
            });
        auto client = HttpClientWithMiddleware::build({ std::make_shared<HTTPLoggerMiddleware>() });
        const auto response
            = testing::await(client->get(d.url(QStringLiteral("/orders/order-1")), {}));
        QCOMPARE(response.body, answer);

        QCOMPARE(store.responses().size(), std::size_t(1));
        const HTTPResponseLogEntry &entry = store.responses().back();
        const QByteArray keptText = entry.bodyText.text();
        // The answer is over three times the cut, so staying under twice proves it was shortened,
        // while leaving room for the wrapping object and escaped quotes.
        QVERIFY(keptText.size() < 2 * cutAt);
        for (const QString &secret : secrets)
            QVERIFY2(!keptText.contains(secret.toUtf8()), keptText.right(200).constData());
        QVERIFY(keptText.contains("******"));
        const wire::JsonObject kept = entry.body();
        // A cut body is kept as an object with the marker under "cut" and the head as text under
        // "body". The text is plain ASCII, so its size in characters equals its size in bytes.
        QCOMPARE(kept.value(u"cut").toString(),
            QStringLiteral("%1 of %2 characters kept").arg(cutAt).arg(body.size()));
        QVERIFY(kept.value(u"body").toString().startsWith(u"{\"orderUid\":\"order-1\","));
        // Cutting the answer does not cost the entry its link to the request it belongs to.
        QVERIFY(entry.request.has_value());
    }
};

ZADU_TEST(TestRequestLogMasking)
#include "test_request_log_masking.moc"
