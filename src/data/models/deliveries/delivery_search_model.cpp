/*
 * Translates the delivery search in both directions. On the way out, the request copies its
 * criteria into a wire record and has each provider entry convert itself. On the way back, a hit
 * is built together with its address, items, order and timeslot, with the enums and dates turned
 * into client types.
 */
#include "data/models/deliveries/delivery_search_model.h"

#include "data/models/orders/order_model.h"
#include "data/support/dates/date_utils.h"

using sales::fromWire;
using sales::mapList;

// An unset method list and a set but empty one give the same wire record, although the two
// requests compare unequal: uid "P1" with nullopt and uid "P1" with {} both send "P1" and no
// methods.
wire::DeliveryProviderSearchSchema DeliveryProviderSearchRequest::toZaduCore() const
{
    wire::DeliveryProviderSearchSchema out;
    out.uid = uid;
    // The wire record writes an empty list for a provider searched in whole.
    out.deliveryProviderMethodUids = deliveryProviderMethodUids.value_or(QList<QString>());
    return out;
}

wire::DeliverySearchRequestSchema OrderDeliverySearchRequest::toZaduCore() const
{
    wire::DeliverySearchRequestSchema out;
    out.fromDateTime = sales::toWire(fromDateTime);
    out.toDateTime = sales::toWire(toDateTime);
    out.deliveryStates = toWireEnums<wire::DeliveryStateENUM>(deliveryStates);
    out.storeUids = storeUids;
    out.query = query;
    // toZaduCore is a non-static member, so it needs a lambda here, where the static fromZaduCore
    // functions can be passed by name.
    out.deliveryProviders = mapList<wire::DeliveryProviderSearchSchema>(
        deliveryProviders, [](const DeliveryProviderSearchRequest &p) { return p.toZaduCore(); });
    out.orderSettleStates = toWireEnums<wire::OrderSettleStateENUM>(orderSettleStates);
    out.orderOrderStates = toWireEnums<wire::OrderOrderStateENUM>(orderOrderStates);
    return out;
}

AssociatedOrder AssociatedOrder::fromZaduCore(const wire::AssociatedOrderSchema &wire)
{
    // Filled by position: storeUid and storeName are both QStrings, so swapping them would go
    // unnoticed by the compiler.
    return { wire.orderUid, wire.orderNumber, orderSettleStateFromZaduCore(wire.settleState),
        wire.voucherNumber, wire.storeUid, wire.storeName,
        mapList<OrderItem>(wire.orderItems, OrderItem::fromZaduCore) };
}

AssociatedTimeslot AssociatedTimeslot::fromZaduCore(const wire::AssociatedTimeslotSchema &wire)
{
    return { wire.deliveryProviderMethodTimeslotUid, wire.name };
}

OrderDeliverySearchResponse OrderDeliverySearchResponse::fromZaduCore(
    const wire::DeliverySearchResponseSchema &wire)
{
    // Designated initialisers must keep the declaration order, and a member left out silently
    // takes its default. deliveryDate is converted first and then checked for the minimum date,
    // which becomes nullopt; createdAt and lastModifiedAt do not go through that check.
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .deliveryUid = wire.deliveryUid,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .signature = wire.signature,
        .deliveryAddress = OrderDeliveryAddress::fromZaduCore(wire.deliveryAddress),
        .deliveryState = deliveryStateFromZaduCore(wire.deliveryState),
        .deliveryDate = nullIfApiMinDate(fromWire(wire.deliveryDate)),
        .externalDeliveryReference = wire.externalDeliveryReference,
        .trackingNumber = wire.trackingNumber,
        .deliveryProviderUid = wire.deliveryProviderUid,
        .deliveryProviderMethodUid = wire.deliveryProviderMethodUid,
        .items = mapList<OrderItemDeliver>(wire.items, OrderItemDeliver::fromZaduCore),
        .order = AssociatedOrder::fromZaduCore(wire.order),
        .note = wire.note,
        .timeslot = AssociatedTimeslot::fromZaduCore(wire.timeslot),
    };
}
