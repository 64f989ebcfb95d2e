// Picking and customer orders from the section's own data (the gallery
// reaches no backend): the order handling dialog not started, partly
// marked, all marked with the completion options, and completed; the
// shipping-label choice; the customer orders list, its rows with every
// chip state, its row's menu open, and the purchase-order choice.

#include "gallery_sections.h"

#include "demo_order_handlings.h"
#include "features/orders/customer_orders/customer_orders_dialog.h"
#include "features/orders/customer_orders/order_purchase_order_selection_dialog.h"
#include "features/orders/order_handling_open/order_handling_open_dialog.h"
#include "features/orders/order_handling_open/print_profrakt_shipping_labels_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "gallery_backend.h"
#include "gallery_order_repositories.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/global_button_options.h"

#include <QPointer>

#include <QVBoxLayout>

namespace {

// Puts order handling and customer order widgets into chosen stages from sample orders made in
// memory. For the handling dialog, a Picking value goes through handlingState(), which makes one
// complete state that is handed to a new OrderHandlingOpenCubit. The customer order pages share
// customerOrder(), apart from the two that open the search dialog itself. One of those, the row
// menu, also seeds the gallery backend and waits for rows before it clicks. The repositories are
// borrowed from a shared instance, not owned here.
struct HandlingGalleryRepositories {
    OrderGalleryRepositories &r = OrderGalleryRepositories::instance();
    // Bound through the reference declared above it, so the two members have to stay in this
    // order.
    NotificationRepository &notifications = r.notifications;

    OrderRepositories orderRepositories() { return r.all(); }
    // The bundle for the dialog itself. It is filled by position, so the order of the values must
    // follow the fields of the returned type.
    OrderHandlingOpenRepositories handling()
    {
        return { r.all(), r.orderHandlings, r.templates, r.notifications, r.warehouses };
    }
    // The bundle for the state holder behind the dialog, which takes stock and deliveries and not
    // the warehouses. This one is filled by position too.
    OrderHandlingOpenCubitRepositories cubit()
    {
        return { r.orders, r.orderHandlings, r.stock, r.templates, r.notifications, r.deliveries };
    }
};

HandlingGalleryRepositories &handlingRepositories()
{
    // Made at the first call and kept for the rest of the run, so callers may hold on to the
    // returned reference.
    static HandlingGalleryRepositories all;
    return all;
}

// Makes a line that is reserved in full, 100 of 100, from the main warehouse and may be delivered.
// Callers then change what should differ. The product is also the key under which stock is looked
// up, and its upper-case form becomes the sku: "staver" gives "STAVER".
OrderItem line(const QString &uid, const QString &product, const QString &name, qint64 price)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.productUid = product;
    item.sku = product.toUpper();
    item.name = name;
    item.quantityOrdered = 100;
    item.quantityReserved = 100;
    item.itemPrice = price;
    item.totalPrice = price;
    item.warehouseUid = QStringLiteral("demo-warehouse");
    item.warehouseName = QStringLiteral("Hovedlager");
    item.reservationType = SalesReservationTypeENUM::warehouse;
    item.productType = ProductTypeENUM::stock;
    item.allowedActions = { AllowedActionENUM::deliver };
    return item;
}

// An empty shipping id stands for a delivery that has none yet. handlingState() makes one of each
// kind.
OrderDelivery profraktDelivery(const QString &uid, std::optional<qint64> shippingId)
{
    OrderDelivery delivery;
    delivery.deliveryUid = uid;
    delivery.deliveryDate = QDateTime(QDate(2026, 12, 21), QTime(12, 0));
    // The same method uid is set on the provider method in handlingState(). The two must stay
    // equal, or the delivery no longer points to the method that is mapped to Profrakt.
    delivery.shipping.deliveryProviderMethodUid = QStringLiteral("m-profrakt");
    delivery.shipping.shippingId = shippingId;
    delivery.shipping.deliveryAddress.displayName = QStringLiteral("Kari Nordmann");
    delivery.shipping.deliveryAddress.address = QStringLiteral("Storgata 1");
    delivery.shipping.deliveryAddress.postalCode = QStringLiteral("0150");
    delivery.shipping.deliveryAddress.city = QStringLiteral("Oslo");
    return delivery;
}

// How far the picking has come. partly and all differ in the marked rows, not in the state of the
// handling record.
enum class Picking { notStarted, partly, all, completed };

// Builds everything the dialog shows for one stage. The order, stock and deliveries are the same
// in each stage; the stage decides the record's state, how the rows are made and marked, and
// whether e-mail is switched on.
OrderHandlingOpenState handlingState(Picking picking)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-handling-order");
    order.storeUid = QStringLiteral("demo-store");
    order.orderNumber = QStringLiteral("410023");
    order.customerUid = QStringLiteral("c-1");
    order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    order.customerAddress.mobile = QStringLiteral("+4791234567");
    order.customerAddress.email = QStringLiteral("kari@example.com");
    order.note = QStringLiteral("Kunden henter fredag");
    order.internalNote = QStringLiteral("Ring før 16");
    order.settleState = OrderSettleStateENUM::complete;
    order.deliveryState = OrderDeliveryStateENUM::notStarted;
    OrderItem pan = line(QStringLiteral("l-1"), QStringLiteral("stekepanne"),
        QStringLiteral("Classic stekepanne 28 cm"), 89900);
    // The four lines each bring their own case: one with a note, one that needs a serial number
    // and has none, one that needs it and has it, and a gift card.
    pan.note = QStringLiteral("Gavepapir, takk");
    OrderItem poles = line(QStringLiteral("l-2"), QStringLiteral("staver"),
        QStringLiteral("Triac 3.0 langrennsstaver"), 349900);
    // Appended to the deliver action that line() has set, so the row keeps both.
    poles.allowedActions << AllowedActionENUM::serialnumberRequired;
    OrderItem bag = line(QStringLiteral("l-3"), QStringLiteral("tursekk"),
        QStringLiteral("Rondane 30 l tursekk"), 129900);
    bag.allowedActions << AllowedActionENUM::serialnumberRequired;
    bag.serialnumber = QStringLiteral("SN-4471");
    OrderItem gift = line(
        QStringLiteral("l-4"), QStringLiteral("gavekort"), QStringLiteral("Gavekort"), 50000);
    gift.productType = ProductTypeENUM::vexagiftcard;
    order.items = { pan, poles, bag, gift };
    OrderHandling record;
    record.handlingUid = QStringLiteral("demo-handling-pickup");
    record.orderHandlingUid = QStringLiteral("oh-1");
    record.name = QStringLiteral("Hentes i butikk");
    // completed and notStarted have a state of their own. partly and all both fall through to
    // inProgress.
    record.state = picking == Picking::completed ? HandlingStateENUM::complete
        : picking == Picking::notStarted         ? HandlingStateENUM::notStarted
                                                 : HandlingStateENUM::inProgress;
    order.orderhandlings = { record };

    OrderHandlingOpenState state;
    state.handling.handlingUid = record.handlingUid;
    state.handling.name = record.name;
    state.handling.requireSerialnumberForComplete = true;
    // The start-up and the order are both given as complete, so the state describes a dialog that
    // has finished loading.
    state.initStatus = AsyncState<>::complete();
    state.order = AsyncData<Order>::complete(order);
    // The rows are added in the order of the lines, and the blocks below rely on that: 0 is the
    // pan, 1 the poles, 2 the bag and 3 the gift card. A line put in between would shift the marks
    // to other rows.
    for (const OrderItem &item : order.items)
        state.allItems << OrderHandlingOpenActionItem::fresh(item, picking == Picking::completed);
    if (picking == Picking::partly) {
        // Marks the pan and the bag and leaves the poles and the gift card open, so marked and
        // unmarked rows stand side by side.
        state.allItems[0].inputDetails.isSelected = true;
        state.allItems[2].inputDetails.isSelected = true;
        // Moves the bag from its line's main warehouse to the back room. The name comes first and
        // the uid second, and the uid must be one that the stock details below contain.
        state.allItems[2].inputDetails.warehouse
            = { QStringLiteral("Bakrom"), QStringLiteral("demo-back") };
    }
    if (picking == Picking::all) {
        // Goes through the rows by reference; a copy would be marked and then thrown away.
        for (auto &row : state.allItems)
            row.inputDetails.isSelected = true;
        // The poles require a serial number and their line has none, so it is entered here. The
        // bag, which also requires one, already has SN-4471 on its line.
        state.allItems[1].inputDetails.serialnumber = QStringLiteral("SN-9001");
    }
    WarehouseStockDetails main;
    main.warehouseUid = QStringLiteral("demo-warehouse");
    main.warehouseName = QStringLiteral("Hovedlager");
    main.quantityStock = 900;
    WarehouseStockDetails back = main;
    back.warehouseUid = QStringLiteral("demo-back");
    back.warehouseName = QStringLiteral("Bakrom");
    back.quantityStock = 200;
    // Each product gets the same two entries, 900 in the main warehouse and 200 in the back room,
    // so the bag's switch to the back room has stock to refer to.
    for (const OrderItem &item : order.items)
        state.warehouseStockDetails.insert(item.productUid, { main, back });
    DeliveryProviderWithMethod profrakt;
    profrakt.provider.name = QStringLiteral("Profrakt");
    profrakt.method.name = QStringLiteral("Pakke i postkassen");
    profrakt.method.deliveryProviderMethodUid = QStringLiteral("m-profrakt");
    DeliveryProviderMethodMapping mapping;
    mapping.systemCode = ExternalSystemCodeENUM::profrakt;
    // The mapping links the method to the Profrakt system by code; the provider's name above is
    // text and makes no such link.
    profrakt.method.externalSystemMappings = { mapping };
    state.deliveryProvidersWithMethods = { profrakt };
    // One delivery without a shipping id and one with 880001. shippingLabels() gets its deliveries
    // from this state as well.
    state.deliveries = { profraktDelivery(QStringLiteral("d-1"), std::nullopt),
        profraktDelivery(QStringLiteral("d-2"), 880001) };
    const QString message = QStringLiteral(
        "Hei! Ordre 410023 er klar i Demo Store Oslo, Karl Johans gate 1, 0154 Oslo.");
    // The template and the message in the options below are the same string, so the message starts
    // out unedited.
    state.customerMessageTemplate = message;
    // SMS is on in each stage. E-mail is on in the all stage alone, and the address is filled in
    // under the same condition, so the switch and the address go together.
    state.submissionOptions = { .createProfraktShippingLabel = true,
        .sendSMS = true,
        .sendEmail = picking == Picking::all,
        .customerMobile = order.customerAddress.mobile,
        .customerEmail = picking == Picking::all ? order.customerAddress.email : QString(),
        .customerMessage = message };
    return state;
}

// The state holder gets its full state when it is constructed, before the dialog is built around
// it. The two take different repository bundles.
QWidget *handlingDialog(Picking picking)
{
    auto &r = handlingRepositories();
    auto *cubit = new OrderHandlingOpenCubit(r.cubit(), handlingState(picking));
    auto *dialog = new OrderHandlingOpenDialog(cubit, r.handling(), nullptr);
    dialog->resize(1280, 800);
    return dialog;
}

QWidget *shippingLabels()
{
    auto &r = handlingRepositories();
    // Kept in a variable because it is used twice: it is copied into the state holder, and its
    // Profrakt deliveries are passed to the dialog.
    const OrderHandlingOpenState state = handlingState(Picking::completed);
    auto *cubit = new OrderHandlingOpenCubit(r.cubit(), state);
    auto *dialog
        = PrintProfraktShippingLabelsDialog::create(nullptr, cubit, state.allProfraktDeliveries());
    // The dialog needs the state holder when it is created, so the ownership can be set only
    // afterwards. From here on the holder is deleted together with the dialog.
    cubit->setParent(dialog);
    return dialog;
}

// Three lines in three situations: the knife delivered, the pan reserved in the warehouse, and the
// pot reserved on a purchase order. purchaseOrderChoice() takes the pot by its index, 2, so the
// order of the lines matters.
OrderWithStockInfo customerOrder()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-customer-order");
    order.orderNumber = QStringLiteral("410031");
    order.customerUid = QStringLiteral("c-2");
    order.customerAddress.displayName = QStringLiteral("Ola Hansen");
    order.customerAddress.mobile = QStringLiteral("+4798765432");
    order.tenantUserDisplayName = QStringLiteral("Demo Seller");
    order.createdAtRaw = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    order.settleState = OrderSettleStateENUM::complete;
    OrderItem knife = line(QStringLiteral("c-1"), QStringLiteral("kokkekniv"),
        QStringLiteral("Functional Form kokkekniv"), 59900);
    // Turns the fully reserved line from line() into a fully delivered one: reserved goes from 100
    // to 0 and delivered becomes 100.
    knife.quantityReserved = 0;
    knife.quantityDelivered = 100;
    OrderItem pan = line(QStringLiteral("c-2"), QStringLiteral("stekepanne"),
        QStringLiteral("Classic stekepanne 28 cm"), 89900);
    OrderItem pot = line(
        QStringLiteral("c-3"), QStringLiteral("gryte"), QStringLiteral("Ctx gryte 4,8 l"), 149900);
    // Ordered and reserved are raised together, so the pot stays reserved in full, now on the
    // purchase order set below.
    pot.quantityOrdered = 200;
    pot.quantityReserved = 200;
    pot.reservationType = SalesReservationTypeENUM::purchaseorder;
    SalesReservationPurchaseOrder po;
    po.purchaseOrderUid = QStringLiteral("po-1");
    po.purchaseOrderNumber = QStringLiteral("PO-1001");
    po.expectedDeliveryDate = QDateTime(QDate(2026, 12, 22), QTime(12, 0));
    pot.reservationDetails.purchaseOrder = po;
    order.items = { knife, pan, pot };
    QList<ProductSearchStockDetails> stock;
    // Stock is matched by product uid, so these names must equal those given to line(). The pan
    // has 900 against 100 ordered, the pot 100 against 200, and the knife gets no entry.
    for (const auto &[product, quantity] : { std::pair { QStringLiteral("stekepanne"), 900 },
             std::pair { QStringLiteral("gryte"), 100 } }) {
        ProductSearchStockDetails details;
        details.productUid = product;
        details.totalQuantityStock = quantity;
        stock << details;
    }
    return OrderWithStockInfo::fromOrderAndPageStock(order, stock);
}

// Shows the column headings and one row without the dialog around them, so the row needs no search
// and no backend data.
QWidget *customerOrderRows()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->addWidget(customerOrdersTableColumnsWidget());
    column->addWidget(new ListItemBodyOrderWithProductsWidget(customerOrder()));
    column->addStretch(1);
    // As wide as the rows stand in the customer orders dialog, which fills
    // the narrowest window less its inset and padding.
    box->setMinimumWidth(1180);
    box->resize(1180, 260);
    return box;
}

// The customer orders of the demo tenant with the first row's menu open,
// as a tap on its button opens it: the menu stands by the row's picture,
// inside the dialog.
QWidget *customerOrderRowMenu()
{
    // The dialog is built inside this callback and not before it, as its rows are to come from the
    // gallery's backend.
    return gallery_backend::linked([] {
        // Lives as long as the process, so opening the section again does not put the demo orders
        // in a second time. The seeding runs before the dialog is built.
        static bool seeded = false;
        if (!seeded) {
            seeded = true;
            standin::seedCustomerOrdersDemo(gallery_backend::backend());
        }
        auto &r = handlingRepositories();
        GlobalDialog *dialog
            = buildCustomerOrderSearchDialog(nullptr, r.orderRepositories(), r.notifications);
        // The callback below may run after the dialog has been closed. The guarded pointer is null
        // by then, which the callback checks before it searches for the list.
        const QPointer<GlobalDialog> shown(dialog);
        gallery_backend::whenReady(dialog, [shown] {
            auto *list = shown ? shown->findChild<PagedRowsView *>() : nullptr;
            // The menu can be opened once the list is visible and has at least one row. Until then
            // the answer is false, for not ready.
            if (!list || !list->isVisible() || list->model()->rowCount() == 0)
                return false;
            GlobalListItem *row = list->rowWidget(0);
            auto *more = row ? row->findChild<GlobalButtonOptions *>() : nullptr;
            if (!more)
                return false;
            // Clicks the real button, so the menu opens in the usual way. The true that follows
            // reports the work as done.
            more->click();
            return true;
        });
        return dialog;
    });
}

QWidget *purchaseOrderChoice()
{
    OrderWithStockInfo order = customerOrder();
    // The pot is the one line with a purchase order, which is why index 2 is needed: the lines
    // below reach into that reservation and would find none on the knife or the pan.
    OrderItem second = order.items[2];
    second.orderItemUid = QStringLiteral("c-4");
    second.reservationDetails.purchaseOrder->purchaseOrderUid = QStringLiteral("po-2");
    second.reservationDetails.purchaseOrder->purchaseOrderNumber = QStringLiteral("PO-1002");
    second.name = QStringLiteral("Classic kasserolle 2,5 l");
    // Now two lines are reserved on different purchase orders, PO-1001 and PO-1002, so the dialog
    // has something to choose between.
    order.items << second;
    return OrderPurchaseOrderSelectionDialog::create(
        nullptr, OrderPurchaseOrderSelectionDialog::purchaseOrderReservations(order));
}

} // namespace

// Pairs an identifier and a title with a builder for each page. Nothing is built until a builder
// is called, so handlingRepositories() is not touched by making the list.
QList<GallerySection> orderHandlingGallerySections()
{
    return {
        { QStringLiteral("orders-handling-not-started"), QStringLiteral("Order handling, new"),
            [] { return handlingDialog(Picking::notStarted); } },
        { QStringLiteral("orders-handling-partly-marked"),
            QStringLiteral("Order handling, partly marked"),
            [] { return handlingDialog(Picking::partly); } },
        { QStringLiteral("orders-handling-all-marked"),
            QStringLiteral("Order handling, all marked"),
            [] { return handlingDialog(Picking::all); } },
        { QStringLiteral("orders-handling-completed"), QStringLiteral("Order handling, completed"),
            [] { return handlingDialog(Picking::completed); } },
        { QStringLiteral("orders-handling-shipping-labels"), QStringLiteral("Print shipping label"),
            shippingLabels },
        { QStringLiteral("orders-customer-orders"), QStringLiteral("Customer orders"),
            [] {
                // Opens the search dialog directly, without the seeding and the click that
                // customerOrderRowMenu() adds.
                auto &r = handlingRepositories();
                return buildCustomerOrderSearchDialog(
                    nullptr, r.orderRepositories(), r.notifications);
            } },
        { QStringLiteral("orders-customer-order-rows"), QStringLiteral("Customer orders, rows"),
            customerOrderRows },
        { QStringLiteral("orders-customer-order-row-menu"),
            QStringLiteral("Customer orders, a row's menu"), customerOrderRowMenu },
        { QStringLiteral("orders-customer-order-purchase-orders"),
            QStringLiteral("Customer orders, purchase order choice"), purchaseOrderChoice },
    };
}
