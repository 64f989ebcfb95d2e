/*
 * Converts goods receipts between the wire schemas and the app's models. Reading starts at the
 * receipt, which converts its items, and an item converts its reservations in turn. For writing,
 * receivementItemCreates builds lines from one purchase-order line, a ReceivementCreate carries
 * such lines, and its toZaduCore turns them into the request. The functions keep no state between
 * calls.
 */
#include "data/models/purchasing/receivement_model.h"

#include "data/support/dates/date_utils.h"

using models::fromWire;
using models::fromZaduCoreList;
using models::toWire;

ReceivementItem ReceivementItem::fromZaduCore(const wire::ReceivementItemResponseSchema &wire)
{
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // moving a field in the header means moving it here too.
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .externalId = wire.externalId,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .purchaseOrderItemUid = wire.purchaseOrderItemUid,
        .quantity = wire.quantity,
        .unitCost = wire.unitCost,
        .receivementItemUid = wire.receivementItemUid,
        .serialnumber = wire.serialnumber,
        .status = wire.status,
        .note = wire.note,
        .reservations = fromZaduCoreList<OrderItemReservation>(wire.reservations),
    };
}

Receivement Receivement::fromZaduCore(const wire::ReceivementResponseSchema &wire)
{
    // The expected dates and receivedAt go through nullIfApiMinDate, so callers test for none
    // instead of comparing with a special date. The created and modified times skip that step.
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .externalId = wire.externalId,
        .items = fromZaduCoreList<ReceivementItem>(wire.items),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .packingList = wire.packingList,
        .purchaseOrderUid = wire.purchaseOrderUid,
        .receivementUid = wire.receivementUid,
        .status = fromWireEnum<ReceivementStatusENUM>(wire.status),
        .warehouseUid = wire.warehouseUid,
        .expectedArrival = nullIfApiMinDate(fromWire(wire.expectedArrival)),
        .expectedDispatch = nullIfApiMinDate(fromWire(wire.expectedDispatch)),
        .supplierOrderReference = wire.supplierOrderReference,
        .receivedAt = nullIfApiMinDate(fromWire(wire.receivedAt)),
    };
}

wire::ReceivementItemCreateRequestSchema ReceivementItemCreate::toZaduCore() const
{
    wire::ReceivementItemCreateRequestSchema out;
    out.purchaseOrderItemUid = purchaseOrderItemUid;
    out.quantity = quantity;
    out.serialnumber = serialnumber;
    out.unitCost = unitCost;
    out.note = note;
    return out;
}

QList<ReceivementItemCreate> receivementItemCreates(const PurchaseOrderItem &purchaseOrderItem,
    qint64 quantity, const QList<QString> &serialnumbers, const std::optional<QString> &note)
{
    // The whole quantity stays on one line: 300 gives a single line of 300. Serial number and unit
    // cost are none there, so the purchase order's cost is not copied.
    if (serialnumbers.isEmpty())
        return { { purchaseOrderItem.purchaseOrderItemUid, quantity, std::nullopt, std::nullopt,
            note } };
    QList<ReceivementItemCreate> lines;
    lines.reserve(serialnumbers.size());
    // Two serial numbers give two lines of 100, together 200, whatever quantity was passed in.
    // Repeated serial numbers are not merged.
    for (const QString &serialnumber : serialnumbers)
        lines.append({ purchaseOrderItem.purchaseOrderItemUid, 100, serialnumber,
            purchaseOrderItem.unitCost, note });
    return lines;
}

wire::ReceivementItemUpdateRequestSchema ReceivementItemUpdate::toZaduCore() const
{
    wire::ReceivementItemUpdateRequestSchema out;
    out.purchaseOrderItemUid = purchaseOrderItemUid;
    out.quantity = quantity;
    out.serialnumber = serialnumber;
    // Unlike in a create line, the cost is not optional here: one left unset goes out as 0.
    out.unitCost = unitCost;
    out.note = note;
    return out;
}

wire::ReceivementUpdateRequestSchema ReceivementUpdate::toZaduCore() const
{
    wire::ReceivementUpdateRequestSchema out;
    out.packingList = packingList;
    // The status is converted on every update, so a caller changing only a date must still fill in
    // the status; its default is unknown.
    out.status = toWireEnum<wire::ReceivementStatusENUM>(status);
    out.expectedArrival = toWire(expectedArrival);
    out.expectedDispatch = toWire(expectedDispatch);
    out.supplierOrderReference = supplierOrderReference;
    return out;
}

wire::ReceivementCreateRequestSchema ReceivementCreate::toZaduCore() const
{
    wire::ReceivementCreateRequestSchema out;
    out.items = models::toZaduCoreList<wire::ReceivementItemCreateRequestSchema>(items);
    out.packingList = packingList;
    out.purchaseOrderUid = purchaseOrderUid;
    out.status = toWireEnum<wire::ReceivementStatusENUM>(status);
    out.warehouseUid = warehouseUid;
    out.expectedArrival = toWire(expectedArrival);
    out.expectedDispatch = toWire(expectedDispatch);
    out.supplierOrderReference = supplierOrderReference;
    return out;
}

ReceivementStatusENUM receivementStatus(ReceivementModeENUM mode)
{
    // Any mode other than confirm gives received, including one added to the enum later.
    return mode == ReceivementModeENUM::confirm ? ReceivementStatusENUM::confirmed
                                                : ReceivementStatusENUM::received;
}
