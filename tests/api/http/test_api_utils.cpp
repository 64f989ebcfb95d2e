// The status test, the backend's error body and the header sets.

#include "api/api_utils.h"
#include "test_registry.h"

// Feeds hand-made statuses, bodies and user agents straight into the helpers, so no backend takes
// part. The first two tests are table-driven: Qt Test runs the slot once per row of its `_data`
// slot, and QFETCH must match the column's name and type.
class TestApiUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statusTest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("passes");
        // Both edges of the range are covered: 199 and 300 just outside, 200 and 299 just inside.
        // Any 2xx passes, although the message speaks of "non-200".
        for (int s : { 199, 300, 401, 404, 500 })
            QTest::addRow("%d", s) << s << false;
        for (int s : { 200, 204, 299 })
            QTest::addRow("%d", s) << s << true;
    }
    void statusTest()
    {
        QFETCH(int, status);
        QFETCH(bool, passes);
        HttpResponse response;
        response.statusCode = status;
        bool threw = false;
        try {
            checkResponse(response);
        } catch (const ApiException &e) {
            threw = true;
            QCOMPARE(e.message(), QStringLiteral("Got non-200 response code: %1").arg(status));
        }
        // Compared after the try block, so that a refused status that does not throw fails too.
        QCOMPARE(threw, !passes);
    }

    void apiError_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("code and message")
            << QByteArray(R"({"code":"ErrTillNotFound","message":"No till"})") << "ErrTillNotFound";
        // A code alone is not an error object: the message is needed as well. An empty expected
        // code means that apiError() holds nothing.
        QTest::newRow("no message") << QByteArray(R"({"code":"ErrTillNotFound"})") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("HTML") << QByteArray("<html></html>") << QString();
        // A valid error object inside a list is not unwrapped.
        QTest::newRow("list") << QByteArray(R"([{"code":"x","message":"y"}])") << QString();
    }
    void apiError()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        const ApiException e(404, body);
        QCOMPARE(e.apiError().has_value(), !code.isEmpty());
        if (!code.isEmpty())
            QCOMPARE(e.apiError()->code, code);
    }

    void headerSets()
    {
        const auto post = defaultPostHeaders(QStringLiteral("Main/1.0 b1"));
        // Comparing the whole list fixes the order of the headers and the spelling of their names.
        QCOMPARE(post.entries(),
            (QList<HttpHeaders::Entry> { { u"Content-type"_qs, u"application/json"_qs },
                { u"Accept"_qs, u"application/json"_qs },
                { u"User-Agent"_qs, u"Main/1.0 b1"_qs } }));
        const auto binary = binaryPostHeaders(QStringLiteral("UA"), 42);
        QCOMPARE(binary.value(QStringLiteral("content-type")),
            QStringLiteral("application/octet-stream"));
        QCOMPARE(binary.value(QStringLiteral("Content-Length")), QStringLiteral("42"));
    }
};

ZADU_TEST(TestApiUtils)
#include "test_api_utils.moc"
