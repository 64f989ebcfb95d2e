// The purchase order dialog over an order of 1,000 lines, a tenth of them
// packages with three components each, loaded from the stand-in: the time
// from opening to the first painted dialog, 500 Down presses along the
// lines, one keyboard move of a line
// over 500 rows (picked up, 500 arrow presses, put back), a change of the
// lines' sorting until the table is laid out again, and the peak memory,
// so that a table that builds every row twice or per key press shows.
// Beside it, the bare baseline in the same run: a QTableView of the same
// lines (first paint, 500 Down presses, a sort by name, memory growth).
//
//   bench_purchase_order_dialog [lines] [rounds]   default 1000 lines,
//                                                  3 rounds; run inside a
//                                                  D-Bus session with an
//                                                  unlocked keychain

#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "data/support/flows/start_flow.h"
#include "demo_domains.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "purchasing_test_support.h"
#include "ui/tables/global_table.h"
#include "wire/catalogue/purchase_order_schemas.h"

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

constexpr const char *kOrderUid = "bench-po-large";

// The type names the role of the line the uid points to, not of the line that holds the link: a
// component's link to its package has type package, and the package's links back have
// packageComponent.
wire::PurchaseOrderItemLinkSchema link(
    const QString &uid, wire::PurchaseOrderLinkTypeResponseENUM type)
{
    wire::PurchaseOrderItemLinkSchema l;
    l.purchaseOrderItemUid = uid;
    l.type = type;
    return l;
}

// Plain lines, and every tenth a package followed by its three components.
wire::PurchaseOrderResponseSchema largeOrder(int lines)
{
    using Link = wire::PurchaseOrderLinkTypeResponseENUM;
    wire::PurchaseOrderResponseSchema o;
    o.purchaseOrderUid = QString::fromLatin1(kOrderUid);
    o.purchaseNumber = QStringLiteral("9001");
    o.status = wire::PurchaseOrderStatusENUM::new_;
    o.storeUid = QString::fromLatin1(standin::kDemoStore);
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.supplierUid = QStringLiteral("demo-supplier-nordic");
    o.supplierName = QStringLiteral("Nordic Wholesale");
    const auto at = wire::DateTime::utc(QDate(2026, 11, 20), QTime(9, 0));
    o.createdAt = at;
    o.lastModifiedAt = at;
    qint64 sortOrder = 0;
    // Each call takes the next place in the order through the captured sortOrder, so lines have to
    // be made in the order they are listed; a package is made before its parts.
    const auto line = [&](const QString &uid, const QString &name) {
        wire::PurchaseOrderItemResponseSchema l;
        l.purchaseOrderItemUid = uid;
        l.productUid = QStringLiteral("bench-product-") + uid;
        l.productName = name;
        l.productSku = QStringLiteral("SKU-") + uid;
        l.supplierSku = QStringLiteral("SUP-") + uid;
        l.createdAt = at;
        l.lastModifiedAt = at;
        // Quantities are in hundredths, hence the division by 100 in the total. For the third line
        // sortOrder is 200 on entry: quantity 300 (three pieces), price 1000 + 7400 = 8400, total
        // 25200. It then gets sort order 300.
        l.quantityOrdered = 100 * (1 + int(sortOrder / 100) % 7);
        l.unitPrice = 1000 + (sortOrder * 37) % 90000;
        l.unitCost = l.unitPrice;
        l.totalLinePrice = l.unitPrice * l.quantityOrdered / 100;
        sortOrder += 100;
        l.sortOrder = sortOrder;
        return l;
    };
    // i counts products while the size counts lines, and a package adds four lines in one step.
    // Names wrap at 100000: i = 1 gives 07919, i = 12 gives 95028 and i = 13 gives 02947. The zero
    // padding makes text order match number order.
    for (int i = 0; o.items.size() < lines; ++i) {
        const QString uid = QStringLiteral("bench-line-%1").arg(i);
        // Names out of their sort order, so that a sorting moves them.
        const QString name
            = QStringLiteral("Product %1").arg((i * 7919) % 100000, 5, 10, QLatin1Char('0'));
        if (i % 10 == 9 && o.items.size() + 4 <= lines) {
            // The zero price is the mark main() counts packages by; line() gives no price below
            // 1000.
            auto package = line(uid, name + QStringLiteral(" bundle"));
            package.unitPrice = 0;
            QList<wire::PurchaseOrderItemResponseSchema> parts;
            for (int c = 0; c < 3; ++c) {
                auto part = line(
                    uid + QStringLiteral("-%1").arg(c), name + QStringLiteral(" part %1").arg(c));
                // Package and component point at each other, so both ends are written here, and
                // the part's uid has to be set before the package can link to it.
                part.purchaseOrderItemLinks << link(uid, Link::package);
                package.purchaseOrderItemLinks
                    << link(part.purchaseOrderItemUid, Link::packageComponent);
                parts << part;
            }
            o.items << package << parts;
        } else {
            o.items << line(uid, name);
        }
    }
    return o;
}

// Runs the event loop until done() holds or the time is up, and returns what done() says at the
// end. The condition is evaluated many times, so it should be cheap and change nothing. One that
// is never true makes a plain pause.
template <class Done> bool waitFor(Done done, int ms = 60000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void press(PurchaseOrderDialog *d, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The focus is looked up for each press, because the press before may have moved it to another
    // widget. With no focus inside the dialog, the dialog itself gets the key.
    QWidget *on = d->focusWidget() ? d->focusWidget() : static_cast<QWidget *>(d);
    QTest::keyClick(on, key, mods);
}

// Shown as the lists show it: over the window, until it closes.
QCoro::Task<> shown(PurchaseOrderDialog *dialog)
{
    auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
    co_await std::move(end);
}

// Times are in milliseconds. The growth is the difference of two resident readings, taken before
// the model is filled and after the first paint.
struct BareFigures {
    qint64 painted = 0, moved = 0, sorted = 0;
    long growthKiB = 0;
};

// The same lines in a bare QTableView: name, codes, quantity and prices.
BareFigures bareTable(const wire::PurchaseOrderResponseSchema &order, int moveBy)
{
    BareFigures out;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(0, 6);
    for (const auto &line : order.items) {
        model.appendRow({ new QStandardItem(line.productName), new QStandardItem(line.productSku),
            new QStandardItem(line.supplierSku),
            new QStandardItem(QString::number(line.quantityOrdered / 100)),
            new QStandardItem(QString::number(line.unitPrice)),
            new QStandardItem(QString::number(line.totalLinePrice)) });
    }
    // The view is declared after the model and so destroyed before it; setModel() does not take
    // ownership.
    QTableView view;
    view.setModel(&model);
    // Switching sorting on would sort at once and add that cost to the first paint. With it off,
    // the rows keep the order's sequence until sortByColumn() below.
    view.setSortingEnabled(false);
    view.resize(1400, 900);
    view.show();
    // grab() renders the widget right away, so the paint falls inside the timed span instead of
    // waiting for a later event.
    view.grab();
    out.painted = timer.elapsed();
    out.growthKiB = residentKiB() - before;
    QApplication::setActiveWindow(&view);
    view.setFocus();
    // The presses need a current row to start from. As moveBy is below the row count, each one
    // moves down a row, and none is a cheap press at the end.
    view.setCurrentIndex(model.index(0, 0));
    timer.restart();
    for (int i = 0; i < moveBy; ++i) {
        QTest::keyClick(&view, Qt::Key_Down);
        // The rows the press repainted, before the next one.
        QApplication::processEvents();
    }
    out.moved = timer.elapsed();
    timer.restart();
    view.sortByColumn(0, Qt::AscendingOrder);
    QApplication::processEvents();
    view.grab();
    out.sorted = timer.elapsed();
    return out;
}

// A baseline under one millisecond reads as 0, and the ratio is then reported as 0 instead of
// dividing by it.
double ratioOf(double figure, double bare)
{
    return bare > 0 ? figure / bare : 0;
}

// Works on its own copy, so the caller's list keeps the order of the rounds. An even count takes
// the upper middle value: 10, 20, 30, 40 gives 30. An empty list gives -1, as when no round got as
// far as the presses.
qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    // atoi() gives 0 for text that is no number, which ends up as 10 lines here. At 10 lines no
    // package fits; the first appears at 13.
    const int lines = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // The walk starts on row 0, so the last row is at most lines - 1 presses away: 500 for 1000
    // lines, 9 for 10.
    const int moveBy = std::min(500, lines - 1);

    PurchasingHarness h;
    const auto order = largeOrder(lines);
    // The stand-in answers with the large order under its own uid.
    h.backend().route("GET",
        h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/"))
            + QString::fromLatin1(kOrderUid),
        [order](const standin::Request &, const standin::PathParams &) {
            // The reply is written anew for each request, so the opening time holds the writing of
            // the whole order as well as the client's reading of it.
            return standin::recordReply(order);
        });
    const BareFigures bare = bareTable(order, moveBy);
    // The peak can't fall, so this figure already includes the bare table's. The resident reading
    // after it is taken once that table is destroyed.
    const long before = peakKiB();
    const long residentBefore = residentKiB();
    long growthKiB = 0;
    QList<qint64> opened, walked, moved, sorted;
    bool right = true;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *d = PurchaseOrderDialog::build(
            h.window.get(), h.repositories(), QString::fromLatin1(kOrderUid), DemoTenant::store());
        startFlow(h.window.get(), shown(d));
        waitFor([d] {
            return d->cubit()->state().purchaseOrder.isError()
                || (d->table() && d->table()->model()->rowCount() > 0);
        });
        // Rows in the model don't mean the table is on screen yet, so this second wait also asks
        // for visibility. It alone decides whether the round loaded; the first one ends on an
        // error too.
        const bool loaded = waitFor([d] {
            return d->isVisible() && d->table() && d->table()->view()->isVisible()
                && d->table()->model()->rowCount() > 0;
        });
        d->grab();
        opened << timer.elapsed();
        // Only the first round counts, as later dialogs can reuse memory that earlier ones freed.
        if (round == 0)
            growthKiB = residentKiB() - residentBefore;
        // The opening time is already recorded, but the round adds nothing to the other lists, and
        // the run as a whole ends with exit code 1.
        if (!loaded) {
            std::printf("round %d: the order did not load: %s\n", round,
                qPrintable(d->cubit()->state().purchaseOrder.error.value_or(QString())));
            for (const auto &r : h.backend().requests())
                std::printf("  %s %s\n", r.method.constData(), qPrintable(r.path));
            right = false;
            d->closeWithoutResult();
            continue;
        }
        QApplication::setActiveWindow(d);
        // A copy from before any move or sort; the checks below compare against it.
        const auto items = d->cubit()->state().items();
        d->table()->focusFirstRow();
        timer.restart();
        for (int i = 0; i < moveBy; ++i) {
            press(d, Qt::Key_Down);
            // The rows the press repainted, before the next one.
            QApplication::processEvents();
        }
        walked << timer.elapsed();
        // Starting from row 0, moveBy presses have to end on the line at index moveBy. A lost or
        // doubled press shows here.
        right = right && d->table()->focusedLineUid() == items.value(moveBy).purchaseOrderItemUid;
        d->table()->focusFirstRow();
        timer.restart();
        // From here until the second Ctrl+M, the Down presses shift the target of the picked-up
        // line. The target has to be checked before that second press, which ends the move.
        press(d, Qt::Key_M, Qt::ControlModifier);
        for (int i = 0; i < moveBy; ++i) {
            press(d, Qt::Key_Down);
            // The rows the press repainted, before the next one.
            QApplication::processEvents();
        }
        moved << timer.elapsed();
        right = right && d->table()->isMoving()
            && d->table()->targetIndex() == std::optional<int>(moveBy);
        // Put back where it was: nothing is sent.
        press(d, Qt::Key_M, Qt::ControlModifier);
        right = right && !d->table()->isMoving();

        timer.restart();
        d->cubit()->onItemSortingSettingChanged(PurchaseOrderItemSortingSetting::productName);
        QApplication::processEvents();
        d->grab();
        sorted << timer.elapsed();
        // Shows only that the sequence changed, which relies on the names being out of order in
        // largeOrder().
        right = right && d->cubit()->state().items() != items;
        // Back to manual before closing, so that the sorting can't carry over into the next round.
        d->cubit()->onItemSortingSettingChanged(PurchaseOrderItemSortingSetting::manual);
        d->closeWithoutResult();
        // Lets work queued by the closing run here, outside the next round's timer.
        waitFor([] { return false; }, 50);
    }
    const auto packages = std::count_if(
        order.items.cbegin(), order.items.cend(), [](const auto &l) { return l.unitPrice == 0; });
    std::printf("lines:                 %d (%lld packages of three)\n", lines, qlonglong(packages));
    std::printf("first painted dialog:  median %lld ms (%d rounds); bare QTableView %lld ms, "
                "ratio %.1fx\n",
        qlonglong(median(opened)), rounds, qlonglong(bare.painted),
        ratioOf(median(opened), bare.painted));
    std::printf("%d Down presses:      median %lld ms; bare %d Down presses %lld ms, ratio %.1fx\n",
        moveBy, qlonglong(median(walked)), moveBy, qlonglong(bare.moved),
        ratioOf(median(walked), bare.moved));
    std::printf("keyboard move of %d:  median %lld ms; bare %d Down presses %lld ms, ratio %.1fx\n",
        moveBy, qlonglong(median(moved)), moveBy, qlonglong(bare.moved),
        ratioOf(median(moved), bare.moved));
    const auto spread = [](QList<qint64> values) {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? QString()
                                : QStringLiteral("%1/%2/%3")
                                      .arg(values.first())
                                      .arg(values.at(values.size() / 2))
                                      .arg(values.last());
    };
    std::printf("min/median/max ms:     paint %s, Down %s, move %s, sort %s\n",
        qPrintable(spread(opened)), qPrintable(spread(walked)), qPrintable(spread(moved)),
        qPrintable(spread(sorted)));
    std::printf("sorting by name:       median %lld ms; bare sort %lld ms, ratio %.1fx\n",
        qlonglong(median(sorted)), qlonglong(bare.sorted), ratioOf(median(sorted), bare.sorted));
    // The MiB figures are cut to whole numbers, 2600 KiB printing as 2, while the ratio uses the
    // KiB values, so it can differ from what the printed figures suggest.
    std::printf("memory growth:         %ld MiB; bare %ld MiB, ratio %.1fx\n", growthKiB / 1024,
        bare.growthKiB / 1024, ratioOf(growthKiB, bare.growthKiB));
    std::printf("peak memory:           %ld MiB (%ld MiB before the first dialog)\n",
        peakKiB() / 1024, before / 1024);
    std::printf("moves and sorts right: %s\n", right ? "yes" : "NO");
    // Only the correctness checks set the exit code; slow timings don't fail the run.
    return right ? 0 : 1;
}
