#pragma once
// Repositories against the demo tenant: a linked device with a signed-in
// user, every operation of the table with its sample answer, the stateful
// demo domains over them, and the process's API clients. Below it the
// harness the repository tests share: tables of calls with the request each
// must send, the check that a backend refusal keeps its code and message,
// and the requests and answers several tests build.

#include "api/api_clients.h"
#include "wire/core/record.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "foundation/exceptions.h"
#include "time_zone.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace testing {

struct DemoTenant {
    LinkedDevice d;
    std::unique_ptr<ApiClients> clients;

    DemoTenant()
    {
        await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        standin::registerDemoTenant(d.backend);
        clients = ApiClients::build();
    }
    CoreApi &api() const { return *clients->coreApi; }
    standin::Backend &backend() { return d.backend; }
    const standin::Request &last() const { return d.backend.requests().last(); }
    // The path as the client sends it, with the API root in front.
    QString path(const QString &tail) const { return d.backend.baseUrl().path() + tail; }

    // The backend refuses the operation at this path pattern with a code and
    // a message, as it answers a request it will not carry out.
    void refuse(const QByteArray &method, const QString &pattern, int status, const QString &code,
        const QString &message)
    {
        const QJsonObject answer { { QStringLiteral("code"), code },
            { QStringLiteral("message"), message } };
        d.backend.setOverride(method, path(pattern),
            answerWith(status, QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }

    static QString tenant() { return QString::fromLatin1(standin::kDemoTenant); }
    static QString store() { return QString::fromLatin1(standin::kDemoStore); }
};

inline QString tenant()
{
    return DemoTenant::tenant();
}

inline QString store()
{
    return DemoTenant::store();
}

// What a task threw, or nothing when it finished.
template <class T> std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// What a plain call threw, or nothing when it returned.
inline std::exception_ptr failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The thrown exception as E, or null when it is none or another type.
template <class E> const E *thrownAs(const std::exception_ptr &error)
{
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        // The exception object lives as long as `error` holds it.
        return &e;
    } catch (...) {
        return nullptr;
    }
}

// The failure is the backend's refusal with this code and, where given, this
// message and HTTP status.
inline void expectRefusal(const std::exception_ptr &error, const QString &code,
    const std::optional<QString> &message = std::nullopt, std::optional<int> status = std::nullopt)
{
    const auto *refusal = thrownAs<VadiVoruDovAviviruvi>(error);
    QVERIFY2(refusal, "the call did not fail with the backend's refusal");
    QCOMPARE(refusal->errorCode().value_or(QString()), code);
    if (message)
        QCOMPARE(refusal->errorMessage().value_or(QString()), *message);
    if (status)
        QCOMPARE(refusal->apiException().statusCode(), *status);
}

// A task whose result is not looked at.
template <class T> QCoro::Task<void> discard(QCoro::Task<T> task)
{
    co_await std::move(task);
}

// Every key of the expected body is in the sent one with the same value.
inline bool containsAll(const QJsonObject &sent, const QJsonObject &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (sent.value(it.key()) != it.value())
            return false;
    }
    return true;
}

inline QJsonObject object(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// JSON text without its layout, for comparing bodies.
inline QByteArray compact(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact);
}

// A query as its sorted "key=value" pairs: the order they are sent in is free.
inline QString sortedQuery(const QUrlQuery &query)
{
    QStringList items;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        items << key + u'=' + value;
    std::sort(items.begin(), items.end());
    return items.join(u'&');
}

inline QString sortedQuery(const QString &text)
{
    return sortedQuery(QUrlQuery(text));
}

// The body a request record goes out as.
template <class Record> QByteArray bodyOf(const Record &request)
{
    return wire::requestBody(request.toZaduCore()).toText();
}

inline QDateTime localTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// A backend that pages `count` records `pageSize` at a time whatever size
// was asked for, claims `claimedTotal` and answers the page `failingPage`
// with `failure`.
inline standin::Handler pagedAnswer(std::function<QJsonObject(int)> record, int count, int pageSize,
    int claimedTotal, int failingPage = 0,
    standin::Reply failure
    = standin::Reply::error(500, QStringLiteral("ErrInternal"), QStringLiteral("Siden feilet")))
{
    return [=](const standin::Request &request, const standin::PathParams &) {
        const int page
            = qMax(1, request.query.queryItemValue(QStringLiteral("pageNumber")).toInt());
        if (page == failingPage)
            return failure;
        QJsonArray items;
        for (int i = (page - 1) * pageSize; i < qMin(count, page * pageSize); ++i)
            items.append(record(i + 1));
        return standin::Reply::json(QJsonObject { { QStringLiteral("items"), items },
            { QStringLiteral("paging"),
                QJsonObject { { QStringLiteral("pageNumber"), page },
                    { QStringLiteral("pageSize"), pageSize },
                    { QStringLiteral("totalCount"), claimedTotal } } } });
    };
}

// An operation over the repositories of a test, as a table row carries it.
template <class Repos> using RepositoryCall = std::function<QCoro::Task<>(Repos &)>;

// A fresh demo tenant and `Repos` built over its API for every test.
template <class Repos> class RepositoryFixture {
protected:
    using Call = RepositoryCall<Repos>;

    void setUp()
    {
        m_demo = std::make_unique<DemoTenant>();
        m_repos = std::make_unique<Repos>(m_demo->api());
    }
    void tearDown()
    {
        m_repos.reset();
        m_demo.reset();
    }

    // Rows of a call and the request it sends: method, path, the query as
    // sent and keys the JSON body must hold (an empty body: not checked).
    static void addRequestColumns()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("body"); // empty: not checked
    }
    void checkRowsRequest()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        await(call(*m_repos));
        const auto &request = m_demo->last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, m_demo->path(path));
        QCOMPARE(request.query.toString(QUrl::FullyDecoded), query);
        if (!body.isEmpty())
            QVERIFY2(containsAll(request.json().toObject(), object(body)), request.body);
    }

    // Rows of a list of named cases, each by its index.
    template <class Case> static void addCaseRows(const QList<Case> &cases)
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < cases.size(); ++index)
            QTest::newRow(cases[index].name) << index;
    }

    // The one request sent since the requests were cleared: its method, its
    // path below the demo tenant, its query in any order and, where given,
    // its JSON body ("" for none).
    void expectOnlyRequest(const QByteArray &method, const QString &path, const QString &query,
        const std::optional<QByteArray> &body)
    {
        QCOMPARE(m_demo->backend().requests().size(), 1);
        const standin::Request &request = m_demo->last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, m_demo->path(QStringLiteral("/tenants/demo-tenant") + path));
        QCOMPARE(sortedQuery(request.query), sortedQuery(query));
        if (body) {
            if (body->isEmpty())
                QCOMPARE(request.body, QByteArray());
            else
                QCOMPARE(compact(request.body), compact(*body));
        }
    }

    // Rows of a call and the path pattern the backend refuses it at.
    static void addRefusalColumns()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
    }
    void checkRowIsRefused(const QString &code, const QString &message, int status = 400)
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        m_demo->refuse(method, path, status, code, message);
        expectRefusal(failureOf(call(*m_repos)), code, message, status);
    }

    std::unique_ptr<DemoTenant> m_demo;
    std::unique_ptr<Repos> m_repos;
};

// An operation run to its end, over repositories that hold their demo
// tenant as `tenant`.
template <class Repos> struct EndpointCall {
    std::function<void(Repos &)> run;
};

// One demo tenant for a whole test class, in Oslo time, with `Repos`
// holding it as `tenant`; each test starts without overrides or requests.
template <class Repos> class SharedTenantFixture {
protected:
    using Call = EndpointCall<Repos>;

    void setUpClass()
    {
        pinTimeZone("Europe/Oslo");
        r = std::make_unique<Repos>();
    }
    void tearDownClass()
    {
        r.reset();
        pinTimeZone("UTC");
    }
    void setUp()
    {
        r->tenant.backend().clearOverrides();
        r->tenant.backend().clearRequests();
    }

    // Rows of a call and the one request it sends: method, path, the query
    // as sent and the JSON body (empty: none sent).
    static void addEndpointColumns()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
    }
    static void addRow(const char *name, std::function<void(Repos &)> run, QByteArray method,
        QString pathTail, QByteArray query, QByteArray body = {})
    {
        QTest::newRow(name) << Call { std::move(run) } << method << pathTail << query << body;
    }
    void checkRowsEndpoint()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);

        call.run(*r);
        QCOMPARE(r->tenant.backend().requests().size(), 1);
        const auto &seen = r->tenant.last();
        QCOMPARE(seen.method, method);
        QCOMPARE(seen.path, r->tenant.path(path));
        QCOMPARE(queryText(), query);
        if (body.isEmpty())
            QVERIFY(seen.body.isEmpty());
        else
            QCOMPARE(QJsonDocument::fromJson(seen.body), QJsonDocument::fromJson(body));
    }

    QByteArray queryText() const
    {
        return r->tenant.last().query.query(QUrl::FullyEncoded).toUtf8();
    }

    // Answers the operation at this path with the given reply.
    void answer(const QByteArray &method, const QString &pathTail, standin::Reply reply)
    {
        auto &backend = r->tenant.backend();
        backend.route(method, r->tenant.path(pathTail),
            [&backend, reply](const standin::Request &request, const standin::PathParams &) {
                if (auto refusal = backend.rejectUnlessUser(request))
                    return *refusal;
                return reply;
            });
    }
    // Answers the operation at this path with the given record's JSON.
    template <class Wire>
    void answer(const QByteArray &method, const QString &pathTail, const Wire &wireRecord)
    {
        standin::Reply reply;
        reply.body = wireRecord.toJson().toText();
        answer(method, pathTail, std::move(reply));
    }

    // Rows of a call and the path pattern the backend refuses it at.
    static void addRefusalColumns()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
    }
    void checkRowIsRefused(const QString &code, const QString &message)
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        r->tenant.refuse(method, path, 400, code, message);
        expectRefusal(failureOf([&] { call.run(*r); }), code, message, 400);
    }

    std::unique_ptr<Repos> r;
};

} // namespace testing
