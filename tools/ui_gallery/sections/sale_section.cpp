// The keyboard sale: the home with its bottom bar (the sale tab focused),
// the sale dialog on an empty sale, the sale with a made-up order of three
// lines in return mode, and the exit actions. The sale's state holder here is linked to no
// backend; the order is drawn straight into the view.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"

namespace {

class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

struct GallerySale {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    NoPrinter printer;
    SaleCubit cubit { products, orders, purchases, receipts, customers, deliveries, handlings,
        orderHandlings, printer };
};

GallerySale &sale()
{
    static GallerySale *made = new GallerySale;
    return *made;
}

OrderItem line(const QString &uid, const QString &sku, const QString &name, qint64 quantity,
    qint64 price, qint64 sortOrder)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = sku;
    item.name = name;
    item.quantityOrdered = quantity;
    item.itemPrice = price;
    item.originalItemPrice = price;
    item.totalPrice = price * quantity / 100;
    item.sortOrder = sortOrder;
    return item;
}

SaleState saleWithOrder()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-sale-order");
    order.orderNumber = QStringLiteral("100482");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    order.items = { line(QStringLiteral("l1"), QStringLiteral("7041"),
                        QStringLiteral("Kaffe Friele 250 g"), 200, 6990, 1),
        line(QStringLiteral("l2"), QStringLiteral("2210"), QStringLiteral("Kaffekopp hvit"), 100,
            14900, 2),
        line(QStringLiteral("l3"), QStringLiteral("3305"), QStringLiteral("Termokanne 1 l"), -100,
            49900, 3) };
    order.items[2].serialnumber = QStringLiteral("TK-2291");
    SaleState state;
    state.order = AsyncData<Order>::complete(order);
    state.returnMode = true;
    return state;
}

QWidget *home()
{
    auto *view = new SaleKeyboardModeView(sale().cubit, {});
    view->setMinimumSize(1280, 720);
    return view;
}

QWidget *emptySale()
{
    auto *dialog = new OpenSaleDialog(sale().cubit);
    dialog->setMinimumSize(1280, 720);
    return dialog;
}

QWidget *saleWithLines()
{
    auto *dialog = new OpenSaleDialog(sale().cubit);
    dialog->setMinimumSize(1280, 720);
    dialog->view()->render(saleWithOrder());
    return dialog;
}

QWidget *exitActions()
{
    // An order of type order whose lines allow a discount, an offer and
    // deleting; deleting is refused here to show a disabled entry.
    return new OrderExitActionsDialog(
        { .parkWithDateAllowed = true, .discountAvailable = true, .offerAllowed = true });
}

} // namespace

QList<GallerySection> saleGallerySections()
{
    return {
        { QStringLiteral("sale-keyboard-home"), QStringLiteral("Keyboard sale home"),
            [] { return home(); } },
        { QStringLiteral("sale-dialog-empty"), QStringLiteral("Sale dialog, no order yet"),
            [] { return emptySale(); } },
        { QStringLiteral("sale-dialog-order"), QStringLiteral("Sale dialog with an order"),
            [] { return saleWithLines(); } },
        { QStringLiteral("sale-exit-actions"), QStringLiteral("Exit actions of an open order"),
            [] { return exitActions(); } },
    };
}
