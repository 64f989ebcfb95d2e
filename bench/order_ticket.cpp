// The order details ticket of an order of 500 lines and 50 payments: the
// time from building the ticket to its first complete paint and the peak
// memory, beside a bare column of 550 label rows painted the same way.
//
//   bench_order_ticket [rounds]

#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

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

// Milliseconds from nothing to the widget painted once, complete.
template <class Build> double timeToPaint(Build build, QWidget *&kept)
{
    QElapsedTimer timer;
    timer.start();
    QWidget *widget = build();
    widget->resize(1200, 900);
    widget->adjustSize();
    QPixmap pixmap(widget->size());
    widget->render(&pixmap);
    const double ms = timer.nsecsElapsed() / 1e6;
    kept = widget;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const Order order = bigOrder();
    OrderDetailsOpenState state;
    state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
    state.additionalNotes = AsyncData<QList<OrderAdditionalNote>>::complete({});

    const long before = peakKiB();
    QList<double> ticket;
    QList<double> bare;
    for (int r = 0; r < rounds; ++r) {
        QWidget *kept = nullptr;
        ticket << timeToPaint(
            [&] { return new OrderTicketTableWidget(order, state, {}, false); }, kept);
        delete kept;
        bare << timeToPaint(
            [&] {
                auto *column = new QWidget;
                auto *layout = new QVBoxLayout(column);
                for (int i = 0; i < order.items.size() + order.settlements.size(); ++i)
                    layout->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
                return column;
            },
            kept);
        delete kept;
    }
    std::sort(ticket.begin(), ticket.end());
    std::sort(bare.begin(), bare.end());
    const double t = ticket[ticket.size() / 2];
    const double b = bare[bare.size() / 2];
    QTextStream(stdout) << "ticket of 500 lines and 50 payments, first complete paint (median of "
                        << rounds << "): " << QString::number(t, 'f', 1) << " ms\n"
                        << "bare column of 550 labels: " << QString::number(b, 'f', 1) << " ms\n"
                        << "ratio: " << QString::number(t / std::max(b, 0.001), 'f', 2) << "x\n"
                        << "peak memory: " << peakKiB() << " KiB (before the rounds " << before
                        << " KiB)\n";
    return 0;
}
