#pragma once
// Reserving a sale line on incoming goods: the type dialog offers a line of
// an existing purchase order or a purchase request; the first opens the
// selection dialog over the product's open purchase-order lines (loaded
// once, when the type dialog opens). Lines of a purchase order that takes
// reservations only later are shown greyed and cannot be chosen.
//
//   std::optional<PurchaseOrderSelectionResult> chosen
//       = co_await SelectPurchaseOrderReservationTypeDialog::open(context, item, storeUid, repo);

#include "features/receiving/reservations/purchase_order_items_for_product_cubit.h"
#include "features/sale/purchase_order_reservation.h"

#include <QCoroTask>

#include <optional>

class GlobalDialog;
class PurchaseRepository;
class QWidget;

namespace SelectPurchaseOrderReservationTypeDialog {
// The dialog over a state holder that it takes over (previews pass one
// made from a state).
GlobalDialog *create(QWidget *context, PurchaseOrderItemsForProductCubit *cubit,
    SalesReservationTypeENUM currentType, SalesReservationDetails details);
QCoro::Task<std::optional<PurchaseOrderSelectionResult>> open(
    QWidget *context, OrderItem orderItem, QString storeUid, PurchaseRepository &purchases);
} // namespace SelectPurchaseOrderReservationTypeDialog

namespace PurchaseOrderSelectionDialog {
GlobalDialog *create(QWidget *context, PurchaseOrderItemsForProductCubit *cubit);
// The chosen purchase-order line's uid, or none.
QCoro::Task<std::optional<QString>> open(
    QWidget *context, PurchaseOrderItemsForProductCubit *cubit);
} // namespace PurchaseOrderSelectionDialog
