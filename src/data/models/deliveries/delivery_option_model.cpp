/*
 * Converts freight offers from the wire into client models, and the client's request for them back
 * to the wire. An answer is unpacked from the top down: the response maps its options, and each
 * option maps its pickup, address and parcel offers. The questions about an option or an answer
 * are worked out from those lists on each call, with nothing cached.
 */
#include "data/models/deliveries/delivery_option_model.h"

using sales::fromWire;
using sales::mapList;

DeliveryOptionPickupPoint DeliveryOptionPickupPoint::fromZaduCore(
    const wire::DeliveryOptionPickupPointSchema &wire)
{
    // Filled by position in the struct's field order; most fields are texts, so a misplaced one
    // would compile unnoticed.
    return { wire.pickupPointType, wire.pickupPointId, wire.name, wire.latitude, wire.longitude,
        wire.address, wire.postalCode, wire.city, wire.countryCode, wire.description, wire.price,
        fromWire(wire.deliveryDate) };
}

DeliveryOptionAddress DeliveryOptionAddress::fromZaduCore(
    const wire::DeliveryOptionAddressSchema &wire)
{
    return { fromWire(wire.deliveryDate), wire.startTime, wire.endTime, wire.price };
}

DeliveryOptionParcel DeliveryOptionParcel::fromZaduCore(
    const wire::DeliveryOptionParcelSchema &wire)
{
    return { fromWire(wire.deliveryDate), wire.price };
}

OrderDeliveryOption OrderDeliveryOption::fromZaduCore(const wire::DeliveryOptionSchema &wire)
{
    return { wire.freightProductUid, wire.freightProductName, wire.deliveryProviderProcessIndicator,
        mapList<DeliveryOptionPickupPoint>(
            wire.pickupDelivery, DeliveryOptionPickupPoint::fromZaduCore),
        mapList<DeliveryOptionAddress>(wire.addressDelivery, DeliveryOptionAddress::fromZaduCore),
        mapList<DeliveryOptionParcel>(wire.parcelDelivery, DeliveryOptionParcel::fromZaduCore) };
}

bool OrderDeliveryOption::hasDeliveryOptions() const
{
    return !pickupDelivery.isEmpty() || !addressDelivery.isEmpty() || !parcelDelivery.isEmpty();
}

std::optional<qint64> OrderDeliveryOption::lowestPrice() const
{
    // Every kind of offer takes part: a cheap parcel beats a dear pickup point.
    std::optional<qint64> lowest;
    // The first offer is taken whatever its price, later ones only when strictly cheaper. Prices
    // 9900, 4900 and 7900 leave 4900; a free offer at 0 counts as a price, distinct from no offers
    // at all.
    const auto consider = [&lowest](qint64 price) {
        if (!lowest || price < *lowest)
            lowest = price;
    };
    for (const DeliveryOptionPickupPoint &offer : pickupDelivery)
        consider(offer.price);
    for (const DeliveryOptionAddress &offer : addressDelivery)
        consider(offer.price);
    for (const DeliveryOptionParcel &offer : parcelDelivery)
        consider(offer.price);
    return lowest;
}

OrderDeliveryOptions OrderDeliveryOptions::fromZaduCore(
    const wire::DeliveryOptionResponseSchema &wire)
{
    return { mapList<OrderDeliveryOption>(wire.deliveryOptions, OrderDeliveryOption::fromZaduCore),
        wire.information, wire.errors };
}

bool OrderDeliveryOptions::hasNoOptionsOrMessages() const
{
    // Looks only at the outer list: an option whose three offer lists are empty still makes this
    // false, so hasDeliveryOptions() has to be asked per option.
    return deliveryOptions.isEmpty() && errors.isEmpty() && information.isEmpty();
}

wire::DeliveryOptionProductSchema OrderDeliveryOptionProduct::toZaduCore() const
{
    wire::DeliveryOptionProductSchema out;
    out.productUid = productUid;
    // Passed on unscaled, still in hundredths: two pieces are 200.
    out.quantity = quantity;
    out.freightServiceProductUids = freightServiceProductUids;
    out.serviceProductUids = serviceProductUids;
    return out;
}

wire::DeliveryOptionRequestSchema OrderDeliveryOptionsRequest::toZaduCore() const
{
    wire::DeliveryOptionRequestSchema out;
    // Qualified because the using declarations above bring in only fromWire and mapList.
    out.startDate = sales::toWire(startDate);
    out.endDate = sales::toWire(endDate);
    out.postalCode = postalCode;
    // toZaduCore() is a member function, so a lambda wraps it; the static fromZaduCore() functions
    // are handed to mapList directly.
    out.products = mapList<wire::DeliveryOptionProductSchema>(
        products, [](const OrderDeliveryOptionProduct &p) { return p.toZaduCore(); });
    return out;
}
