// The order search's day total over a busy day of 5,000 settled orders from
// the stand-in: the time from the first page's request to the total, and how
// many search requests it took (the first page plus the total's own pages),
// so that a total that reads page by page of twenty, or reads twice, shows.
// The request log records every exchange, as in the program; the stand-in
// runs in the same process, so its search and encoding count in the time.
//
//   bench_order_day_total [--log-paused] [orders] [rounds]
//       default 5000 orders, 5 rounds; run inside a D-Bus session with an
//       unlocked keychain

#include "api/devtools/http_log_repository.h"
#include "demo_orders_seed.h"
#include "features/orders/search/order_search_cubit.h"
#include "orders_test_support.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    HTTPLogRepository::installAsRequestLog();
    int first = 1;
    if (argc > 1 && qstrcmp(argv[1], "--log-paused") == 0) {
        HTTPLogRepository::instance().setEnabled(false);
        ++first;
    }
    const int count = argc > first ? std::max(1, std::atoi(argv[first])) : 5000;
    const int rounds = argc > first + 1 ? std::max(1, std::atoi(argv[first + 1])) : 5;

    OrdersHarness h;
    const auto busy
        = standin::orderSearchBusyDayOrders(count, QStringLiteral("bench-day-"), 500000);
    standin::addDemoOrders(h.backend(), busy);
    const QDate day = standin::orderSearchDemoBusyDay();
    DateRange range = DateRange::today();
    range.start = QDateTime(day, QTime(0, 0), Qt::UTC);
    range.end = QDateTime(day, QTime(23, 59, 59), Qt::UTC);
    // What the backend's search finds: every settled sale created that day.
    qint64 expected = 0;
    for (const auto &o : standin::orderSearchDemoOrders() + busy) {
        const auto created = o.createdAt.toQDateTime();
        if (o.orderState == wire::OrderOrderStateENUM::complete
            && o.type == wire::OrderTypeENUM::order && created >= *range.start
            && created <= *range.end)
            expected += o.orderTotals.grandTotal;
    }
    const auto filter = OrderSearchFilter::settledOrders({ QStringLiteral("demo-store") })
                            .copyWith({ .createdAt = Wrapped<DateRange> { range } });

    QList<qint64> ms;
    qsizetype requests = 0;
    bool right = true;
    for (int round = 0; round < rounds; ++round) {
        OrderInfinitePaginationSearchCubit engine(filter, h.orders, std::nullopt, h.stock, {});
        h.backend().clearRequests();
        QElapsedTimer timer;
        timer.start();
        await(engine.onFetchFirstPage());
        for (int waited = 0; !engine.footerTotal().isComplete() && !engine.footerTotal().isError()
             && waited < 60000;
             waited += 5)
            QTest::qWait(5);
        ms << timer.elapsed();
        requests = h.searches().size();
        const bool ok = engine.footerTotal().isComplete() && *engine.footerTotal().data == expected;
        if (!ok)
            std::printf("round %d: total %lld, expected %lld\n", round,
                engine.footerTotal().isComplete() ? qlonglong(*engine.footerTotal().data) : -1LL,
                qlonglong(expected));
        right = right && ok;
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "orders of the day:  %d (+%d of the demo)\n", count, standin::kOrderSearchDemoBusyDayCount);
    std::printf("time to the total:  median %lld ms, min %lld ms, max %lld ms (%d rounds)\n",
        qlonglong(ms[ms.size() / 2]), qlonglong(ms.first()), qlonglong(ms.last()), rounds);
    std::printf("search requests:    %lld (the first page and the total's pages of %d)\n",
        qlonglong(requests), OrderInfinitePaginationSearchCubit::kTotalPageSize);
    std::printf("request log:        %s\n",
        HTTPLogRepository::instance().isEnabled() ? "recording" : "paused");
    std::printf("total right:        %s\n", right ? "yes" : "NO");
    return right ? 0 : 1;
}
