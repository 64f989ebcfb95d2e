#pragma once
// The progress of putting purchase requests on an existing purchase order:
// a working indicator while lines are added, the error panel with a retry
// when the run failed, and the answer as soon as it is done. Dismissing it
// gives nothing (a run under way still finishes on the backend).
//
//   const auto result = co_await AddToExistingPurchaseOrderDialog::open(
//       context, order, purchases, orders, { .orderLinesToAdd = lines });

#include "features/receiving/reservations/add_to_existing_purchase_order_cubit.h"

#include <QCoroTask>

#include <optional>

class GlobalDialog;
class QWidget;

namespace AddToExistingPurchaseOrderDialog {
// Over a state holder that the dialog takes over.
GlobalDialog *create(QWidget *context, AddToExistingPurchaseOrderCubit *cubit);
QCoro::Task<std::optional<AddToExistingPurchaseOrderResult>> open(QWidget *context,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, OrderRepository &orders,
    AddToExistingPurchaseOrderCubit::Input input);
} // namespace AddToExistingPurchaseOrderDialog
