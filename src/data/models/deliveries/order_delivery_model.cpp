/*
 * Turns delivery records from their wire schemas into the application's value types and derives
 * display texts and look-ups from them. OrderDelivery::fromZaduCore is the root: it converts the
 * shipping part, which in turn converts its address, timeslot and pickup point, and it maps both
 * line lists. Only the address and the delivery state have a conversion back to the wire here. The
 * derived methods compute from the fields at each call and cache nothing, so they need no order of
 * calls. A delivery finds its freight line solely by comparing shipping.freightOrderItemUid with
 * the uids of its order lines.
 */
#include "data/models/deliveries/order_delivery_model.h"

#include "data/models/orders/order_address_model.h"
#include "data/support/dates/date_utils.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QSet>
#include <QStringList>

using sales::fromWire;
using sales::mapList;

DeliveryStateENUM deliveryStateFromZaduCore(wire::DeliveryStateENUM value)
{
    return fromWireEnum<DeliveryStateENUM>(value);
}

wire::DeliveryStateENUM deliveryStateToZaduCore(DeliveryStateENUM value)
{
    return toWireEnum<wire::DeliveryStateENUM>(value);
}

QList<DeliveryStateENUM> DeliveryStateENUMs::validValues()
{
    // The value unknown, which a delivery holds by default, is left out, so it is not offered as a
    // choice.
    return { DeliveryStateENUM::new_, DeliveryStateENUM::started, DeliveryStateENUM::inTransit,
        DeliveryStateENUM::delivered, DeliveryStateENUM::notDelivered };
}

OrderDeliveryAddress OrderDeliveryAddress::fromZaduCore(
    const wire::DeliveryAddressResponseSchema &wire)
{
    // The values are matched to the fields by position, so their order must follow the declaration
    // in the header. All ten are texts: two swapped entries would still compile and silently put,
    // say, the city into the company name.
    return { wire.address, wire.city, wire.companyName, wire.countryCode, wire.email, wire.mobile,
        wire.firstname, wire.lastname, wire.postalCode, wire.displayName };
}

OrderDeliveryAddress OrderDeliveryAddress::fromOrderAddress(const OrderAddress &orderAddress)
{
    // An order address brings no display name here, so the tenth field stays empty and displayInfo
    // starts with the street address instead.
    return { orderAddress.address, orderAddress.city, orderAddress.companyName,
        orderAddress.countryCode, orderAddress.email, orderAddress.mobile, orderAddress.firstname,
        orderAddress.lastname, orderAddress.postalCode, QString() };
}

bool OrderDeliveryAddress::isEmpty() const
{
    // Leaving the display name out has an effect on OrderDelivery::isDeliveryToAddress: an address
    // that holds nothing but a display name does not count as a delivery to an address. Texts are
    // not trimmed, so a single space makes the address non-empty.
    for (const QString *text : { &address, &city, &companyName, &countryCode, &email, &mobile,
             &firstname, &lastname, &postalCode }) {
        if (!text->isEmpty())
            return false;
    }
    return true;
}

QString OrderDeliveryAddress::displayInfo() const
{
    QStringList parts;
    // Trimming comes before the empty test because a missing city and postal code still leave the
    // space between them. With no display name, address "Main St 1 ", city "Oslo" and postal code
    // "0150" the result is "Main St 1, Oslo 0150"; without city and postal code it is "Main St 1".
    for (const QString &part :
        { displayName.trimmed(), address.trimmed(), (city + u' ' + postalCode).trimmed() }) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString OrderDeliveryAddress::displayAddress() const
{
    QString out;
    // Tells the later steps whether some text already stands in front, so that no separator opens
    // the line. Company "Nordlys", first name "Kari" and last name "Holm" give "Nordlys, Kari
    // Holm", and a postal part then follows after another comma.
    bool written = false;
    if (!companyName.isEmpty()) {
        out += companyName;
        written = true;
    }
    if (!firstname.isEmpty()) {
        // The company and the person are told apart as the postal part is.
        if (written)
            out += QStringLiteral(", ");
        out += firstname;
        written = true;
    }
    if (!lastname.isEmpty()) {
        if (written)
            out += u' ';
        out += lastname;
        written = true;
    }
    // The postal part is built first and tested as a whole, so an empty one leaves no trailing
    // comma.
    const QString postal = formatAddress(address, city, postalCode);
    if (!postal.isEmpty()) {
        if (written)
            out += QStringLiteral(", ");
        out += postal;
    }
    return out;
}

wire::DeliveryAddressRequestSchema OrderDeliveryAddress::toZaduCore() const
{
    wire::DeliveryAddressRequestSchema out;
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

OrderDeliveryTimeslot OrderDeliveryTimeslot::fromZaduCore(
    const wire::OrderDeliveryTimeslotResponseSchema &wire)
{
    return { wire.name, tryToTimeOfDay(wire.fromTime), tryToTimeOfDay(wire.toTime) };
}

std::optional<QString> OrderDeliveryTimeslot::label() const
{
    if (name.isEmpty() && !fromTime && !toTime)
        return std::nullopt;
    QString out = name;
    // A time text needs a start time: a named slot with only an end time shows just its name. This
    // return also guards the dereferences of fromTime below.
    if (!fromTime)
        return out;
    out += QStringLiteral(": ")
        + (toTime ? t().timeslotFromToTime(toTimeString(*fromTime), toTimeString(*toTime))
                  : t().timeslotFromTime(toTimeString(*fromTime)));
    return out;
}

OrderDeliveryPickupPoint OrderDeliveryPickupPoint::fromZaduCore(
    const wire::OrderDeliveryPickupPointResponseSchema &wire)
{
    // Matched by position, with the postal code before the city, whereas OrderDeliveryAddress has
    // the city second. All seven fields are texts, so the compiler would not notice a mix-up.
    return { wire.pickupPointId, wire.pickupPointType, wire.name, wire.address, wire.postalCode,
        wire.city, wire.countryCode };
}

OrderDeliveryPickupPoint OrderDeliveryPickupPoint::fromDeliveryOptionPickupPoint(
    const DeliveryOptionPickupPoint &option)
{
    return { option.pickupPointId, option.pickupPointType, option.name, option.address,
        option.postalCode, option.city, option.countryCode };
}

OrderDeliveryShipping OrderDeliveryShipping::fromZaduCore(
    const wire::OrderDeliveryShippingResponseSchema &wire)
{
    return {
        .deliveryCustomerAddressUid = wire.deliveryCustomerAddressUid,
        .deliveryAddress = OrderDeliveryAddress::fromZaduCore(wire.deliveryAddress),
        .trackingNumber = wire.trackingNumber,
        .deliveryProviderUid = wire.deliveryProviderUid,
        .deliveryProviderMethodUid = wire.deliveryProviderMethodUid,
        .deliveryProviderMethodTimeslotUid = wire.deliveryProviderMethodTimeslotUid,
        .timeslot = OrderDeliveryTimeslot::fromZaduCore(wire.timeslot),
        .deliveryProviderProcessIndicator = wire.deliveryProviderProcessIndicator,
        .freightOrderItemUid = wire.freightOrderItemUid,
        .pickupPoint = OrderDeliveryPickupPoint::fromZaduCore(wire.pickupPoint),
        .shippingId = wire.shippingId,
    };
}

OrderItemDeliver OrderItemDeliver::fromZaduCore(const wire::OrderItemDeliverResponseSchema &wire)
{
    return { wire.deliveryItemUid, wire.quantityDelivered, wire.serialnumber, wire.sku,
        wire.warehouseUid, wire.warehouseName };
}

OrderDelivery OrderDelivery::fromZaduCore(const wire::OrderDeliveryResponseSchema &wire)
{
    // The designators must keep the declaration order of the struct. The delivery date passes
    // through nullIfApiMinDate, so the backend's minimum date becomes an absent value and
    // getDisplayInfo can simply test whether a date is there.
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .deliveryUid = wire.deliveryUid,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .signature = wire.signature,
        .deliveryState = deliveryStateFromZaduCore(wire.deliveryState),
        .deliveryDate = nullIfApiMinDate(fromWire(wire.deliveryDate)),
        .externalDeliveryReference = wire.externalDeliveryReference,
        .items = mapList<OrderItemDeliver>(wire.items, OrderItemDeliver::fromZaduCore),
        .orderItems = mapList<OrderItem>(wire.orderItems, OrderItem::fromZaduCore),
        .note = wire.note,
        .shipping = OrderDeliveryShipping::fromZaduCore(wire.shipping),
    };
}

bool OrderDelivery::isItemsDelivered() const
{
    // Looks at orderItems, not at the delivered quantities in items. The freight line is not
    // skipped as it is in productSkus, so a freight line not yet fully delivered keeps the result
    // false.
    return !models::anyOf(
        orderItems, [](const OrderItem &item) { return !item.isFullyDelivered(); });
}

std::optional<OrderItem> OrderDelivery::freightOrderItem() const
{
    // Gives no value when no line has the freight uid, so callers must test the result before
    // using it.
    return models::firstWhere(orderItems, [this](const OrderItem &item) {
        return item.orderItemUid == shipping.freightOrderItemUid;
    });
}

QList<QString> OrderDelivery::productSkus() const
{
    QList<QString> out;
    for (const OrderItem &item : orderItems) {
        // Only the freight line is dropped; repeated skus stay, so two lines of the same product
        // give its sku twice.
        if (item.orderItemUid != shipping.freightOrderItemUid)
            out.append(item.sku);
    }
    return out;
}

QString OrderDelivery::warehouseNames() const
{
    QStringList names;
    for (const OrderItem &item : orderItems) {
        // Keeps the order of first appearance, which a set would not: lines from "Main", "North"
        // and "Main" give "Main, North".
        if (!names.contains(item.warehouseName))
            names.append(item.warehouseName);
    }
    return names.join(QStringLiteral(", "));
}

QString OrderDelivery::getDisplayInfo(const std::optional<QString> &extra) const
{
    QStringList parts;
    // The text is tested rather than isEmpty() of the address, because displayInfo includes the
    // display name and can have something to show where isEmpty() is true.
    const QString address = shipping.deliveryAddress.displayInfo();
    if (!address.isEmpty())
        parts.append(address);
    if (deliveryDate)
        parts.append(toUserFacedTime(deliveryDate, true));
    if (extra && !extra->isEmpty())
        parts.append(*extra);
    return parts.join(QStringLiteral(" | "));
}

OrderDeliveryWithDetails OrderDeliveryWithDetails::fromDelivery(
    const OrderDelivery &delivery, const QList<DeliveryProviderWithMethod> &providerMethods)
{
    // The delivery is copied into the result; the lambda's reference to it is needed only during
    // the search.
    return { delivery,
        models::firstWhere(providerMethods, [&delivery](const DeliveryProviderWithMethod &pair) {
            // The method uid alone decides the match; the delivery's own deliveryProviderUid is
            // not compared.
            return pair.method.deliveryProviderMethodUid
                == delivery.shipping.deliveryProviderMethodUid;
        }) };
}

OrderDeliveryStatus OrderDeliveryStatus::fromZaduCore(const wire::OrderDeliveryStatusSchema &wire)
{
    return { fromWireEnum<SeverityENUM>(wire.severity), wire.message, wire.orderDeliveryUid };
}
