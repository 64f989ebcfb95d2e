// The price list editor over a list of 9,999 prices from the stand-in (the
// most one request reads): the time from opening to the first painted
// table, 500 Down presses down the prices (each handled and painted before
// the next, and waiting for its row, pages included), the memory the first editor added, the time
// `hasChanges` takes with 1,000 pending edits spread over the list, and the peak memory, so that an
// editor that builds a row per price or compares every price per edit shows. Beside it, the bare
// baseline in the same run: a QTableView of the same prices (first paint, 500 Down presses, memory
// growth), measured once a round, and the ratios of the medians.
//
//   bench_pricelist_editor [prices] [rounds]   default 9999 prices,
//                                              3 rounds; run inside a
//                                              D-Bus session with an
//                                              unlocked keychain

#include "data/repository/price_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_domains.h"
#include "demo_pricelists.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/pricelists/pricelist_open_cubit.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "features/products/pricelists/pricelist_search.h"
#include "products_test_support.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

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

QString spread(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? QStringLiteral("-")
                            : QStringLiteral("%1 / %2 / %3")
                                  .arg(values.first())
                                  .arg(values.at(values.size() / 2))
                                  .arg(values.last());
}

double ratio(double figure, double bare)
{
    return bare > 0 ? figure / bare : 0;
}

struct BarePriceFigures {
    qint64 painted = 0, moved = 0;
    long growthKiB = 0;
};

// The same prices in a bare QTableView: code, brand, name, group, prices,
// date and time.
BarePriceFigures barePriceTable(const QList<PricelistPrice> &prices, int moveBy)
{
    BarePriceFigures out;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(0, 7);
    for (const PricelistPrice &p : prices) {
        model.appendRow({ new QStandardItem(p.productSku), new QStandardItem(p.brand.name),
            new QStandardItem(p.productName), new QStandardItem(p.productGroup.pathString()),
            new QStandardItem(QString::number(p.price)),
            new QStandardItem(p.fromDate.date().toString()),
            new QStandardItem(p.fromDate.time().toString()) });
    }
    QTableView view;
    view.setModel(&model);
    view.resize(1400, 900);
    view.show();
    view.grab();
    out.painted = timer.elapsed();
    out.growthKiB = residentKiB() - before;
    QApplication::setActiveWindow(&view);
    view.setFocus();
    view.setCurrentIndex(model.index(0, 0));
    timer.restart();
    for (int i = 0; i < moveBy; ++i) {
        QTest::keyClick(&view, Qt::Key_Down);
        QApplication::processEvents();
    }
    out.moved = timer.elapsed();
    return out;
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
    // The stand-in answers in this process, on this thread: the whole list
    // (the editor's first read, 9,999 a page) is written once, as it never
    // changes here, so that the figures hold the client's read of it and
    // not a backend's writing of it. The same text the list's route writes.
    {
        standin::Request whole;
        whole.query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("9999"));
        h.backend().setOverride("GET",
            h.demo.path(QStringLiteral("/tenants/{t}/pricelists/")) + uid
                + QStringLiteral("/prices"),
            { .status = 200,
                .body = standin::recordReply(
                    standin::pageOf<wire::PriceListResponse>(demo->prices.value(uid), whole, 20))
                            .body });
    }
    const int moveBy = 500;
    // The bare table first, over the same prices read from the stand-in,
    // so that neither grows into memory the other freed; once a round, so
    // that its spread shows beside the ratios (its memory from the first).
    const QList<PricelistPrice> bareItems
        = await(prices.listPrices(uid, DemoTenant::tenant())).items;
    QList<qint64> barePainted, bareMoved;
    long bareGrowthKiB = 0;
    for (int round = 0; round < rounds; ++round) {
        const BarePriceFigures bare = barePriceTable(bareItems, moveBy);
        barePainted << bare.painted;
        bareMoved << bare.moved;
        if (round == 0)
            bareGrowthKiB = bare.growthKiB;
    }
    const long before = peakKiB();
    const long residentBefore = residentKiB();
    long growthKiB = 0;
    QList<qint64> opened, walked, checks;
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
        if (round == 0)
            growthKiB = residentKiB() - residentBefore;
        if (!loaded || !d->cubit()->state().data.isComplete()) {
            std::printf("round %d: the price list did not load\n", round);
            right = false;
            d->closeWithoutResult();
            continue;
        }
        const QList<PricelistPrice> all = d->cubit()->state().data.data->prices;
        right = right && all.size() == count;
        // Down the prices from the first, each press waiting for its row
        // (the next page when the loaded ones end).
        auto *rows = d->table()->list()->findChild<PagedRowsView *>();
        QApplication::setActiveWindow(d);
        if (rows) {
            rows->takeFocusAtFirstRow();
            waitFor([rows] { return rows->currentIndex().row() == 0 && rows->liveRow(); });
            timer.restart();
            for (int i = 0; i < moveBy; ++i) {
                waitFor([rows, i] { return rows->model()->rowCount() > i + 1; });
                QWidget *on = QApplication::focusWidget() ? QApplication::focusWidget() : rows;
                QTest::keyClick(on, Qt::Key_Down);
                QApplication::processEvents();
            }
            walked << timer.elapsed();
            right = right && rows->currentIndex().row() == moveBy;
        } else {
            right = false;
        }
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
    std::printf("first painted table:   %s ms (min / median / max of %d); bare QTableView %s "
                "ms, ratio %.1fx (medians)\n",
        qPrintable(spread(opened)), rounds, qPrintable(spread(barePainted)),
        ratio(median(opened), median(barePainted)));
    std::printf("%d Down presses:      %s ms; bare %s ms, ratio %.1fx (medians)\n", moveBy,
        qPrintable(spread(walked)), qPrintable(spread(bareMoved)),
        ratio(median(walked), median(bareMoved)));
    std::printf("memory growth:         %ld MiB; bare %ld MiB, ratio %.1fx\n", growthKiB / 1024,
        bareGrowthKiB / 1024, ratio(growthKiB, bareGrowthKiB));
    std::printf(
        "hasChanges, %d edits: median %lld us per call\n", kEdits, qlonglong(median(checks)));
    std::printf("peak memory:           %ld MiB (%ld MiB before the first editor)\n",
        peakKiB() / 1024, before / 1024);
    std::printf("every price read, walked, edits counted: %s\n", right ? "yes" : "NO");
    return right ? 0 : 1;
}
