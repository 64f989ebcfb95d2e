// The keyboard sale's order table over an order of 300 lines: its first
// render, the time from one sale state change (one line's quantity) to the
// table rendered again, from an arrow key to the focus on the next row, and
// the memory the page took, each as min / median / max of the runs, beside
// a bare QTableView of the same 300 rows in the same run: first paint, one
// cell set and painted, one Down press.
//
//   bench_sale_order_table [runs] [lines]
//       default 3 runs of 300 lines

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>

namespace {

// Fills the printer argument of SaleCubit's constructor; its coroutine finishes at once with false
// and ignores the document it is given.
class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

SaleState orderOf(int lines, qint64 firstQuantity)
{
    Order order;
    order.orderUid = QStringLiteral("bench-order");
    order.orderNumber = QStringLiteral("1");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    for (int i = 0; i < lines; ++i) {
        OrderItem item;
        item.orderItemUid = QStringLiteral("line-%1").arg(i);
        item.sku = QString::number(10000 + i);
        item.name = QStringLiteral("Product %1").arg(i);
        item.quantityOrdered = i == 0 ? firstQuantity : 100;
        item.itemPrice = 1000 + i;
        item.totalPrice = item.itemPrice * item.quantityOrdered / 100;
        item.sortOrder = (i + 1) * 100;
        item.productType = ProductTypeENUM::stock;
        item.allowedActions = { AllowedActionENUM::delete_, AllowedActionENUM::priceSale,
            AllowedActionENUM::quantitySold };
        order.items << item;
    }
    SaleState state;
    state.order = AsyncData<Order>::complete(order);
    return state;
}

// Reads nanoseconds, since QElapsedTimer::elapsed() gives whole milliseconds and would round a
// short step down to 0.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

// Takes its own copy because it sorts, so the caller's list keeps the order of the runs. With an
// even count the median is the upper of the middle two: of 4 values, the third smallest.
Spread spreadOf(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    return { values.first(), values.at(values.size() / 2), values.last() };
}

QByteArray loadNow()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// One sample a run in each list, in run order: times in milliseconds, memory in MiB. The order
// matters for memory, whose first entry alone is printed.
struct Figures {
    QList<double> first, change, arrow, memory;
};

// The ratio divides the page's median by the bare one, so 12 ms over 3 ms prints 4.0x. A bare
// median of zero or less, possible when resident memory did not grow, prints 0.0x instead of
// dividing.
void printRow(
    const char *what, const QList<double> &page, const QList<double> &bare, const char *unit)
{
    const Spread p = spreadOf(page);
    const Spread b = spreadOf(bare);
    std::printf("%-34s %8.1f / %8.1f / %8.1f %s   bare %7.1f / %7.1f / %7.1f %s   ratio %.1fx\n",
        what, p.min, p.median, p.max, unit, b.min, b.median, b.max, unit,
        b.median > 0 ? p.median / b.median : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin. It replaces a
    // value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // At least two lines, because the arrow step moves from row 0 to row 1. Text that is no number
    // reads as 0 and is raised to the minimum too.
    const int lines = argc > 2 ? std::max(2, atoi(argv[2])) : 300;
    std::printf("load before: %s\n", loadNow().constData());

    auto clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    NoPrinter printer;
    SaleCubit sale { products, orders, purchases, receipts, customers, deliveries, handlings,
        orderHandlings, printer };

    Figures page;
    Figures bare;
    // Stays true only while every run's Down press reaches the second row; it decides the exit
    // code.
    bool moved = true;
    for (int run = 0; run < runs; ++run) {
        // The bare baseline first: the same rows in a plain table. What
        // the first run loads for both (fonts, styles) counts here.
        {
            const long before = residentKiB();
            QStandardItemModel model(0, 11);
            QTableView table;
            table.resize(1400, 900);
            table.show();
            QApplication::setActiveWindow(&table);
            app.processEvents();
            QElapsedTimer timer;
            timer.start();
            // Building the items counts towards the first paint. The model is filled before the
            // table gets it, so no row insertion reaches the view.
            for (int i = 0; i < lines; ++i) {
                QList<QStandardItem *> row;
                row << new QStandardItem(QString()) << new QStandardItem(QStringLiteral("1"))
                    << new QStandardItem(QString())
                    << new QStandardItem(QStringLiteral("Product %1").arg(i))
                    << new QStandardItem(QString::number(10000 + i));
                // Six cells, columns 5 to 10, which with the five above fill the model's 11
                // columns.
                for (int c = 5; c < 11; ++c)
                    row << new QStandardItem(QStringLiteral("%1,00").arg(10 + i));
                model.appendRow(row);
            }
            table.setModel(&model);
            app.processEvents();
            // repaint() paints before it returns, so the painting falls inside the measured time.
            table.repaint();
            bare.first << msSince(timer);
            timer.restart();
            // The cell was filled with "1" in this run's new model, so 2, 3, 4 and so on is a real
            // change in each run.
            model.setData(model.index(0, 1), QString::number(2 + run));
            app.processEvents();
            table.repaint();
            bare.change << msSince(timer);
            table.setFocus();
            table.setCurrentIndex(model.index(0, 3));
            app.processEvents();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            timer.restart();
            QApplication::sendEvent(&table, &down);
            app.processEvents();
            table.repaint();
            bare.arrow << msSince(timer);
            // Read while the table and its model are still alive, so that what they hold is
            // counted.
            bare.memory << double(residentKiB() - before) / 1024.0;
        }
        {
            const long before = residentKiB();
            OpenSaleView view(sale, {});
            view.resize(1400, 900);
            view.show();
            QApplication::setActiveWindow(&view);
            app.processEvents();
            // Built before the clock starts, as is the changed state below, so the times leave out
            // making the order.
            const SaleState first = orderOf(lines, 100);
            QElapsedTimer timer;
            timer.start();
            view.render(first);
            app.processEvents();
            view.repaint();
            page.first << msSince(timer);

            // Never the 100 of the first render: run 0 gives 200, run 1 gives 300.
            const SaleState changed = orderOf(lines, 200 + run * 100);
            timer.restart();
            view.render(changed);
            app.processEvents();
            view.repaint();
            page.change << msSince(timer);

            auto *rows = view.rows();
            rows->focusRow(0);
            app.processEvents();
            // The key goes to whichever widget holds the focus after focusRow(), as a real press
            // would. Without one nothing is sent, and the check on row 1 below tells whether the
            // focus moved.
            QWidget *from = QApplication::focusWidget();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            timer.restart();
            if (from)
                QApplication::sendEvent(from, &press);
            app.processEvents();
            view.repaint();
            page.arrow << msSince(timer);
            // Asks for focus anywhere inside the row, so a field within it counts. One failed run
            // keeps the result false.
            moved = moved && rows->rows().at(1) && rows->rows().at(1)->hasFocusWithin();
            page.memory << double(residentKiB() - before) / 1024.0;
        }
        app.processEvents();
        // processEvents() called outside a running event loop leaves objects given to
        // deleteLater() alive. Deleting them here keeps them out of the next run's starting
        // memory.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("order of %d lines, %d runs, min / median / max\n", lines, runs);
    printRow("first render", page.first, bare.first, "ms");
    printRow("state change to table rendered", page.change, bare.change, "ms");
    printRow("arrow key to focus moved", page.arrow, bare.arrow, "ms");
    // Memory is not handed back between runs: the first run's growth counts.
    printRow("memory taken, first run", page.memory.mid(0, 1), bare.memory.mid(0, 1), "MiB");
    std::printf("peak memory: %ld MiB; load after: %s\n", peakKiB() / 1024, loadNow().constData());
    // Only the focus check decides the result; no time or memory figure can fail the run.
    return moved ? 0 : 1;
}
