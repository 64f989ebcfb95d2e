/*
 * Takes one sale line through to a reservation on incoming goods: the order is copied out of the
 * cubit's state, the linked screen gives back a choice, and the cubit stores it on the line. The
 * two pointers are tested again after the awaits, because the screen or the sale can be destroyed
 * while the coroutine is suspended.
 */
#include "features/sale/purchase_order_reservation.h"
#include "features/sale/sale_links.h"

#include "features/sale/customer_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"

QCoro::Task<> onReserveOrderItemFromPurchaseOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    if (!context || !sale)
        co_return;
    const auto open = screenLinks<SaleLinks>().reserveFromPurchaseOrder;
    if (!open) {
        GlobalBanner::showInfoBanner(t().pageNotInThisVersionText());
        co_return;
    }
    const Order order = sale->state().order.data.value_or(Order {});
    if (order.type == OrderTypeENUM::offer) {
        GlobalBanner::showInfoBanner(t().changeOfferToOrderForReservationHelpText());
        co_return;
    }
    if (!order.hasCustomer()) {
        const std::optional<bool> add
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add,
                { .title = t().orderItemReserveFromPurchaseOrderAddCustomerPromptDialogText() });
        if (!context || !sale)
            co_return;
        // Declining, or closing the question without an answer, does not end the flow: the
        // reservation then goes on without a customer.
        if (add.value_or(false)) {
            co_await onAddCustomer(context, sale);
            if (!context || !sale)
                co_return;
        }
    }
    const std::optional<PurchaseOrderSelectionResult> chosen
        = co_await open(context, item, order.storeUid);
    if (!context || !sale || !chosen)
        co_return;
    // A request wins over a line uid, and a result that carries neither leaves the reservation as
    // it was.
    if (chosen->requestPurchaseOrder) {
        co_await sale->onOrderItemReservationChanged(
            item, SalesReservationTypeENUM::requestPurchaseorder, std::nullopt);
    } else if (chosen->purchaseOrderItemUid) {
        co_await sale->onOrderItemReservationChanged(item, SalesReservationTypeENUM::purchaseorder,
            std::nullopt, std::nullopt, chosen->purchaseOrderItemUid);
    }
}
