// A scan on the keyboard sale's real page against the stand-in: the order
// holds 0, 100 or 300 lines before, the product search takes the code with
// real keys, and the time runs from the scanner's Enter to the new line
// painted in the order table. Beside it, the bare baseline: a QTableView of
// the same rows taking one row (setData) and painting it.
//
//   bench_sale_scan [--log-paused] [rounds] [sizes...]
//       default 3 rounds, 0 100 300 lines, the request log recording as in
//       the program (paused: its share of the scan shows); run inside a
//       D-Bus session with an unlocked keychain

#include "api/devtools/http_log_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "flow_test_support.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

namespace {

const QString kScanCode = QStringLiteral("7080000300602");

template <class Done> bool waitForScan(Done done, int ms = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

double msOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

QByteArray loadNow()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

Spread spreadOf(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    return { values.first(), values.at(values.size() / 2), values.last() };
}

// The lines go straight into the stand-in's book: only the scan itself
// travels the real way.
void seedLines(SaleHarness &sale, int lines)
{
    const auto book = standin::demoOrderBook(sale.backend());
    const Order open = *sale.state().openOrder();
    auto &order = book->order(open.orderUid, open.storeUid);
    for (int i = 0; i < lines; ++i) {
        book->addItem(order,
            QJsonObject { { QStringLiteral("productUid"), i % 2 ? kKaffe : kKopp },
                { QStringLiteral("quantityOrdered"), 100 } });
    }
    await(sale.cubit->onRefreshOrder());
}

// The same rows in a bare table: one more row set and painted.
Spread bareScan(int lines, int rounds)
{
    QStandardItemModel model(0, 11);
    for (int i = 0; i < lines; ++i) {
        QList<QStandardItem *> row;
        for (int c = 0; c < 11; ++c)
            row << new QStandardItem(QStringLiteral("Product %1 %2").arg(i).arg(c));
        model.appendRow(row);
    }
    QTableView view;
    view.setModel(&model);
    view.resize(1400, 900);
    view.show();
    QApplication::processEvents();
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const int at = model.rowCount();
        model.insertRow(at);
        for (int c = 0; c < 11; ++c)
            model.setData(model.index(at, c), QStringLiteral("Termokopp %1").arg(c));
        view.scrollToBottom();
        view.viewport()->repaint();
        QApplication::processEvents();
        times << msOf(timer);
    }
    return spreadOf(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    Localization::instance().setLanguageCode(QStringLiteral("en"));
    ThemeController::instance().apply();
    // The request log records every exchange, as start-up has it do.
    HTTPLogRepository::installAsRequestLog();
    int first = 1;
    if (argc > 1 && qstrcmp(argv[1], "--log-paused") == 0) {
        HTTPLogRepository::instance().setEnabled(false);
        ++first;
    }
    const int rounds = argc > first ? std::max(1, std::atoi(argv[first])) : 3;
    QList<int> sizes;
    for (int i = first + 1; i < argc; ++i)
        sizes << std::max(0, std::atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = { 0, 100, 300 };

    std::printf("load before: %s\n", loadNow().constData());
    bool right = true;
    for (const int lines : std::as_const(sizes)) {
        QList<double> scans;
        // The part of each scan the page spends on the sale's state changes
        // (its render and its listeners): timed from a slot connected just
        // before the page's to one connected just after.
        QList<double> renders;
        long peakBefore = 0;
        {
            FlowHarness flow;
            // The product search looks up in the signed-in user's store.
            VivoDudu user;
            user.username = QStringLiteral("1001");
            user.tenantUid = DemoTenant::tenant();
            user.storeUid = DemoTenant::store();
            UserManager::instance().setUser(user);
            seedLines(flow.sale, lines);
            peakBefore = peakKiB();
            double rendered = 0;
            QElapsedTimer renderTimer;
            QObject::connect(flow.sale.cubit.get(), &CubitBase::stateChanged, &app,
                [&renderTimer] { renderTimer.start(); });
            OpenSaleView view(*flow.sale.cubit, {});
            QObject::connect(flow.sale.cubit.get(), &CubitBase::stateChanged, &app,
                [&renderTimer, &rendered] { rendered += msOf(renderTimer); });
            view.resize(1400, 900);
            view.show();
            activate(&view);
            QApplication::processEvents();
            if (!view.inputRow()->searchField()) {
                std::printf("no product search on the sale page\n");
                return 1;
            }
            for (int round = 0; round < rounds; ++round) {
                const int before = int(view.rows()->lineCount());
                // Each key goes where the focus is, as a scanner's do.
                view.inputRow()->focusProductSearch();
                for (const QChar digit : kScanCode)
                    QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
                QElapsedTimer timer;
                timer.start();
                rendered = 0;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                const bool added
                    = waitForScan([&] { return view.rows()->lineCount() == before + 1; });
                // The new row's paint: the layout and the update requests
                // the render posted.
                QApplication::processEvents();
                view.repaint();
                scans << msOf(timer);
                renders << rendered;
                if (!added) {
                    std::printf("%d lines, round %d: the scan added no line (focus on %s, text "
                                "\"%s\")\n",
                        lines, round,
                        QApplication::focusWidget()
                            ? QApplication::focusWidget()->metaObject()->className()
                            : "nothing",
                        qPrintable(view.inputRow()->searchField()->text()));
                    for (const auto &r : flow.sale.backend().requests())
                        std::printf("  %s %s\n", r.method.constData(), qPrintable(r.path));
                    right = false;
                    break;
                }
            }
        }
        const Spread page = spreadOf(scans);
        const Spread render = spreadOf(renders);
        const Spread bare = bareScan(lines, rounds);
        std::printf("%4d lines before: scan to line painted %.1f / %.1f / %.1f ms"
                    " (min/median/max of %d); bare QTableView setData + repaint %.1f / %.1f / "
                    "%.1f ms; ratio %.1fx (median); peak %ld MiB (%ld before the page)\n",
            lines, page.min, page.median, page.max, rounds, bare.min, bare.median, bare.max,
            bare.median > 0 ? page.median / bare.median : 0.0, peakKiB() / 1024, peakBefore / 1024);
        std::printf("%4d lines before: of the scan, the page's render of the state changes %.1f / "
                    "%.1f / %.1f ms (%.1fx the bare median)\n",
            lines, render.min, render.median, render.max,
            bare.median > 0 ? render.median / bare.median : 0.0);
    }
    std::printf("load after: %s\n", loadNow().constData());
    return right ? 0 : 1;
}
