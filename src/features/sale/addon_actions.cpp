/*
 * Adds insurances, accessories and services to the sale, based on an existing order line.
 * onAddAddons lets the cashier choose in a dialog and hands each choice to onAddInsuranceAddon or
 * onAddAccessoryOrServiceAddon; onAddProductAddonFromInfo fetches a single add-on and ends in the
 * same two helpers. The parent line supplies the quantity, and a serial number is asked for where
 * the add-on requires one. Context and sale are QPointers that are tested again after an await
 * before they are used, since either can be destroyed in the meantime.
 */
#include "features/sale/addon_actions.h"

#include "data/models/orders/order_request_model.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/add_product/sale_serialnumbers.h"
#include "features/sale/dialogs/addons/order_item_addons_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/formatting.h"
#include "ui/banner/global_banner.h"

namespace {

// Add-ons follow the parent line's whole units.
int wholeUnits(const OrderItem &item)
{
    // quantityOrdered counts hundredths of a unit, and the result is cut toward zero: 300 gives 3,
    // 250 gives 2, 50 gives 0 and -100 gives -1.
    return int(item.quantityOrdered / 100);
}

std::optional<OrderItemLink> linkFor(const OrderItemAddon &addon, const OrderItem &parent)
{
    switch (addon.productLinkType) {
    case ProductLinkTypeENUM::service:
        return OrderItemLink { OrderLinkTypeRequestENUM::service, parent.orderItemUid };
    case ProductLinkTypeENUM::freightService:
        return OrderItemLink { OrderLinkTypeRequestENUM::freightService, parent.orderItemUid };
    default:
        return std::nullopt; // an accessory stands on its own
    }
}

} // namespace

QCoro::Task<> onAddAddons(QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    OrderRepository *orders = saleFlowRepositories().orders;
    // This points into the sale's state, which can change during an await. It is used no later
    // than the dialog call, which takes its own copy of the order.
    const Order *order = sale ? sale->state().openOrder() : nullptr;
    if (!context || !order || !orders)
        co_return;
    const auto chosen = co_await OrderItemAddonsDialog::open(context, *orders, item, *order);
    if (!chosen || !context || !sale)
        co_return;
    if (chosen->insurance) {
        co_await onAddInsuranceAddon(context, sale, *chosen->insurance, item);
        if (!context || !sale)
            co_return;
    }
    // Pointers let one loop walk both lists without copying them. chosen lives in the coroutine
    // frame, so they stay valid across the awaits.
    for (const QList<OrderItemAddon> *list : { &chosen->accessories, &chosen->services }) {
        for (const OrderItemAddon &addon : *list) {
            co_await onAddAccessoryOrServiceAddon(context, sale, addon, item);
            if (!context || !sale)
                co_return;
        }
    }
}

QCoro::Task<> onAddInsuranceAddon(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItemAddon insurance, OrderItem item)
{
    Q_UNUSED(context)
    if (sale)
        co_await sale->onProductInsuranceAdded(insurance, item.orderItemUid, wholeUnits(item));
}

QCoro::Task<> onAddAccessoryOrServiceAddon(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItemAddon addon, OrderItem item)
{
    if (!sale)
        co_return;
    const std::optional<OrderItemLink> link = linkFor(addon, item);
    // Both kinds of requirement open the dialog; which of them it is decides only
    // requiredOnReceive, and with it the dialog's validation.
    const bool needsSerial = addon.serialNoRequired == SerialNoRequiredENUM::onSale
        || addon.serialNoRequired == SerialNoRequiredENUM::onReceive;
    if (!needsSerial) {
        // With no question asked, the add-on takes over the parent line's reservation. After the
        // dialog below, the cashier's answer decides instead.
        co_await sale->onProductAddonAdded(addon, link, wholeUnits(item), item.isReserved());
        co_return;
    }
    // The quantity passed here tells only the direction, while the sale gets the full count: a
    // parent line of 300 asks with 1 and adds 3, one of -200 asks with -1 and adds -2.
    const auto entered = co_await onOpenProductSerialnumberInputDialog(context, sale,
        { .requiredOnReceive = addon.serialNoRequired == SerialNoRequiredENUM::onReceive,
            .productName = addon.name,
            .productUid = addon.productUid,
            .quantity = item.quantityOrdered < 0 ? -1 : 1 });
    if (!entered || !context || !sale)
        co_return;
    // A typed number comes with reserveStock false; a deliver-later press comes with true and no
    // serial number.
    co_await sale->onProductAddonAdded(addon, link, wholeUnits(item),
        entered->reserveStock.value_or(false), entered->serialnumber);
}

QCoro::Task<> onAddProductAddonFromInfo(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    ProductLinkTypeENUM linkType, std::optional<OrderItem> parentLine, QString productUid)
{
    // An exception in an awaited task is thrown again at its co_await, so this one handler covers
    // the fetches as well as the adding on both routes.
    try {
        if (!sale)
            co_return;
        // A true value also guarantees that parentLine is set, which the dereferences further down
        // rely on.
        const bool asAddon = parentLine
            && (linkType == ProductLinkTypeENUM::insurance
                || linkType == ProductLinkTypeENUM::service);
        if (!asAddon) {
            const StoreProduct product = co_await sale->onFetchProductByUid(productUid);
            if (!context || !sale)
                co_return;
            co_await onAddProductToOrder(context, sale, std::nullopt, product);
            co_return;
        }
        const auto addon = co_await sale->onFetchAddonByProductUid(
            linkType, parentLine->orderItemUid, productUid);
        if (!addon || !context || !sale)
            co_return;
        if (linkType == ProductLinkTypeENUM::insurance)
            co_await onAddInsuranceAddon(context, sale, *addon, *parentLine);
        else
            co_await onAddAccessoryOrServiceAddon(context, sale, *addon, *parentLine);
    } catch (...) {
        if (context)
            GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
}
