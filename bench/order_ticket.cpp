// The order details ticket of an order of 500 lines and 50 payments, shown as
// the details dialog shows it (in a scroll area of 1200 x 900): the time from
// building it to its first complete paint and the resident memory it adds,
// beside a bare QTableView of 550 rows shown and painted the same way in the
// same run, and their ratio. A small ticket and a small table are shown
// first, so that neither pays what the first window of any kind pays.
//
//   bench_order_ticket [rounds]

#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "peak_memory.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <memory>

#include <malloc.h>

namespace {

Order bigOrder()
{
    Order order;
    order.orderUid = QStringLiteral("bench-order");
    order.orderNumber = QStringLiteral("1");
    order.settleState = OrderSettleStateENUM::complete;
    for (int i = 0; i < 500; ++i) {
        OrderItem item;
        item.orderItemUid = QStringLiteral("line-%1").arg(i);
        item.orderReceiptUid = QStringLiteral("receipt-%1").arg(i % 50);
        item.sku = QString::number(10000 + i);
        item.name = QStringLiteral("Product %1").arg(i);
        item.quantityOrdered = 100 + (i % 3) * 50;
        item.itemPrice = 1000 + i;
        item.totalPrice = item.itemPrice * item.quantityOrdered / 100;
        item.totalDiscountAmount = i % 7 == 0 ? 100 : 0;
        item.warehouseName = QStringLiteral("Main");
        item.productType = ProductTypeENUM::stock;
        item.quantityReserved = i % 2 ? item.quantityOrdered : 0;
        item.quantityDelivered = i % 2 ? 0 : item.quantityOrdered;
        item.tenantUserDisplayName = QStringLiteral("Seller");
        order.items << item;
        order.orderTotals.grandTotal += item.totalPrice;
    }
    for (int i = 0; i < 50; ++i) {
        Settlement s;
        s.settlementUid = QStringLiteral("settlement-%1").arg(i);
        s.settlementName = QStringLiteral("Card");
        s.settlementCode = SettlementCodeENUM::payexCard;
        s.state = SettlementStateENUM::complete;
        s.amount = order.orderTotals.grandTotal / 50;
        s.orderReceiptUid = QStringLiteral("receipt-%1").arg(i);
        s.createdAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC).addSecs(i);
        order.settlements << s;
    }
    return order;
}

struct Figure {
    double ms = 0;
    long growthKiB = 0;
    long heapKiB = 0;
};

// What the heap holds in use now, in KiB: unlike the resident memory, it
// does not hide what a window takes in pages an earlier one freed.
long heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// From nothing to the window painted once, complete, and what it added to
// the resident memory while it still stands.
template <class Build> Figure timeToPaint(Build build)
{
    QApplication::processEvents();
    const long before = residentKiB();
    const long heapBefore = heapInUseKiB();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window(build());
    window->resize(1200, 900);
    window->show();
    window->grab();
    Figure out { timer.nsecsElapsed() / 1e6, residentKiB() - before, heapInUseKiB() - heapBefore };
    window.reset();
    QApplication::processEvents();
    return out;
}

QWidget *ticketWindow(const Order &order, const OrderDetailsOpenState &state)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new OrderTicketTableWidget(order, state, {}, false));
    return scroll;
}

// The same rows bare: quantity, product, from, delivered and price.
QWidget *bareTable(const Order &order)
{
    auto *view = new QTableView;
    auto *model = new QStandardItemModel(0, 5, view);
    for (const OrderItem &item : order.items)
        model->appendRow({ new QStandardItem(QString::number(item.quantityOrdered / 100)),
            new QStandardItem(item.sku + QStringLiteral(" ") + item.name),
            new QStandardItem(item.warehouseName),
            new QStandardItem(QString::number(item.quantityDelivered / 100)),
            new QStandardItem(QString::number(item.totalPrice)) });
    for (const Settlement &s : order.settlements)
        model->appendRow(
            { new QStandardItem(), new QStandardItem(s.settlementName), new QStandardItem(),
                new QStandardItem(), new QStandardItem(QString::number(s.amount)) });
    view->setModel(model);
    return view;
}

QString spread(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("min %1 / median %2 / max %3 ms")
        .arg(values.first(), 0, 'f', 1)
        .arg(values.at(values.size() / 2), 0, 'f', 1)
        .arg(values.last(), 0, 'f', 1);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const Order order = bigOrder();
    OrderDetailsOpenState state;
    state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
    state.additionalNotes = AsyncData<QList<OrderAdditionalNote>>::complete({});

    // What every window of the program pays once (fonts, glyphs, icons, the
    // style) is paid before either is measured, by a small ticket and a
    // small table: what is measured is what the rows cost.
    Order small = order;
    small.items = order.items.mid(0, 10);
    small.settlements = order.settlements.mid(0, 2);
    const long beforeWarmUp = residentKiB();
    timeToPaint([&] { return ticketWindow(small, state); });
    timeToPaint([&] { return bareTable(small); });
    const long warmUpKiB = residentKiB() - beforeWarmUp;

    QList<double> ticket;
    QList<double> bare;
    long ticketGrowth = 0;
    long bareGrowth = 0;
    QList<double> ticketHeap;
    QList<double> bareHeap;
    for (int r = 0; r < rounds; ++r) {
        const Figure t = timeToPaint([&] { return ticketWindow(order, state); });
        const Figure b = timeToPaint([&] { return bareTable(order); });
        ticket << t.ms;
        bare << b.ms;
        ticketHeap << double(t.heapKiB);
        bareHeap << double(b.heapKiB);
        // The first round's growth: later rounds reuse what the first freed.
        if (r == 0) {
            ticketGrowth = t.growthKiB;
            bareGrowth = b.growthKiB;
        }
    }
    const double ratio = median(ticket) / std::max(median(bare), 0.001);
    QTextStream(stdout) << "ticket of 500 lines and 50 payments, first complete paint (" << rounds
                        << " rounds): " << spread(ticket) << "\n"
                        << "bare QTableView of 550 rows: " << spread(bare) << "\n"
                        << "ratio of the medians: " << QString::number(ratio, 'f', 2) << "x\n"
                        << "heap in use while it stands (median): ticket " << median(ticketHeap)
                        << " KiB, bare " << median(bareHeap) << " KiB, ratio "
                        << QString::number(
                               median(ticketHeap) / std::max(median(bareHeap), 1.0), 'f', 1)
                        << "x\n"
                        << "resident memory growth, first round: ticket " << ticketGrowth
                        << " KiB, bare " << bareGrowth << " KiB\n"
                        << "warm-up (a ticket of 10 lines and a table of 10 rows, before): "
                        << warmUpKiB << " KiB\n"
                        << "load average: " << loadAverage() << "\n";
    return 0;
}
