/*
 * Converts service lookups and delivery bookings between client and wire form, and answers which
 * services a product offers. A lookup sends a postal code and product uids and gets back, per
 * product, separate value and freight lists, which the query methods search or join. Bookings go
 * the other way: create and update requests hold an optional shipping request, which in turn
 * converts its address, pickup point and timeslot. Optional parts that are unset are skipped,
 * which leaves the wire record's own default in place.
 */
#include "data/models/deliveries/delivery_service_model.h"

#include "data/support/dates/date_utils.h"

using sales::mapList;

wire::DeliveryServiceRequestSchema OrderDeliveryServiceRequest::toZaduCore() const
{
    wire::DeliveryServiceRequestSchema out;
    out.postalCode = postalCode;
    out.productUids = productUids;
    return out;
}

OrderDeliveryServiceProduct OrderDeliveryServiceProduct::fromZaduCore(
    const wire::DeliveryServiceResponseSchema &wire)
{
    return { wire.productUid,
        mapList<StoreProduct>(wire.serviceProducts, StoreProduct::fromZaduCore),
        mapList<StoreProduct>(wire.freightServiceProducts, StoreProduct::fromZaduCore) };
}

bool OrderDeliveryServiceProduct::hasAnyServices() const
{
    return !serviceProducts.isEmpty() || !freightServiceProducts.isEmpty();
}

// Joins both lists and tags each product with the list it came from, since the kind cannot be told
// from the StoreProduct afterwards. Two value services and one freight service give three entries:
// value, value, freight. A product present in both lists appears twice, once per type.
QList<ServiceProductWithType> OrderDeliveryServiceProduct::allServiceProductsWithType() const
{
    QList<ServiceProductWithType> out;
    out.reserve(serviceProducts.size() + freightServiceProducts.size());
    for (const StoreProduct &product : serviceProducts)
        out.append({ product, OrderDeliveryServiceProductTypeENUM::value });
    for (const StoreProduct &product : freightServiceProducts)
        out.append({ product, OrderDeliveryServiceProductTypeENUM::freight });
    return out;
}

bool OrderDeliveryServiceProduct::isServiceProductPartOf(const QString &ownerProductUid,
    const QString &serviceProductUid, OrderDeliveryServiceProductTypeENUM type) const
{
    // Services belong to one product, so a service chosen for another product fails here even if
    // the same service uid is offered in this record.
    if (ownerProductUid != productUid)
        return false;
    // Anything but freight selects the value list. Both branches are members of the same type, so
    // the reference binds to the list itself and nothing is copied. A service "S1" found just
    // among the freight services is therefore not part of this product when asked for as value.
    const QList<StoreProduct> &offered = type == OrderDeliveryServiceProductTypeENUM::freight
        ? freightServiceProducts
        : serviceProducts;
    return models::anyOf(offered, [&serviceProductUid](const StoreProduct &product) {
        return product.productUid == serviceProductUid;
    });
}

OrderDeliveryServiceListResponse OrderDeliveryServiceListResponse::fromZaduCore(
    const wire::DeliveryServiceListResponse &wire)
{
    // information and errors have the same type and are matched by position; swapped, they would
    // compile and show errors as information.
    return { mapList<OrderDeliveryServiceProduct>(
                 wire.items, OrderDeliveryServiceProduct::fromZaduCore),
        wire.information, wire.errors };
}

OrderDeliveryPickupPointRequest OrderDeliveryPickupPointRequest::fromOrderDeliveryPickupPoint(
    const std::optional<OrderDeliveryPickupPoint> &point)
{
    // No point gives a request object with blank fields, not nullopt. Stored in a shipping
    // request's pickupPoint it counts as set, so a pickup point record is still written.
    if (!point)
        return empty();
    return { point->pickupPointId, point->pickupPointType, point->name, point->address,
        point->postalCode, point->city, point->countryCode };
}

wire::OrderDeliveryPickupPointRequestSchema OrderDeliveryPickupPointRequest::toZaduCore() const
{
    wire::OrderDeliveryPickupPointRequestSchema out;
    out.pickupPointId = pickupPointId;
    out.pickupPointType = pickupPointType;
    out.name = name;
    out.address = address;
    out.postalCode = postalCode;
    out.city = city;
    out.countryCode = countryCode;
    return out;
}

std::optional<OrderDeliveryTimeslotRequest> OrderDeliveryTimeslotRequest::fromTimeOfDay(
    const std::optional<QTime> &from, const std::optional<QTime> &to)
{
    // Half a window is dropped: 08:00 with no end gives nullopt. The test is on the optional and
    // not on the time, so midnight counts as given, and 00:00 to 06:00 yields a window.
    if (!from || !to)
        return std::nullopt;
    return OrderDeliveryTimeslotRequest { toTimeString(*from), toTimeString(*to) };
}

wire::OrderDeliveryTimeslotRequestSchema OrderDeliveryTimeslotRequest::toZaduCore() const
{
    wire::OrderDeliveryTimeslotRequestSchema out;
    out.fromTime = fromTime;
    out.toTime = toTime;
    return out;
}

// Differs from a default-constructed request, in which every field is unset. Here the texts,
// address and pickup point are set to empty values, so toZaduCore() writes them out; timeslot and
// freightPrice remain unset.
OrderDeliveryShippingRequest OrderDeliveryShippingRequest::empty()
{
    return {
        .deliveryCustomerAddressUid = QString(),
        .deliveryAddress = OrderDeliveryAddress::empty(),
        .pickupPoint = OrderDeliveryPickupPointRequest::empty(),
        .trackingNumber = QString(),
        .deliveryProviderUid = QString(),
        .deliveryProviderMethodUid = QString(),
        .deliveryProviderMethodTimeslotUid = QString(),
        .timeslot = std::nullopt,
        .deliveryProviderProcessIndicator = QString(),
        .freightProductUid = QString(),
        .freightPrice = std::nullopt,
    };
}

wire::OrderDeliveryShippingRequestSchema OrderDeliveryShippingRequest::toZaduCore() const
{
    wire::OrderDeliveryShippingRequestSchema out;
    out.deliveryCustomerAddressUid = deliveryCustomerAddressUid;
    // The nested records need a conversion call, so they are tested first; the optional texts are
    // assigned as they are.
    if (deliveryAddress)
        out.deliveryAddress = deliveryAddress->toZaduCore();
    if (pickupPoint)
        out.pickupPoint = pickupPoint->toZaduCore();
    out.trackingNumber = trackingNumber;
    out.deliveryProviderUid = deliveryProviderUid;
    out.deliveryProviderMethodUid = deliveryProviderMethodUid;
    out.deliveryProviderMethodTimeslotUid = deliveryProviderMethodTimeslotUid;
    if (timeslot)
        out.timeslot = timeslot->toZaduCore();
    out.deliveryProviderProcessIndicator = deliveryProviderProcessIndicator;
    out.freightProductUid = freightProductUid;
    // Passed on unscaled in hundredths: a price of 49.50 is held and sent as 4950.
    out.freightPrice = freightPrice;
    return out;
}

wire::OrderDeliveryCreateRequestSchema OrderDeliveryCreate::toZaduCore() const
{
    wire::OrderDeliveryCreateRequestSchema out;
    out.deliveryDate = sales::toWire(deliveryDate);
    out.externalDeliveryReference = externalDeliveryReference;
    // Without shipping details the wire field is left untouched, which is not the same as sending
    // OrderDeliveryShippingRequest::empty().
    if (shipping)
        out.shipping = shipping->toZaduCore();
    return out;
}

wire::OrderDeliveryUpdateRequestSchema OrderDeliveryUpdate::toZaduCore() const
{
    wire::OrderDeliveryUpdateRequestSchema out;
    // An unset state must not be dereferenced or replaced by unknown; skipping it lets an update
    // change, for example, just the tracking number without naming a state.
    if (deliveryState)
        out.deliveryState = deliveryStateToZaduCore(*deliveryState);
    out.deliveryDate = sales::toWire(deliveryDate);
    out.externalDeliveryReference = externalDeliveryReference;
    if (shipping)
        out.shipping = shipping->toZaduCore();
    return out;
}

wire::PostRequestCombinedDeliveriesPackingList
DeliveryDownloadCombinedPackingListRequest::toZaduCore() const
{
    wire::PostRequestCombinedDeliveriesPackingList out;
    // The uids go out in the caller's order, with no removal of duplicates and no check for an
    // empty list here.
    out.deliveryUids = deliveryUids;
    return out;
}
