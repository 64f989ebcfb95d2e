/*
 * Reads from the wire where an order line is reserved and which order lines hold incoming goods.
 * SalesReservationDetails converts up to three optional parts through their own fromZaduCore,
 * while OrderItemReservation stands alone and is also used by the goods-receipt lines. Data flows
 * only from the wire to the models here.
 */
#include "data/models/purchasing/sales_reservation_model.h"

#include "data/support/dates/date_utils.h"

using models::fromWire;
using models::fromZaduCoreOptional;

namespace {
// Gives one form of "no date" for a wire value that is absent or holds the backend's minimum date.
std::optional<QDateTime> dateOrNone(const std::optional<wire::DateTime> &value)
{
    return nullIfApiMinDate(fromWire(value));
}
} // namespace

SalesReservationTypeENUM salesReservationTypeFromWire(wire::SalesReservationTypeENUM value)
{
    // The two enums spell this value differently (purchaseorder, purchaseOrder), so the pair is
    // given explicitly.
    return fromWireEnum<SalesReservationTypeENUM>(value,
        { { wire::SalesReservationTypeENUM::purchaseorderConfirmed,
            SalesReservationTypeENUM::purchaseOrderConfirmed } });
}

SalesReservationWarehouse SalesReservationWarehouse::fromZaduCore(
    const wire::SalesReservationWarehouseSchema &wire)
{
    return { wire.warehouseName };
}

SalesReservationPurchaseOrder SalesReservationPurchaseOrder::fromZaduCore(
    const wire::SalesReservationPurchaseOrderSchema &wire)
{
    return { wire.purchaseOrderUid, wire.purchaseOrderItemUid,
        dateOrNone(wire.expectedDeliveryDate), wire.purchaseOrderNumber, wire.quantityOrdered,
        wire.externalId };
}

SalesReservationReceivement SalesReservationReceivement::fromZaduCore(
    const wire::SalesReservationReceivementSchema &wire)
{
    // Values are matched by position. Arrival and dispatch have the same type, so swapping them
    // would still compile and silently exchange the dates.
    return { wire.receivementUid, wire.receivementItemUid, dateOrNone(wire.expectedArrival),
        dateOrNone(wire.expectedDispatch), wire.quantity, wire.supplierOrderReference,
        dateOrNone(wire.receivedAt) };
}

SalesReservationDetails SalesReservationDetails::fromZaduCore(
    const wire::SalesReservationDetailsSchema &wire)
{
    return { fromZaduCoreOptional<SalesReservationWarehouse>(wire.warehouse),
        fromZaduCoreOptional<SalesReservationPurchaseOrder>(wire.purchaseOrder),
        fromZaduCoreOptional<SalesReservationReceivement>(wire.receivement) };
}

OrderItemReservation OrderItemReservation::fromZaduCore(
    const wire::OrderItemReservationSchema &wire)
{
    return { wire.orderUid, wire.orderItemUid, wire.orderNumber, wire.quantity,
        salesReservationTypeFromWire(wire.reservationType) };
}
