// The return / exchange dialog with its rows loaded from the section's own
// order (the gallery reaches no backend): a picked line with the warehouse
// and reason fields under the rows, a line credited before with its credit
// order under it, a fully credited line and one the backend does not let be
// credited.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/auth_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_deliver/order_deliver_dialog.h"

namespace {

// Fills dialogs for crediting and delivering an order with sample data instead of loading it. The
// two large dialogs follow one path: order lines come from line(), go into an order, then into a
// state already marked as loaded, and a cubit made from that state drives the dialog. The two
// dialogs with reasons take just a list of lines. Repositories come from one shared set, created
// on first use. Rows are later reached by index, so the order of the lines matters.
struct CreditGalleryRepositories {
    // Has to come first, as the repositories below are initialised from it in declaration order.
    // Most use the core API; auth uses the device API.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    ReasonsRepository reasons { *clients->coreApi };
    AuthRepository auth { *clients->deviceApi };
    // The braces fill the bundle by position, so this order has to follow the fields of
    // OrderCreditRepositories.
    OrderCreditRepositories all() { return { orders, warehouses, stock, reasons, auth }; }
};

CreditGalleryRepositories &creditRepositories()
{
    // Shared by all builders here and never deleted, so it outlives any dialog still open at exit.
    static auto *all = new CreditGalleryRepositories;
    return *all;
}

// Makes a line that is delivered in full. Quantities are in hundredths, so 100 is one piece: 300
// at a price of 14900 gives 300 * 14900 / 100 = 44700. The multiplication comes first because the
// integer division drops the remainder. No discount is counted; a caller that sets one must also
// correct totalPrice.
OrderItem line(const QString &uid, const QString &sku, const QString &name, qint64 ordered,
    qint64 price, bool creditable)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = sku;
    item.name = name;
    item.quantityOrdered = ordered;
    item.quantityDelivered = ordered;
    item.itemPrice = price;
    item.totalPrice = ordered * price / 100;
    // Whether a line can be credited is carried by the presence of the credit action alone; the
    // deliver action is given either way.
    item.allowedActions = creditable
        ? QList<AllowedActionENUM> { AllowedActionENUM::credit, AllowedActionENUM::deliver }
        : QList<AllowedActionENUM> { AllowedActionENUM::deliver };
    return item;
}

QWidget *creditDialog()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-order");
    order.storeUid = QStringLiteral("demo-store");
    order.orderNumber = QStringLiteral("100041");
    order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    OrderItem cups = line(QStringLiteral("l-1"), QStringLiteral("2210"),
        QStringLiteral("Kaffekopp hvit"), 300, 14900, true);
    // One piece of three is already credited, which leaves 200 for the quantity picked below.
    cups.quantityCredited = 100;
    cups.totalDiscountAmount = 4470;
    // In hundredths of a percent: 1000 is 10 %. It has to agree with the amounts around it: 10 %
    // of 44700 is 4470, and 44700 - 4470 = 40230.
    cups.itemDiscountPercentage = 1000;
    cups.totalPrice = 40230;
    OrderItem coffee = line(QStringLiteral("l-2"), QStringLiteral("7041"),
        QStringLiteral("Kaffe Friele 250 g"), 100, 6990, true);
    // Credited equals ordered, so nothing is left to credit although the credit action is still
    // there.
    coffee.quantityCredited = 100;
    // Nothing has been credited, but the line lacks the credit action.
    OrderItem jug = line(QStringLiteral("l-3"), QStringLiteral("3305"),
        QStringLiteral("Termokanne 1 l"), 100, 49900, false);
    OrderItem kettle = line(QStringLiteral("l-4"), QStringLiteral("3310"),
        QStringLiteral("Vannkoker"), 100, 59900, true);
    // Added to the credit and deliver actions from line(), so this line can be credited but asks
    // for a serial number too.
    kettle.allowedActions << AllowedActionENUM::serialnumberRequired;
    // Ties the cups to the line of the earlier credit order. Both uids must equal those given to
    // that order and its line below, "credit-1" and "c-1".
    OrderLinkType link;
    link.orderUid = QStringLiteral("credit-1");
    link.orderItemUid = QStringLiteral("c-1");
    link.orderNumber = QStringLiteral("100057");
    link.type = OrderLinkTypeResponseENUM::credit;
    cups.orderLinks = { link };
    // The list holds copies, so the link had to be set on the cups before this; later changes to
    // the variables do not reach the order.
    order.items = { cups, coffee, jug, kettle };

    Order earlier;
    earlier.orderUid = QStringLiteral("credit-1");
    earlier.orderNumber = QStringLiteral("100057");
    earlier.orderState = OrderOrderStateENUM::complete;
    // A credit line has a negative quantity: -100 at 14900 gives a total of -14900. Sku and name
    // are taken from the cups, so both lines show the same product.
    OrderItem back = line(QStringLiteral("c-1"), cups.sku, cups.name, -100, 14900, false);
    // The link back, from the credit line to the line it credits, so that the two orders refer to
    // each other.
    OrderLinkType backLink;
    backLink.orderUid = order.orderUid;
    backLink.orderItemUid = cups.orderItemUid;
    backLink.type = OrderLinkTypeResponseENUM::credit;
    back.orderLinks = { backLink };
    earlier.items = { back };

    WarehouseAccess main;
    main.role = WarehouseAccessRoleENUM::return_;
    main.warehouseUid = QStringLiteral("demo-warehouse");
    main.warehouseName = QStringLiteral("Hovedlager");
    OrderCreditState state;
    // Set by hand, since no load runs here that would complete it.
    state.initStatus = AsyncState<>::complete();
    state.order = AsyncData<Order>::complete(order);
    // One row per order line in the same order, so index 0 below is the cups.
    for (const OrderItem &item : order.items)
        state.allItems << OrderCreditActionItem { { item, {} } };
    // The most that can still be credited: 300 ordered less 100 credited before.
    state.allItems[0].inputDetails.quantity = 200;
    state.warehouses = { main };
    // The selected warehouse is also the one entry of the list, so the selection matches a choice
    // on offer.
    state.selectedWarehouse = main;
    state.creditReasons = AsyncData<QList<Reason>>::complete(
        { { QStringLiteral("R1"), QStringLiteral("Angrerett") },
            { QStringLiteral("R2"), QStringLiteral("Feil vare") } });
    state.alreadyCreditedOrderItemsOrders = AsyncData<QList<Order>>::complete({ earlier });
    auto &r = creditRepositories();
    auto *cubit = new OrderCreditCubit(state, r.orders, r.warehouses, r.reasons);
    auto *dialog = new OrderCreditDialog(cubit, r.all(), nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

// Deliver-out with one line picked, one whose warehouse changed, one not
// yet paid and a delivered one.
QWidget *deliverDialog()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-order");
    order.storeUid = QStringLiteral("demo-store");
    order.orderNumber = QStringLiteral("100042");
    order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    // Takes the line by value and returns a changed copy. It undoes the delivery that line()
    // assumes: nothing delivered, all reserved in the main warehouse, and a receipt that marks it
    // as paid. The sku doubles as product uid, the key for the stock below.
    auto reserved = [](OrderItem item) {
        item.quantityDelivered = 0;
        item.quantityReserved = item.quantityOrdered;
        item.orderReceiptUid = QStringLiteral("r-1");
        item.warehouseUid = QStringLiteral("demo-warehouse");
        item.warehouseName = QStringLiteral("Hovedlager");
        item.reservationType = SalesReservationTypeENUM::warehouse;
        item.productUid = item.sku;
        return item;
    };
    OrderItem cups = reserved(line(QStringLiteral("l-1"), QStringLiteral("2210"),
        QStringLiteral("Kaffekopp hvit"), 300, 14900, true));
    OrderItem kettle = reserved(line(QStringLiteral("l-2"), QStringLiteral("3310"),
        QStringLiteral("Vannkoker"), 100, 59900, true));
    OrderItem jug = reserved(line(QStringLiteral("l-3"), QStringLiteral("3305"),
        QStringLiteral("Termokanne 1 l"), 100, 49900, true));
    // The missing receipt is what makes this line the unpaid one; the rest of its data is like the
    // other reserved lines.
    jug.orderReceiptUid.clear();
    // Not passed through reserved(), so it keeps the full delivery from line().
    OrderItem coffee = line(QStringLiteral("l-4"), QStringLiteral("7041"),
        QStringLiteral("Kaffe Friele 250 g"), 100, 6990, true);
    order.items = { cups, kettle, jug, coffee };
    WarehouseStockDetails main;
    main.warehouseUid = QStringLiteral("demo-warehouse");
    main.warehouseName = QStringLiteral("Hovedlager");
    main.quantityStock = 1200;
    // Starts as a copy of the main warehouse and then replaces uid, name and stock. At this scale
    // 1200 is twelve pieces and 300 is three.
    WarehouseStockDetails back = main;
    back.warehouseUid = QStringLiteral("demo-back");
    back.warehouseName = QStringLiteral("Bakrom");
    back.quantityStock = 300;
    OrderDeliverState state;
    state.initStatus = AsyncState<>::complete();
    // The delivered coffee line would otherwise be a candidate for hiding, and it is meant to be
    // seen.
    state.hideFinishedItems = false;
    state.order = AsyncData<Order>::complete(order);
    for (const OrderItem &item : order.items) {
        // Rows keep the order of the lines, which the indexes 0 and 1 below rely on.
        state.allItems << OrderDeliverActionItem::fresh(item);
        state.warehouseStockDetails.insert(item.productUid, { main, back });
    }
    // Two of the three cups, so the picked quantity is a partial delivery.
    state.allItems[0].inputDetails.quantity = 200;
    // Only the input of the kettle's row changes; its order line still names the main warehouse,
    // so the two differ. The name comes first, then the uid.
    state.allItems[1].inputDetails.warehouseInfo = { back.warehouseName, back.warehouseUid };
    auto &r = creditRepositories();
    auto *cubit = new OrderDeliverCubit(state, r.orders, r.stock);
    auto *dialog = new OrderDeliverDialog(cubit, { r.orders, r.warehouses, r.stock }, nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

// Why lines cannot be delivered: one unpaid, one paid that may go from a day on.
QWidget *unallowedDeliverDialog()
{
    OrderItem unpaid = line(QStringLiteral("l-3"), QStringLiteral("3305"),
        QStringLiteral("Termokanne 1 l"), 100, 49900, true);
    unpaid.orderReceiptUid.clear();
    OrderItem later = line(QStringLiteral("l-5"), QStringLiteral("5120"),
        QStringLiteral("Hagebord teak"), 100, 399900, true);
    // With a receipt the line counts as paid, so the date is the reason left for holding it back.
    later.orderReceiptUid = QStringLiteral("r-1");
    later.allowDelivery = AllowDeliveryENUM::notBeforeDate;
    // No time zone is given, so this is midnight local time and the day shown is the same on every
    // machine.
    later.allowDeliveryFromDate = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    auto *dialog = unallowedDeliverItemsDialog({ unpaid, later }, nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

// Why a line cannot be credited: one that went out on an exchange.
QWidget *unallowedCreditDialog()
{
    // The last argument is false, so the line has no credit action.
    const OrderItem exchanged = line(QStringLiteral("l-4"), QStringLiteral("4410"),
        QStringLiteral("Kaffetrakter 1,2 l"), 100, 89900, false);
    auto *dialog = unallowedCreditItemsDialog({ exchanged }, nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

} // namespace

QList<GallerySection> orderCreditGallerySections()
{
    // Holds function names, not results: the order, state and cubit of a dialog come into being
    // only when its function is called.
    return {
        { QStringLiteral("orders-credit-dialog"), QStringLiteral("Return / exchange"),
            creditDialog },
        { QStringLiteral("orders-deliver-dialog"), QStringLiteral("Deliver out"), deliverDialog },
        { QStringLiteral("orders-deliver-unallowed-dialog"), QStringLiteral("Can not be delivered"),
            unallowedDeliverDialog },
        { QStringLiteral("orders-credit-unallowed-dialog"), QStringLiteral("Can not be credited"),
            unallowedCreditDialog },
    };
}
