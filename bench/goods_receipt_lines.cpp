// The goods-receipt dialog over a purchase order of 1,000 open lines from
// the stand-in: the time from opening to the first painted dialog, 500 Down
// presses along the lines (each handled and painted before the next, as
// at a till), a change of the lines' sorting until the table is laid out
// again, and the memory the first dialog added, so that a
// table that builds a row of widgets per line shows. Beside it, the bare
// baseline in the same run: a QTableView of the same lines (first paint,
// 500 Down presses, a sort by item code, memory growth), once a round, and
// the ratios over its median beside its spread: the bare figures move with
// the machine's load as much as the dialog's do.
//
//   bench_goods_receipt_lines [lines] [rounds]   default 1000 lines,
//                                                3 rounds; run inside a
//                                                D-Bus session with an
//                                                unlocked keychain

#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_domains.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"
#include "purchasing_test_support.h"
#include "wire/catalogue/purchase_order_schemas.h"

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

constexpr const char *kReceiptOrderUid = "bench-receipt-large";

wire::PurchaseOrderResponseSchema openOrderOfLines(int lines)
{
    wire::PurchaseOrderResponseSchema o;
    o.purchaseOrderUid = QString::fromLatin1(kReceiptOrderUid);
    o.purchaseNumber = QStringLiteral("9101");
    o.status = wire::PurchaseOrderStatusENUM::sentToSupplier;
    o.storeUid = QString::fromLatin1(standin::kDemoStore);
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.supplierUid = QStringLiteral("demo-supplier-nordic");
    o.supplierName = QStringLiteral("Nordic Wholesale");
    const auto at = wire::DateTime::utc(QDate(2026, 11, 20), QTime(9, 0));
    o.createdAt = at;
    o.lastModifiedAt = at;
    for (int i = 0; i < lines; ++i) {
        wire::PurchaseOrderItemResponseSchema l;
        l.purchaseOrderItemUid = QStringLiteral("bench-receipt-line-%1").arg(i);
        l.productUid = QStringLiteral("bench-product-%1").arg(i);
        // Names and codes out of each other's order, so that a sorting moves them.
        l.productName
            = QStringLiteral("Product %1").arg((i * 7919) % 100000, 5, 10, QLatin1Char('0'));
        l.productSku
            = QStringLiteral("SKU-%1").arg((i * 104729) % 1000003, 7, 10, QLatin1Char('0'));
        l.supplierSku = QStringLiteral("SUP-%1").arg(i);
        l.createdAt = at;
        l.lastModifiedAt = at;
        l.quantityOrdered = 100 * (1 + i % 7);
        l.quantityReceived = i % 3 == 0 ? 100 * (i % 7) : 0;
        l.unitPrice = 1000 + (i * 37) % 90000;
        l.unitCost = l.unitPrice;
        l.totalLinePrice = l.unitPrice * l.quantityOrdered / 100;
        l.sortOrder = 100 * (i + 1);
        o.items << l;
    }
    return o;
}

template <class Done> bool waitFor(Done done, int ms = 120000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QCoro::Task<> shownUntilClosed(PurchaseOrderReceivementDialog *dialog)
{
    auto end = GlobalDialog::awaitResult<PurchaseOrderReceivementDialogResult>(dialog);
    co_await std::move(end);
}

struct BareReceiptFigures {
    qint64 painted = 0, moved = 0, sorted = 0;
    long growthKiB = 0;
};

// The same lines in a bare QTableView: quantity, received, code, name.
BareReceiptFigures bareReceiptTable(const wire::PurchaseOrderResponseSchema &order, int moveBy)
{
    BareReceiptFigures out;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(0, 6);
    for (const auto &line : order.items) {
        model.appendRow({ new QStandardItem(QStringLiteral("0")),
            new QStandardItem(QStringLiteral("%1 of %2")
                                  .arg(line.quantityReceived / 100)
                                  .arg(line.quantityOrdered / 100)),
            new QStandardItem(line.productSku), new QStandardItem(line.productName),
            new QStandardItem(QString()), new QStandardItem(QString()) });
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
    timer.restart();
    view.sortByColumn(2, Qt::AscendingOrder);
    QApplication::processEvents();
    view.grab();
    out.sorted = timer.elapsed();
    return out;
}

double receiptRatio(double figure, double bare)
{
    return bare > 0 ? figure / bare : 0;
}

QString spreadOf(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? QStringLiteral("-")
                            : QStringLiteral("%1 / %2 / %3")
                                  .arg(values.first())
                                  .arg(values.at(values.size() / 2))
                                  .arg(values.last());
}

qint64 medianOf(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

std::optional<QString> focusedLine(PurchaseOrderReceivementDialog *d)
{
    if (!d->focusManager() || !d->focusManager()->focusedItem().item)
        return std::nullopt;
    return d->focusManager()->focusedItem().item->itemUid();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int lines = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int moveBy = std::min(500, lines - 1);

    PurchasingHarness h;
    StockRepository stock(h.demo.api());
    const auto order = openOrderOfLines(lines);
    // The stand-in answers in this process, on this thread: its answer is
    // written once, as the order never changes here, so that the figures
    // hold the client's read of it and not a backend's writing of it.
    const standin::Reply orderAnswer = standin::recordReply(order);
    h.backend().route("GET",
        h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/"))
            + QString::fromLatin1(kReceiptOrderUid),
        [orderAnswer](
            const standin::Request &, const standin::PathParams &) { return orderAnswer; });
    const PurchaseOrder model = await(h.purchases.getPurchaseOrder(
        QString::fromLatin1(kReceiptOrderUid), DemoTenant::store(), DemoTenant::tenant()));
    // The bare table's memory is read on its first round, before the
    // dialog's, as the dialog's growth is read on its first.
    QList<qint64> bareOpened, bareWalked, bareSorted;
    long bareGrowthKiB = 0;
    for (int round = 0; round < rounds; ++round) {
        const BareReceiptFigures bare = bareReceiptTable(order, moveBy);
        bareOpened << bare.painted;
        bareWalked << bare.moved;
        bareSorted << bare.sorted;
        if (round == 0)
            bareGrowthKiB = bare.growthKiB;
    }
    const long residentBefore = residentKiB();
    long growthKiB = 0;
    QList<qint64> opened, walked, sorted, loads;
    bool right = true;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        // The dialog's load alone, with no widget: the order, its
        // receipts and the stores' warehouses read, decoded and turned
        // into the lines' state, as the dialog's own holder does first.
        {
            timer.start();
            PurchaseOrderReceivementCubit alone(std::nullopt, ReceivementModeENUM::receive,
                model.purchaseOrderUid, model.storeUid,
                { h.orders, h.purchases, h.receivements, h.warehouses });
            // It starts loading as it is made.
            waitFor([&alone] {
                return alone.state().initStatus.isComplete() || alone.state().initStatus.isError();
            });
            loads << (alone.state().initStatus.isComplete() ? timer.elapsed() : -1);
        }
        timer.start();
        auto *d
            = new PurchaseOrderReceivementDialog(std::nullopt, ReceivementModeENUM::receive, model,
                { { h.orders, h.purchases, h.receivements, h.warehouses }, stock }, h.window.get());
        startFlow(h.window.get(), shownUntilClosed(d));
        const bool loaded = waitFor([d] {
            return d->cubit()->state().initStatus.isError()
                || (d->isVisible() && d->phase() == GlobalItemsActionDialogFrame::Phase::content
                    && focusedLine(d));
        });
        d->grab();
        opened << timer.elapsed();
        if (round == 0)
            growthKiB = residentKiB() - residentBefore;
        if (!loaded || d->phase() != GlobalItemsActionDialogFrame::Phase::content) {
            std::printf("round %d: the receipt did not load: %s\n", round,
                qPrintable(d->cubit()->state().initStatus.error.value_or(QString())));
            right = false;
            d->closeWithoutResult();
            continue;
        }
        QApplication::setActiveWindow(d);
        const auto open = d->cubit()->state().unfinishedItems();
        timer.restart();
        for (int i = 0; i < moveBy; ++i) {
            QWidget *on = QApplication::focusWidget() ? QApplication::focusWidget() : d;
            QTest::keyClick(on, Qt::Key_Down);
            QApplication::processEvents();
            // What the program's event loop does after each key: without
            // it every row let go of would stay until the bench ends.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        walked << timer.elapsed();
        right = right && focusedLine(d) == open.value(moveBy).itemUid();
        timer.restart();
        d->cubit()->onSortToggled(PurchaseOrderReceivementSortColumnENUM::productSku);
        QApplication::processEvents();
        d->grab();
        sorted << timer.elapsed();
        right = right && d->cubit()->state().visibleItems() != open;
        d->closeWithoutResult();
        waitFor([] { return false; }, 50);
    }
    std::printf("lines:                 %d (%d open)\n", lines,
        int(std::count_if(order.items.cbegin(), order.items.cend(),
            [](const auto &l) { return l.quantityReceived < l.quantityOrdered; })));
    const auto figureLine
        = [rounds](const char *what, const QList<qint64> &figures, const QList<qint64> &bare) {
              std::printf("%s %s ms (min / median / max of %d); bare QTableView %s ms, ratio %.1fx "
                          "over the bare median\n",
                  what, qPrintable(spreadOf(figures)), rounds, qPrintable(spreadOf(bare)),
                  receiptRatio(medianOf(figures), medianOf(bare)));
          };
    figureLine("first painted dialog: ", opened, bareOpened);
    std::printf("  of it, the load alone: %s ms (the holder's read of the order, no widgets)\n",
        qPrintable(spreadOf(loads)));
    figureLine(qPrintable(QStringLiteral("%1 Down presses:     ").arg(moveBy)), walked, bareWalked);
    figureLine("sorting by item code: ", sorted, bareSorted);
    std::printf("memory growth:         %ld MiB; bare %ld MiB, ratio %.1fx\n", growthKiB / 1024,
        bareGrowthKiB / 1024, receiptRatio(growthKiB, bareGrowthKiB));
    std::printf("moves and sorts right: %s\n", right ? "yes" : "NO");
    return right ? 0 : 1;
}
