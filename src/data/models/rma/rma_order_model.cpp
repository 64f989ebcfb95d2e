/*
 * Converts return orders and their lines from the wire, builds the wire requests that create or
 * change them, and answers questions about an order's lines. An order converts its lines along
 * with itself, and the totals and lookups then work on that list alone. In the other direction
 * each request model copies its fields into the matching wire schema.
 */
#include "data/models/rma/rma_order_model.h"

using models::fromWire;
using models::fromZaduCoreList;
using models::sumOf;

RMAOrderItem RMAOrderItem::fromZaduCore(const wire::RMAOrderItemResponseSchema &wire)
{
    // Designated initializers must follow the declaration order of the struct, and a member left
    // out here would silently keep its default.
    return {
        .requestedQuantity = wire.requestedQuantity,
        .productUid = wire.productUid,
        .sku = wire.sku,
        .name = wire.name,
        .supplierSku = wire.supplierSku,
        .serialNumber = wire.serialNumber,
        .requestedUnitPrice = wire.requestedUnitPrice,
        .requestedLinePrice = wire.requestedLinePrice,
        .note = wire.note,
        .warehouseUid = wire.warehouseUid,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .createdBy = wire.createdBy,
        .lastModifiedBy = wire.lastModifiedBy,
        .rmaOrderItemUid = wire.rmaOrderItemUid,
    };
}

RMAOrder RMAOrder::fromZaduCore(const wire::RMAOrderResponseSchema &wire)
{
    return {
        .note = wire.note,
        .storeUid = wire.storeUid,
        .storeName = wire.storeName,
        .supplierUid = wire.supplierUid,
        .supplierName = wire.supplierName,
        .supplierReference = wire.supplierReference,
        .ourReference = wire.ourReference,
        .reason = wire.reason,
        .status = fromWireEnum<RMAOrderStatusResponseENUM>(wire.status),
        .rmaNumber = wire.rmaNumber,
        .items = fromZaduCoreList<RMAOrderItem>(wire.items),
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .createdBy = wire.createdBy,
        .lastModifiedBy = wire.lastModifiedBy,
        .sentToSupplierAt = wire.sentToSupplierAt,
        .rmaOrderUid = wire.rmaOrderUid,
    };
}

qint64 RMAOrder::totalRequestedAmount() const
{
    // Adds the line amounts as reported instead of multiplying quantity by unit price. Both
    // factors are hundredths, so 2.00 pieces at 50.00 would be 200 * 5000 = 1000000, a hundred
    // times the 10000 that stands for 100.00.
    return sumOf(items, [](const RMAOrderItem &item) { return item.requestedLinePrice; });
}

std::optional<RMAOrderItem> RMAOrder::getItem(const QString &productUid) const
{
    // A product can stand on several lines; the later ones are not seen here, and the result is
    // empty when no line matches.
    return models::firstWhere(
        items, [&](const RMAOrderItem &item) { return item.productUid == productUid; });
}

qint64 RMAOrder::getQuantityRequestedOfItem(const QString &productUid) const
{
    // Counts every line of the product, unlike getItem: lines of 200 and 150 give 350, which is
    // 3.50 pieces. Other products add 0.
    return sumOf(items, [&](const RMAOrderItem &item) {
        return item.productUid == productUid ? item.requestedQuantity : 0;
    });
}

wire::RMAOrderCreateRequestSchema RMAOrderCreate::toZaduCore() const
{
    wire::RMAOrderCreateRequestSchema out;
    out.storeUid = storeUid;
    out.supplierUid = supplierUid;
    out.supplierReference = supplierReference;
    out.ourReference = ourReference;
    out.reason = reason;
    return out;
}

wire::RMAOrderItemCreateRequestSchema RMAOrderItemCreate::toZaduCore() const
{
    wire::RMAOrderItemCreateRequestSchema out;
    out.requestedQuantity = requestedQuantity;
    out.requestedUnitPrice = requestedUnitPrice;
    out.productUid = productUid;
    out.serialNumber = serialNumber;
    out.note = note;
    out.warehouseUid = warehouseUid;
    return out;
}

wire::RMAOrderItemUpdateRequestSchema RMAOrderItemUpdate::toZaduCore() const
{
    // Carries no productUid, so an update cannot move a line to another product.
    wire::RMAOrderItemUpdateRequestSchema out;
    out.requestedQuantity = requestedQuantity;
    out.requestedUnitPrice = requestedUnitPrice;
    out.serialNumber = serialNumber;
    out.note = note;
    out.warehouseUid = warehouseUid;
    return out;
}

wire::RMAOrderUpdateRequestSchema RMAOrderUpdate::toZaduCore() const
{
    // Filled by position: the four texts share one type, so a changed order would compile and mix
    // them up.
    return { note, supplierReference, ourReference, reason,
        toWireEnum<wire::RMAOrderStatusRequestENUM>(status) };
}
