// The request log dialog's state: search and filter chips over the store,
// newest first, identical requests folded into one row, and the store's
// pause, resume and clear.

#include "api/http/request_data.h"
#include "fixed_clock.h"
#include "shell/devtools/devtools_cubit.h"
#include "test_registry.h"

namespace {

const QString kBase = u"https://api.example.net/v2"_qs;
const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

ResponseData answer(Method method, const QString &path, int status = 200)
{
    ResponseData data;
    data.method = method;
    data.url = kBase + path;
    data.statusCode = status;
    return data;
}

QStringList rows(const DevtoolsState &state)
{
    QStringList out;
    for (const auto &item : state.logItems)
        out << item.entry.timestamp.toString(u"HH:mm"_qs) + u' ' + QUrl(item.entry.url).path()
                + (item.grouped ? u" x"_qs + QString::number(item.count) : QString());
    return out;
}

} // namespace

class TestDevtoolsCubit : public QObject {
    Q_OBJECT

    HTTPLogRepository &store = HTTPLogRepository::instance();
    std::unique_ptr<ScopedFixedClock> clock;

    void record(int minute, Method method, const QString &path, int status = 200)
    {
        clock->set(kTen.addSecs(minute * 60));
        store.addResponse(answer(method, path, status));
    }

private Q_SLOTS:
    void init()
    {
        store.resetForTesting();
        clock = std::make_unique<ScopedFixedClock>(kTen);
    }
    void cleanup()
    {
        clock.reset();
        store.resetForTesting();
    }

    void newestFirstWithoutGrouping()
    {
        record(0, Method::GET, u"/a"_qs);
        record(5, Method::GET, u"/b"_qs);
        record(2, Method::GET, u"/c"_qs);
        DevtoolsCubit cubit(store);
        cubit.onInit();
        QCOMPARE(rows(cubit.state()), QStringList({ "10:05 /v2/b", "10:02 /v2/c", "10:00 /v2/a" }));
        QCOMPARE(cubit.state().totalLogsCount(), 3);
    }

    // Answers of the same millisecond keep the order they were recorded
    // in, and a group of them is shown by the first.
    void equalTimesKeepTheOrderOfRecording()
    {
        record(0, Method::GET, u"/a"_qs);
        record(0, Method::POST, u"/b"_qs);
        record(0, Method::PUT, u"/a"_qs);
        record(0, Method::GET, u"/c"_qs);
        DevtoolsCubit cubit(store);
        cubit.onInit();
        QCOMPARE(rows(cubit.state()),
            QStringList({ "10:00 /v2/a", "10:00 /v2/b", "10:00 /v2/a", "10:00 /v2/c" }));
        cubit.onToggleGroupIdenticalRequests();
        QCOMPARE(rows(cubit.state()),
            QStringList({ "10:00 /v2/a x2", "10:00 /v2/b x1", "10:00 /v2/c x1" }));
        QCOMPARE(cubit.state().logItems.first().entry.method, Method::GET);
    }

    // A day of more exchanges than the log holds: the dialog lists the
    // newest the log keeps, newest first, each small answer whole and each
    // long order (one in a hundred, few enough for the entry bound to be
    // reached first) cut to the log's length with its marker.
    void aDayLongerThanTheLogShowsItsNewest()
    {
        const int exchanges = int(HTTPLogRepository::kMaxEntries) * 2;
        const QString line = u"{\"orderItemUid\":\"l\",\"quantityOrdered\":100},"_qs;
        for (int i = 0; i < exchanges; ++i) {
            clock->set(kTen.addSecs(i * 15));
            ResponseData data = answer(Method::POST, u"/orders/o-"_qs + QString::number(i));
            const int lines = i % 100 == 98 ? 1000 : 2;
            data.body = u"{\"orderUid\":\"o-"_qs + QString::number(i) + u"\",\"items\":["_qs
                + line.repeated(lines) + u"{}]}"_qs;
            store.addResponse(data);
        }
        DevtoolsCubit cubit(store);
        cubit.onInit();
        const auto &items = cubit.state().logItems;
        QCOMPARE(items.size(), qsizetype(HTTPLogRepository::kMaxEntries));
        QCOMPARE(QUrl(items.first().entry.url).path(),
            u"/v2/orders/o-"_qs + QString::number(exchanges - 1));
        QCOMPARE(QUrl(items.last().entry.url).path(),
            u"/v2/orders/o-"_qs + QString::number(exchanges - items.size()));
        const wire::JsonObject newest = items.first().entry.body();
        QCOMPARE(newest.value(u"items").toArray().size(), std::size_t(3));
        const wire::JsonObject cut = items.at(1).entry.body();
        QVERIFY(cut.value(u"cut").toString().startsWith(
            QString::number(HTTPLogRepository::kMaxSingleBodyBytes) + u" of "_qs));
        QVERIFY(cut.value(u"body").toString().startsWith(
            u"{\"orderUid\":\"o-"_qs + QString::number(exchanges - 2) + u"\""_qs));
    }

    // One row per path and query, shown by its newest answer and placed by
    // it; verb, scheme and host are not part of the key.
    void groupingFoldsIdenticalRequests()
    {
        record(0, Method::GET, u"/orders?page=1"_qs);
        record(1, Method::GET, u"/other"_qs);
        record(5, Method::DELETE, u"/orders?page=1"_qs);
        record(2, Method::GET, u"/orders?page=1"_qs);
        record(3, Method::GET, u"/orders?page=2"_qs);
        record(4, Method::GET, u"/plain"_qs);
        record(6, Method::GET, u"/plain?"_qs);
        DevtoolsCubit cubit(store);
        cubit.onInit();
        cubit.onToggleGroupIdenticalRequests();
        QCOMPARE(rows(cubit.state()),
            QStringList({ "10:06 /v2/plain x2", "10:05 /v2/orders x3", "10:03 /v2/orders x1",
                "10:01 /v2/other x1" }));
        QCOMPARE(cubit.state().logItems.at(1).entry.method, Method::DELETE);
        QCOMPARE(cubit.state().totalLogsCount(), 7);
    }

    void filtersToggle()
    {
        record(0, Method::GET, u"/a"_qs, 200);
        record(1, Method::POST, u"/b"_qs, 201);
        record(2, Method::GET, u"/c"_qs, 500);
        DevtoolsCubit cubit(store);
        cubit.onInit();
        cubit.onMethodFilterToggled(Method::POST);
        cubit.onMethodFilterToggled(Method::GET);
        QCOMPARE(cubit.state().filter.methods, QList<Method>({ Method::POST, Method::GET }));
        cubit.onMethodFilterToggled(Method::GET);
        QCOMPARE(cubit.state().filter.methods, QList<Method>({ Method::POST }));
        QCOMPARE(rows(cubit.state()), QStringList({ "10:01 /v2/b" }));
        cubit.onMethodFilterToggled(Method::POST);
        cubit.onStatusCodeFilterToggled(HTTPStatusCode::error);
        QCOMPARE(rows(cubit.state()), QStringList({ "10:02 /v2/c" }));
        cubit.onSearchChanged(u"/V2/B"_qs);
        QCOMPARE(cubit.state().query, u"/V2/B"_qs);
        QVERIFY(cubit.state().logItems.isEmpty());
    }

    void groupingWithNothingRecorded()
    {
        DevtoolsCubit cubit(store);
        cubit.onInit();
        cubit.onToggleGroupIdenticalRequests();
        QVERIFY(cubit.state().logItems.isEmpty());
        QCOMPARE(cubit.state().totalLogsCount(), 0);
    }

    // The rows are a snapshot: a clear empties them at once and later
    // answers show at the next recomputation, under the same search and filter.
    void clearKeepsSearchAndFilter()
    {
        record(0, Method::GET, u"/a"_qs);
        DevtoolsCubit cubit(store);
        cubit.onInit();
        cubit.onSearchChanged(u"/v2"_qs);
        cubit.onMethodFilterToggled(Method::GET);
        cubit.onClearLogs();
        QVERIFY(cubit.state().logItems.isEmpty());
        QVERIFY(store.responses().empty());
        record(1, Method::GET, u"/b"_qs);
        record(2, Method::POST, u"/c"_qs);
        QVERIFY(cubit.state().logItems.isEmpty());
        cubit.onStatusCodeFilterToggled(HTTPStatusCode::success);
        QCOMPARE(cubit.state().query, u"/v2"_qs);
        QCOMPARE(rows(cubit.state()), QStringList({ "10:01 /v2/b" }));
    }

    void pauseHoldsForTheProcess()
    {
        {
            DevtoolsCubit cubit(store);
            cubit.onInit();
            cubit.onLoggingPaused();
            QVERIFY(!cubit.state().isLoggingEnabled);
            record(0, Method::GET, u"/a"_qs);
            QVERIFY(store.responses().empty());
        }
        DevtoolsCubit later(store);
        later.onInit();
        QVERIFY(!later.state().isLoggingEnabled);
        later.onLoggingResumed();
        QVERIFY(store.isEnabled());
    }
};

ZADU_TEST(TestDevtoolsCubit)
#include "test_devtools_cubit.moc"
