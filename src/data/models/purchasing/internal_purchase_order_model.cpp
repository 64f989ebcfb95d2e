/*
 * Maps internal purchase orders from their wire records to the client's models and maps the
 * create, update, send and receive requests back. Reading is nested: the order converts its lines,
 * and each line converts its product. Costs are not read as totals but worked out on request,
 * first per line and then over the lines. Each request type fills its own wire record and takes no
 * part in the others.
 */
#include "data/models/purchasing/internal_purchase_order_model.h"

#include "data/support/money/price.h"

using models::fromWire;
using models::fromZaduCoreList;

InternalPurchaseOrderItemProduct InternalPurchaseOrderItemProduct::fromZaduCore(
    const wire::InternalPurchaseOrderItemProductResponseSchema &wire)
{
    // The values are matched by position, so they must follow the declaration order in the header.
    // The first three are all strings, and swapping two of them would still compile.
    return { wire.productUid, wire.productName, wire.productSku,
        ProductCoverImage::fromZaduCore(wire.coverImage),
        fromWireEnum<SerialNoRequiredENUM>(wire.serialNoRequired) };
}

InternalPurchaseOrderItem InternalPurchaseOrderItem::fromZaduCore(
    const wire::InternalPurchaseOrderItemResponseSchema &wire)
{
    // C++ requires these designators to stay in declaration order. A new field that is not listed
    // here would silently keep its default value.
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .product = InternalPurchaseOrderItemProduct::fromZaduCore(wire.product),
        .serialnumbers = wire.serialnumbers,
        .quantityOrdered = wire.quantityOrdered,
        .shipFromWarehouseUid = wire.shipFromWarehouseUid,
        .quantitySent = wire.quantitySent,
        .quantityReceived = wire.quantityReceived,
        .receiveToWarehouseUid = wire.receiveToWarehouseUid,
        .costPrice = wire.costPrice,
        .internalPurchaseOrderItemUid = wire.internalPurchaseOrderItemUid,
    };
}

// Uses the ordered quantity, not the sent or received one. With costPrice 1000 and quantityOrdered
// 250, 1000 * 250 / 100 gives 2500: 25,00 for 2,5 units. The division by 100 takes out the extra
// hundredths factor that the quantity brings in.
qint64 InternalPurchaseOrderItem::totalCostPrice() const
{
    // Dropping the fraction of a unit would under-state the cost of every
    // line ordered in part units.
    return (Price::fromInt(costPrice) * quantityOrdered / 100).asIntApiValue();
}

InternalPurchaseOrder InternalPurchaseOrder::fromZaduCore(
    const wire::InternalPurchaseOrderResponseSchema &wire)
{
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .shippedAt = fromWire(wire.shippedAt),
        .shippedBy = wire.shippedBy,
        .receivedAt = fromWire(wire.receivedAt),
        .receivedBy = wire.receivedBy,
        .receivingStoreUid = wire.receivingStoreUid,
        .sendingStoreUid = wire.sendingStoreUid,
        .note = wire.note,
        .status = fromWireEnum<InternalPurchaseOrderStatusENUM>(wire.status),
        .trackingNumber = wire.trackingNumber,
        .items = fromZaduCoreList<InternalPurchaseOrderItem>(wire.items),
        .internalPurchaseOrderUid = wire.internalPurchaseOrderUid,
        .allowedStatuses = fromWireEnums<InternalPurchaseOrderStatusENUM>(wire.allowedStatuses),
        .internalPurchaseOrderNumber = wire.internalPurchaseOrderNumber,
    };
}

// Adds line totals that are already whole hundredths, so the result matches the sum of the line
// figures.
qint64 InternalPurchaseOrder::totalCost() const
{
    return models::sumOf(
        items, [](const InternalPurchaseOrderItem &item) { return item.totalCostPrice(); });
}

wire::InternalPurchaseOrderCreateSchema InternalPurchaseOrderCreate::toZaduCore() const
{
    // Filled by name because the struct declares the receiving store before the sending one; a
    // positional list could swap the two unnoticed.
    wire::InternalPurchaseOrderCreateSchema out;
    out.sendingStoreUid = sendingStoreUid;
    out.receivingStoreUid = receivingStoreUid;
    out.creatingStoreUid = creatingStoreUid;
    return out;
}

wire::InternalPurchaseOrderItemCreateSchema InternalPurchaseOrderItemCreate::toZaduCore() const
{
    wire::InternalPurchaseOrderItemCreateSchema out;
    out.quantityOrdered = quantityOrdered;
    // The model has no cost field, so a caller has no way to pass another value.
    out.costPrice = 0;
    out.productUid = productUid;
    return out;
}

wire::InternalPurchaseOrderItemUpdateSchema InternalPurchaseOrderItemUpdate::toZaduCore() const
{
    wire::InternalPurchaseOrderItemUpdateSchema out;
    out.quantityOrdered = quantityOrdered;
    return out;
}

wire::InternalPurchaseOrderUpdateSchema InternalPurchaseOrderUpdate::toZaduCore() const
{
    // Only the status is optional. The note and the tracking number are handed over whatever they
    // hold, so a caller changing just the status still passes both texts along.
    return { note, toWireEnum<wire::InternalPurchaseOrderStatusENUM>(status), trackingNumber };
}

wire::InternalPurchaseOrderItemSendSchema InternalPurchaseOrderItemSend::toZaduCore() const
{
    // The serial numbers stay optional here, which keeps an absent list distinct from an empty
    // one.
    return { quantitySent, serialnumbers, shipFromWarehouseUid };
}

wire::InternalPurchaseOrderItemReceiveSchema InternalPurchaseOrderItemReceive::toZaduCore() const
{
    return { quantityReceived, receiveToWarehouseUid };
}
