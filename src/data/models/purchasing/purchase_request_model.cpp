/*
 * Reads purchase requests from the wire, grouped by product or by order, and reshapes them for
 * further work. The fromZaduCore functions nest: a product converts its suppliers and orders, and
 * each order its items. From those records come new purchase-order lines, products paired with
 * open purchase orders, and a flat list of waiting lines.
 */
#include "data/models/purchasing/purchase_request_model.h"

using models::fromWire;
using models::fromZaduCoreList;

PurchaseRequestSupplier PurchaseRequestSupplier::fromZaduCore(
    const wire::PurchaseRequestSupplierSchema &wire)
{
    return { wire.supplierUid, wire.name };
}

PurchaseRequestOrderItem PurchaseRequestOrderItem::fromZaduCore(
    const wire::PurchaseRequestOrderItemSchema &wire)
{
    return { wire.orderItemUid, wire.quantityOrdered, wire.note, wire.sortOrder };
}

PurchaseRequestOrder PurchaseRequestOrder::fromZaduCore(
    const wire::PurchaseRequestOrderSchema &wire)
{
    // The display name comes last here, but before the store in PurchaseRequestOrderGroup. Both
    // are filled by position, so the two lists cannot be copied from one another.
    return { wire.orderUid, wire.orderNumber, fromWireEnum<OrderOrderStateENUM>(wire.orderState),
        fromWireEnum<OrderSettleStateENUM>(wire.settleState), wire.storeUid, wire.storeName,
        fromZaduCoreList<PurchaseRequestOrderItem>(wire.items), fromWire(wire.createdAt),
        wire.customerDisplayName };
}

PurchaseRequestProduct PurchaseRequestProduct::fromZaduCore(
    const wire::PurchaseRequestProductSchema &wire)
{
    return { wire.productUid, wire.sku, wire.productName, wire.totalQuantityOrdered,
        fromWire(wire.oldestOrderCreatedAt),
        fromZaduCoreList<PurchaseRequestSupplier>(wire.suppliers),
        fromZaduCoreList<PurchaseRequestOrder>(wire.orders) };
}

QList<PurchaseRequestOrderItem> PurchaseRequestProduct::orderItemsWithNote() const
{
    QList<PurchaseRequestOrderItem> noted;
    for (const PurchaseRequestOrder &order : orders) {
        for (const PurchaseRequestOrderItem &item : order.items) {
            // Only an empty note is skipped; one made up of spaces counts as a note.
            if (!item.note.isEmpty())
                noted.append(item);
        }
    }
    return noted;
}

qint64 PurchaseRequestProduct::quantityOrderedWithNote() const
{
    return models::sumOf(orderItemsWithNote(),
        [](const PurchaseRequestOrderItem &item) { return item.quantityOrdered; });
}

// With a total of 1000 and noted lines of 300 and 200, this gives lines of 300, 200 and an unnoted
// 500. With onlyLinesWithNote the 500 is left out, and a product without notes then gives an empty
// list.
QList<PurchaseOrderItemCreate> PurchaseRequestProduct::toPurchaseOrderItemCreate(
    bool onlyLinesWithNote) const
{
    QList<PurchaseOrderItemCreate> lines;
    qint64 taken = 0;
    for (const PurchaseRequestOrderItem &item : orderItemsWithNote()) {
        PurchaseOrderItemCreate line;
        line.productUid = productUid;
        line.quantityOrdered = item.quantityOrdered;
        line.note = item.note;
        lines.append(line);
        taken += item.quantityOrdered;
    }
    if (onlyLinesWithNote)
        return lines;
    const qint64 rest = totalQuantityOrdered - taken;
    // The total comes from the wire and is not summed from the orders, so the rest can be zero or
    // negative; neither adds a line.
    if (rest > 0) {
        PurchaseOrderItemCreate line;
        line.productUid = productUid;
        line.quantityOrdered = rest;
        lines.append(line);
    }
    return lines;
}

PurchaseRequestOrderItemGroupByOrder PurchaseRequestOrderItemGroupByOrder::fromZaduCore(
    const wire::PurchaseRequestOrderItemGroupByOrderSchema &wire)
{
    // Sort order precedes quantity here, the reverse of PurchaseRequestOrderItem. Both are qint64,
    // so a swap would compile unnoticed.
    return { wire.orderItemUid, wire.sortOrder, wire.quantityOrdered, wire.note, wire.sku,
        wire.productName, wire.productUid,
        fromZaduCoreList<PurchaseRequestSupplier>(wire.suppliers) };
}

PurchaseRequestOrderGroup PurchaseRequestOrderGroup::fromZaduCore(
    const wire::PurchaseRequestOrderGroupSchema &wire)
{
    return { wire.orderUid, wire.orderNumber, fromWireEnum<OrderOrderStateENUM>(wire.orderState),
        fromWireEnum<OrderSettleStateENUM>(wire.settleState), wire.customerDisplayName,
        wire.storeUid, wire.storeName,
        fromZaduCoreList<PurchaseRequestOrderItemGroupByOrder>(wire.items),
        fromWire(wire.createdAt) };
}

PurchaseRequestProductExtendedListResponse
PurchaseRequestProductExtendedListResponse::fromPurchaseRequests(
    const PurchaseRequestListResponse &requests, const QList<PurchaseOrder> &openOrders)
{
    PurchaseRequestProductExtendedListResponse response;
    for (const PurchaseRequestProduct &product : requests.items) {
        // A product that no open order holds stays in the list with an empty order list, and an
        // order holding two of the products appears under both. Every order is tested for each
        // product, so the work grows with products times orders.
        response.items.append({ product, models::where(openOrders, [&](const PurchaseOrder &order) {
                                   return order.hasProduct(product.productUid);
                               }) });
    }
    // Entries match the requested products one to one, so the paging still fits.
    response.paging = requests.paging;
    return response;
}

PurchaseRequestOrderLineListResponse PurchaseRequestOrderLineListResponse::fromOrderGroups(
    const PurchaseRequestOrdersListResponse &groups, const AppPaging &paging)
{
    PurchaseRequestOrderLineListResponse response;
    for (const PurchaseRequestOrderGroup &group : groups.items) {
        // Each entry carries a copy of its whole group. Groups with 2, 0 and 1 lines give three
        // entries, and the group without lines disappears.
        for (const PurchaseRequestOrderItemGroupByOrder &item : group.items)
            response.items.append({ group, item });
    }
    // The number of lines can differ from the number of groups, so the paging comes from the
    // caller and groups.paging is not used.
    response.paging = paging;
    return response;
}

wire::PurchaseRequestRequest ListPurchaseRequestsBody::toZaduCore() const
{
    return { organizationUids, storeUids, supplierUids,
        toWireEnums<wire::OrderOrderStateENUM>(orderStates) };
}
