#pragma once
// What the seller does with the marked lines of the open order: pay only
// them, put them on a purchase order (a new one, or an existing one open
// for reservation, with or without the lines' notes), or remove them. The
// keyboard bar and the touch band both call these.
//
//   startFlow(this, onSelectedOrderItemAction(this, sale, SelectedOrderItemActionENUM::purchase));

#include "data/models/orders/order_item_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

class QWidget;
class SaleCubit;

QString selectedOrderItemActionLabel(SelectedOrderItemActionENUM action);

struct PurchaseOrderFromSelectedItemsResult {
    PurchaseOrderFromSelectedItemsAction action = PurchaseOrderFromSelectedItemsAction::create;
    bool includeNotes = true;
    bool operator==(const PurchaseOrderFromSelectedItemsResult &) const = default;
};

namespace PurchaseOrderFromSelectedItemsDialog {
GlobalDialog *create(QWidget *context);
QCoro::Task<std::optional<PurchaseOrderFromSelectedItemsResult>> open(QWidget *context);
} // namespace PurchaseOrderFromSelectedItemsDialog

namespace selected_items {
// The marked lines of the order by their sort order, lowest first.
QList<OrderItem> inSortOrder(const Order &order, const QList<QString> &selectedUids);
// Stock products not reserved from a purchase order already.
bool isPurchaseOrderEligible(const OrderItem &item);
QList<PurchaseOrderItemCreate> purchaseOrderItems(const QList<OrderItem> &items, bool includeNotes);
} // namespace selected_items

QCoro::Task<> onOpenPurchaseOrderFromSelectedItems(
    QPointer<QWidget> context, QPointer<SaleCubit> sale);

// The action pressed for the marked lines; a disabled one does nothing.
QCoro::Task<> onSelectedOrderItemAction(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, SelectedOrderItemActionENUM action);
