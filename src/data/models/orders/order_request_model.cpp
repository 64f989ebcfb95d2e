/*
 * Turns the client's order requests into the wire schemas sent to the backend. Every toZaduCore
 * here starts from a default schema and fills it, and the larger bodies call the smaller ones: an
 * order converts its addresses, a new line its link and properties, a reservation update its order
 * lines. An optional that needs converting is tested first, so an unset one leaves the schema's
 * field as constructed. The conversions are const and keep nothing between calls, so they may run
 * in any order and repeatedly.
 */
#include "data/models/orders/order_request_model.h"

#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_item_model.h"

using sales::toWire;

wire::OrderTypeENUM orderTypeToZaduCore(OrderTypeENUM value)
{
    return toWireEnum<wire::OrderTypeENUM>(value);
}

OrderTypeENUM orderTypeFromZaduCore(wire::OrderTypeENUM value)
{
    return fromWireEnum<OrderTypeENUM>(value);
}

wire::DiscountOriginENUM discountOriginToZaduCore(DiscountOriginENUM value)
{
    // The pair is spelled out because the two enums write this enumerator differently:
    // pricereduction on the wire, priceReduction in the client. Both directions must carry the
    // same pair, or an origin read from the backend would not go back as it came.
    return toWireEnum<wire::DiscountOriginENUM>(value,
        { { wire::DiscountOriginENUM::pricereduction, DiscountOriginENUM::priceReduction } });
}

DiscountOriginENUM discountOriginFromZaduCore(wire::DiscountOriginENUM value)
{
    return fromWireEnum<DiscountOriginENUM>(value,
        { { wire::DiscountOriginENUM::pricereduction, DiscountOriginENUM::priceReduction } });
}

OrderAddressCreate OrderAddressCreate::fromOrderAddress(const OrderAddress &orderAddress)
{
    // The values fill the struct by position, so they must follow the declaration order of
    // OrderAddressCreate, from address to vatNumber. All ten are texts, so two swapped entries
    // would still compile and send, say, the city as the address. A VAT number that is absent
    // becomes an empty text.
    return { orderAddress.address, orderAddress.city, orderAddress.companyName,
        orderAddress.countryCode, orderAddress.email, orderAddress.firstname, orderAddress.lastname,
        orderAddress.mobile, orderAddress.postalCode, orderAddress.vatNumber.value_or(QString()) };
}

wire::OrderAddressSchema OrderAddressCreate::toZaduCore() const
{
    // Assigned by name, so the order of these lines is free, unlike the positional list in
    // fromOrderAddress.
    wire::OrderAddressSchema out;
    out.vatNumber = vatNumber;
    out.address = address;
    out.city = city;
    out.companyName = companyName;
    out.countryCode = countryCode;
    out.email = email;
    out.mobile = mobile;
    out.firstname = firstname;
    out.lastname = lastname;
    out.postalCode = postalCode;
    return out;
}

wire::OrderCreateRequestSchema OrderCreate::toZaduCore() const
{
    wire::OrderCreateRequestSchema out;
    // The test must come before the call, as reading through an empty optional is undefined. The
    // plain optionals below need no test: they are copied whole, which keeps an unset note apart
    // from one set to an empty text that clears nothing by itself but is still a value.
    if (customerAddress)
        out.customerAddress = customerAddress->toZaduCore();
    out.customerUid = customerUid;
    out.customerContactUid = customerContactUid;
    out.deviceIdentifier = deviceIdentifier;
    if (invoiceAddress)
        out.invoiceAddress = invoiceAddress->toZaduCore();
    out.note = note;
    out.internalNote = internalNote;
    // The converter takes a plain enum, so the optional is unwrapped only when it holds one.
    if (type)
        out.type = orderTypeToZaduCore(*type);
    out.validUntil = toWire(validUntil);
    out.vatFree = vatFree;
    return out;
}

wire::OrderStatusChangeSchema OrderStatusChange::toZaduCore() const
{
    wire::OrderStatusChangeSchema out;
    out.status = toWireEnum<wire::OrderChangeStatusENUM>(status);
    return out;
}

wire::OrderItemUpdateSchema OrderItemUpdate::toZaduCore() const
{
    wire::OrderItemUpdateSchema out;
    out.itemPrice = itemPrice;
    out.note = note;
    out.quantityOrdered = quantityOrdered;
    out.deliveryUid = deliveryUid;
    out.serialnumber = serialnumber;
    out.warehouseUid = warehouseUid;
    // Reservation types go through their own shared converter, the same one that new lines and the
    // order search use, so a change there reaches all three.
    if (reservationType)
        out.reservationType = salesReservationTypeToZaduCore(*reservationType);
    out.purchaseOrderItemUid = purchaseOrderItemUid;
    out.sortOrder = sortOrder;
    out.itemCostPrice = itemCostPrice;
    out.productName = productName;
    return out;
}

wire::OrderProductLinePropertySchema OrderProductLineProperty::toZaduCore() const
{
    wire::OrderProductLinePropertySchema out;
    out.key = key;
    out.value = value;
    return out;
}

wire::OrderItemLinkSchema OrderItemLink::toZaduCore() const
{
    wire::OrderItemLinkSchema out;
    out.linkType = toWireEnum<wire::OrderLinkTypeRequestENUM>(linkType);
    out.orderItemUid = orderItemUid;
    return out;
}

wire::OrderItemCreateSchema OrderItemCreate::toZaduCore() const
{
    wire::OrderItemCreateSchema out;
    out.discountReasonCode = discountReasonCode;
    out.itemDiscountAmount = itemDiscountAmount;
    out.itemDiscountPercentage = itemDiscountPercentage;
    out.itemPrice = itemPrice;
    // A line tied to no other line leaves the link unset, rather than sending a link with an
    // unknown type and an empty line uid.
    if (orderItemLink)
        out.orderItemLink = orderItemLink->toZaduCore();
    out.productUid = productUid;
    out.properties = sales::mapList<wire::OrderProductLinePropertySchema>(
        properties, [](const OrderProductLineProperty &p) { return p.toZaduCore(); });
    // The sign is kept: a return of two pieces is held as -2 and goes out as -2, with no separate
    // flag set here to mark it as a return.
    out.quantityOrdered = quantityOrdered;
    out.deliveryUid = deliveryUid;
    out.returnReasonCode = returnReasonCode;
    out.serialnumber = serialnumber;
    out.warehouseUid = warehouseUid;
    if (reservationType)
        out.reservationType = salesReservationTypeToZaduCore(*reservationType);
    return out;
}

wire::OrderItemDeliverRequestSchema OrderItemDeliverRequest::toZaduCore() const
{
    wire::OrderItemDeliverRequestSchema out;
    out.deliveryUid = deliveryUid;
    out.quantityDelivered = quantityDelivered;
    out.serialnumber = serialnumber;
    out.sku = sku;
    out.warehouseUid = warehouseUid;
    return out;
}

wire::OrderItemUpdateReservationSchema OrderItemReservationUpdate::toZaduCore() const
{
    wire::OrderItemUpdateReservationSchema out;
    out.orderUid = orderUid;
    out.orderItemUid = orderItemUid;
    return out;
}

wire::OrderItemsReservationUpdateSchema OrderItemsReservationUpdate::toZaduCore() const
{
    using W = wire::OrderItemsReservationUpdateSchemaReservationType;
    wire::OrderItemsReservationUpdateSchema out;
    out.uid = uid;
    // The confirmed purchase order is spelled purchaseorderConfirmed on the wire and
    // purchaseOrderConfirmed in the client, so this one enumerator is paired by hand. A new
    // enumerator whose spellings differ needs a pair here too.
    out.reservationType = toWireEnum<W>(reservationType,
        { { W::purchaseorderConfirmed,
            OrderItemsReservationUpdateReservationTypeENUM::purchaseOrderConfirmed } });
    out.orders = sales::mapList<wire::OrderItemUpdateReservationSchema>(
        orders, [](const OrderItemReservationUpdate &o) { return o.toZaduCore(); });
    return out;
}

wire::OrderDiscountCreateRequest OrderDiscountCreate::toZaduCore() const
{
    wire::OrderDiscountCreateRequest out;
    out.discountCode = discountCode;
    out.type = toWireEnum<wire::DiscountTypeENUM>(type);
    out.amount = amount;
    out.origin = discountOriginToZaduCore(origin);
    out.orderItemUid = orderItemUid;
    out.discountReasonCode = discountReasonCode;
    out.discountReference = discountReference;
    return out;
}

wire::OrderDiscountUpdateRequest OrderDiscountUpdate::toZaduCore() const
{
    // Unlike the create body this one has no discountCode, so an update cannot carry a new code,
    // and its type is a plain value where the create body may leave it unset.
    wire::OrderDiscountUpdateRequest out;
    out.type = toWireEnum<wire::DiscountTypeENUM>(type);
    out.amount = amount;
    out.origin = discountOriginToZaduCore(origin);
    out.orderItemUid = orderItemUid;
    out.discountReasonCode = discountReasonCode;
    out.discountReference = discountReference;
    return out;
}

wire::OrderPDFSchema OrderPdfCreate::toZaduCore() const
{
    wire::OrderPDFSchema out;
    // The constant is written whatever the type member holds; that member counts only for equality
    // and hashing.
    out.type = wire::OrderPdfTypeENUM::receipt;
    return out;
}

wire::OrderEmailSchema OrderEmail::toZaduCore() const
{
    wire::OrderEmailSchema out;
    out.type = toWireEnum<wire::OrderEmailTypeENUM>(type);
    out.email = email;
    return out;
}

wire::OrderPrintSchema OrderPrintRequest::toZaduCore() const
{
    wire::OrderPrintSchema out;
    out.type = toWireEnum<wire::OrderPrintTypeENUM>(type);
    // No printer named leaves the key out: the backend chooses the printer.
    if (!printerUid.isEmpty())
        out.printerUid = printerUid;
    out.orderItemUids = orderItemUids;
    // Two requests that differ only in this date compare equal, yet their bodies differ, so
    // equality alone does not tell whether the same document would be printed.
    out.exchangenoteValidUntil = toWire(exchangenoteValidUntil);
    return out;
}

wire::OrderConsentRequestSchema OrderConsentRequest::toZaduCore() const
{
    wire::OrderConsentRequestSchema out;
    // As with the PDF, the value is fixed here and the consent member is not read.
    out.type = wire::OrderConsentENUM::subscription;
    return out;
}
