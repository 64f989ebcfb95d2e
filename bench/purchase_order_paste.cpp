// A spreadsheet of 2,000 rows pasted onto a new purchase order, against a
// stand-in that answers at once: the time of the paste run alone (reading
// the text and one exact item-code lookup per row), the time from the
// first added line until every line is on the order and shown in the
// dialog's table, and the peak memory. Each added line is one request whose
// answer is the whole order, so a client that decodes or draws the growing
// order per line shows here: the time of the first quarter of the lines is
// printed beside that of the last quarter, which would be several times
// longer if each step cost more as the order grew. (The stand-in itself
// still writes the whole order per answer, as the backend does.) The bare
// side sends the same requests from a plain QNetworkAccessManager, one
// after another, each answer read whole: the look-ups again, and the line
// posts onto a second new order, so its answers grow as the client's did.
// The ratios are the client's time over the bare side's.
//
//   bench_purchase_order_paste [rows]   default 2000; run inside a D-Bus
//                                       session with an unlocked keychain

#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "core_api_routes.h"
#include "data/support/flows/start_flow.h"
#include "demo_domains.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "purchasing_test_support.h"
#include "wire/catalogue/store_product_schemas.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

namespace {

const char *const kOrderUid = "demo-po-1";

template <class Done> bool waitFor(Done done, int ms = 600000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Item code, supplier's code, quantity, price and a delivery date, as the
// guide of the paste dialog shows them.
QString pastedTable(int rows)
{
    QStringList lines;
    lines.reserve(rows);
    for (int i = 0; i < rows; ++i)
        lines << QStringLiteral("BENCH-%1\tNW-%1\t%2\t%3,50\t01.03.2027")
                     .arg(i)
                     .arg(1 + i % 9)
                     .arg(10 + i % 300);
    return lines.join(QLatin1Char('\n'));
}

// Any "BENCH-" item code is a product of the store that may be purchased.
standin::Reply productOf(const standin::Request &r)
{
    const QString sku = r.json().toObject().value(u"query").toString();
    QList<wire::StoreProductResponseSchema> found;
    if (sku.startsWith(QLatin1String("BENCH-"))) {
        wire::StoreProductResponseSchema p
            = wire::StoreProductResponseSchema::fromJson(QJsonDocument::fromJson(
                standin::sampleAnswer(QStringLiteral("StoreProductResponseSchema")))
                                                             .object());
        p.productUid = QStringLiteral("bench-product-") + sku.mid(6);
        p.sku = sku;
        p.name = QStringLiteral("Bench product ") + sku.mid(6);
        p.allowPurchase = true;
        p.commission = 0;
        found << p;
    }
    return standin::recordReply(standin::pageOf<wire::StoreProductSearchListResponse>(found, r, 1));
}

// The requests sent, one after another and each answer read whole, with
// the client's own headers; the path of each may be moved to another order.
qint64 bareReplay(const QUrl &base, const QList<standin::Request> &sent,
    const QString &fromPath = {}, const QString &toPath = {})
{
    QNetworkAccessManager network;
    QElapsedTimer timer;
    timer.start();
    for (const standin::Request &r : sent) {
        QUrl url = base;
        QString path = r.path;
        if (!fromPath.isEmpty())
            path.replace(fromPath, toPath);
        url.setPath(path);
        url.setQuery(r.query);
        QNetworkRequest request(url);
        for (const auto &[name, value] : r.headers)
            if (name.compare("content-length", Qt::CaseInsensitive) != 0
                && name.compare("host", Qt::CaseInsensitive) != 0)
                request.setRawHeader(name, value);
        QNetworkReply *reply = network.sendCustomRequest(request, r.method, r.body);
        waitFor([reply] { return reply->isFinished(); });
        reply->readAll();
        delete reply;
    }
    return timer.elapsed();
}

double ratio(qint64 ours, qint64 bare)
{
    return bare > 0 ? double(ours) / double(bare) : 0.0;
}

// Shown as the lists show it: over the window, until it closes.
QCoro::Task<> shown(PurchaseOrderDialog *dialog)
{
    auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
    co_await std::move(end);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    PurchasingHarness h;
    h.backend().route("POST",
        h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/products/search")),
        [](const standin::Request &r, const standin::PathParams &) { return productOf(r); });
    const QString text = pastedTable(rows);
    const long before = peakKiB();
    h.backend().clearRequests();

    // The text alone read into rows, then the paste run with its lookups.
    QElapsedTimer timer;
    timer.start();
    const PastedTableParse table = parsePastedTable(text);
    const qint64 readOnly = timer.elapsed();
    bool right = table.rows.size() == rows && !table.error;
    MagicPasteCubit paste(h.products, h.suppliers, DemoTenant::store(),
        QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
    timer.restart();
    startFlow(&paste, paste.onDataSubmitted(text));
    waitFor([&] { return !paste.state().running && !paste.state().result.isInProgress(); });
    const qint64 parsed = timer.elapsed();
    const auto accepted
        = paste.state().result.data.value_or(QList<ParsedPurchaseOrderItemTableData> {});
    right = right && accepted.size() == rows && paste.state().warnings.isEmpty();

    // Every row onto the open order, until the table shows them all.
    auto *dialog = PurchaseOrderDialog::build(
        h.window.get(), h.repositories(), QString::fromLatin1(kOrderUid), DemoTenant::store());
    startFlow(h.window.get(), shown(dialog));
    waitFor([dialog] {
        return dialog->cubit()->state().purchaseOrder.isComplete() && dialog->table();
    });
    const int linesBefore = dialog->cubit()->state().purchaseOrder.data
        ? int(dialog->cubit()->state().purchaseOrder.data->items.size())
        : 0;
    timer.restart();
    const int quarter = std::max(1, int(accepted.size()) / 4);
    qint64 firstQuarterDone = -1;
    qint64 lastQuarterStart = -1;
    startFlow(dialog->cubit(), dialog->cubit()->onNewAddPastedTableItems(accepted));
    waitFor([&] {
        const auto &s = dialog->cubit()->state();
        if (firstQuarterDone < 0 && s.pastedRowsRun.added >= quarter)
            firstQuarterDone = timer.elapsed();
        if (lastQuarterStart < 0 && s.pastedRowsRun.added >= int(accepted.size()) - quarter)
            lastQuarterStart = timer.elapsed();
        return !s.addPastedTableItemsState.isInProgress() && s.purchaseOrder.data
            && s.purchaseOrder.data->items.size() >= linesBefore + accepted.size();
    });
    QApplication::processEvents();
    dialog->grab();
    const qint64 added = timer.elapsed();
    const auto &s = dialog->cubit()->state();
    right = right && s.addPastedTableItemsState.isComplete() && s.purchaseOrder.data
        && s.purchaseOrder.data->items.size() == linesBefore + accepted.size();
    const int posted = int(h.sent("POST", QStringLiteral("/purchase-order-items")).size());
    right = right && posted == accepted.size();

    // The bare side: the same look-ups, and the same line posts onto a new
    // order of the same supplier.
    const QList<standin::Request> searches = h.sent("POST", QStringLiteral("/products/search"));
    const QList<standin::Request> lines = h.sent("POST", QStringLiteral("/purchase-order-items"));
    dialog->closeWithoutResult();
    const qint64 bareLookups = bareReplay(h.backend().baseUrl(), searches);
    PurchaseOrderCreate create;
    create.supplierUid = QStringLiteral("demo-supplier-nordic");
    auto make = h.purchases.createPurchaseOrder(create, DemoTenant::store(), DemoTenant::tenant());
    const PurchaseOrder second = await(std::move(make));
    const qint64 bareLines = bareReplay(h.backend().baseUrl(), lines,
        QStringLiteral("/purchase-orders/") + QString::fromLatin1(kOrderUid) + u'/',
        QStringLiteral("/purchase-orders/") + second.purchaseOrderUid + u'/');

    std::printf("rows pasted:            %d (%lld accepted)\n", rows, qlonglong(accepted.size()));
    std::printf("text read into rows:    %lld ms\n", qlonglong(readOnly));
    std::printf("paste run (read, look up): %lld ms\n", qlonglong(parsed));
    std::printf("every line on the order:   %lld ms (%d lines sent)\n", qlonglong(added), posted);
    std::printf("first quarter of the lines: %lld ms, last quarter: %lld ms (%d lines each)\n",
        qlonglong(firstQuarterDone), qlonglong(added - lastQuarterStart), quarter);
    std::printf("peak memory:            %ld MiB (%ld MiB before the paste)\n", peakKiB() / 1024,
        before / 1024);
    std::printf("bare look-ups:          %lld ms (%lld requests), paste run %.2fx\n",
        qlonglong(bareLookups), qlonglong(searches.size()), ratio(parsed, bareLookups));
    std::printf("bare line posts:        %lld ms (%lld requests), every line %.2fx\n",
        qlonglong(bareLines), qlonglong(lines.size()), ratio(added, bareLines));
    std::printf("every row added once:   %s\n", right ? "yes" : "NO");
    return right ? 0 : 1;
}
