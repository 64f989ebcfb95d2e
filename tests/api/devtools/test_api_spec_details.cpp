// The API description: read whole or not at all, and the match of a request
// URL and verb to the first operation whose path template it fits.

#include "api/devtools/api_spec_details.h"
#include "test_registry.h"

namespace {

// The document's server entry has the path /v2 and this base ends in it too. Test URLs are built
// by putting a path template's real values behind this text.
const QString kBase = u"https://api.example.net/v2"_qs;

// Puts the given lines straight after "paths:" under a head that has info and servers. The
// caller's text must therefore indent each path by two spaces and end in a line break, or the YAML
// takes another shape.
QByteArray document(const QByteArray &paths)
{
    return "openapi: \"3.0.3\"\n"
           "info:\n  title: Core\n  description: The core API\n"
           "servers:\n  - url: /v2\n    description: root\n"
           "paths:\n"
        + paths;
}

// The order of these entries matters to the tests: post stands before get, and /orders/{orderUid}
// before /orders/search. The .pdf path has an operation without a summary, and the last path has
// no verb at all.
const QByteArray kPaths = "  /tenants/{tenantUid}/stores/{storeUid}/orders:\n"
                          "    post:\n      summary: Create order\n"
                          "    get:\n      summary: List orders\n      operationId: listOrders\n"
                          "  /tenants/{tenantUid}/orders/{orderUid}:\n"
                          "    get:\n      summary: Get order\n"
                          "  /tenants/{tenantUid}/orders/search:\n"
                          "    get:\n      summary: Search orders\n"
                          "  /tenants/{tenantUid}/files/{fileUid}.pdf:\n"
                          "    get:\n      x-stoplight:\n        id: abc\n"
                          "  /tenants/{tenantUid}/shared:\n"
                          "    parameters:\n      - name: x\n";

} // namespace

class TestApiSpecDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operationsInDocumentOrder()
    {
        const auto details = parseApiSpecText(document(kPaths), kBase);
        QCOMPARE(details.baseUrl, kBase);
        QStringList seen;
        // Verb, template and summary go into one text per operation, so a single comparison checks
        // the content, the order and the count.
        for (const auto &op : details.operations)
            seen << op.method + u' ' + op.pathTemplate + u" = "_qs + op.summary;
        // get before post within a path, whatever the document's order; a
        // path of shared parameters only adds nothing.
        QCOMPARE(seen,
            QStringList({ u"GET /tenants/{tenantUid}/stores/{storeUid}/orders = List orders"_qs,
                u"POST /tenants/{tenantUid}/stores/{storeUid}/orders = Create order"_qs,
                u"GET /tenants/{tenantUid}/orders/{orderUid} = Get order"_qs,
                u"GET /tenants/{tenantUid}/orders/search = Search orders"_qs,
                u"GET /tenants/{tenantUid}/files/{fileUid}.pdf = "_qs }));
    }

    void match_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("summary"); // empty: no operation
        QTest::newRow("list") << u"GET"_qs << kBase + u"/tenants/t1/stores/s1/orders"_qs
                              << u"List orders"_qs;
        // Two things at once: the verb is compared without regard to case, and the query "?page=2"
        // takes no part in the match.
        QTest::newRow("verb in any case")
            << u"get"_qs << kBase + u"/tenants/t1/stores/s1/orders?page=2"_qs << u"List orders"_qs;
        QTest::newRow("post of the same path")
            << u"POST"_qs << kBase + u"/tenants/t1/stores/s1/orders"_qs << u"Create order"_qs;
        QTest::newRow("no such verb")
            << u"DELETE"_qs << kBase + u"/tenants/t1/stores/s1/orders"_qs << QString();
        // The slash at the end adds an empty segment, so the URL has one segment more than the
        // template.
        QTest::newRow("trailing slash")
            << u"GET"_qs << kBase + u"/tenants/t1/stores/s1/orders/"_qs << QString();
        QTest::newRow("letter case of a literal")
            << u"GET"_qs << kBase + u"/tenants/t1/stores/s1/Orders"_qs << QString();
        // Both /orders/{orderUid} and /orders/search fit this URL. The first in the document wins,
        // even though the second fits it word for word.
        QTest::newRow("placeholder first in the document")
            << u"GET"_qs << kBase + u"/tenants/t1/orders/search"_qs << u"Get order"_qs;
        // The segments are "tenants", "", "orders" and "o1". A placeholder takes the empty one
        // too, so the template still fits.
        QTest::newRow("empty placeholder segment")
            << u"GET"_qs << kBase + u"/tenants//orders/o1"_qs << u"Get order"_qs;
        // Only a segment that is a placeholder as a whole stands for any value. "{fileUid}.pdf" is
        // compared as plain text, and "f1.pdf" differs from it.
        QTest::newRow("brace segment with an extension is literal")
            << u"GET"_qs << kBase + u"/tenants/t1/files/f1.pdf"_qs << QString();
        // The base counts in the match: the rest of this path fits the first template, but v3 is
        // not the v2 of the base.
        QTest::newRow("another API version")
            << u"GET"_qs << u"https://api.example.net/v3/tenants/t1/stores/s1/orders"_qs
            << QString();
        QTest::newRow("another host")
            << u"GET"_qs << u"https://other.example.net/v2/tenants/t1/stores/s1/orders"_qs
            << QString();
    }
    void match()
    {
        QFETCH(QString, verb);
        QFETCH(QString, url);
        QFETCH(QString, summary);
        const auto details = parseApiSpecText(document(kPaths), kBase);
        const auto op = details.getApiSpecOperationFromHttpRequestDetails(verb, QUrl(url));
        // An empty summary in a row means that no operation is expected. An operation that is
        // found but has no summary can't be told by such a row, so it has a test of its own below.
        QCOMPARE(op.has_value(), !summary.isEmpty());
        if (op)
            QCOMPARE(op->summary, summary);
    }

    // The other half of the f1.pdf row: the same template is found when the URL holds the braces
    // themselves. The summary is empty because the operation has only an x-stoplight entry, so
    // has_value() is what tells found from not found.
    void literalTemplateSegmentWithExtension()
    {
        const auto details = parseApiSpecText(document(kPaths), kBase);
        const auto op = details.getApiSpecOperationFromHttpRequestDetails(
            u"GET"_qs, QUrl(kBase + u"/tenants/t1/files/{fileUid}.pdf"_qs));
        QVERIFY(op.has_value());
        QCOMPARE(op->summary, QString());
    }

    void wrongShapesFailTheWholeParse_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        // The post beside it is well formed, yet the parse must throw rather than leave out the
        // get and return the rest.
        QTest::newRow("summary as a number")
            << document("  /a:\n    get:\n      summary: 12\n    post:\n      summary: ok\n");
        QTest::newRow("summary as a list") << document("  /a:\n    get:\n      summary: [a]\n");
        QTest::newRow("operation not a mapping") << document("  /a:\n    get: yes please\n");
        // Without quotes, true is a YAML boolean and not a text.
        QTest::newRow("x-stoplight id not a text")
            << document("  /a:\n    get:\n      x-stoplight:\n        id: true\n");
        // The rows from here on write their own top level, since document() would supply the very
        // sections they leave out or misshape.
        QTest::newRow("no info") << QByteArray("servers: []\npaths: {}\n");
        QTest::newRow("no servers") << QByteArray("info: {}\npaths: {}\n");
        QTest::newRow("servers not a list") << QByteArray("info: {}\nservers: {}\npaths: {}\n");
        QTest::newRow("no paths") << QByteArray("info: {}\nservers: []\n");
        QTest::newRow("top level a list") << QByteArray("- a\n- b\n");
        // The brace is opened and never closed, so this fails as YAML before any shape can be
        // looked at.
        QTest::newRow("syntax") << QByteArray("info: {\n");
    }
    void wrongShapesFailTheWholeParse()
    {
        QFETCH(QByteArray, yaml);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseApiSpecText(yaml, kBase));
    }

    // The counterpart of the row with the bare 12: the quotes alone make the value a text, and it
    // is accepted without them.
    void quotedNumberIsAText()
    {
        const auto details
            = parseApiSpecText(document("  /a:\n    get:\n      summary: \"12\"\n"), kBase);
        QCOMPARE(details.operations.size(), 1);
        QCOMPARE(details.operations.first().summary, u"12"_qs);
    }

    // The description the build writes from the operation table is
    // packaged and reads; its order endpoint names the answers.
    void packagedDescription()
    {
        const auto details = parseApiSpecDetails(kBase);
        // A floor and not an exact count, so that operations can be added without a change here.
        QVERIFY(details.operations.size() > 50);
        const auto op = details.getApiSpecOperationFromHttpRequestDetails(
            u"GET"_qs, QUrl(kBase + u"/countries"_qs));
        // QVERIFY leaves the function when it fails, so the next line never reads an empty
        // optional.
        QVERIFY(op.has_value());
        QVERIFY(!op->summary.isEmpty());
    }
};

// The include that follows brings in moc's output for a Q_OBJECT class defined in a source file,
// so it has to stay after the class.
ZADU_TEST(TestApiSpecDetails)
#include "test_api_spec_details.moc"
