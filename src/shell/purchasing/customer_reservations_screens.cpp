/*
 * Connects sale, purchasing and receiving features to dialogs that need the session's
 * repositories, by storing lambdas in the screenLinks registries. Each lambda keeps its own copy
 * of the AppSessionHandle and asks it for the session pointer when it is called, then passes that
 * pointer to a coroutine in the unnamed namespace. The coroutine ends with an empty result if the
 * widget, the session or its repositories are missing, and otherwise awaits the dialog. The menu
 * page makes a similar check, but shows a placeholder view instead.
 */
#include "shell/purchasing/customer_reservations_screens.h"
#include "features/sale/sale_links.h"

#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/purchasing/purchasing_links.h"
#include "features/receiving/purchase_requests/customer_reservations_page.h"
#include "features/receiving/receiving_links.h"
#include "features/receiving/reservations/purchase_order_reservation_type_dialogs.h"
#include "features/receiving/reservations/purchase_order_reservations_dialog.h"
#include "features/sale/purchase_order_reservation.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_widget.h"
#include "shell/orders/order_screens.h"
#include "shell/purchasing/purchasing_screens.h"

#include <QPointer>

namespace {

PurchaseOrderReservationsRepositories reservationRepositories(AppRepositories &r)
{
    // The values are matched by position, so their order must follow
    // PurchaseOrderReservationsRepositories.
    return { r.notificationRepository(), r.orderRepository(), r.purchaseRepository(),
        r.warehouseRepository(), r.stockRepository() };
}

// The order is taken by value because the coroutine can outlive the caller's reference. A null
// pointer as the result means that no dialog could be opened or that it closed without an updated
// order.
QCoro::Task<std::shared_ptr<const PurchaseOrder>> openReservations(AppSession *session,
    QPointer<QWidget> context, PurchaseOrder order,
    PurchaseOrderReservationsPreselection preselected)
{
    if (!context || !session || !session->repositories)
        co_return std::shared_ptr<const PurchaseOrder>();
    using Type = PurchaseOrderReservationsActionTypeENUM;
    // The flags become a list in this fixed order. With notifyCustomer and readyToBeDeliveredOut
    // set, the list holds those two; with no flag set it stays empty.
    QList<Type> types;
    if (preselected.notifyCustomer)
        types << Type::notifyCustomer;
    if (preselected.printPickupLabels)
        types << Type::printPickupLabels;
    if (preselected.readyToBeDeliveredOut)
        types << Type::readyToBeDeliveredOut;
    const std::optional<PurchaseOrder> updated = co_await PurchaseOrderReservationsDialog::open(
        context, std::move(order), reservationRepositories(*session->repositories), types);
    if (!updated)
        co_return std::shared_ptr<const PurchaseOrder>();
    co_return std::make_shared<const PurchaseOrder>(*updated);
}

// Two bools stand side by side here, so swapped arguments would still compile. The options below
// name hideActions first because designated initialisers must follow the order of declaration.
QCoro::Task<> openOrderDetails(
    AppSession *session, QPointer<QWidget> context, Order order, bool viewMode, bool hide)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await onOpenOrderDetailsDialog(context, std::move(order),
        orderRepositories(*session->repositories), { .hideActions = hide, .viewMode = viewMode });
}

QCoro::Task<std::optional<PurchaseOrderSelectionResult>> reserveSaleLine(
    AppSession *session, QPointer<QWidget> context, OrderItem item, QString storeUid)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    co_return co_await SelectPurchaseOrderReservationTypeDialog::open(
        context, std::move(item), std::move(storeUid), session->repositories->purchaseRepository());
}

} // namespace

// Each assignment replaces what its slot held before.
void installCustomerReservationsScreens(const AppSessionHandle &session)
{
    screenLinks<PurchasingLinks>().openReservations =
        [session](QWidget *context, const PurchaseOrder &order,
            PurchaseOrderReservationsPreselection preselected) {
            return openReservations(session.get(), QPointer<QWidget>(context), order, preselected);
        };
    screenLinks<ReceivingLinks>().openOrderDetails
        = [session](QWidget *context, Order order, bool viewMode, bool hideActions) {
              return openOrderDetails(session.get(), QPointer<QWidget>(context), std::move(order),
                  viewMode, hideActions);
          };
    screenLinks<SaleLinks>().reserveFromPurchaseOrder
        = [session](QWidget *context, OrderItem item, QString storeUid) {
              return reserveSaleLine(
                  session.get(), QPointer<QWidget>(context), std::move(item), std::move(storeUid));
          };
}

namespace MenuEntryActions {

AppPageBuilder customerReservationsPage()
{
    // The check runs when the page is built, not when the menu entry is registered.
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        if (!session || !session->repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(QString()), parent);
        return new AppPageWidget(session,
            new PurchaseReceivementCustomerReservationsPage(
                purchasingRepositories(*session->repositories)),
            parent);
    };
}

} // namespace MenuEntryActions
