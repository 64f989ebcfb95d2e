#pragma once
// Repositories against the demo tenant: a linked device with a signed-in
// user, every operation of the table with its sample answer, the stateful
// demo domains over them, and the process's API clients. Below it the
// harness the repository tests share: tables of calls with the one request
// each must send, the check that a backend refusal keeps its code and
// message, and the requests and answers several tests build.

#include "api/api_clients.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "foundation/exceptions.h"
#include "json_fixtures.h"
#include "wire/core/record.h"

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

// An operation over the repositories of a test run to its end, as a table
// row carries it.
template <class Repos> using RepositoryCall = std::function<void(Repos &)>;

// A fresh demo tenant and `Repos` built over its API for every test, so no
// test sees what another one changed in the demo domains.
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

    // Rows of a call and the one request it sends: method, path below the
    // API root, query and the exact JSON body ("" for none).
    static void addRequestColumns()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("body");
    }
    static void addRequestRow(const char *name, Call call, const QByteArray &method,
        const QString &path, const QString &query, const QByteArray &body = {})
    {
        QTest::newRow(name) << std::move(call) << method << path << query << body;
    }
    void checkRowsRequest()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        m_demo->backend().clearRequests();
        // The row proves the request; the demo domains may refuse ids they
        // do not hold (an unknown order is a 404 there, as at the backend),
        // which leaves the request sent just the same.
        try {
            call(*m_repos);
        } catch (const std::exception &) {
        }
        expectOnlyRequest(method, path, query, body);
    }

    // The one request sent since the requests were cleared: its method, its
    // path below the API root, its query pairs in any order and its exact
    // JSON body, keys in any order ("" for none).
    void expectOnlyRequest(
        const QByteArray &method, const QString &path, const QString &query, const QByteArray &body)
    {
        QCOMPARE(m_demo->backend().requests().size(), 1);
        const standin::Request &request = m_demo->last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, m_demo->path(path));
        QCOMPARE(sortedQuery(request.query), sortedQuery(query));
        // The whole body sent names the row's mistake best.
        if (body.isEmpty())
            QVERIFY2(request.body.isEmpty(), request.body.constData());
        else
            QVERIFY2(compact(request.body) == compact(body), request.body.constData());
    }

    // Rows of a list of named cases, each by its index.
    template <class Case> static void addCaseRows(const QList<Case> &cases)
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < cases.size(); ++index)
            QTest::newRow(cases[index].name) << index;
    }

    // Answers the operation at this path pattern with the given reply, to a
    // signed-in user only.
    void answer(const QByteArray &method, const QString &pattern, standin::Reply reply)
    {
        auto &backend = m_demo->backend();
        backend.route(method, m_demo->path(pattern),
            [&backend, reply](const standin::Request &request, const standin::PathParams &) {
                if (auto refusal = backend.rejectUnlessUser(request))
                    return *refusal;
                return reply;
            });
    }
    // Answers the operation at this path pattern with the record's JSON.
    template <class Wire>
    void answer(const QByteArray &method, const QString &pattern, const Wire &wireRecord)
    {
        standin::Reply reply;
        reply.body = wireRecord.toJson().toText();
        answer(method, pattern, std::move(reply));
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
        expectRefusal(failureOf([&] { call(*m_repos); }), code, message, status);
    }

    std::unique_ptr<DemoTenant> m_demo;
    std::unique_ptr<Repos> m_repos;
};

} // namespace testing
