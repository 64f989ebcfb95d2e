// The keyboard sale's order table over an order of 300 lines: the time
// from one sale state change (one line's quantity) to the table rendered
// again, from an arrow key to the focus on the next row, and the peak
// memory, beside a bare column of 300 label rows updated the same way.
//
//   bench_sale_order_table [rounds]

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

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

#include <sys/resource.h>

namespace {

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

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    constexpr int kLines = 300;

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

    OpenSaleView view(sale, {});
    view.resize(1400, 900);
    view.show();
    QElapsedTimer timer;
    timer.start();
    view.render(orderOf(kLines, 100));
    app.processEvents();
    const double firstRender = msSince(timer);

    double render = 0;
    for (int i = 0; i < rounds; ++i) {
        const SaleState changed = orderOf(kLines, 200 + i * 100);
        timer.restart();
        view.render(changed);
        render += msSince(timer);
    }

    QApplication::setActiveWindow(&view);
    auto *rows = view.rows();
    double arrow = 0;
    int moves = 0;
    for (int i = 0; i < rounds && i + 1 < kLines; ++i) {
        rows->rows().at(i)->setFocus(Qt::OtherFocusReason);
        QWidget *from = QApplication::focusWidget();
        if (!from)
            break;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        timer.restart();
        QApplication::sendEvent(from, &press);
        arrow += msSince(timer);
        if (rows->rows().at(i + 1)->hasFocusWithin())
            ++moves;
    }

    // The bare baseline: 300 label rows, one label's text changed.
    QWidget bare;
    auto *column = new QVBoxLayout(&bare);
    QList<QLabel *> labels;
    for (int i = 0; i < kLines; ++i) {
        auto *label = new QLabel(QStringLiteral("Product %1  100  1 000,00").arg(i));
        column->addWidget(label);
        labels << label;
    }
    bare.show();
    double bareUpdate = 0;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        labels.first()->setText(QStringLiteral("Product 0  %1  1 000,00").arg(i));
        bareUpdate += msSince(timer);
    }

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream out(stdout);
    out << "order of " << kLines << " lines, " << rounds << " rounds\n"
        << "first render: " << firstRender << " ms\n"
        << "state change to table rendered: " << render / rounds << " ms"
        << " (bare label rows: " << bareUpdate / rounds << " ms, ratio "
        << (bareUpdate > 0 ? (render / rounds) / (bareUpdate / rounds) : 0) << ")\n"
        << "arrow key to focus moved: " << (moves ? arrow / moves : 0) << " ms (" << moves
        << " moves)\n"
        << "peak memory: " << usage.ru_maxrss / 1024 << " MB\n";
    return moves == 0 ? 1 : 0;
}
