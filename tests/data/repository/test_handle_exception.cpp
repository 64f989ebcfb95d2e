// Every repository failure goes through handleException: backend answers from
// the stand-in backend become the client exceptions, everything else passes.

#include "data/repository/base_list_response.h"
#include "data/repository/handle_exception.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "recording_error_reporter.h"
#include "repository_test_support.h"
#include "standin_backend.h"
#include "test_registry.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

#include <QCoroNetworkReply>

namespace {

// The shape of a repository operation over a bare HTTP call: a non-2xx
// answer is an ApiException, as the API client raises it.
QCoro::Task<QByteArray> fetch(QNetworkAccessManager &nam, QUrl url)
{
    // The request and the status checks all sit in one try, so a failure while awaiting and the
    // two throws below leave through the same catch.
    try {
        QNetworkReply *reply = co_await nam.get(QNetworkRequest(url));
        // The caller owns a finished reply. Scheduling the deletion before the checks covers the
        // paths that throw too, and the reply stays readable until control returns to the event
        // loop.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP answer the status attribute is an invalid variant, which toInt() turns
        // into 0. A refused connection therefore ends here as an AppException with Qt's error text
        // and never becomes an ApiException.
        if (status == 0)
            throw AppException(reply->errorString());
        const QByteArray body = reply->readAll();
        // 200 to 299 count as success; 199 and 300 do not. The body travels with the status,
        // because the error code and message are read from it later.
        if (status < 200 || status >= 300)
            throw ApiException(status, body);
        co_return body;
    } catch (...) {
        // This has to leave by throwing, since the coroutine has no value to return after it.
        handleException(std::current_exception());
    }
}

// A task cannot carry an exception_ptr itself.
struct Failure {
    // Null when the task finished without an exception.
    std::exception_ptr error;
};

// The task is taken by value, so this coroutine's frame keeps it alive while it is awaited.
QCoro::Task<Failure> failureOfTask(QCoro::Task<QByteArray> task)
{
    try {
        co_await task;
    } catch (...) {
        // Handing the exception back as a value lets the caller look at its type and text instead
        // of having it thrown out of waitFor.
        co_return Failure { std::current_exception() };
    }
    co_return Failure {};
}

// Runs a local event loop until the task is done, so a plain test function can use the result on
// its next line.
std::exception_ptr failureOf(QCoro::Task<QByteArray> task)
{
    return QCoro::waitFor(failureOfTask(std::move(task))).error;
}

// Adds nothing to its base but a type of its own, which shows whether handleException converts
// exactly ApiException or its subclasses too.
class DerivedApiException : public ApiException {
public:
    using ApiException::ApiException;
};

// Feeds handleException directly, for exceptions that no HTTP answer could cause, and returns
// whatever comes out.
std::exception_ptr mapped(std::exception_ptr error)
{
    try {
        handleException(std::move(error));
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

// Most tests here override the backend's answer for the health path, run fetch against it and look
// at the type, texts and error reports that result. QtTest calls init and cleanup around each data
// row, so overrides and reports do not carry over from one row to the next.
class TestHandleException : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The language belongs to a shared instance that outlives this class, so cleanupTestCase sets
    // it to nb again for the tests that follow.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        m_backend = std::make_unique<standin::Backend>();
        QVERIFY(m_backend->start() != 0);
        m_reporter = RecordingErrorReporter::install();
    }
    void cleanup()
    {
        RecordingErrorReporter::uninstall();
        m_backend.reset();
    }

    void backendErrorsBecomeVadiVoruDovAviviruvi_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Null and empty differ in these columns: null expects an optional without a value, ""
        // expects a value that is empty.
        QTest::addColumn<QString>("code"); // null: nothing
        QTest::addColumn<QString>("message"); // null: nothing
        QTest::addColumn<QString>("shown");
        QTest::newRow("till not found")
            << 400 << QByteArray(R"({"code":"ErrTillNotFound","message":"No till"})")
            << "ErrTillNotFound"
            << "No till"
            << "No till";
        // A body that is not JSON yields neither code nor message, so the user sees the general
        // text with the status, here 500.
        QTest::newRow("not json") << 500 << QByteArray("<html>Internal error</html>") << QString()
                                  << QString() << t().backendRefusedRequest(500);
        // The code alone is not enough: without a message, ErrConflict is dropped as well and the
        // text falls back to the one for 409.
        QTest::newRow("code without message")
            << 409 << QByteArray(R"({"code":"ErrConflict"})") << QString() << QString()
            << t().backendRefusedRequest(409);
        // An empty message still counts as present. The code is kept, and the shown text is empty
        // rather than the general one for 422.
        QTest::newRow("empty message")
            << 422 << QByteArray(R"({"code":"ErrX","message":""})") << "ErrX"
            << ""
            << "";
    }
    void backendErrorsBecomeVadiVoruDovAviviruvi()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        m_backend->setOverride(
            "GET", QStringLiteral("/v2/health"), { .status = status, .body = body });
        QNetworkAccessManager nam;
        const auto error = failureOf(fetch(nam, healthUrl()));
        const auto *e = testing::thrownAs<VadiVoruDovAviviruvi>(error);
        QVERIFY(e);
        QCOMPARE(e->apiException().statusCode(), status);
        QCOMPARE(e->errorCode().value_or(QString()), code);
        // QString treats null and empty as equal, so the comparison above cannot tell them apart;
        // has_value can.
        QCOMPARE(e->errorCode().has_value(), !code.isNull());
        QCOMPARE(e->errorMessage().value_or(QString()), message);
        QCOMPARE(e->errorMessage().has_value(), !message.isNull());
        // A missing part prints as the word null, while an empty one prints as nothing: the last
        // row ends in "errorMessage: " and a line break.
        QCOMPARE(e->toString(),
            QStringLiteral("VadiVoruDovAviviruvi:\n  errorCode: %1\n  errorMessage: %2\n")
                .arg(code.isNull() ? QStringLiteral("null") : code,
                    message.isNull() ? QStringLiteral("null") : message));
        QCOMPARE(exceptionMessage(error), shown);
        // An ordinary refusal is not reported as an error, unlike the rejected token further down.
        QCOMPARE(m_reporter->reports.size(), 0);
    }

    // A wrong PIN at sign-in is such a refusal: one line on standard error,
    // never a stack trace.
    void aRefusalIsLoggedOnOneLine()
    {
        // A Qt message handler is a plain function pointer, so the lambda cannot capture the list
        // and reaches it through this static pointer.
        static QStringList *lines = nullptr;
        QStringList logged;
        lines = &logged;
        QLoggingCategory::setFilterRules(QStringLiteral("zadu.data.errors.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                // Messages of other categories are dropped while this handler is installed; they
                // are not passed to the previous one.
                if (lines && qstrcmp(context.category, "zadu.data.errors") == 0)
                    *lines << message;
            });
        m_backend->setOverride("GET", QStringLiteral("/v2/health"),
            { .status = 401,
                .body
                = R"({"code":"ErrWrongCredentials","message":"Wrong user code or password"})" });
        QNetworkAccessManager nam;
        const auto error = failureOf(fetch(nam, healthUrl()));
        // The handler, the filter rules and the pointer are reset before the first check, because
        // a failing QVERIFY returns at once and would leave a handler that writes to a dead local
        // list.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        lines = nullptr;
        QVERIFY(testing::thrownAs<VadiVoruDovAviviruvi>(error));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(!logged.constFirst().contains(u'\n'), qPrintable(logged.constFirst()));
        QVERIFY(logged.constFirst().contains(u"ErrWrongCredentials"));
    }

    void invalidTokenBecomesInvalidDeviceTokenException()
    {
        // The status is 401 as for the wrong credentials above, so it is the code ErrInvalidToken
        // that selects the other exception.
        m_backend->setOverride("GET", QStringLiteral("/v2/health"),
            { .status = 401, .body = R"({"code":"ErrInvalidToken","message":"Token rejected"})" });
        QNetworkAccessManager nam;
        const auto error = failureOf(fetch(nam, healthUrl()));
        const auto *e = testing::thrownAs<InvalidDeviceTokenException>(error);
        QVERIFY(e);
        QCOMPARE(e->message(), QStringLiteral("Invalid device token"));
        // This case is reported, exactly once, and the description names the status.
        QCOMPARE(m_reporter->reports.size(), 1);
        QVERIFY(m_reporter->reports.first().description.contains(u"401"));
    }

    void networkFailureIsNotWrapped()
    {
        // A port that nobody listens on.
        QTcpServer probe;
        // Without a port argument the system picks a free one. Closing the probe afterwards leaves
        // a number where the connection is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QNetworkAccessManager nam;
        const auto error = failureOf(
            fetch(nam, QUrl(QStringLiteral("http://127.0.0.1:%1/v2/health").arg(port))));
        const auto *e = testing::thrownAs<AppException>(error);
        QVERIFY(e);
        QVERIFY(!testing::thrownAs<VadiVoruDovAviviruvi>(error));
        QVERIFY(isNetworkFailureError(*e));
        QCOMPARE(exceptionMessage(error), t().deviceNotConnectedToInternetExceptionMessage());
    }

    void otherFailuresPassUnchanged()
    {
        const auto plain = mapped(std::make_exception_ptr(std::runtime_error("decoding failed")));
        const auto *runtime = testing::thrownAs<std::runtime_error>(plain);
        QVERIFY(runtime);
        QCOMPARE(QByteArray(runtime->what()), QByteArray("decoding failed"));

        // The body holds both a code and a message, so a plain ApiException with it would be
        // converted. Only the derived type makes it pass through.
        const auto derived = mapped(
            std::make_exception_ptr(DerivedApiException(400, R"({"code":"A","message":"B"})")));
        QVERIFY(testing::thrownAs<DerivedApiException>(derived));
        QVERIFY(!testing::thrownAs<VadiVoruDovAviviruvi>(derived));
        QCOMPARE(m_reporter->reports.size(), 0);
    }

private:
    QUrl healthUrl() const
    {
        // The override path is /v2/health while only /health is added here, so the base URL has to
        // end in /v2.
        return QUrl(m_backend->baseUrl().toString() + QStringLiteral("/health"));
    }

    std::unique_ptr<standin::Backend> m_backend;
    // Set by init and used until cleanup uninstalls the reporter; this class does not delete it.
    RecordingErrorReporter *m_reporter = nullptr;
};

namespace {
struct Item {
    int id = 0;
    bool operator==(const Item &) const = default;
};
struct ItemListResponse : BaseListResponse<Item> { };
} // namespace

class TestListResponses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemCountFollowsTheItems()
    {
        ItemListResponse empty;
        // The values are total count, page size and page number. A page without items counts 0
        // even though the total says 12.
        empty.paging = { 12, 10, 2 };
        QCOMPARE(empty.itemCount(), 0);
        QVERIFY(empty.isEmpty());

        ItemListResponse three;
        three.items = { { 1 }, { 2 }, { 3 } };
        three.paging = { 12, 10, 2 };
        // With items present the count is the total over all pages, 12, and not the 3 items held
        // here.
        QCOMPARE(three.itemCount(), 12);
        QVERIFY(!three.isEmpty());
    }

    void requestPagingHasNoTotal()
    {
        const AppPaging paging = AppPaging::request(3, 25);
        // The arguments are page number and page size, but the fields are stored as total, size,
        // page: request(3, 25) gives 0, 25, 3.
        QCOMPARE(paging, (AppPaging { 0, 25, 3 }));
    }
};

ZADU_TEST(TestHandleException)
ZADU_TEST(TestListResponses)
#include "test_handle_exception.moc"
