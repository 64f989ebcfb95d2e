/*
 * Builds the request bodies for service orders, events, hours, products used and billing from the
 * client's records. Optional fields are handed on with their unset state, which keeps "not given"
 * apart from zero or blank, while plain fields are written with whatever they hold, defaults
 * included. Nothing is validated here, so callers must fill the required fields first.
 */
#include "data/models/service/service_request_model.h"

using models::toWire;

wire::ServiceOrderCreateRequestSchema ServiceOrderCreate::toZaduCore() const
{
    wire::ServiceOrderCreateRequestSchema out;
    out.customerUid = customerUid;
    out.serviceTypeUid = serviceTypeUid;
    out.orderProductLineUid = orderProductLineUid;
    out.assignedUserUid = assignedUserUid;
    out.title = title;
    out.description = description;
    out.priority = toWireEnum<wire::PriorityENUM>(priority);
    // This and warranty are plain flags. When an existing order is changed, the caller must set
    // them to their current values, or false is written.
    out.requiresPriceEstimate = requiresPriceEstimate;
    out.warranty = warranty;
    // Unset and 0 differ here: unset gives no estimate, 0 gives an estimate of zero.
    out.estimatedPrice = estimatedPrice;
    out.maxPrice = maxPrice;
    out.readyAtEstimate = toWire(readyAtEstimate);
    out.readyAtNeeded = toWire(readyAtNeeded);
    out.rmaOrderItemUid = rmaOrderItemUid;
    return out;
}

wire::ServiceOrderSearchRequestSchema ServiceOrderSearch::toZaduCore() const
{
    wire::ServiceOrderSearchRequestSchema out;
    out.query = query;
    out.fromCreatedDate = toWire(fromCreatedDate);
    out.toCreatedDate = toWire(toCreatedDate);
    // An empty uid list is passed on as an empty list, not turned into an unset filter; leave the
    // optional unset for no filter.
    out.assignedUserUids = assignedUserUids;
    out.createdFromStoreUids = createdFromStoreUids;
    out.priorities = toWireEnums<wire::PriorityENUM>(priorities);
    out.serviceStates = toWireEnums<wire::ServiceStateENUM>(serviceStates);
    out.serviceTypeUids = serviceTypeUids;
    return out;
}

wire::ServiceEventCreateRequestSchema ServiceEventCreate::toZaduCore() const
{
    wire::ServiceEventCreateRequestSchema out;
    // No note is no key: a status change carries its status and visibility only.
    if (!note.isEmpty())
        out.note = note;
    out.serviceStatusUid = serviceStatusUid;
    out.visibility = toWireEnum<wire::VisibilityENUM>(visibility);
    // The first test guards the dereference. An empty list is treated like an unset one, so no
    // channel means no key.
    if (notifications && !notifications->isEmpty())
        out.notifications = toWireEnums<wire::MessageTypeENUM>(*notifications);
    return out;
}

wire::ServiceHoursCreateRequestSchema ServiceHoursEntryCreate::toZaduCore() const
{
    wire::ServiceHoursCreateRequestSchema out;
    out.hourlyRateUid = hourlyRateUid;
    out.serviceDate = toWire(serviceDate);
    out.usedMinutes = usedMinutes;
    out.note = note;
    out.billedMinutes = billedMinutes;
    return out;
}

wire::ServiceHoursUpdateRequestSchema ServiceHoursEntryUpdate::toZaduCore() const
{
    // Filled by position in the wire struct's member order. The two minute counts are both
    // integers, so swapping them would compile and bill the wrong time.
    return { toWire(serviceDate), usedMinutes, note, billedMinutes, hourlyRateUid };
}

wire::ServiceOrderItemCreateRequestSchema ServiceOrderItemCreate::toZaduCore() const
{
    wire::ServiceOrderItemCreateRequestSchema out;
    out.productUid = productUid;
    out.warehouseUid = warehouseUid;
    out.price = price;
    // This is the type's constant 100, not a value of the object. Three units take this request
    // and then an update with quantity 300.
    out.quantity = quantity;
    out.serialNumber = serialNumber;
    return out;
}

wire::ServiceOrderItemUpdateRequestSchema ServiceOrderItemUpdate::toZaduCore() const
{
    wire::ServiceOrderItemUpdateRequestSchema out;
    out.price = price;
    // Written even when only the price changes, so the caller must supply the line's current
    // quantity; otherwise the default 0 goes out.
    out.quantity = quantity;
    return out;
}

wire::ServiceOrderSalesOrderRequest ServiceOrderSalesOrderCreate::toZaduCore() const
{
    // The body holds the store alone; it neither names the service order nor lists the lines to
    // bill.
    wire::ServiceOrderSalesOrderRequest out;
    out.sellerStoreUid = sellerStoreUid;
    return out;
}
