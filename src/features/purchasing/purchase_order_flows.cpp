/*
 * Both flows end in the purchase order dialog, which gets only the uids of the order and its
 * store, and pass its result back unchanged. The create flow first waits for the create dialog.
 */
#include "features/purchasing/purchase_order_flows.h"

#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"

#include <QPointer>

QCoro::Task<std::optional<PurchaseOrderDialogResult>> onOpenPurchaseOrderEditDialog(
    QWidget *context, PurchasingRepositories repositories, PurchaseOrder order)
{
    co_return co_await PurchaseOrderDialog::open(
        context, repositories, order.purchaseOrderUid, order.storeUid);
}

QCoro::Task<std::optional<PurchaseOrderDialogResult>> onOpenPurchaseOrderCreateDialog(
    QWidget *context, PurchasingRepositories repositories,
    QList<PurchaseRequestProduct> purchaseRequestProducts)
{
    QPointer<QWidget> where(context);
    std::optional<QList<PurchaseRequestProduct>> requests;
    // An empty list is passed on as nullopt, not as a list without entries.
    if (!purchaseRequestProducts.isEmpty())
        requests = std::move(purchaseRequestProducts);
    auto create
        = CreatePurchaseOrderDialog::open(context, repositories, std::nullopt, std::move(requests));
    const std::optional<PurchaseOrder> created = co_await std::move(create);
    // The answer is also none when the context was destroyed meanwhile, even if an order was
    // created.
    if (!created || !where)
        co_return std::nullopt;
    co_return co_await PurchaseOrderDialog::open(
        where, repositories, created->purchaseOrderUid, created->storeUid);
}
