/*
 * Chains the RMA dialogs into the flows that other screens start. A creation from a purchase order
 * goes on to show the new order, one for a product hands the order back to its caller, and an
 * existing order opens by its uid.
 */
#include "features/service/rma/rma_openers.h"

#include "features/service/rma/create_rma_order_dialog.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "features/service/rma/rma_orders_page.h"

#include <QPointer>

QCoro::Task<std::optional<RMAOrder>> openCreateRmaOrderFromPurchaseOrder(
    QWidget *context, RmaScreens screens, PurchaseOrder purchaseOrder)
{
    // The widget can be destroyed during the creation; the second dialog is then skipped, but the
    // created order is still returned. screens is not moved into the first call because the second
    // needs it too.
    const QPointer<QWidget> where(context);
    auto created = co_await createRmaOrderFromPurchaseOrder(context, screens, purchaseOrder);
    if (where && created)
        co_await RmaOrderOpenDialog::open(where, screens, created->rmaOrderUid);
    co_return created;
}

QCoro::Task<std::optional<RMAOrder>> openCreateRmaOrderForProduct(QWidget *context,
    RmaScreens screens, QString productUid, QString productName, QString productSku,
    std::optional<PurchaseOrder> purchaseOrder)
{
    QList<ProductQuantityDetails> lines { ProductQuantityDetails::fromServiceOrderProduct(
        productUid, productName, productSku) };
    // The final true marks a service order, which makes the dialog ask for the warehouse even
    // without a purchase order.
    co_return co_await openCreateRMAOrderDialog(
        context, std::move(screens), std::move(lines), std::move(purchaseOrder), true);
}

QCoro::Task<> openRmaOrder(QWidget *context, RmaScreens screens, QString rmaOrderUid)
{
    co_await RmaOrderOpenDialog::open(context, std::move(screens), std::move(rmaOrderUid));
}
