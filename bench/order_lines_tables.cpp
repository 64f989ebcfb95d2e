// The internal purchase order dialog and the RMA order dialog over orders of
// 1,000 lines from the stand-in: the time from opening to the first painted
// dialog, 500 Down presses along the lines, and the memory the first dialog
// adds. Beside each, the bare baseline in the same run: a QTableView of the
// same lines (first paint, 500 Down presses, memory growth). Neither table
// sorts its lines, so there is no sort to time.
//
//   bench_order_lines_tables [lines] [rounds] [internal|rma]
//       default 1000 lines, 3 rounds, both tables (each is best measured in
//       a process of its own: memory freed by the first is reused by the
//       second); run inside a D-Bus session with an unlocked keychain

#include "data/support/flows/start_flow.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_items_table.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/service/rma/rma_order_items_table.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "internal_purchase_orders_test_support.h"
#include "rma_test_support.h"

#include "bench_step.h"
#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

namespace {

// Keeps the event loop turning until done() holds or ms milliseconds pass. The condition is asked
// once more on return, so one that comes true just at the limit still counts. With a condition
// that is never true it serves as a pause during which events are still handled.
template <class Done> bool waitFor(Done done, int ms = 120000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The focus widget is looked up afresh for each press, since the press before may have moved the
// focus to another cell. The window itself takes the key when nothing in it has the focus.
void pressOn(QWidget *window, Qt::Key key)
{
    QWidget *on = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(on, key);
}

// painted and afterLoad get an entry every round, even one whose order did not load, while walked
// gets one only when the lines were walked, so it can be shorter. right starts true and is only
// ever cleared.
struct Figures {
    // From opening to the first painted dialog; of it, from the order read
    // in (the stand-in's answer decoded) to the painted dialog.
    QList<qint64> painted, afterLoad, walked;
    long growthKiB = 0;
    bool right = true;
};

// Measured once per table, not once per round. The zeros stay when seeding fails before the bare
// table is built, and ratioOf then gives 0.
struct BareFigures {
    qint64 painted = 0, moved = 0;
    long growthKiB = 0;
};

// The same lines in a bare QTableView of as many columns.
BareFigures bareTable(const QList<QStringList> &rows, int moveBy)
{
    BareFigures out;
    // Read before the model is filled, so the growth covers the items as well as the view.
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(0, rows.isEmpty() ? 1 : int(rows.first().size()));
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        model.appendRow(items);
    }
    QTableView view;
    view.setModel(&model);
    view.resize(1500, 820);
    view.show();
    // Renders the view at once, so the time below includes the painting without waiting for a
    // paint event.
    view.grab();
    out.painted = timer.elapsed();
    out.growthKiB = residentKiB() - before;
    QApplication::setActiveWindow(&view);
    view.setFocus();
    // The walk starts at row 0, set before the clock restarts, so only the presses and their
    // repaints are timed.
    view.setCurrentIndex(model.index(0, 0));
    timer.restart();
    for (int i = 0; i < moveBy; ++i) {
        QTest::keyClick(&view, Qt::Key_Down);
        // The rows the press repainted, before the next one.
        QApplication::processEvents();
    }
    out.moved = timer.elapsed();
    return out;
}

// A bare figure of zero or less, such as resident memory that did not grow, gives 0 instead of a
// division; 0.0x in the report can thus mean that there was nothing to compare with.
double ratioOf(double figure, double bare)
{
    return bare > 0 ? figure / bare : 0;
}

// Sorts its own copy, so the caller's order of rounds is kept. With an even count the upper middle
// value is the median: 12, 10, 40, 11 gives 10/12/40.
QString spread(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? QStringLiteral("-")
                            : QStringLiteral("%1/%2/%3")
                                  .arg(values.first())
                                  .arg(values.at(values.size() / 2))
                                  .arg(values.last());
}

// Gives -1 when no round was measured, which shows as a negative ratio beside the "-" of spread.
qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

void report(const char *what, const Figures &f, const BareFigures &bare, int moveBy)
{
    std::printf("%s\n", what);
    std::printf("  first painted dialog: %s ms (min/median/max); bare QTableView %lld ms, "
                "ratio %.1fx\n",
        qPrintable(spread(f.painted)), qlonglong(bare.painted),
        ratioOf(median(f.painted), bare.painted));
    std::printf("  of it, from the order read in to the painted dialog: %s ms; ratio to the bare "
                "%.1fx\n",
        qPrintable(spread(f.afterLoad)), ratioOf(median(f.afterLoad), bare.painted));
    std::printf("  %d Down presses:     %s ms; bare %lld ms, ratio %.1fx\n", moveBy,
        qPrintable(spread(f.walked)), qlonglong(bare.moved), ratioOf(median(f.walked), bare.moved));
    std::printf("  memory growth:        %ld KiB; bare %ld KiB, ratio %.1fx\n", f.growthKiB,
        bare.growthKiB, ratioOf(f.growthKiB, bare.growthKiB));
    std::printf("  the focus went right: %s\n", f.right ? "yes" : "NO");
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QString();
}

// Seeds one order, measures the bare table over its lines, then builds a new dialog on that same
// order each round. bare is filled before the first dialog, so it keeps its figures even if a
// later round throws.
Figures internalOrder(int lines, int rounds, int moveBy, BareFigures &bare)
{
    Figures f;
    InternalOrdersHarness h;
    using S = InternalPurchaseOrderStatusENUM;
    QList<qint64> units;
    for (int i = 0; i < lines; ++i)
        units << 1 + i % 9;
    InternalPurchaseOrder order;
    if (!benchStep(
            "internal order: seeding its lines", [&] { order = h.orderIn(S::new_, units); })) {
        f.right = false;
        return f;
    }
    QList<QStringList> bareRows;
    for (const auto &line : order.items)
        bareRows << QStringList { QString(), QString::number(line.quantityOrdered / 100),
            line.product.productName, line.product.productSku };
    bare = bareTable(bareRows, moveBy);
    // Taken after the bare table is destroyed, so its live items are not part of the dialog's
    // starting figure.
    const long residentBefore = residentKiB();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *d = InternalPurchaseOrderOpenDialog::build(h.window.get(), h.internalRepositories(),
            InternalOrdersHarness::trondheimStore(), order.internalPurchaseOrderUid,
            InternalOrdersHarness::bergenStore());
        // Shows the dialog and returns at once, where exec() would block; the waits below can then
        // time the loading from here.
        d->QDialog::open();
        h.activate();
        // The result is not looked at: if the order never arrives, the row count check below fails
        // too and the round is reported there.
        waitFor([d] { return d->cubit()->state().order.isComplete(); });
        const qint64 in = timer.elapsed();
        const bool loaded = waitFor(
            [d, lines] { return d->isVisible() && d->table() && d->table()->rowCount() == lines; });
        d->grab();
        f.painted << timer.elapsed();
        f.afterLoad << timer.elapsed() - in;
        // Read while the first dialog still stands. Later rounds can reuse memory that this one
        // freed, so their growth would say little.
        if (round == 0)
            f.growthKiB = residentKiB() - residentBefore;
        if (!loaded) {
            std::printf("internal order round %d: the order did not load\n", round);
            f.right = false;
            d->closeWithoutResult();
            continue;
        }
        QApplication::setActiveWindow(d);
        // The dialog gives the search its focus once the order is in, which
        // may come after the rows: the first row is focused until it stays.
        for (int steady = 0; steady < 5;) {
            // The focus must be found on row 0 five times running, with about 10 ms of events
            // between looks; a single move away starts the count again.
            if (d->table()->focusedRow() != 0) {
                steady = 0;
                d->table()->focusFirstRow();
            } else {
                ++steady;
            }
            waitFor([] { return false; }, 10);
        }
        timer.restart();
        for (int i = 0; i < moveBy; ++i) {
            pressOn(d, Qt::Key_Down);
            // The rows the press repainted, before the next one.
            QApplication::processEvents();
        }
        f.walked << timer.elapsed();
        // One press must move one row: starting at row 0, 500 presses have to end on row 500. A
        // skipped or swallowed press clears right.
        f.right = f.right && d->table()->focusedRow() == moveBy;
        d->closeWithoutResult();
        waitFor([] { return false; }, 50);
    }
    return f;
}

// The screens and uid are taken by value so that they live in the coroutine while it is suspended;
// references could outlast the caller's temporaries. context is a bare pointer and must outlive
// the flow.
QCoro::Task<> openRma(QWidget *context, RmaScreens screens, QString uid)
{
    co_await RmaOrderOpenDialog::open(context, std::move(screens), std::move(uid));
}

// Works as internalOrder does, but the dialog is opened inside a flow that does not hand it back,
// so each round has to find it among the window's children.
Figures rmaOrder(int lines, int rounds, int moveBy, BareFigures &bare)
{
    Figures f;
    RmaHarness h;
    const QString tenant = DemoTenant::tenant();
    // The row count check below expects exactly the seeded lines, so this order must hold none
    // before the seeding.
    const QString uid = QString::fromLatin1(standin::kDemoRmaEmpty);
    RMAOrder order;
    const bool seeded = benchStep("RMA order: seeding its lines", [&] {
        for (int i = 0; i < lines; ++i) {
            RMAOrderItemCreate line;
            line.productUid = i % 2 ? QStringLiteral("demo-product-cable")
                                    : QStringLiteral("demo-product-lamp");
            line.requestedQuantity = 100 * (1 + i % 5);
            line.requestedUnitPrice = 9900 + i;
            order = await(h.rmaOrders.createRMAOrderItem(line, uid, tenant));
        }
    });
    if (!seeded) {
        f.right = false;
        return f;
    }
    QList<QStringList> bareRows;
    for (const auto &line : order.items)
        bareRows << QStringList { QString(), QString::number(line.requestedQuantity / 100),
            line.name, line.sku, line.note, line.warehouseUid,
            QString::number(line.requestedUnitPrice), line.totalPrice().displayable() };
    bare = bareTable(bareRows, moveBy);
    const long residentBefore = residentKiB();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        startFlow(h.window.get(), openRma(h.window.get(), h.rma(), uid));
        RmaOrderOpenDialog *d = nullptr;
        // The dialog may not exist yet when the flow has just started, so every poll looks for it
        // again and null simply means keep waiting.
        waitFor([&h, &d] {
            d = h.window->findChild<RmaOrderOpenDialog *>();
            return d && d->cubit()->state().data.isComplete();
        });
        const qint64 in = timer.elapsed();
        // Looked up again rather than reusing the earlier pointer, which would dangle if the
        // dialog had gone in the meantime; d ends as whatever the last look found, possibly null.
        const bool loaded = waitFor([&h, &d, lines] {
            d = h.window->findChild<RmaOrderOpenDialog *>();
            return d && d->isVisible() && d->itemsTable() && d->itemsTable()->rowCount() == lines;
        });
        if (d)
            d->grab();
        f.painted << timer.elapsed();
        f.afterLoad << timer.elapsed() - in;
        if (round == 0)
            f.growthKiB = residentKiB() - residentBefore;
        if (!loaded || !d) {
            std::printf("RMA round %d: the order did not load\n", round);
            f.right = false;
            if (d)
                d->closeWithoutResult();
            continue;
        }
        QApplication::setActiveWindow(d);
        d->itemsTable()->focusQuantityCell(0);
        timer.restart();
        for (int i = 0; i < moveBy; ++i) {
            pressOn(d, Qt::Key_Down);
            // The rows the press repainted, before the next one.
            QApplication::processEvents();
        }
        f.walked << timer.elapsed();
        f.right = f.right && d->itemsTable()->focusedRow() == moveBy;
        d->closeWithoutResult();
        // The next round finds its dialog by type, so the old one must have left the window first,
        // or findChild could return it and the timing would be of the wrong dialog.
        waitFor([&h] { return !h.window->findChild<RmaOrderOpenDialog *>(); }, 5000);
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while being constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    // Text that is not a number reads as 0 and so becomes the minimum: 10 lines here, 1 round
    // below.
    const int lines = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // The walk must not run past the last row: 1000 lines give 500 presses, 100 lines give 99,
    // ending on row 99.
    const int moveBy = std::min(500, lines - 1);
    std::printf(
        "lines: %d, rounds: %d, load before: %s\n", lines, rounds, qPrintable(loadAverage()));
    const QString only = argc > 3 ? QString::fromLatin1(argv[3]) : QString();
    bool right = true;
    // A step that throws (a request the stand-in's answer did not come
    // back for) is reported, and the other table still measured.
    if (only.isEmpty() || only == u"internal") {
        BareFigures bare;
        // Assigned only when the step returns. If it throws, the lists stay empty and right stays
        // true, so the failure reaches the exit code through benchStep's own result.
        Figures internal;
        right = benchStep("internal purchase order", [&] {
            internal = internalOrder(lines, rounds, moveBy, bare);
        }) && right;
        report("internal purchase order (new):", internal, bare, moveBy);
        right = right && internal.right;
    }
    if (only.isEmpty() || only == u"rma") {
        BareFigures bare;
        Figures rma;
        // The step stands left of the && so that it runs even when the internal order has already
        // failed.
        right
            = benchStep("RMA order", [&] { rma = rmaOrder(lines, rounds, moveBy, bare); }) && right;
        report("RMA order (new):", rma, bare, moveBy);
        right = right && rma.right;
    }
    std::printf("load after: %s\n", qPrintable(loadAverage()));
    return right ? 0 : 1;
}
