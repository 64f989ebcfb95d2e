// Customer reservations on incoming goods: the reservations dialog of the
// demo's reserved purchase order (two orders' groups, then the actions area
// with the shortage warning once rows are marked), its summary with a
// failed action, the sale line's reservation type dialog and the
// purchase-order selection (a reserved line; none found), the customer
// reservations page in both modes with rows ticked, and the progress of
// adding lines with its error panel. The dialogs over the demo data are
// linked to the in-process stand-in; the others are given their state.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "app_sized_window.h"

#include "api/api_clients.h"
#include "data/repository/currency_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/receiving/purchase_requests/customer_reservations_page.h"
#include "features/receiving/reservations/add_to_existing_purchase_order_dialog.h"
#include "features/receiving/reservations/purchase_order_reservation_type_dialogs.h"
#include "features/receiving/reservations/purchase_order_reservations_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"

#include <QDate>

namespace {

// Members are initialised in the order they are declared, so clients has to stay first: each
// repository below dereferences clients->coreApi while it is being constructed.
struct Repositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    PurchaseRepository purchases { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    CurrencyRepository currencies { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    NotificationRepository notifications { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
};

// Built on the first call and shared by every later one. It is never deleted, so references to
// these repositories stay valid in dialogs and cubits until the process ends, whatever order the
// widgets are destroyed in.
Repositories &all()
{
    static auto *repositories = new Repositories;
    return *repositories;
}

// The values are matched by position, not by name, so their order has to follow
// PurchasingRepositories. They are the shared instances from all(), not new ones.
PurchasingRepositories purchasing()
{
    Repositories &r = all();
    return { r.purchases, r.suppliers, r.stores, r.receivements, r.products, r.currencies,
        r.warehouses, r.orders };
}

// Matched by position as in purchasing(), but with a different set in a different order:
// notifications and stock are used here and not there.
PurchaseOrderReservationsRepositories reservations()
{
    Repositories &r = all();
    return { r.notifications, r.orders, r.purchases, r.warehouses, r.stock };
}

// Only the two uids are filled in; the other fields keep their defaults. Rows and reservations
// therefore can't come from this object and have to be loaded through the repositories.
PurchaseOrder demoReservedOrder()
{
    PurchaseOrder order;
    order.purchaseOrderUid = QStringLiteral("demo-po-reserved");
    order.storeUid = QStringLiteral("demo-store");
    return order;
}

QWidget *reservationsDialog(bool marked)
{
    return gallery_backend::linked([marked] {
        // Needed before the dialog, because window.window() is an argument of the dialog's
        // constructor and holding() then receives the finished dialog.
        const AppSizedWindow window;
        auto *dialog = window.holding(new PurchaseOrderReservationsDialog(demoReservedOrder(),
            { PurchaseOrderReservationsActionTypeENUM::readyToBeDeliveredOut,
                PurchaseOrderReservationsActionTypeENUM::notifyCustomer },
            reservations(), window.window()));
        if (marked) {
            auto *cubit = dialog->cubit();
            // The check returns false until the cubit's initial load is complete, since the rows
            // to mark aren't there before that. It returns true right after toggling, so the
            // toggle isn't repeated.
            gallery_backend::whenReady(dialog, [cubit] {
                if (!cubit->state().initStatus.isComplete())
                    return false;
                // Every row of the lamp: more reserved than received.
                gallery_backend::run(cubit->onItemSelectionToggledAll());
                return true;
            });
        }
        return static_cast<QWidget *>(dialog);
    });
}

QWidget *summary()
{
    PurchaseOrderReservationActionSubmissionResult result;
    using Type = PurchaseOrderReservationsActionTypeENUM;
    // Each entry pairs an action with an optional error text. The first and third have none and
    // count as done; the second carries a message, which gives the summary one failure between two
    // successes.
    result.results = { { Type::readyToBeDeliveredOut, std::nullopt },
        { Type::notifyCustomer, QStringLiteral("Mottakeren kunne ikke nås") },
        { Type::printPickupLabels, std::nullopt } };
    auto *dialog = new GlobalDialog({ .title = t().reservations(),
        .width = 460,
        .content = PurchaseOrderReservationsSubmissionCompleteDialog::body(result) });
    return dialog;
}

// Builds one purchase order line with the details of its order. With 500 ordered and 100 received,
// 400 are still to come, so the 200 reserved when reserved is true fit within the rest.
PurchaseOrderItemWithOrderInfo candidate(
    const QString &uid, const QString &number, std::optional<QDateTime> reserveAfter, bool reserved)
{
    PurchaseOrderItem line;
    line.purchaseOrderItemUid = uid;
    line.productUid = QStringLiteral("demo-product-lamp");
    line.productName = QStringLiteral("Desk lamp");
    line.quantityOrdered = 500;
    line.quantityReceived = 100;
    // This date and the delivery date are fixed, so they read the same on whatever day the gallery
    // runs.
    line.createdAt = QDateTime(QDate(2026, 11, 20), QTime(9, 30));
    line.expectedDeliveryDate = QDateTime(QDate(2026, 12, 22), QTime(0, 0));
    if (reserved) {
        OrderItemReservation r;
        r.orderNumber = QStringLiteral("520001");
        r.quantity = 200;
        r.reservationType = SalesReservationTypeENUM::purchaseorder;
        line.reservations = { r };
    }
    // Filled by position. The order's uid is derived from the line's: "l1" gives "po-l1", so
    // distinct line uids also give distinct order uids.
    return { line, QStringLiteral("Anne Admin"), number, QStringLiteral("po-") + uid,
        reserveAfter };
}

// Returns a cubit with its state already set and no parent. The caller has to see to its
// ownership: selectionDialog() parents it to the dialog, typeDialog() hands it to create().
PurchaseOrderItemsForProductCubit *candidates(bool none)
{
    PurchaseOrderItemsForProductState state;
    QList<PurchaseOrderItemWithOrderInfo> lines;
    if (!none) {
        // Three different cases: l1 has a reservation, l2 has none, and l3 has a reserve-after
        // time. That time is counted from today, so it is still ahead whenever the gallery runs:
        // on 21 December it is midnight at the start of the 22nd.
        lines << candidate(QStringLiteral("l1"), QStringLiteral("6110"), std::nullopt, true)
              << candidate(QStringLiteral("l2"), QStringLiteral("6102"), std::nullopt, false)
              << candidate(QStringLiteral("l3"), QStringLiteral("6111"),
                     QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)), false);
        // Has to be the uid of a line in the list, here the reserved one. With none set, nothing
        // is selected because there is no line to point at.
        state.selectedPurchaseOrderItemUid = QStringLiteral("l1");
    }
    // Marked complete for the empty list too, so that it reads as loaded with nothing found and
    // not as still loading.
    state.purchaseOrderItemsData
        = AsyncData<QList<PurchaseOrderItemWithOrderInfo>>::complete(lines);
    return new PurchaseOrderItemsForProductCubit(state, all().purchases);
}

// One flag drives three arguments that have to agree. True gives three candidates, the
// purchaseorder type and details pointing at l1; false gives no candidates, the none type and
// empty details.
QWidget *typeDialog(bool reserved)
{
    SalesReservationDetails details;
    if (reserved) {
        SalesReservationPurchaseOrder po;
        // Number, line uid and delivery date repeat those of l1 from candidates() and candidate().
        // Change them together, or the details describe a line that isn't in the list.
        po.purchaseOrderNumber = QStringLiteral("6110");
        po.purchaseOrderItemUid = QStringLiteral("l1");
        po.expectedDeliveryDate = QDateTime(QDate(2026, 12, 22), QTime(0, 0));
        details.purchaseOrder = po;
    }
    return SelectPurchaseOrderReservationTypeDialog::create(nullptr, candidates(!reserved),
        reserved ? SalesReservationTypeENUM::purchaseorder : SalesReservationTypeENUM::none,
        details);
}

QWidget *selectionDialog(bool none)
{
    auto *cubit = candidates(none);
    // The dialog takes its size from the window it opens over: one at the
    // size the application starts at.
    static auto *window = [] {
        // Made on the first call, when the application object already exists, and shared by both
        // selection sections. It is never shown or deleted here, so it outlives the dialogs opened
        // over it.
        auto *over = new QWidget;
        over->resize(1280, 800);
        return over;
    }();
    auto *dialog = PurchaseOrderSelectionDialog::create(window, cubit);
    // Ties the cubit's lifetime to the dialog: Qt deletes children with their parent.
    cubit->setParent(dialog);
    // Comes after create(), so this size replaces the one taken from the window.
    dialog->resize(1200, 600);
    return dialog;
}

QWidget *page(bool byOrder)
{
    return gallery_backend::linked([byOrder] {
        auto *page = new PurchaseReceivementCustomerReservationsPage(purchasing());
        page->resize(1400, 800);
        PurchaseRequestsSearchView *view = page->view();
        // The mode is switched before the wait starts, because the check below asks for the order
        // cubit and simply keeps waiting while there is none.
        if (byOrder)
            view->onListModeChanged(PurchaseRequestsListMode::order);
        gallery_backend::whenReady(page, [view, byOrder] {
            if (byOrder) {
                auto *cubit = view->orderCubit();
                // Waits for two orders although it ticks one, so a ticked row is seen beside an
                // unticked one. With a single order the check keeps returning false and nothing is
                // ticked.
                if (!cubit || cubit->state().result.items.size() < 2)
                    return false;
                cubit->onItemSelectionToggled(cubit->state().result.items.at(0));
                return true;
            }
            auto *cubit = view->productCubit();
            // One product is enough here, as the first row is the only one used.
            if (!cubit || cubit->state().result.items.isEmpty())
                return false;
            cubit->onItemSelectionToggled(cubit->state().result.items.at(0));
            return true;
        });
        return static_cast<QWidget *>(page);
    });
}

// The state is fixed before the cubit is built, so either picture appears without lines being
// added first.
QWidget *progress(bool failed)
{
    AddToExistingPurchaseOrderState state = failed
        ? AddToExistingPurchaseOrderState::failed(QStringLiteral("Ukjent innkjøpsordre"))
        : AddToExistingPurchaseOrderState::inProgress();
    auto *cubit = new AddToExistingPurchaseOrderCubit(state, all().purchases, all().orders);
    return AddToExistingPurchaseOrderDialog::create(nullptr, cubit);
}

} // namespace

// Each entry holds a key, a title and a function that builds the widget. Making the list runs none
// of these functions, so the repositories are first built when a section that needs them is
// opened.
QList<GallerySection> customerReservationsGallerySections()
{
    return {
        { QStringLiteral("reservations-dialog"), QStringLiteral("Reservations dialog, two groups"),
            [] { return reservationsDialog(false); } },
        { QStringLiteral("reservations-dialog-actions"),
            QStringLiteral("Reservations dialog, actions and shortage warning"),
            [] { return reservationsDialog(true); } },
        { QStringLiteral("reservations-summary"), QStringLiteral("Reservations summary"),
            [] { return summary(); } },
        { QStringLiteral("reservations-type-reserved"),
            QStringLiteral("Reservation type, line reserved"), [] { return typeDialog(true); } },
        { QStringLiteral("reservations-type-none"), QStringLiteral("Reservation type, none found"),
            [] { return typeDialog(false); } },
        { QStringLiteral("reservations-selection"),
            QStringLiteral("Purchase order selection, reserved line"),
            [] { return selectionDialog(false); } },
        { QStringLiteral("reservations-selection-none"),
            QStringLiteral("Purchase order selection, none found"),
            [] { return selectionDialog(true); } },
        { QStringLiteral("reservations-page-products"),
            QStringLiteral("Customer reservations, by product"), [] { return page(false); } },
        { QStringLiteral("reservations-page-orders"),
            QStringLiteral("Customer reservations, by order"), [] { return page(true); } },
        { QStringLiteral("reservations-progress"), QStringLiteral("Adding to a purchase order"),
            [] { return progress(false); } },
        { QStringLiteral("reservations-progress-error"),
            QStringLiteral("Adding to a purchase order, failed"), [] { return progress(true); } },
    };
}
