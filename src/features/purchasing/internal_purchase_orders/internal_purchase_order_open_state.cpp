/*
 * Builds the dialog's next state and derives from a state what the screens show. copyWith makes
 * the new state; the other members only read. Those reads cope with data that is not loaded:
 * without an order the status is unknown and the line lists are empty, without stock the quantity
 * is 0. The warehouse and quantity reads build on one another: the line's warehouse uid is settled
 * first, then looked up among the loaded warehouses or in the stock.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_state.h"

#include <algorithm>

namespace {

// The optional tells a field left out from one named with an empty value: naming order as
// AsyncData {} clears it, leaving it out keeps the current one.
template <class T> T keep(std::optional<T> given, const T &current)
{
    return given ? std::move(*given) : current;
}

template <class T> T idleUnless(std::optional<T> given)
{
    return given ? std::move(*given) : T {};
}

std::optional<Warehouse> warehouseIn(
    const AsyncData<QList<Warehouse>> &list, const QString &warehouseUid)
{
    if (!list.data)
        return std::nullopt;
    for (const Warehouse &w : *list.data) {
        if (w.warehouseUid == warehouseUid)
            return w;
    }
    return std::nullopt;
}

} // namespace

// next starts out empty, not as a copy of this state, so a field added to the struct needs its
// line here, or each copy resets it. Example: with updateItemState in error, naming only
// addItemState gives a state whose updateItemState is idle, and actionError no longer finds the
// old text.
InternalPurchaseOrderOpenFormState InternalPurchaseOrderOpenFormState::copyWith(Changes c) const
{
    InternalPurchaseOrderOpenFormState next;
    next.order = keep(std::move(c.order), order);
    next.fromStore = keep(std::move(c.fromStore), fromStore);
    next.toStore = keep(std::move(c.toStore), toStore);
    next.fromStoreWarehouses = keep(std::move(c.fromStoreWarehouses), fromStoreWarehouses);
    next.toStoreWarehouses = keep(std::move(c.toStoreWarehouses), toStoreWarehouses);
    next.productStockInfo = keep(std::move(c.productStockInfo), productStockInfo);
    next.updateStatusState = idleUnless(std::move(c.updateStatusState));
    next.updateGeneralDataState = idleUnless(std::move(c.updateGeneralDataState));
    next.deleteOrderState = idleUnless(std::move(c.deleteOrderState));
    next.addItemState = idleUnless(std::move(c.addItemState));
    next.updateItemState = idleUnless(std::move(c.updateItemState));
    next.deleteItemState = idleUnless(std::move(c.deleteItemState));
    next.downloadOrderAsPdfState = idleUnless(std::move(c.downloadOrderAsPdfState));
    next.printOrderAsPdfState = idleUnless(std::move(c.printOrderAsPdfState));
    return next;
}

InternalPurchaseOrderStatusENUM InternalPurchaseOrderOpenFormState::status() const
{
    return order.data ? order.data->status : InternalPurchaseOrderStatusENUM::unknown;
}

// Reverses a copy: lines A, B, C come out as C, B, A while the loaded order keeps its sequence.
QList<InternalPurchaseOrderItem> InternalPurchaseOrderOpenFormState::items() const
{
    if (!order.data)
        return {};
    QList<InternalPurchaseOrderItem> lines = order.data->items;
    std::reverse(lines.begin(), lines.end());
    return lines;
}

QList<InternalPurchaseOrderItem> InternalPurchaseOrderOpenFormState::itemsWithSendQuantity() const
{
    QList<InternalPurchaseOrderItem> lines;
    if (!order.data)
        return lines;
    for (const InternalPurchaseOrderItem &line : order.data->items) {
        if (line.quantitySent > 0)
            lines << line;
    }
    return lines;
}

// Wider than canDeleteOrderItem: during preparation a line can still be edited but no longer
// deleted. Without a loaded order both are false.
bool InternalPurchaseOrderOpenFormState::canEditItems() const
{
    using S = InternalPurchaseOrderStatusENUM;
    return status() == S::new_ || status() == S::preparingForShipment;
}

bool InternalPurchaseOrderOpenFormState::canDeleteOrderItem() const
{
    return status() == InternalPurchaseOrderStatusENUM::new_;
}

QString InternalPurchaseOrderOpenFormState::getItemShipFromWarehouseUid(
    const InternalPurchaseOrderItem &item) const
{
    if (!item.shipFromWarehouseUid.isEmpty())
        return item.shipFromWarehouseUid;
    return fromStore.data ? fromStore.data->defaultWarehouseUid : QString();
}

// None while the warehouses are not loaded or when the uid is not among them, so a line can have a
// uid here and still no warehouse.
std::optional<Warehouse> InternalPurchaseOrderOpenFormState::itemShipFromWarehouse(
    const InternalPurchaseOrderItem &item) const
{
    return warehouseIn(fromStoreWarehouses, getItemShipFromWarehouseUid(item));
}

QString InternalPurchaseOrderOpenFormState::getItemReceiveToWarehouseUid(
    const InternalPurchaseOrderItem &item) const
{
    if (!item.receiveToWarehouseUid.isEmpty())
        return item.receiveToWarehouseUid;
    return toStore.data ? toStore.data->defaultWarehouseUid : QString();
}

std::optional<Warehouse> InternalPurchaseOrderOpenFormState::itemReceiveToWarehouse(
    const InternalPurchaseOrderItem &item) const
{
    return warehouseIn(toStoreWarehouses, getItemReceiveToWarehouseUid(item));
}

qint64 InternalPurchaseOrderOpenFormState::getQuantityAvailable(
    const QString &warehouseUid, const QString &productUid) const
{
    if (!productStockInfo.data)
        return 0;
    for (const ProductSearchStockDetails &product : *productStockInfo.data) {
        if (product.productUid != productUid)
            continue;
        for (const WarehouseStockDetails &w : product.warehouseStockDetails) {
            // Stock is held in hundredths and the division cuts toward zero: 1250 gives 12.
            if (w.warehouseUid == warehouseUid)
                return w.quantityStock / 100;
        }
        // The first entry of the product decides; without this warehouse in it, nothing is
        // available there.
        return 0;
    }
    return 0;
}

qint64 InternalPurchaseOrderOpenFormState::getMaxQuantityToSend(
    const InternalPurchaseOrderItem &item) const
{
    return getQuantityAvailable(getItemShipFromWarehouseUid(item), item.product.productUid);
}

// The order of this list decides which text wins when several outcomes hold an error.
std::optional<QString> InternalPurchaseOrderOpenFormState::actionError() const
{
    for (const auto &error : { updateStatusState.error, updateGeneralDataState.error,
             deleteOrderState.error, addItemState.error, updateItemState.error,
             deleteItemState.error, downloadOrderAsPdfState.error, printOrderAsPdfState.error }) {
        if (error)
            return error;
    }
    return std::nullopt;
}
