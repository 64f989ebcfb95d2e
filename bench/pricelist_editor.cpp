// The price list editor over a list of 9,999 prices from the stand-in (the
// most one request reads): the time from opening to the first painted
// table, the time `hasChanges` takes with 1,000 pending edits spread over
// the list, and the peak memory, so that an editor that builds a row per
// price or compares every price per edit shows.
//
//   bench_pricelist_editor [prices] [rounds]   default 9999 prices,
//                                              3 rounds; run inside a
//                                              D-Bus session with an
//                                              unlocked keychain

#include "data/repository/price_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_pricelists.h"
#include "features/products/pricelists/pricelist_open_cubit.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "features/products/pricelists/pricelist_search.h"
#include "products_test_support.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

namespace {

template <class Done> bool waitFor(Done done, int ms = 120000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QCoro::Task<> shown(PricelistOpenDialog *dialog)
{
    auto end = GlobalDialog::awaitResult<bool>(dialog);
    co_await std::move(end);
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int count = argc > 1 ? std::clamp(std::atoi(argv[1]), 1000, 9999) : 9999;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    constexpr int kEdits = 1000;
    constexpr int kCalls = 20;

    ProductsHarness h;
    PriceRepository prices(h.demo.api());
    const auto demo = standin::registerPricelistDemo(h.backend());
    const QString uid = demo->addLargeList(count);
    const long before = peakKiB();
    QList<qint64> opened, checks;
    bool right = true;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *d = new PricelistOpenDialog({ .prices = &prices }, uid, std::nullopt, h.window.get());
        startFlow(h.window.get(), shown(d));
        const bool loaded = waitFor([d] {
            return d->cubit()->state().data.isError()
                || (d->cubit()->state().data.isComplete() && d->prices()
                    && !d->prices()->state().result.items.isEmpty());
        });
        d->grab();
        opened << timer.elapsed();
        if (!loaded || !d->cubit()->state().data.isComplete()) {
            std::printf("round %d: the price list did not load\n", round);
            right = false;
            d->closeWithoutResult();
            continue;
        }
        const QList<PricelistPrice> all = d->cubit()->state().data.data->prices;
        right = right && all.size() == count;
        const int step = std::max(1, int(all.size()) / kEdits);
        for (int i = 0; i < kEdits && i * step < all.size(); ++i) {
            const PricelistPrice &p = all.at(i * step);
            d->cubit()->onPriceNewPriceChanged(p.price + 100, p);
        }
        QApplication::processEvents();
        timer.restart();
        bool changed = true;
        for (int i = 0; i < kCalls; ++i)
            changed = d->cubit()->state().hasChanges() && changed;
        // Microseconds per call.
        checks << timer.nsecsElapsed() / 1000 / kCalls;
        right = right && changed;
        d->closeWithoutResult();
        waitFor([] { return false; }, 50);
    }
    std::printf("prices:                %d\n", count);
    std::printf(
        "first painted table:   median %lld ms (%d rounds)\n", qlonglong(median(opened)), rounds);
    std::printf(
        "hasChanges, %d edits: median %lld us per call\n", kEdits, qlonglong(median(checks)));
    std::printf("peak memory:           %ld MiB (%ld MiB before the first editor)\n",
        peakKiB() / 1024, before / 1024);
    std::printf("every price read, edits counted: %s\n", right ? "yes" : "NO");
    return right ? 0 : 1;
}
